#pragma once
// The timed session engine: instruction box, "Preparado", delay, presentation, answer window,
// counting, blocks and rests, pause, the end. A state machine on the platform clock, its timers
// and its random source, with no controls of its own: it asks a trial (EnsayoSesion) for the
// stimulus and the score, shows the stimulus through a presentation (PresentacionEstimulo) and
// leaves everything else on the screen to its view (VistaSesion). So it runs, and is tested,
// without a window.
//
// Every wait that serves events is one of its timers (Reloj1 delay, Reloj2 presentation, Espera
// answer wait, RDescanso and FinDescanso the rest, RVideo the focus during a rest video); the one that holds the screen ("Preparado")
// is a blocking wait on the clock. Each timer handler disables its own timer first and does
// nothing once the session has ended, so no step runs twice and nothing starts after the end.

#include "platform/timer.h"

#include <QtGlobal>
#include <optional>

namespace veq {

// Why the session is paused; the pause ends when the last reason goes.
enum RazonPausa : unsigned {
  PausaAyuda = 0x1,     // the help slide of F1
  PausaPantalla = 0x2,  // the pause screen of F5
};

// The engine's state, a plain record (the window keeps it as part of its session state).
struct EstadoMotor {
  bool activa = false;       // a session is running
  int N = 0;                 // presentations
  int presentacion = 1;      // counter, 1 at the start
  int bloque = 1;            // counter within the block
  int largoBloque = 0;       // presentations before a rest
  double tiempoPresentacion = 0;  // seconds
  double tiempoEspera = 0;
  double tiempoDescanso = 0;
  int retardoMs = 1000;      // the delay drawn last
  qint64 inicio = 0;         // onset, monotonic milliseconds
  bool acierto = false;      // the last trial's score
  bool avisoVisible = false;
  bool ventanaRespuesta = false;
  bool descanso = false;
  unsigned pausa = 0;        // RazonPausa bits
  bool pausaEnDescanso = false;  // a rest was running when the session was paused
  int respuestas = 0;        // timed answers of this session and their summed time, seconds
  double sumaTiempos = 0;
  // Kept across sessions until the results are cleared or read: a session adds to them.
  int aciertos = 0;
  int fallos = 0;
};

// What a session takes at its start.
struct ParametrosSesion {
  int N = 0;
  int largoBloque = 0;
  double tiempoPresentacion = 0;  // seconds, above 0
  double tiempoEspera = 0;        // seconds, above 0
  double tiempoDescanso = 0;      // seconds
  int esperaPreparadoMs = 1500;   // "Preparado" before each presentation, holding the screen
  // The delay before the stimulus: minimo + rango × Rnd milliseconds, rounded.
  int retardoMinimoMs = 1000;
  int retardoRangoMs = 2000;
  // A click while no answer is awaited (instruction box, delay) changes nothing, instead of
  // closing the box or counting the presentation.
  bool ignoraClicSinRespuesta = false;
};

// One answer: the button and the place on the board (twips), the stimulus box clicked (-1: the
// board itself) and the instant it was given (monotonic milliseconds).
struct Respuesta {
  int boton = 0;
  double x = 0, y = 0;
  int caja = -1;
  qint64 instante = 0;
};

// What an answer made of the trial: done, with its score, or still going on (it waits for more
// answers). A bool converts to a finished trial with that score.
struct Desenlace {
  bool terminado = true;
  bool acierto = false;
  bool ignorada = false;  // no answer to this stimulus (given before it was up): nothing counts
  Desenlace(bool esAcierto) : acierto(esAcierto) {}  // NOLINT: a score is a finished trial
  // The trial goes on; a trial that scores every answer gives this answer's score.
  static Desenlace Sigue(bool esAcierto = false) {
    Desenlace d(esAcierto);
    d.terminado = false;
    return d;
  }
  static Desenlace Ignora() {
    Desenlace d = Sigue();
    d.ignorada = true;
    return d;
  }
};

// The trial: what one presentation shows and how its answers are scored. A program gives its
// own (the engine holds it for a session); the defaults are those of a trial of one answer.
class EnsayoSesion {
 public:
  virtual ~EnsayoSesion() = default;

  // A session starts (its counters set): the trial takes its values.
  virtual void preparaSesion() {}
  // The coming presentation's cue, put up before "Preparado" holds the screen (a target to
  // look for); nothing by default.
  virtual void anuncia() {}
  // The next stimulus is chosen, once "Preparado" has gone (before the delay is drawn).
  virtual void elige() = 0;
  // The stimulus is drawn at its onset; the presentation then puts it on the screen.
  virtual void dibuja() = 0;
  // An answer while the answer window is open. A trial that is not done keeps the window (and
  // the timer running in it) open for the next answer.
  virtual Desenlace responde(const Respuesta& respuesta) = 0;
  // The answer window closed without a (final) answer: the score of the trial.
  virtual bool sinRespuesta() { return false; }
  // The trial has been counted: what it leaves on the board goes (a rest and the end always
  // take the stimulus away, through the view).
  virtual void retira() {}
  // After the count, when the session goes on: the trial's own progression (a staircase).
  virtual void trasContar(bool /*acierto*/) {}
  // Every answer of a trial of several answers is a hit or a miss of its own: each is counted
  // and signalled (tone, flash) as it comes, the last one with the trial's end; trasSenal
  // follows each signal of an answer that leaves the trial going (the board the flash wiped).
  virtual bool puntuaCadaRespuesta() const { return false; }
  virtual void trasSenal(bool /*acierto*/) {}

  // The stimulus goes after the presentation time and the answer wait starts; false: it stays
  // until an answer ends the trial or the trial itself calls MotorSesion::IniciaEspera.
  virtual bool presentacionConTiempo() const { return true; }
  // A block ends with a rest when the rest time is above 0; a trial may rest also without a
  // rest time (the rest then lasts until a click or Enter).
  virtual bool descansaTrasBloque(const EstadoMotor& e) const { return e.tiempoDescanso > 0; }
  // What the end of a pause outside a rest starts again.
  enum class TrasPausa { MismoEstimulo, NuevaPresentacion };
  virtual TrasPausa trasPausa() const { return TrasPausa::MismoEstimulo; }
  // A score that no answer gave (the answer window ran out) sounds its tone; false: it is
  // shown without it (the miss's flash alone).
  virtual bool pitaSinRespuesta() const { return true; }
  // A click before the stimulus is on the screen (during "Preparado" or the delay) scores a
  // miss; false: it only uses the presentation up.
  virtual bool fallaClicPrevio() const { return false; }
  // A click at this place of the board ends the session at once, nothing scored (once the
  // instruction box has gone).
  virtual bool clicTerminaSesion(double /*x*/, double /*y*/) const { return false; }
};

// Showing and hiding the stimulus, and the instants the engine measures with: the seam where a
// board presenting on the display's frame clock plugs in. The onset is the instant the drawn
// stimulus is on the screen; an answer's instant that of its input event.
class PresentacionEstimulo {
 public:
  virtual ~PresentacionEstimulo() = default;
  // The drawn stimulus goes on the screen; returns its onset.
  virtual qint64 muestra() = 0;
  // When to take the stimulus away (oculta), from the onset just returned, for a presentation
  // time of pedidoMs: a board on a frame clock asks for it in time for the retrace that ends
  // its whole frames.
  virtual int finPresentacionMs(int pedidoMs) { return pedidoMs; }
  // The stimulus leaves the screen (the end of the presentation time).
  virtual void oculta() = 0;
  // The instant of the answer being handled.
  virtual qint64 instanteRespuesta() = 0;
};

// Everything else the session shows. The engine says what happens; the view draws it.
class VistaSesion {
 public:
  virtual ~VistaSesion() = default;
  virtual void ocultaAviso() = 0;   // the instruction box goes (a pause, or a click on it)
  virtual void muestraAviso() = 0;  // and comes back (a pause before the first presentation)
  // The instruction box was closed by a click on it: the presentations begin.
  virtual void empiezanPresentaciones() = 0;
  // "Preparado" is shown (the screen then holds for the engine's wait) and taken away.
  virtual void muestraPreparado() = 0;
  virtual void quitaPreparado() = 0;
  // The delay before the stimulus begins (the answer box, the pointer).
  virtual void esperaEstimulo() = 0;
  // A click on the board ends what was shown: the board is cleared.
  virtual void clicEnTablero() = 0;
  // A scored trial: its tone and, for a miss, the flash.
  virtual void senala(bool acierto) = 0;
  // A score without its tone (EnsayoSesion::pitaSinRespuesta): for a miss, the flash alone.
  virtual void senalaSinTono(bool /*acierto*/) {}
  virtual void muestraCuenta(const EstadoMotor& e) = 0;  // the counters after a count
  virtual void ocultaEstimulo() = 0;  // every stimulus box hidden (a pause, a rest, the end)
  virtual void empiezaDescanso() = 0;  // the rest caption; the board cleared
  // 10 ms later: the rest video; true when it is shown (the keys' box is then given the focus
  // back every 500 ms while it plays).
  virtual bool muestraDescanso() = 0;
  // The rest ends: at its time (porTiempo) or at once by a click or Enter.
  virtual void terminaDescanso(bool porTiempo) = 0;
  // The last presentation has been counted: the results (the engine ends the session after).
  virtual void terminaSesion() = 0;
  virtual void daFoco() = 0;         // the keys' box takes the focus back
};

class MotorSesion {
 public:
  // estado: the record the engine works on (the window's session state); it outlives the engine.
  MotorSesion(EstadoMotor& estado, VistaSesion& vista, PresentacionEstimulo& presentacion);
  MotorSesion(const MotorSesion&) = delete;
  MotorSesion& operator=(const MotorSesion&) = delete;

  platform::Timer Reloj1, Reloj2, Espera, RDescanso, FinDescanso, RVideo;

  // Another way of putting the stimulus on the screen (a board on the display's frame clock);
  // it must outlive the engine.
  void PonPresentacion(PresentacionEstimulo& presentacion) { presentacion_ = &presentacion; }

  const EstadoMotor& estado() const { return e_; }
  bool activa() const { return e_.activa; }

  // A new session with this trial (it must outlive the session): counters at 1, the timers'
  // intervals set, nothing shown yet. The instruction box follows with EsperaAviso.
  void Inicia(const ParametrosSesion& p, EnsayoSesion& ensayo);
  // The instruction box is up: the first click on it (CierraAviso) starts the presentations.
  void EsperaAviso();
  void CierraAviso();

  // A click on the board anywhere, and on a stimulus box while it is shown (at the stimulus'
  // place, given by the caller).
  void ClicTablero(int boton, double x, double y);
  void ClicEstimulo(int caja, int boton, double x, double y);

  // The answer wait begins now with the stimulus as it is (a trial without a presentation time
  // ends its own presentation).
  void IniciaEspera();
  // A rest ends at once (Enter, a click): the next presentation starts.
  void TerminaDescanso();
  void Pausa(unsigned razon);
  void Reanuda(unsigned razon);
  // Esc: every timer off, the pause, the answer window and the rest cleared; the session still
  // counts as running until Termina.
  void Interrumpe();
  // The session ends where it stands (the results shown): every timer off, nothing pending.
  void Termina();

 private:
  void PreparaPresentacion();
  // The answer of a click once the trial is done with it (no answer: the click came outside the
  // answer window).
  void Evalua(const std::optional<Desenlace>& desenlace, qint64 instante);
  void Puntua(bool acierto, bool conTono = true);
  // An answer that leaves its trial going, counted and signalled when the trial says so.
  void PuntuaRespuesta(const Desenlace& desenlace);
  void CuentaPresentacion();
  void Reloj1_Timer();
  void Reloj2_Timer();
  void Espera_Timer();
  void RDescanso_Timer();
  void FinDescanso_Timer();
  void Detiene();  // the engine's timers off

  EstadoMotor& e_;
  VistaSesion& vista_;
  PresentacionEstimulo* presentacion_;
  EnsayoSesion* ensayo_ = nullptr;
  ParametrosSesion p_;
};

}  // namespace veq
