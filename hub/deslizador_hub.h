#pragma once
// The one value slider of the preferences screen and the Gabor designer: a
// value's code picks its step, decimals and bounds; each new value goes at once
// to the opener's apply hook.

#include <QString>
#include <functional>
#include <optional>

#include "platform/controls.h"

namespace veq {

class VentanaHub;

class DeslizadorHub {
 public:
  explicit DeslizadorHub(VentanaHub& hub);

  // Called by the window: layout (with the cover's), theme colours, and the texts of the
  // language (at start and after a change of language).
  void Coloca();
  void AplicaColores();
  void AplicaTextos();

  // Applies a new value of a code (the box, the stored setting, what depends on
  // it).
  using Aplica = std::function<void(int codigo, double valor)>;
  void PreparaPasos();  // steps, decimals and bounds of every code from the
                        // stored bound pairs
  void Abre(int codigo, double valor, bool cotasEditables, Aplica aplica);
  void Oculta();

 private:
  VentanaHub& hub_;
};

}  // namespace veq
