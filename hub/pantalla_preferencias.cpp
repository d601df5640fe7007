#include "hub/pantalla_preferencias.h"

#include "hub/ventana_hub.h"

namespace veq {

PantallaPreferencias::PantallaPreferencias(VentanaHub& hub) : hub_(hub) {}

void PantallaPreferencias::Coloca() {}
void PantallaPreferencias::AplicaColores() {}
void PantallaPreferencias::AplicaTextos() {}

void PantallaPreferencias::Abre() { hub_.Preferen.show(); }
void PantallaPreferencias::Cierra() { hub_.VuelvePortada(); }
void PantallaPreferencias::VuelveDeGabor() { hub_.Preferen.show(); }

}  // namespace veq
