// The pictures of the test programs' buttons, painted in code so that they scale to any screen.
//
// Every picture is an opaque tile (its own colours, so it reads the same on the dark and the
// light theme) with transparent rounded corners, meant to stand centred in the common frame
// picture. Antialiasing is used here: these are controls, never stimuli.
#pragma once

#include <QImage>
#include <QSize>
#include <functional>

class QPainter;

namespace veq {

enum class Icono {
  // Toolbar buttons, numbered as their hover captions TexCmd(0) to TexCmd(11); callers rely
  // on that order (see the static_asserts below).
  Inicio,     // start a session
  Ajustes,    // preview the initial or the final value
  Borra,      // clear the results
  Graba,      // save the results
  Lee,        // read results (search panel)
  Progreso,   // progress chart
  Imprime,    // print the screen
  Prefe,      // save the preferences
  Binaural,   // binaural sound list
  Excel,      // spreadsheet
  Ayuda,      // help slides
  Vuelve,     // back to the menu

  // Option buttons, one picture per state.
  SinCursor, Cursor,         // pointer hidden / shown during the test
  Raton, Tactil,             // answers by mouse / by touch screen
  SinSonido, ConSonido,      // no beeps / beeps on answers
  SinLeyendas, Leyendas,     // no counters / counters on screen
  SinFijacion, Fijacion,     // no fixation mark / fixation mark
  Circulo, Cruz,             // fixation type
  SinFlash, Flash,           // no flash / flash on an error
  Izquierda, Derecha, Ambos, // stimulus side
  SinSimetria, Simetria,     // second patch anywhere on its half / the first one's place moved across

  // Frame behind every toolbar and option button.
  Marco,

  // Slider of the parameter panel.
  Deslizador,  // the knob (taller than wide)
  PistaDeslizador,  // the track (much wider than high)
  DatMas,      // step up
  DatMenos,    // step down

  // Progress screen.
  Cerrar,         // close the progress screen
  ImprimeProgreso // print the progress screen
};

// The option buttons whose picture follows their state.
enum class Opcion {
  Tactil,    // ImgTac: 0 mouse, 1 touch
  Puntero,   // ImgPun: 0 hidden, 1 shown
  Flash,     // ImgFlash: 0 no, 1 yes
  Sonido,    // ImgSon: 0 no, 1 yes
  Leyendas,  // ImgLey: 0 no, 1 yes
  Fijacion,  // ImgFija: 0 no, 1 yes
  TipoFija,  // ImgTipo: 0 circle, 1 cross
  Lado,      // ImgLado: 0 left, 1 right, 2 both
  Simetria   // ImgSim: 0 off, 1 on
};

static_assert(static_cast<int>(Icono::Inicio) == 0 && static_cast<int>(Icono::Ajustes) == 1 &&
              static_cast<int>(Icono::Imprime) == 6 && static_cast<int>(Icono::Vuelve) == 11,
              "toolbar icons follow their hover caption numbers");

// Number of icons in Icono, for loops in callers and tests.
inline constexpr int kNumIconos = static_cast<int>(Icono::ImprimeProgreso) + 1;

// The picture of a button, `ladoPixeles` square (at least 1 pixel; smaller asks give 1).
QImage IconoBoton(Icono id, int ladoPixeles);

// The same at any size: the slider's knob and track are not square. An empty or negative
// size gives a 1x1 picture.
QImage IconoBoton(Icono id, QSize tamano);

// A program's own button in the same look: the common tile with a glyph painted on the
// 100 x 100 grid every picture here is drawn on, `ladoPixeles` square; tachado: the red bar of
// an option's "off" state across it.
QImage IconoPropio(int ladoPixeles, const std::function<void(QPainter&)>& glifo, bool tachado = false);

// Number of states of an option (2, or 3 for the side).
int EstadosOpcion(Opcion opcion);

// The icon of an option in a state; a state out of range is taken as 0.
Icono IconoOpcion(Opcion opcion, int estado);

// Shortcut: the picture of an option in a state.
QImage ImagenOpcion(Opcion opcion, int estado, int ladoPixeles);

}  // namespace veq
