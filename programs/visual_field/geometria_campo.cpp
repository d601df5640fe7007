/*
 * Converts visual angles into twips and builds the table of paths a target follows. The scale from
 * CalculaPantalla feeds CalculaFijacion, whose board centre, speed and start limits go into
 * CalculaMeridianos through EntradaMeridianos. Start points are measured with y upwards, while
 * velocities and screen points have y downwards, so the sine changes sign between them. No
 * function keeps state between calls.
 */
#include "programs/visual_field/geometria_campo.h"

#include "common/numeros.h"

#include <cmath>

namespace veq {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCasiCero = 1e-6;

int Entero(double x) { return RedondeaEntero(x); }

double Signo(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

}  // namespace

float Tang(float grados) { return Simple(std::tan(grados * std::atan(1.0) / 45.0)); }

std::optional<EscalaCampo> CalculaPantalla(double anchoTwips, double altoTwips, const PantallaFisica& p) {
  if (!(p.ancho > 0) || !(p.alto > 0)) return std::nullopt;
  // Millimetres per inch or per centimetre: 19200 twips across 48 cm give 19200 / 480 = 40 twips
  // per mm.
  const double mm = p.pulgadas ? 25.4 : 10.0;
  return EscalaCampo{Simple(anchoTwips / (p.ancho * mm)), Simple(altoTwips / (p.alto * mm))};
}

QString TextoPantalla(const PantallaFisica& p, int idioma, QChar separador) {
  const bool espanol = idioma == 0;
  QString t = espanol ? QStringLiteral("Pantalla de ") : QStringLiteral("Screen of ");
  t += TextoSimple(p.ancho, separador) + QStringLiteral(" X ") + TextoSimple(p.alto, separador);
  if (p.pulgadas) t += espanol ? QStringLiteral(" pulgadas") : QStringLiteral(" inches");
  return t;
}

std::optional<AngulosMaximos> CalculaAnguloMaximo(const PantallaFisica& p, float distancia) {
  if (!(distancia >= DistanciaMinimaCampo) || !(p.ancho > 0) || !(p.alto > 0)) return std::nullopt;
  const double cm = p.pulgadas ? 2.54 : 1.0;
  auto angulo = [&](float lado) {
    // Half the side seen from the distance, rounded in tenths: 40 cm at 40 cm gives atan(0.5) =
    // 26.57, kept as 26.6.
    return Simple(Entero(std::atan(lado / 2.0 * cm / distancia) * 1800.0 / kPi) / 10.0);
  };
  return AngulosMaximos{angulo(p.ancho), angulo(p.alto)};
}

double RadioAngulo(float grados, float distancia, float k) {
  return static_cast<double>(distancia) * Tang(grados) * 10.0 * k;
}

TamanosFijacion CalculaFijacion(double anchoTablero, double altoTablero, double anchoForma,
                                const EscalaCampo& escala, float distancia, float tamanoCentral,
                                float tamanoBlanco, float velocidad) {
  TamanosFijacion t;
  t.cx = Entero(anchoTablero / 2);
  t.cy = Entero(altoTablero / 2);
  t.reposoX = Entero(t.cx / 4.0);
  t.reposoY = Entero(t.cy / 4.0);
  // Both halves of the target take the horizontal scale: it stays round on any screen.
  const int m = Entero(Tang(tamanoBlanco) * 10.0 * distancia);
  // A 1 degree target at 40 cm is 7 mm; with kx = 40 that is 280 twips, and a fifth of it is 56.
  t.rx = static_cast<int>(DivisionEntera(Entero(escala.kx * m), 5));
  t.ry = t.rx;
  const int n = Entero(Tang(tamanoCentral) * 10.0 * distancia);
  t.hx = static_cast<int>(DivisionEntera(Entero(escala.kx * n), 5));
  t.hy = static_cast<int>(DivisionEntera(Entero(escala.ky * n), 5));
  t.velocidad = Simple(velocidad * anchoForma);
  t.lx = Entero(anchoTablero * 0.5 - t.rx);
  t.ly = Entero(altoTablero * 0.5 - t.ry);
  return t;
}

double DireccionMeridiano(int i, int numero, int ojo) {
  // Four meridians take the diagonals 45, 135, 225 and 315; other counts start on the horizontal
  // axis, at 180 for the right eye and 0 for the left.
  const double inicio = numero == 4 ? 45.0 : (ojo == 0 ? 180.0 : 0.0);
  double theta = inicio + (i - 1) * 360.0 / numero;
  // A sum within rounding error of a full turn becomes exactly 0, so that the axis test for 0
  // matches it.
  if (std::fabs(theta - 360.0) < kCasiCero) theta = 0;
  if (theta > 360.0) theta -= 360.0;
  return theta;
}

std::vector<Meridiano> CalculaMeridianos(const EntradaMeridianos& e) {
  std::vector<Meridiano> tabla;
  if (e.numero < 1) return tabla;
  const TamanosFijacion& f = e.fijacion;
  const double rmin = RadioAngulo(e.anguloMinimo, e.distancia, e.kx);
  const double rmax = RadioAngulo(e.anguloMaximo, e.distancia, e.kx);
  const double v = f.velocidad;
  for (int i = 1; i <= e.numero; ++i) {
    Meridiano m;
    m.rmin = Entero(rmin);
    m.rmax = Entero(rmax);
    const double theta = DireccionMeridiano(i, e.numero, e.ojo);
    double dx, dy, c, s, vx, vy;
    // The axes are set by hand because the general branch divides by the tangent, which vanishes
    // at 0 and 180, and computed sines and cosines would leave tiny residues.
    auto eje = [&](double angulo) { return std::fabs(theta - angulo) < kCasiCero; };
    if (eje(90)) {
      dx = 0, dy = f.cy, c = 0, s = 1, vx = 0, vy = v;
    } else if (eje(270)) {
      dx = 0, dy = -f.cy, c = 0, s = -1, vx = 0, vy = -v;
    } else if (eje(0)) {
      dx = f.cx, dy = 0, c = 1, s = 0, vx = -v, vy = 0;
    } else if (eje(180)) {
      dx = -f.cx, dy = 0, c = -1, s = 0, vx = v, vy = 0;
    } else {
      const double r = theta * kPi / 180.0;
      c = std::cos(r);
      s = std::sin(r);
      const double t = std::fabs(std::tan(r));
      // Where the meridian meets the top or bottom edge (dx) and the left or right edge (dy).
      dx = Entero(f.cy / t * Signo(c));
      dy = Entero(f.cx * t * Signo(s));
      // The velocity points at the centre: x opposes the cosine, while y keeps the sine's sign
      // because it grows downwards.
      vx = -v * c;
      vy = v * s;
    }
    if (e.estatico) {
      // The static limit point lies at the maximum angle, on the board or not.
      dx = Entero(rmax * c);
      dy = Entero(rmax * s);
    } else {
      // A crossing can lie off the board, and the cut brings the start back to the edge. With cx =
      // 9600, cy = 5400 and ly = 5344 at 45 degrees, (5400, 9600) becomes (5400, 5344).
      if (std::fabs(dx) > f.lx) dx = f.lx * Signo(dx);
      if (std::fabs(dy) > f.ly) dy = f.ly * Signo(dy);
    }
    m.dx = Simple(dx);
    m.dy = Simple(dy);
    m.mx = Entero(f.cx + rmin * c);
    m.my = Entero(f.cy - rmin * s);
    const double d = std::sqrt(dx * dx + dy * dy);
    // A start nearer than the maximum angle shortens the meridian to the distance it really has.
    if (d < m.rmax) m.rmax = Entero(d);
    m.vx = Simple(vx);
    m.vy = Simple(vy);
    m.coseno = Simple(c);
    m.seno = Simple(s);
    tabla.push_back(m);
  }
  return tabla;
}

}  // namespace veq
