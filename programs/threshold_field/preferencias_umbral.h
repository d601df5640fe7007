#pragma once
// Pref/PrefeUmbral: the threshold field test's saved settings, the eight parameter rows with
// their limits, the seven option flags, the colour mode with its three colour sets and the eye.
// Held as numbers; the parameter boxes show them and the file stores them as the boxes show
// them, in the machine's decimal separator.

#include "common/color_rgb.h"

#include <QChar>
#include <QString>
#include <array>

namespace veq {

inline constexpr char ArchivoPrefeUmbral[] = "PrefeUmbral";

// The parameter rows by what they hold.
enum FilaUmbral : int {
  FilaDistancia = 0,     // cm
  FilaPresentacion = 1,  // s; 0 selects the fast ramp
  FilaEspera = 2,        // s after the ramp
  FilaEntreno = 3,       // min of a training run
  FilaBlanco = 4,        // % of a cell's height
  FilaFijacion = 5,      // px
  FilaFilas = 6,         // vertical divisions
  FilaColumnas = 7,      // horizontal divisions, always computed
};
inline constexpr int FilasUmbral = 8;
inline constexpr int LimitesUmbral = 9;  // entry 8 belongs to no row; it is only stored

// The option flags in the order of their digits in the option text.
enum OpcionUmbral : int {
  OpcionMarcaBlanco = 0,   // a click counts only inside the shown point's cell
  OpcionConCursor = 1,
  OpcionConSonido = 2,     // stored and shown only
  OpcionModoEntreno = 3,   // 0 measurement, 1 training
  OpcionConMarcos = 4,
  OpcionConFijacion = 5,
  OpcionTipoFijacion = 6,  // 0 circle, 1 cross
};
inline constexpr int OpcionesUmbral = 7;

// One colour set: background, target, frame, fixation.
struct ColoresUmbral {
  ColorRGB fondo, blanco, marco, fijacion;
  friend bool operator==(const ColoresUmbral&, const ColoresUmbral&) = default;
};
using ColoresModos = std::array<ColoresUmbral, 3>;  // colour modes 0, 1, 2
ColoresModos ColoresModosDefecto();

struct LimiteUmbral {
  int alto = 0;
  int bajo = 0;
  friend bool operator==(const LimiteUmbral&, const LimiteUmbral&) = default;
};
// The built-in limits of rows 0..7; entry 8 is {0, 0}.
std::array<LimiteUmbral, LimitesUmbral> LimitesUmbralDefecto();

struct PreferenciasUmbral {
  QString id;
  std::array<float, FilasUmbral> valor{300, 9, 3, 5, 20, 9, 6, 0};  // row 7 is computed
  std::array<int, OpcionesUmbral> opciones{0, 0, 1, 1, 0, 1, 0};
  int modoColor = 0;
  int ojo = 0;  // 0 both, 1 right, 2 left
  ColoresModos colores = ColoresModosDefecto();
  std::array<LimiteUmbral, LimitesUmbral> limites = LimitesUmbralDefecto();
  friend bool operator==(const PreferenciasUmbral&, const PreferenciasUmbral&) = default;

  // The value of a row held to its limits and to what the test can run with (see
  // RecortaFilaUmbral).
  void fija(int fila, float v);
  // New limits typed into the limit boxes: refused (false, nothing changes) when they would
  // leave the row no range (a lowest not below the highest) or let it hold a value the test
  // cannot run with. A row's value is not moved by a change of its limits.
  bool fijaBajo(int fila, float v);
  bool fijaAlto(int fila, float v);
};

// The seven flags as the seven-digit option text ("0011010" for the defaults).
QString CadenaOpciones(const std::array<int, OpcionesUmbral>& opciones);
// Digits 1..6 of an option text into the flags (a missing digit gives 0); digit 7 only when the
// text has it, else the fixation type keeps its value.
void LeeCadenaOpciones(const QString& texto, std::array<int, OpcionesUmbral>& opciones);

// The least a row's lowest limit may be, whatever is typed into its limit box: 1 for the
// vertical divisions (a grid needs a row), 0 for the three times.
float PisoFila(int fila);

// A row's value held to its limits. Whatever the limits say, the vertical divisions stay at
// least 1 (a grid needs a row) and the three times are never negative.
float RecortaFilaUmbral(const std::array<LimiteUmbral, LimitesUmbral>& limites, int fila, float v);

struct LecturaPrefeUmbral {
  PreferenciasUmbral preferencias;
  // The built-in defaults were taken (file missing or failing while read); the program then
  // shows its message and writes the file. The patient ID read before a failure is kept.
  bool porDefecto = false;
};
// The start-up reading. Lines 1..15 must be there; the limit lines after them may be missing
// and are replaced by the built-in limits in any case. Rows are held to those limits, the
// colour mode and the eye to 0..2 and every colour channel to 0..255.
LecturaPrefeUmbral LeePrefeUmbral(const QString& ruta);
// The file's bytes: rows as texts in `separador`, colour modes in the order 0, 2, 1, the nine
// limit pairs.
QByteArray BytesPrefeUmbral(const PreferenciasUmbral& p, QChar separador);
// Atomic replace; false with *error filled when the file could not be written or a text
// cannot be stored (the patient ID with a quote).
bool GrabaPrefeUmbral(const QString& ruta, const PreferenciasUmbral& p, QChar separador, QString* error = nullptr);

}  // namespace veq
