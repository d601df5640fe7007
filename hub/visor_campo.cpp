#include "hub/visor_campo.h"

#include "hub/ventana_hub.h"

namespace veq {

VisorCampo::VisorCampo(VentanaHub& hub) : hub_(hub) {}

void VisorCampo::Coloca() {}
void VisorCampo::AplicaColores() {}
void VisorCampo::AplicaTextos() {}

bool VisorCampo::Abre(const QString&) { return false; }
void VisorCampo::Cierra() {}

}  // namespace veq
