/*
 * Turns the hand-over into start decisions and then prepares the preference file they point to.
 * DecideArranque works on text alone, so its result has to exist before
 * PreparaPreferenciasEstandar can act on it. That second step touches the disk and asks
 * EligePlantillaCSF which file to copy.
 */
#include "programs/contrast/arranque_csf.h"

#include "common/rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace veq {

QString LanzadorEnNombre(const QString& lanzador) {
  QString s;
  for (QChar c : lanzador) {
    const char16_t u = c.unicode();
    // Other characters are dropped, not replaced: "A-7/b" becomes "A7b", and a text without ASCII
    // letters or digits becomes empty.
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) s += c;
  }
  return s;
}

ArranqueCSF DecideArranque(const DatosEnlace& enlace, const QString& carpetaPref) {
  ArranqueCSF a;
  a.lanzador = LanzadorEnNombre(enlace.lanzador);
  a.estandar = enlace.modoEstandar;
  if (a.estandar) {
    // No handed-over result is opened in standard mode.
    a.automatico = enlace.automatico;
    a.rutaPreferencias =
        carpetaPref + QLatin1String(CarpetaEstandarCSF) + QStringLiteral("/StaCSF") + a.lanzador;
  } else {
    a.rutaPreferencias = carpetaPref + QLatin1String(ArchivoPreferenciasCSF);
    a.abre = enlace.abre && NombreArchivoSeguro(enlace.resultado);
    if (a.abre) a.resultado = enlace.resultado;
  }
  return a;
}

QString EligePlantillaCSF(const QString& carpeta, const QString& lanzador) {
  auto ruta = [&](QChar letra, int k) {
    return carpeta + QStringLiteral("/StaCSF") + letra + QString::number(k);
  };
  const QString propio = LanzadorEnNombre(lanzador);
  // An empty text has no first character, so at(0) may only be reached past this test.
  if (!propio.isEmpty())
    for (int k = 1; k <= 5; ++k)
      if (QFileInfo(ruta(propio.at(0), k)).isFile()) return ruta(propio.at(0), k);
  for (char x = 'A'; x <= 'Z'; ++x)
    for (int k = 1; k <= 5; ++k)
      if (QFileInfo(ruta(QLatin1Char(x), k)).isFile()) return ruta(QLatin1Char(x), k);
  return {};
}

QString PreparaPreferenciasEstandar(const ArranqueCSF& a, const QString& carpetaPref) {
  if (!a.estandar) return {};
  const QString carpeta = carpetaPref + QLatin1String(CarpetaEstandarCSF);
  QDir().mkpath(carpeta);
  // An existing file ends the work here, so the launcher's own settings are not replaced by the
  // template at a later start.
  if (QFileInfo::exists(a.rutaPreferencias)) return {};
  QString plantilla = EligePlantillaCSF(carpeta, a.lanzador);
  if (plantilla.isEmpty()) plantilla = carpetaPref + QLatin1String(ArchivoPreferenciasCSF);
  if (!QFileInfo(plantilla).isFile() || !QFile::copy(plantilla, a.rutaPreferencias)) return {};
  return plantilla;
}

}  // namespace veq
