/*
 * Draws one eye's field map and supplies the colours for it. DibujaMapaCampo sets the order: the
 * grid first, since it clears the canvas, then the contours with the title, the blind spot, and
 * last the fill. Smoothed contours and the blind spot go through Bezier, which takes pen width and
 * colour from the canvas, so its callers set them beforehand. The fill starts at the centre of the
 * contour's bounding box and stops at pixels of the contour's colour. Coordinates are in the
 * canvas's user scale, which EscalaMapaCampo sets and which must be in place before drawing.
 */
#include "common/mapa_campo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/numeros.h"

namespace veq {

namespace {

const QColor kTitulo(0, 0, 255);
const QColor kPuntoCiego(80, 80, 80);

// Clamped because QColor turns invalid when a component is outside 0..255.
QColor Nivel(int v) { return QColor(std::clamp(v, 0, 255), std::clamp(v, 0, 255), std::clamp(v, 0, 255)); }

}  // namespace

QColor ColorCampo(std::int32_t c) {
  const auto u = static_cast<std::uint32_t>(c);
  // Red is the lowest byte, the reverse of the usual RRGGBB: 0x0000FF gives (255, 0, 0). The top
  // byte is ignored.
  return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

ColoresCampo PreparaColoresCampo(int gris, const std::array<int, 3>& niveles, const std::array<int, 3>& ordenes) {
  const int g = std::clamp(gris, 0, 255);
  ColoresCampo c;
  c.gris = Nivel(g);
  c.grisInverso = Nivel(255 - g);
  c.hue[0] = c.gris;
  for (size_t k = 0; k < 3; ++k) {
    const int n = std::clamp(niveles[k], 0, 255);
    // The order names the channel that takes the level: 1 green, 2 red, 3 blue. With g = 40 and n
    // = 200, order 1 gives (40, 200, 40); any other order leaves the plain grey.
    switch (ordenes[k]) {
      case 1: c.hue[k + 1] = QColor(g, n, g); break;
      case 2: c.hue[k + 1] = QColor(n, g, g); break;
      case 3: c.hue[k + 1] = QColor(g, g, n); break;
      default: c.hue[k + 1] = c.gris; break;
    }
  }
  return c;
}

void EscalaMapaCampo(platform::Canvas& lienzo, double ancho, double alto) {
  // A size of zero or less leaves the earlier scale as it was.
  if (ancho > 0 && alto > 0) lienzo.setScale(0, 0, ancho, alto);
}

void DibujaRejilla(platform::Canvas& lienzo, double distancia, double twipsMm, const QColor& color) {
  const double ancho = lienzo.scaleWidth(), alto = lienzo.scaleHeight();
  // Rings and axes share this rounded centre, so they meet at the same point.
  const double cx = RedondeaEntero(ancho / 2), cy = RedondeaEntero(alto / 2);
  lienzo.setFontSize(8);
  lienzo.setDrawWidth(1);
  lienzo.setForeColor(color);
  lienzo.cls();
  for (int d = 10; d <= 50; d += 10) {
    // Centimetres times the tangent, then 10 mm per cm, then twips. At 30 cm and 56.7 twips per mm
    // the 10 degree ring has a radius of about 3000 twips.
    const double r = distancia * std::tan(d * std::numbers::pi / 180) * 10 * twipsMm;
    // With twipsMm at its default of 0 every ring is skipped and only the axes are drawn.
    if (!std::isfinite(r) || r <= 0) continue;
    lienzo.circle(cx, cy, r, color);
    lienzo.moveTo(cx + r, cy);
    lienzo.print(QLatin1Char(' ') + QString::number(d));
    lienzo.moveTo(cx - r, cy);
    lienzo.print(QString::number(-d));
  }
  lienzo.line(0, cy, ancho, cy, color);
  lienzo.line(cx, 0, cx, alto, color);
}

void DibujaTituloCampo(platform::Canvas& lienzo, const QString& titulo) {
  lienzo.setFontSize(12);
  lienzo.setForeColor(kTitulo);
  lienzo.setDrawWidth(1);
  lienzo.moveTo(20, 20);
  lienzo.print(titulo);
}

bool Bezier(platform::Canvas& lienzo, const std::vector<QPointF>& puntos) {
  const int n = static_cast<int>(puntos.size());
  if (n == 0) return false;
  // P, M, L, B, A, C indexed 0..n+1 with P(0) = P(n) and P(n+1) = P(1).
  std::vector<QPointF> P(static_cast<size_t>(n) + 2), M(P.size()), B(P.size()), A(P.size()), C(P.size());
  std::vector<double> L(P.size());
  for (int i = 1; i <= n; ++i) P[static_cast<size_t>(i)] = puntos[static_cast<size_t>(i - 1)];
  // The ends wrap round so that the loops can use i - 1 and i + 1 on a closed curve without
  // special cases.
  P[0] = P[static_cast<size_t>(n)];
  P[static_cast<size_t>(n) + 1] = P[1];
  const auto u = [](int i) { return static_cast<size_t>(i); };
  for (int i = 1; i <= n; ++i) {
    M[u(i)] = (P[u(i)] + P[u(i + 1)]) / 2;
    const QPointF d = P[u(i + 1)] - P[u(i)];
    L[u(i)] = std::hypot(d.x(), d.y());
  }
  M[0] = M[u(n)];
  L[0] = L[u(n)];
  M[u(n + 1)] = M[1];
  L[u(n + 1)] = L[1];
  for (int i = 1; i <= n; ++i) {
    const double s = L[u(i)] + L[u(i - 1)];
    // Both sides at a point have no length, which would divide by zero below. A single point
    // always ends here. The test runs before any drawing.
    if (s == 0) return false;
    // B splits the line between the two midpoints in the ratio of the side lengths: with sides of
    // 1 and 3 it lies a quarter of the way from M(i-1).
    B[u(i)] = (M[u(i - 1)] * L[u(i)] + M[u(i)] * L[u(i - 1)]) / s;
  }
  constexpr double k = 0.707;
  for (int i = 1; i <= n; ++i) {
    // A(i) leaves P(i) and C(i-1) arrives at it, both parallel to the line through the midpoints,
    // so the curve has no corner there. For the square (0,0), (10,0), (10,10), (0,10), point 1 has
    // B = (2.5, 2.5) and A = (1.77, -1.77).
    A[u(i)] = P[u(i)] + k * (M[u(i)] - B[u(i)]);
    C[u(i - 1)] = P[u(i)] + k * (M[u(i - 1)] - B[u(i)]);
  }
  // The closing side n ends at P(1), whose arriving control point was stored in C(0).
  C[u(n)] = C[0];
  // One polyline a side (each drawn over its own small area); steps that stay next to the pixel
  // of the last one drawn add nothing.
  platform::Canvas::Batch lote(lienzo);
  QVector<QPointF> trazo;
  trazo.reserve(PasosBezier + 1);
  for (int i = 1; i <= n; ++i) {
    const QPointF p0 = P[u(i)], a = A[u(i)], c = C[u(i)], p1 = P[u(i + 1)];
    trazo.clear();
    trazo.push_back(p0);
    QPoint ultimo(lienzo.pixelX(p0.x()), lienzo.pixelY(p0.y()));
    for (int j = 1; j <= PasosBezier; ++j) {
      const double t = static_cast<double>(j) / PasosBezier, s = 1 - t;
      const QPointF q = s * s * s * p0 + 3 * t * s * s * a + 3 * t * t * s * c + t * t * t * p1;
      const QPoint px(lienzo.pixelX(q.x()), lienzo.pixelY(q.y()));
      // A pen 3 pixels wide covers a step of one pixel: only longer ones are drawn apart.
      if (std::max(std::abs(px.x() - ultimo.x()), std::abs(px.y() - ultimo.y())) < 2 && j < PasosBezier) continue;
      // Moves only when a point is kept, so small steps add up until they reach 2 pixels. The last
      // step is kept whatever its length, so that neighbouring sides join.
      ultimo = px;
      trazo.push_back(q);
    }
    lienzo.polyline(trazo);
  }
  return true;
}

void DibujaContorno(platform::Canvas& lienzo, const std::vector<QPoint>& puntos, const QColor& color, bool suave) {
  if (puntos.empty()) return;
  lienzo.setDrawWidth(3);
  lienzo.setForeColor(color);
  if (suave) {
    std::vector<QPointF> p(puntos.begin(), puntos.end());
    Bezier(lienzo, p);
    return;
  }
  QVector<QPointF> trazo(puntos.begin(), puntos.end());
  // The first point again closes the polygon; the early return guarantees that there is one.
  trazo.push_back(QPointF(puntos[0]));
  lienzo.polyline(trazo);
}

void DibujaPuntoCiego(platform::Canvas& lienzo, const CiegoCampo& ciego) {
  lienzo.setDrawWidth(3);
  lienzo.setForeColor(kPuntoCiego);
  const auto& l = ciego.limites;
  // The limits are stored right, left, upper, lower. Taken in index order the outline would cross
  // itself.
  Bezier(lienzo, {QPointF(l[0]), QPointF(l[2]), QPointF(l[1]), QPointF(l[3])});
}

QPoint BuscaCentroContorno(const std::vector<QPoint>& puntos, int ancho, int alto) {
  // The extremes start reversed so that the first point on the screen replaces them. With no
  // points they cancel out and the centre is (0, 0).
  int maxX = -ancho, maxY = -alto, minX = ancho, minY = alto;
  for (const QPoint& q : puntos) {
    maxX = std::max(maxX, q.x());
    maxY = std::max(maxY, q.y());
    minX = std::min(minX, q.x());
    minY = std::min(minY, q.y());
  }
  return {(maxX + minX) / 2, (maxY + minY) / 2};
}

long long RellenaCurva(platform::Canvas& lienzo, double x, double y, const QColor& relleno, std::optional<QColor> borde) {
  const int px = lienzo.pixelX(x), py = lienzo.pixelY(y);
  // Leaves before pixel() is asked for a place outside the canvas and before the fill settings
  // change.
  if (!lienzo.contains(px, py)) return 0;
  const platform::FillStyle estilo = lienzo.fillStyle();
  const QColor antes = lienzo.fillColor();
  lienzo.setFillStyle(platform::FillStyle::Solid);
  lienzo.setFillColor(relleno);
  const long long n = borde ? lienzo.floodFill(px, py, *borde, platform::FloodMode::Border)
                            : lienzo.floodFill(px, py, QColor(lienzo.pixel(px, py)), platform::FloodMode::Surface);
  // The caller's fill style and colour are put back, so a fill does not affect later drawing.
  lienzo.setFillStyle(estilo);
  lienzo.setFillColor(antes);
  return n;
}

bool DibujaMapaCampo(platform::Canvas& lienzo, const ResultadoCampo& r, int ojo, const EstiloMapaCampo& estilo) {
  if (ojo < 0 || ojo > 1) return false;
  const size_t e = static_cast<size_t>(ojo);
  platform::Canvas::Batch lote(lienzo);
  DibujaRejilla(lienzo, r.distancia, estilo.twipsMm, estilo.rejilla);
  for (size_t c = 0; c < 4; ++c) {
    const ContornoCampo& k = r.contornos[e][c];
    if (!k.hecho || !estilo.visibles[c]) continue;
    DibujaTituloCampo(lienzo, estilo.titulo);
    DibujaContorno(lienzo, k.puntos, estilo.contornos[c], estilo.suave);
  }
  if (r.ciego[e].hecho && estilo.visibles[4]) DibujaPuntoCiego(lienzo, r.ciego[e]);
  // False here means only that nothing was filled; the grid, contours and blind spot are already
  // drawn.
  if (estilo.relleno < 0 || estilo.relleno > 3) return false;
  const size_t c = static_cast<size_t>(estilo.relleno);
  const ContornoCampo& k = r.contornos[e][c];
  if (!k.hecho || !estilo.visibles[c] || k.puntos.empty()) return false;
  // The contour again over whatever crossed it, so that the fill stops at its own line.
  DibujaContorno(lienzo, k.puntos, estilo.contornos[c], estilo.suave);
  const QPoint centro = BuscaCentroContorno(k.puntos, r.anchoPantalla, r.altoPantalla);
  RellenaCurva(lienzo, centro.x(), centro.y(), estilo.colorRelleno, estilo.contornos[c]);
  return true;
}

}  // namespace veq
