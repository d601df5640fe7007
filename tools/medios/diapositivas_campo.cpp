/*
 * Builds the help slides of the visual field test as images, in Spanish or in English. A text
 * function fills a Textos, Declara joins those texts to fixed positions, icons and painting
 * callbacks, and PintaDiapositivas turns the declared slides into the images handed back.
 * Positions are hard-coded and shared by both languages, so a translation has to fit the same
 * boxes. The texts must outlive the painting, because one callback reads them by reference. Slide
 * order matters too: the preferences panel opens the third one.
 */
#include "tools/medios/diapositivas_campo.h"

#include "programs/visual_field/iconos_campo.h"
#include "shell/iconos.h"
#include "tools/medios/dibujo_diapositiva.h"

#include <QPainter>
#include <QStringList>
#include <cmath>
#include <numbers>

namespace veq::medios {

namespace {

// Texts of one language, looked up by position when the slides are declared and drawn. There are
// three bullet lists for four titles because the last slide is made of buttons alone. A field left
// unset is an empty QString and still compiles, so a new one needs a value in both text functions.
// The unnamed namespace lets the sibling slide files use the same type and function names without
// a clash at link time.
struct Textos {
  QString titulo[4];
  QStringList puntos[3];
  QString marcas[5];
  QString opciones[5];
  QString colores, fondo;
  QString botones[8];
};

Textos TextosEspanol() {
  Textos t;
  t.titulo[0] = "Campo visual: qué ve el paciente";
  // Literals with no comma between them join into one bullet, so these five strings make four
  // bullets. A comma added or lost changes that number without a compile error.
  t.puntos[0] = {
      "El paciente mira la marca de fijación, en el centro del tablero, con un ojo tapado.",
      "Un punto se mueve desde el borde hacia el centro por cada meridiano (campo dinámico), "
      "o aparece en sitios fijos (campo estático).",
      "El paciente pulsa en cuanto ve el punto; con color, cuando lo ve del color del centro.",
      "La distancia de trabajo y el tamaño de la pantalla convierten los grados en la pantalla.",
  };
  t.titulo[1] = "La pantalla principal";
  t.puntos[1] = {
      "Datos: distancia de trabajo, meridianos, tamaños y centro del punto ciego; pinche en "
      "una fila o escriba el valor y pulse Enter.",
      "Las filas de dinámico/estático y de puntos falsos cambian con un clic.",
      "La columna de iconos cambia las opciones; su leyenda dice el estado.",
      "Resultados: marque los colores que se miden y el punto ciego.",
  };
  // Each caption goes with the entry of the same index in iconosOpcion, in Declara, so the two
  // lists must keep one order.
  t.opciones[0] = "Leyendas";
  t.opciones[1] = "Sonido";
  t.opciones[2] = "Puntos falsos";
  t.opciones[3] = "Interpola";
  t.opciones[4] = "Dinámico / estático";
  t.titulo[2] = "Preferencias";
  t.puntos[2] = {
      "Todas las filas de parámetros, con sus límites; un valor fuera de ellos se ajusta.",
      "La marca de fijación: reloj, aro, latido, número o bola (con flash).",
      "Colores: pinche en un color y ajuste su nivel; el fondo tiene dos grises.",
      "La muestra enseña la marca y los ángulos máximos de la pantalla.",
  };
  t.marcas[0] = "Reloj";
  t.marcas[1] = "Aro";
  t.marcas[2] = "Latido";
  t.marcas[3] = "Número";
  t.marcas[4] = "Bola";
  t.colores = "Colores de medida";
  t.fondo = "Fondo";
  t.titulo[3] = "Los botones";
  // Indices 0 to 3 form the left column of the slide and 4 to 7 the right one, matched by position
  // with iconos in Declara.
  t.botones[0] = "Ver gráficos";
  t.botones[1] = "Compara campos";
  t.botones[2] = "Ajuste del punto ciego";
  t.botones[3] = "Imprime la pantalla";
  t.botones[4] = "Graba preferencias";
  t.botones[5] = "Ayuda";
  t.botones[6] = "Fin del programa";
  t.botones[7] = "Preferencias por defecto";
  return t;
}

// Mirrors TextosEspanol index by index. An entry moved here alone would put the English caption
// beside the wrong picture while the Spanish slide stayed right.
Textos TextosIngles() {
  Textos t;
  t.titulo[0] = "Visual field: what the patient sees";
  t.puntos[0] = {
      "The patient looks at the fixation mark in the middle of the board, one eye covered.",
      "A spot moves from the edge towards the centre along each meridian (dynamic field), "
      "or appears at fixed places (static field).",
      "The patient clicks as soon as the spot is seen; with colour, when it has the centre's "
      "colour.",
      "The working distance and the screen's size turn degrees into the screen.",
  };
  t.titulo[1] = "The main screen";
  t.puntos[1] = {
      "Data: working distance, meridians, sizes and the blind spot's centre; click a row or "
      "type the value and press Enter.",
      "The dynamic/static and fake-points rows change with a click.",
      "The column of icons switches the options; its caption tells the state.",
      "Results: tick the colours to measure and the blind spot.",
  };
  t.opciones[0] = "Legends";
  t.opciones[1] = "Sound";
  t.opciones[2] = "Fake points";
  t.opciones[3] = "Smooth";
  t.opciones[4] = "Dynamic / static";
  t.titulo[2] = "Preferences";
  t.puntos[2] = {
      "Every parameter row, with its limits; a value beyond them is brought within.",
      "The fixation mark: clock, ring, beat, number or ball (with flash).",
      "Colours: click a colour and set its level; the background has two greys.",
      "The preview shows the mark and the screen's largest angles.",
  };
  t.marcas[0] = "Clock";
  t.marcas[1] = "Ring";
  t.marcas[2] = "Beat";
  t.marcas[3] = "Number";
  t.marcas[4] = "Ball";
  t.colores = "Measurement colours";
  t.fondo = "Background";
  t.titulo[3] = "The buttons";
  t.botones[0] = "View graphics";
  t.botones[1] = "Compare fields";
  t.botones[2] = "Blind spot setup";
  t.botones[3] = "Print the screen";
  t.botones[4] = "Save preferences";
  t.botones[5] = "Help";
  t.botones[6] = "Return to menu";
  t.botones[7] = "Default preferences";
  return t;
}

// A command-row button as the program shows it: its picture in the button frame, and its caption.
void Boton(std::vector<Elemento>& elementos, QPointF arriba, const QImage& imagen, const QRectF& caja,
           const QString& texto, double letra) {
  elementos.push_back(pieza::Imagen{arriba, IconoBoton(veq::Icono::Marco, 64)});
  // The offset suits the 52-pixel pictures that Declara asks for: 6 + 52 + 6 fills the 64-pixel
  // frame evenly. Another picture size needs another offset.
  elementos.push_back(pieza::Imagen{arriba + QPointF(6, 6), imagen});
  elementos.push_back(pieza::Rotulo{caja, texto, letra, Qt::AlignLeft | Qt::AlignVCenter, kTitulo, true});
}

// The board with four meridians and a spot moving in along one of them.
void Meridianos(QPainter& p) {
  const QRectF tablero(480, 120, 380, 380);
  p.setPen(QPen(QColor(40, 40, 50), 3));
  p.setBrush(QColor(55, 55, 55));
  p.drawRoundedRect(tablero, 6, 6);
  const QPointF c = tablero.center();
  p.setPen(QPen(QColor(255, 255, 255, 70), 2, Qt::DashLine));
  for (int k = 0; k < 4; ++k) {
    // The angles are 45, 135, 225 and 315 degrees. The sine is negated below because y grows
    // downwards, so 45 degrees points up and to the right. Each line ends about 127 pixels from
    // the centre on both axes, within the 190 that separate the centre from the board's edge.
    const double a = (45 + 90 * k) * std::numbers::pi / 180;
    p.drawLine(c, c + QPointF(std::cos(a), -std::sin(a)) * 180);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(205, 205, 205));
  p.drawEllipse(c, 10, 10);
  // Equal offsets in x and y keep the spot on the 45 degree meridian, about 170 pixels along its
  // 180, at (790, 190).
  const QPointF punto = c + QPointF(120, -120);
  p.drawEllipse(punto, 8, 8);
  p.setPen(QPen(kAcento, 3));
  // The stroke starts further out on the same diagonal and stops about 8.5 pixels from the spot's
  // centre, just clear of its radius of 8, so it reads as movement inwards.
  p.drawLine(punto + QPointF(18, -18), punto + QPointF(6, -6));
}

// The fixation marks, the measurement colours and the two background greys.
void Preferencias(QPainter& p, const Textos& t) {
  // The last argument is true for index 3 alone, the number mark, which sets that row apart. With
  // a step of 34 the fifth row ends at 276, above the heading at 300.
  for (int i = 0; i < 5; ++i)
    Rotulo(p, QRectF(520, 110 + i * 34, 300, 30), QStringLiteral("•  ") + t.marcas[i], 18,
           Qt::AlignLeft | Qt::AlignVCenter, kTitulo, i == 3);
  Rotulo(p, QRectF(520, 300, 340, 30), t.colores, 18, Qt::AlignLeft | Qt::AlignVCenter, kTitulo, true);
  const QColor muestras[4] = {QColor(205, 205, 205), QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255)};
  for (int i = 0; i < 4; ++i) {
    p.setPen(QPen(QColor(40, 40, 50), 2));
    p.setBrush(muestras[i]);
    p.drawRect(QRectF(520 + i * 80, 340, 64, 36));
  }
  Rotulo(p, QRectF(520, 400, 340, 30), t.fondo, 18, Qt::AlignLeft | Qt::AlignVCenter, kTitulo, true);
  for (int k = 0; k < 2; ++k) {
    // The light grey comes first, then the dark one, which is the same grey as the board in
    // Meridianos. This loop changes the brush and leaves the painter's pen as it is.
    p.setBrush(k ? QColor(55, 55, 55) : QColor(200, 200, 200));
    p.drawRect(QRectF(520 + k * 80, 440, 64, 36));
  }
}

// The slides returned here still refer to t through the preferences callback, so they must be
// painted before t goes away.
std::vector<Diapositiva> Declara(const Textos& t) {
  std::vector<Elemento> opciones{pieza::Puntos{QRectF(40, 104, 480, 520), t.puntos[1], 18}};
  const QImage iconosOpcion[5] = {
      ImagenOpcion(Opcion::Leyendas, 1, 52), ImagenOpcion(Opcion::Sonido, 1, 52),
      ImagenCampo(IconoCampo::Falsos, 52), ImagenCampo(IconoCampo::Interpola, 52),
      ImagenCampo(IconoCampo::Dinamico, 52)};
  for (int i = 0; i < 5; ++i) {
    // Rows run from 110 to 510. The caption box has its middle at y + 33, level with the middle of
    // the 64-pixel frame at y + 32.
    const double y = 110 + i * 100;
    Boton(opciones, QPointF(560, y), iconosOpcion[i], QRectF(640, y + 16, 240, 34), t.opciones[i], 18);
  }
  std::vector<Elemento> botones;
  const QImage iconos[8] = {
      ImagenCampo(IconoCampo::Graficos, 52), ImagenCampo(IconoCampo::Figura, 52),
      ImagenCampo(IconoCampo::Ciego, 52),    IconoBoton(veq::Icono::Imprime, 52),
      IconoBoton(veq::Icono::Prefe, 52),     IconoBoton(veq::Icono::Ayuda, 52),
      IconoBoton(veq::Icono::Vuelve, 52),    ImagenCampo(IconoCampo::Defecto, 52)};
  for (int i = 0; i < 8; ++i) {
    // Fills the left column first. Button 5, for example, lands at x = 470 and y = 110 + 1 * 120 =
    // 230. Left captions end at 60 + 84 + 300 = 444, short of the right column.
    const double x = i < 4 ? 60 : 470, y = 110 + (i % 4) * 120;
    Boton(botones, QPointF(x, y), iconos[i], QRectF(x + 84, y + 14, 300, 36), t.botones[i], 19);
  }
  // The number of entries has to agree with kDiapositivasCampo.
  return {
      {t.titulo[0], {pieza::Puntos{QRectF(40, 104, 410, 500), t.puntos[0]}, pieza::Dibujo{Meridianos}}},
      {t.titulo[1], opciones},
      {t.titulo[2],
       {pieza::Puntos{QRectF(40, 104, 440, 520), t.puntos[2], 18},
        pieza::Dibujo{[&t](QPainter& p) { Preferencias(p, t); }}}},
      {t.titulo[3], botones},
  };
}

}  // namespace

std::vector<QImage> DiapositivasCampo(Idioma idioma) {
  // A language other than Idioma::Espanol gets the English texts. Holding them in a named local
  // keeps them alive while PintaDiapositivas runs.
  const Textos t = idioma == Idioma::Espanol ? TextosEspanol() : TextosIngles();
  return PintaDiapositivas(Declara(t));
}

}  // namespace veq::medios
