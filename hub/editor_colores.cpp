#include "hub/editor_colores.h"

#include "hub/ventana_hub.h"

namespace veq {

EditorColores::EditorColores(VentanaHub& hub) : hub_(hub) {}

void EditorColores::Coloca() {}
void EditorColores::AplicaColores() {}
void EditorColores::AplicaTextos() {}

void EditorColores::MuestraModo(int) {}
void EditorColores::EsperaObjetivo(int) {}
std::optional<platform::Color> EditorColores::TomaColorElegido(int) { return std::nullopt; }

}  // namespace veq
