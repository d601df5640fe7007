#pragma once
// The hub's own preference files and the defaults its first start puts in place:
//   Pref/PrefeVEQT   the hub's master copy of the screen, language and sound settings
//   Pref/PrefeOvrin  the Gabor designer's settings; the test programs take the edge fraction
//   Pref/PrefeCampo  the visual field test's preferences (common/preferencias_campo.h)
//   Pref/Fuentes     the font list, written only when a preferred font had to be replaced
//   Pref/CUE         two zeros on one line, kept for older installations
// Every reader gives the whole record or nothing; every writer replaces the whole file.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "common/color_rgb.h"
#include "common/fallo_lectura.h"
#include "common/preferencias_campo.h"

namespace veq {

inline constexpr char ArchivoPrefeVEQT[] = "PrefeVEQT";
inline constexpr char ArchivoPrefeOvrin[] = "PrefeOvrin";
inline constexpr char ArchivoFuentes[] = "Fuentes";
inline constexpr char ArchivoCUE[] = "CUE";

struct Limites {
  float minimo = 0;
  float maximo = 0;
  bool operator==(const Limites&) const = default;
};

// ---- Pref/PrefeVEQT -----------------------------------------------------------------------

struct PreferenciasHub {
  float ancho = 102;  // screen width, centimetres or inches
  float alto = 57;
  bool pulgadas = false;
  int idioma = 0;
  int pulsos = 60;     // metronome, beats per minute
  int pasoPulsos = 1;  // F11 / F12 step
  int pitido = 50;     // ms
  int tonoAlto = 900;  // Hz
  int tonoBajo = 500;  // Hz
  float numeroGuardado = 14.33f;          // kept and written back
  std::array<int, 3> enterosGuardados{18, 18, 0};
  QString cabecera = QStringLiteral("VEQ Ovrin");  // report pages' header
  // Slider bounds: screen size, tempo, step, beep length, high and low pitch.
  std::array<Limites, 6> limites{Limites{10, 5000}, Limites{10, 240}, Limites{1, 100},
                                 Limites{1, 1000}, Limites{10, 3000}, Limites{10, 3000}};
  bool operator==(const PreferenciasHub&) const = default;
};

// Numbers stored as text are read with either decimal separator; a text there that is not a
// number, a missing item, or a damaged line fails the whole read. A file that ends after line
// 4 (older files) keeps the default bounds.
std::optional<PreferenciasHub> LeePrefeVEQT(const QString& ruta, FalloLectura* fallo = nullptr);
QByteArray BytesPrefeVEQT(const PreferenciasHub& p, const QDate& fecha, QChar separador);
bool GrabaPrefeVEQT(const QString& ruta, const PreferenciasHub& p, const QDate& fecha,
                    QString* error = nullptr);

// ---- Pref/PrefeOvrin ----------------------------------------------------------------------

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

// A file that ends after line 4 gives mode 1 its older colours and the default bounds.
std::optional<PreferenciasGabor> LePrefeOvrin(const QString& ruta, FalloLectura* fallo = nullptr);
QByteArray BytesPrefeOvrin(const PreferenciasGabor& p);
// Refuses, writing nothing, a patient ID that cannot be stored.
bool GrabaPrefeOvrin(const QString& ruta, const PreferenciasGabor& p, QString* error = nullptr);

// ---- Pref/Fuentes and Pref/CUE ------------------------------------------------------------

QStringList FuentesDefecto();
// A font name counts as installed when the predicate says so (tests pass their own).
using FuenteInstalada = std::function<bool(const QString&)>;
// The faces the screen has, matched exactly with case.
FuenteInstalada FuentesDelSistema();
// Replaces every name that is not installed by "Arial"; true when any was replaced.
bool CompruebaFuentes(QStringList& fuentes, const FuenteInstalada& instalada);
QByteArray BytesFuentes(const QStringList& fuentes);
bool GrabaFuentes(const QString& ruta, const QStringList& fuentes, QString* error = nullptr);

QByteArray BytesCUE();

}  // namespace veq
