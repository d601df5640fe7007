/*
 * Paints the administration program's pictures from shapes and text instead of loading them.
 * PintaImagenAdmin makes a transparent image of the wanted size, opens one painter on it and hands
 * that, with the image's full rectangle, to the helper the enum value selects. The helpers take
 * their main measures from that rectangle, so proportions hold at different sizes. Each helper
 * sets the pen and brush it needs and leaves them changed, which does no harm because a painter
 * serves a single picture.
 */
#include "admin/imagenes_admin.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace veq {

namespace {

// The administration program's own look: flat panels in the theme's colours, framed in light.
const QColor kPanel(90, 71, 112);
const QColor kLista(71, 78, 112);
const QColor kTexto(233, 237, 244);
const QColor kMarco(4, 25, 44);

void Fondo(QPainter& p, const QRectF& r, int variante) {
  // Each panel its own shade, darker towards the bottom.
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  // The factor is a percentage: variant 0 gives 100, the plain colour, variant 3 gives 124 and
  // variant 5 gives 140; variant 6 starts again at 100.
  g.setColorAt(0, kLista.lighter(100 + 8 * (variante % 6)));
  g.setColorAt(1, kMarco);
  p.fillRect(r, g);
}

void Boton(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kTexto, std::max(1.0, r.height() / 30)));
  p.setBrush(kPanel);
  const double radio = r.height() / 4;
  // Half the pen's width falls outside the outline. The inset of 2 pixels holds that half for pens
  // up to 4 wide, which is a height of 120.
  p.drawRoundedRect(r.adjusted(2, 2, -2, -2), radio, radio);
}

// A disc framed in light holding `marca`: the logos of this program and of the hub.
void Disco(QPainter& p, const QRectF& r, const QColor& fondo, const QString& marca) {
  const double lado = std::min(r.width(), r.height());
  p.setPen(QPen(kTexto, std::max(1.0, lado / 25)));
  p.setBrush(fondo);
  // The radius leaves room for the frame: with a side of 100 it is 46 and the pen 4 wide, so the
  // ring ends at 48, inside the 50 available.
  p.drawEllipse(r.center(), lado / 2 - lado / 25, lado / 2 - lado / 25);
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  // Longer marks get smaller letters: on a side of 100, "?" gets 80 pixels, "Adm" 26 and "Ovrin"
  // 16. The inner maximum prevents a division by zero for an empty mark, the outer one a pixel
  // size of 0, which Qt does not accept.
  f.setPixelSize(std::max(1, static_cast<int>(lado * 0.5 / std::max<qsizetype>(1, marca.size()) * 1.6)));
  p.setFont(f);
  p.drawText(r, Qt::AlignCenter, marca);
}

void Fin(QPainter& p, const QRectF& r) {
  const double lado = std::min(r.width(), r.height());
  const QPointF c = r.center();
  p.setPen(QPen(kTexto, lado / 12, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. Starting at 120
  // and sweeping 300 degrees ends at 60, which leaves a gap at the top for the upright stroke
  // drawn next.
  p.drawArc(QRectF(c.x() - lado / 3, c.y() - lado / 3, 2 * lado / 3, 2 * lado / 3), 120 * 16, 300 * 16);
  p.drawLine(QPointF(c.x(), c.y() - lado / 2.5), QPointF(c.x(), c.y()));
}

// A sheet coming out of a printer.
void Impresora(QPainter& p, const QRectF& r) {
  const double l = std::min(r.width(), r.height());
  const QPointF o = r.center() - QPointF(l / 2, l / 2);
  p.setPen(QPen(kTexto, std::max(1.0, l / 20)));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(o.x() + l * 0.25, o.y() + l * 0.08, l * 0.5, l * 0.4));
  // The body is painted after the sheet to hide its lower end: the sheet reaches down to 0.48 of
  // the side and the body begins at 0.42.
  p.setBrush(kPanel);
  p.drawRoundedRect(QRectF(o.x() + l * 0.08, o.y() + l * 0.42, l * 0.84, l * 0.4), l / 12, l / 12);
}

// The order choice's marker: a triangle pointing at the caption.
void Marca(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(kTexto);
  const QPointF puntos[] = {r.topLeft(), QPointF(r.right(), r.center().y()), r.bottomLeft()};
  p.drawPolygon(puntos, 3);
}

}  // namespace

QImage PintaImagenAdmin(ImagenAdmin imagen, QSize tamano, int variante) {
  // An empty size becomes 1 × 1, since a QImage without pixels is null and cannot be painted on. A
  // new image's pixels are undefined, hence the transparent fill.
  QImage im(tamano.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  im.fill(Qt::transparent);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, im.width(), im.height());
  switch (imagen) {
    case ImagenAdmin::Fondo: Fondo(p, r, variante); break;
    case ImagenAdmin::Boton: Boton(p, r); break;
    case ImagenAdmin::Logo: Disco(p, r, kMarco, QStringLiteral("Adm")); break;
    case ImagenAdmin::Fin: Fin(p, r); break;
    case ImagenAdmin::Ayuda: Disco(p, r, kPanel, QStringLiteral("?")); break;
    case ImagenAdmin::Fecha: Boton(p, r); break;
    case ImagenAdmin::LogoHub: Disco(p, r, kLista, QStringLiteral("Ovrin")); break;
    case ImagenAdmin::Impresora: Impresora(p, r); break;
    case ImagenAdmin::Marca: Marca(p, r); break;
  }
  return im;
}

}  // namespace veq
