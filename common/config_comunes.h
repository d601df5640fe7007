#pragma once
// The common settings, Pref/Comunes: what every program of the suite shares (screen size and
// unit, language, current doctor, metronome and beeps). The hub rewrites it at every start and
// after each code entry; the administration program rewrites it after a change of language;
// every program reads it when it starts.
//
// Line 1: screen width and height (number texts: quoted, in the writer's decimal separator),
// the inch flag (bare flag), the language number (integer), the current doctor's ID (text).
// Line 2: the horizontal/vertical ratio (number text), then the integers metronome tempo, tempo
// step of F11/F12, beep length in ms, high and low beep pitch in Hz.

#include <QString>
#include <optional>

#include "common/fallo_lectura.h"

namespace veq {

inline constexpr char ArchivoComunes[] = "Comunes";

// The screen sizes, in either unit, that the files may hold: a size outside them comes from a
// damaged file (every stimulus would be drawn too small or too large to see), and the hub's
// preferences screen sets none.
inline constexpr float TamanoPantallaMinimo = 1;
inline constexpr float TamanoPantallaMaximo = 10000;
bool TamanoPantallaValido(float tamano);
// What a reader says of a screen size outside those bounds, in the operator's language.
QString TamanoPantallaFuera(float ancho, float alto);
// Why a tempo step, beep pitches and beep length cannot go into Pref/Comunes; empty when they can.
QString SonidoFuera(int pasoTempo, int tonoAlto, int tonoBajo, int duracionPitido);

// The defaults are those of a new hub before anybody logged in.
struct ConfigComunes {
  float anchoPantalla = 102;  // in inches when `pulgadas`, else in centimetres
  float altoPantalla = 57;
  bool pulgadas = false;
  int idioma = 0;              // position in the language list: picks General<n>, Grupos<n>, Idioma<n>
  QString doctor;              // current doctor's ID, the suffix of result names; empty for nobody
  float proporcion = 1;        // horizontal/vertical ratio of the screen
  float tempo = 60;            // metronome, beats per minute (the test programs keep a single)
  int pasoTempo = 1;           // tempo step of F11 and F12
  int duracionPitido = 50;     // answer beeps, milliseconds
  int tonoAlto = 900;          // Hz, sounded on a hit
  int tonoBajo = 500;          // Hz, sounded on a miss

  bool operator==(const ConfigComunes&) const = default;
};

// The whole record or nothing. Width, height and ratio read with either decimal separator;
// a text there that is not a number, a flag that is neither #TRUE# nor #FALSE# (bare or
// quoted), a screen width or height outside TamanoPantallaMinimo..TamanoPantallaMaximo, a
// language number below 0 or a 16-bit item out of range are refused, as are a missing or short
// file.
std::optional<ConfigComunes> LeeConfigComunes(const QString& ruta, FalloLectura* fallo = nullptr);

// The file's bytes, number texts in `separador` (the machine's, SeparadorDecimal(), when the
// writer saves); the tempo is written as a whole number.
QByteArray BytesConfigComunes(const ConfigComunes& config, QChar separador);

// Writes the whole file with the machine's decimal separator. Refuses, writing nothing, values
// its reader would refuse (a doctor's ID with a quote, a language below 0, ...); a failed write
// leaves the old file in place.
bool GrabaConfigComunes(const QString& ruta, const ConfigComunes& config, QString* error = nullptr);

}  // namespace veq
