// VEQ_Contraste: the contrast sensitivity test.
#include "programs/contrast/ventana_csf.h"
#include "shell/programa.h"

// The window is built inside the callback, from the folder it receives; EjecutaVentana's result
// becomes the exit code.
int main(int argc, char** argv) {
  return veq::EjecutaVentana(argc, argv, [](const QString& carpeta) -> std::unique_ptr<veq::VentanaBase> {
    return std::make_unique<veq::VentanaCSF>(veq::DefinicionCSF(), carpeta);
  });
}
