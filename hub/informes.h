#pragma once
// Report pages of one session or one test, built from the heads of the result
// files, paged by clicking and printed one page at a time.

#include <QString>
#include <functional>
#include <optional>

#include "platform/controls.h"

namespace veq {

class VentanaHub;

class Informes {
 public:
  explicit Informes(VentanaHub& hub);

  // Called by the window: layout (with the cover's), theme colours, and the texts of the
  // language (at start and after a change of language).
  void Coloca();
  void AplicaColores();
  void AplicaTextos();

  void Abre();    // the reports button of patient management
  void Oculta();  // hides the report pictures

 private:
  VentanaHub& hub_;
};

}  // namespace veq
