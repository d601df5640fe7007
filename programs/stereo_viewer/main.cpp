// VEQ_Depthview: the stereo vision viewer.
#include "programs/stereo_viewer/ventana_3d.h"
#include "shell/programa.h"

int main(int argc, char** argv) {
  // The window is built inside the callback because its folder is known only when EjecutaVentana
  // passes it in.
  return veq::EjecutaVentana(argc, argv, [](const QString& carpeta) -> std::unique_ptr<veq::VentanaBase> {
    return std::make_unique<veq::VentanaEstereo>(veq::DefinicionEstereo(), carpeta);
  });
}
