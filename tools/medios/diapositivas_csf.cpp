/*
 * Builds the help slides of the contrast sensitivity test, in Spanish or in English. The chosen
 * Textos goes to Declara, which sets three computed gratings beside the first list, a sketched
 * graph beside the second, and the keys last; PintaDiapositivas then makes the images. The
 * gratings are computed pixel by pixel while the slides are declared, whereas the graph is a
 * callback run on the painter. The keys must stay last, since that is the slide F1 shows over a
 * running test.
 */
#include "tools/medios/diapositivas_csf.h"

#include "tools/medios/dibujo_diapositiva.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace veq::medios {

namespace {

// Holds two titles for three slides, because the keys slide is made by DiapositivaTeclas from the
// language and the teclas lines.
struct Textos {
  QString titulo[2];
  QStringList puntos[2];
  QString orientaciones[3];
  QString normal;
  std::vector<pieza::LineaTecla> teclas;
};

Textos TextosEspanol() {
  Textos t;
  t.titulo[0] = "Sensibilidad al contraste: qué ve el paciente";
  // The keypad digits follow the arrows by place: the columns 4-7, 5-8 and 6-9 stand for left,
  // centre and right, and the bottom row 1 to 3 for the down arrow. Both ways of answering must be
  // kept in step here and in the English text.
  t.puntos[0] = {
      "Una rejilla de rayas grises en el centro: vertical o inclinada 15 grados a un lado.",
      "El paciente dice hacia dónde se inclinan las rayas; el operador contesta con las flechas: "
      "← izquierda, ↑ centro, → derecha, ↓ no se ven.",
      "O con el teclado numérico: 4 y 7 izquierda, 5 y 8 centro, 6 y 9 derecha, 1 a 3 no se ven.",
      "Cada frecuencia empieza en su normal inferior; el contraste baja mientras se ve y sube al fallar.",
      "Se mide cada ojo elegido; entre ojos se elige seguir, repetir o terminar.",
  };
  // The order left, centre, right matches the tilts 15, 0 and -15 in Declara; swapping two names
  // would label a grating with the wrong answer.
  t.orientaciones[0] = "izquierda";
  t.orientaciones[1] = "centro";
  t.orientaciones[2] = "derecha";
  t.titulo[1] = "Resultados";
  t.puntos[1] = {
      "Al terminar, el gráfico muestra la sensibilidad de cada ojo sobre la banda gris normal.",
      "La tabla de valores se puede corregir: escriba en una casilla y pulse Intro; \"Medida\" "
      "vuelve a medir la casilla elegida.",
      "Grabar guarda el resultado; Buscar lista los del paciente (vacío: todos) y abre o borra uno.",
      "Pulse sobre el gráfico para ver su página A4 con el logotipo, e imprímala.",
      "Frecuencias y contrastes, en Ajustes, cambia las normas de cada frecuencia.",
  };
  t.normal = "banda normal";
  // These lines follow the order of the key list given to DiapositivaTeclas in Declara. A new key
  // has to be added there and in both languages.
  t.teclas = {{Tecla::F1, "Muestra u oculta esta ayuda"},
              {Tecla::F3, "Muestra u oculta el cursor"},
              {Tecla::Enter, "Deshace la última respuesta"},
              {Tecla::Esc, "Termina el ojo en curso"}};
  return t;
}

Textos TextosIngles() {
  Textos t;
  t.titulo[0] = "Contrast sensitivity: what the patient sees";
  t.puntos[0] = {
      "A grating of grey stripes in the centre: upright or leaning 15 degrees to one side.",
      "The patient says which way the stripes lean; the operator answers with the arrow keys: "
      "← left, ↑ centre, → right, ↓ not seen.",
      "Or with the numeric keypad: 4 and 7 left, 5 and 8 centre, 6 and 9 right, 1 to 3 not seen.",
      "Each frequency starts at its lower normal value; the contrast falls while it is seen and "
      "rises after a miss.",
      "Each chosen eye is measured; between eyes go on, repeat or end.",
  };
  t.orientaciones[0] = "left";
  t.orientaciones[1] = "centre";
  t.orientaciones[2] = "right";
  t.titulo[1] = "Results";
  t.puntos[1] = {
      "At the end the graph shows each eye's sensitivity over the grey normal band.",
      "The values table can be corrected: type into a cell and press Enter; \"Measure\" measures "
      "the chosen cell again.",
      "Save stores the result; Search lists the patient's (empty: everyone's) and opens or deletes one.",
      "Click on the graph to see its A4 page with the logo, and print it.",
      "Frequencies and contrasts, under Set up, changes the norms of each frequency.",
  };
  t.normal = "normal band";
  t.teclas = {{Tecla::F1, "Shows or hides this help"},
              {Tecla::F3, "Shows or hides the pointer"},
              {Tecla::Enter, "Takes the last answer back"},
              {Tecla::Esc, "Ends the eye under test"}};
  return t;
}

// A picture of a grating: grey sine stripes in a disc with a soft rim, tilted by `grados`
// (positive: the tops lean left, as the test counts it).
QImage Rejilla(int lado, double grados) {
  QImage imagen(lado, lado, QImage::Format_RGB32);
  // (c, s) is the direction across the stripes, about (0.966, 0.259) for 15 degrees. Along a
  // stripe x * c + y * s stays constant, so going up 60 pixels moves it some 16 pixels to the
  // left.
  const double t = grados * 3.14159265358979 / 180.0, c = std::cos(t), s = std::sin(t), r = lado / 2.0;
  for (int j = 0; j < lado; ++j) {
    for (int i = 0; i < lado; ++i) {
      // The half pixel measures from pixel centres, which keeps the picture symmetric: with a side
      // of 120, x runs from -59.5 to 59.5. y is flipped to grow upwards, and d is 1 at the edge of
      // the disc.
      const double x = i - r + 0.5, y = r - j - 0.5, d = std::sqrt(x * x + y * y) / r;
      // Full contrast up to 0.7 of the radius, then a quarter cosine down to zero at the rim: d =
      // 0.85 gives about 0.71. Beyond the rim the corners stay at the plain grey of 180.
      const double borde = d < 0.7 ? 1.0 : d < 1.0 ? std::cos((d - 0.7) / 0.3 * 1.5707963) : 0.0;
      // Five full waves fit across the side, so a 120-pixel picture has a stripe every 24 pixels.
      const double onda = std::cos(2 * 3.14159265358979 * (x * c + y * s) * 5.0 / lado);
      // The result lies between 120 and 240, so the clamp has no effect until the mean or the
      // amplitude is changed.
      const int g = std::clamp(static_cast<int>(std::lround(180 + 60 * borde * onda)), 0, 255);
      imagen.setPixel(i, j, qRgb(g, g, g));
    }
  }
  return imagen;
}

// A small sensitivity graph: the normal band and one curve over it.
void Grafico(QPainter& p, const QRectF& r, const QString& normal) {
  // The pen and brush set below are undone by the restore, before the caption is drawn under the
  // frame.
  p.save();
  p.fillRect(r, Qt::white);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(r);
  QPolygonF banda;
  // Fractions of the frame, with y measured from the top, so a smaller value is drawn higher. In a
  // frame at (520, 130) with sides of 330, the first upper point is (546.4, 229).
  const double xs[] = {0.08, 0.3, 0.5, 0.72, 0.9}, arriba[] = {0.3, 0.2, 0.18, 0.35, 0.55},
               abajo[] = {0.62, 0.5, 0.5, 0.68, 0.9};
  for (int k = 0; k < 5; ++k) banda << QPointF(r.left() + xs[k] * r.width(), r.top() + arriba[k] * r.height());
  // The lower edge is walked from right to left, so the outline closes as a ring; in the other
  // direction its sides would cross.
  for (int k = 4; k >= 0; --k) banda << QPointF(r.left() + xs[k] * r.width(), r.top() + abajo[k] * r.height());
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 230, 230));
  p.drawPolygon(banda);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 0, 0), 3));
  QPolygonF curva;
  // Each value lies between the band's two edges at the same x, for instance 0.45 between 0.3 and
  // 0.62, so the sample curve is a normal one.
  const double ys[] = {0.45, 0.32, 0.3, 0.5, 0.72};
  for (int k = 0; k < 5; ++k) curva << QPointF(r.left() + xs[k] * r.width(), r.top() + ys[k] * r.height());
  p.drawPolyline(curva);
  p.restore();
  Rotulo(p, QRectF(r.left(), r.bottom() + 4, r.width(), 24), normal, 14);
}

std::vector<Diapositiva> Declara(const Textos& t, Idioma idioma) {
  std::vector<Elemento> primera{pieza::Puntos{QRectF(40, 104, 440, 520), t.puntos[0], 18}};
  const double grados[] = {15, 0, -15};
  for (int k = 0; k < 3; ++k) {
    // Pictures 120 wide at a step of 130 leave gaps of 10 and start at 500, 630 and 760.
    const QPointF sitio(500 + k * 130, 200);
    primera.push_back(pieza::Imagen{sitio, Rejilla(120, grados[k])});
    primera.push_back(pieza::Rotulo{QRectF(sitio.x(), sitio.y() + 126, 120, 28), t.orientaciones[k], 16});
  }
  const QRectF grafico(520, 130, 330, 330);
  // The graph callback copies its rectangle and caption, so it does not depend on t staying alive.
  // The number of slides has to agree with kDiapositivasContraste.
  return {
      {t.titulo[0], primera},
      {t.titulo[1],
       {pieza::Puntos{QRectF(40, 104, 450, 520), t.puntos[1], 18},
        pieza::Dibujo{[grafico, normal = t.normal](QPainter& p) { Grafico(p, grafico, normal); }}}},
      DiapositivaTeclas(idioma, {Tecla::F1, Tecla::F3, Tecla::Enter, Tecla::Esc}, t.teclas),
  };
}

}  // namespace

std::vector<QImage> DiapositivasContraste(Idioma idioma) {
  const Textos t = idioma == Idioma::Espanol ? TextosEspanol() : TextosIngles();
  return PintaDiapositivas(Declara(t, idioma));
}

}  // namespace veq::medios
