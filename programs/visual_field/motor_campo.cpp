/*
 * Runs a visual field test as a state machine: s_.fase names the step under way, timers and a
 * one-shot wait move it on, and keys and clicks are routed by it. A run goes from Inicia, through
 * the limits screen if asked for, to IniciaCampo, and then each ticked colour gets its waits,
 * prompts and ArrancaPasada. There the modes part: kinetic passes loop from LanzaBlanco to
 * SiguienteMeridiano, static ones from PresentaPunto to SiguientePunto. Both meet again in
 * SiguienteColor, which prepares the next pass or calls TerminaPrueba. Timer handlers switch their
 * timer off and check the phase before acting.
 */
#include "programs/visual_field/motor_campo.h"

#include "common/numeros.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace veq {

using platform::Timer;
namespace key = platform::key;

namespace {

int Entero(double x) { return RedondeaEntero(x); }

int Signo(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// Int(n x Rnd): 0 .. n - 1.
int Azar(int n) {
  // With n = 5 a draw of 0.75 gives 3. The clamp keeps the result a valid index at the edges, and
  // n = 0 gives 0.
  const int a = static_cast<int>(std::floor(n * static_cast<double>(platform::random().rnd())));
  return std::clamp(a, 0, std::max(0, n - 1));
}

double Rnd() { return platform::random().rnd(); }

// Red goes in the low byte and blue in the third: (255, 128, 0) becomes 255 + 128 x 256 = 33023.
// Components must lie in 0..255 or they spill into their neighbour.
std::int32_t ColorBGR(const ColorRGB& c) { return c.r | (c.g << 8) | (c.b << 16); }

qint64 Ahora() { return platform::clock().msecs(); }

// The letter keys' codes are their capitals, whatever the case typed.
constexpr int kTeclaF = 'F';
constexpr int kTeclaX = 'X';

}  // namespace

// Only the fixed intervals are set here; Espera, Retardo, Saca and Quita get theirs later, before
// they are started. The callbacks capture this, so the engine must stay at one address while its
// timers can fire.
MotorCampo::MotorCampo(MedidasCampo& medidas, VistaCampo& vista) : m_(medidas), vista_(vista) {
  InicioRutina.setInterval(500);
  Mueve.setInterval(30);
  Termina.setInterval(10);
  InicioRutina.onTimer = [this] { InicioRutina_Timer(); };
  Espera.onTimer = [this] { Espera_Timer(); };
  Mueve.onTimer = [this] { Mueve_Timer(); };
  Termina.onTimer = [this] { Termina_Timer(); };
  Retardo.onTimer = [this] { Retardo_Timer(); };
  Saca.onTimer = [this] { Saca_Timer(); };
  Quita.onTimer = [this] { Quita_Timer(); };
}

// Silences everything that could still call back. Raising the generation makes any one-shot of the
// old run fail its test in Aguarda. The phase is left alone, so callers set it themselves.
void MotorCampo::Detiene() {
  for (Timer* t : {&InicioRutina, &Espera, &Mueve, &Termina, &Retardo, &Saca, &Quita}) t->setEnabled(false);
  aguarda_.cancel();
  ++generacion_;
}

void MotorCampo::PonPuntoCiego(const PuntoCiegoEsperado& p) {
  // Stored limits are results: an eye measured keeps its limits and the centre they gave.
  for (size_t e = 0; e < 2; ++e) {
    if (ciegoCompleto_[e]) continue;
    centros_[e] = p.centros[e];
    m_.ciego[e].limites = p.limites[e];
  }
}

// Clears the caller's own record, since m_ is a reference. The ciegoCompleto_ flags must fall
// before PonPuntoCiego runs, because it skips the eyes still flagged.
void MotorCampo::BorraResultados(const PuntoCiegoEsperado& p) {
  Aborta();
  m_ = MedidasCampo{};
  ciegoCompleto_ = {};
  PonPuntoCiego(p);
}

// Gives the first ticked colour at or after desde, or 4 when none is left, which callers test as >
// 3. With 0 and 2 ticked, desde 1 gives 2 and desde 3 gives 4.
int MotorCampo::SiguienteColorMarcado(int desde) const {
  int c = desde;
  while (c <= 3 && !c_.colores[size_t(c)]) ++c;
  return c;
}

// ------------------------------------------------------------------------------------------
// The start.

void MotorCampo::Inicia(const ConfigCampo& config) {
  // The old run is stopped before its configuration and state are replaced, so none of its timers
  // can act on the new ones.
  Detiene();
  c_ = config;
  s_ = EstadoCampo{};
  s_.ojo = std::clamp(config.ojo, 0, 1);
  s_.flash = config.flash;
  pausaTermina_ = pausaEspera_ = pausaSaca_ = pausaQuita_ = pausaRetardo_ = pausaArranque_ = false;
  barajaAlArrancar_ = false;
  if (c_.mideCiego) {
    PonPuntoCiego(c_.ciego);
    PreparaManchaCiega();
    return;
  }
  // Without a limits screen this test has no blind spot of its own, so TerminaPrueba will leave it
  // off the eye's map. The stored limits and their centre are kept.
  m_.ciego[size_t(s_.ojo)].hecho = false;
  vista_.ovalo(0, QRect());
  vista_.ovalo(1, QRect());
  IniciaCampo();
}

// Does nothing when no test runs, so it can be called freely. The mapas flags are not touched:
// they change when a test is completed, in TerminaPrueba.
void MotorCampo::Aborta() {
  if (!activa()) return;
  const int ojo = s_.ojo;
  Detiene();
  s_.fase = FaseCampo::Inactiva;
  s_.pausa = s_.contestable = s_.contestado = s_.falso = false;
  vista_.ocultaTablero();
  vista_.terminaPrueba(false, ojo);
}

// The phase changes at once, and the callback acts only if the run, the phase and the unpaused
// state are still those it was started for. The generation is captured by value for that
// comparison.
void MotorCampo::Aguarda(FaseCampo fase, int ms) {
  s_.fase = fase;
  aguarda_.start(ms, [this, g = generacion_, fase] {
    if (g != generacion_ || s_.fase != fase || s_.pausa) return;
    FinAguarda(fase);
  });
}

void MotorCampo::FinAguarda(FaseCampo fase) {
  switch (fase) {
    case FaseCampo::Previa: MuestraLeyendas(); break;
    case FaseCampo::Antesala:
      // The shuffle has to come before ArrancaPasada, which launches the first kinetic target from
      // orden[1] straight away. The flag is used once and cleared.
      if (barajaAlArrancar_) {
        BarajaMeridianos();
        barajaAlArrancar_ = false;
      }
      ArrancaPasada();
      break;
    case FaseCampo::ArranqueEstatico:
      s_.fase = FaseCampo::Pasada;
      PresentaPunto();
      break;
    default: break;
  }
}

// ------------------------------------------------------------------------------------------
// The blind-spot limits screen.

void MotorCampo::PreparaManchaCiega() {
  // A blind spot beyond the screen cannot be marked: the operator stays on the main screen.
  if (c_.ciego.bx > c_.ancho / 2.0) {
    vista_.mensaje(12);
    s_.fase = FaseCampo::Inactiva;
    vista_.vuelvePrincipal();
    return;
  }
  s_.fase = FaseCampo::Limites;
  const size_t e = size_t(s_.ojo);
  vista_.muestraTablero(c_.fondo, c_.coloresMedida[0]);
  for (int j = 0; j < 4; ++j) vista_.lineaLimite(j, false);
  vista_.cuadroLimites(false);
  vista_.ovalo(0, QRect());
  vista_.ovalo(1, QRect());
  s_.limites = LimitesMarcados{};
  // The four positions start from those held for the eye while the marks start empty, so
  // MarcaLimite can work out a centre before every side has been marked.
  s_.limites.limites = m_.ciego[e].limites;
  s_.punto = centros_[e];
  if (ciegoCompleto_[e]) {
    const auto& l = m_.ciego[e].limites;
    // The box runs from the left limit's x and the upper limit's y, sized by the distances: left
    // 3000, right 4200, top 5000 and bottom 6500 give a box at (3000, 5000) of 1200 x 1500.
    vista_.ovalo(s_.ojo, QRect(l[LimiteIzquierdo].x(), l[LimiteSuperior].y(),
                               std::abs(l[LimiteDerecho].x() - l[LimiteIzquierdo].x()),
                               std::abs(l[LimiteSuperior].y() - l[LimiteInferior].y())));
    s_.punto = CentroLimites(l);
  }
  vista_.colocaBlanco(s_.punto.x(), s_.punto.y(), c_.coloresMedida[0]);
  vista_.muestraBlanco(true);
  s_.avisoMancha = true;
  vista_.avisoMancha(true);
}

bool MotorCampo::TeclaLimites(int codigo) {
  switch (codigo) {
    case key::F3: vista_.alternaPuntero(); return true;
    case key::Right:
    case key::Left:
    case key::Up:
    case key::Down: {
      // A reference, so each arrow moves s_.punto itself by 10 twips; y grows downwards. The arrow
      // also chooses which limit the next Enter or click will mark, and the old oval is hidden
      // because it may no longer fit.
      QPoint& p = s_.punto;
      if (codigo == key::Right) p.rx() += 10, indiceLimite_ = LimiteDerecho;
      if (codigo == key::Left) p.rx() -= 10, indiceLimite_ = LimiteIzquierdo;
      if (codigo == key::Up) p.ry() -= 10, indiceLimite_ = LimiteSuperior;
      if (codigo == key::Down) p.ry() += 10, indiceLimite_ = LimiteInferior;
      vista_.ovalo(s_.ojo, QRect());
      vista_.colocaBlanco(p.x(), p.y(), c_.coloresMedida[0]);
      vista_.animaMarca(true);
      return true;
    }
    case key::Enter:
      vista_.pita(c_.tonoFallo);
      MarcaLimite();
      return true;
    // Here Escape leaves for the field test, as Space does, instead of aborting as it does in the
    // later phases.
    case key::Escape:
    case key::Space:
      vista_.animaMarca(false);
      SaleLimites();
      return true;
    default: return false;
  }
}

void MotorCampo::ClicLimites(int boton) {
  if (s_.avisoMancha) {
    ClicAvisoMancha();
    return;
  }
  // Taken before the click is handled, so the click that marks the fourth limit does not also
  // leave the screen; the next one does. An eye with limits already stored leaves on the first
  // left click after the instructions close.
  const bool completo = ciegoCompleto_[size_t(s_.ojo)] || s_.limites.completos();
  if (boton == 1) {
    if (completo) {
      SaleLimites();
      return;
    }
    if (c_.sonido) vista_.pita(TonoLimiteClic);
    MarcaLimite();
    if (s_.limites.completos()) vista_.muestraBlanco(false);
  } else if (boton == 2 && s_.limites.completos()) {
    SaleLimites();
  }
}

void MotorCampo::ClicAvisoMancha() {
  if (!s_.avisoMancha) return;
  s_.avisoMancha = false;
  vista_.avisoMancha(false);
}

// The limit of the last arrow direction is where the target stands; a pair marked re-centres
// the target between them at once.
void MotorCampo::MarcaLimite() {
  LimitesMarcados& l = s_.limites;
  const size_t j = size_t(indiceLimite_);
  l.limites[j] = s_.punto;
  l.marcados[j] = true;
  vista_.lineaLimite(indiceLimite_, true);
  // This centre may mix marked sides with preloaded ones, so each axis is taken from it only when
  // both of its sides are marked.
  const QPoint centro = CentroLimites(l.limites);
  if (l.marcados[LimiteDerecho] && l.marcados[LimiteIzquierdo]) s_.punto.setX(centro.x());
  if (l.marcados[LimiteSuperior] && l.marcados[LimiteInferior]) s_.punto.setY(centro.y());
  if (l.completos()) {
    const auto& p = l.limites;
    vista_.ovalo(s_.ojo, QRect(p[LimiteIzquierdo].x(), p[LimiteSuperior].y(),
                               std::abs(p[LimiteDerecho].x() - p[LimiteIzquierdo].x()),
                               std::abs(p[LimiteSuperior].y() - p[LimiteInferior].y())));
    vista_.cuadroLimites(true);
  }
  vista_.colocaBlanco(s_.punto.x(), s_.punto.y(), c_.coloresMedida[0]);
}

// Only a box of four limits marked on this screen is stored: the limits stored before stay as
// they were otherwise.
void MotorCampo::GuardaManchaCiega() {
  const size_t e = size_t(s_.ojo);
  if (!s_.limites.completos()) {
    vista_.mensaje(14);
    return;
  }
  centros_[e] = s_.punto;
  CiegoCampo& ciego = m_.ciego[e];
  ciego.hecho = true;
  ciego.limites = s_.limites.limites;
  ciego.color = ColorBGR(c_.coloresMedida[0]);
  // From here PonPuntoCiego leaves this eye's limits and centre alone, until BorraResultados
  // clears the flag.
  ciegoCompleto_[e] = true;
  vista_.cuentas(s_.ojo, 4);
}

void MotorCampo::SaleLimites() {
  // Storing comes first because IniciaCampo copies the eye's centre for the false blind-spot
  // points. The field test goes on even when the limits were incomplete and nothing was stored.
  GuardaManchaCiega();
  s_.avisoMancha = false;
  vista_.avisoMancha(false);
  vista_.ovalo(0, QRect());
  vista_.ovalo(1, QRect());
  vista_.cuadroLimites(false);
  for (int j = 0; j < 4; ++j) vista_.lineaLimite(j, false);
  IniciaCampo();
}

// ------------------------------------------------------------------------------------------
// The board and the passes.

void MotorCampo::IniciaCampo() {
  s_.color = SiguienteColorMarcado(0);
  EntradaMeridianos g = c_.geometria;
  g.ojo = s_.ojo;
  g.estatico = c_.estatico;
  tabla_ = CalculaMeridianos(g);
  // Needs at least one ticked colour and one meridian; this also ends a run that only had its
  // blind spot to measure.
  if (s_.color > 3 || tabla_.empty()) {
    s_.fase = FaseCampo::Inactiva;
    vista_.ocultaTablero();
    vista_.mensaje(11);
    vista_.vuelvePrincipal();
    return;
  }
  s_.N = static_cast<int>(tabla_.size());
  m_.meridianos = s_.N;
  m_.ancho = c_.ancho;
  m_.alto = c_.alto;
  // The width at which a static bracket counts as closed: a board 15000 twips wide gives 750.
  s_.limiteHorquilla = Entero(c_.ancho / 20.0);
  s_.centroCiego = centros_[size_t(s_.ojo)];
  s_.flash = c_.flash;
  vista_.muestraTablero(c_.fondo, c_.coloresMedida[size_t(s_.color)]);
  vista_.muestraBlanco(false);
  vista_.ocultaLeyendas();
  vista_.muestraPausa(false);
  BarajaMeridianos();
  s_.k = 1;
  s_.fase = FaseCampo::Inicio;
  InicioRutina.setEnabled(true);
}

void MotorCampo::BarajaMeridianos() {
  // Starts from 1..n in order and makes n random swaps, so the result is always a permutation,
  // even when a swap picks the same position twice. s_.N must be set before the call.
  const int n = s_.N;
  s_.orden.assign(size_t(n + 1), 0);
  for (int i = 1; i <= n; ++i) s_.orden[size_t(i)] = i;
  platform::random().randomize();
  for (int i = 0; i < n; ++i) {
    const int a = Azar(n) + 1;
    const int b = Azar(n) + 1;
    std::swap(s_.orden[size_t(a)], s_.orden[size_t(b)]);
  }
}

void MotorCampo::InicioRutina_Timer() {
  InicioRutina.setEnabled(false);
  if (s_.fase != FaseCampo::Inicio) return;
  vista_.muestraBlanco(false);
  PreparaPasada();
}

void MotorCampo::PreparaPasada() {
  vista_.flash(false);
  Aguarda(FaseCampo::Previa, 2000);
}

void MotorCampo::ConstruyeFalsos() {
  const ColorRGB pasada = c_.coloresMedida[size_t(s_.color)];
  // The pass's own slot gets a yellow of twice the background grey, capped at 255, so slots 1 to 3
  // can all be drawn as false colours. For pass 2 with a grey of 55 they hold colour 1, (110, 110,
  // 0) and colour 3.
  const int g = std::min(255, 2 * c_.grisFondo);
  falsos_[0] = pasada;
  for (int i = 1; i <= 3; ++i)
    falsos_[size_t(i)] = i == s_.color ? ColorRGB{g, g, 0} : c_.coloresMedida[size_t(i)];
  falsos_[4] = c_.coloresMedida[0];
}

// The rest of a pass's preparation, once the board has held for 2 s.
void MotorCampo::MuestraLeyendas() {
  ConstruyeFalsos();
  const ColorRGB pasada = c_.coloresMedida[size_t(s_.color)];
  contadores() = ContadoresCampo{};
  vista_.cuentas(s_.ojo, s_.color);
  ContornoCampo& k = contorno();
  // Stays false until SiguienteColor closes the pass, so an aborted pass does not pass for a
  // complete one.
  k.hecho = false;
  k.color = ColorBGR(pasada);
  // Each meridian starts at its inner end, the same value Termina_Timer writes when nobody
  // answers. The vector counts from 0 and the meridians from 1, hence the i - 1.
  k.puntos.assign(size_t(s_.N), QPoint());
  for (int i = 1; i <= s_.N; ++i) k.puntos[size_t(i - 1)] = QPoint(meridiano(i).mx, meridiano(i).my);
  relleno_ = pasada;
  s_.falso = false;
  vista_.colorPasada(pasada);
  // With prompts no timer runs, and the pass waits for a click or a key; without them it goes on
  // after 2 s.
  if (c_.leyendas) {
    vista_.muestraLeyendas(s_.color, s_.ojo, true);
    s_.fase = FaseCampo::Leyendas;
  } else {
    Aguarda(FaseCampo::Antesala, 2000);
  }
}

void MotorCampo::ClicLeyenda() {
  if (s_.fase == FaseCampo::Leyendas && !s_.pausa) EmpiezaPasada(false);
}

// Only a click on the board asks for a new order; a key or a click on the prompt keeps the current
// one.
void MotorCampo::EmpiezaPasada(bool baraja) {
  vista_.ocultaLeyendas();
  if (baraja) BarajaMeridianos();
  s_.k = 1;
  Aguarda(FaseCampo::Antesala, 2000);
}

void MotorCampo::ArrancaPasada() {
  vista_.ocultaLeyendas();
  s_.k = 1;
  s_.falso = false;
  vista_.flash(s_.flash);
  if (c_.estatico) {
    // Seconds become whole milliseconds, 0.4 s giving 400, and never less than 1, so a zero
    // setting still yields a valid interval.
    Saca.setInterval(std::max(1, Entero(c_.presentacion * 1000.0)));
    Quita.setInterval(std::max(1, Entero(c_.espera * 1000.0)));
    const size_t n = size_t(s_.N + 1);
    // Indexed by meridian number, so one element more than N. Each bracket opens from 0 at the
    // centre to the meridian's outermost radius.
    bajo_.assign(n, 0);
    alto_.assign(n, 0);
    mostrados_.assign(n, 0);
    maximoPrimero_.assign(n, false);
    hecho_.assign(n, false);
    ContornoCampo& k = contorno();
    const TamanosFijacion& f = c_.geometria.fijacion;
    for (int i = 1; i <= s_.N; ++i) {
      alto_[size_t(i)] = meridiano(i).rmax;
      // Unlike a kinetic contour, a static one starts at the centre of the board and moves out
      // only when a point is seen.
      k.puntos[size_t(i - 1)] = QPoint(f.cx, f.cy);
    }
    s_.m = s_.orden[1];
    Aguarda(FaseCampo::ArranqueEstatico, 1000 + Entero(Rnd() * 1000.0));
  } else {
    vista_.muestraBlanco(false);
    s_.fase = FaseCampo::Pasada;
    LanzaBlanco();
  }
}

// ------------------------------------------------------------------------------------------
// Kinetic: a target moving inwards along one meridian.

void MotorCampo::LanzaBlanco() {
  vista_.muestraBlanco(false);
  s_.contestable = false;
  if (s_.k == 0) s_.k = 1;
  s_.m = s_.orden[size_t(s_.k)];
  const Meridiano& md = meridiano(s_.m);
  const TamanosFijacion& f = c_.geometria.fijacion;
  // dy is subtracted because board y grows downwards, while vx and vy are added as they are in
  // PosicionEn.
  s_.x0 = f.cx + Entero(md.dx);
  s_.y0 = f.cy - Entero(md.dy);
  s_.vx = md.vx;
  s_.vy = md.vy;
  s_.x = Entero(s_.x0);
  s_.y = Entero(s_.y0);
  vista_.colocaBlanco(s_.x, s_.y, relleno_);
  Espera.setEnabled(false);
  // The target is already placed but stays hidden for a random 1 to 2 s, so its appearance cannot
  // be anticipated.
  Espera.setInterval(Entero((1 + Rnd()) * 1000.0));
  Espera.setEnabled(true);
}

void MotorCampo::Espera_Timer() {
  Espera.setEnabled(false);
  if (s_.fase != FaseCampo::Pasada || s_.pausa) return;
  // Movement is timed from the moment the target is shown; the wait before it does not count.
  s_.inicioMovimiento = Ahora();
  s_.contestable = true;
  Mueve.setEnabled(true);
  vista_.muestraBlanco(true);
}

QPointF MotorCampo::PosicionEn(qint64 instante) const {
  // From x0 = 9000 at -1500 twips per second, 400 ms give 8400. An instant before the target was
  // shown counts as its start.
  const double t = std::max<qint64>(0, instante - s_.inicioMovimiento) / 1000.0;
  return QPointF(s_.x0 + s_.vx * t, s_.y0 + s_.vy * t);
}

void MotorCampo::Mueve_Timer() {
  Mueve.setEnabled(false);
  if (s_.fase != FaseCampo::Pasada || s_.pausa || !s_.contestable) return;
  const QPointF n = PosicionEn(Ahora());
  // While the inner end is still ahead, the sign of the remaining distance matches the speed's.
  // With mx = 6000 and a negative vx, x = 8400 leaves -2400 and goes on; x = 5990 leaves +10 and
  // ends the meridian.
  const Meridiano& md = meridiano(s_.m);
  // Reached or passed the minimum angle on either axis: the meridian ends where it was drawn.
  if (Signo(md.mx - n.x()) != Signo(s_.vx) || Signo(md.my - n.y()) != Signo(s_.vy)) {
    // The end is left to Termina, and the target stays answerable until it fires, so an answer in
    // that short gap still counts.
    Termina.setEnabled(true);
    return;
  }
  s_.x = Entero(n.x());
  s_.y = Entero(n.y());
  vista_.colocaBlanco(s_.x, s_.y, relleno_);
  Mueve.setEnabled(true);
}

void MotorCampo::Termina_Timer() {
  Termina.setEnabled(false);
  if (s_.fase != FaseCampo::Pasada || s_.pausa) return;
  vista_.muestraBlanco(false);
  s_.contestable = false;
  // No answer puts the limit at the inner end; an unanswered false target leaves the contour as it
  // was.
  if (!s_.falso) contorno().puntos[size_t(s_.m - 1)] = QPoint(meridiano(s_.m).mx, meridiano(s_.m).my);
  SiguienteMeridiano();
}

// Where the target was when the patient answered: its place at that instant, or where it
// stopped when the meridian was already ending.
void MotorCampo::GuardaPosicion(qint64 instante) {
  // The last drawn place is the fallback when the computed one has passed the inner end. The
  // instant is capped at the present so the target cannot be placed further on than it has got.
  QPoint p(s_.x, s_.y);
  if (!Termina.enabled()) {
    const QPointF n = PosicionEn(std::min(instante, Ahora()));
    const Meridiano& md = meridiano(s_.m);
    if (Signo(md.mx - n.x()) == Signo(s_.vx) && Signo(md.my - n.y()) == Signo(s_.vy))
      p = QPoint(Entero(n.x()), Entero(n.y()));
  }
  contorno().puntos[size_t(s_.m - 1)] = p;
}

void MotorCampo::SiguienteMeridiano() {
  for (Timer* t : {&Mueve, &Termina, &Espera}) t->setEnabled(false);
  // Grey passes, and tests without false targets, just walk the order. After a false target the
  // walk returns to the position following the saved one, so two false targets never run back to
  // back.
  if (s_.color == 0 || !c_.falsos) {
    ++s_.k;
  } else if (s_.falso) {
    s_.k = s_.guardada + 1;
    s_.falso = false;
    relleno_ = falsos_[0];
  } else {
    const int r = Azar(5) + 1;
    // One chance in five, and not after the last position. If position 7 has just ended, guardada
    // keeps 7, k jumps to a random position for the false target, and the walk then resumes at 8.
    if (r == 1 && s_.k < s_.N) {
      ++contadores().presentados;
      vista_.cuentas(s_.ojo, s_.color);
      s_.falso = true;
      s_.guardada = s_.k;
      relleno_ = falsos_[size_t(Azar(3) + 1)];
      s_.k = Azar(s_.N) + 1;
    } else {
      s_.falso = false;
      relleno_ = falsos_[0];
      ++s_.k;
    }
  }
  if (s_.k > s_.N)
    SiguienteColor();
  else
    LanzaBlanco();
}

void MotorCampo::SiguienteColor() {
  // contorno() depends on s_.color, so the pass is marked complete before the colour changes.
  contorno().hecho = true;
  const int c = SiguienteColorMarcado(s_.color + 1);
  if (c > 3) {
    TerminaPrueba();
    return;
  }
  s_.color = c;
  // A later kinetic pass without prompts starts on a fresh order; a static one walks on.
  barajaAlArrancar_ = !c_.leyendas && !c_.estatico;
  if (c_.estatico) s_.k = 0;
  PreparaPasada();
}

// ------------------------------------------------------------------------------------------
// Static: points flashed at radii that bracket each meridian's limit.

void MotorCampo::PresentaPunto() {
  s_.m = s_.orden[size_t(s_.k)];
  const size_t m = size_t(s_.m);
  s_.falso = s_.falsoColor = s_.falsoCiego = false;
  const TamanosFijacion& f = c_.geometria.fijacion;
  ColorRGB color = c_.coloresMedida[size_t(s_.color)];
  if (c_.falsos && s_.color != 0) {
    // Of 25 equally likely draws, 0 gives a blind-spot point, 1 to 3 a point in the false colour
    // of that slot, and the rest a real point: 4 in 25 are false. A false point uses up the
    // meridian's turn but not its bracket.
    const int a = Azar(25);
    if (a < 4) {
      s_.falso = true;
      ++contadores().presentados;
      vista_.cuentas(s_.ojo, s_.color);
      if (a > 0) {
        s_.falsoColor = true;
        const Meridiano& d = meridiano(Azar(s_.N) + 1);
        // Radii are 2, 3 or 4 tenths of rmax + rmin: with 5000 and 1000 that is 1200, 1800 or
        // 2400.
        s_.radio = Entero((d.rmax + d.rmin) * (Azar(3) + 2) / 10.0);
        s_.x = Entero(f.cx + s_.radio * static_cast<double>(d.coseno));
        s_.y = Entero(f.cy + s_.radio * static_cast<double>(d.seno));
        color = falsos_[size_t(a)];
      } else {
        // Shown in the pass colour where a steadily fixating eye should not see it, so an answer
        // is counted as a loss of fixation.
        s_.falsoCiego = true;
        s_.x = s_.centroCiego.x();
        s_.y = s_.centroCiego.y();
        color = falsos_[0];
      }
    }
  }
  if (!s_.falso) {
    const Meridiano& md = meridiano(s_.m);
    // The two ends come first, in random order, and then the bracket is halved. With 1000 seen and
    // 5000 missed the next point is 3000; if seen, then 4000. A limit of 750 is met once the width
    // has gone from 4000 to 500.
    if (mostrados_[m] == 0) {
      maximoPrimero_[m] = Azar(2) == 0;
      s_.radio = maximoPrimero_[m] ? md.rmax : md.rmin;
    } else if (mostrados_[m] == 1) {
      s_.radio = maximoPrimero_[m] ? md.rmin : md.rmax;
    } else {
      s_.radio = Entero((bajo_[m] + alto_[m]) / 2);
    }
    ++mostrados_[m];
    s_.x = Entero(f.cx + s_.radio * static_cast<double>(md.coseno));
    s_.y = Entero(f.cy + s_.radio * static_cast<double>(md.seno));
  }
  vista_.colocaBlanco(s_.x, s_.y, color);
  // Not answerable until it is shown: a press during the delay answers nothing.
  s_.contestable = false;
  s_.contestado = false;
  // Whole tenths of a second from 1 to 10: a draw of 0.37 gives 4, so 400 ms.
  const int e = static_cast<int>(std::floor(10 * Rnd() + 1));
  Retardo.setEnabled(false);
  Retardo.setInterval(e * 100);
  Retardo.setEnabled(true);
}

void MotorCampo::Retardo_Timer() {
  Retardo.setEnabled(false);
  if (s_.fase != FaseCampo::Pasada || s_.pausa) return;
  s_.contestable = true;
  Saca.setEnabled(true);
  vista_.muestraBlanco(true);
}

void MotorCampo::Saca_Timer() {
  Saca.setEnabled(false);
  if (s_.fase != FaseCampo::Pasada || s_.pausa) return;
  // The point goes but stays answerable: Quita gives the patient more time before the result is
  // read.
  vista_.muestraBlanco(false);
  Quita.setEnabled(true);
}

void MotorCampo::Quita_Timer() {
  Saca.setEnabled(false);
  Quita.setEnabled(false);
  if (s_.fase != FaseCampo::Pasada || s_.pausa) return;
  s_.contestable = false;
  const size_t m = size_t(s_.m);
  // The result is read once the answer time is over. A seen point raises the lower end and becomes
  // the contour point, a missed one lowers the upper end, and false points move only the counters.
  if (s_.contestado) {
    if (s_.falsoColor)
      ++contadores().errores;
    else if (s_.falsoCiego)
      ++contadores().fijacion;
    else {
      bajo_[m] = s_.radio;
      contorno().puntos[m - 1] = QPoint(s_.x, s_.y);
      if (mostrados_[m] < 2 && maximoPrimero_[m]) hecho_[m] = true;  // the field reaches the maximum
    }
    vista_.cuentas(s_.ojo, s_.color);
  } else if (!s_.falso) {
    alto_[m] = s_.radio;
  }
  SiguientePunto();
}

void MotorCampo::SiguientePunto() {
  if (s_.k == 0) s_.k = 1;
  const size_t m = size_t(s_.orden[size_t(s_.k)]);
  if (!hecho_[m] && std::abs(alto_[m] - bajo_[m]) < s_.limiteHorquilla) hecho_[m] = true;
  bool todos = true;
  for (int i = 1; i <= s_.N; ++i) todos = todos && hecho_[size_t(i)];
  if (todos) {
    SiguienteColor();
    return;
  }
  // Ends because at least one meridian is still open. Wrapping past N reshuffles and starts again
  // at 1, so no open meridian is left out.
  do {
    if (++s_.k > s_.N) {
      s_.k = 1;
      BarajaMeridianos();
    }
  } while (hecho_[size_t(s_.orden[size_t(s_.k)])]);
  PresentaPunto();
}

// ------------------------------------------------------------------------------------------
// Answers, keys, pause and the end.

void MotorCampo::Contesta(int boton, bool conRaton, qint64 instante) {
  if (!s_.contestable || s_.pausa) return;
  // In static mode s_.falso also covers blind-spot points, which a right click cannot reject; in
  // kinetic mode every false target is a colour one.
  const bool falsoColor = c_.estatico ? s_.falsoColor : s_.falso;
  const bool falso = s_.falso;
  // A right click on a false colour point says "not my colour": no error, in either mode.
  const bool rechazo = conRaton && boton == 2 && falsoColor;
  if (conRaton) {
    if (c_.sonido) vista_.pita(falso && !rechazo ? TonoFalsoVisto : TonoClic);
  }
  // Closes the answer at once, so a second press on the same target is ignored.
  s_.contestable = false;
  if (c_.estatico) {
    // Saca and Quita keep running, so an answer does not speed up the test; Quita_Timer reads
    // contestado when the time is up.
    vista_.muestraBlanco(false);
    s_.contestado = !rechazo;
    return;
  }
  // An answer ends the meridian: its pending end must not end the next one as well.
  for (Timer* t : {&Mueve, &Termina}) t->setEnabled(false);
  vista_.muestraBlanco(false);
  if (falso) {
    if (!rechazo) {
      ++contadores().errores;
      vista_.cuentas(s_.ojo, s_.color);
    }
  } else {
    GuardaPosicion(instante);
  }
  SiguienteMeridiano();
}

bool MotorCampo::Tecla(int codigo, qint64 instante) {
  if (s_.fase == FaseCampo::Inactiva) return false;
  // Comes before the Escape test because the limits screen gives that key its own meaning.
  if (s_.fase == FaseCampo::Limites) return TeclaLimites(codigo);
  if (codigo == key::Escape) {
    Aborta();
    return true;
  }
  if (codigo == key::F3) {
    vista_.alternaPuntero();
    return true;
  }
  // Modifier keys are passed on, so pressing one does not dismiss the prompts.
  if (codigo == key::Shift || codigo == key::Control || codigo == key::Alt) return false;
  if (s_.fase == FaseCampo::Leyendas) {
    if (!s_.pausa) EmpiezaPasada(false);
    return true;
  }
  const bool enPasada = s_.fase == FaseCampo::Pasada || s_.fase == FaseCampo::ArranqueEstatico;
  switch (codigo) {
    case key::Space:
      if (!enPasada) return true;
      if (s_.pausa)
        Reanuda();
      else
        Pausa();
      return true;
    case key::Enter:
      vista_.pita(c_.tonoAcierto);
      Contesta(0, false, instante);
      return true;
    case kTeclaF:
      if (!enPasada) return false;
      // The choice is kept in the run's state, so later passes start with it too.
      s_.flash = !s_.flash;
      vista_.flash(s_.flash);
      return true;
    case kTeclaX:
      // Skips a false colour target without an error.
      if (s_.fase == FaseCampo::Pasada && !c_.estatico && s_.falso && !s_.pausa) {
        // Works during the wait as well, since SiguienteMeridiano stops Espera before the target
        // appears.
        s_.contestable = false;
        vista_.muestraBlanco(false);
        SiguienteMeridiano();
      }
      return true;
    default: return false;
  }
}

void MotorCampo::Clic(int boton, double /*x*/, double /*y*/, qint64 instante) {
  switch (s_.fase) {
    case FaseCampo::Limites: ClicLimites(boton); break;
    case FaseCampo::Leyendas:
      if (!s_.pausa) EmpiezaPasada(true);
      break;
    case FaseCampo::Pasada: Contesta(boton, true, instante); break;
    default: break;
  }
}

void MotorCampo::Pausa() {
  s_.pausa = true;
  if (s_.fase == FaseCampo::ArranqueEstatico) {
    pausaArranque_ = true;
    aguarda_.cancel();
  } else if (c_.estatico) {
    // The timers running now are remembered so that Reanuda restarts just those and the point
    // continues from the same stage.
    pausaSaca_ = Saca.enabled();
    pausaQuita_ = Quita.enabled();
    pausaRetardo_ = Retardo.enabled();
    for (Timer* t : {&Saca, &Quita, &Retardo}) t->setEnabled(false);
  } else {
    // Mueve is not remembered: a target stopped in mid-course is not continued but launched again
    // or replaced.
    Mueve.setEnabled(false);
    pausaTermina_ = Termina.enabled();
    pausaEspera_ = Espera.enabled();
    Termina.setEnabled(false);
    Espera.setEnabled(false);
    vista_.flash(false);
  }
  vista_.muestraPausa(true);
}

void MotorCampo::Reanuda() {
  s_.pausa = false;
  vista_.muestraPausa(false);
  // The wait before the first static point was cancelled, so a new random 1 to 2 s is drawn.
  if (pausaArranque_) {
    pausaArranque_ = false;
    Aguarda(FaseCampo::ArranqueEstatico, 1000 + Entero(Rnd() * 1000.0));
    return;
  }
  if (c_.estatico) {
    if (pausaSaca_) Saca.setEnabled(true);
    if (pausaQuita_) Quita.setEnabled(true);
    if (pausaRetardo_) Retardo.setEnabled(true);
    pausaSaca_ = pausaQuita_ = pausaRetardo_ = false;
    return;
  }
  vista_.flash(s_.flash);
  if (pausaTermina_) {
    pausaTermina_ = pausaEspera_ = false;
    Termina.setEnabled(true);  // the meridian ends as it was about to
    return;
  }
  pausaEspera_ = false;
  if (s_.falso) {
    // The false target is dropped: the pass goes on after the position it was slipped in at.
    s_.falso = false;
    relleno_ = falsos_[0];
    s_.k = s_.guardada + 1;
    if (s_.k > s_.N) {
      SiguienteColor();
      return;
    }
    LanzaBlanco();
    return;
  }
  // The interrupted meridian comes later: a random later one takes its position.
  if (s_.k < s_.N) {
    // Picks a position from k + 1 to N: with N = 12, k = 5 and a draw of 0.5, floor(3.5 + 6) = 9.
    // At the last position there is nothing to swap with, and the same meridian is repeated.
    const int a = static_cast<int>(std::floor((s_.N - s_.k) * Rnd() + s_.k + 1));
    std::swap(s_.orden[size_t(s_.k)], s_.orden[size_t(std::clamp(a, s_.k + 1, s_.N))]);
  }
  LanzaBlanco();
}

void MotorCampo::TerminaPrueba() {
  const size_t e = size_t(s_.ojo);
  // The maps of the tested eye draw what this eye has measured.
  for (size_t c = 0; c < 4; ++c) m_.mapas[e][c] = m_.contornos[e][c].hecho;
  m_.mapas[e][4] = m_.ciego[e].hecho;
  Detiene();
  // The engine is already inactive when the view hears of the end, so activa() is false inside
  // that call.
  s_.fase = FaseCampo::Inactiva;
  s_.contestable = false;
  vista_.ocultaTablero();
  vista_.terminaPrueba(true, s_.ojo);
}

}  // namespace veq
