#include "hub/diseno_gabor.h"

#include "hub/pantalla_preferencias.h"
#include "hub/ventana_hub.h"

namespace veq {

DisenoGabor::DisenoGabor(VentanaHub& hub) : hub_(hub) {}

void DisenoGabor::Coloca() {}
void DisenoGabor::AplicaColores() {}
void DisenoGabor::AplicaTextos() {}

void DisenoGabor::Abre() {}
void DisenoGabor::Cierra() { hub_.pantallaPreferencias().VuelveDeGabor(); }

}  // namespace veq
