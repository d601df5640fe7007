/*
 * Runs a session as a chain of timer steps: prepare, delay, show the stimulus, take an answer,
 * score, count, then go on, rest or end. Inicia must come first, since it supplies the parameters
 * and the trial and resets the progress kept in e_. The trial chooses, draws and judges the
 * stimulus, the presentation shows it and gives the times, and the view handles messages and
 * signals. Answers and timeouts meet in CuentaPresentacion, which decides what follows. Pausing
 * stops the timers, and resuming picks up from the state left in e_.
 */
#include "shell/motor_sesion.h"

#include "common/numeros.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace veq {

using platform::Timer;

// The presentation is held by address and must outlive the engine. The timer callbacks capture
// this, so the engine must stay at the same address while they are in use.
MotorSesion::MotorSesion(EstadoMotor& estado, VistaSesion& vista, PresentacionEstimulo& presentacion)
    : e_(estado), vista_(vista), presentacion_(&presentacion) {
  RDescanso.setInterval(10);
  RVideo.setInterval(500);
  Reloj1.onTimer = [this] { Reloj1_Timer(); };
  Reloj2.onTimer = [this] { Reloj2_Timer(); };
  Espera.onTimer = [this] { Espera_Timer(); };
  RDescanso.onTimer = [this] { RDescanso_Timer(); };
  FinDescanso.onTimer = [this] { FinDescanso_Timer(); };
  RVideo.onTimer = [this] { vista_.daFoco(); };
}

void MotorSesion::Detiene() {
  for (Timer* t : {&Reloj1, &Reloj2, &Espera, &RDescanso, &FinDescanso, &RVideo}) t->setEnabled(false);
}

// ------------------------------------------------------------------------------------------
// Start and the instruction box.

void MotorSesion::Inicia(const ParametrosSesion& p, EnsayoSesion& ensayo) {
  p_ = p;
  ensayo_ = &ensayo;
  // Stops whatever an earlier session left running, so none of its timers can fire into the new
  // one.
  Detiene();
  e_.N = p.N;
  e_.presentacion = 1;
  e_.bloque = 1;
  e_.largoBloque = p.largoBloque;
  e_.tiempoPresentacion = p.tiempoPresentacion;
  e_.tiempoEspera = p.tiempoEspera;
  e_.tiempoDescanso = p.tiempoDescanso;
  e_.activa = true;
  e_.ventanaRespuesta = false;
  e_.descanso = false;
  e_.avisoVisible = false;
  e_.acierto = false;
  e_.pausa = 0;
  e_.pausaEnDescanso = false;
  e_.respuestas = 0;
  e_.sumaTiempos = 0;
  // Parameters come in seconds and timers take milliseconds: 0.5 becomes 500.
  Reloj2.setInterval(RedondeaEntero(p.tiempoPresentacion * 1000));
  Espera.setInterval(RedondeaEntero(p.tiempoEspera * 1000));
  FinDescanso.setInterval(RedondeaEntero(p.tiempoDescanso * 1000));
  ensayo.preparaSesion();
}

// Only marks the instruction box as up; the first presentation then waits for CierraAviso or a
// click.
void MotorSesion::EsperaAviso() { e_.avisoVisible = true; }

void MotorSesion::CierraAviso() {
  if (!e_.activa || !e_.avisoVisible || e_.pausa != 0) return;
  e_.avisoVisible = false;
  vista_.ocultaAviso();
  vista_.empiezanPresentaciones();
  PreparaPresentacion();
}

// ------------------------------------------------------------------------------------------
// One presentation: "Preparado", the stimulus chosen, the delay, the onset.

void MotorSesion::PreparaPresentacion() {
  if (!e_.activa) return;
  ensayo_->anuncia();
  vista_.muestraPreparado();
  // Blocks for the whole "Preparado" time, so the stimulus is chosen only after the message has
  // gone.
  platform::clock().waitBlocking(p_.esperaPreparadoMs);
  vista_.quitaPreparado();
  ensayo_->elige();
  vista_.esperaEstimulo();
  // With a minimum of 500, a range of 1000 and a draw of 0.25 the delay is 750 ms. It is kept in
  // the state and in Reloj1's interval, which Reanuda relies on to repeat the same delay.
  e_.retardoMs = RedondeaEntero(p_.retardoMinimoMs +
                                p_.retardoRangoMs * static_cast<double>(platform::random().rnd()));
  Reloj1.setEnabled(false);
  Reloj1.setInterval(e_.retardoMs);
  if (e_.retardoMs > 0)
    Reloj1.setEnabled(true);
  else
    Reloj1_Timer();
  vista_.daFoco();
}

void MotorSesion::Reloj1_Timer() {
  Reloj1.setEnabled(false);
  if (!e_.activa || e_.pausa != 0) return;
  // Drawn before muestra returns the onset time, so the drawing does not count in the response
  // time.
  ensayo_->dibuja();
  e_.inicio = presentacion_->muestra();
  Reloj2.setEnabled(false);
  Reloj2.setInterval(presentacion_->finPresentacionMs(RedondeaEntero(e_.tiempoPresentacion * 1000)));
  // A trial without a time limit never starts Reloj2, and so not Espera either: the stimulus stays
  // until a click.
  if (ensayo_->presentacionConTiempo()) Reloj2.setEnabled(true);
  // Answers count from the onset, not only once the stimulus has gone.
  e_.ventanaRespuesta = true;
  vista_.daFoco();
}

void MotorSesion::Reloj2_Timer() {
  Reloj2.setEnabled(false);
  if (!e_.activa) return;
  presentacion_->oculta();
  e_.ventanaRespuesta = true;
  // The wait starts when the stimulus ends: 0.5 s shown and 2 s of wait give 2.5 s from the onset
  // to answer.
  IniciaEspera();
  vista_.daFoco();
}

void MotorSesion::IniciaEspera() {
  Espera.setEnabled(false);
  Espera.setEnabled(true);
}

void MotorSesion::Espera_Timer() {
  Espera.setEnabled(false);
  if (!e_.activa) return;
  // Closed before scoring, so the presentation can no longer take an answer. The trial decides
  // whether silence is a hit or a miss, and no response time is added.
  e_.ventanaRespuesta = false;
  Puntua(ensayo_->sinRespuesta(), ensayo_->pitaSinRespuesta());
  CuentaPresentacion();
  vista_.daFoco();
}

// ------------------------------------------------------------------------------------------
// Clicks and scoring.

void MotorSesion::ClicTablero(int boton, double x, double y) {
  if (!e_.activa || e_.pausa != 0) return;
  if (p_.ignoraClicSinRespuesta && !e_.ventanaRespuesta && !e_.descanso) return;
  if (!e_.avisoVisible && ensayo_->clicTerminaSesion(x, y)) {
    Detiene();
    vista_.clicEnTablero();
    vista_.ocultaEstimulo();
    vista_.terminaSesion();
    Termina();
    return;
  }
  // A click that ends a rest does what Enter does: the rest timers stop with it, so the end
  // of the rest cannot start a second presentation later.
  if (e_.descanso) {
    TerminaDescanso();
    return;
  }
  // Stays empty when the click is not an answer, which is how Evalua tells the two apart.
  std::optional<Desenlace> desenlace;
  qint64 instante = 0;
  if (e_.ventanaRespuesta && !e_.avisoVisible) {
    // Taken before the trial judges the click, so the judging does not lengthen the response time.
    // The -1 below stands where ClicEstimulo passes the box clicked.
    instante = presentacion_->instanteRespuesta();
    desenlace = ensayo_->responde(Respuesta{boton, x, y, -1, instante});
    // The trial waits for more answers: whatever runs in the answer window goes on.
    if (!desenlace->terminado) {
      PuntuaRespuesta(*desenlace);
      vista_.daFoco();
      return;
    }
  }
  for (Timer* t : {&RVideo, &Reloj1, &Reloj2, &RDescanso, &Espera}) t->setEnabled(false);
  vista_.clicEnTablero();
  Evalua(desenlace, instante);
}

void MotorSesion::ClicEstimulo(int caja, int boton, double x, double y) {
  if (!e_.activa || e_.pausa != 0) return;
  std::optional<Desenlace> desenlace;
  qint64 instante = 0;
  if (e_.ventanaRespuesta && !e_.avisoVisible && !e_.descanso) {
    instante = presentacion_->instanteRespuesta();
    desenlace = ensayo_->responde(Respuesta{boton, x, y, caja, instante});
    if (!desenlace->terminado) {
      PuntuaRespuesta(*desenlace);
      vista_.daFoco();
      return;
    }
  }
  Reloj2.setEnabled(false);
  Evalua(desenlace, instante);
}

void MotorSesion::Evalua(const std::optional<Desenlace>& desenlace, qint64 instante) {
  if (!e_.activa) return;
  // The order matters: a click on the instruction box only starts the first presentation and one
  // in a rest only ends it, so neither is scored or counted.
  if (e_.avisoVisible) {
    e_.avisoVisible = false;
    vista_.ocultaAviso();
    PreparaPresentacion();
  } else if (e_.descanso) {
    TerminaDescanso();
  } else {
    if (e_.ventanaRespuesta && desenlace) {
      e_.ventanaRespuesta = false;
      Espera.setEnabled(false);
      // The trial's time runs from the onset to the answer that ended it.
      e_.sumaTiempos += (instante - e_.inicio) / 1000.0;
      ++e_.respuestas;
      Puntua(desenlace->acierto);
    } else if (ensayo_->fallaClicPrevio()) {
      Puntua(false);
    } else {
      // A click before the stimulus counts the presentation without an answer, so it must
      // not move the trial's progression as the previous answer did.
      e_.acierto = false;
    }
    CuentaPresentacion();
  }
  vista_.daFoco();
}

void MotorSesion::PuntuaRespuesta(const Desenlace& desenlace) {
  // Answers that leave the trial open are scored one by one only if the trial asks for it, and
  // ignored ones never are.
  if (desenlace.ignorada || !ensayo_->puntuaCadaRespuesta()) return;
  Puntua(desenlace.acierto);
  ensayo_->trasSenal(desenlace.acierto);
}

void MotorSesion::Puntua(bool acierto, bool conTono) {
  e_.acierto = acierto;
  if (acierto)
    ++e_.aciertos;
  else
    ++e_.fallos;
  if (conTono)
    vista_.senala(acierto);
  else
    vista_.senalaSinTono(acierto);
}

// ------------------------------------------------------------------------------------------
// Counting, blocks and rests.

void MotorSesion::CuentaPresentacion() {
  if (!e_.activa) return;
  ensayo_->retira();
  // Shown before the increment, so the view sees the number of the presentation just finished.
  vista_.muestraCuenta(e_);
  ++e_.presentacion;
  // With N of 10 the tenth count makes 11 and ends the session, without trasContar preparing
  // another trial.
  if (e_.presentacion > e_.N) {
    vista_.ocultaEstimulo();
    vista_.terminaSesion();
    Termina();
    return;
  }
  ensayo_->trasContar(e_.acierto);
  ++e_.bloque;
  // With blocks of 5 the fifth count makes 6 and a rest is due. If the trial refuses it, bloque
  // keeps growing and the trial is asked again after each presentation.
  if (e_.bloque > e_.largoBloque && ensayo_->descansaTrasBloque(e_)) {
    e_.bloque = 1;
    e_.descanso = true;
    vista_.ocultaEstimulo();
    vista_.empiezaDescanso();
    RDescanso.setEnabled(false);
    RDescanso.setEnabled(true);
  } else {
    PreparaPresentacion();
  }
}

void MotorSesion::RDescanso_Timer() {
  RDescanso.setEnabled(false);
  if (!e_.activa || !e_.descanso) return;
  // RVideo takes the focus back every 500 ms, and runs only when the view answers true.
  if (vista_.muestraDescanso()) RVideo.setEnabled(true);
  FinDescanso.setEnabled(false);
  FinDescanso.setEnabled(true);
}

void MotorSesion::FinDescanso_Timer() {
  FinDescanso.setEnabled(false);
  if (!e_.activa || !e_.descanso) return;
  // True tells the view that the rest ran its full time; TerminaDescanso passes false for one cut
  // short.
  vista_.terminaDescanso(true);
  RVideo.setEnabled(false);
  e_.descanso = false;
  PreparaPresentacion();
}

void MotorSesion::TerminaDescanso() {
  for (Timer* t : {&RDescanso, &FinDescanso, &RVideo}) t->setEnabled(false);
  vista_.terminaDescanso(false);
  e_.descanso = false;
  PreparaPresentacion();
}

// ------------------------------------------------------------------------------------------
// Pause and the end.

void MotorSesion::Pausa(unsigned razon) {
  // Reasons are bits that add up: pausing for 1 and then 2 gives 3, and releasing 1 leaves 2,
  // still paused. Only the first reason stops the timers.
  const bool yaPausada = e_.pausa != 0;
  e_.pausa |= razon;
  if (yaPausada || !e_.activa) return;
  vista_.ocultaAviso();
  e_.pausaEnDescanso = e_.descanso;
  if (e_.descanso) {
    for (Timer* t : {&RDescanso, &FinDescanso, &RVideo}) t->setEnabled(false);
  } else {
    for (Timer* t : {&Reloj1, &Espera, &Reloj2}) t->setEnabled(false);
    // The stimulus goes with the pause and no answer is taken until it is shown again.
    vista_.ocultaEstimulo();
    e_.ventanaRespuesta = false;
  }
}

void MotorSesion::Reanuda(unsigned razon) {
  // Releasing a reason that is not held does nothing, so it cannot restart a running session.
  if ((e_.pausa & razon) == 0) return;
  e_.pausa &= ~razon;
  if (e_.pausa != 0 || !e_.activa) return;
  if (e_.avisoVisible) {
    // Paused before the first presentation: the instruction box comes back and waits.
    vista_.muestraAviso();
  } else if (e_.pausaEnDescanso) {
    e_.descanso = true;
    RDescanso.setEnabled(true);  // the rest begins again with its full time
  } else if (ensayo_->trasPausa() == EnsayoSesion::TrasPausa::NuevaPresentacion) {
    PreparaPresentacion();
  } else {
    Reloj1.setEnabled(true);  // the same stimulus again after the delay last drawn
  }
  e_.pausaEnDescanso = false;
  vista_.daFoco();
}

void MotorSesion::Interrumpe() {
  // Stops the timers and clears pause, rest and answer window, but unlike Termina leaves e_.activa
  // as it is.
  Detiene();
  e_.pausa = 0;
  e_.ventanaRespuesta = false;
  e_.descanso = false;
}

// Callers tell the view first, while the state still shows an active session; clearing activa then
// turns away later clicks and timer steps.
void MotorSesion::Termina() {
  e_.ventanaRespuesta = false;
  e_.descanso = false;
  e_.avisoVisible = false;
  e_.pausa = 0;
  e_.pausaEnDescanso = false;
  e_.activa = false;
  Detiene();
}

}  // namespace veq
