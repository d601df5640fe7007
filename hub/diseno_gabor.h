#pragma once
// The Gabor designer FrmGabor, opened from the preferences screen: one patch
// drawn from the current values with its level scale; leaving stores the edge
// fraction; Ctrl+click reveals the save of a stereo pair.

#include <QString>
#include <functional>
#include <optional>

#include "platform/controls.h"

namespace veq {

class VentanaHub;

class DisenoGabor {
 public:
  explicit DisenoGabor(VentanaHub& hub);

  // Called by the window: layout (with the cover's), theme colours, and the texts of the
  // language (at start and after a change of language).
  void Coloca();
  void AplicaColores();
  void AplicaTextos();

  void Abre();
  void Cierra();  // stores the edge fraction and returns to the preferences screen

 private:
  VentanaHub& hub_;
};

}  // namespace veq
