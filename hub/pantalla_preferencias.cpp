#include "hub/pantalla_preferencias.h"

#include "hub/ventana_hub.h"

namespace veq {

PantallaPreferencias::PantallaPreferencias(VentanaHub& hub) : hub_(hub) {}

void PantallaPreferencias::Abre() { hub_.Preferen.show(); }
void PantallaPreferencias::Cierra() { hub_.VuelvePortada(); }
void PantallaPreferencias::VuelveDeGabor() { hub_.Preferen.show(); }

}  // namespace veq
