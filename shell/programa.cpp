/*
 * Starts Qt and the media backend, has the caller's factory build the window, then loads it and
 * runs the event loop.
 */
#include "shell/programa.h"

#include "platform/media.h"
#include "platform/window.h"
#include "shell/ventana_prueba.h"

#include <QApplication>

namespace veq {

int EjecutaVentana(int argc, char** argv,
                   const std::function<std::unique_ptr<VentanaBase>(const QString& carpeta)>& crea) {
  platform::prepareMediaBackend();
  platform::Form::prepareApplication();
  QApplication app(argc, argv);
  const std::unique_ptr<VentanaBase> ventana = crea(QCoreApplication::applicationDirPath());
  int codigo = 0;
  // Before exec() runs, exit() has no loop to stop, so an end during load() is remembered here;
  // otherwise the loop would start afterwards and keep running.
  bool fin = false;
  ventana->finPrograma = [&] {
    fin = true;
    QCoreApplication::exit(codigo);
  };
  ventana->load();
  if (fin) return codigo;  // ended before the event loop started
  return app.exec();
}

int EjecutaPrueba(int argc, char** argv, const DefinicionPrueba& definicion) {
  return EjecutaVentana(argc, argv, [&definicion](const QString& carpeta) -> std::unique_ptr<VentanaBase> {
    return std::make_unique<VentanaPrueba>(definicion, carpeta);
  });
}

}  // namespace veq
