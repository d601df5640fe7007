// VEQ_Admin: the administration program, installed beside the hub.
#include <QApplication>

#include "admin/ventana_admin.h"
#include "platform/media.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  platform::prepareMediaBackend();
  platform::Form::prepareApplication();
  QApplication app(argc, argv);
  veq::VentanaAdmin ventana(QCoreApplication::applicationDirPath());
  ventana.load();
  // Loading can already end the program. The event loop has not started then, so the exit code is
  // returned directly instead of through exec().
  if (ventana.terminado()) return ventana.codigoSalida();
  return app.exec();
}
