/*
 * Runs the test as a chain of one-shot timers: Pulso draws the ramp, Espera bounds the wait after
 * its last level, and Retardo separates two points. Inicia prepares a run and either starts the
 * first ramp or leaves a question for Confirma or Cancela to settle. Clic or Espera_Timer then
 * records the point's level and arms Retardo, whose handler moves on to the next eligible position
 * and its ramp. The flags for board, pause and open answer decide whether a tick or click counts,
 * and a run with the board up ends through Termina.
 */
#include "programs/threshold_field/motor_umbral.h"

#include "common/numeros.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace veq {

namespace key = platform::key;

namespace {

qint64 Ahora() { return platform::clock().msecs(); }
double Rnd() { return platform::random().rnd(); }

// Arms a timer to fire once, ms from now (its handler disables it). An interval below 1 ms
// would never fire, and the run would stall.
void Arma(platform::Timer& t, qint64 ms) {
  t.setEnabled(false);
  // The upper bound keeps the narrowing to int from overflowing.
  t.setInterval(static_cast<int>(std::clamp<qint64>(ms, 1, 1 << 30)));
  t.setEnabled(true);
}

// 500, 600, ..., 1000 ms between two points.
int RetardoAzar() { return 100 * static_cast<int>(std::floor(6 * Rnd() + 5)); }

}  // namespace

// The handlers capture this, so the engine has to stay at one address; its copy operations are
// deleted.
MotorUmbral::MotorUmbral(MedidasUmbral& medidas, VistaUmbral& vista) : m_(medidas), vista_(vista) {
  Pulso.onTimer = [this] { Pulso_Timer(); };
  Espera.onTimer = [this] { Espera_Timer(); };
  Retardo.onTimer = [this] { Retardo_Timer(); };
}

// Gives 0 when the position lies outside the grid, as after a completed measurement, where pos_ is
// one past the last position.
int MotorUmbral::puntoActual() const {
  return pos_ >= 1 && pos_ <= m_.puntos() ? OrdenDe(pos_) : 0;
}

// Starts from 1..n and only swaps entries, so each point stays in the order exactly once. With 54
// points a draw of 0.5 picks position floor(27 + 1) = 28.
void MotorUmbral::SorteaOrden() {
  const int n = m_.puntos();
  for (int i = 1; i <= n; ++i) Orden(i) = i;
  for (int i = 1; i <= n; ++i) {
    const int a = std::clamp(static_cast<int>(std::floor(Rnd() * n + 1)), 1, n);
    std::swap(Orden(i), Orden(a));
  }
}

InicioUmbral MotorUmbral::Inicia(const ConfigUmbral& config) {
  // This refusal comes before any state changes and shows no message, unlike the one for a
  // training run without marks.
  if (tablero_ || m_.puntos() < 1) return InicioUmbral::SinMarcas;
  c_ = config;
  pregunta_.reset();
  enCurso_ = true;
  esperaRespuesta_ = false;
  filtroNoPresentados_ = filtroFallados_ = false;
  inicioRun_ = Ahora();
  entrenoMs_ = static_cast<double>(c_.entreno) * 60.0 * 1000.0;
  escala_ = CalculaContrastes(c_.colores.fondo, c_.colores.blanco, c_.separador);
  SorteaOrden();
  radio_ = RedondeaEntero(RadioBlanco(c_.blanco, c_.alto, m_.cuadricula.filas));
  SorteaOrden();
  pausa_ = notaPulso_ = notaEspera_ = notaRetardo_ = false;
  rapida_ = c_.presentacion == 0;
  // A presentation of 9 s gives 9000 / 11 = 818 ms a level; the fast ramp takes 100 ms.
  intervaloPulso_ = rapida_ ? 100 : RedondeaEntero(static_cast<double>(Simple(c_.presentacion * 1000.0 / 11)));
  // The step has to be at least 1 ms because Pulso_Timer divides by it.
  intervaloPulso_ = std::max(intervaloPulso_, 1);
  intervaloEspera_ = std::max(RedondeaEntero(static_cast<double>(c_.espera) * 1000), 1);
  pos_ = 1;
  const int n = m_.puntos();
  if (c_.entrenamiento) {
    // Without at least one mark, the search for the first marked position below would run past the
    // end of the order.
    if (std::find(m_.marca.begin(), m_.marca.end(), true) == m_.marca.end()) {
      vista_.mensaje(13, 0, 14);
      enCurso_ = false;  // nothing started: the preview follows the rows again
      return InicioUmbral::SinMarcas;
    }
    while (!m_.marca[size_t(OrdenDe(pos_) - 1)]) ++pos_;
    Arranca();
    return InicioUmbral::Arranca;
  }
  // Earlier results narrow the run to the points not presented, else to the failed ones, else
  // offer to clear everything. At most one of the two filters is set.
  if (!m_.memoriaLimpia) {
    PreguntaUmbral q;
    int hallado = 0;
    // The search follows the shuffled order, so hallado is a position and can go straight into
    // pos_.
    for (int i = 1; i <= n && !hallado; ++i)
      if (!m_.presentado[size_t(OrdenDe(i) - 1)]) hallado = i;
    if (hallado) {
      filtroNoPresentados_ = true;
      q.mensaje = 16;
    } else {
      q.mensaje = 17;
      for (int i = 1; i <= n && !hallado; ++i)
        if (m_.nivel[size_t(OrdenDe(i) - 1)] == 0) hallado = i;
      if (hallado) filtroFallados_ = true;
    }
    if (hallado) {
      pos_ = hallado;
    } else {
      // Everything was presented and seen, so pos_ stays at 1 for a complete new run.
      q.mensaje = 19;
      q.borrarAntes = true;
    }
    pregunta_ = q;
    // enCurso_ stays true while the question is open; Cancela takes it back.
    return InicioUmbral::Pregunta;
  }
  Arranca();
  return InicioUmbral::Arranca;
}

void MotorUmbral::Confirma() {
  if (!pregunta_) return;
  const bool borrar = pregunta_->borrarAntes;
  pregunta_.reset();
  if (borrar) {
    m_.Borra();
    // Borra puts the order back to 1..N, so it has to be shuffled again. Without clearing, the
    // order and pos_ chosen by Inicia must stay as they are.
    SorteaOrden();
  }
  Arranca();
}

void MotorUmbral::Cancela() {
  if (!pregunta_) return;
  pregunta_.reset();
  filtroNoPresentados_ = filtroFallados_ = false;
  enCurso_ = false;
}

void MotorUmbral::Arranca() {
  m_.sinGrabar = true;
  tablero_ = true;
  ayuda_ = false;
  // The half cell is needed before the first ramp: drawing, erasing and the hit test in Clic all
  // work from it.
  mitad_ = MitadesCelda(c_.ancho, c_.alto, m_.cuadricula);
  vista_.preparaTablero();
  EmpiezaRampa();
}

void MotorUmbral::EmpiezaRampa() {
  // This is the level before the first one drawn, so a normal ramp opens with level 1 and the fast
  // one with level 11.
  nivel_ = rapida_ ? 10 : 0;
  vista_.punto(pos_, OrdenDe(pos_));
  const std::optional<RitmoRampa> r = vista_.empiezaRampa(intervaloPulso_);
  enFotogramas_ = r.has_value();
  // The list belongs to one ramp; entries left from the last point would give Clic the wrong
  // level.
  nivelesPaso_.clear();
  // Without a frame clock the origin is the present moment and there is no lead, so the first step
  // falls one interval later.
  ritmo_ = r ? *r : RitmoRampa{static_cast<double>(Ahora()), static_cast<double>(intervaloPulso_), 0};
  ArmaPaso(nivel_ + 1);
}

// The timer of a level's step: at its due time, or on the frame clock half a frame before the
// retrace it is due on.
void MotorUmbral::ArmaPaso(int nivel) {
  const int base = rapida_ ? 10 : 0;
  // Times count from the ramp's origin, not from the last tick, so delays do not add up. At 818 ms
  // a step and no lead, level 3 is due 2454 ms after the origin; in the fast ramp level 12 is due
  // after 200 ms.
  const double diana = ritmo_.origenMs + (nivel - base) * ritmo_.pasoMs - ritmo_.adelantoMs;
  // Rounding up keeps the tick from being set before the due time; a time already past becomes 1
  // ms in Arma.
  Arma(Pulso, static_cast<qint64>(std::ceil(diana - static_cast<double>(Ahora()))));
}

// The step just drawn goes on its frame; a ramp that cannot stay on the surface goes on as
// widgets, on the same times.
void MotorUmbral::MuestraPaso() {
  // Entry k - 1 of nivelesPaso_ is the level of the k-th step put on a frame, which Clic relies
  // on. Once a step is refused, the flag falls and answers take nivel_ instead.
  if (!enFotogramas_) return;
  if (vista_.muestraPaso())
    nivelesPaso_.push_back(nivel_);
  else
    enFotogramas_ = false;
}

void MotorUmbral::Suelta() {
  if (!enFotogramas_) return;
  // Dropping the flag first makes a second call harmless, as when Termina follows an answer that
  // already released the surface.
  enFotogramas_ = false;
  vista_.sueltaRampa();
}

// A measurement never runs out of time. Time spent in a pause counts as training time, since
// inicioRun_ is not moved.
bool MotorUmbral::TiempoAgotado() const {
  return c_.entrenamiento && static_cast<double>(Ahora() - inicioRun_) > entrenoMs_;
}

void MotorUmbral::Pulso_Timer() {
  Pulso.setEnabled(false);
  if (!tablero_ || pausa_) return;
  if (TiempoAgotado()) {
    // The run is over; the results stay unsaved, but the preview follows the rows again.
    esperaRespuesta_ = false;
    vista_.mensaje(0, 22, 0);
    Termina(FinUmbral::TiempoEntreno);
    return;
  }
  const int base = rapida_ ? 10 : 0;
  const double pasado = static_cast<double>(Ahora()) + ritmo_.adelantoMs - ritmo_.origenMs;
  // The level follows from the elapsed time: with 818 ms steps from level 0, a tick at 3300 ms
  // gives floor(4.03) = 4, even if level 3 was never drawn. The ramp skips levels rather than
  // stretching.
  const int debido = base + static_cast<int>(std::floor(pasado / ritmo_.pasoMs));
  if (debido <= nivel_) {  // early: wait for the level's own time
    ArmaPaso(nivel_ + 1);
    return;
  }
  const QPoint centro = CentroPunto(OrdenDe(pos_), mitad_, m_.cuadricula);
  // A late tick can jump past the last level; its disc is then drawn here, before the wait begins.
  if (debido > NivelesRampa) {
    // The disc of the last level stays during the waiting time, whose start is a frame too.
    if (nivel_ < NivelesRampa) vista_.disco(centro, radio_, escala_.colores[NivelesRampa]);
    nivel_ = NivelEspera;
    MuestraPaso();
    esperaRespuesta_ = true;
    // Pulso is not armed again, so from here only an answer, this timer, a pause or a stop ends
    // the wait.
    Arma(Espera, intervaloEspera_);
    return;
  }
  nivel_ = debido;
  vista_.disco(centro, radio_, escala_.colores[size_t(nivel_)]);
  MuestraPaso();
  // Answers open only once a step has been drawn, so a click during the delay before it changes
  // nothing.
  esperaRespuesta_ = true;
  ArmaPaso(nivel_ + 1);
}

void MotorUmbral::Clic(double x, double y) {
  if (!tablero_ || !esperaRespuesta_) return;
  // On the frame clock the answer takes the level on the screen when it was pressed (the
  // wait's start counts as the step of level 15); pressed before the first step was seen, it
  // is a stray click.
  int nivel = nivel_;
  if (enFotogramas_) {
    if (const std::optional<int> vistos = vista_.pasosAlResponder()) {
      if (*vistos < 1) return;
      // With steps of levels 1, 2 and 4 gone out and three seen, the answer takes level 4, not 3.
      // The minimum keeps a larger count inside the list.
      if (!nivelesPaso_.empty())
        nivel = nivelesPaso_[size_t(std::min<int>(*vistos, static_cast<int>(nivelesPaso_.size())) - 1)];
    }
  }
  Pulso.setEnabled(false);
  Espera.setEnabled(false);
  esperaRespuesta_ = false;
  const int p = OrdenDe(pos_);
  const size_t i = size_t(p - 1);
  const QPoint centro = CentroPunto(p, mitad_, m_.cuadricula);
  // Without marcaBlanco a click anywhere counts as seen; with it, the click must lie within half a
  // cell of the centre on both axes, edges included.
  const bool visto = !c_.marcaBlanco || (std::fabs(x - centro.x()) <= mitad_.hw && std::fabs(y - centro.y()) <= mitad_.hh);
  m_.nivel[i] = visto ? nivel : 0;
  if (c_.entrenamiento) {
    // A click outside the cell still counts as an answered presentation: one hit and one such
    // click give 1 of 2.
    if (visto) ++m_.aciertos[i];
    ++m_.veces[i];
  }
  vista_.disco(centro, radio_, c_.colores.fondo);
  Suelta();
  Arma(Retardo, RetardoAzar());
}

void MotorUmbral::Espera_Timer() {
  Espera.setEnabled(false);
  if (!tablero_ || pausa_) return;
  const int p = OrdenDe(pos_);
  const QPoint centro = CentroPunto(p, mitad_, m_.cuadricula);
  // Half of each half cell on either side of the centre clears the middle of the cell and leaves
  // its border area alone.
  vista_.borra(QRect(QPoint(centro.x() - mitad_.hw / 2, centro.y() - mitad_.hh / 2),
                     QPoint(centro.x() + mitad_.hw / 2, centro.y() + mitad_.hh / 2)));
  esperaRespuesta_ = false;
  // A miss overwrites the level of an earlier measurement. It leaves the training counts alone, as
  // they cover answered presentations only.
  m_.nivel[size_t(p - 1)] = 0;
  Suelta();
  Arma(Retardo, RetardoAzar());
}

void MotorUmbral::Retardo_Timer() {
  Retardo.setEnabled(false);
  if (!tablero_ || pausa_) return;
  vista_.muestraPulse(false);
  SiguientePunto();
}

// Training looks only at the marks. In a measurement the filters chosen by Inicia apply, and they
// stay on until the next start or a cancelled question.
bool MotorUmbral::Elegible(int posicion) const {
  const size_t i = size_t(OrdenDe(posicion) - 1);
  if (c_.entrenamiento) return m_.marca[i];
  if (filtroNoPresentados_ && m_.presentado[i]) return false;
  if (filtroFallados_ && m_.nivel[i] != 0) return false;
  return true;
}

void MotorUmbral::SiguientePunto() {
  // The point is marked as presented here, when its delay has run out, and not at the answer.
  m_.presentado[size_t(OrdenDe(pos_) - 1)] = true;
  m_.memoriaLimpia = false;
  const int n = m_.puntos();
  for (;;) {
    ++pos_;
    if (c_.entrenamiento) {
      // Testing the time at each position ends the loop; training passes would otherwise repeat
      // without limit.
      if (TiempoAgotado()) break;
      if (pos_ > n) {  // a new shuffled pass
        SorteaOrden();
        pos_ = 1;
      }
    }
    if (pos_ > n) break;
    if (!Elegible(pos_)) continue;
    EmpiezaRampa();
    return;
  }
  escala_ = CalculaContrastes(c_.colores.fondo, c_.colores.blanco, c_.separador);
  Termina(FinUmbral::Completa);
}

void MotorUmbral::Pausa() {
  // The timers' state has to be read before they are switched off, because Reanuda chooses its
  // path by whether the delay was running.
  notaPulso_ = Pulso.running();
  notaEspera_ = Espera.running();
  notaRetardo_ = Retardo.running();
  Pulso.setEnabled(false);
  Espera.setEnabled(false);
  Retardo.setEnabled(false);
  pausa_ = true;
  esperaRespuesta_ = false;
  const QPoint centro = CentroPunto(OrdenDe(pos_), mitad_, m_.cuadricula);
  vista_.borra(QRect(QPoint(centro.x() - mitad_.hw / 2, centro.y() - mitad_.hh / 2),
                     QPoint(centro.x() + mitad_.hw / 2, centro.y() + mitad_.hh / 2)));
  Suelta();
}

void MotorUmbral::Reanuda() {
  vista_.muestraPulse(false);
  const QPoint centro = CentroPunto(OrdenDe(pos_), mitad_, m_.cuadricula);
  vista_.borra(QRect(QPoint(centro.x() - mitad_.hw + 30, centro.y() - mitad_.hh + 30),
                     QPoint(centro.x() + mitad_.hw - 30, centro.y() + mitad_.hh - 30)));
  // Copied first, because the next line clears the note.
  const bool retardo = notaRetardo_;
  pausa_ = notaPulso_ = notaEspera_ = notaRetardo_ = false;
  // During the delay the point already had its answer or miss, so it is not shown again.
  if (retardo) {
    Arma(Retardo, Retardo.interval());  // the delay starts anew
    return;
  }
  // The interrupted point goes back among the later ones and another, later point is shown
  // from the start of its ramp; only points the run would present take its place.
  const int n = m_.puntos();
  std::vector<int> despues;
  for (int e = pos_ + 1; e <= n; ++e)
    if (Elegible(e)) despues.push_back(e);
  // With no eligible position left after this one, the interrupted point itself is shown again.
  if (!despues.empty()) {
    // With five candidates and a draw of 0.5, k is floor(2.5) = 2, the third of them.
    const int k = std::clamp(static_cast<int>(std::floor(static_cast<double>(despues.size()) * Rnd())), 0,
                             static_cast<int>(despues.size()) - 1);
    std::swap(Orden(pos_), Orden(despues[size_t(k)]));
  }
  EmpiezaRampa();
}

void MotorUmbral::Detiene() {
  esperaRespuesta_ = false;
  if (ayuda_) {
    ayuda_ = false;
    vista_.ayuda(false);
  }
  Termina(FinUmbral::Detenida);
}

void MotorUmbral::Termina(FinUmbral fin) {
  // All timers and flags are settled before the view is told, so a view that asks the engine from
  // termina finds it idle.
  Pulso.setEnabled(false);
  Espera.setEnabled(false);
  Retardo.setEnabled(false);
  Suelta();
  tablero_ = false;
  pausa_ = false;
  enCurso_ = false;
  vista_.termina(fin);
}

bool MotorUmbral::Tecla(int codigo) {
  if (!tablero_) return false;
  switch (codigo) {
    case key::F1:
      ayuda_ = !ayuda_;
      vista_.ayuda(ayuda_);
      // Help opened during a pause adds no second pause, yet closing it resumes the run.
      if (ayuda_ && !pausa_) {
        Pausa();
      } else if (!ayuda_ && pausa_) {
        Reanuda();
      }
      return true;
    case key::F5:
      vista_.pantallaOscura();
      return true;
    case key::F3:
      vista_.alternaPuntero();
      return true;
    case key::Space:
      if (pausa_) {
        Reanuda();
      } else {
        Pausa();
        vista_.muestraPulse(true);
      }
      return true;
    case key::Escape:
    case key::Enter:
      Detiene();
      return true;
    default:
      return false;
  }
}

}  // namespace veq
