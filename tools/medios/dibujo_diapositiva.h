// The look every help slide shares: background, title bar, bullet points and labels, so the
// slides of all programs read as one set.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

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

}  // namespace veq::medios
