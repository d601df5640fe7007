/*
 * Builds the four help slides of the double-Gabor test as images. The entry point picks the
 * Spanish or the English texts, Declara lays them out as slides made of positioned pieces
 * (bullets, boards, patches, icons, labels and small drawing callbacks), and the shared painter
 * turns that list into pictures. Only the words depend on the language: the geometry is common to
 * both, so a text that grows in one of them must still fit the same boxes. The keys slide comes
 * from a shared helper and has to stay last.
 */
#include "tools/medios/diapositivas_gd.h"

#include "shell/iconos.h"
#include "tools/medios/dibujo_diapositiva.h"

#include <QPainter>
#include <QStringList>

namespace veq::medios {

namespace {

// The arrays stop at three because the fourth slide gets its content from DiapositivaTeclas. The
// strings start empty, so a label left unset in one language compiles and shows as a blank in the
// picture.
struct Textos {
  QString titulo[3];
  QStringList puntos[3];
  // The masculine pair names the mouse buttons; the feminine pair is the answer written on each
  // half of the touch screen. Swapping them would still compile.
  QString iguales, distintas, izquierdo, derecho, izquierda, derecha, sinRespuesta;
  QString simetria, sinSimetria;
};

Textos TextosEspanol() {
  Textos t;
  t.titulo[0] = "Gabor doble: qué ve el paciente";
  // Commas separate the bullets, and neighbouring literals without a comma join into one. The
  // second bullet here spans two source lines that way.
  t.puntos[0] = {
      "El paciente mira la marca de fijación, en el centro de la pantalla.",
      "Tras \"Preparado\" y una espera de 1 a 2 s aparecen a la vez dos parches de rayas, uno "
      "en cada mitad de la pantalla.",
      "Cada parche se inclina +15° o -15°: los dos pueden ser iguales o distintos.",
      "El fondo toma el color medio de los parches, de modo que no se ve su borde.",
  };
  t.titulo[1] = "Cómo responde el paciente";
  t.puntos[1] = {
      "Ratón: botón izquierdo si las dos figuras son iguales, botón derecho si son distintas.",
      "Táctil: tocar la mitad izquierda (iguales) o la derecha (distintas) de la pantalla.",
      "Sin respuesta en el tiempo de espera cuenta como \"distintas\".",
      "Un clic antes de que salgan los parches no cuenta.",
  };
  t.titulo[2] = "Simetría y escalera";
  t.puntos[2] = {
      "Con simetría el segundo parche sale en el mismo sitio que el primero, media pantalla "
      "a la derecha; sin ella, en un sitio propio de su mitad.",
      "El panel de opciones elige qué varía: tamaño, contraste o frecuencia.",
      "Tras cada acierto el valor da un paso hacia su valor final.",
      "Los valores escritos se guardan tal cual; sólo el deslizador y + y - respetan el "
      "mínimo y el máximo.",
  };
  t.iguales = "Figuras iguales";
  t.distintas = "Figuras distintas";
  t.izquierdo = "Botón izquierdo";
  t.derecho = "Botón derecho";
  t.izquierda = "Iguales";
  t.derecha = "Distintas";
  t.sinRespuesta = "Sin respuesta = distintas";
  t.simetria = "Simetría";
  t.sinSimetria = "Sin simetría";
  return t;
}

// Index by index this must tell the same story as TextosEspanol, since both languages are set
// beside the same pictures.
Textos TextosIngles() {
  Textos t;
  t.titulo[0] = "Double Gabor: what the patient sees";
  t.puntos[0] = {
      "The patient looks at the fixation mark in the middle of the screen.",
      "After \"Ready\" and a wait of 1 to 2 s two striped patches appear at once, one in each "
      "half of the screen.",
      "Each patch is tilted +15° or -15°: the two may be equal or different.",
      "The board takes the patches' mean colour, so their edge does not show.",
  };
  t.titulo[1] = "How the patient answers";
  t.puntos[1] = {
      "Mouse: left button when the two figures are equal, right button when they differ.",
      "Touch screen: touch the left half (equal) or the right half (different).",
      "No answer within the waiting time counts as \"different\".",
      "A click before the patches appear does not count.",
  };
  t.titulo[2] = "Symmetry and staircase";
  t.puntos[2] = {
      "With symmetry the second patch stands where the first one does, half a screen to the "
      "right; without it, at a place of its own in its half.",
      "The options panel chooses what changes: size, contrast or frequency.",
      "After each right answer the value takes a step towards its final value.",
      "Typed values are kept as typed; only the slider and + and - keep to the lowest and "
      "highest values.",
  };
  t.iguales = "Equal figures";
  t.distintas = "Different figures";
  t.izquierdo = "Left button";
  t.derecho = "Right button";
  t.izquierda = "Equal";
  t.derecha = "Different";
  t.sinRespuesta = "No answer = different";
  t.simetria = "Symmetry";
  t.sinSimetria = "No symmetry";
  return t;
}

// The line between the board's halves and the fixation cross in its middle.
void Mitades(QPainter& p, const QRectF& tablero) {
  // Alpha 90 of 255 keeps the dividing line faint, so that the solid cross drawn after it stands
  // out.
  p.setPen(QPen(QColor(255, 255, 255, 90), 2, Qt::DashLine));
  p.drawLine(QPointF(tablero.center().x(), tablero.top() + 6),
             QPointF(tablero.center().x(), tablero.bottom() - 6));
  p.setPen(QPen(kFijacion, 3));
  const QPointF c = tablero.center();
  p.drawLine(c + QPointF(-9, 0), c + QPointF(9, 0));
  p.drawLine(c + QPointF(0, -9), c + QPointF(0, 9));
}

// Divides the touch-screen sketch into its two answer areas. It uses an opaque line and leaves out
// the cross, because these halves carry labels instead of patches.
void Pantalla(QPainter& p, const QRectF& pantalla) {
  p.setPen(QPen(QColor(255, 255, 255), 2, Qt::DashLine));
  p.drawLine(QPointF(pantalla.center().x(), pantalla.top() + 6),
             QPointF(pantalla.center().x(), pantalla.bottom() - 6));
}

// Coordinates are slide pixels. Pieces are listed from back to front: the board, then its line,
// then what stands on it.
std::vector<Diapositiva> Declara(const Textos& t, Idioma idioma) {
  const QColor blanco(255, 255, 255);
  const Qt::Alignment centro = Qt::AlignCenter;
  const QRectF tablero(470, 130, 390, 290);
  const QPointF c = tablero.center();
  const double y = 120;
  const QRectF pantalla(520, 360, 320, 180);
  // The third slide is collected in a vector because its two example boards come from a loop; the
  // other slides are written out in the list below.
  std::vector<Elemento> simetria{pieza::Puntos{QRectF(40, 104, 400, 520), t.puntos[2], 18}};
  const Icono iconos[2] = {Icono::Simetria, Icono::SinSimetria};
  const QString nombres[2] = {t.simetria, t.sinSimetria};
  for (int i = 0; i < 2; ++i) {
    // The boards start at y 120 and 350, each 170 high, which leaves 60 pixels between them.
    const double yi = 120 + i * 230;
    const QRectF caja(560, yi, 300, 170);
    const double yb = caja.center().y();
    // Both patches stand 40 pixels into their half, at x 600 and 750, so they are half a board
    // (150) apart. With symmetry they share one height; without it the first moves up 25 and the
    // second down 30, which still keeps both inside the board. The 60-pixel icon sits 8 pixels
    // into its 76-pixel frame, which centres it.
    simetria.insert(simetria.end(),
                    {pieza::Tablero{caja},
                     pieza::Imagen{QPointF(caja.left() + 40, yb - 30 - (i == 1 ? 25 : 0)), Gabor(60, 15, 4)},
                     pieza::Imagen{QPointF(caja.center().x() + 40, yb - 30 + (i == 1 ? 30 : 0)), Gabor(60, -15, 4)},
                     pieza::Imagen{QPointF(470, yi + 20), IconoBoton(Icono::Marco, 76)},
                     pieza::Imagen{QPointF(478, yi + 28), IconoBoton(iconos[i], 60)},
                     pieza::Rotulo{QRectF(440, yi + 104, 136, 40), nombres[i], 16, Qt::AlignHCenter | Qt::AlignTop,
                                   kTitulo, true}});
  }
  // The callbacks capture by value because they leave this function inside the returned slides,
  // when tablero and pantalla no longer exist. On the second slide the captions are centred under
  // their pairs: the equal pair spans x 480 to 652, middle 566, and its caption 470 to 660, middle
  // 565.
  return {
      {t.titulo[0],
       {pieza::Puntos{QRectF(40, 104, 400, 500), t.puntos[0]},
        pieza::Tablero{tablero},
        pieza::Dibujo{[=](QPainter& p) { Mitades(p, tablero); }},
        pieza::Imagen{QPointF(tablero.left() + 45, c.y() - 45), Gabor(90, 15, 4)},
        pieza::Imagen{QPointF(c.x() + 55, c.y() - 45), Gabor(90, -15, 4)},
        pieza::Rotulo{QRectF(470, 440, 180, 26), "+15°", 20, centro, kTitulo, true},
        pieza::Rotulo{QRectF(680, 440, 180, 26), "-15°", 20, centro, kTitulo, true}}},
      {t.titulo[1],
       {pieza::Puntos{QRectF(40, 104, 400, 520), t.puntos[1]},
        // Two equal patches, and two that differ.
        pieza::Imagen{QPointF(480, y), Gabor(80, 15, 4)},
        pieza::Imagen{QPointF(572, y), Gabor(80, 15, 4)},
        pieza::Imagen{QPointF(690, y), Gabor(80, 15, 4)},
        pieza::Imagen{QPointF(782, y), Gabor(80, -15, 4)},
        pieza::Rotulo{QRectF(470, y + 88, 190, 26), t.iguales, 18, centro, kTitulo, true},
        pieza::Rotulo{QRectF(680, y + 88, 190, 26), t.distintas, 18, centro, kTitulo, true},
        pieza::Rotulo{QRectF(470, y + 114, 190, 24), t.izquierdo},
        pieza::Rotulo{QRectF(680, y + 114, 190, 24), t.derecho},
        pieza::Imagen{QPointF(630, y + 150), IconoBoton(Icono::Raton, 84)},
        // Touch mode: the two halves of the screen.
        pieza::Tablero{pantalla},
        pieza::Dibujo{[=](QPainter& p) { Pantalla(p, pantalla); }},
        pieza::Rotulo{QRectF(pantalla.left(), pantalla.top() + 60, pantalla.width() / 2, 60), t.izquierda, 22,
                      centro, blanco, true},
        pieza::Rotulo{QRectF(pantalla.center().x(), pantalla.top() + 60, pantalla.width() / 2, 60), t.derecha,
                      22, centro, blanco, true},
        pieza::Imagen{QPointF(pantalla.left() - 70, pantalla.top() + 4), IconoBoton(Icono::Tactil, 60)},
        pieza::Rotulo{QRectF(pantalla.left(), pantalla.bottom() + 10, pantalla.width(), 26), t.sinRespuesta, 18,
                      centro, kAcento, true}}},
      {t.titulo[2], simetria},
      DiapositivaTeclas(idioma, kTeclasGabor),
  };
}

}  // namespace

// A language other than Espanol gets the English texts. The number of slides returned has to agree
// with kDiapositivasGaborDoble.
std::vector<QImage> DiapositivasGaborDoble(Idioma idioma) {
  const Textos t = idioma == Idioma::Espanol ? TextosEspanol() : TextosIngles();
  return PintaDiapositivas(Declara(t, idioma));
}

}  // namespace veq::medios
