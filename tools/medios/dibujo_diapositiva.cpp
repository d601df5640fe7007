#include "tools/medios/dibujo_diapositiva.h"

#include "tools/medios/diapositivas.h"

#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace veq::medios {

QFont Letra(double pixeles, bool negrita) {
  QFont f("Liberation Sans");
  f.setPixelSize(int(std::lround(pixeles)));
  f.setBold(negrita);
  return f;
}

void Base(QPainter& p, const QString& titulo) {
  p.fillRect(QRect(QPoint(0, 0), kTamanoDiapositiva), kFondo);
  p.setPen(QPen(QColor(190, 198, 214), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1, 1, kTamanoDiapositiva.width() - 2, kTamanoDiapositiva.height() - 2));
  p.setFont(Letra(30, true));
  p.setPen(kTitulo);
  p.drawText(QRectF(40, 22, 700, 44), Qt::AlignLeft | Qt::AlignVCenter, titulo);
  p.fillRect(QRectF(40, 74, kTamanoDiapositiva.width() - 80, 4), kAcento);
}

double Puntos(QPainter& p, const QRectF& zona, const QStringList& puntos, double letra) {
  p.setFont(Letra(letra));
  const QFontMetricsF fm(p.font());
  double y = zona.top();
  for (const QString& punto : puntos) {
    const QRectF caja(zona.left() + 26, y, zona.width() - 26, zona.bottom() - y);
    const QRectF usado = fm.boundingRect(caja, Qt::TextWordWrap, punto);
    p.setPen(Qt::NoPen);
    p.setBrush(kAcento);
    p.drawEllipse(QPointF(zona.left() + 9, y + fm.ascent() * 0.6), 5, 5);
    p.setPen(kTexto);
    p.drawText(caja, Qt::TextWordWrap, punto);
    y += usado.height() + letra * 0.7;
  }
  return y - zona.top();
}

void Tablero(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(40, 40, 50), 3));
  p.setBrush(kTablero);
  p.drawRoundedRect(r, 6, 6);
}

void Rotulo(QPainter& p, const QRectF& r, const QString& texto, double letra, Qt::Alignment al,
            const QColor& color, bool negrita) {
  p.setFont(Letra(letra, negrita));
  p.setPen(color);
  p.drawText(r, al | Qt::TextWordWrap, texto);
}

QImage Gabor(int diametro, double grados, double ciclos) {
  QImage img(diametro, diametro, QImage::Format_RGB32);
  const double c = (diametro - 1) / 2.0;
  const double th = grados * std::numbers::pi / 180.0;
  const double k = 2 * std::numbers::pi * ciclos / diametro;
  for (int j = 0; j < diametro; ++j)
    for (int i = 0; i < diametro; ++i) {
      const double d = std::hypot(i - c, j - c) / c;
      const double env = d >= 1 ? 0 : (d < 0.6 ? 1 : (1 - d) / 0.4);
      const double w = k * ((i - c) * std::cos(th) + (j - c) * std::sin(th));
      const int v = std::clamp(int(std::lround(128 + 110 * env * std::cos(w))), 0, 255);
      img.setPixel(i, j, qRgb(v, v, v));
    }
  return img;
}

void DiapositivaTeclas(QPainter& p, const QString& titulo, const QString (&textos)[8],
                       const QString& pie) {
  Base(p, titulo);
  const char* teclas[8] = {"F1", "F2", "F3", "F5", "F10", "F11/F12", "Enter", "Esc"};
  for (int i = 0; i < 8; ++i) {
    const double y = 100 + i * 60;
    const QRectF tecla(60, y, 130, 44);
    p.setPen(QPen(QColor(80, 90, 110), 2));
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(tecla, 7, 7);
    Rotulo(p, tecla, teclas[i], 20, Qt::AlignCenter, kTitulo, true);
    Rotulo(p, QRectF(220, y, 640, 44), textos[i], 21, Qt::AlignLeft | Qt::AlignVCenter, kTexto);
  }
  Rotulo(p, QRectF(60, 590, 780, 30), pie, 17, Qt::AlignLeft | Qt::AlignVCenter, QColor(90, 90, 110));
}

}  // namespace veq::medios
