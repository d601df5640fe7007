/*
 * Builds the help slides of the single-figure test, in Spanish or in English. From the chosen
 * texts Declara sets out a sample presentation with its two mouse answers, a mock-up of the panel
 * where correct figures are ticked, and a board with shrinking figures and the corner that ends a
 * session. The panel and the shrinking figures are callbacks that read the texts by reference, so
 * painting has to finish before those texts are destroyed. The shared keys slide closes the set.
 */
#include "tools/medios/diapositivas_fs.h"

#include "shell/iconos.h"
#include "tools/medios/dibujo_diapositiva.h"

#include <QPainter>
#include <QStringList>

namespace veq::medios {

namespace {

// Drawn words are kept apart from the bullets because the callbacks and mouse labels place them
// one by one. Both languages share the same boxes, so a longer word has to fit the width already
// given to it.
struct Textos {
  QString titulo[3];
  QStringList puntos[3];
  QString correcta, incorrecta, izquierdo, derecho, resto, marcas, esquina;
};

Textos TextosEspanol() {
  Textos t;
  t.titulo[0] = "Figura simple: qué ve el paciente";
  // Silence is scored like the answer that the figure is not correct, hence a miss for a correct
  // figure and a hit for a wrong one.
  t.puntos[0] = {
      "El paciente mira la marca de fijación.",
      "Tras \"Preparado\" y una espera de 1 a 3 s sale una figura (círculo, cuadrado, triángulo "
      "o cruz) en uno de cuatro colores, al lado elegido.",
      "Botón izquierdo (o mitad izquierda en pantalla táctil): es una figura correcta. Botón "
      "derecho (o mitad derecha): no lo es.",
      "Sin respuesta a tiempo: una figura correcta cuenta como fallo, una incorrecta como acierto.",
  };
  t.correcta = "Correcta";
  t.incorrecta = "Incorrecta";
  t.izquierdo = "Botón izquierdo";
  t.derecho = "Botón derecho";
  t.titulo[1] = "Figuras correctas";
  // Four colours by four shapes make sixteen figures. One colour with no shape ticked therefore
  // gives four correct ones. With nine correct, seven are wrong, so from that point the box shows
  // the smaller set.
  t.puntos[1] = {
      "Marque en el panel \"Figuras correctas\" los colores y las formas que cuentan como correctos.",
      "Un color marcado y ninguna forma: todas las formas de ese color son correctas.",
      "La mitad de las presentaciones muestra figuras incorrectas.",
      "Antes de la sesión un cuadro muestra al paciente las figuras correctas; con nueve o más, "
      "las incorrectas (\"El resto de figuras\").",
  };
  t.resto = "El resto de figuras";
  t.marcas = "Colores y formas marcados";
  t.titulo[2] = "Opciones, descansos y fin";
  t.puntos[2] = {
      "Tamaño variable: cada acierto hace las figuras más pequeñas, del tamaño máximo al mínimo.",
      "Figuras de la misma área: círculo, triángulo y cruz con el área del cuadrado.",
      "Marca sobre la figura: además del botón, el clic debe caer sobre la figura.",
      "Tras cada bloque de presentaciones seguidas hay un descanso con su vídeo.",
      "Un clic en la esquina superior izquierda termina la sesión.",
  };
  t.esquina = "Fin";
  return t;
}

// Fills the same indices as the Spanish function. The second title also serves as the heading of
// the drawn panel, so it should agree with the panel name quoted in the bullets.
Textos TextosIngles() {
  Textos t;
  t.titulo[0] = "Single figure: what the patient sees";
  t.puntos[0] = {
      "The patient looks at the fixation mark.",
      "After \"Ready\" and a wait of 1 to 3 s a figure (circle, square, triangle or cross) "
      "appears in one of four colours, on the chosen side.",
      "Left button (or the left half of a touch screen): it is a correct figure. Right button "
      "(or the right half): it is not.",
      "No answer in time: a correct figure counts as a miss, a wrong one as a hit.",
  };
  t.correcta = "Correct";
  t.incorrecta = "Wrong";
  t.izquierdo = "Left button";
  t.derecho = "Right button";
  t.titulo[1] = "Right figures";
  t.puntos[1] = {
      "Tick in the \"Right figures\" panel the colours and shapes that count as correct.",
      "One colour ticked and no shape: every shape of that colour is correct.",
      "Half of the presentations show wrong figures.",
      "Before the session a box shows the patient the correct figures; with nine or more, the "
      "wrong ones (\"The remaining figures\").",
  };
  t.resto = "The remaining figures";
  t.marcas = "Colours and shapes ticked";
  t.titulo[2] = "Options, rests and the end";
  t.puntos[2] = {
      "Variable size: each hit makes the figures smaller, from the largest size to the smallest.",
      "Figures of same area: circle, triangle and cross with the square's area.",
      "Check on the figure: besides the button, the click must land on the figure.",
      "A rest with its video follows every block of non-stop presentations.",
      "A click in the top left corner ends the session.",
  };
  t.esquina = "End";
  return t;
}

// The correct-figures panel with colour 1 ticked and no shape, and the instruction box with
// the four correct figures.
void Correctas(QPainter& p, const Textos& t) {
  const QRectF panel(500, 110, 360, 250);
  p.fillRect(panel, QColor(233, 237, 244));
  Rotulo(p, QRectF(panel.left(), panel.top() + 4, panel.width(), 30), t.titulo[1], 17, Qt::AlignCenter, kTitulo, true);
  for (int i = 0; i < 4; ++i) {
    // Four rows of 36 pixels at a step of 50 start at 154 and end at 340, inside the panel, whose
    // bottom is at 360.
    const double y = panel.top() + 44 + i * 50;
    p.fillRect(QRectF(panel.left() + 30, y, 36, 36), kColoresFiguras[i]);
    // 0x2611 is the ticked ballot box and 0x2610 the empty one. Only the first colour is ticked
    // and the shape column stays empty, which is the case explained by the second bullet.
    Rotulo(p, QRectF(panel.left() + 76, y, 40, 36), QString(QChar(i == 0 ? 0x2611 : 0x2610)), 24);
    // scaled forces the picture to 36 by 36, whatever size it comes in, so it lines up with the
    // colour square and the boxes of its row.
    p.drawImage(QPointF(panel.left() + 190, y), FiguraPrueba(i, 0, 36).scaled(36, 36));
    Rotulo(p, QRectF(panel.left() + 236, y, 40, 36), QString(QChar(0x2610)), 24);
  }
  const QRectF aviso(500, 390, 360, 210);
  p.fillRect(aviso, QColor(208, 216, 232));
  // Lays the four shapes, all in the ticked colour 0, in two rows of two: i % 2 picks the column
  // and i / 2 the row. Shape 3 goes to (600, 500), and the step of 80 leaves 10 pixels between
  // figures.
  for (int i = 0; i < 4; ++i)
    p.drawImage(QPointF(aviso.left() + 20 + (i % 2) * 80, aviso.top() + 30 + (i / 2) * 80), FiguraPrueba(i, 0, 70));
  Rotulo(p, QRectF(aviso.left() + 190, aviso.top() + 80, 160, 50), t.resto, 15, Qt::AlignCenter, kTitulo);
}

// Shrinking figures on the board, and the corner that ends the session.
void Encoge(QPainter& p, const QRectF& tablero, const Textos& t) {
  // Sides in falling order, standing for the size after successive hits.
  const int lados[3] = {100, 70, 44};
  double x = tablero.left() + 20;
  for (int k = 0; k < 3; ++k) {
    // Subtracting half the side centres each figure on the board's middle line, so they shrink
    // about a common axis. The k + 1 skips shape and colour 0 and varies both from one figure to
    // the next.
    p.drawImage(QPointF(x, tablero.center().y() - lados[k] / 2.0), FiguraPrueba(k + 1, k + 1, lados[k]));
    // Advances by the figure's own side plus a gap of 20. On the board at x = 500 the figures
    // start at 520, 640 and 730, and the last one ends at 774, before the edge at 860.
    x += lados[k] + 20;
  }
  // The corner is two fifteenths of the board each way, 48 by about 29 pixels here. The sides are
  // floating point, so the division loses nothing, and the first figure starts lower, at y = 190.
  const QRectF esquina(tablero.left(), tablero.top(), tablero.width() / 15 * 2, tablero.height() / 15 * 2);
  p.setPen(QPen(kAcento, 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(esquina);
  // The label sits above the board, from 100 to 126, so it does not cover the marked corner.
  Rotulo(p, QRectF(tablero.left(), tablero.top() - 30, 120, 26), t.esquina, 15, Qt::AlignLeft | Qt::AlignVCenter,
         kAcento, true);
}

std::vector<Diapositiva> Declara(const Textos& t, Idioma idioma) {
  const Qt::Alignment izquierda = Qt::AlignLeft | Qt::AlignVCenter;
  // On the first board the fixation mark stands at x = 600, left of the middle, because a single
  // figure is shown to its right, from 710 to 800.
  const QRectF tablero(470, 130, 390, 220), tablero3(500, 130, 360, 220);
  // Board rectangles are copied into the callbacks since they end with this function, while t is
  // borrowed from the caller. The number of slides has to agree with kDiapositivasFiguraSimple's
  // use by the program, so the keys stay at the end when a slide is added.
  return {
      {t.titulo[0],
       {pieza::Puntos{QRectF(40, 104, 400, 520), t.puntos[0]},
        pieza::Tablero{tablero},
        pieza::Dibujo{[=](QPainter& p) { CruzFijacion(p, QPointF(tablero.left() + 130, tablero.center().y())); }},
        pieza::Imagen{QPointF(tablero.left() + 240, tablero.top() + 60), FiguraPrueba(2, 0, 90)},
        pieza::Imagen{QPointF(490, 400), IconoBoton(Icono::Raton, 80)},
        pieza::Rotulo{QRectF(580, 390, 280, 40), t.izquierdo + ": " + t.correcta, 17, izquierda, kTitulo, true},
        pieza::Rotulo{QRectF(580, 440, 280, 40), t.derecho + ": " + t.incorrecta, 17, izquierda, kTitulo, true}}},
      {t.titulo[1],
       {pieza::Puntos{QRectF(40, 104, 420, 520), t.puntos[1], 18},
        pieza::Dibujo{[&t](QPainter& p) { Correctas(p, t); }}}},
      {t.titulo[2],
       {pieza::Puntos{QRectF(40, 104, 440, 520), t.puntos[2], 18},
        pieza::Tablero{tablero3},
        pieza::Dibujo{[&t, tablero3](QPainter& p) { Encoge(p, tablero3, t); }}}},
      DiapositivaTeclas(idioma, kTeclasGabor),
  };
}

}  // namespace

std::vector<QImage> DiapositivasFiguraSimple(Idioma idioma) {
  // English is the fallback for a language other than Idioma::Espanol. Declaring and painting in
  // the same statement below keeps the borrowed texts valid throughout.
  const Textos t = idioma == Idioma::Espanol ? TextosEspanol() : TextosIngles();
  return PintaDiapositivas(Declara(t, idioma));
}

}  // namespace veq::medios
