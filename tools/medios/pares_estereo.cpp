#include "tools/medios/pares_estereo.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <random>

namespace veq::medios {

namespace {

constexpr int kLadoFigura = 160;

// The figure's outline with its centre at (cx, cy).
QPainterPath Figura(int figura, int cx, int cy) {
  QPainterPath p;
  const int r = kLadoFigura / 2;
  switch (figura) {
    case 1: p.addEllipse(QRect(cx - r, cy - r, kLadoFigura, kLadoFigura)); break;
    case 2: p.addRect(QRect(cx - r, cy - r, kLadoFigura, kLadoFigura)); break;
    default: p.addPolygon(QPolygonF(QPolygon({QPoint(cx, cy - r), QPoint(cx + r, cy + r), QPoint(cx - r, cy + r)})));
             p.closeSubpath();
  }
  return p;
}

// The card behind the figure: a light grey with a regular pattern of darker marks, the same in
// both pictures (no disparity), so the figure has something to stand out of.
QImage Tarjeta() {
  QImage im(kAnchoParEstereo, kAltoParEstereo, QImage::Format_RGB32);
  im.fill(qRgb(235, 235, 235));
  QPainter p(&im);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 170, 170));
  for (int y = 24; y < kAltoParEstereo - 16; y += 48)
    for (int x = 24 + (y / 48 % 2) * 24; x < kAnchoParEstereo - 16; x += 48) p.drawRect(x, y, 10, 10);
  return im;
}

}  // namespace

int DisparidadNivel(int nivel) {
  switch (nivel) {
    case 1: return 24;
    case 2: return 12;
    default: return 6;
  }
}

QString NombreParGenerado(int nivel, int figura, bool derecha) {
  return QStringLiteral("0%1-0%2%3.jpg").arg(nivel).arg(figura).arg(derecha ? QLatin1Char('d') : QLatin1Char('i'));
}

ParGenerado ParFigura(int nivel, int figura) {
  const int d = DisparidadNivel(nivel);
  ParGenerado par{Tarjeta(), Tarjeta()};
  const int cx = kAnchoParEstereo / 2, cy = kAltoParEstereo / 2;
  const QColor colores[] = {QColor(40, 40, 40), QColor(60, 60, 60), QColor(30, 30, 30)};
  for (bool derecha : {false, true}) {
    QImage& im = derecha ? par.derecha : par.izquierda;
    QPainter p(&im);
    p.setPen(Qt::NoPen);
    p.setBrush(colores[(figura - 1) % 3]);
    p.drawPath(Figura(figura, derecha ? cx - d / 2 : cx + d / 2, cy));
  }
  return par;
}

ParGenerado ParPuntos(int nivel, int figura) {
  const int d = DisparidadNivel(nivel);
  constexpr int kPunto = 4;
  std::mt19937 azar(static_cast<unsigned>(1000 * nivel + figura));
  // Two fields of dots of 4 × 4 pixels, black or white at random: the card, and the dots that
  // fill the strip the moved figure uncovers.
  const auto campo = [&] {
    QImage im(kAnchoParEstereo, kAltoParEstereo, QImage::Format_RGB32);
    for (int y = 0; y < kAltoParEstereo; y += kPunto)
      for (int x = 0; x < kAnchoParEstereo; x += kPunto) {
        const QRgb c = (azar() & 1) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        for (int j = 0; j < kPunto; ++j)
          for (int i = 0; i < kPunto; ++i) im.setPixel(x + i, y + j, c);
      }
    return im;
  };
  QImage izquierda = campo();
  const QImage relleno = campo();
  // The corner, whose colour is the picture's background, white in both.
  for (int j = 0; j < kPunto; ++j)
    for (int i = 0; i < kPunto; ++i) izquierda.setPixel(i, j, qRgb(255, 255, 255));
  // The right picture: the same dots, those of the figure d pixels further left.
  QImage derecha = izquierda.copy();
  const QPainterPath forma = Figura(figura, kAnchoParEstereo / 2, kAltoParEstereo / 2);
  for (int y = 0; y < kAltoParEstereo; ++y)
    for (int x = 0; x < kAnchoParEstereo; ++x) {
      const bool enFigura = forma.contains(QPointF(x + 0.5, y + 0.5));
      if (enFigura && x - d >= 0) derecha.setPixel(x - d, y, izquierda.pixel(x, y));
      if (enFigura && !forma.contains(QPointF(x + d + 0.5, y + 0.5))) derecha.setPixel(x, y, relleno.pixel(x, y));
    }
  return {izquierda, derecha};
}

}  // namespace veq::medios
