#pragma once
// The stereo picture libraries under the program folder and how the viewer finds its pairs:
// the library the launcher letter chooses, the scan of its levels and figures, the names of a
// pair's left ("i") and right ("d") pictures and their loading, by content, with the pair 01-01
// of the same side standing in for a missing picture.

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace veq {

struct BibliotecaElegida {
  QString carpeta;    // <prog>VEQ-stereo, <prog>VEQ-stereoQT or <prog>VEQ-stereoGabor (no final '/')
  QString extension;  // ".jpg", or empty for the hub's Gabor pairs (bitmaps without extension)
  bool gabor = false;
};
// `carpetaPrograma` is <root>Prog/ (with its final '/'). "Q" the QT library, "O" the Gabor
// pairs, any other letter the plain library.
BibliotecaElegida EligeBiblioteca(const QString& carpetaPrograma, const QString& lanzador);

inline constexpr int NivelesBiblioteca = 100;

struct ExploracionBiblioteca {
  // The highest level found; nothing when the scan stopped at a name it could not read (the
  // caller keeps the level it had).
  std::optional<int> nivelMaximo;
  // The highest figure of each level (0 none), as far as the scan went.
  std::array<int, NivelesBiblioteca> figuras{};
  QString nombreErroneo;  // the name the scan stopped at
};
// The names of the folder, in its listing order: each name beginning with "0" counts, its
// level the first two characters, its figure the two after the first "-" (the first two when
// it has none); left and right pictures alike.
ExploracionBiblioteca ExploraNombres(const QStringList& nombres);
ExploracionBiblioteca ExploraImagenes(const QString& carpeta);

// A picture's file in the library: "0" + level + "-0" + figure + side + extension. Level and
// figure are whole numbers, so nothing from outside ever shapes the name.
QString NombreImagenPar(int nivel, int figura, bool derecha, const QString& extension);

struct ParEstereo {
  QImage izquierda, derecha;  // Format_RGB32
  bool izquierdaSustituida = false;
  bool derechaSustituida = false;
};
// A picture read by its content (JPEG or Windows bitmap, whatever its name says); a null image
// when it cannot be read.
QImage LeeImagen(const QString& ruta);
// The pair of a level and figure (0 counts as 1); each side falls back to 01-01 of that side.
// Nothing when a side's fallback cannot be read either; then `falta` gets that fallback's path.
std::optional<ParEstereo> CargaPar(const BibliotecaElegida& b, int nivel, int figura, QString* falta = nullptr);

}  // namespace veq
