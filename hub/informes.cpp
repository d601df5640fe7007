#include "hub/informes.h"

#include "hub/ventana_hub.h"

namespace veq {

Informes::Informes(VentanaHub& hub) : hub_(hub) {}

void Informes::Coloca() {}
void Informes::AplicaColores() {}
void Informes::AplicaTextos() {}

void Informes::Abre() {}
void Informes::Oculta() {}

}  // namespace veq
