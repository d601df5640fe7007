#pragma once
// The grid search test's own preferences, Pref/PrefePatchgrid: 22 lines of sequential text.
//
//   1      patient ID, the program's start date "yyyy-mm-dd"
//   2      the texts of parameter rows 0 to 4, as typed
//   3      the texts of rows 5, 6 and 7, then two empty places
//   4      option digits (8), two empty places, colour set, sound kind, eye
//   5      music, video and binaural index (music and video may be file names)
//   6-11   normal then syntonic set: background, flash, a third colour (red, green, blue each)
//   12-22  highest and lowest value of bound entries 0 to 10 (rows 0 to 7 and three more)
//
// A file may end after line 11; it then takes the built-in bounds.

#include "common/archivo_secuencial.h"
#include "common/color_rgb.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace veq {

inline constexpr int kFilasRejilla = 8;    // parameter rows on the screen
inline constexpr int kLimitesRejilla = 11; // bound entries the file carries

// Built-in frequency of row 7, cycles per degree.
inline constexpr float kFrecuenciaDefecto = 4;
// The final contrast's highest value, whatever a file or the operator gave it.
inline constexpr float kTopeContrasteFinal = 25;

// One row: the built-in value, highest and lowest value, step and the decimals a slider value
// is rounded to.
struct LimiteRejilla {
  float maximo = 0;
  float minimo = 0;
  float paso = 1;
  int decimales = 0;
};
// The eleven entries; 8 to 10 belong to no row and are only carried through the file.
const std::array<LimiteRejilla, kLimitesRejilla>& LimitesRejilla();
// The built-in texts of rows 0 to 7.
const std::array<QString, kFilasRejilla>& DatosDefectoRejilla();

// The option flags, each 0 or 1, in the order of their digits: two without effect here,
// answer beeps, legends, pointer shown during the test, flash on a miss.
struct OpcionesRejilla {
  int sinEfecto1 = 0;
  int sinEfecto2 = 0;
  int sonido = 0;
  int leyendas = 1;
  int puntero = 0;
  int flash = 1;
  friend bool operator==(const OpcionesRejilla&, const OpcionesRejilla&) = default;
};
// Digits 1 to 6 of an option text, each taken only when the text is long enough.
OpcionesRejilla LeeOpcionesRejilla(const QString& cadena, OpcionesRejilla base = {});
// "00000000" with digits 1 to 6 set from the flags.
QString CadenaOpcionesRejilla(const OpcionesRejilla& o);

struct PreferenciasRejilla {
  QString id;
  QString fecha;
  std::array<QString, kFilasRejilla> datos;  // the row texts as stored
  QString opciones;  // as read (the built-in one has a ninth digit that is never read)
  int conjuntoColor = 0;
  int modoSonido = 1;
  int ojo = 0;
  QString musica = QStringLiteral("0");  // an index, or a file name
  QString video = QStringLiteral("0");
  int binaural = 0;
  std::array<ColorRGB, 3> normal{};    // background, flash, third colour
  std::array<ColorRGB, 3> syntonic{};
  bool conLimites = false;  // false: the file ended after its colours
  std::array<float, kLimitesRejilla> maximos{};
  std::array<float, kLimitesRejilla> minimos{};
};

// The built-in values of a start without a usable file (bounds included).
PreferenciasRejilla PreferenciasDefectoRejilla();

// The file's bytes read whole; nothing when the file cannot be used whole (damaged, cut
// before its last colour line or inside its bounds, an item that is not what it should be).
// A file that ends after its colours takes the built-in bounds.
std::optional<PreferenciasRejilla> LeePreferenciasRejilla(const QByteArray& bytes,
                                                          QString* detalle = nullptr);

// The 22 lines; the option text is written as its eight digits.
EscritorSecuencial EscritorPreferenciasRejilla(const PreferenciasRejilla& p);

// The bounds in force after start-up: the file's (or the built-in ones), the final contrast's
// highest set back to 25.
void AplicaTopeContrasteFinal(std::array<float, kLimitesRejilla>& maximos);

}  // namespace veq
