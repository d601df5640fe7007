#pragma once
// The stereo viewer's own preferences, Pref/Prefe3D: two lines of quoted texts. Line 1 "A0";
// line 2 the working distance, the display mode, the level, the figure, the size offset and
// the option text (grey balance, controls at the left, fit to the screen: "0" or "1" each).

#include <QByteArray>
#include <QString>
#include <optional>

namespace veq {

inline constexpr char ArchivoPreferencias3D[] = "Prefe3D";
inline constexpr int TamanoExtraMinimo = -768;
inline constexpr int TamanoExtraMaximo = 1024;
inline constexpr int ModosVista = 8;  // 0 "Original" .. 7 "Cruzados"

struct Preferencias3D {
  int distancia = 100;  // cm
  int modo = 3;         // "Rojo - Azul"
  int nivel = 1;
  int figura = 1;
  int tamanoExtra = 192;
  bool filtroGris = false;
  bool controlesIzquierda = false;
  bool ajusteActivo = false;
  bool operator==(const Preferencias3D&) const = default;
};

// The option text of the three flags, "000" to "111".
QString TextoOpciones3D(const Preferencias3D& p);

// The whole file or nothing: a missing file, a short one, or one whose first five items of
// line 2 are not numbers gives nothing (the caller takes the defaults and writes them once).
// The numbers may carry either decimal separator and are rounded to whole numbers; the size
// offset is held to -768..1024, a display mode outside 0..7 becomes 0 ("Original"), a level or
// figure below 1 becomes 1. Only the characters of the option text that it holds are read.
std::optional<Preferencias3D> LeePreferencias3D(const QString& ruta);
QByteArray BytesPreferencias3D(const Preferencias3D& p);
// Replaces the whole file; false, with the reason, when it could not be written.
bool GrabaPreferencias3D(const QString& ruta, const Preferencias3D& p, QString* error = nullptr);

}  // namespace veq
