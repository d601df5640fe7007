/*
 * Makes the help images of the visual threshold test in the language asked for. Texts come first,
 * Declara lays them out as three explanatory slides and one of keys, and PintaDiapositivas renders
 * the list. Two slides carry a drawing, run as a callback that reads the Textos by reference, so
 * those texts must stay alive until rendering ends. The drawings use small invented data: a board
 * of 5 by 3 cells and a map of the same shape.
 */
#include "tools/medios/diapositivas_umbral.h"

#include "tools/medios/dibujo_diapositiva.h"

#include <QPainter>
#include <QStringList>
#include <cmath>

namespace veq::medios {

namespace {

// Unlike the other strings, the last group belongs to the keys slide, one per key. espacio names
// its key inside the text because it is drawn as a plain label and not through DiapositivaTeclas.
struct Textos {
  QString titulo[3];
  QStringList puntos[3];
  QString niveles, marcado, noPresentado;
  QString esc, enter, f1, f3, f5, espacio;
};

// The points and the map agree on a scale of 14 levels, so a change there also affects the greys
// in Mapa. A step every presentation time / 11 means the full climb is longer than that time: with
// 1.1 s, a level lasts 0.1 s and all 14 take 1.4 s. Both languages must fill the same fields.
Textos TextosEspanol() {
  Textos t;
  t.titulo[0] = "Umbrales de campo: qué ve el paciente";
  t.puntos[0] = {
      "La pantalla se divide en una cuadrícula; el paciente mira la marca de fijación del centro.",
      "En cada celda, en orden al azar, aparece un disco casi del color del fondo que sube 14 "
      "niveles de contraste, uno cada tiempo de presentación / 11.",
      "El paciente pulsa en cuanto lo ve: el nivel alcanzado es el umbral de ese punto.",
      "Sin respuesta al acabar el tiempo de espera, el punto cuenta como fallado.",
  };
  t.niveles = "Contraste 0.050 ... 1.000";
  t.titulo[1] = "La pantalla principal";
  t.puntos[1] = {
      "Datos: distancia, tiempos de presentación, espera y tratamiento, tamaño del blanco y de "
      "la fijación, divisiones en vertical (las horizontales siguen a la pantalla).",
      "Pinche en una fila para el deslizador, o escriba el valor y pulse Enter.",
      "Los iconos de la izquierda cambian marca de blanco, cursor, sonido, marcos, fijación y su "
      "tipo; el panel de opciones cambia entre Medida y Tratamiento.",
      "Color: pinche en el título para cambiar de modo y en una franja para elegir su color.",
      "Con medidas en memoria, Inicia ofrece medir los puntos que faltan o los fallados.",
  };
  t.titulo[2] = "El mapa de umbrales";
  t.puntos[2] = {
      "Cada cuadro muestra el nivel al que se vio su punto, en grises o en colores.",
      "Contrast escribe el contraste; Color cambia la escala; Training muestra los cuadros "
      "marcados con sus aciertos y presentaciones.",
      "Un clic en un cuadro lo marca para el tratamiento; otro clic lo desmarca.",
      "Espacio cambia la vista de tratamiento; cualquier otra tecla vuelve al menú.",
  };
  t.marcado = "Marcado";
  t.noPresentado = "No presentado";
  t.esc = "Termina la medida (los puntos no presentados faltan)";
  t.enter = "Termina la medida, como Esc";
  t.f1 = "Muestra esta ayuda y hace una pausa; otra vez F1 para seguir";
  t.f3 = "Muestra u oculta el puntero";
  t.f5 = "Pantalla oscura; la medida sigue debajo";
  t.espacio = "Espacio: pausa; otra vez para seguir con un punto nuevo";
  return t;
}

Textos TextosIngles() {
  Textos t;
  t.titulo[0] = "Visual threshold: what the patient sees";
  t.puntos[0] = {
      "The screen is divided into a grid; the patient looks at the fixation mark in the middle.",
      "At each cell, in random order, a disc close to the background's colour rises through 14 "
      "contrast levels, one every presentation time / 11.",
      "The patient clicks as soon as it is seen: the level reached is that point's threshold.",
      "No answer by the end of the waiting time counts the point as failed.",
  };
  t.niveles = "Contrast 0.050 ... 1.000";
  t.titulo[1] = "The main screen";
  t.puntos[1] = {
      "Data: distance, presentation, waiting and training times, target and fixation size, "
      "vertical divisions (the horizontal ones follow the screen).",
      "Click a row for the slider, or type the value and press Enter.",
      "The icons on the left switch target check, pointer, sound, frames, fixation and its "
      "type; the options panel switches between Measure and Training.",
      "Colour: click the title to change the mode and a band to choose its colour.",
      "With results in memory, Start offers to measure the missing or the failed points.",
  };
  t.titulo[2] = "The threshold map";
  t.puntos[2] = {
      "Each square shows the level its point was seen at, in greys or in colours.",
      "Contrast prints the contrast; Color changes the scale; Training shows the marked "
      "squares with their right answers and presentations.",
      "A click on a square marks it for training; another click unmarks it.",
      "Space switches the training view; any other key returns to the menu.",
  };
  t.marcado = "Marked";
  t.noPresentado = "Not presented";
  t.esc = "Ends the measurement (points not presented are missing)";
  t.enter = "Ends the measurement, as Esc";
  t.f1 = "Shows this help and pauses; F1 again to go on";
  t.f3 = "Shows or hides the pointer";
  t.f5 = "Dark screen; the measurement goes on behind it";
  t.espacio = "Space: pause; again to go on with a new point";
  return t;
}

// A dark blue board with its grid, the fixation mark and a disc at rising contrast.
void Rampa(QPainter& p, const Textos& t) {
  const QRectF tablero(470, 120, 390, 220);
  p.fillRect(tablero, QColor(0, 0, 128));
  p.setPen(QPen(QColor(255, 255, 192), 1));
  // Five columns of 78 fill the width of 390 exactly, and three rows of 73.3 fill the height to
  // within 0.1. Both counts are odd, so the fixation mark at the board's centre sits in the middle
  // of a cell and not on a line. The loops run one past the count to draw the closing edge.
  for (int i = 0; i <= 5; ++i) p.drawLine(QPointF(tablero.left() + i * 78, tablero.top()), QPointF(tablero.left() + i * 78, tablero.bottom()));
  for (int i = 0; i <= 3; ++i)
    p.drawLine(QPointF(tablero.left(), tablero.top() + i * 73.3), QPointF(tablero.right(), tablero.top() + i * 73.3));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 0));
  p.drawEllipse(tablero.center(), 5, 5);
  // The same disc at four levels of the ladder.
  const double niveles[] = {0.1, 0.25, 0.5, 1.0};
  for (int k = 0; k < 4; ++k) {
    const double c = niveles[k];
    // Mixes the board's blue with light grey: 0 would give the background (0, 0, 128) and 1 gives
    // (192, 192, 192). At 0.25 the disc is (48, 48, 144), still close to the board. A different
    // board colour above needs the same change here.
    const QColor color(int(std::lround(192 * c)), int(std::lround(192 * c)), int(std::lround(128 + 64 * c)));
    p.setBrush(color);
    // The samples stand in a row below the board, 105 apart from x = 500 to 815, so the ladder can
    // be compared side by side.
    p.drawEllipse(QPointF(500 + k * 105, 420), 26, 26);
  }
  // Without this, the ring drawn last would be filled with the colour of the brightest disc.
  p.setBrush(Qt::NoBrush);
  Rotulo(p, QRectF(470, 460, 390, 30), t.niveles, 16, Qt::AlignCenter, kTitulo, true);
  p.setPen(QPen(kAcento, 3));
  // Centre of the second cell in the top row: 1.5 columns of 78 is 117, and half a row of 73.3 is
  // about 36.7. The pen is chosen after the label is drawn, just before its use.
  p.drawEllipse(QPointF(tablero.left() + 117, tablero.top() + 36.7), 10, 10);
}

// A small map: squares in grey by level, a marked one in red with its counts, not presented
// ones dark red.
void Mapa(QPainter& p, const Textos& t) {
  const QRectF mapa(480, 130, 380, 228);
  // The black backing reaches 6 beyond the map and also shows between the squares, as each is 72
  // wide in a cell of 76.
  p.fillRect(mapa.adjusted(-6, -6, 6, 6), Qt::black);
  // Rows of five, read left to right. Values from 1 to 14 are levels, 0 gives a black square and
  // -1 stands for a point not presented.
  const int niveles[] = {12, 10, 14, 0, 8, 11, 9, 13, 12, -1, 7, 10, 0, 11, -1};
  for (int k = 0; k < 15; ++k) {
    // The remainder gives the column and the whole division the row: k = 6 is column 1, row 1,
    // with its corner at (558, 208).
    const QRectF c(mapa.left() + (k % 5) * 76 + 2, mapa.top() + (k / 5) * 76 + 2, 72, 72);
    // A point seen at a lower level is drawn lighter: 7 gives a brightness of 157 and 14 gives 59.
    // Saturation 0 makes it grey whatever the hue. Negative values have to be caught first, since
    // -1 would give 269, above the 255 that fromHsv accepts.
    QColor color = niveles[k] < 0 ? QColor(96, 0, 0) : QColor::fromHsv(0, 0, niveles[k] == 0 ? 0 : 255 - niveles[k] * 14);
    // The marked square replaces its grey, so the 9 stored for it has no effect. Its 3/5 follows
    // the slide's text: right answers, then presentations.
    if (k == 6) color = QColor(240, 2, 0);
    p.fillRect(c, color);
    if (k == 6) Rotulo(p, c, QStringLiteral("3/5"), 18, Qt::AlignCenter, Qt::black, true);
  }
  // The legend repeats the two colours of the map as literals, so they must be changed in both
  // places.
  p.fillRect(QRectF(480, 390, 30, 24), QColor(240, 2, 0));
  Rotulo(p, QRectF(520, 390, 200, 24), t.marcado, 15, Qt::AlignLeft | Qt::AlignVCenter);
  p.fillRect(QRectF(480, 426, 30, 24), QColor(96, 0, 0));
  Rotulo(p, QRectF(520, 426, 200, 24), t.noPresentado, 15, Qt::AlignLeft | Qt::AlignVCenter);
}

std::vector<Diapositiva> Declara(const Textos& t, Idioma idioma) {
  // Built apart from the list because it needs one more piece. The keys are listed here instead of
  // taken from a shared set, and each has its own text.
  Diapositiva teclas = DiapositivaTeclas(idioma, {Tecla::F1, Tecla::F3, Tecla::F5, Tecla::Enter, Tecla::Esc},
                                         {{Tecla::F1, t.f1}, {Tecla::F3, t.f3}, {Tecla::F5, t.f5},
                                          {Tecla::Enter, t.enter}, {Tecla::Esc, t.esc}});
  // Appended after the pieces DiapositivaTeclas made, as a bold line at y = 420; a longer list of
  // keys above could run into it.
  teclas.elementos.push_back(pieza::Rotulo{QRectF(60, 420, 780, 40), t.espacio, 20, Qt::AlignLeft | Qt::AlignVCenter,
                                           kTitulo, true});
  // The second slide is text alone, so its box takes 820 of width, while the others stop short of
  // the drawings at their right. The keys slide goes last.
  return {
      {t.titulo[0],
       {pieza::Puntos{QRectF(40, 104, 400, 520), t.puntos[0]}, pieza::Dibujo{[&t](QPainter& p) { Rampa(p, t); }}}},
      {t.titulo[1], {pieza::Puntos{QRectF(40, 104, 820, 520), t.puntos[1]}}},
      {t.titulo[2],
       {pieza::Puntos{QRectF(40, 104, 410, 520), t.puntos[2], 18}, pieza::Dibujo{[&t](QPainter& p) { Mapa(p, t); }}}},
      teclas,
  };
}

}  // namespace

// Spanish is tested for and anything else falls to English. Keeping t here, and not inside
// Declara, is what keeps the callbacks' references valid while the slides are painted.
std::vector<QImage> DiapositivasUmbral(Idioma idioma) {
  const Textos t = idioma == Idioma::Espanol ? TextosEspanol() : TextosIngles();
  return PintaDiapositivas(Declara(t, idioma));
}

}  // namespace veq::medios
