#pragma once
// The preferences screen Preferen behind the access code (menu button 1):
// screen size, colour mode and anaglyph colours, sounds and metronome,
// language; writes the preference files.

#include <QString>
#include <functional>
#include <optional>

#include "platform/controls.h"

namespace veq {

class VentanaHub;

class PantallaPreferencias {
 public:
  explicit PantallaPreferencias(VentanaHub& hub);

  // Called by the window: layout (with the cover's), theme colours, and the texts of the
  // language (at start and after a change of language).
  void Coloca();
  void AplicaColores();
  void AplicaTextos();

  void Abre();           // opens the screen (after an accepted access code)
  void Cierra();         // back to the cover
  void VuelveDeGabor();  // the Gabor designer was left

 private:
  VentanaHub& hub_;
};

}  // namespace veq
