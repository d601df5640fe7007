#pragma once
// Pref/PrefeOvrin, the Gabor designer's settings, written by the hub and read by the hub and
// the test programs (which take the edge fraction of the Gabor window from it):
//   line 1      the current patient ID (text), the edge fraction, the menu caption size
//   lines 2-4   the anaglyph colours of colour mode 0: background, colour 1, colour 2 (R, G, B)
//   lines 5-7   the same for colour mode 1
//   line 8      the designer's background (R, G, B)
//   lines 9-12  slider bound pairs: contrast %, spatial frequency, edge smoothing %, distance cm
// A file that ends after line 4 (older files) gives mode 1 its colours of that time and the
// default bounds. The reader gives the whole record or nothing; the writer replaces the file.

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "common/color_rgb.h"
#include "common/fallo_lectura.h"

namespace veq {

inline constexpr char ArchivoPrefeOvrin[] = "PrefeOvrin";

// A slider's lower and upper bound, as the preference files keep them.
struct Limites {
  float minimo = 0;
  float maximo = 0;
  bool operator==(const Limites&) const = default;
};

struct PreferenciasGabor {
  QString paciente = QStringLiteral("0");
  float borde = 0.3f;     // edge fraction of the patch window
  int tamanoMenu = 18;    // menu caption size (stored; the menu always uses 18)
  // Anaglyph colours per colour mode: background, colour 1, colour 2 (R, G, B each).
  std::array<std::array<int, 9>, 2> anaglifo{
      std::array<int, 9>{160, 160, 160, 180, 82, 82, 70, 140, 140},
      std::array<int, 9>{0, 0, 100, 240, 240, 180, 180, 180, 255}};
  ColorRGB fondo{100, 100, 100};  // the designer's background
  // Slider bounds: contrast %, spatial frequency, edge smoothing %, working distance cm.
  std::array<Limites, 4> limites{Limites{0.1f, 100}, Limites{0.01f, 15}, Limites{10, 80},
                                 Limites{10, 500}};
  bool operator==(const PreferenciasGabor&) const = default;
};

// What the hub holds when the file is missing (its caption size differs from the defaults
// button's).
PreferenciasGabor PreferenciasGaborAusente();

// A patient ID that is neither empty nor valid (IDPacienteValido), an edge fraction outside
// 0..1 or a colour channel outside 0..255 is damage: nothing is read.
std::optional<PreferenciasGabor> LePrefeOvrin(const QString& ruta, FalloLectura* fallo = nullptr);
QByteArray BytesPrefeOvrin(const PreferenciasGabor& p);
// Refuses, writing nothing, what the reader would refuse and a patient ID that cannot be stored.
bool GrabaPrefeOvrin(const QString& ruta, const PreferenciasGabor& p, QString* error = nullptr);

}  // namespace veq
