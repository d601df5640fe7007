#pragma once
// The colour tables every colour panel of the suite offers: the syntonic set (named filter
// colours of phototherapy) in Pref/ColorSyntonic, the normal set (plain colours) in
// Pref/ColorNormal, and the installed extra colours of Pref/Color0, whose first three lines
// follow the normal set on its panel.
//
// Pref/ColorSyntonic: line 1 the last index n and the date of writing ("yyyy-mm-dd", not used
// when read); then n + 1 lines: name (text), red, green, blue (integers 0..255).
// Pref/ColorNormal: the same without names. Pref/Color0: lines of red, green, blue.

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "common/color_rgb.h"
#include "common/fallo_lectura.h"

namespace veq {

struct ColorNombrado {
  QString nombre;
  ColorRGB color;
  bool operator==(const ColorNombrado&) const = default;
};

// The panels have 32 syntonic swatches and 48 normal ones (45 of the table, 3 of Color0); a
// table that would not fit is refused when read and when written.
inline constexpr int UltimoSyntonicMaximo = 31;
inline constexpr int UltimoNormalMaximo = 44;
inline constexpr int ColoresExtraNormal = 3;  // Color0 lines taken into the normal set
inline constexpr int LineasColor0 = 6;        // lines of the installed Color0

// File names inside the settings folder.
inline constexpr char ArchivoColorSyntonic[] = "ColorSyntonic";
inline constexpr char ArchivoColorNormal[] = "ColorNormal";
inline constexpr char ArchivoColor0[] = "Color0";

// The tables a new hub writes: 32 syntonic entries (last index 31), 45 normal (last index 44).
std::vector<ColorNombrado> SyntonicDefecto();
std::vector<ColorRGB> NormalDefecto();

// Each reader gives the whole table or nothing: a missing or short file, an item of the wrong
// kind, a last index beyond the panel or a channel outside 0..255 give nothing and say why.
std::optional<std::vector<ColorNombrado>> LeeColorSyntonic(const QString& ruta,
                                                           FalloLectura* fallo = nullptr);
std::optional<std::vector<ColorRGB>> LeeColorNormal(const QString& ruta,
                                                    FalloLectura* fallo = nullptr);
// Reads colour lines until `maximo` are read or the file ends between two lines; fewer than
// `minimo` is a short file. The normal set asks for exactly three; the stereo viewer takes up to
// six and accepts fewer (minimo 0).
std::optional<std::vector<ColorRGB>> LeeColor0(const QString& ruta, int minimo = ColoresExtraNormal,
                                               int maximo = ColoresExtraNormal,
                                               FalloLectura* fallo = nullptr);

// The whole file as it is written, for the writers and for tests.
QByteArray BytesColorSyntonic(const std::vector<ColorNombrado>& tabla, const QDate& fecha);
QByteArray BytesColorNormal(const std::vector<ColorRGB>& tabla, const QDate& fecha);

// Writes the whole table with the given date (the callers pass today). Refuses, writing nothing,
// a table that its reader would refuse (too long, a channel outside 0..255, a name that cannot
// be stored); the old file stays in place when the write fails.
bool GrabaColorSyntonic(const QString& ruta, const std::vector<ColorNombrado>& tabla,
                        const QDate& fecha, QString* error = nullptr);
bool GrabaColorNormal(const QString& ruta, const std::vector<ColorRGB>& tabla, const QDate& fecha,
                      QString* error = nullptr);

// The three files as the programs load them at start-up.
struct TablaColores {
  std::vector<ColorNombrado> syntonic;  // entries 0..n of ColorSyntonic
  std::vector<ColorRGB> normal;         // entries 0..m of ColorNormal
  std::vector<ColorRGB> extra;          // the first three lines of Color0

  // The normal swatches in panel order: the table, then the three extra colours (m+1..m+3).
  std::vector<ColorRGB> paletaNormal() const;
};

// Reads the three files of the settings folder; nothing unless all three read whole (Color0
// with its six installed lines, of which the normal set takes the first three), and then
// *fallo names the file that failed in `archivo`.
std::optional<TablaColores> LeeTablaColores(const QString& carpetaPref,
                                            FalloLectura* fallo = nullptr);

}  // namespace veq
