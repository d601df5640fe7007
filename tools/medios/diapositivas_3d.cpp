/*
 * Draws the help slides of the stereo viewer: the texts of one language are gathered in a Textos,
 * Lista turns them into five declared slides, and PintaDiapositivas makes the images. The slides
 * have fixed places, set by index, so texts, layout and the slide count must agree. The sketches
 * of an anaglyph are Dibujo pieces that carry their own measures and paint later. Pictures and
 * texts share fixed pixel positions in both languages.
 */
#include "tools/medios/diapositivas_3d.h"

#include "tools/medios/dibujo_diapositiva.h"

#include <QPainter>
#include <QStringList>

namespace veq::medios {

namespace {

// One language's wording; both fillers must set every entry, as Lista reads them all by index.
struct Textos {
  QString titulo[5];
  QStringList puntos[5];
  // In the order of the mode list, top to bottom; Lista highlights the one at index 3.
  QString modos[8];
  QString teclas[12][2];  // key cap, what it does
  QString pieTeclas;
};

// Fills the texts in slide order. The mode names and keys go through plain char arrays and are
// copied in by loops, so their lengths, 8 and 12, are repeated in Textos, here, in TextosIngles
// and in Lista; a new key or mode changes all of them.
Textos TextosEspanol() {
  Textos t;
  t.titulo[0] = "Visión estereoscópica";
  t.puntos[0] = {
      "Cada pareja de imágenes (izquierda y derecha) se muestra como anaglifo, con gafas de colores, "
      "o lado a lado.",
      "Al separar las dos imágenes cambia la disparidad, que se lee en minutos de arco.",
      "La distancia de trabajo y el tamaño de la pantalla convierten los píxeles en ángulo.",
      "Las parejas van por niveles (disparidad) y figuras.",
  };
  t.titulo[1] = "Pantalla de trabajo y modos";
  t.puntos[1] = {
      "Datos: distancia de trabajo, nivel y figura; pinche una fila para su deslizador.",
      "Elija el modo en la lista; la muestra enseña la pareja como se verá.",
      "\"Gris\" equilibra los colores de la pareja.",
      "Inicia abre la presentación; Lee busca los resultados guardados.",
  };
  const char* modos[] = {"Original", "Rojo + Cián", "Rojo - Verde", "Rojo - Azul",
                         "Anaglifo", "Optimizado", "Paralelos", "Cruzados"};
  // Decoded as UTF-8 because names such as "Cián" hold bytes outside ASCII.
  for (int i = 0; i < 8; ++i) t.modos[i] = QString::fromUtf8(modos[i]);
  t.titulo[2] = "Presentación";
  t.puntos[2] = {
      "Las flechas separan las imágenes de 4 en 4 píxeles; + y - cambian el tamaño de 16 en 16.",
      "El panel de control hace lo mismo con sus botones, y cambia ojos, nivel y figura.",
      "Un clic o Esc muestra u oculta el panel.",
      "M toma el resultado; la salida del panel lo deja en la pantalla de trabajo.",
  };
  t.titulo[3] = "Teclas";
  const char* teclas[12][2] = {{"F1", "Esta ayuda"},
                               {"F2 / D", "Texto de disparidad"},
                               {"F3", "Puntero"},
                               {"Esc", "Panel de control"},
                               {"\u2190 \u2192 \u2191 \u2193", "Separación de 4 en 4 píxeles"},
                               {"+  -", "Tamaño de 16 en 16 píxeles"},
                               {"C V A H O", "Modos de anaglifo"},
                               {"P  Z", "Paralelos, cruzados"},
                               {"G  X", "Gris, cambio de ojos"},
                               {"R  F", "Centrar, ajustar"},
                               {"Espacio 7 1 9 3", "Pareja siguiente, nivel, figura"},
                               {"M", "Toma el resultado"}};
  for (int i = 0; i < 12; ++i) {
    t.teclas[i][0] = QString::fromUtf8(teclas[i][0]);
    t.teclas[i][1] = QString::fromUtf8(teclas[i][1]);
  }
  t.pieTeclas = "Un clic en la imagen la cierra.";
  // Set apart from the first four: this page is an alternative opening and not the next step of
  // the tour, so its points stand on their own.
  t.titulo[4] = "Visión estereoscópica: parejas Gabor";
  t.puntos[4] = {
      "Estas parejas son las del diseñador Gabor del programa principal.",
      "Cada pareja es un parche Gabor grabado como imagen izquierda o derecha.",
      "La separación de las imágenes da la disparidad, en minutos de arco.",
  };
  return t;
}

// The same indices as TextosEspanol, in the same order. The key rows must match line by line, so
// that both languages describe the same key in the same place.
Textos TextosIngles() {
  Textos t;
  t.titulo[0] = "Stereo vision";
  t.puntos[0] = {
      "Each pair of pictures (left and right) is shown as an anaglyph, with coloured glasses, or "
      "side by side.",
      "Moving the two pictures apart changes the disparity, read in minutes of arc.",
      "The working distance and the screen's size turn pixels into an angle.",
      "The pairs come in levels (disparity) and figures.",
  };
  t.titulo[1] = "Work screen and modes";
  t.puntos[1] = {
      "Data: working distance, level and figure; click a row for its slider.",
      "Choose the mode in the list; the preview shows the pair as it will look.",
      "\"Grey\" balances the colours of the pair.",
      "Start opens the presentation; Load finds the stored results.",
  };
  // Index for index the Spanish modes: the highlighted one, at 3, is "Red - Blue" here and "Rojo -
  // Azul" there.
  const char* modos[] = {"Original", "Red + Cyan", "Red - Green", "Red - Blue",
                         "Anaglyph", "Optimised", "Parallel", "Crossed"};
  for (int i = 0; i < 8; ++i) t.modos[i] = QString::fromUtf8(modos[i]);
  t.titulo[2] = "Presentation";
  t.puntos[2] = {
      "The arrows move the pictures apart 4 pixels at a time; + and - change the size by 16.",
      "The control panel does the same with its buttons, and changes eyes, level and figure.",
      "A click or Esc shows or hides the panel.",
      "M takes the result; leaving through the panel keeps it on the work screen.",
  };
  t.titulo[3] = "Keys";
  const char* teclas[12][2] = {{"F1", "This help"},
                               {"F2 / D", "Disparity text"},
                               {"F3", "Pointer"},
                               {"Esc", "Control panel"},
                               {"\u2190 \u2192 \u2191 \u2193", "Separation, 4 pixels a step"},
                               {"+  -", "Size, 16 pixels a step"},
                               {"C V A H O", "Anaglyph modes"},
                               {"P  Z", "Parallel, crossed"},
                               {"G  X", "Grey, swap eyes"},
                               {"R  F", "Centre, fit"},
                               {"Space 7 1 9 3", "Next pair, level, figure"},
                               {"M", "Takes the result"}};
  for (int i = 0; i < 12; ++i) {
    t.teclas[i][0] = QString::fromUtf8(teclas[i][0]);
    t.teclas[i][1] = QString::fromUtf8(teclas[i][1]);
  }
  t.pieTeclas = "A click on the picture closes it.";
  t.titulo[4] = "Stereo vision: Gabor pairs";
  t.puntos[4] = {
      "These pairs are those of the main program's Gabor designer.",
      "Each pair is a Gabor patch saved as the left or the right picture.",
      "The pictures' separation gives the disparity, in minutes of arc.",
  };
  return t;
}

// A small anaglyph: a red and a cyan square laid over each other, apart by `d`.
pieza::Dibujo Anaglifo(QRectF caja, double d) {
  // The lambda keeps copies of `caja` and `d`, since it runs after this function has returned.
  return {[caja, d](QPainter& p) {
    p.fillRect(caja, QColor(20, 20, 20));
    // Half the box's height, so a box of 180 holds squares of 90. The overlap is `lado` less `d`:
    // 66 px for a separation of 24 and 42 px for 48. From 90 on the squares would no longer
    // overlap.
    const double lado = caja.height() * 0.5;
    const QPointF c = caja.center();
    // Adds the colours instead of covering one with the other, so the overlap comes out light.
    // Over the dark ground of 20 the red part is (220, 20, 20), the cyan one (20, 180, 220) and
    // the overlap (220, 180, 220).
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    // Each square moves half of `d` away from the centre, red to the left and cyan to the right,
    // so the pair stays centred in its box.
    p.fillRect(QRectF(c.x() - lado / 2 - d / 2, c.y() - lado / 2, lado, lado), QColor(200, 0, 0));
    p.fillRect(QRectF(c.x() - lado / 2 + d / 2, c.y() - lado / 2, lado, lado), QColor(0, 160, 200));
    // Back to normal painting, or whatever the same painter draws next would be added to the
    // colours below it.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }};
}

// Declares the slides by index in a vector already at full size, so kDiapositivasEstereo must
// cover the highest index used, 4.
std::vector<Diapositiva> Lista(const Textos& t) {
  std::vector<Diapositiva> d(kDiapositivasEstereo);
  d[0] = {t.titulo[0], {pieza::Puntos{QRectF(40, 100, 820, 300), t.puntos[0]},
                        Anaglifo(QRectF(300, 420, 300, 180), 24)}};
  // The filled strip is the list's header; the eight rows start right below it at 146, 36 px each,
  // and end at 434.
  std::vector<Elemento> modos{pieza::Puntos{QRectF(40, 100, 480, 480), t.puntos[1]},
                              pieza::Relleno{QRectF(560, 110, 300, 36), QColor(52, 85, 125)}};
  for (int i = 0; i < 8; ++i) {
    modos.push_back(pieza::Relleno{QRectF(560, 146 + i * 36, 300, 36),
                                   i % 2 == 0 ? QColor(90, 71, 112) : QColor(71, 78, 112)});
    // Indented 20 px from the row's left edge. Yellow marks the mode at index 3 as the chosen one.
    modos.push_back(pieza::Rotulo{QRectF(580, 146 + i * 36, 280, 36), t.modos[i], 16,
                                  Qt::AlignLeft | Qt::AlignVCenter,
                                  i == 3 ? QColor(255, 255, 0) : QColor(255, 255, 255), true});
  }
  d[1] = {t.titulo[1], modos};
  d[2] = {t.titulo[2], {pieza::Puntos{QRectF(40, 100, 820, 300), t.puntos[2]},
                        Anaglifo(QRectF(200, 420, 500, 180), 48)}};
  std::vector<Elemento> teclas;
  // Twelve rows 40 px apart, the last from 536 to 568, which leaves room for the foot line at 590
  // on a slide 640 high. A thirteenth would end at 608 and run into it.
  for (int i = 0; i < 12; ++i) {
    const double y = 96 + i * 40;
    // The light cap goes in before its text, so that the key's name lies on top of it.
    teclas.push_back(pieza::Relleno{QRectF(60, y, 220, 32), QColor(233, 237, 244)});
    teclas.push_back(pieza::Rotulo{QRectF(60, y, 220, 32), t.teclas[i][0], 16, Qt::AlignCenter, kTitulo, true});
    teclas.push_back(pieza::Rotulo{QRectF(300, y, 560, 32), t.teclas[i][1], 17, Qt::AlignLeft | Qt::AlignVCenter});
  }
  teclas.push_back(pieza::Rotulo{QRectF(60, 590, 800, 30), t.pieTeclas, 16});
  d[3] = {t.titulo[3], teclas};
  // Both patches are drawn with the same arguments, so they differ only in place; 200 px wide and
  // 220 px apart, they leave a gap of 20.
  d[4] = {t.titulo[4], {pieza::Puntos{QRectF(40, 100, 820, 260), t.puntos[4]},
                        pieza::Imagen{QPointF(250, 390), Gabor(200, 15, 4)},
                        pieza::Imagen{QPointF(470, 390), Gabor(200, 15, 4)}}};
  return d;
}

}  // namespace

// The Textos is a temporary that lasts until the whole return expression is done, so it is still
// there while the slides are painted.
std::vector<QImage> DiapositivasEstereo(Idioma idioma) {
  return PintaDiapositivas(Lista(idioma == Idioma::Espanol ? TextosEspanol() : TextosIngles()));
}

}  // namespace veq::medios
