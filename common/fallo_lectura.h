#pragma once
// Why a whole-file reader gave nothing back. Readers of the shared files return
// std::optional<record>: nothing at all when any item failed, so no caller ever applies half a
// file; this says what failed, for the caller's message and for the tests.

#include <QString>
#include <optional>

#include "common/archivo_secuencial.h"

namespace veq {

struct FalloLectura {
  ErrorLectura tipo = ErrorLectura::Ninguno;
  QString detalle;  // what failed and where; never shown to the patient
  int linea = 0;    // the line of the file that failed, from 1; 0 when not known
  QString archivo{};  // the file that failed, where a reader reads several; empty otherwise
};

// Fills *fallo (when given) and returns nothing, so readers can `return Falla(...)`.
inline std::nullopt_t Falla(FalloLectura* fallo, ErrorLectura tipo, const QString& detalle, int linea = 0) {
  if (fallo) *fallo = FalloLectura{tipo, detalle, linea, QString()};
  return std::nullopt;
}
inline std::nullopt_t Falla(FalloLectura* fallo, const FalloLectura& propio) {
  if (fallo) *fallo = propio;
  return std::nullopt;
}

// The reader's own sticky error, handed on as it stands.
inline std::nullopt_t Falla(FalloLectura* fallo, const LectorSecuencial& lector) {
  return Falla(fallo, lector.error(), lector.detalle(), lector.lineaError());
}

}  // namespace veq
