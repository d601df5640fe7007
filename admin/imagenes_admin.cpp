#include "admin/imagenes_admin.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace veq {

namespace {

const QColor kVioleta(90, 71, 112);
const QColor kAzul(71, 78, 112);
const QColor kClaro(233, 237, 244);
const QColor kOro(236, 196, 84);

void Fondo(QPainter& p, const QRectF& r, int variante) {
  // Each panel its own shade of the suite's violet and blue.
  const int tono = 20 * (variante % 6);
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(40 + tono / 2, 34, 70 + tono));
  g.setColorAt(1, QColor(12, 20, 40 + tono / 2));
  p.fillRect(r, g);
}

void Boton(QPainter& p, const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(132, 112, 160));
  g.setColorAt(0.5, kVioleta);
  g.setColorAt(1, QColor(58, 44, 76));
  p.setPen(QPen(kClaro.darker(130), std::max(1.0, r.height() / 40)));
  p.setBrush(g);
  const double radio = r.height() / 6;
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radio, radio);
}

void Logo(QPainter& p, const QRectF& r) {
  const double lado = std::min(r.width(), r.height());
  const QPointF c = r.center();
  p.setPen(QPen(kOro, lado / 30));
  p.setBrush(kAzul);
  p.drawEllipse(c, lado / 2 - lado / 30, lado / 2 - lado / 30);
  // A key across the disc: the administrator's program.
  p.setPen(QPen(kClaro, lado / 14, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(c.x() - lado / 6, c.y()), lado / 8, lado / 8);
  p.drawLine(QPointF(c.x() - lado / 24, c.y()), QPointF(c.x() + lado / 3, c.y()));
  p.drawLine(QPointF(c.x() + lado / 4, c.y()), QPointF(c.x() + lado / 4, c.y() + lado / 9));
}

void Fin(QPainter& p, const QRectF& r) {
  const double lado = std::min(r.width(), r.height());
  const QPointF c = r.center();
  p.setPen(QPen(kClaro, lado / 12, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c.x() - lado / 3, c.y() - lado / 3, 2 * lado / 3, 2 * lado / 3), 120 * 16, 300 * 16);
  p.drawLine(QPointF(c.x(), c.y() - lado / 2.5), QPointF(c.x(), c.y()));
}

void Ayuda(QPainter& p, const QRectF& r) {
  const double lado = std::min(r.width(), r.height());
  p.setPen(QPen(kClaro, lado / 20));
  p.setBrush(kVioleta);
  p.drawEllipse(r.center(), lado / 2 - lado / 20, lado / 2 - lado / 20);
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  f.setPixelSize(std::max(1, static_cast<int>(lado * 0.6)));
  p.setFont(f);
  p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
}

void LogoHub(QPainter& p, const QRectF& r) {
  const double lado = std::min(r.width(), r.height());
  const QPointF c = r.center();
  p.setPen(QPen(kOro, lado / 30));
  p.setBrush(QColor(60, 60, 180));
  p.drawEllipse(c, lado / 2 - lado / 30, lado / 2 - lado / 30);
  QPainterPath ojo;
  const double w = lado * 0.38, h = lado * 0.2;
  ojo.moveTo(c.x() - w, c.y());
  ojo.quadTo(c.x(), c.y() - 2 * h, c.x() + w, c.y());
  ojo.quadTo(c.x(), c.y() + 2 * h, c.x() - w, c.y());
  p.setPen(QPen(kClaro, lado / 30));
  p.setBrush(QColor(245, 245, 250));
  p.drawPath(ojo);
  p.setBrush(kAzul);
  p.drawEllipse(c, h * 0.8, h * 0.8);
}

}  // namespace

QImage PintaImagenAdmin(ImagenAdmin imagen, QSize tamano, int variante) {
  QImage im(tamano.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  im.fill(Qt::transparent);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, im.width(), im.height());
  switch (imagen) {
    case ImagenAdmin::Fondo: Fondo(p, r, variante); break;
    case ImagenAdmin::Boton: Boton(p, r); break;
    case ImagenAdmin::Logo: Logo(p, r); break;
    case ImagenAdmin::Fin: Fin(p, r); break;
    case ImagenAdmin::Ayuda: Ayuda(p, r); break;
    case ImagenAdmin::Fecha: Boton(p, r); break;
    case ImagenAdmin::LogoHub: LogoHub(p, r); break;
  }
  return im;
}

}  // namespace veq
