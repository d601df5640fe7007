/*
 * Turns a launcher letter into a folder and an extension, scans that folder's file names for
 * levels and figures, and loads stereo pairs from it. The BibliotecaElegida made first is what
 * CargaPar later builds its paths from. The scan works on names alone and opens no picture, so a
 * pair it counted can still fail to load; CargaPar then tries the fallback side by side. The
 * functions keep no state between calls.
 */
#include "programs/stereo_viewer/biblioteca_estereo.h"

#include "platform/files.h"

#include <QImageReader>
#include <algorithm>

namespace veq {

BibliotecaElegida EligeBiblioteca(const QString& carpetaPrograma, const QString& lanzador) {
  BibliotecaElegida b;
  b.carpeta = carpetaPrograma + QStringLiteral("VEQ-stereo");
  b.extension = QStringLiteral(".jpg");
  if (lanzador == QLatin1String("Q")) {
    b.carpeta += QStringLiteral("QT");
  } else if (lanzador == QLatin1String("O")) {
    b.carpeta += QStringLiteral("Gabor");
    b.extension.clear();
    b.gabor = true;
  }
  return b;
}

namespace {

// Two characters read as a whole number; nothing when they are not one.
std::optional<int> DosCifras(const QString& t) {
  if (t.size() < 2) return std::nullopt;
  bool ok = false;
  // Only the first two characters count, so "03d.jpg" gives 3; "1-" is no number and gives
  // nothing.
  const int n = t.left(2).trimmed().toInt(&ok);
  if (!ok || n < 0) return std::nullopt;
  return n;
}

}  // namespace

ExploracionBiblioteca ExploraNombres(const QStringList& nombres) {
  ExploracionBiblioteca r;
  int maximo = 0;
  for (const QString& nombre : nombres) {
    if (!nombre.startsWith(QLatin1Char('0'))) continue;
    const std::optional<int> nivel = DosCifras(nombre);
    const qsizetype guion = nombre.indexOf(QLatin1Char('-'));
    // For "01-03d.jpg" the dash is at 2, so the figure is read from "03d.jpg" and is 3.
    const std::optional<int> figura = DosCifras(guion < 0 ? nombre : nombre.mid(guion + 1));
    if (!nivel || !figura || *nivel >= NivelesBiblioteca) {
      // Returning here leaves nivelMaximo empty, while the figures gathered so far stay in the
      // result.
      r.nombreErroneo = nombre;
      return r;
    }
    maximo = std::max(maximo, *nivel);
    int& f = r.figuras[static_cast<size_t>(*nivel)];
    // Keeping the maximum makes the listing order and the left and right duplicates harmless.
    f = std::max(f, *figura);
  }
  // An empty folder ends here with level 0, which differs from the empty value of a stopped scan.
  r.nivelMaximo = maximo;
  return r;
}

ExploracionBiblioteca ExploraImagenes(const QString& carpeta) {
  return ExploraNombres(platform::listFiles(carpeta));
}

QString NombreImagenPar(int nivel, int figura, bool derecha, const QString& extension) {
  return QStringLiteral("0%1-0%2%3").arg(nivel).arg(figura).arg(derecha ? QLatin1Char('d') : QLatin1Char('i')) +
         extension;
}

QImage LeeImagen(const QString& ruta) {
  QImageReader lector(ruta);
  lector.setDecideFormatFromContent(true);
  // Any orientation stored in the file is ignored, so the pixels come as they were saved.
  lector.setAutoTransform(false);
  QImage imagen = lector.read();
  if (imagen.isNull()) return {};
  return imagen.convertToFormat(QImage::Format_RGB32);
}

std::optional<ParEstereo> CargaPar(const BibliotecaElegida& b, int nivel, int figura, QString* falta) {
  const int L = nivel == 0 ? 1 : nivel;
  const int F = figura == 0 ? 1 : figura;
  ParEstereo par;
  const auto lado = [&](bool derecha, QImage& imagen, bool& sustituida) {
    imagen = LeeImagen(b.carpeta + QLatin1Char('/') + NombreImagenPar(L, F, derecha, b.extension));
    if (!imagen.isNull()) return true;
    sustituida = true;
    const QString sustituta = b.carpeta + QLatin1Char('/') + NombreImagenPar(1, 1, derecha, b.extension);
    imagen = LeeImagen(sustituta);
    if (imagen.isNull() && falta) *falta = sustituta;
    return !imagen.isNull();
  };
  // The left side goes first, so when both fallbacks fail `falta` names the left one.
  if (!lado(false, par.izquierda, par.izquierdaSustituida)) return std::nullopt;
  if (!lado(true, par.derecha, par.derechaSustituida)) return std::nullopt;
  return par;
}

}  // namespace veq
