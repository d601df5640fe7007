#pragma once
// The hub's own preference files and the defaults its first start puts in place:
//   Pref/PrefeVEQT   the hub's master copy of the screen, language and sound settings
//   Pref/PrefeOvrin  the Gabor designer's settings (common/preferencias_gabor.h)
//   Pref/PrefeCampo  the visual field test's preferences (common/preferencias_campo.h)
//   Pref/Fuentes     the font list (common/fuentes.h)
//   Pref/CUE         two zeros on one line, kept for older installations
// Every reader gives the whole record or nothing; every writer replaces the whole file.

#include <QDate>
#include <QString>
#include <array>
#include <optional>

#include "common/fallo_lectura.h"
#include "common/fuentes.h"
#include "common/preferencias_campo.h"
#include "common/preferencias_gabor.h"

namespace veq {

inline constexpr char ArchivoPrefeVEQT[] = "PrefeVEQT";
inline constexpr char ArchivoCUE[] = "CUE";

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

// ---- the installed fonts and Pref/CUE ------------------------------------------------------

// The faces the screen has, matched exactly with case.
FuenteInstalada FuentesDelSistema();

QByteArray BytesCUE();

}  // namespace veq
