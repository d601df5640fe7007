/*
 * Builds one pair of figures and places it. EligePar draws a first figure and then a second that
 * meets or breaks the criterion; ColocaPar later fills in the two centres of the same struct. Both
 * take their draws from the caller's generator, so the order of calls decides the outcome. An
 * out-of-range criterion acts as same colour.
 */
#include "programs/figure_double/pares_fd.h"

#include "common/numeros.h"

#include <cmath>

namespace veq {

namespace {

// The mask keeps the result in 0..3 even for a draw of exactly 1, where floor gives 4 and 4 & 3 is
// 0.
int Cuarto(platform::Random& azar) { return static_cast<int>(std::floor(4 * static_cast<double>(azar.rnd()))) & 3; }

// A share of `lado` around its middle: lado x (50 + 20 (r - 0.5)) / divisor.
double Centro(double lado, double divisor, platform::Random& azar) {
  return Redondea(lado * (50 + 20 * (static_cast<double>(azar.rnd()) - 0.5)) / divisor);
}

}  // namespace

int CriterioValido(int criterio) { return criterio >= 0 && criterio < kCriterios ? criterio : kColoresIguales; }

int CriterioDeTexto(const QString& texto, QChar separadorLocal) {
  const std::optional<double> n = LeeNumero(texto.trimmed(), separadorLocal);
  return CriterioValido(n && std::isfinite(*n) ? RedondeaEntero(*n) : kColoresIguales);
}

bool IgualesSegun(int criterio, const TipoFigura& a, const TipoFigura& b) {
  switch (CriterioValido(criterio)) {
    case kFormasIguales:
      return a.forma == b.forma;
    case kColoresIguales:
      return a.color == b.color;
    default:
      return a.forma == b.forma && a.color == b.color;
  }
}

ParFiguras EligePar(int criterio, bool coincide, platform::Random& azar) {
  criterio = CriterioValido(criterio);
  ParFiguras p;
  p.coincide = coincide;
  p.primera.forma = Cuarto(azar);
  p.primera.color = Cuarto(azar);
  p.primera.correcta = coincide;
  // Carries the matching flag over too; later draws replace only shape or colour.
  p.segunda = p.primera;
  if (coincide) {
    if (criterio == kFormasIguales) p.segunda.color = Cuarto(azar);
    if (criterio == kColoresIguales) p.segunda.forma = Cuarto(azar);
    return p;
  }
  // If every try matches, the step below wraps modulo 4 (3 becomes 0); under shape and colour,
  // changing the shape is enough.
  for (int i = 0; i < kIntentosPar; ++i) {
    p.segunda.forma = Cuarto(azar);
    p.segunda.color = Cuarto(azar);
    if (!IgualesSegun(criterio, p.primera, p.segunda)) return p;
  }
  // A generator that keeps giving the same values must not hold the session up.
  if (criterio == kColoresIguales)
    p.segunda.color = (p.primera.color + 1) & 3;
  else
    p.segunda.forma = (p.primera.forma + 1) & 3;
  return p;
}

void ColocaPar(ParFiguras& p, double W, double H, bool simetria, platform::Random& azar) {
  p.x1 = Centro(W, 200, azar);
  p.y1 = Centro(H, 100, azar);
  if (simetria) {
    p.x2 = Redondea(W / 2 + p.x1);
    p.y2 = p.y1;
  } else {
    // With W = 12000, a draw of 0 gives 6000 + 2400 = 8400.
    p.x2 = Redondea(W / 2 + W * (50 + 20 * (static_cast<double>(azar.rnd()) - 0.5)) / 200);
    p.y2 = Centro(H, 100, azar);
  }
}

}  // namespace veq
