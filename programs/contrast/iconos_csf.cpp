/*
 * Paints the three button pictures with vector strokes, so no image files are needed. ImagenCSF
 * hands IconoPropio a painting callback that runs Glifo, which picks the drawing and builds it
 * from Tabla and Flecha. Each helper sets the pen and brush it needs, so none relies on what was
 * drawn before.
 */
#include "programs/contrast/iconos_csf.h"

#include "shell/iconos.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

namespace veq {

namespace {

const QColor kTrazo(244, 246, 250);
const QColor kCeldas(150, 200, 255);

// A small table of 4 columns and 3 rows in the rectangle r, the header row filled.
void Tabla(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kTrazo, 4));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  const double fila = r.height() / 3, columna = r.width() / 4;
  // Filled after the frame but before the dividing lines, which would otherwise be hidden across
  // the header row.
  p.fillRect(QRectF(r.left(), r.top(), r.width(), fila), kCeldas);
  for (int k = 1; k < 3; ++k) p.drawLine(QPointF(r.left(), r.top() + k * fila), QPointF(r.right(), r.top() + k * fila));
  for (int k = 1; k < 4; ++k)
    p.drawLine(QPointF(r.left() + k * columna, r.top()), QPointF(r.left() + k * columna, r.bottom()));
}

void Flecha(QPainter& p, QPointF desde, QPointF hasta) {
  p.setPen(QPen(kTrazo, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(desde, hasta);
  // The sign of the x direction mirrors the head, so only horizontal arrows come out right. Ending
  // at x 80 from 52, the tip is at 84 and the base at 72.
  const double s = hasta.x() > desde.x() ? 1 : -1;
  p.setPen(Qt::NoPen);
  p.setBrush(kTrazo);
  p.drawPolygon(QPolygonF{hasta + QPointF(4 * s, 0), hasta + QPointF(-8 * s, -8), hasta + QPointF(-8 * s, 8)});
}

void Glifo(QPainter& p, IconoCSF icono) {
  switch (icono) {
    case IconoCSF::CambiaSoC: {
      QFont f(QStringLiteral("Arial"));
      f.setBold(true);
      f.setPixelSize(36);
      p.setFont(f);
      p.setPen(kTrazo);
      p.drawText(QRectF(12, 12, 36, 40), Qt::AlignCenter, QStringLiteral("S"));
      p.drawText(QRectF(52, 48, 36, 40), Qt::AlignCenter, QStringLiteral("C"));
      Flecha(p, QPointF(52, 30), QPointF(80, 30));
      Flecha(p, QPointF(48, 70), QPointF(20, 70));
      break;
    }
    case IconoCSF::VerTablas:
      Tabla(p, QRectF(18, 26, 64, 48));
      break;
    case IconoCSF::Defecto: {
      Tabla(p, QRectF(14, 16, 52, 40));
      // A turn back to the installed tables, under the table.
      p.setPen(QPen(kTrazo, 6, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      // Qt counts sixteenths of a degree, counterclockwise from three o'clock: the arc runs from
      // the top through left and bottom to the right, and the head sits on its top end.
      p.drawArc(QRectF(40, 44, 40, 40), 90 * 16, 270 * 16);
      p.setPen(Qt::NoPen);
      p.setBrush(kTrazo);
      p.drawPolygon(QPolygonF{QPointF(60, 34), QPointF(72, 44), QPointF(60, 54)});
      break;
    }
  }
}

}  // namespace

QImage ImagenCSF(IconoCSF icono, int ladoPixeles) {
  return IconoPropio(ladoPixeles, [icono](QPainter& p) { Glifo(p, icono); });
}

}  // namespace veq
