/*
 * Turns typed text into norms and frequencies and norms back into text. Both setters pass their
 * text through Positivo before they touch the block, so refused input leaves it as it was. An
 * accepted norm is stored in both forms at once, which keeps the two views in step.
 */
#include "programs/contrast/editor_csf.h"

#include "common/numeros.h"

#include <cmath>

namespace veq {

namespace {

std::optional<float> Positivo(const QString& texto, QChar separador) {
  const std::optional<double> v = LeeNumero(texto.trimmed(), separador);
  // The negated comparison also refuses NaN, and the cast refuses numbers too large for a float,
  // such as 1e39.
  if (!v || !(*v > 0) || !std::isfinite(static_cast<float>(*v))) return std::nullopt;
  return static_cast<float>(*v);
}

}  // namespace

QString TextoNorma(const NormaFrecuencia& b, int fila, VistaNormas vista, QChar separador) {
  if (fila < 0 || fila > ValorAbajo) return QString();
  const size_t f = static_cast<size_t>(fila);
  return vista == VistaNormas::Sensibilidades ? Formato(b.sensibilidad[f], QStringLiteral("##0"), separador)
                                              : Formato(b.contraste[f], QStringLiteral("##0.00"), separador);
}

bool PonNorma(NormaFrecuencia& b, int fila, const QString& texto, VistaNormas vista, QChar separador) {
  if (fila < 0 || fila > ValorAbajo) return false;
  const std::optional<float> v = Positivo(texto, separador);
  if (!v) return false;
  const size_t f = static_cast<size_t>(fila);
  // The other form is stored unrounded, so changing the view loses nothing: a sensitivity of 160
  // keeps a contrast of 0.625.
  const float otro = static_cast<float>(100.0 / *v);
  if (vista == VistaNormas::Sensibilidades) {
    b.sensibilidad[f] = *v;
    b.contraste[f] = otro;
  } else {
    b.contraste[f] = *v;
    b.sensibilidad[f] = otro;
  }
  return true;
}

bool PonFrecuenciaNorma(NormaFrecuencia& b, const QString& texto, QChar separador) {
  const std::optional<float> v = Positivo(texto, separador);
  if (!v) return false;
  b.frecuencia = *v;
  return true;
}

}  // namespace veq
