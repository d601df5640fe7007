/*
 * Derives the folders of an installation from the folder of the executable, and screens names that
 * will become parts of paths. A test program finds the root by searching the text of its own path;
 * a program in the root takes its own folder and looks among the subfolders for the program one.
 * Both start from the cleaned absolute path that limpia gives, so the later steps can rely on '/'
 * as the separator.
 */
#include "common/rutas.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>

namespace veq {

namespace {

// The folder as an absolute, clean path without a final '/' (except the file system root).
QString limpia(const QString& carpeta) {
  QString ruta = QDir::cleanPath(QDir::fromNativeSeparators(carpeta));
  if (ruta.isEmpty()) ruta = QStringLiteral(".");
  ruta = QDir::cleanPath(QDir(ruta).absolutePath());
  return ruta;
}

// The file system root already ends in '/', and a second one must not be added.
QString conBarra(const QString& carpeta) {
  return carpeta.endsWith(u'/') ? carpeta : carpeta + u'/';
}

// Stops at "/", so calling it twice near the top of the tree still gives a folder.
QString padre(const QString& carpeta) {
  const qsizetype barra = carpeta.lastIndexOf(u'/');
  if (barra <= 0) return QStringLiteral("/");
  return carpeta.left(barra);
}

// Covers the control characters below the space, DEL, and the block from 0x80 to 0x9F.
bool tieneControl(const QString& nombre) {
  for (const QChar c : nombre)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
      return true;
  return false;
}

}  // namespace

QString RutasPrueba::carpetaResultados(const QString& programa) const {
  return raizResultados + u'/' + programa;
}

QString RutasRaiz::carpetaResultados(const QString& programa) const {
  return raizResultados + u'/' + programa;
}

RutasPrueba RutasDePrueba(const QString& carpetaEjecutable) {
  const QString ruta = limpia(carpetaEjecutable);
  RutasPrueba r;
  // "/Prog" is looked for near the end of the path only (from 13 characters before it), so a
  // "Prog" higher up in the path (a "Programs" folder holding the installation) is not taken.
  const qsizetype desde = std::max<qsizetype>(0, ruta.size() - 14);
  // For "/opt/veq/Prog/Exe", 17 characters long, the search starts at 3 and finds "/Prog" at 8;
  // the first 9 characters give the root "/opt/veq/".
  const qsizetype p = ruta.indexOf(QLatin1String("/Prog"), desde);
  if (p >= 0) {
    r.raiz = ruta.left(p + 1);
    r.raizEncontrada = true;
  } else {
    r.raiz = conBarra(padre(padre(ruta)));
  }
  r.carpetaPrograma = conBarra(padre(ruta));
  r.carpetaPref = r.raiz + QStringLiteral("Pref/");
  // The order of preference is the reverse of the one in RutasDeRaiz, so the two can differ when
  // both folders exist.
  r.raizResultados = platform::isFolder(r.raiz + QStringLiteral("Resul"))
                         ? r.raiz + QStringLiteral("Resul")
                         : r.raiz + QStringLiteral("Resultados");
  r.carpetaBinaural = r.raiz + QStringLiteral("Binaural");
  r.carpetaMusica = r.raiz + QStringLiteral("Music/");
  r.carpetaVideo = r.raiz + QStringLiteral("Video/");
  return r;
}

RutasPrueba RutasDePrueba() { return RutasDePrueba(QCoreApplication::applicationDirPath()); }

RutasRaiz RutasDeRaiz(const QString& carpetaEjecutable) {
  RutasRaiz r;
  r.raiz = conBarra(limpia(carpetaEjecutable));
  // Every match replaces the one before: the last in the listing wins.
  for (const QString& nombre : platform::listFolders(r.raiz)) {
    // With "Prog" and "ProgOld" listed in that order, "ProgOld" is taken.
    if (nombre.contains(QLatin1String("Prog"), Qt::CaseSensitive)) {
      r.carpetaPrograma = r.raiz + nombre + u'/';
      r.programaEncontrado = true;
    }
  }
  if (!r.programaEncontrado) r.carpetaPrograma = r.raiz + QStringLiteral("Prog/");
  r.carpetaPref = r.raiz + QStringLiteral("Pref/");
  r.raizResultados = platform::isFolder(r.raiz + QStringLiteral("Resultados"))
                         ? r.raiz + QStringLiteral("Resultados")
                         : r.raiz + QStringLiteral("Resul");
  r.carpetaBinaural = r.raiz + QStringLiteral("Binaural");
  r.carpetaMusica = r.raiz + QStringLiteral("Music/");
  r.carpetaVideo = r.raiz + QStringLiteral("Video");
  r.carpetaEstereoGabor = r.raiz + QStringLiteral("Prog/VEQ-stereoGabor/");
  r.carpetaCopias = r.raiz + QStringLiteral("BackUp");
  return r;
}

RutasRaiz RutasDeRaiz() { return RutasDeRaiz(QCoreApplication::applicationDirPath()); }

// A "(" is refused because result files are matched to a patient by the text before their first
// "("; an ID holding one would never match.
bool NombreSeguro(const QString& nombre) {
  if (!NombreArchivoSeguro(nombre)) return false;
  return !nombre.contains(QLatin1String("..")) && !nombre.contains(u'(');
}

// The dot names are compared whole, so "a..b" passes here although NombreSeguro refuses it.
bool NombreArchivoSeguro(const QString& nombre) {
  if (nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String(".."))
    return false;
  if (nombre.contains(u'/') || nombre.contains(u'\\') || nombre.contains(u'"')) return false;
  return !tieneControl(nombre);
}

}  // namespace veq
