#include "hub/navegador.h"

#include "hub/ventana_hub.h"

namespace veq {

NavegadorResultados::NavegadorResultados(VentanaHub& hub) : hub_(hub) {}

void NavegadorResultados::Coloca() {}
void NavegadorResultados::AplicaColores() {}
void NavegadorResultados::AplicaTextos() {}

void NavegadorResultados::Muestra() {}
void NavegadorResultados::Limpia() {}
void NavegadorResultados::HabilitaEnlace(bool) {}
void NavegadorResultados::BorraSesion() {}

}  // namespace veq
