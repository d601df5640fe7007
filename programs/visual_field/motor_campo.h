#pragma once
// The run of a visual field test: the blind-spot limits screen when it is chosen, then one pass
// per ticked measurement colour for the eye under test, kinetic (a target moving inwards along
// each meridian in a shuffled order, with false colour targets on the colour passes) or static
// (points flashed at radii that bracket each meridian's limit, with false blind-spot and colour
// points mixed in); pause, abort and the end of the test.
//
// A state machine on the platform clock, its timers and its random source, with no controls:
// it says what the board shows through its view (VistaCampo) and keeps what it measures in a
// plain record (MedidasCampo) that the results panel, the maps and the result file take. So it
// runs, and is tested, without a window.
//
// Every wait is a timed state: a timer (or a one-shot carrying the run's generation) ends it,
// and input meanwhile sees the state, so nothing queued can start a second target or act on a
// board that is gone. The moving target's place follows the time elapsed since it was shown,
// whatever the rate at which its timer actually fires.

#include "common/color_rgb.h"
#include "common/resultado_campo.h"
#include "platform/timer.h"
#include "programs/visual_field/geometria_campo.h"
#include "programs/visual_field/mancha_ciega.h"

#include <QPoint>
#include <QRect>
#include <QtGlobal>
#include <array>
#include <vector>

namespace veq {

// What the test has measured, per eye (0 right, 1 left) and colour (0 grey, 1..3 hues). Kept
// across tests until the results are cleared; a test overwrites its own eye and colours only.
struct MedidasCampo {
  std::array<std::array<ContornoCampo, 4>, 2> contornos;    // hecho: the pass was completed
  std::array<CiegoCampo, 2> ciego;                          // hecho: the limits were stored
  std::array<std::array<ContadoresCampo, 4>, 2> contadores;
  // Which curves the maps draw: colours 0..3 and the blind spot (4), per eye.
  std::array<std::array<bool, 5>, 2> mapas{};
  int meridianos = 0;
  int ancho = 0, alto = 0;  // the board of the last test, twips
};

// What a test takes at its start (the window's parameters, colours and geometry as they stand).
struct ConfigCampo {
  int ojo = 0;
  bool estatico = false;
  bool leyendas = false;
  bool falsos = false;
  bool sonido = false;
  std::array<bool, 4> colores{};  // the ticked measurement colours
  bool mideCiego = false;         // the blind-spot limits first
  int ancho = 0, alto = 0;        // the board: the whole form, twips
  // The meridians of the test (the engine sets the eye and the mode); its `fijacion` gives the
  // board's centre and the target's half sizes.
  EntradaMeridianos geometria;
  float presentacion = 0.4f;  // p9, s
  float espera = 2.5f;        // p10, s
  std::array<ColorRGB, 4> coloresMedida{};  // the measurement colours 0..3
  int grisFondo = 55;          // c of the grey model
  ColorRGB fondo{};            // the board's background
  bool flash = false;          // the ball mark flashes (its kind, the Flash box and p8 > 0)
  PuntoCiegoEsperado ciego;    // worked out for this start
  int tonoAcierto = 1000, tonoFallo = 500;  // Hz of the common settings
};

// The answers of the limits screen and the board.
inline constexpr int TonoClic = 800;       // a click on a target, or a right click on a false one
inline constexpr int TonoFalsoVisto = 400; // a false target taken for the colour
inline constexpr int TonoLimiteClic = 600; // a limit marked with the mouse

enum class FaseCampo {
  Inactiva,
  Limites,          // the blind-spot limits screen
  Inicio,           // the board is up; the first pass is prepared half a second later
  Previa,           // 2 s before the prompts of a pass
  Leyendas,         // the prompts wait for a click or a key
  Antesala,         // 2 s before the pass starts
  ArranqueEstatico, // 1 to 2 s before the first point of a static pass
  Pasada,           // targets or points are being presented
};

// The run's state, a plain record the window may read to render (the engine alone writes it).
struct EstadoCampo {
  FaseCampo fase = FaseCampo::Inactiva;
  int ojo = 0;
  int color = 0;
  int N = 0;
  std::vector<int> orden;  // positions 1..N (element 0 unused)
  int k = 1;
  int m = 1;               // the current meridian, order(k)
  bool pausa = false;
  bool contestable = false;  // a target or point is on show and may be answered
  bool contestado = false;   // static: the point was answered
  bool flash = false;        // the ball mark flashes during the pass
  // Kinetic.
  bool falso = false;        // the running target is a false colour target
  int guardada = 0;          // the position the false target was slipped in at
  double x0 = 0, y0 = 0;     // the target's start on the meridian
  double vx = 0, vy = 0;
  qint64 inicioMovimiento = 0;  // when it was shown (monotonic ms)
  int x = 0, y = 0;          // where it is drawn
  // Static.
  bool falsoColor = false, falsoCiego = false;
  int radio = 0;
  int limiteHorquilla = 0;   // whole(board width / 20)
  QPoint centroCiego;        // the eye's blind spot for the false points
  // The limits screen.
  QPoint punto;              // the target there
  LimitesMarcados limites;
  bool avisoMancha = false;  // its instructions are shown
};

// Everything the board shows. The engine says what happens; the view draws it.
class VistaCampo {
 public:
  virtual ~VistaCampo() = default;
  // The board covers the form in the background colour and takes the keys; the fixation mark
  // is set up in `marca` (a preview's set-up of the mark, with its animation).
  virtual void muestraTablero(const ColorRGB& fondo, const ColorRGB& marca) = 0;
  // The board goes and gives the keys back; every mark timer stops.
  virtual void ocultaTablero() = 0;
  // The pass colour takes over the prompts and the central mark.
  virtual void colorPasada(const ColorRGB& color) = 0;
  // The prompts of a pass (colour 0: without colour) for the eye; `pulse` adds the line that
  // asks for a click.
  virtual void muestraLeyendas(int color, int ojo, bool pulse) = 0;
  virtual void ocultaLeyendas() = 0;
  virtual void muestraPausa(bool visible) = 0;  // "Pulse espacio para continuar"
  // The target (or the static point), its centre in twips of the board.
  virtual void colocaBlanco(int x, int y, const ColorRGB& color) = 0;
  virtual void muestraBlanco(bool visible) = 0;
  virtual void flash(bool activo) = 0;          // the ball's flashing, the mark shown
  virtual void animaMarca(bool activa) = 0;     // the clock, digit, ring and beat marks
  virtual void alternaPuntero() = 0;            // F3
  virtual void pita(int hz) = 0;                // a beep of the common settings' length
  virtual void mensaje(int numero) = 0;         // a message box of the message table
  virtual void cuentas(int ojo, int color) = 0; // the results panel's counters of a pass
  // The limits screen: its instructions, the corner lines of the marked limits, the square when
  // all four are marked, the eye's oval (an empty rectangle hides it).
  virtual void avisoMancha(bool visible) = 0;
  virtual void lineaLimite(int indice, bool visible) = 0;
  virtual void cuadroLimites(bool visible) = 0;
  virtual void ovalo(int ojo, const QRect& caja) = 0;
  // The end: `completa` after the last pass (the maps of the eye and the save prompt follow),
  // else an abort (only the results panel).
  virtual void terminaPrueba(bool completa, int ojo) = 0;
  // Nothing to measure: the main screen's preview is drawn again.
  virtual void vuelvePrincipal() = 0;
};

class MotorCampo {
 public:
  // medidas: the record the engine fills (the window's); it outlives the engine.
  MotorCampo(MedidasCampo& medidas, VistaCampo& vista);
  MotorCampo(const MotorCampo&) = delete;
  MotorCampo& operator=(const MotorCampo&) = delete;

  // InicioRutina half a second after the board is up; Espera the wait before a target; Mueve the
  // target's step (30 ms); Termina the end of a meridian (10 ms); Retardo the delay before a
  // static point, Saca its presentation, Quita the answer time after it.
  platform::Timer InicioRutina, Espera, Mueve, Termina, Retardo, Saca, Quita;

  const EstadoCampo& estado() const { return s_; }
  bool activa() const { return s_.fase != FaseCampo::Inactiva; }
  // The meridians of the test under way.
  const std::vector<Meridiano>& meridianos() const { return tabla_; }
  // The eyes' blind-spot centres: the expected ones, or the measured one after a limits screen.
  const std::array<QPoint, 2>& centrosCiego() const { return centros_; }
  // The expected centres and their boxes, for the eyes whose limits were never stored.
  void PonPuntoCiego(const PuntoCiegoEsperado& p);
  // Every measurement cleared (the blind spots back at their expected centres).
  void BorraResultados(const PuntoCiegoEsperado& p);

  // The start button.
  void Inicia(const ConfigCampo& config);
  // Keys of the hidden answer box; true when the key is swallowed. instante: the press.
  bool Tecla(int codigo, qint64 instante);
  // A click on the board (twips of the board) or on one of the prompts.
  void Clic(int boton, double x, double y, qint64 instante);
  void ClicLeyenda();
  // A click on the limits screen's instructions.
  void ClicAvisoMancha();
  // Esc: the test ends where it stands; what was measured stays.
  void Aborta();

  // The target's place at an instant of its movement (before the end of the meridian).
  QPointF PosicionEn(qint64 instante) const;

 private:
  // The limits screen.
  void PreparaManchaCiega();
  bool TeclaLimites(int codigo);
  void ClicLimites(int boton);
  void MarcaLimite();
  void GuardaManchaCiega();
  void SaleLimites();
  // The passes.
  void IniciaCampo();
  void BarajaMeridianos();
  void InicioRutina_Timer();
  void PreparaPasada();
  void MuestraLeyendas();
  void EmpiezaPasada(bool baraja);
  void ArrancaPasada();
  void Aguarda(FaseCampo fase, int ms);
  void FinAguarda(FaseCampo fase);
  void ConstruyeFalsos();
  // Kinetic.
  void LanzaBlanco();
  void Espera_Timer();
  void Mueve_Timer();
  void Termina_Timer();
  void SiguienteMeridiano();
  void SiguienteColor();
  void GuardaPosicion(qint64 instante);
  // Static.
  void PresentaPunto();
  void Retardo_Timer();
  void Saca_Timer();
  void Quita_Timer();
  void SiguientePunto();
  // Both.
  void Contesta(int boton, bool conRaton, qint64 instante);
  void Pausa();
  void Reanuda();
  void TerminaPrueba();
  void Detiene();
  int SiguienteColorMarcado(int desde) const;
  ContadoresCampo& contadores() { return m_.contadores[size_t(s_.ojo)][size_t(s_.color)]; }
  ContornoCampo& contorno() { return m_.contornos[size_t(s_.ojo)][size_t(s_.color)]; }
  const Meridiano& meridiano(int i) const { return tabla_[size_t(i - 1)]; }

  MedidasCampo& m_;
  VistaCampo& vista_;
  ConfigCampo c_;
  EstadoCampo s_;
  std::vector<Meridiano> tabla_;
  platform::Delay aguarda_;
  unsigned generacion_ = 0;
  std::array<ColorRGB, 5> falsos_{};  // the false-colour table of the pass
  ColorRGB relleno_{};                // what the next kinetic target is filled with
  bool barajaAlArrancar_ = false;     // a later kinetic pass without prompts reshuffles
  // Static brackets per meridian (1..N).
  std::vector<double> bajo_, alto_;
  std::vector<int> mostrados_;
  std::vector<bool> maximoPrimero_, hecho_;
  // Timers running when the pass was paused.
  bool pausaTermina_ = false, pausaEspera_ = false;
  bool pausaSaca_ = false, pausaQuita_ = false, pausaRetardo_ = false, pausaArranque_ = false;
  // Kept from one test to the next.
  std::array<QPoint, 2> centros_{};
  std::array<bool, 2> ciegoCompleto_{};  // the eye's limits were stored complete
  int indiceLimite_ = LimiteDerecho;     // the direction of the last arrow key
};

}  // namespace veq
