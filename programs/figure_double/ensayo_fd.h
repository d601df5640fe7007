#pragma once
// The double-figure test's own part of the window: the same-area and matching-criterion rows
// under the parameter rows, the criterion's name on the board, the instruction box before a
// session, the pair trial on the figure engine, the board that draws this test's shape codes,
// and the preview of a sample figure.

#include "platform/controls.h"
#include "programs/figure_double/pares_fd.h"
#include "shell/ensayo_figuras.h"
#include "shell/ventana_prueba.h"

#include <QStringList>

#include <functional>
#include <memory>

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
  // The score of a pair left unanswered: a miss when it matches, a hit when it does not,
  // each with its tone.
  bool sinRespuesta() override { return !par.coincide; }
  bool pitaSinRespuesta() const override { return true; }
  bool clicTerminaSesion(double, double) const override { return false; }
  // After a pause the same pair shows again, after the delay drawn for it.
  TrasPausa trasPausa() const override { return TrasPausa::MismoEstimulo; }

  AjustesPares ajustes;
  ParFiguras par;  // the presentation's pair

 private:
  std::function<AjustesPares()> ajustes_;
};

// The instruction box's element in the shell's array of instruction boxes.
inline constexpr int kAvisoPares = 3;

struct ParteFiguraDoble : ParteVentana {
  explicit ParteFiguraDoble(VentanaPrueba& v);

  VentanaPrueba& v;
  int criterio = kColoresIguales;
  int criterioGuardado = kColoresIguales;  // kept with the window's state
  int formaMuestra = 0;   // the preview's shape code (this test's codes)
  int colorMuestra = 0;   // the preview's figure colour 0..3
  // Two more rows of the parameter panel, each a band (a click on it acts, the slider stays)
  // with its caption (a click on it hides the slider first): same area, and the criterion.
  platform::Label FranjaArea, LblArea, FranjaCriterio, LblCriterio;
  // The criterion's name on the board, shown during presentations with the legends.
  platform::Label Marca;
  // The instruction box's texts: 0 the criterion's instruction, 1 how to answer, 2 and 3 the
  // left and right answers, 4 "click to go on"; and the picture of the answer mode.
  std::unique_ptr<platform::ControlArray<platform::Label>> Label2Pares;
  std::unique_ptr<platform::Image> ImgAviso;

  void GuardaEstado() override { criterioGuardado = criterio; }
  void RestauraEstado() override { criterio = criterioGuardado; }
  void TrasOpciones() override { MuestraCriterio(); }
  // With the search panel open, closing the panels gives back the state kept when it opened.
  void AntesDeCerrarPaneles() override;

  void LblArea_Click();
  void FranjaArea_Click();
  void LblCriterio_Click();
  void FranjaCriterio_Click();
  void MuestraCriterio();  // both rows' captions and the board's name as the state holds them
  // The criterion's name, the caption of its row, and the instruction box's five texts for
  // the criterion and the answer mode.
  QString NombreCriterio() const;
  QString RotuloCriterio() const;
  QStringList TextosAviso() const;
  void LlenaAviso();  // the instruction box before a session
};

ParteFiguraDoble& FiguraDobleDe(VentanaPrueba& v);
const ParteFiguraDoble& FiguraDobleDe(const VentanaPrueba& v);

// The session's values for pairs: the fixation at the centre, no answer on the figure.
ValoresFiguras ValoresParesDeVentana(const VentanaPrueba& v);

// Puts the trial, preview, panel and layout hooks into the definition.
void InstalaEnsayoFD(DefinicionPrueba& d);

}  // namespace veq
