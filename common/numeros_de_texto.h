#pragma once
// Numbers that the preference files keep as quoted texts (or bare), read with either decimal
// separator. A text there that is not a number fails the whole read: a screen width of 0 from
// a damaged file would flatten every stimulus. Each helper takes one item of the reader and
// keeps the first failure of its own in `fallo`, beside the reader's sticky one.

#include <optional>

#include "common/archivo_secuencial.h"
#include "common/fallo_lectura.h"

namespace veq {

// `nombre` names the item in the failure's detail (textosLectura().anchoPantalla).
double NumeroDeTexto(LectorSecuencial& lector, FalloLectura& fallo, const QString& nombre);
float SimpleDeTexto(LectorSecuencial& lector, FalloLectura& fallo, const QString& nombre);
int EnteroDeTexto(LectorSecuencial& lector, FalloLectura& fallo, const QString& nombre);

// The end of a read: the first failure, which is the caller's own when there is one (the
// helpers above judge an item only while the reader is still sound).
template <class T>
std::optional<T> TerminaLectura(const LectorSecuencial& lector, const FalloLectura& propio, T valor,
                                FalloLectura* fallo) {
  if (propio.tipo != ErrorLectura::Ninguno) return Falla(fallo, propio);
  if (!lector.ok()) return Falla(fallo, lector);
  return valor;
}

}  // namespace veq
