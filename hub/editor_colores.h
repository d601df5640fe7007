#pragma once
// The two colour-set swatch panels of the preferences screen (normal and
// syntonic), the full-screen colour view and the syntonic caption styles.

#include <QString>
#include <functional>
#include <optional>

#include "platform/controls.h"

namespace veq {

class VentanaHub;

class EditorColores {
 public:
  explicit EditorColores(VentanaHub& hub);

  // Called by the window: layout (with the cover's), theme colours, and the texts of the
  // language (at start and after a change of language).
  void Coloca();
  void AplicaColores();
  void AplicaTextos();

  void MuestraModo(int modo);         // 0 the normal panel, 1 the syntonic panel
  void EsperaObjetivo(int objetivo);  // anaglyph target 0..2 waits for a swatch (-1: none)
  // The colour of the picked swatch of the mode's panel, when one is picked; a
  // take clears it.
  std::optional<platform::Color> TomaColorElegido(int modo);

 private:
  VentanaHub& hub_;
};

}  // namespace veq
