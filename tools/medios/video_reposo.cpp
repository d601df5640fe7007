/*
 * Paints one frame of the loop from nothing but its index: a sky gradient, then three glows laid
 * over it. Everything that moves derives from one angle, so frames can be drawn in any order and
 * no state passes between them.
 */
#include "tools/medios/video_reposo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace veq::medios {

QImage CuadroReposo(int cuadro, int cuadros, QSize tamano) {
  QImage img(tamano, QImage::Format_RGB32);
  const double w = tamano.width();
  const double h = tamano.height();
  // One turn of every motion per loop, so the loop has no seam.
  const double a = 2 * std::numbers::pi * cuadro / std::max(1, cuadros);

  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient cielo(0, 0, 0, h);
  cielo.setColorAt(0, QColor::fromHsvF(0.60 + 0.03 * std::sin(a), 0.45, 0.55));
  cielo.setColorAt(1, QColor::fromHsvF(0.72 + 0.03 * std::cos(a), 0.40, 0.35));
  p.fillRect(img.rect(), cielo);

  // Three soft glows on slow closed paths, in calm blues, greens and violets.
  struct Luz {
    double cx, cy, rx, ry, vueltas, fase, radio, tono;
  };
  const Luz luces[] = {
      {0.30, 0.45, 0.15, 0.12, 1, 0.0, 0.45, 0.52},
      {0.68, 0.55, 0.14, 0.16, -1, 2.1, 0.40, 0.80},
      {0.50, 0.35, 0.22, 0.10, 2, 4.2, 0.30, 0.40},
  };
  p.setPen(Qt::NoPen);
  // Screen blending leaves the picture unchanged where the source is black, so each glow fades out
  // at its rim without an edge.
  p.setCompositionMode(QPainter::CompositionMode_Screen);
  for (const Luz& l : luces) {
    // Whole values of `vueltas` bring every glow back to its start after a loop; 0.5 would leave
    // it across the path.
    const double ang = a * l.vueltas + l.fase;
    const QPointF c(w * (l.cx + l.rx * std::cos(ang)), h * (l.cy + l.ry * std::sin(ang)));
    const double r = h * l.radio * (1.0 + 0.12 * std::sin(a + l.fase));
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor::fromHsvF(l.tono, 0.35, 0.75));
    g.setColorAt(1, QColor(0, 0, 0));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
  }
  return img;
}

}  // namespace veq::medios
