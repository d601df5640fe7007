#pragma once
// The state of a test session (the engine in sesion.cpp, the keys in teclas.cpp, the media in
// medios.cpp) and the rules a program gives to vary the engine's trial. Plain records: the
// window holds one EstadoSesion, the program definition one ReglasSesion.

#include <QSize>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

namespace veq {

class VentanaPrueba;

// What a test program changes in the session engine. Everything left as it is gives the
// single-Gabor session; a program states only its differences.
struct ReglasSesion {
  int esperaPreparadoMs = 1500;  // "Preparado" before each presentation, holding the screen
  // The delay before the stimulus: minimo + rango × Rnd milliseconds, rounded.
  int retardoMinimoMs = 1000;
  int retardoRangoMs = 2000;

  // Chooses the next stimulus (tilt, place) once "Preparado" has gone; empty: one patch at a
  // random place on the chosen side.
  std::function<void(VentanaPrueba&)> eligeEstimulo;
  // Places, draws and shows the stimulus at its onset; empty: the one patch in Pizarra(0).
  std::function<void(VentanaPrueba&)> muestraEstimulo;
  // Runs at the end of PreparaTablero, once the board is shown and before the instruction
  // box: the program's own set-up of the board (its colour, say).
  std::function<void(VentanaPrueba&)> preparaTablero;
  // Scores an answer given while the answer window is open: true for a hit. Empty: the button
  // (or the touched half) against the tilt, and the position mark.
  std::function<bool(VentanaPrueba&, int boton, double x, double y)> puntuaRespuesta;
  // Scores a presentation left unanswered: true for a hit. Empty: a miss.
  std::function<bool(VentanaPrueba&)> puntuaSinRespuesta;

  // A click while no answer is awaited (instruction box, delay) changes nothing, instead of
  // closing the box or counting the presentation.
  bool ignoraClicSinRespuesta = false;
  // Esc also closes every floating panel once it has shown the results.
  bool escCierraPaneles = false;
  // The pointer is parked at every presentation, whatever the pointer option.
  bool apartaPunteroSiempre = false;
  // Resuming a pause outside a rest starts a new presentation instead of showing the same
  // stimulus again after a new delay.
  bool reanudaConNuevaPresentacion = false;
  // A rest follows every block also with a rest time of 0; it then lasts until a click or Enter.
  bool descansoSinTiempo = false;
  // The stimulus stays up until an answer or until the program itself starts the waiting time
  // (Espera): the shell's presentation timer Reloj2 is not used.
  bool sinFinPresentacion = false;
  // A presentation counted without an answer (a timeout) leaves the stimulus as last drawn
  // until the next onset; a rest or the end still hides it.
  bool mantieneEstimuloAlContar = false;
  // Sessions move the staircase of the variation mode.
  bool escalera = true;
  // F2 also mutes the rest video, and on resuming gives the sound back to the video when the
  // video carries the session's sound (mode 3) instead of resuming the music.
  bool f2SilenciaVideo = false;
  // The window shows the hourglass while the session is being set up.
  bool relojArenaAlIniciar = false;
  // The rest caption is shown during a rest whatever the legends option.
  bool descansoSiempreVisible = false;
  // A reason (the message shown) why the session cannot start with the values set; empty: none.
  std::function<QString(VentanaPrueba&)> rechazaInicio;
  // The instruction box (Aviso element) of the session; empty: touch, position or mouse.
  std::function<int(VentanaPrueba&)> eligeAviso;
};

// Why the session is paused; the pause ends when the last reason goes.
enum RazonPausa : unsigned {
  PausaAyuda = 0x1,     // the help slide of F1
  PausaPantalla = 0x2,  // the pause screen of F5
};

struct EstadoSesion {
  // ---- the session running
  int N = 0;                 // presentations
  int presentacion = 1;      // counter, 1 at the start
  int bloque = 1;            // counter within the block
  int largoBloque = 0;       // presentations before a rest
  double tiempoPresentacion = 0;  // seconds
  double tiempoEspera = 0;
  double tiempoDescanso = 0;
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
  int cajaPulsada = -1;      // the patch box the answer was given on (Pizarra element); -1 the board
  double px = 0, py = 0;     // patch centre on the board, twips
  double pxPrevio = -1e9, pyPrevio = -1e9;
  int radio = 0;             // radius of the patch drawn last, twips
  int modoAviso = 0;         // 0 mouse button, 1 button on the patch, 2 touch
  int retardoMs = 1000;      // the delay drawn last
  qint64 inicio = 0;         // onset, monotonic milliseconds
  bool acierto = false;      // the last answer
  bool avisoVisible = false;
  bool ventanaRespuesta = false;
  bool descanso = false;
  bool videoDescanso = false;        // rests show the video
  bool pausaEntreDescansos = false;  // the video is paused outside rests
  bool pitidos = false;
  int respuestas = 0;        // timed answers of this session and their summed time, seconds
  double sumaTiempos = 0;
  double sumaContrastes = 0; // and the contrasts (fractions) at those answers

  // ---- kept across sessions until the results are cleared or read
  int aciertos = 0;
  int fallos = 0;
  double tiempoMedio = 0;    // running mean response time, seconds
  int respuestasMedia = 0;   // the timed answers the mean covers
  double contrasteMedio = 0; // running mean contrast at the answers (a fraction), same answers
  std::array<QString, 4> informe;  // report lines; 0 to 2 go into the result file

  // ---- pause, keys, metronome
  unsigned pausa = 0;        // RazonPausa bits
  bool pausaEnDescanso = false;  // a rest was running when the session was paused
  bool musicaPausada = false;    // F2

  // ---- media
  QString archivoMusica, rutaMusica;  // chosen music; rutaMusica is what TocaMusica plays
  QString archivoVideo, rutaVideo;
  QSize tamanoVideo;         // pixels
  int volumenVideo = 100;
};

}  // namespace veq
