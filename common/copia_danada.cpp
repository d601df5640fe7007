/*
 * Copies a settings file's raw bytes to a sibling file and words the notice that names it.
 */
#include "common/copia_danada.h"

#include <optional>

#include "common/textos_lectura.h"
#include "platform/files.h"

namespace veq {

QString RutaCopiaDanada(const QString& ruta) { return ruta + QLatin1String(ExtensionCopiaDanada); }

CopiaDanada GuardaCopiaDanada(const QString& ruta, QString* error) {
  // Tested before reading, so that a missing file is told apart from one that exists but cannot be
  // read, which is a failure.
  if (!platform::isFile(ruta)) return CopiaDanada::SinArchivo;
  const std::optional<QByteArray> bytes = platform::readAll(ruta);
  if (!bytes) {
    if (error) *error = textosLectura().noAbre.arg(ruta);
    return CopiaDanada::Fallo;
  }
  return platform::replaceAtomically(RutaCopiaDanada(ruta), *bytes, error) ? CopiaDanada::Guardada
                                                                            : CopiaDanada::Fallo;
}

QString AvisoCopiaDanada(const QString& ruta, bool espanol) {
  // Only the part after the last '/' is shown, without the folder.
  const QString nombre = RutaCopiaDanada(ruta).section(QLatin1Char('/'), -1);
  return (espanol ? QStringLiteral("Se ha guardado una copia del fichero dañado: %1")
                  : QStringLiteral("A copy of the damaged file was kept: %1"))
      .arg(nombre);
}

}  // namespace veq
