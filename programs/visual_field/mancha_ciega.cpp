/*
 * Works out where the blind spot is expected and converts its position between degrees, twips and
 * millimetres. PosicionInicialCiego gives an offset, MueveCiego shifts it, and RotuloCiego and
 * GradosCiego read it back as angles, while CalculaPuntoCiego and CentroLimites deal with boxes of
 * four limits. Offsets are twips from the centre with y downwards, and the caller holds the
 * position between calls.
 */
#include "programs/visual_field/mancha_ciega.h"

#include "common/numeros.h"
#include "platform/keys.h"

#include <cmath>

namespace veq {

namespace {

constexpr double kPi = 3.14159265358979323846;

int Entero(double x) { return RedondeaEntero(x); }

// The angle in degrees of an offset of `twips` at the working distance.
double Grados(double twips, float k, float distancia) {
  if (!(k > 0) || !(distancia > 0)) return 0;
  // Twips over k are millimetres, and the 10 makes them centimetres: 4280 twips at k = 40 and 40
  // cm give atan(10.7 / 40), about 15.0 degrees.
  return std::atan(twips / k / 10.0 / distancia) * 180.0 / kPi;
}

}  // namespace

PuntoCiegoEsperado CalculaPuntoCiego(int ancho, int alto, float distancia, const EscalaCampo& escala,
                                     float p11, float p12) {
  PuntoCiegoEsperado p;
  p.cx = Entero(ancho / 2.0);
  p.cy = Entero(alto / 2.0);
  p.bx = Entero(RadioAngulo(p11, distancia, escala.kx));
  p.by = Entero(RadioAngulo(p12, distancia, escala.ky));
  // The two eyes mirror each other in x and share y; a positive p12 puts both centres below the
  // middle.
  p.centros[0] = QPoint(p.cx + p.bx, p.cy + p.by);
  p.centros[1] = QPoint(p.cx - p.bx, p.cy + p.by);
  // Both sides of the box take the horizontal scale.
  const int h8 = Entero(RadioAngulo(8, distancia, escala.kx));
  const int w5 = Entero(RadioAngulo(5, distancia, escala.kx));
  for (size_t e = 0; e < 2; ++e) {
    const QPoint c = p.centros[e];
    p.limites[e][LimiteDerecho] = QPoint(Entero(c.x() + w5 / 2.0), c.y());
    p.limites[e][LimiteIzquierdo] = QPoint(Entero(c.x() - w5 / 2.0), c.y());
    p.limites[e][LimiteSuperior] = QPoint(c.x(), Entero(c.y() - h8 / 2.0));
    p.limites[e][LimiteInferior] = QPoint(c.x(), Entero(c.y() + h8 / 2.0));
  }
  return p;
}

PosicionCiego PosicionInicialCiego(int ojo, float distancia, const EscalaCampo& escala, float p11, float p12) {
  // 1 - 2 * ojo is +1 for the right eye and -1 for the left.
  return {(1 - 2 * ojo) * RadioAngulo(p11, distancia, escala.kx), RadioAngulo(p12, distancia, escala.ky)};
}

PosicionCiego MueveCiego(PosicionCiego p, int tecla) {
  switch (tecla) {
    case platform::key::Down: p.dy += 10; break;
    case platform::key::Up: p.dy -= 10; break;
    case platform::key::Right: p.dx += 10; break;
    case platform::key::Left: p.dx -= 10; break;
    default: break;
  }
  return p;
}

QString RotuloCiego(char eje, const PosicionCiego& p, const EscalaCampo& escala, float distancia, QChar separador) {
  const bool x = eje == 'X';
  const double d = x ? p.dx : p.dy;
  const float k = x ? escala.kx : escala.ky;
  // Both operands are rounded before dividing, whereas the angle uses them unrounded: -4280 over
  // 40 gives -107.
  const long long mm = DivisionEntera(Entero(d), Entero(k));
  return QStringLiteral("%1 =%2 mm %3º")
      .arg(QChar::fromLatin1(eje))
      .arg(mm)
      .arg(Formato(Grados(d, k, distancia), QStringLiteral("#0.0"), separador));
}

CentroCiegoGrados GradosCiego(const PosicionCiego& p, const EscalaCampo& escala, float distancia) {
  const double gx = Grados(p.dx, escala.kx, distancia);
  const double gy = Grados(p.dy, escala.ky, distancia);
  // X drops its sign because CalculaPuntoCiego and PosicionInicialCiego take the side from the
  // eye: -14.97 comes back as 15.0.
  return {Simple(std::abs(Entero(gx * 10)) / 10.0), Simple(Entero(gy * 10) / 10.0)};
}

QPoint CentroLimites(const std::array<QPoint, 4>& l) {
  return QPoint(Entero((l[LimiteDerecho].x() + l[LimiteIzquierdo].x()) / 2.0),
                Entero((l[LimiteSuperior].y() + l[LimiteInferior].y()) / 2.0));
}

}  // namespace veq
