// VEQ_Campo: the visual field test.
#include "programs/visual_field/ventana_campo.h"
#include "shell/programa.h"

// Passes a factory instead of a window, because the constructor needs the folder that
// EjecutaVentana supplies.
int main(int argc, char** argv) {
  return veq::EjecutaVentana(argc, argv, [](const QString& carpeta) -> std::unique_ptr<veq::VentanaBase> {
    return std::make_unique<veq::VentanaCampo>(veq::DefinicionCampo(), carpeta);
  });
}
