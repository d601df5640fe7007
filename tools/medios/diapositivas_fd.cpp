/*
 * Builds the help slides of the double-figure test, in Spanish or in English. Declara combines the
 * chosen texts with sample boards: a first pair with its mouse answers, a matching and a different
 * pair for each criterion, and a pair that shows the symmetry option. Still pictures are listed as
 * ready pieces, while the richer drawings are callbacks that run when PintaDiapositivas paints.
 * The keys come last, as F1 needs during a session. The texts are borrowed by one callback, so
 * they have to live until the painting is done.
 */
#include "tools/medios/diapositivas_fd.h"

#include "shell/iconos.h"
#include "tools/medios/dibujo_diapositiva.h"

#include <QPainter>
#include <QStringList>

namespace veq::medios {

namespace {

// Three titles and three lists serve four slides; the keys slide takes its content from
// DiapositivaTeclas instead.
struct Textos {
  QString titulo[3];
  QStringList puntos[3];
  QString izquierdo, derecho, iguales, distintas;
  QString criterios[3];
  QString instruccion;
};

Textos TextosEspanol() {
  Textos t;
  t.titulo[0] = "Figuras dobles: qué ve el paciente";
  // The last bullet follows from one rule: silence is scored like the answer \"different\". That
  // is why a matching pair then counts as a miss and a different one as a hit.
  t.puntos[0] = {
      "El paciente mira la marca de fijación, en el centro.",
      "Tras \"Preparado\" y una espera de 1 a 3 s salen dos figuras a la vez, una a cada lado.",
      "Botón izquierdo (o mitad izquierda en pantalla táctil): las figuras son iguales. Cualquier "
      "otro botón (o mitad derecha): son distintas.",
      "Sin respuesta a tiempo: una pareja igual cuenta como fallo, una distinta como acierto.",
  };
  t.izquierdo = "Botón izquierdo";
  t.derecho = "Botón derecho";
  t.iguales = "iguales";
  t.distintas = "distintas";
  t.titulo[1] = "Criterio de igualdad";
  t.puntos[1] = {
      "Pulse la fila del criterio, bajo los datos, para pasar de uno a otro.",
      "Formas iguales: cuenta sólo la forma; el color puede cambiar.",
      "Colores iguales: cuenta sólo el color; la forma puede cambiar.",
      "Igual color y forma: las dos figuras deben ser idénticas.",
      "La mitad de las parejas son distintas. Antes de la sesión un cuadro explica al paciente "
      "cómo responder.",
  };
  // These names also open the second, third and fourth bullets above and are drawn over the sample
  // rows, so a change of wording belongs in both places. Their order is that of the rows of filas
  // in Criterios.
  t.criterios[0] = "Formas iguales";
  t.criterios[1] = "Colores iguales";
  t.criterios[2] = "Igual color y forma";
  t.instruccion = "Pulse sobre este cuadro para continuar";
  t.titulo[2] = "Opciones, descansos y fin";
  t.puntos[2] = {
      "Simetría: la segunda figura ocupa en la mitad derecha el mismo lugar que la primera en la "
      "izquierda.",
      "Tamaño variable: cada acierto hace las figuras más pequeñas, del tamaño máximo al mínimo.",
      "Figuras de la misma área: círculo, triángulo y cruz con el área del cuadrado.",
      "Tras cada bloque de presentaciones seguidas hay un descanso con su vídeo.",
      "Esc termina la sesión y muestra los resultados.",
  };
  return t;
}

// Keeps the indices of TextosEspanol, as Declara and Criterios read either language in the same
// way.
Textos TextosIngles() {
  Textos t;
  t.titulo[0] = "Double figures: what the patient sees";
  t.puntos[0] = {
      "The patient looks at the fixation mark, in the centre.",
      "After \"Ready\" and a wait of 1 to 3 s two figures appear at once, one on each side.",
      "Left button (or the left half of a touch screen): the figures are the same. Any other "
      "button (or the right half): they are different.",
      "No answer in time: a matching pair counts as a miss, a different one as a hit.",
  };
  t.izquierdo = "Left button";
  t.derecho = "Right button";
  t.iguales = "same";
  t.distintas = "different";
  t.titulo[1] = "Matching criterion";
  t.puntos[1] = {
      "Click the criterion row, under the data, to go from one to the next.",
      "Same shape: only the shape counts; the colour may change.",
      "Same color: only the colour counts; the shape may change.",
      "Same color and shape: both figures must be identical.",
      "Half of the pairs are different. Before the session a box tells the patient how to answer.",
  };
  t.criterios[0] = "Same shape";
  t.criterios[1] = "Same color";
  t.criterios[2] = "Same color and shape";
  t.instruccion = "Click on this frame to continue";
  t.titulo[2] = "Options, rests and the end";
  t.puntos[2] = {
      "Symmetry: the second figure takes the place in the right half that the first one has in "
      "the left half.",
      "Variable size: each hit makes the figures smaller, from the largest size to the smallest.",
      "Figures of same area: circle, triangle and cross with the square's area.",
      "A rest with its video follows every block of non-stop presentations.",
      "Esc ends the session and shows the results.",
  };
  return t;
}

// A pair under each criterion: the matching one on the left of its row, a different one on
// the right (shape codes 0 circle, 1 square, 2 triangle, 3 cross).
void Criterios(QPainter& p, const Textos& t) {
  // Two figures side by side, each given as a shape code and a colour index for FiguraPrueba.
  struct Pareja {
    int forma1, color1, forma2, color2;
  };
  // Column 0 must match under the row's criterion and column 1 must break it, because the caption
  // depends on the column alone. In the first row two squares in colours 0 and 2 are the same,
  // while a square and a cross, both in colour 0, are different.
  const Pareja filas[3][2] = {
      {{1, 0, 1, 2}, {1, 0, 3, 0}},  // same shape: the colour is free
      {{0, 1, 2, 1}, {0, 1, 0, 3}},  // same colour: the shape is free
      {{2, 2, 2, 2}, {2, 2, 2, 0}},  // both
  };
  const QRectF zona(470, 110, 390, 480);
  for (int k = 0; k < 3; ++k) {
    // A row takes 32 for its heading, 90 for the box and 24 for the caption with its gap, 146 in
    // all, so a step of 160 leaves 14 free.
    const double y = zona.top() + k * 160;
    Rotulo(p, QRectF(zona.left(), y, zona.width(), 28), t.criterios[k], 16, Qt::AlignLeft | Qt::AlignVCenter,
           kTitulo, true);
    for (int j = 0; j < 2; ++j) {
      const QRectF caja(zona.left() + j * 200, y + 32, 180, 90);
      // The unqualified Tablero and Rotulo draw at once on the painter; pieza::Tablero and
      // pieza::Rotulo in Declara merely describe an element for later.
      Tablero(p, caja);
      const Pareja& q = filas[k][j];
      // The 60-pixel figures at offsets 15 and 105 leave 15 pixels to the edges of the 180 by 90
      // box and 30 between them.
      p.drawImage(QPointF(caja.left() + 15, caja.top() + 15), FiguraPrueba(q.forma1, q.color1, 60));
      p.drawImage(QPointF(caja.left() + 105, caja.top() + 15), FiguraPrueba(q.forma2, q.color2, 60));
      Rotulo(p, QRectF(caja.left(), caja.bottom() + 2, caja.width(), 22), j == 0 ? t.iguales : t.distintas, 14);
    }
  }
}

// The symmetric pair: the second figure half the board to the right of the first.
void Simetria(QPainter& p, const QRectF& tablero) {
  CruzFijacion(p, tablero.center());
  // Half of the 70-pixel figure is taken off so that its middle falls on the quarter of the board.
  // On the 360-wide board at x = 500 this gives 555, with the middle at 590.
  const double x = tablero.left() + tablero.width() * 0.25 - 35, y = tablero.center().y() - 60;
  p.drawImage(QPointF(x, y), FiguraPrueba(3, 2, 70));
  // Moved by half the board, not mirrored: 555 becomes 735, with its middle at 770. Both middles
  // are then 90 pixels from the fixation cross at 680.
  p.drawImage(QPointF(x + tablero.width() / 2, y), FiguraPrueba(0, 2, 70));
  p.setPen(QPen(kAcento, 2, Qt::DashLine));
  // The dashed line runs 10 pixels below the figures, from the left edge of the first to the right
  // edge of the second.
  p.drawLine(QPointF(x, y + 80), QPointF(x + tablero.width() / 2 + 70, y + 80));
}

std::vector<Diapositiva> Declara(const Textos& t, Idioma idioma) {
  const Qt::Alignment izquierda = Qt::AlignLeft | Qt::AlignVCenter;
  // The first board is centred at x = 665. Its 80-pixel figures span 520 to 600 and 730 to 810, so
  // each one stops 65 pixels from the cross.
  const QRectF tablero(470, 130, 390, 220), tablero3(500, 130, 360, 220);
  // Rectangles are captured by value because they are locals that end with this function. The
  // criteria callback takes t by reference, which belongs to the caller and lasts longer. The
  // number of slides has to agree with kDiapositivasFiguraDoble.
  return {
      {t.titulo[0],
       {pieza::Puntos{QRectF(40, 104, 400, 520), t.puntos[0]},
        pieza::Tablero{tablero},
        pieza::Dibujo{[=](QPainter& p) { CruzFijacion(p, tablero.center()); }},
        pieza::Imagen{QPointF(tablero.left() + 50, tablero.top() + 70), FiguraPrueba(2, 0, 80)},
        pieza::Imagen{QPointF(tablero.right() - 130, tablero.top() + 70), FiguraPrueba(2, 1, 80)},
        pieza::Imagen{QPointF(490, 400), IconoBoton(Icono::Raton, 80)},
        pieza::Rotulo{QRectF(580, 390, 280, 40), t.izquierdo + ": " + t.iguales, 17, izquierda, kTitulo, true},
        pieza::Rotulo{QRectF(580, 440, 280, 40), t.derecho + ": " + t.distintas, 17, izquierda, kTitulo, true}}},
      {t.titulo[1],
       {pieza::Puntos{QRectF(40, 104, 410, 520), t.puntos[1], 18},
        pieza::Dibujo{[&t](QPainter& p) { Criterios(p, t); }}}},
      {t.titulo[2],
       {pieza::Puntos{QRectF(40, 104, 440, 520), t.puntos[2], 18},
        pieza::Tablero{tablero3},
        pieza::Dibujo{[tablero3](QPainter& p) { Simetria(p, tablero3); }}}},
      DiapositivaTeclas(idioma, kTeclasGabor),
  };
}

}  // namespace

std::vector<QImage> DiapositivasFiguraDoble(Idioma idioma) {
  // Values other than Idioma::Espanol fall to English. This local is the object the criteria
  // callback refers to, so it must not be replaced by a temporary inside Declara.
  const Textos t = idioma == Idioma::Espanol ? TextosEspanol() : TextosIngles();
  return PintaDiapositivas(Declara(t, idioma));
}

}  // namespace veq::medios
