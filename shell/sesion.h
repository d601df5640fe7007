#pragma once
// The timed session of the stimulus programs on the engine of motor_sesion.h: the session state
// the window keeps, the rules a program gives (its trial and its own hooks), the Gabor trial
// every Gabor program starts from, and the board that renders the engine's state (sesion.cpp;
// the keys in teclas.cpp, the media in medios.cpp).

#include "shell/motor_sesion.h"
#include "shell/tablero_fotogramas.h"

#include <QSize>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>

namespace veq {

class VentanaPrueba;

// What a test program changes in the timed session. Everything left as it is gives the
// single-Gabor session; a program states only its differences.
struct ReglasSesion {
  int esperaPreparadoMs = 1500;  // "Preparado" before each presentation, holding the screen
  // The delay before the stimulus: minimo + rango × Rnd milliseconds, rounded.
  int retardoMinimoMs = 1000;
  int retardoRangoMs = 2000;

  // The program's trial, made once with the window; empty: the single-Gabor trial (EnsayoGabor).
  std::function<std::unique_ptr<EnsayoSesion>(VentanaPrueba&)> creaEnsayo;

  // Runs at the end of PreparaTablero, once the board is shown and before the instruction
  // box: the program's own set-up of the board (its colour, say).
  std::function<void(VentanaPrueba&)> preparaTablero;
  // A reason (the message shown) why the session cannot start with the values set; empty: none.
  std::function<QString(VentanaPrueba&)> rechazaInicio;
  // The instruction box (Aviso element) of the session; empty: touch, position or mouse.
  std::function<int(VentanaPrueba&)> eligeAviso;

  // Switches two programs share (the double-Gabor and the marking test):
  // a click while no answer is awaited (instruction box, delay) changes nothing, instead of
  // closing the box or counting the presentation;
  bool ignoraClicSinRespuesta = false;
  // F2 also mutes the rest video, and on resuming gives the sound back to the video when the
  // video carries the session's sound (mode 3) instead of resuming the music.
  bool f2SilenciaVideo = false;

  // One program's own moments of the session:
  // the start button, before anything else (empieza) and when its handler returns, by
  // whichever way it leaves (the double-Gabor hourglass);
  std::function<void(VentanaPrueba&, bool empieza)> alPulsarInicio;
  // a rest's video begins, 10 ms into the rest (the double-Gabor rest caption);
  std::function<void(VentanaPrueba&)> alMostrarDescanso;
  // Esc has ended the session and shown the results (the double-Gabor closes every panel);
  std::function<void(VentanaPrueba&)> trasEsc;
  // a metronome tick is due: false stops the metronome instead (the marking test ticks only
  // while a session runs).
  std::function<bool(VentanaPrueba&)> ticMetronomo;
};

struct EstadoSesion : EstadoMotor {
  // ---- the Gabor trial
  float tamano = 0;          // current size, contrast (a fraction) and frequency
  float contraste = 0;
  float frecuencia = 0;
  bool variando = false;
  float paso = 0;            // staircase step, in the rows' units (contrast in %)
  float valorInicial = 0;    // the varied row's initial and final values, its units
  float valorFinal = 0;
  int pasosDados = 0;        // hits that moved the staircase
  int inclinacion = 2;       // tilt index of the patch: 2 = +15, 3 = -15
  // A second stimulus beside the first (the tests of pairs): its tilt index and centre, and
  // whether the pair is the same.
  int inclinacion2 = 2;
  double px2 = 0, py2 = 0;
  bool iguales = false;
  double px = 0, py = 0;     // patch centre on the board, twips
  double pxPrevio = -1e9, pyPrevio = -1e9;
  int radio = 0;             // radius of the patch drawn last, twips
  int modoAviso = 0;         // 0 mouse button, 1 button on the patch, 2 touch

  // ---- the board during the session
  bool videoDescanso = false;        // rests show the video
  bool pausaEntreDescansos = false;  // the video is paused outside rests
  bool pitidos = false;
  double sumaContrastes = 0; // the contrasts (fractions) at this session's timed answers

  // ---- kept across sessions until the results are cleared or read (with the hits and misses)
  double tiempoMedio = 0;    // running mean response time, seconds
  int respuestasMedia = 0;   // the timed answers the mean covers
  double contrasteMedio = 0; // running mean contrast at the answers (a fraction), same answers
  std::array<QString, 4> informe;  // report lines; 0 to 2 go into the result file

  // ---- keys
  bool musicaPausada = false;    // F2

  // ---- media
  QString archivoMusica, rutaMusica;  // chosen music; rutaMusica is what TocaMusica plays
  QString archivoVideo, rutaVideo;
  QSize tamanoVideo;         // pixels
  int volumenVideo = 100;
};

// The single-Gabor trial: one patch at a random place on the chosen side, tilted +15 or -15,
// answered by the button (or the touched half) of its tilt, with the position mark when it is
// on; each hit moves the staircase of the variation mode. The Gabor programs derive their
// trials from it and change what differs.
class EnsayoGabor : public EnsayoSesion {
 public:
  explicit EnsayoGabor(VentanaPrueba& v) : v(v) {}

  // The session starts: the patch's values from the parameter rows and the staircase.
  void preparaSesion() override;

  void elige() override;
  void dibuja() override;
  Desenlace responde(const Respuesta& r) override;
  void retira() override;  // every patch box hidden
  void trasContar(bool acierto) override;  // the staircase step after a hit

 protected:
  void TomaValores();      // size, contrast and frequency of the rows; no staircase
  void IniciaEscalera();   // the step of the variation mode from its initial to its final row

  VentanaPrueba& v;
};

// The window's side of the engine: the board renders what the engine says and shows the
// stimulus, on the display's frame clock where one exists (tablero_fotogramas.h), otherwise as
// widgets (refresh, then the paints flushed: the onset is read once the paint is handed over).
class TableroSesion final : public VistaSesion, public PresentacionEstimulo {
 public:
  explicit TableroSesion(VentanaPrueba& v) : v(v) {}

  void ocultaAviso() override;
  void muestraAviso() override;
  void empiezanPresentaciones() override;
  void muestraPreparado() override;
  void quitaPreparado() override;
  void esperaEstimulo() override;
  void clicEnTablero() override;
  void senala(bool acierto) override;
  void senalaSinTono(bool acierto) override;
  void muestraCuenta(const EstadoMotor& e) override;
  void ocultaEstimulo() override;
  void empiezaDescanso() override;
  bool muestraDescanso() override;
  void terminaDescanso(bool porTiempo) override;
  void terminaSesion() override;
  void daFoco() override;

  qint64 muestra() override;
  int finPresentacionMs(int pedidoMs) override { return fotogramas.FinMs(pedidoMs); }
  void oculta() override;
  qint64 instanteRespuesta() override;

  // The board on the display's frame clock, where one exists.
  TableroFotogramas fotogramas;

 private:
  VentanaPrueba& v;
};

}  // namespace veq
