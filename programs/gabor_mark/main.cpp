// VEQ_Patchmark: the Gabor marking test.
#include "programs/gabor_mark/definicion_mg.h"
#include "platform/media.h"
#include "platform/window.h"
#include "shell/ventana_prueba.h"

#include <QApplication>

int main(int argc, char** argv) {
  platform::prepareMediaBackend();
  platform::Form::prepareApplication();
  QApplication app(argc, argv);
  veq::VentanaPrueba ventana(veq::DefinicionMarcaGabor(), QCoreApplication::applicationDirPath());
  int codigo = 0;
  bool fin = false;
  ventana.finPrograma = [&] {
    fin = true;
    QCoreApplication::exit(codigo);
  };
  ventana.load();
  if (fin) return codigo;  // ended before the event loop started
  return app.exec();
}
