#include "shell/programa.h"

#include "platform/media.h"
#include "platform/window.h"
#include "shell/ventana_prueba.h"

#include <QApplication>

namespace veq {

int EjecutaPrueba(int argc, char** argv, const DefinicionPrueba& definicion) {
  platform::prepareMediaBackend();
  platform::Form::prepareApplication();
  QApplication app(argc, argv);
  VentanaPrueba ventana(definicion, QCoreApplication::applicationDirPath());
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

}  // namespace veq
