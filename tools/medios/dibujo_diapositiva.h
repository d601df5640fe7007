// The look every help slide shares: background, title bar, bullet points and labels, so the
// slides of all programs read as one set.
#pragma once

#include "tools/medios/diapositivas.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QSize>
#include <QStringList>
#include <functional>
#include <variant>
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

// The four figure colours of the figure tests, and one of their figures (0 circle, 1 square,
// 2 triangle, 3 cross), `lado` pixels across, of the square's area, on the board grey.
inline const QColor kColoresFiguras[4] = {QColor(255, 255, 0), QColor(0, 0, 255), QColor(255, 0, 0),
                                          QColor(0, 255, 0)};
QImage FiguraPrueba(int forma, int color, int lado);
// The fixation cross of the figure tests' board, centred on c.
void CruzFijacion(QPainter& p, const QPointF& c);

// A Gabor patch on a grey board: mean grey, cosine stripes, flat top and soft edge; the tilt
// in degrees leans the stripes' tops to the right when positive, as the tests draw them.
QImage Gabor(int diametro, double grados, double ciclos);

// ---- The slide builder ---------------------------------------------------------------------
// How a program adds its help slides: in its own diapositivas_<program>.cpp, a function of the
// language returns PintaDiapositivas() of its `Diapositiva` list -- each slide a title and its
// elements in the order they are painted: bullet points, labels, pictures (a patch, a button's
// own icon), flat boxes, stimulus boards and, for a sketch no element describes, a
// `pieza::Dibujo` of its own. The keys slide comes whole from `DiapositivaTeclas`, whose texts
// are written once here; a program names only the lines it words its own way. Then genera.cpp
// lists the function with the program's help folders, CMakeLists.txt its slide files, and the
// tests' tables the new set.

enum class Tecla { F1, F2, F3, F5, F10, F11, F12, F11F12, Enter, Esc };

namespace pieza {

struct Puntos {
  QRectF zona;
  QStringList puntos;
  double letra = 19;
};

struct Rotulo {
  QRectF caja;
  QString texto;
  double letra = 17;
  Qt::Alignment al = Qt::AlignCenter;
  QColor color = kTexto;
  bool negrita = false;
};

struct Imagen {
  QPointF arriba;  // top left corner
  QImage imagen;
};

struct Relleno {
  QRectF caja;
  QColor color;
};

struct Tablero {
  QRectF caja;
};

// What a key does, in the language of the slide.
struct LineaTecla {
  Tecla tecla;
  QString texto;
};

// The key caps in a column with what each does beside them, and a closing line. With
// `separadas` the caps are narrower, closer and drawn with a lower edge, so nine lines fit.
struct Teclas {
  std::vector<LineaTecla> lineas;
  QString pie;
  bool separadas = false;
};

struct Dibujo {
  std::function<void(QPainter&)> dibuja;
};

}  // namespace pieza

using Elemento = std::variant<pieza::Puntos, pieza::Rotulo, pieza::Imagen, pieza::Relleno,
                              pieza::Tablero, pieza::Teclas, pieza::Dibujo>;

struct Diapositiva {
  QString titulo;
  std::vector<Elemento> elementos;
};

// What a key does during a test, as every test that has the key says it.
QString TextoTecla(Tecla tecla, Idioma idioma);

// The keys slide of a test: the keys in `teclas` order, each with the shared text unless
// `propios` words it otherwise, under the shared title and over the shared closing line.
// F11 and F12 on caps of their own make the slide's nine-line layout.
Diapositiva DiapositivaTeclas(Idioma idioma, const std::vector<Tecla>& teclas,
                              const std::vector<pieza::LineaTecla>& propios = {});

// The keys of the Gabor tests, F11 and F12 on one key cap.
inline const std::vector<Tecla> kTeclasGabor = {Tecla::F1,  Tecla::F2,     Tecla::F3,    Tecla::F5,
                                                Tecla::F10, Tecla::F11F12, Tecla::Enter, Tecla::Esc};

// Paints the slides, one picture each.
std::vector<QImage> PintaDiapositivas(const std::vector<Diapositiva>& diapositivas);

}  // namespace veq::medios
