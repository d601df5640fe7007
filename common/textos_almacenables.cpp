/*
 * Runs two tests on each text, textoAlmacenable and the code page, stopping at the first failure;
 * the pointers are dereferenced directly, so none may be null, and an empty list passes.
 */
#include "common/textos_almacenables.h"

#include "common/archivo_secuencial.h"
#include "common/cp1252.h"
#include "common/textos_lectura.h"

namespace veq {

bool Almacenables(const QString& ruta, const std::vector<const QString*>& textos, QString* error) {
  for (const QString* texto : textos) {
    if (!textoAlmacenable(*texto) || !RepresentableEnCp1252(*texto)) {
      if (error) *error = textosLectura().parte.arg(ruta, textosLectura().noSeGuarda.arg(CitaItem(*texto)));
      return false;
    }
  }
  return true;
}

}  // namespace veq
