// The look every help slide shares: background, title bar, bullet points and labels, so the
// slides of all programs read as one set.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QSize>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace veq::medios {

inline const QColor kFondo(246, 247, 251);
inline const QColor kTitulo(24, 44, 96);
inline const QColor kTexto(30, 30, 40);
inline const QColor kAcento(230, 120, 30);
inline const QColor kTablero(128, 128, 128);
inline const QColor kFijacion(255, 230, 60);

QFont Letra(double pixeles, bool negrita = false);

// A slide's background and title. The top right corner stays clear: the program prints the
// slide's number there.
void Base(QPainter& p, const QString& titulo);

// Bullet points in a column; returns the height used.
double Puntos(QPainter& p, const QRectF& zona, const QStringList& puntos, double letra = 19);

// A grey stimulus board with a dark rim.
void Tablero(QPainter& p, const QRectF& r);

// Wrapped text in a box.
void Rotulo(QPainter& p, const QRectF& r, const QString& texto, double letra = 17,
            Qt::Alignment al = Qt::AlignCenter, const QColor& color = kTexto, bool negrita = false);

// A Gabor patch on a grey board: mean grey, cosine stripes, flat top and soft edge; the tilt
// in degrees leans the stripes' tops to the right when positive, as the tests draw them.
QImage Gabor(int diametro, double grados, double ciclos);

// The keys slide of the Gabor tests whose F11 and F12 share one key cap: the eight keys, what
// each does (textos[0..7]) and a closing line.
void DiapositivaTeclas(QPainter& p, const QString& titulo, const QString (&textos)[8],
                       const QString& pie);

// Paints a set of slides, each drawn by one function from the set's texts.
template <typename Textos>
std::vector<QImage> PintaDiapositivas(QSize tamano, const Textos& t,
                                      std::initializer_list<void (*)(QPainter&, const Textos&)> dibuja) {
  std::vector<QImage> diapositivas;
  for (auto* d : dibuja) {
    QImage img(tamano, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    d(p, t);
    p.end();
    diapositivas.push_back(img);
  }
  return diapositivas;
}

}  // namespace veq::medios
