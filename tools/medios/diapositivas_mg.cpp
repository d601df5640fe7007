/*
 * Builds the four help images of the Gabor marking test in one language. The entry point fills a
 * Textos with Spanish or English strings, Declara turns it into a list of slides made of point
 * boxes and drawing callbacks, and PintaDiapositivas paints that list into images. The callbacks
 * keep a reference to the texts instead of a copy, so the Textos must outlive the painting.
 * Coordinates are absolute slide pixels, so the boxes in Declara and the figures in the drawing
 * functions have to be moved together.
 */
#include "tools/medios/diapositivas_mg.h"

#include "shell/iconos.h"
#include "tools/medios/dibujo_diapositiva.h"

#include <QPainter>
#include <QStringList>

namespace veq::medios {

namespace {

// Every string that depends on the language, so the drawing code holds none except the tilt signs.
// puntos[1] stays empty because the second slide is a drawing with its own captions, taken from
// modos.
struct Textos {
  QString titulo[3];
  QStringList puntos[3];
  QString inicial, final_, espera;
  QString modos[4];
  QString izquierdo, derecho;
  QString f2;  // what F2 does here
};

// Has to set the same fields as TextosIngles: a QString left out is simply empty, and its label
// would vanish in one language without any error. The order of modos is fixed by Modos, which
// places the click and shows the mouse by index.
Textos TextosEspanol() {
  Textos t;
  t.titulo[0] = "Marca Gabor: qué ve el paciente";
  t.puntos[0] = {
      "El paciente mira la marca de fijación; el parche sale a su lado, en el lado elegido.",
      "Tras \"Preparado\" (1 s) el contraste sube en pasos iguales desde el contraste inicial "
      "hasta el final durante el tiempo de presentación.",
      "Luego el parche se queda el tiempo de espera.",
      "Si no se marca antes de que acabe la espera, cuenta como fallo.",
  };
  t.inicial = "Contraste inicial";
  t.final_ = "Contraste final";
  t.espera = "Espera";
  t.titulo[1] = "Los cuatro modos de marca";
  t.modos[0] = "Marca cuando ve la figura: un clic en cualquier lugar";
  t.modos[1] = "Marca posición de figura: un clic sobre el parche";
  t.modos[2] = "Marca orientación de figura: el botón de su inclinación";
  t.modos[3] = "Marca posición y orientación: sobre el parche, con su botón";
  t.izquierdo = "Botón izquierdo";
  t.derecho = "Botón derecho";
  t.titulo[2] = "Opciones, descansos y resultados";
  t.puntos[2] = {
      "El panel de opciones cambia el modo de marca y el sonido de la sesión.",
      "Lado: con izquierda la fijación está a un tercio de la pantalla y el parche más allá; "
      "con derecha a dos tercios; con ambos en el centro y el parche a cualquier lado.",
      "Tras cada bloque hay un descanso; con tiempo de descanso 0 dura hasta un clic o Enter.",
      "Los resultados dan aciertos, fallos, tiempo medio y contraste medio al marcar.",
  };
  t.f2 = "Pausa o reanuda la música y el sonido del vídeo";
  return t;
}

Textos TextosIngles() {
  Textos t;
  t.titulo[0] = "Mark Gabor: what the patient sees";
  t.puntos[0] = {
      "The patient looks at the fixation mark; the patch appears beside it, on the chosen side.",
      "After \"Ready\" (1 s) its contrast rises in equal steps from the initial to the final "
      "contrast over the presentation time.",
      "Then the patch stays for the waiting time.",
      "No mark before the waiting time is over counts as a miss.",
  };
  t.inicial = "Initial contrast";
  t.final_ = "Final contrast";
  t.espera = "Waiting";
  t.titulo[1] = "The four marking modes";
  t.modos[0] = "Check when Gabor appears: a click anywhere";
  t.modos[1] = "Check Gabor position: a click on the patch";
  t.modos[2] = "Check Gabor orientation: the button of its tilt";
  t.modos[3] = "Check position + orientation: on the patch, with its button";
  t.izquierdo = "Left button";
  t.derecho = "Right button";
  t.titulo[2] = "Options, rests and results";
  t.puntos[2] = {
      "The options panel changes the marking mode and the session's sound.",
      "Side: with left the fixation stands at a third of the screen and the patch beyond it; "
      "with right at two thirds; with both in the middle, the patch on either side.",
      "A rest follows every block; with a rest time of 0 it lasts until a click or Enter.",
      "The results give hits, misses, mean time and the mean contrast at the marks.",
  };
  t.f2 = "Pauses or resumes the music and the video's sound";
  return t;
}

// The patch at a contrast share (0 to 1) of its full stripes: blended into the board's grey.
QImage ParcheConContraste(int diametro, double grados, double parte) {
  // Starts from the patch at full contrast and mixes it over plain grey, so each pixel becomes
  // parte times the patch plus (1 - parte) times the grey. With 0.15, a stripe keeps 15% of its
  // distance from the board's colour; with 1.0 the patch comes out unchanged.
  QImage parche = Gabor(diametro, grados, 4);
  QImage gris(parche.size(), QImage::Format_RGB32);
  gris.fill(kTablero);
  QPainter p(&gris);
  p.setOpacity(parte);
  p.drawImage(0, 0, parche);
  // Painting ends here so that no painter is still active on the image when it is returned.
  p.end();
  return gris;
}

// The patch rising in contrast, and its contrast over time.
void Rampa(QPainter& p, const Textos& t) {
  // The ramp: the same patch at rising contrast, then held.
  const QRectF tablero(470, 130, 390, 200);
  Tablero(p, tablero);
  const double partes[4] = {0.15, 0.4, 0.7, 1.0};
  // Patches are 76 wide and 92 apart, which leaves gaps of 16. Their left edges fall at 490, 582,
  // 674 and 766, so the last ends at 842, inside the board's right edge at 860.
  for (int k = 0; k < 4; ++k)
    p.drawImage(QPointF(tablero.left() + 20 + k * 92, tablero.top() + 60),
                ParcheConContraste(76, 15, partes[k]));
  // The contrast over time: the rising steps, then the level of the waiting time.
  const QRectF grafico(490, 370, 350, 180);
  p.setPen(QPen(kTitulo, 2));
  p.drawLine(grafico.bottomLeft(), grafico.bottomRight());
  p.drawLine(grafico.bottomLeft(), grafico.topLeft());
  p.setPen(QPen(kAcento, 3));
  const int pasos = 8;
  // The staircase takes 65% of the width: 350 * 0.65 / 8 is about 28.4 per step, 227.5 in all. The
  // remaining 122.5 is left for the flat line of the waiting time and its label.
  const double ancho = grafico.width() * 0.65 / pasos;
  QPointF punto(grafico.left(), grafico.bottom() - 20);
  for (int k = 0; k < pasos; ++k) {
    const QPointF lado(punto.x() + ancho, punto.y());
    p.drawLine(punto, lado);
    // Each pass draws a tread and then a riser, and the riser's top becomes the start of the next
    // tread. The height less 40 is shared by the steps, (180 - 40) / 8 = 17.5 each, so the line
    // climbs from 20 above the lower axis to 20 below the top. After the loop, punto is the corner
    // where the waiting line and its label begin, so both follow if pasos changes.
    punto = QPointF(lado.x(), lado.y() - (grafico.height() - 40) / pasos);
    p.drawLine(lado, punto);
  }
  p.drawLine(punto, QPointF(grafico.right(), punto.y()));
  Rotulo(p, QRectF(grafico.left(), grafico.bottom() + 4, 200, 22), t.inicial, 14,
         Qt::AlignLeft | Qt::AlignVCenter, kTitulo);
  Rotulo(p, QRectF(grafico.left() + 60, grafico.top() - 6, 200, 22), t.final_, 14,
         Qt::AlignLeft | Qt::AlignVCenter, kTitulo);
  Rotulo(p, QRectF(punto.x(), punto.y() + 8, grafico.right() - punto.x(), 22), t.espera, 14,
         Qt::AlignCenter, kAcento, true);
}

// The four marking modes, each on a small board with where the click goes.
void Modos(QPainter& p, const Textos& t) {
  for (int m = 0; m < 4; ++m) {
    // Rows are 124 apart and boards 108 high, so the four start at 104, 228, 352 and 476 and the
    // last ends at 584.
    const double y = 104 + m * 124;
    const QRectF tablero(40, y, 190, 108);
    Tablero(p, tablero);
    // Only the last mode leans the other way, so the two orientation rows show one example of each
    // tilt and each button.
    p.drawImage(QPointF(tablero.left() + 100, tablero.top() + 22), Gabor(64, m == 3 ? -15 : 15, 4));
    p.setPen(QPen(kFijacion, 3));
    const QPointF c(tablero.left() + 50, tablero.center().y());
    p.drawLine(c + QPointF(-7, 0), c + QPointF(7, 0));
    p.drawLine(c + QPointF(0, -7), c + QPointF(0, 7));
    // Where the click goes: anywhere, or on the patch.
    const bool enParche = m == 1 || m == 3;
    // The patch is 64 wide at offset (100, 22), so (132, 54) is its exact centre. The other spot,
    // (40, 90), lies left of the patch and below the fixation cross, to show that the place
    // doesn't matter. Moving or resizing the patch means changing the first pair too.
    const QPointF clic = enParche ? QPointF(tablero.left() + 132, tablero.top() + 54)
                                  : QPointF(tablero.left() + 40, tablero.top() + 90);
    p.setPen(QPen(kAcento, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(clic, 9, 9);
    Rotulo(p, QRectF(250, y, 440, 108), t.modos[m], 19, Qt::AlignLeft | Qt::AlignVCenter, kTexto);
    // Modes 2 and 3 are the ones where the mouse button is part of the answer, so the first two
    // rows carry no mouse. The pairing is +15° with the right button and -15° with the left.
    if (m >= 2) {
      p.drawImage(QPointF(700, y + 12), IconoBoton(Icono::Raton, 60));
      Rotulo(p, QRectF(770, y + 6, 110, 48), QStringLiteral("+15°: ") + t.derecho, 13,
             Qt::AlignLeft | Qt::AlignVCenter, kTitulo);
      Rotulo(p, QRectF(770, y + 54, 110, 48), QStringLiteral("-15°: ") + t.izquierdo, 13,
             Qt::AlignLeft | Qt::AlignVCenter, kTitulo);
    }
  }
}

// The three side buttons, each with where it puts the fixation and the patches.
void Lados(QPainter& p) {
  const Icono lados[3] = {Icono::Izquierda, Icono::Derecha, Icono::Ambos};
  for (int i = 0; i < 3; ++i) {
    const double y = 110 + i * 120;
    // The frame goes first and the icon over it, inset by 10 on each side: (90 - 70) / 2. The
    // board beside them is 80 high and starts 5 lower, which centres it on the frame.
    p.drawImage(QPointF(500, y), IconoBoton(Icono::Marco, 90));
    p.drawImage(QPointF(510, y + 10), IconoBoton(lados[i], 70));
    const QRectF tablero(620, y + 5, 230, 80);
    Tablero(p, tablero);
    // As the board: left puts the fixation at a third of the width and the patches beyond it,
    // right at two thirds, both in the middle.
    const double fx = i == 0 ? tablero.left() + tablero.width() / 3
                      : i == 1 ? tablero.left() + 2 * tablero.width() / 3
                               : tablero.center().x();
    p.setPen(QPen(kFijacion, 3));
    p.drawLine(QPointF(fx - 7, tablero.center().y()), QPointF(fx + 7, tablero.center().y()));
    p.drawLine(QPointF(fx, tablero.center().y() - 7), QPointF(fx, tablero.center().y() + 7));
    // The single patch of the first two rows goes on the side with more room: at the right for a
    // fixation at one third, at the left for two thirds. In the third row this one takes the left
    // and a second, tilted the other way, is added at the right. Either way a 50 wide patch keeps
    // 10 from the board's edge.
    const double px = i == 0 ? tablero.right() - 60 : tablero.left() + 10;
    p.drawImage(QPointF(px, tablero.top() + 15), Gabor(50, 15, 4));
    if (i == 2) p.drawImage(QPointF(tablero.right() - 60, tablero.top() + 15), Gabor(50, -15, 4));
  }
}

// The order here is the order of the images, and their number must agree with
// kDiapositivasMarcaGabor. The lambdas hold t by reference and are run later, so this must not be
// called with a temporary Textos whose slides are kept. Lados needs no texts and is passed as a
// plain function.
std::vector<Diapositiva> Declara(const Textos& t, Idioma idioma) {
  return {
      {t.titulo[0],
       {pieza::Puntos{QRectF(40, 104, 400, 520), t.puntos[0]},
        pieza::Dibujo{[&t](QPainter& p) { Rampa(p, t); }}}},
      {t.titulo[1], {pieza::Dibujo{[&t](QPainter& p) { Modos(p, t); }}}},
      {t.titulo[2], {pieza::Puntos{QRectF(40, 104, 420, 520), t.puntos[2], 18}, pieza::Dibujo{Lados}}},
      DiapositivaTeclas(idioma, kTeclasGabor, {{Tecla::F2, t.f2}}),
  };
}

}  // namespace

// Any language other than Spanish gets the English texts. The local t stays alive until
// PintaDiapositivas has returned, which is what the callbacks made in Declara rely on.
std::vector<QImage> DiapositivasMarcaGabor(Idioma idioma) {
  const Textos t = idioma == Idioma::Espanol ? TextosEspanol() : TextosIngles();
  return PintaDiapositivas(Declara(t, idioma));
}

}  // namespace veq::medios
