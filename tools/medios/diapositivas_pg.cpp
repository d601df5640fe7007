/*
 * Produces the four help images of the grid search test for the chosen language. The strings are
 * gathered first, Declara pairs each group of points with a drawing callback, and the shared
 * painter turns the resulting slides into images. The callbacks refer to the caller's Textos,
 * which therefore has to live until painting is done. The figures show fixed examples, with
 * positions and tilts written in by hand to agree with what the points say, so a change in the
 * texts may need one in the drawings.
 */
#include "tools/medios/diapositivas_pg.h"

#include "tools/medios/dibujo_diapositiva.h"

#include <QPainter>
#include <QStringList>
#include <cmath>

namespace veq::medios {

namespace {

// Texts for three slides plus the F2 line of the keys slide. Here each slide has both a title and
// points, and the remaining strings are captions inside the drawings.
struct Textos {
  QString titulo[3];
  QStringList puntos[3];
  QString objetivo, acierto, fallo;
  QString inicial, final_, descanso, presentacion;
  QString f2;  // what F2 does here
};

// The numbers in these sentences are drawn too: nine figures, three per orientation, are the tilts
// in Busqueda, and the unchanged contrast after a rest is the flat stretch in Contrastes. Both
// languages must fill the same fields, since a missed one would be drawn as empty text.
Textos TextosEspanol() {
  Textos t;
  t.titulo[0] = "Patchgrid: qué ve el paciente";
  t.puntos[0] = {
      "Arriba a la izquierda, una marca indica la orientación que hay que buscar.",
      "Tras \"Preparado\" (1 s) aparecen nueve figuras Gabor: tres de cada orientación "
      "(0°, +15° y -15°).",
      "El paciente pulsa tres veces; cada pulsación sobre una figura de la orientación "
      "indicada es un acierto y la borra; cualquier otra es un fallo.",
      "La tercera pulsación termina la presentación.",
  };
  t.objetivo = "Buscar";
  t.acierto = "Acierto";
  t.fallo = "Fallo";
  t.titulo[1] = "El contraste de cada presentación";
  t.puntos[1] = {
      "Cada presentación tiene un contraste; baja en escala logarítmica desde el contraste "
      "inicial hasta el final, acierte o no el paciente.",
      "Tras cada bloque de presentaciones seguidas hay un descanso (vídeo, música o binaural); "
      "la presentación siguiente mantiene el contraste.",
      "Con tiempo de descanso 0 el descanso dura hasta un clic o Enter.",
  };
  t.inicial = "Contraste inicial";
  t.final_ = "Contraste final";
  t.descanso = "Descanso";
  t.presentacion = "Presentaciones";
  t.titulo[2] = "Opciones y resultados";
  t.puntos[2] = {
      "Botones de la columna: cursor durante la prueba, pitidos de acierto y fallo, leyendas "
      "en el tablero y destello tras un fallo.",
      "La vista previa muestra la figura a su tamaño real: 0°, +15° y -15° por turno; el botón "
      "derecho cambia entre el contraste inicial y el final.",
      "Resultados: aciertos y fallos (con su porcentaje), tiempo medio por presentación y "
      "contraste mínimo alcanzado (el del último acierto).",
      "El gráfico de progreso muestra el porcentaje de aciertos o el contraste mínimo de "
      "cada sesión guardada.",
  };
  t.f2 = "Silencia o devuelve la música y el sonido del vídeo";
  return t;
}

Textos TextosIngles() {
  Textos t;
  t.titulo[0] = "Patchgrid: what the patient sees";
  t.puntos[0] = {
      "At the top left a mark shows the orientation to look for.",
      "After \"Ready\" (1 s) nine Gabor figures appear: three of each orientation "
      "(0°, +15° and -15°).",
      "The patient clicks three times; a click on a figure of the orientation shown is a hit "
      "and erases it; any other click is a miss.",
      "The third click ends the presentation.",
  };
  t.objetivo = "Look for";
  t.acierto = "Hit";
  t.fallo = "Miss";
  t.titulo[1] = "The contrast of each presentation";
  t.puntos[1] = {
      "Every presentation has one contrast; it falls on a logarithmic scale from the initial "
      "to the final contrast, whatever the answers.",
      "A rest (video, music or binaural) follows every block of non-stop presentations; the "
      "next presentation keeps the contrast.",
      "With a break time of 0 the rest lasts until a click or Enter.",
  };
  t.inicial = "Initial contrast";
  t.final_ = "Final contrast";
  t.descanso = "Rest";
  t.presentacion = "Presentations";
  t.titulo[2] = "Options and results";
  t.puntos[2] = {
      "Side buttons: pointer during the test, hit and miss beeps, legends on the board and a "
      "flash after a miss.",
      "The preview shows the figure at its real size: 0°, +15° and -15° in turn; the right "
      "button switches between the initial and the final contrast.",
      "Results: hits and misses (with their percentage), mean time per presentation and the "
      "lowest contrast reached (that of the last hit).",
      "The progress graph shows the percentage of hits or the lowest contrast of every saved "
      "session.",
  };
  t.f2 = "Mutes or gives back the music and the video's sound";
  return t;
}

// The target's tilt mark as the board draws it: a short thick line leaning like the tilt.
void Marca(QPainter& p, const QPointF& centro, double grados, double largo) {
  const double r = grados * 3.14159265358979 / 180;
  // Half of the line, as a vector from its centre to its upper end. The cosine is negated because
  // y grows downwards on the painter, so 0° points straight up and a positive tilt leans to the
  // right. For 15° and a length of 34 it is about (4.4, -16.4).
  const QPointF d(std::sin(r) * largo / 2, -std::cos(r) * largo / 2);
  // Qt's default square cap would lengthen the line by half the pen's width at both ends; the flat
  // cap keeps it exactly largo long.
  p.setPen(QPen(QColor(224, 224, 224), 5, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(centro - d, centro + d);
}

// The board with the mark to look for and the nine patches, one already found.
void Busqueda(QPainter& p, const Textos& t) {
  const QRectF tablero(440, 110, 430, 320);
  p.fillRect(tablero, QColor(64, 64, 64));
  // The mark asks for +15°, the tilt of the patch shown as already found. Changing this angle
  // means changing which entry of tilts is erased below.
  Marca(p, tablero.topLeft() + QPointF(28, 34), 15, 34);
  Rotulo(p, QRectF(tablero.left() + 50, tablero.top() + 18, 120, 30), t.objetivo, 14,
         Qt::AlignLeft | Qt::AlignVCenter, QColor(224, 224, 224));
  // Nine patches on an invisible grid, none on the outer ring; the first +15 one erased.
  const double tilts[9] = {15, 0, -15, 0, 15, -15, -15, 15, 0};
  // Centres measured from the board's top left corner, in the same order as tilts. Patches reach
  // 23 from their centre, so the furthest ones, at x = 360 and y = 280, still end inside the 430
  // by 320 board.
  const QPointF lugares[9] = {{90, 90}, {200, 70}, {330, 100}, {120, 180}, {250, 170},
                              {360, 210}, {80, 260}, {200, 260}, {310, 280}};
  for (int k = 0; k < 9; ++k) {
    const QPointF c = tablero.topLeft() + lugares[k];
    // The found patch isn't drawn at all: a dashed square of 48, one pixel wider on each side than
    // a patch, marks where it was. No brush is set, so the board shows through.
    if (k == 0) {
      p.setPen(QPen(kAcento, 2, Qt::DashLine));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(c - QPointF(24, 24), QSizeF(48, 48)));
      continue;
    }
    QImage parche = Gabor(46, tilts[k], 3);
    p.drawImage(c - QPointF(23, 23), parche);
  }
  Rotulo(p, QRectF(tablero.left(), tablero.bottom() + 10, 200, 26), QStringLiteral("✓ ") + t.acierto,
         16, Qt::AlignLeft | Qt::AlignVCenter, QColor(0, 128, 0), true);
  Rotulo(p, QRectF(tablero.left() + 200, tablero.bottom() + 10, 230, 26), QStringLiteral("✗ ") + t.fallo,
         16, Qt::AlignLeft | Qt::AlignVCenter, QColor(192, 0, 0), true);
}

// The contrast per presentation on a log scale: steps down, flat across each rest.
void Contrastes(QPainter& p, const Textos& t) {
  const QRectF g(480, 140, 370, 300);
  p.setPen(QPen(kTitulo, 2));
  p.drawLine(g.bottomLeft(), g.bottomRight());
  p.drawLine(g.bottomLeft(), g.topLeft());
  const int n = 12, bloque = 4;
  // Dividing by n + 1 puts the first dot one step in from the left axis and the last one step
  // short of the right end: 370 / 13 is about 28.5.
  const double paso = g.width() / (n + 1);
  double y = g.top() + 20;
  // The drop after a presentation: (300 - 80) / 11 = 20. Two of the eleven moves are rests and
  // stay level, so the dots go down nine times, from y = 160 to y = 340, and stay above the final
  // contrast label at 390.
  const double baja = (g.height() - 80) / (n - 1);
  p.setBrush(kAcento);
  for (int k = 0; k < n; ++k) {
    const double x = g.left() + paso * (k + 1);
    // Set again on every pass because the rest branch leaves a dotted pen behind, which would
    // outline the next dot.
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x, y), 5, 5);
    // With 12 dots in blocks of 4, rests come after the 4th and the 8th. The 12th also closes a
    // block, but nothing follows it, so it gets no line. In this branch y is left alone, which
    // puts the 5th dot at the height of the 4th and the 9th at that of the 8th.
    if ((k + 1) % bloque == 0 && k + 1 < n) {
      p.setPen(QPen(kTitulo, 1, Qt::DotLine));
      p.drawLine(QPointF(x + paso / 2, g.top()), QPointF(x + paso / 2, g.bottom()));
    } else {
      y += baja;
    }
  }
  Rotulo(p, QRectF(g.left() + 6, g.top(), 200, 22), t.inicial, 14, Qt::AlignLeft | Qt::AlignVCenter, kTitulo);
  Rotulo(p, QRectF(g.right() - 200, g.bottom() - 50, 200, 22), t.final_, 14,
         Qt::AlignRight | Qt::AlignVCenter, kTitulo);
  // Spans from the 4th dot to the 6th, around the first rest line at 4.5 steps. It is tied to
  // bloque by the literal 4, and the second rest has no label of its own.
  Rotulo(p, QRectF(g.left() + paso * 4, g.bottom() + 6, 2 * paso, 22), t.descanso, 13,
         Qt::AlignCenter, kAcento, true);
  Rotulo(p, QRectF(g.left(), g.bottom() + 30, g.width(), 22), t.presentacion, 14, Qt::AlignCenter, kTitulo);
}

// The preview's three tilts, each on a field of the board's grey.
void Vistas(QPainter& p) {
  const double tilts[3] = {0, 15, -15};
  for (int k = 0; k < 3; ++k) {
    // Fields are 150 wide and 180 apart, so they start at 200, 380 and 560. The order 0, 15, -15
    // is the one the slide's text gives for the preview.
    const QRectF campo(200 + k * 180, 500, 150, 100);
    p.fillRect(campo, QColor(64, 64, 64));
    p.drawImage(campo.center() - QPointF(25, 25), Gabor(50, tilts[k], 3));
  }
}

// Gives as many slides as kDiapositivasRejillaGabor says, in the order they are shown. Each lambda
// reads t only when its slide is painted, so the reference must still be valid then.
std::vector<Diapositiva> Declara(const Textos& t, Idioma idioma) {
  return {
      {t.titulo[0],
       {pieza::Puntos{QRectF(40, 104, 380, 520), t.puntos[0], 18},
        pieza::Dibujo{[&t](QPainter& p) { Busqueda(p, t); }}}},
      {t.titulo[1],
       {pieza::Puntos{QRectF(40, 104, 400, 520), t.puntos[1], 18},
        pieza::Dibujo{[&t](QPainter& p) { Contrastes(p, t); }}}},
      {t.titulo[2], {pieza::Puntos{QRectF(40, 104, 820, 420), t.puntos[2], 18}, pieza::Dibujo{Vistas}}},
      DiapositivaTeclas(idioma, kTeclasGabor, {{Tecla::F2, t.f2}}),
  };
}

}  // namespace

// English serves for every language but Spanish. The texts are held in a named local instead of
// being passed straight into Declara, so they last through the painting.
std::vector<QImage> DiapositivasRejillaGabor(Idioma idioma) {
  const Textos t = idioma == Idioma::Espanol ? TextosEspanol() : TextosIngles();
  return PintaDiapositivas(Declara(t, idioma));
}

}  // namespace veq::medios
