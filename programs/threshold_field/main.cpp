// VEQ_Umbral: the threshold field test.
#include "programs/threshold_field/ventana_umbral.h"
#include "shell/programa.h"

// Hands the shell a factory that builds the threshold window from its definition and the folder it
// receives.
int main(int argc, char** argv) {
  return veq::EjecutaVentana(argc, argv, [](const QString& carpeta) -> std::unique_ptr<veq::VentanaBase> {
    return std::make_unique<veq::VentanaUmbral>(veq::DefinicionUmbral(), carpeta);
  });
}
