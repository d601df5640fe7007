#include "hub/deslizador_hub.h"

#include "hub/ventana_hub.h"

namespace veq {

DeslizadorHub::DeslizadorHub(VentanaHub& hub) : hub_(hub) {}

void DeslizadorHub::Coloca() {}
void DeslizadorHub::AplicaColores() {}
void DeslizadorHub::AplicaTextos() {}

void DeslizadorHub::PreparaPasos() {}
void DeslizadorHub::Abre(int, double, bool, Aplica) {}
void DeslizadorHub::Oculta() {}

}  // namespace veq
