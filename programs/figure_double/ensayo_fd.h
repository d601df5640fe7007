#pragma once
// The double-figure test's own part of the window: its matching criterion (the row that steps
// it, with the criterion's name), the pair trial on the figure engine, the board that draws
// this test's shape codes, and the preview of a sample figure.

#include "platform/controls.h"
#include "programs/figure_double/pares_fd.h"
#include "shell/ensayo_figuras.h"
#include "shell/ventana_prueba.h"

#include <functional>

namespace veq {

// What the pair trial takes from the window besides the figure engine's values.
struct AjustesPares {
  int criterio = kColoresIguales;
  bool simetria = false;
};

// Two figures at once around a centred fixation mark: the left button (touch: the left half)
// answers "same", any other button (the right half) "different". A matching pair left
// unanswered is a miss, any other a hit; the top-left corner is an ordinary answer.
class EnsayoParesFiguras : public EnsayoFiguras {
 public:
  EnsayoParesFiguras(const EstadoMotor& estado, LienzoFiguras& lienzo, std::function<ValoresFiguras()> valores,
                     std::function<AjustesPares()> ajustes);

  void preparaSesion() override;
  void elige() override;
  void dibuja() override;
  Desenlace responde(const Respuesta& r) override;
  bool sinRespuesta() override { return par.coincide; }
  bool clicTerminaSesion(double, double) const override { return false; }

  AjustesPares ajustes;
  ParFiguras par;  // the presentation's pair

 private:
  std::function<AjustesPares()> ajustes_;
};

struct ParteFiguraDoble : ParteVentana {
  explicit ParteFiguraDoble(VentanaPrueba& v);

  VentanaPrueba& v;
  int criterio = kColoresIguales;
  int formaMuestra = 0;  // the preview's shape code (this test's codes)
  // The criterion row: its name; a click steps the criterion.
  platform::Label LblCriterio;

  void LblCriterio_Click();
  void MuestraCriterio();
  // The criterion's name, and the instruction of the box before a session.
  QString NombreCriterio() const;
  QString InstruccionCriterio() const;
};

ParteFiguraDoble& FiguraDobleDe(VentanaPrueba& v);
const ParteFiguraDoble& FiguraDobleDe(const VentanaPrueba& v);

// The session's values for pairs: the fixation at the centre, no answer on the figure.
ValoresFiguras ValoresParesDeVentana(const VentanaPrueba& v);

// Puts the trial, preview and panel hooks into the definition.
void InstalaEnsayoFD(DefinicionPrueba& d);

}  // namespace veq
