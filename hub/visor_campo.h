#pragma once
// The visual-field viewer: draws a stored visual-field result (both eyes'
// contours on the polar grid, smoothing, one filled colour with its area, the
// legend) without starting the test.

#include <QString>
#include <functional>
#include <optional>

#include "platform/controls.h"

namespace veq {

class VentanaHub;

class VisorCampo {
 public:
  explicit VisorCampo(VentanaHub& hub);

  // Called by the window: layout (with the cover's), theme colours, and the texts of the
  // language (at start and after a change of language).
  void Coloca();
  void AplicaColores();
  void AplicaTextos();

  // Reads and shows a result; false (with a message, the screen unchanged) when
  // it is damaged.
  bool Abre(const QString& rutaResultado);
  void Cierra();

 private:
  VentanaHub& hub_;
};

}  // namespace veq
