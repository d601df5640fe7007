/*
 * Reads one text item from the sequential reader, parses it with LeeNumero and reports what is
 * wrong with it through `fallo`. The single and whole-number helpers build on NumeroDeTexto and
 * add their own range check.
 */
#include "common/numeros_de_texto.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/numeros.h"
#include "common/textos_lectura.h"

namespace veq {

namespace {

FalloLectura FueraDeRango(const LectorSecuencial& lector, const QString& nombre) {
  const int linea = lector.lineaItem();
  const TextosLectura& t = textosLectura();
  return {ErrorLectura::FueraDeRango, t.linea.arg(linea).arg(t.fueraDeLimites.arg(nombre)), linea, QString()};
}

}  // namespace

double NumeroDeTexto(LectorSecuencial& lector, FalloLectura& fallo, const QString& nombre) {
  // The item is taken even when an earlier one has failed, so the reader moves on by one item per
  // call either way.
  const QString texto = lector.texto();
  if (!lector.ok() || fallo.tipo != ErrorLectura::Ninguno) return 0;
  const std::optional<double> valor = LeeNumero(texto, SeparadorDecimal());
  if (!valor || !std::isfinite(*valor)) {
    const int linea = lector.lineaItem();
    const TextosLectura& t = textosLectura();
    fallo = {ErrorLectura::TipoErroneo, t.linea.arg(linea).arg(t.noEsNumero.arg(ItemLeido(nombre, texto))), linea,
             QString()};
    return 0;
  }
  return *valor;
}

float SimpleDeTexto(LectorSecuencial& lector, FalloLectura& fallo, const QString& nombre) {
  const double v = NumeroDeTexto(lector, fallo, nombre);
  // After a failure v is 0 and passes this test, so the first failure is kept.
  if (std::fabs(v) > std::numeric_limits<float>::max()) {
    if (fallo.tipo == ErrorLectura::Ninguno) fallo = FueraDeRango(lector, nombre);
    return 0;
  }
  return static_cast<float>(v);
}

int EnteroDeTexto(LectorSecuencial& lector, FalloLectura& fallo, const QString& nombre) {
  const double v = NumeroDeTexto(lector, fallo, nombre);
  // Tested before rounding, so 2147483647.4 is refused although it would round to a value that
  // fits.
  if (std::fabs(v) > std::numeric_limits<std::int32_t>::max()) {
    if (fallo.tipo == ErrorLectura::Ninguno) fallo = FueraDeRango(lector, nombre);
    return 0;
  }
  return RedondeaEntero(v);
}

}  // namespace veq
