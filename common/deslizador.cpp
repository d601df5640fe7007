/*
 * Converts between slider values and knob positions through one linear scale. CalculaEscala builds
 * that scale from the track and the range; ArrastraPomo then uses it both ways, from position to
 * value and, past an end, from the bound back to a position. The step and bound functions work on
 * values alone.
 */
#include "common/deslizador.h"

#include "common/numeros.h"

#include <cmath>
#include <limits>

namespace veq {

double EscalaDeslizador::izquierdaDe(double valor) const {
  return RedondeaEntero(valor * escala + desplazamiento);
}

double EscalaDeslizador::valorEn(double izquierda) const {
  return (izquierda - desplazamiento) / escala;
}

bool RangoValido(double minimo, double maximo) {
  return std::isfinite(minimo) && std::isfinite(maximo) && minimo < maximo;
}

EscalaDeslizador CalculaEscala(const PistaDeslizador& pista, double minimo, double maximo,
                               RedondeoDesplazamiento redondeo) {
  if (!std::isfinite(minimo)) minimo = 0;
  // A crossed or empty range is shown one unit wide, so nothing divides by zero.
  const double rango = RangoValido(minimo, maximo) ? maximo - minimo : 1.0;
  EscalaDeslizador e;
  // A track without width still gets a positive scale, since valorEn divides by it.
  e.escala = pista.ancho > 0 ? pista.ancho / rango : 1.0 / rango;
  if (redondeo == RedondeoDesplazamiento::CentroPrimero) {
    const double centro = RedondeaEntero((pista.izquierda * rango - pista.ancho * minimo) / rango);
    e.desplazamiento = RedondeaEntero(centro - pista.anchoPomo / 2);
  } else {
    // With a track at 100, 1000 wide, a knob of 60 and a range of 0 to 10, the scale is 100 and
    // the offset 100 - 0 - 30 = 70. Value 5 puts the left edge at 570 and the centre at 600, the
    // middle of the track.
    e.desplazamiento = RedondeaEntero(pista.izquierda - e.escala * minimo - pista.anchoPomo / 2);
  }
  return e;
}

float RedondeaValor(double valor, int decimales) { return Simple(Redondea(valor, decimales)); }

float RecortaValor(float valor, float minimo, float maximo) {
  if (valor > maximo) return maximo;
  if (valor < minimo) return minimo;
  return valor;
}

PosicionPomo ArrastraPomo(const EscalaDeslizador& escala, double izquierdaNueva, float minimo,
                          float maximo, int decimales) {
  PosicionPomo p;
  // Rounded before it is compared with the ends: at one decimal and a highest of 10, a raw 10.04
  // becomes 10, so the knob stays where it was dragged and enElLimite remains false.
  p.valor = RedondeaValor(escala.valorEn(izquierdaNueva), decimales);
  p.izquierda = izquierdaNueva;
  if (p.valor < minimo) {
    p.valor = minimo;
    p.izquierda = escala.izquierdaDe(minimo);
    p.enElLimite = true;
  } else if (p.valor > maximo) {
    p.valor = maximo;
    p.izquierda = escala.izquierdaDe(maximo);
    p.enElLimite = true;
  }
  p.izquierda = RedondeaEntero(p.izquierda);
  return p;
}

std::optional<float> SubePaso(float valor, float paso, float maximo, int decimales) {
  // Written as a negation so that a NaN value or bound also gives no step.
  if (!(valor < maximo)) return std::nullopt;
  return RedondeaValor(static_cast<double>(valor) + static_cast<double>(paso), decimales);
}

std::optional<float> BajaPaso(float valor, float paso, float minimo, int decimales) {
  if (!(valor > minimo)) return std::nullopt;
  return RedondeaValor(static_cast<double>(valor) - static_cast<double>(paso), decimales);
}

std::optional<float> LeeLimite(const QString& texto, QChar separadorLocal) {
  const std::optional<double> n = LeeNumero(texto, separadorLocal);
  if (!n || !std::isfinite(*n) ||
      std::fabs(*n) > static_cast<double>(std::numeric_limits<float>::max()))
    return std::nullopt;
  return static_cast<float>(*n);
}

bool LimiteAceptable(Limite cual, float nuevo, float minimo, float maximo) {
  if (!std::isfinite(nuevo)) return false;
  return cual == Limite::Minimo ? nuevo < maximo : nuevo > minimo;
}

}  // namespace veq
