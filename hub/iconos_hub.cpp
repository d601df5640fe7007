/*
 * Draws the hub's pictures as vector shapes, at whatever size is asked for. PintaImagenHub clears
 * a transparent image, opens an antialiased painter on it and hands both the painter and the full
 * rectangle to one drawing function chosen by the enum. Those functions derive nearly all measures
 * from the rectangle's height or shorter side, so a picture keeps its proportions when scaled. Pen
 * and brush stay set on the shared painter between steps, so each shape depends on what was set
 * last.
 */
#include "hub/iconos_hub.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace veq {

namespace {

// The suite's accents: the violet of the panels and the blue of the cover, lit from above.
const QColor kVioleta(90, 71, 112);
const QColor kAzul(71, 78, 112);
const QColor kClaro(233, 237, 244);
const QColor kOro(236, 196, 84);

// A radius of half the height turns the ends into semicircles; the square form rounds by an
// eighth. At 40 high that is 20 against 5.
void Boton(QPainter& p, const QRectF& r, bool redondo) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(132, 112, 160));
  g.setColorAt(0.5, kVioleta);
  g.setColorAt(1, QColor(58, 44, 76));
  p.setPen(QPen(kClaro.darker(130), std::max(1.0, r.height() / 40)));
  p.setBrush(g);
  const double radio = redondo ? r.height() / 2 : r.height() / 8;
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radio, radio);
  // A soft highlight on the upper half.
  QRectF brillo = r.adjusted(r.height() / 8, r.height() / 10, -r.height() / 8, -r.height() * 0.55);
  // The highlight fades to zero alpha at its lower edge, so no seam shows where it ends. On a
  // button 40 high it runs from 4 to 18.
  QLinearGradient b(brillo.topLeft(), brillo.bottomLeft());
  b.setColorAt(0, QColor(255, 255, 255, 70));
  b.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(b);
  p.drawRoundedRect(brillo, radio * 0.8, radio * 0.8);
}

// The emblem: an eye over a Gabor-like striped disc.
void Escudo(QPainter& p, const QRectF& r) {
  const double lado = std::min(r.width(), r.height());
  const QPointF c = r.center();
  QRadialGradient fondo(c, lado / 2);
  fondo.setColorAt(0, QColor(120, 130, 190));
  fondo.setColorAt(1, kAzul.darker(140));
  p.setPen(QPen(kOro, lado / 40));
  p.setBrush(fondo);
  // The radius is shortened because the pen straddles the path: with a side of 200 the radius is
  // 95, the pen 5 wide, and the rim ends at 97.5, inside the 100 available.
  p.drawEllipse(c, lado / 2 - lado / 40, lado / 2 - lado / 40);
  // The eye.
  QPainterPath ojo;
  const double w = lado * 0.40, h = lado * 0.22;
  // A quadratic curve rises only half way to its control point, so a control at 2h puts the lid at
  // h.
  ojo.moveTo(c.x() - w, c.y());
  ojo.quadTo(c.x(), c.y() - 2 * h, c.x() + w, c.y());
  ojo.quadTo(c.x(), c.y() + 2 * h, c.x() - w, c.y());
  p.setPen(QPen(kClaro, lado / 30));
  p.setBrush(QColor(245, 245, 250));
  p.drawPath(ojo);
  // The iris as a striped patch.
  p.save();
  QPainterPath iris;
  iris.addEllipse(c, h * 0.9, h * 0.9);
  // The clip is set before the translation because its path is in untranslated coordinates. The
  // restore below drops clip, shift and rotation together, so the pupil can again be centred on c.
  p.setClipPath(iris);
  p.translate(c);
  p.rotate(-15);
  const double raya = h / 3;
  for (int i = -6; i <= 6; ++i) {
    // For negative odd i the remainder is -1, still true, so the colours alternate across zero.
    // The gaps, half a step wide, show the white of the eye.
    p.fillRect(QRectF(i * raya, -h, raya / 2, 2 * h), i % 2 ? QColor(40, 40, 70) : QColor(180, 190, 230));
  }
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 30));
  p.drawEllipse(c, h * 0.28, h * 0.28);
}

void Paciente(QPainter& p, const QRectF& r) {
  const double lado = std::min(r.width(), r.height());
  const QPointF c = r.center();
  p.setPen(Qt::NoPen);
  p.setBrush(kVioleta);
  p.drawRoundedRect(QRectF(c.x() - lado / 2, c.y() - lado / 2, lado, lado), lado / 6, lado / 6);
  p.setBrush(kClaro);
  p.drawEllipse(QPointF(c.x(), c.y() - lado * 0.12), lado * 0.18, lado * 0.18);
  QPainterPath cuerpo;
  // The head ends 0.06 of the side below the centre and the body starts at 0.1, leaving a thin gap
  // between them.
  cuerpo.addRoundedRect(QRectF(c.x() - lado * 0.32, c.y() + lado * 0.1, lado * 0.64, lado * 0.34), lado * 0.15,
                        lado * 0.15);
  p.drawPath(cuerpo);
}

void Ayuda(QPainter& p, const QRectF& r) {
  const double lado = std::min(r.width(), r.height());
  const QPointF c = r.center();
  p.setPen(QPen(kClaro, lado / 16));
  p.setBrush(QColor(52, 85, 125));
  p.drawEllipse(c, lado / 2 - lado / 16, lado / 2 - lado / 16);
  QFont f(QStringLiteral("DejaVu Sans"));
  // Qt rejects a pixel size of zero, which a side of 1 would give after truncation.
  f.setPixelSize(std::max(1, static_cast<int>(lado * 0.6)));
  f.setBold(true);
  p.setFont(f);
  p.setPen(kClaro);
  p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
}

void Logo(QPainter& p, const QRectF& r, bool administracion) {
  const double lado = std::min(r.width(), r.height());
  const QRectF q(r.center().x() - lado / 2, r.center().y() - lado / 2, lado, lado);
  QLinearGradient g(q.topLeft(), q.bottomRight());
  g.setColorAt(0, administracion ? QColor(70, 120, 170) : QColor(120, 150, 90));
  g.setColorAt(1, administracion ? QColor(30, 50, 90) : QColor(50, 80, 40));
  p.setPen(QPen(kClaro, lado / 30));
  p.setBrush(g);
  p.drawRoundedRect(q.adjusted(2, 2, -2, -2), lado / 6, lado / 6);
  if (administracion) {
    // A folder of records with a key.
    p.setPen(Qt::NoPen);
    p.setBrush(kOro);
    p.drawRoundedRect(QRectF(q.left() + lado * 0.2, q.top() + lado * 0.3, lado * 0.6, lado * 0.42), lado / 20,
                      lado / 20);
    p.setBrush(kClaro);
    for (int i = 0; i < 3; ++i)
      p.drawRect(QRectF(q.left() + lado * 0.28, q.top() + lado * (0.38 + 0.1 * i), lado * 0.44, lado * 0.04));
  } else {
    p.setPen(QPen(kClaro, lado / 14, Qt::SolidLine, Qt::RoundCap));
    // Without this the tile's gradient brush would still be active and fill the ring.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(q.center(), lado * 0.25, lado * 0.25);
    p.drawLine(q.center(), q.center() + QPointF(lado * 0.18, -lado * 0.12));
  }
}

}  // namespace

QImage PintaImagenHub(ImagenHub imagen, QSize tamano) {
  // A painter cannot open on an empty image, so each dimension is raised to at least 1: 0 by 20
  // becomes 1 by 20.
  tamano = tamano.expandedTo(QSize(1, 1));
  QImage img(tamano, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels; the areas the shapes leave uncovered need this fill.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, tamano.width(), tamano.height());
  switch (imagen) {
    case ImagenHub::Escudo: Escudo(p, r); break;
    case ImagenHub::BotonCuadrado: Boton(p, r, false); break;
    case ImagenHub::BotonRedondo: Boton(p, r, true); break;
    case ImagenHub::Paciente: Paciente(p, r); break;
    case ImagenHub::Ayuda: Ayuda(p, r); break;
    case ImagenHub::LogoAdministracion: Logo(p, r, true); break;
    case ImagenHub::LogoFamilia: Logo(p, r, false); break;
  }
  return img;
}

}  // namespace veq
