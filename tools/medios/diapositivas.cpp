/*
 * Draws the help slides of the single-Gabor test in three stages: it collects the wording of one
 * language, declares each slide as a title with a list of pieces, and turns the declarations into
 * images. Plain pieces hold points, captions, pictures or filled areas; the freer sketches are
 * Dibujo pieces holding a lambda, which paints once it is given a painter. Some of those lambdas
 * refer to the texts, so the texts must outlive the painting. Positions are fixed pixels for the
 * 900 x 640 slide, so captions and the lines pointing at them have to move together.
 */
#include "tools/medios/diapositivas.h"

#include "shell/iconos.h"
#include "tools/medios/dibujo_diapositiva.h"

#include <QPainter>
#include <QStringList>

namespace veq::medios {

namespace {

// The texts of one language.
struct Textos {
  // Slide i takes titulo[i] and puntos[i]. The slide of keys that ends the set takes nothing from
  // here, as DiapositivaTeclas gets just the language and the keys.
  QString titulo[4];
  QStringList puntos[5];
  // Labels inside the pictures.
  QString fijacion, gabor, izquierdo, derecho, tactil, datos;
  // PanelDatos pairs these by index with its sample values, so both languages keep one order.
  QString filas[7];
  // The text of escalera names 20 presentations, the count Escalera() draws; change the two
  // together.
  QString escalera, presentacionesEje;
  // Same order as the values in PanelResultados: hits, misses, mean time.
  QString resultados[3];
  // BarraResultados sets iconos[i] above botones[i], so a new order here needs the same order
  // there.
  QString botones[7];
};

// Fills the texts by index, slide by slide, then the labels of the pictures. A comma ends a point,
// while literals with no comma between them join into one, so a lost comma merges two points. A
// label left unset stays an empty QString and shows as a blank. Accents and signs such as ° need
// this source kept in UTF-8, as QString decodes plain literals that way.
Textos TextosEspanol() {
  Textos t;
  t.titulo[0] = "Gabor simple: qué ve el paciente";
  t.puntos[0] = {
      "El paciente mira la marca de fijación (círculo o cruz) y no la pierde de vista.",
      "Tras \"Preparado\" y una espera de 1 a 3 s aparece un parche de rayas (un Gabor) "
      "inclinado +15° o -15°, en el lado elegido con el botón de lado: izquierda, derecha "
      "o ambos lados.",
      "El parche dura el tiempo de presentación; después queda el tiempo de espera para "
      "responder.",
      "Tras cada bloque de presentaciones seguidas hay un descanso con vídeo.",
  };
  t.titulo[1] = "Cómo responde el paciente";
  t.puntos[1] = {
      "Ratón: botón izquierdo si las rayas se inclinan a la izquierda, botón derecho si se "
      "inclinan a la derecha.",
      "Con \"Marca posición: Si\" en el panel de opciones, además hay que hacer clic sobre el "
      "parche.",
      "Táctil: tocar la mitad izquierda o la mitad derecha de la pantalla; la posición no se "
      "comprueba.",
      "Sin respuesta en el tiempo de espera: fallo. Un clic antes de que salga el parche "
      "cuenta la presentación sin acierto ni fallo.",
  };
  t.titulo[2] = "Parámetros y escalera";
  // The step in the third point, worked for the values of the drawing: (20 - 12) / (20 - 1) = 8 /
  // 19, about 0.42. N presentations have N - 1 gaps between them, so a run of hits alone shows the
  // initial value first and the final value last.
  t.puntos[2] = {
      "Haga clic en una fila y mueva el deslizador, use + y -, o escriba el valor y pulse "
      "Enter. Los valores se ajustan a su mínimo y su máximo.",
      "El panel de opciones elige qué varía: tamaño, contraste o frecuencia.",
      "Escalera: tras cada acierto el valor da un paso, (inicial - final) / (N - 1), hacia el "
      "valor final; un fallo lo deja igual.",
      "El botón Ajustes muestra en la vista previa el valor inicial o el final.",
  };
  t.titulo[3] = "Resultados";
  t.puntos[3] = {
      "Al terminar se ven los aciertos, los fallos, sus porcentajes y el tiempo medio de "
      "respuesta. Se suman sesión tras sesión hasta inicializarlos.",
      "Graba resultados guarda los del paciente; Lee resultados busca los anteriores; el "
      "gráfico de progreso muestra su evolución.",
      "Al volver al menú con resultados sin grabar, el programa pregunta si se graban.",
  };
  t.fijacion = "Fijación";
  t.gabor = "Gabor";
  t.izquierdo = "Botón izquierdo";
  t.derecho = "Botón derecho";
  t.tactil = "Táctil";
  t.filas[0] = "Distancia de trabajo (cm)";
  t.filas[1] = "Número de presentaciones";
  t.filas[2] = "Presentaciones seguidas";
  t.filas[3] = "Tiempo de presentación (s)";
  t.filas[4] = "Tiempo de espera (s)";
  t.filas[5] = "Tamaño inicial";
  t.filas[6] = "Tamaño final";
  t.escalera = "Tamaño con 20 presentaciones";
  t.presentacionesEje = "presentaciones";
  t.datos = "Datos";
  t.resultados[0] = "Aciertos";
  t.resultados[1] = "Fallos";
  t.resultados[2] = "Tiempo medio (s)";
  t.botones[0] = "Inicia";
  t.botones[1] = "Inicializa resultados";
  t.botones[2] = "Graba resultados";
  t.botones[3] = "Lee resultados";
  t.botones[4] = "Gráfico de progreso";
  t.botones[5] = "Imprime pantalla";
  t.botones[6] = "Vuelve al menú";
  return t;
}

// Has to fill the same indices as TextosEspanol, since Declara and the drawing functions read both
// alike. The rectangles are shared as well, so a longer wording must still fit the space laid out
// for its counterpart.
Textos TextosIngles() {
  Textos t;
  t.titulo[0] = "Single Gabor: what the patient sees";
  t.puntos[0] = {
      "The patient looks at the fixation mark (circle or cross) and keeps looking at it.",
      "After \"Ready\" and a wait of 1 to 3 s a striped patch (a Gabor) appears, tilted +15° "
      "or -15°, on the side chosen with the side button: left, right or both sides.",
      "The patch stays for the presentation time; then the answer wait time follows.",
      "After each block of presentations in a row there is a rest with a video.",
  };
  t.titulo[1] = "How the patient answers";
  t.puntos[1] = {
      "Mouse: the left button when the stripes lean to the left, the right button when they "
      "lean to the right.",
      "With position marking on (second row of the options panel: \"Yes\") the click must "
      "also land on the patch.",
      "Touch screen: touch the left or the right half of the screen; the position is not "
      "checked.",
      "No answer within the wait time: a miss. A click before the patch shows counts the "
      "presentation with neither a hit nor a miss.",
  };
  t.titulo[2] = "Parameters and staircase";
  t.puntos[2] = {
      "Click a row and move the slider, use + and -, or type the value and press Enter. "
      "Values are kept between their lowest and highest value.",
      "The options panel chooses what varies: size, contrast or frequency.",
      "Staircase: after each hit the value takes one step, (initial - final) / (N - 1), "
      "towards the final value; a miss leaves it.",
      "The Set up button shows the initial or the final value in the preview.",
  };
  t.titulo[3] = "Results";
  t.puntos[3] = {
      "At the end the screen shows the hits, the misses, their percentages and the mean "
      "response time. They add up session after session until cleared.",
      "Save Results stores the patient's results; Load Results finds earlier ones; the "
      "progress graph shows how they change.",
      "Going back to the menu with unsaved results asks whether to save them.",
  };
  t.fijacion = "Fixation";
  t.gabor = "Gabor";
  t.izquierdo = "Left button";
  t.derecho = "Right button";
  t.tactil = "Touch";
  t.filas[0] = "Working distance (cm)";
  t.filas[1] = "Number of presentations";
  t.filas[2] = "Non-stop presentations";
  t.filas[3] = "Presentation time (s)";
  t.filas[4] = "Waiting time (s)";
  t.filas[5] = "Initial size";
  t.filas[6] = "Final size";
  t.escalera = "Size over 20 presentations";
  t.presentacionesEje = "presentations";
  t.datos = "Data";
  t.resultados[0] = "Right";
  t.resultados[1] = "Wrong";
  t.resultados[2] = "Average time (s)";
  t.botones[0] = "Start";
  t.botones[1] = "Erase Results";
  t.botones[2] = "Save Results";
  t.botones[3] = "Load Results";
  t.botones[4] = "Progress graph";
  t.botones[5] = "Print Screen";
  t.botones[6] = "Menu";
  return t;
}

// The patch with the fixation mark and the callouts naming them.
void Fijacion(QPainter& p, const QRectF& tablero, const QPointF& parche) {
  // Without this the dot would get an outline in whatever pen the painter carries.
  p.setPen(Qt::NoPen);
  p.setBrush(kFijacion);
  p.drawEllipse(tablero.center(), 8, 8);
  // `parche` is the centre of the patch, while drawImage wants the top left corner: 55 is half of
  // the 110 asked of Gabor().
  p.drawImage(QPointF(parche.x() - 55, parche.y() - 55), Gabor(110, 15, 5));
  p.setPen(QPen(kAcento, 2));
  // Starts about 16 px from the centre, clear of the dot's radius of 8, and ends at the top edge
  // of the fixation caption, which Declara places at the same 50 px above the board's bottom.
  p.drawLine(tablero.center() + QPointF(12, 10), QPointF(tablero.right() - 70, tablero.bottom() - 50));
  // The start is 64 px from the patch's centre, just outside its half width of 55; the end meets
  // the top edge of the Gabor caption, 40 px above the board's bottom.
  p.drawLine(parche + QPointF(40, 50), QPointF(parche.x() + 70, tablero.bottom() - 40));
}

// Arrows from the mouse to each tilt's button.
void Botones(QPainter& p, double y) {
  // `y` is the top of the row of pictures. The x values mirror each other about 680, the middle of
  // the 84 px mouse placed at 638, and each line starts 8 px from its patch. Moving the pictures
  // in Declara means moving these numbers too.
  p.setPen(QPen(kAcento, 3));
  p.drawLine(QPointF(628, y + 60), QPointF(652, y + 50));
  p.drawLine(QPointF(732, y + 60), QPointF(708, y + 50));
}

// Parts the sketched touch screen down the middle with a dashed line that stops 6 px short of both
// edges. It belongs after the Tablero piece in the slide's list, as it is drawn on that board.
void Mitades(QPainter& p, const QRectF& pantalla) {
  p.setPen(QPen(QColor(255, 255, 255), 2, Qt::DashLine));
  p.drawLine(QPointF(pantalla.center().x(), pantalla.top() + 6),
             QPointF(pantalla.center().x(), pantalla.bottom() - 6));
}

// A sketch of the parameter panel, rows alternating as on screen, with its slider.
void PanelDatos(QPainter& p, const QRectF& panel, const Textos& t) {
  // The seven rows start 34 px down, 30 px apart and 28 px high, so the last one ends at 242 of
  // the 250 px that Declara gives the panel. One more row would run over the bottom edge.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 60, 100));
  p.drawRect(panel);
  p.setBrush(QColor(52, 85, 125));
  p.drawRect(QRectF(panel.left(), panel.top(), panel.width(), 30));
  Rotulo(p, QRectF(panel.left(), panel.top(), panel.width(), 30), t.datos, 17, Qt::AlignCenter,
         QColor(233, 237, 244), true);
  // Fixed samples, one for each entry of t.filas. The 20 presentations and the sizes 20 and 12 are
  // the ones Escalera draws on the same slide, so they change together.
  const QString valores[7] = {"300", "20", "4", "0.2", "2", "20", "12"};
  for (int i = 0; i < 7; ++i) {
    const QRectF fila(panel.left() + 6, panel.top() + 34 + i * 30, panel.width() - 12, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(i % 2 == 0 ? QColor(90, 71, 112) : QColor(71, 78, 112));
    p.drawRect(fila);
    // Row 5, the initial size, is the one in yellow; the others share the light text colour.
    const QColor texto = i == 5 ? QColor(255, 255, 0) : QColor(233, 237, 244);
    // The label stops 90 px before the row's right edge and the value begins 80 px before it, so
    // their rectangles never overlap.
    Rotulo(p, fila.adjusted(8, 0, -90, 0), t.filas[i], 16, Qt::AlignLeft | Qt::AlignVCenter,
           texto);
    Rotulo(p, QRectF(fila.right() - 80, fila.top(), 72, fila.height()), valores[i], 16,
           Qt::AlignRight | Qt::AlignVCenter, texto);
  }
  // Middle line of the slider, which lies below `panel` and not inside it: with the panel ending
  // at 350 it is 380, and the buttons reach down to 396. The caller has to leave that room free;
  // the staircase's title starts at 416.
  const double sy = panel.bottom() + 30;
  p.drawImage(QPointF(panel.left(), sy - 16), IconoBoton(Icono::DatMenos, 32));
  p.drawImage(QPointF(panel.right() - 32, sy - 16), IconoBoton(Icono::DatMas, 32));
  // 44 is the 32 px button plus a gap of 12, and 88 is that on both sides, so a panel of 390
  // leaves a track of 302.
  p.drawImage(QPointF(panel.left() + 44, sy - 6),
              IconoBoton(Icono::PistaDeslizador, QSize(int(panel.width()) - 88, 12)));
  // The left edge of the knob stands at a fifth of the track, a fixed place that isn't worked out
  // from the sample values.
  p.drawImage(QPointF(panel.left() + 44 + (panel.width() - 88) * 0.2, sy - 15),
              IconoBoton(Icono::Deslizador, QSize(12, 30)));
}

// The staircase: 20 presentations from size 20 to 12, two misses on the way.
void Escalera(QPainter& p, const QRectF& g, const Textos& t) {
  p.setPen(QPen(kTexto, 2));
  p.drawLine(g.bottomLeft(), g.bottomRight());
  p.drawLine(g.bottomLeft(), g.topLeft());
  Rotulo(p, QRectF(g.left(), g.top() - 34, g.width(), 26), t.escalera, 17, Qt::AlignCenter,
         kTitulo, true);
  Rotulo(p, QRectF(g.right() - 120, g.bottom() + 4, 120, 22), t.presentacionesEje, 15,
         Qt::AlignRight);
  // These two labels are fixed text for the ends of the scale; they hold only while `valor` starts
  // at 20 and the formula for y counts from 12.
  Rotulo(p, QRectF(g.left() - 60, g.top() - 6, 56, 22), "20", 15, Qt::AlignRight);
  Rotulo(p, QRectF(g.left() - 60, g.bottom() - 16, 56, 22), "12", 15, Qt::AlignRight);
  // The misses are at k = 3 and k = 10, the fourth and the eleventh presentation.
  const bool acierto[20] = {true, true, true, false, true, true, true, true, true, true,
                            false, true, true, true, true, true, true, true, true, true};
  QPolygonF escalera;
  double valor = 20;
  // (20 - 12) / (20 - 1), the step the slide's third point explains. Written with decimals, as 8 /
  // 19 in whole numbers would be 0.
  const double paso = 8.0 / 19.0;
  // Each presentation adds the two ends of a flat tread at the value it was shown with. The next
  // tread starts at the same x, so after a hit the polyline joins them with an upright, and after
  // a miss the line runs on level.
  for (int k = 0; k < 20; ++k) {
    const double x0 = g.left() + g.width() * k / 20.0;
    const double x1 = g.left() + g.width() * (k + 1) / 20.0;
    // Maps 12 to 20 onto nine tenths of the height, lifted 4 px off the axis. With the bottom at
    // 585 and a height of 135, size 20 gives 585 - 121.5 - 4 = 459.5 and size 12 gives 581.
    const double y = g.bottom() - (valor - 12) / 8.0 * g.height() * 0.9 - 4;
    escalera << QPointF(x0, y) << QPointF(x1, y);
    // Changed after the tread is stored, so a hit shows from the next presentation on. Here 17
    // hits come before the last tread, which stands at 20 - 17 * 8 / 19, about 12.84. The limit
    // keeps the value from passing 12, and the small tolerance lets a step land on 12 despite
    // rounding.
    if (acierto[k] && valor - paso >= 12 - 1e-6) valor -= paso;
  }
  p.setPen(QPen(QColor(40, 120, 200), 3));
  p.drawPolyline(escalera);
  p.setPen(Qt::NoPen);
  // A second pass, so that the dots lie on top of the finished line.
  for (int k = 0; k < 20; ++k) {
    if (acierto[k]) continue;
    p.setBrush(QColor(220, 60, 60));
    // Tread k owns points 2k and 2k + 1. The first is its left end, and a fortieth of the width is
    // half a tread, which centres the dot: for k = 3, 520 + 49.5 + 8.25 = 577.75.
    p.drawEllipse(QPointF(escalera[2 * k].x() + g.width() / 40, escalera[2 * k].y()), 5, 5);
  }
}

// The results panel after 12 hits and 8 misses.
void PanelResultados(QPainter& p, const QRectF& panel, const Textos& t) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 71, 112));
  p.drawRoundedRect(panel, 6, 6);
  // Written out, not worked out: 12 + 8 = 20 presentations, so 12 / 20 is 60 % and 8 / 20 is 40 %.
  // Change a count and its share by hand together.
  const QString valores[3] = {"12     60 %", "8     40 %", "0.84"};
  for (int i = 0; i < 3; ++i) {
    const QRectF fila(panel.left() + 16, panel.top() + 16 + i * 46, panel.width() - 32, 38);
    Rotulo(p, fila, t.resultados[i], 20, Qt::AlignLeft | Qt::AlignVCenter,
           QColor(233, 237, 244), true);
    p.setBrush(QColor(233, 237, 244));
    // Painted after the label, whose rectangle spans the whole row, so the box covers any text
    // that reaches its 140 px.
    p.drawRect(QRectF(fila.right() - 140, fila.top() + 3, 140, fila.height() - 6));
    Rotulo(p, QRectF(fila.right() - 136, fila.top(), 130, fila.height()), valores[i], 19,
           Qt::AlignRight | Qt::AlignVCenter, QColor(20, 20, 70));
  }
}

// The toolbar buttons that deal with the results, each with its caption.
std::vector<Elemento> BarraResultados(const Textos& t) {
  const Icono iconos[7] = {Icono::Inicio, Icono::Borra, Icono::Graba, Icono::Lee,
                           Icono::Progreso, Icono::Imprime, Icono::Vuelve};
  // The dark strip comes first so that the buttons and captions that follow lie over it.
  std::vector<Elemento> barra{pieza::Relleno{QRectF(40, 440, 820, 150), QColor(37, 37, 37)}};
  for (int i = 0; i < 7; ++i) {
    // One place every 115 px. A caption is 114 wide, which leaves 1 px to its neighbour, and the
    // seventh ends at 856, inside the strip's right edge at 860.
    const double x = 56 + i * 115;
    barra.push_back(pieza::Imagen{QPointF(x + 22, 456), IconoBoton(Icono::Marco, 70)});
    // Set 7 px further in than the frame, (70 - 56) / 2, which centres the icon in it.
    barra.push_back(pieza::Imagen{QPointF(x + 29, 463), IconoBoton(iconos[i], 56)});
    barra.push_back(pieza::Rotulo{QRectF(x - 4, 534, 114, 50), t.botones[i], 16,
                                  Qt::AlignHCenter | Qt::AlignTop, QColor(233, 237, 244)});
  }
  return barra;
}

// Lays out the slides without painting them. The lambdas that need the texts capture `t` by
// reference, so the caller must keep it alive until PintaDiapositivas is done; a temporary that
// ends sooner would leave them dangling.
std::vector<Diapositiva> Declara(const Textos& t, Idioma idioma) {
  const QColor blanco(255, 255, 255);
  const Qt::Alignment centro = Qt::AlignCenter;
  const QRectF tablero(470, 120, 390, 290);
  // Left of and above the fixation mark, which Fijacion draws at the board's centre: the patch is
  // at (565, 220), the mark at (665, 265).
  const QPointF parche(tablero.left() + 95, tablero.top() + 100);
  // Tops of the picture rows: y1 for the two tilts under the first board, y2 for the patches and
  // the mouse of the second slide.
  const double y1 = 440, y2 = 120;
  const QRectF pantalla(520, 360, 320, 200);
  // Built ahead of the list below because its toolbar pieces are added in a loop, which an
  // initializer list can't do.
  Diapositiva resultados{t.titulo[3],
                         {pieza::Puntos{QRectF(40, 104, 420, 300), t.puntos[3]},
                          pieza::Dibujo{[&t](QPainter& p) { PanelResultados(p, QRectF(500, 110, 340, 160), t); }}}};
  for (Elemento& e : BarraResultados(t)) resultados.elementos.push_back(std::move(e));
  // Slides in the order they are shown. The lambdas here take `tablero`, `parche`, `y2` and
  // `pantalla` by value, since these locals are gone by the time anything is painted. Within a
  // slide, a board stands before the drawing and the captions that go on it.
  return {
      {t.titulo[0],
       {pieza::Puntos{QRectF(40, 104, 400, 500), t.puntos[0]},
        pieza::Tablero{tablero},
        pieza::Dibujo{[=](QPainter& p) { Fijacion(p, tablero, parche); }},
        pieza::Rotulo{QRectF(tablero.right() - 140, tablero.bottom() - 50, 130, 28), t.fijacion, 18, centro,
                      blanco, true},
        pieza::Rotulo{QRectF(parche.x() + 30, tablero.bottom() - 40, 100, 28), t.gabor, 18, centro, blanco, true},
        // The two tilts the patient tells apart.
        pieza::Imagen{QPointF(540, y1), Gabor(90, -15, 4)},
        pieza::Imagen{QPointF(700, y1), Gabor(90, 15, 4)},
        pieza::Rotulo{QRectF(500, y1 + 96, 170, 26), "-15°", 20, centro, kTitulo, true},
        pieza::Rotulo{QRectF(660, y1 + 96, 170, 26), "+15°", 20, centro, kTitulo, true}}},
      {t.titulo[1],
       {pieza::Puntos{QRectF(40, 104, 430, 520), t.puntos[1]},
        // Each tilt with its mouse button, the mouse between them.
        pieza::Imagen{QPointF(500, y2), Gabor(120, -15, 4.5)},
        pieza::Imagen{QPointF(740, y2), Gabor(120, 15, 4.5)},
        pieza::Imagen{QPointF(638, y2 + 18), IconoBoton(Icono::Raton, 84)},
        pieza::Rotulo{QRectF(470, y2 + 126, 180, 26), t.izquierdo, 18, centro, kTitulo, true},
        pieza::Rotulo{QRectF(710, y2 + 126, 180, 26), t.derecho, 18, centro, kTitulo, true},
        pieza::Rotulo{QRectF(500, y2 + 150, 120, 24), "-15°"},
        pieza::Rotulo{QRectF(740, y2 + 150, 120, 24), "+15°"},
        pieza::Dibujo{[=](QPainter& p) { Botones(p, y2); }},
        // Touch mode: the two halves of the screen.
        pieza::Tablero{pantalla},
        pieza::Dibujo{[=](QPainter& p) { Mitades(p, pantalla); }},
        pieza::Rotulo{QRectF(pantalla.left(), pantalla.top() + 70, pantalla.width() / 2, 60), "-15°", 26, centro,
                      blanco, true},
        pieza::Rotulo{QRectF(pantalla.center().x(), pantalla.top() + 70, pantalla.width() / 2, 60), "+15°", 26,
                      centro, blanco, true},
        pieza::Imagen{QPointF(pantalla.left() - 70, pantalla.top() + 4), IconoBoton(Icono::Tactil, 60)},
        pieza::Rotulo{QRectF(pantalla.left(), pantalla.bottom() + 6, pantalla.width(), 26), t.tactil, 18, centro,
                      kTitulo, true}}},
      {t.titulo[2],
       {pieza::Puntos{QRectF(40, 104, 400, 520), t.puntos[2], 18},
        pieza::Dibujo{[&t](QPainter& p) { PanelDatos(p, QRectF(470, 100, 390, 250), t); }},
        pieza::Dibujo{[&t](QPainter& p) { Escalera(p, QRectF(520, 450, 330, 135), t); }}}},
      resultados,
      DiapositivaTeclas(idioma, {Tecla::F1, Tecla::F2, Tecla::F3, Tecla::F5, Tecla::F10, Tecla::F11, Tecla::F12,
                                 Tecla::Enter, Tecla::Esc}),
  };
}

}  // namespace

// Any language other than Spanish gets the English texts.
std::vector<QImage> DiapositivasGabor(Idioma idioma) {
  // A named local, not a temporary inside Declara's call, because the declared slides still refer
  // to it while they are painted in the next line.
  const Textos t = idioma == Idioma::Espanol ? TextosEspanol() : TextosIngles();
  return PintaDiapositivas(Declara(t, idioma));
}

}  // namespace veq::medios
