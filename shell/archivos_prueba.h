#pragma once
// Pieces of the preference and result files that every test program lays out the same way:
// colour lines, media lines, bounds lines, and putting a read file's media into the window.
// Each program's own layout calls these where its file holds them.

#include "common/archivo_secuencial.h"
#include "common/color_rgb.h"
#include "shell/ventana_prueba.h"

#include <QString>

#include <array>
#include <optional>

namespace veq {

using ConjuntoColores = std::array<ColorRGB, 3>;  // background, flash, fixation

// One colour line: red, green, blue. False when the reader has failed by then.
bool LeeColor(LectorSecuencial& lector, ColorRGB& c);
// Every channel of both sets within 0..255.
bool ColoresValidos(const ConjuntoColores& normal, const ConjuntoColores& syntonic);
// Six colour lines: the normal set, then the syntonic one.
void EscribeColores(EscritorSecuencial& e, const ConjuntoColores& normal,
                    const ConjuntoColores& syntonic);

// Preference files: the six colour lines, read and checked (false when short or out of range).
bool LeeColoresPreferencias(LectorSecuencial& lector, PreferenciasPrueba& p);
// Preference files: the bounds lines of `filas` rows after the colours. A file that ends before
// them is taken with conLimites false; false when a bound is missing or not a finite number.
bool LeeLimitesPreferencias(LectorSecuencial& lector, int filas, PreferenciasPrueba& p);
// Preference files: music, video and binaural index on one line.
void EscribeMediosPreferencias(EscritorSecuencial& e, const PreferenciasPrueba& p);
// Preference files: highest and lowest value of `filas` rows, one line each (0 where missing).
void EscribeLimitesPreferencias(EscritorSecuencial& e, const PreferenciasPrueba& p, int filas);

// Result files: music and video as the indexes the lists resolved, and the binaural index.
void EscribeMediosResultado(EscritorSecuencial& e, const QString& musica, const QString& video,
                            int binaural);

// A stored number, in either separator, rounded to a whole one.
int EnteroDeTexto(const QString& texto, QChar separador);
// A whole-number media item is an index; anything else is a file name the media lists resolve.
std::optional<int> IndiceMedio(const QString& item);
// Puts a read file's media into the window: the items as stored, their indexes where they are
// indexes (else the lists resolve the names), and the binaural index when the file has one.
void AplicaMedios(VentanaPrueba& v, const QString& musica, const QString& video,
                  std::optional<int> binaural);

}  // namespace veq
