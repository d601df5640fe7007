// VEQ_Ovrin: the hub, the program the operator starts first.
#include <QApplication>

#include "hub/ventana_hub.h"
#include "platform/media.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  platform::prepareMediaBackend();
  platform::Form::prepareApplication();
  QApplication app(argc, argv);
  veq::VentanaHub ventana(QCoreApplication::applicationDirPath());
  ventana.load();
  if (ventana.terminado()) return ventana.codigoSalida();
  return app.exec();
}
