#pragma once
// Patient management: the panel Gestion behind the access code (menu button 0).
// The left half picks, adds, renames, deletes and re-identifies patients; the
// right half is the results browser (navegador.h).

#include <QString>
#include <functional>
#include <optional>

#include "platform/controls.h"

namespace veq {

class VentanaHub;

class PantallaGestion {
 public:
  explicit PantallaGestion(VentanaHub& hub);

  // Called by the window: layout (with the cover's), theme colours, and the texts of the
  // language (at start and after a change of language).
  void Coloca();
  void AplicaColores();
  void AplicaTextos();

  void Abre();    // opens the panel (after an accepted access code)
  void Cierra();  // back to the cover

 private:
  VentanaHub& hub_;
};

}  // namespace veq
