/*
 * Draws the visual field test's button pictures with QPainter. ImagenCampo hands IconoPropio a
 * callback that runs Glifo, which picks a drawing by icon and builds it from the shared grid, map
 * and contour helpers. Glifo works in fixed coordinates around (50, 50), whatever pixel side is
 * asked for. The drawing helpers leave their pen and brush set on the painter, so the order of
 * calls matters.
 */
#include "programs/visual_field/iconos_campo.h"

#include "shell/iconos.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace veq {

namespace {

const QColor kTrazo(244, 246, 250);
const QColor kVerde(96, 214, 120);
const QColor kAmbar(255, 196, 64);

QPen Pluma(const QColor& c, double ancho) {
  QPen p(c, ancho);
  p.setCapStyle(Qt::RoundCap);
  p.setJoinStyle(Qt::RoundJoin);
  return p;
}

// Rings and axes of a field map centred at c.
void Rejilla(QPainter& p, QPointF c, double r) {
  p.setBrush(Qt::NoBrush);
  p.setPen(Pluma(QColor(180, 196, 222), 2));
  for (double k : {0.45, 0.8}) p.drawEllipse(c, r * k, r * k);
  p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
  p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
}

// A closed contour through points around c, smooth or as a polygon.
QPolygonF Contorno(QPointF c, double r) {
  // Uneven fractions of r, one per 60 degrees, make the outline irregular; the first vertex lies
  // 0.95 r to the right.
  const double radios[] = {0.95, 0.7, 0.85, 0.6, 0.9, 0.75};
  QPolygonF puntos;
  for (int i = 0; i < 6; ++i) {
    const double a = i * std::numbers::pi / 3;
    // The sine is negated because painter y grows downwards, so the points run anticlockwise.
    puntos << c + QPointF(std::cos(a), -std::sin(a)) * (r * radios[i]);
  }
  return puntos;
}

void Mapa(QPainter& p, QPointF c, double r, const QColor& color) {
  // The grid goes first so that the contour lies over it, and the empty brush it leaves keeps the
  // polygon unfilled.
  Rejilla(p, c, r);
  p.setPen(Pluma(color, 4));
  p.drawPolygon(Contorno(c, r));
}

void Suave(QPainter& p, QPointF c, double r) {
  const QPolygonF q = Contorno(c, r);
  QPainterPath camino(q[0]);
  for (int i = 0; i < q.size(); ++i) {
    const QPointF a = q[i], b = q[(i + 1) % q.size()];
    const QPointF m = (a + b) / 2;
    // Vertices serve as control points and the sides' midpoints as ends, so neighbouring curves
    // share a tangent where they meet.
    camino.quadTo(a, m);
  }
  camino.closeSubpath();
  p.setPen(Pluma(kVerde, 4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(camino);
}

void Glifo(QPainter& p, IconoCampo icono) {
  const QPointF centro(50, 50);
  switch (icono) {
    case IconoCampo::Graficos: Mapa(p, centro, 36, kVerde); break;
    case IconoCampo::Figura:
      Mapa(p, QPointF(32, 50), 20, kVerde);
      Mapa(p, QPointF(68, 50), 20, kAmbar);
      break;
    case IconoCampo::Ciego:
      p.setPen(Pluma(kTrazo, 4));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(centro, 34, 22);
      p.setBrush(QColor(110, 210, 240));
      p.drawEllipse(centro, 12, 12);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(10, 10, 20));
      p.drawEllipse(QPointF(72, 42), 7, 7);
      break;
    case IconoCampo::SinFalsos:
    case IconoCampo::Falsos:
      // Both states share these nine dots, five light and four amber; the flag ImagenCampo passes
      // is what tells them apart.
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
          p.setBrush((i + j) % 2 ? kAmbar : kTrazo);
          p.drawEllipse(QPointF(26 + 24 * i, 26 + 24 * j), 7, 7);
        }
      break;
    case IconoCampo::SinInterpola:
      Rejilla(p, centro, 38);
      p.setPen(Pluma(kVerde, 4));
      p.drawPolygon(Contorno(centro, 38));
      break;
    case IconoCampo::Interpola:
      Rejilla(p, centro, 38);
      Suave(p, centro, 38);
      break;
    case IconoCampo::Dinamico:
      Rejilla(p, centro, 38);
      p.setPen(Pluma(kAmbar, 6));
      // An arrow whose tip at (62, 38) points in towards the centre.
      p.drawLine(QPointF(84, 16), QPointF(62, 38));
      p.drawLine(QPointF(62, 38), QPointF(62, 26));
      p.drawLine(QPointF(62, 38), QPointF(74, 38));
      break;
    case IconoCampo::Estatico:
      Rejilla(p, centro, 38);
      p.setPen(Qt::NoPen);
      p.setBrush(kAmbar);
      for (const QPointF& q : {QPointF(28, 28), QPointF(72, 30), QPointF(30, 72), QPointF(70, 70), QPointF(50, 22)})
        p.drawEllipse(q, 6, 6);
      break;
    case IconoCampo::Defecto: {
      p.setPen(Pluma(kTrazo, 7));
      p.setBrush(Qt::NoBrush);
      // Qt counts arcs in sixteenths of a degree: this one runs from 60 anticlockwise through 290,
      // leaving a gap of 70 beside the arrow head.
      p.drawArc(QRectF(22, 22, 56, 56), 60 * 16, 290 * 16);
      p.setPen(Qt::NoPen);
      p.setBrush(kTrazo);
      p.drawPolygon(QPolygonF{QPointF(56, 8), QPointF(72, 26), QPointF(50, 32)});
      break;
    }
  }
}

}  // namespace

QImage ImagenCampo(IconoCampo icono, int ladoPixeles) {
  return IconoPropio(ladoPixeles, [icono](QPainter& p) { Glifo(p, icono); }, icono == IconoCampo::SinFalsos);
}

}  // namespace veq
