#include "common/numeros_de_texto.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/numeros.h"

namespace veq {

double NumeroDeTexto(LectorSecuencial& lector, FalloLectura& fallo, const char* nombre) {
  const QString texto = lector.texto();
  if (!lector.ok() || fallo.tipo != ErrorLectura::Ninguno) return 0;
  const std::optional<double> valor = LeeNumero(texto, SeparadorDecimal());
  if (!valor || !std::isfinite(*valor)) {
    fallo = {ErrorLectura::TipoErroneo,
             QStringLiteral("%1 \"%2\" is not a number").arg(QLatin1String(nombre), texto)};
    return 0;
  }
  return *valor;
}

float SimpleDeTexto(LectorSecuencial& lector, FalloLectura& fallo, const char* nombre) {
  const double v = NumeroDeTexto(lector, fallo, nombre);
  if (std::fabs(v) > std::numeric_limits<float>::max()) {
    if (fallo.tipo == ErrorLectura::Ninguno)
      fallo = {ErrorLectura::FueraDeRango, QStringLiteral("%1 out of range").arg(QLatin1String(nombre))};
    return 0;
  }
  return static_cast<float>(v);
}

int EnteroDeTexto(LectorSecuencial& lector, FalloLectura& fallo, const char* nombre) {
  const double v = NumeroDeTexto(lector, fallo, nombre);
  if (std::fabs(v) > std::numeric_limits<std::int32_t>::max()) {
    if (fallo.tipo == ErrorLectura::Ninguno)
      fallo = {ErrorLectura::FueraDeRango, QStringLiteral("%1 out of range").arg(QLatin1String(nombre))};
    return 0;
  }
  return RedondeaEntero(v);
}

}  // namespace veq
