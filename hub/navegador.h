#pragma once
// The patient results browser: the right half of the patient management panel.
// Lists the current patient's sessions by date or by test, opens one in its
// program, deletes one.

#include <QString>
#include <functional>
#include <optional>

#include "platform/controls.h"

namespace veq {

class VentanaHub;

class NavegadorResultados {
 public:
  explicit NavegadorResultados(VentanaHub& hub);

  // Called by the window: layout (with the cover's), theme colours, and the texts of the
  // language (at start and after a change of language).
  void Coloca();
  void AplicaColores();
  void AplicaTextos();

  void Muestra();                // lists the current patient's results in the current view
  void Limpia();                 // clears the lists
  void HabilitaEnlace(bool si);  // the button that opens the picked session in its program
  void BorraSesion();            // deletes the picked session after a question

 private:
  VentanaHub& hub_;
};

}  // namespace veq
