#pragma once
// The session board on the display's frame clock, where one exists: an OpenGL surface over the
// board (platform/gl_frames.h) shows each stimulus from the retrace after its onset request,
// its onset and end are the swaps' completion, the presentation lasts whole frames at the
// refresh rate measured when the session's board was laid out, and answers are timed by their
// input events' own timestamps. Everywhere else (no GL, a display whose swaps nothing paces,
// the offscreen tests) it stands aside and the board shows the stimulus as widgets, as it
// always has; the log says so once.

#include "platform/frames.h"
#include "platform/gl_frames.h"

#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace veq {

// The timing of a ramp on the frame clock: step k is due at origenMs + k * pasoMs, a whole
// number of frames from the lead-in's swap; its timer fires adelantoMs (most of a frame)
// before, so that the step drawn then goes on the retrace it is due on.
struct RitmoRampa {
  double origenMs = 0;
  double pasoMs = 0;
  double adelantoMs = 0;
};

class TableroFotogramas {
 public:
  // The session's board has been laid out (its instruction box up): the surface is opened over
  // it once per window and the refresh rate measured while the operator reads the box.
  void Prepara(QWidget* tablero);
  // A source of the caller's instead of the OpenGL surface (tests: frames on the virtual
  // clock); it must outlive the board. Before the first Prepara.
  void UsaFuente(platform::FrameSource& fuente) { ajena_ = &fuente; }
  // The last presentation on the frame clock that ended on its time.
  const platform::PresentationTimes& Ultima() const;
  // The delay before a stimulus has begun: the surface comes up showing the board as it is, so
  // that the onset frame can be swapped at once when the delay ends.
  void Antesala();
  // The stimulus, drawn on the board's widgets, goes on the next retrace. Returns its onset, or
  // nothing when there is no frame clock for it (the caller shows it as widgets).
  std::optional<qint64> Muestra(int pedidoMs);
  // When the engine must take it away, from the onset, to end on the retrace that completes
  // its frames (the requested time as it stands without a presentation on the frame clock).
  int FinMs(int pedidoMs) const;
  // The timed end: the board without the stimulus goes on the retrace; the times are logged.
  void Oculta();
  // The surface goes without a frame (an answer, a pause, a rest, the end): the widgets show
  // again what the board holds.
  void Abandona();
  // The instant of the answer being handled, when the onset was on the frame clock.
  std::optional<qint64> InstanteRespuesta() const;

  // Ramp mode: a stimulus that changes step by step on a fixed period (a contrast that climbs)
  // stays on the surface from its lead-in to its release (Abandona: an answer, a pause, the
  // time out, the end), one swapped frame per step.
  // The lead-in: the board as it is goes on the next retrace, the ramp's origin, and the step
  // period becomes whole frames. Nothing without a frame clock: the caller keeps its timers'
  // own times.
  std::optional<RitmoRampa> IniciaRampa(int pasoMs);
  // The board as now drawn, the ramp's next step, goes on the next retrace; false when it
  // could not (no ramp on the surface): the widgets show it, and the rest of the ramp with it.
  bool MuestraPaso();
  // The board changed between steps (a screen put over it or taken away): it goes on the next
  // retrace, not as a step.
  void Refresca();
  // How many of the ramp's steps were on the screen at the instant of the answer being
  // handled (its press's own timestamp against the steps' swaps), while the ramp is on the
  // surface.
  std::optional<int> PasosAlResponder() const;

 private:
  bool Listo() const { return presentador_ && presentador_->ready(); }

  QWidget* tablero_ = nullptr;
  bool abierto_ = false;
  std::unique_ptr<platform::GlFrameSource> gl_;
  platform::FrameSource* ajena_ = nullptr;
  platform::FrameSource* fuente_ = nullptr;
  std::unique_ptr<platform::FramePresenter> presentador_;
  bool antesala_ = false;       // the surface is up and its first frame swapped
  bool enFotogramas_ = false;   // the last onset came from a swap
  bool enRampa_ = false;        // a ramp is on the surface
  std::vector<double> pasos_;   // the swaps of the ramp's steps so far
  std::shared_ptr<int> turno_ = std::make_shared<int>(0);  // outdates pending lead-in frames
};

}  // namespace veq
