#include "hub/gestion.h"

#include "hub/ventana_hub.h"

namespace veq {

PantallaGestion::PantallaGestion(VentanaHub& hub) : hub_(hub) {}

void PantallaGestion::Coloca() {}
void PantallaGestion::AplicaColores() {}
void PantallaGestion::AplicaTextos() {}

void PantallaGestion::Abre() { hub_.Gestion.show(); }
void PantallaGestion::Cierra() { hub_.VuelvePortada(); }

}  // namespace veq
