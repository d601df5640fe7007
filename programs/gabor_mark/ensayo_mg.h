#pragma once
// The marking test's own part of the window: the rising-contrast trial (the ramp timer
// RContraste and its state), the fourth instruction box, the preview, the marking options and
// the controls the shell does not have (the mean-contrast result, the third progress measure).

#include "platform/controls.h"
#include "platform/timer.h"
#include "shell/ventana_prueba.h"

#include <memory>

namespace veq {

// The steps of one contrast ramp: `pasos` steps of `paso` (base-10 logarithm of the contrast)
// every `intervaloMs`, from the initial to the final contrast over the presentation time.
struct PlanRampa {
  int pasos = 40;
  float paso = 0;
  int intervaloMs = 0;
};

// presentacion: the ramp's time in seconds; dibujo: the seconds the first drawing took (0 when
// too quick for the clock); inicial and final: contrasts as fractions, above 0.
PlanRampa PlanificaRampa(double presentacion, double dibujo, float inicial, float final_);

// The contrast after `paso` steps of the plan from `inicial`.
float ContrasteEnPaso(float inicial, const PlanRampa& plan, int paso);

struct ParteMarca : ParteVentana {
  explicit ParteMarca(VentanaPrueba& v);

  VentanaPrueba& v;
  platform::Timer RContraste;
  // The name of the contrast previewed, inside the preview field: a label of the window would
  // lie under the field's picture and never show.
  platform::Label ValoresCampo;

  // The fourth instruction box's texts and pictures (the shell has three boxes).
  std::unique_ptr<platform::ControlArray<platform::Label>> Label2Caja3;
  std::unique_ptr<platform::ControlArray<platform::Image>> Image1Caja3, Image2Caja3;

  // ---- the trial
  double fx = 0, fy = 0;    // fixation point on the board, twips
  int h = 0;                // half-size of the patch, twips
  float c = 0;              // the contrast drawn last (a fraction)
  float inicial = 0;        // the ramp's initial contrast (a fraction)
  PlanRampa plan;
  int pasoDado = 0;         // steps drawn after the first drawing
  double tiempoDibujo = 0;  // seconds the first drawing took
  qint64 inicioRampa = 0;   // clock of the first drawing, ms

  int signoMuestra = 1;     // the preview's side alternation with both sides

  void RContraste_Timer();
};

ParteMarca& Marca(VentanaPrueba& v);

// Puts the trial, preview, options and layout hooks into the definition.
void InstalaEnsayoMG(DefinicionPrueba& d);

// The eight option digits: position, tilt, beeps, legends, pointer, flash, fixation, cross.
std::vector<DigitoOpcion> DigitosOpcionesMG();

}  // namespace veq
