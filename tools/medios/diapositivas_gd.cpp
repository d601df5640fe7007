#include "tools/medios/diapositivas_gd.h"

#include "shell/iconos.h"
#include "tools/medios/dibujo_diapositiva.h"

#include <QPainter>
#include <QStringList>

namespace veq::medios {

namespace {

struct Textos {
  QString titulo[4];
  QStringList puntos[3];
  QString iguales, distintas, izquierdo, derecho, izquierda, derecha, sinRespuesta;
  QString simetria, sinSimetria;
  QString teclas[8];
  QString pieTeclas;
};

Textos TextosEspanol() {
  Textos t;
  t.titulo[0] = "Gabor doble: qué ve el paciente";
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
  t.titulo[3] = "Teclas durante la prueba";
  t.teclas[0] = "Muestra u oculta esta ayuda; la prueba espera mientras tanto";
  t.teclas[1] = "Pausa o reanuda la música";
  t.teclas[2] = "Muestra u oculta el puntero";
  t.teclas[3] = "Pantalla de pausa; otra vez F5 para seguir";
  t.teclas[4] = "Pone en marcha o para el metrónomo";
  t.teclas[5] = "Metrónomo más rápido / más lento";
  t.teclas[6] = "Termina el descanso y sigue la prueba";
  t.teclas[7] = "Termina la sesión y muestra los resultados";
  t.pieTeclas = "Las teclas actúan sólo durante una sesión.";
  return t;
}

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
  t.titulo[3] = "Keys during the test";
  t.teclas[0] = "Shows or hides this help; the test waits meanwhile";
  t.teclas[1] = "Pauses or resumes the music";
  t.teclas[2] = "Shows or hides the pointer";
  t.teclas[3] = "Pause screen; F5 again to go on";
  t.teclas[4] = "Starts or stops the metronome";
  t.teclas[5] = "Metronome faster / slower";
  t.teclas[6] = "Ends the rest and goes on with the test";
  t.teclas[7] = "Ends the session and shows the results";
  t.pieTeclas = "The keys work only during a session.";
  return t;
}

// A pair of patches side by side: equal, or the second one tilted the other way.
void Par(QPainter& p, QPointF arriba, int diametro, bool iguales) {
  p.drawImage(arriba, Gabor(diametro, 15, 4));
  p.drawImage(arriba + QPointF(diametro + 12, 0), Gabor(diametro, iguales ? 15 : -15, 4));
}

void Diapositiva1(QPainter& p, const Textos& t) {
  Base(p, t.titulo[0]);
  Puntos(p, QRectF(40, 104, 400, 500), t.puntos[0]);
  const QRectF tablero(470, 130, 390, 290);
  Tablero(p, tablero);
  p.setPen(QPen(QColor(255, 255, 255, 90), 2, Qt::DashLine));
  p.drawLine(QPointF(tablero.center().x(), tablero.top() + 6),
             QPointF(tablero.center().x(), tablero.bottom() - 6));
  p.setPen(QPen(kFijacion, 3));
  const QPointF c = tablero.center();
  p.drawLine(c + QPointF(-9, 0), c + QPointF(9, 0));
  p.drawLine(c + QPointF(0, -9), c + QPointF(0, 9));
  p.drawImage(QPointF(tablero.left() + 45, c.y() - 45), Gabor(90, 15, 4));
  p.drawImage(QPointF(c.x() + 55, c.y() - 45), Gabor(90, -15, 4));
  Rotulo(p, QRectF(470, 440, 180, 26), "+15°", 20, Qt::AlignCenter, kTitulo, true);
  Rotulo(p, QRectF(680, 440, 180, 26), "-15°", 20, Qt::AlignCenter, kTitulo, true);
}

void Diapositiva2(QPainter& p, const Textos& t) {
  Base(p, t.titulo[1]);
  Puntos(p, QRectF(40, 104, 400, 520), t.puntos[1]);
  const double y = 120;
  Par(p, QPointF(480, y), 80, true);
  Par(p, QPointF(690, y), 80, false);
  Rotulo(p, QRectF(470, y + 88, 190, 26), t.iguales, 18, Qt::AlignCenter, kTitulo, true);
  Rotulo(p, QRectF(680, y + 88, 190, 26), t.distintas, 18, Qt::AlignCenter, kTitulo, true);
  Rotulo(p, QRectF(470, y + 114, 190, 24), t.izquierdo, 17);
  Rotulo(p, QRectF(680, y + 114, 190, 24), t.derecho, 17);
  p.drawImage(QPointF(630, y + 150), IconoBoton(Icono::Raton, 84));
  // Touch mode: the two halves of the screen.
  const QRectF pantalla(520, 360, 320, 180);
  Tablero(p, pantalla);
  p.setPen(QPen(QColor(255, 255, 255), 2, Qt::DashLine));
  p.drawLine(QPointF(pantalla.center().x(), pantalla.top() + 6),
             QPointF(pantalla.center().x(), pantalla.bottom() - 6));
  Rotulo(p, QRectF(pantalla.left(), pantalla.top() + 60, pantalla.width() / 2, 60), t.izquierda,
         22, Qt::AlignCenter, QColor(255, 255, 255), true);
  Rotulo(p, QRectF(pantalla.center().x(), pantalla.top() + 60, pantalla.width() / 2, 60),
         t.derecha, 22, Qt::AlignCenter, QColor(255, 255, 255), true);
  p.drawImage(QPointF(pantalla.left() - 70, pantalla.top() + 4), IconoBoton(Icono::Tactil, 60));
  Rotulo(p, QRectF(pantalla.left(), pantalla.bottom() + 10, pantalla.width(), 26), t.sinRespuesta,
         18, Qt::AlignCenter, kAcento, true);
}

void Diapositiva3(QPainter& p, const Textos& t) {
  Base(p, t.titulo[2]);
  Puntos(p, QRectF(40, 104, 400, 520), t.puntos[2], 18);
  const Icono iconos[2] = {Icono::Simetria, Icono::SinSimetria};
  const QString nombres[2] = {t.simetria, t.sinSimetria};
  for (int i = 0; i < 2; ++i) {
    const double y = 120 + i * 230;
    const QRectF tablero(560, y, 300, 170);
    Tablero(p, tablero);
    const double yb = tablero.center().y();
    p.drawImage(QPointF(tablero.left() + 40, yb - 30 - (i == 1 ? 25 : 0)), Gabor(60, 15, 4));
    p.drawImage(QPointF(tablero.center().x() + 40, yb - 30 + (i == 1 ? 30 : 0)), Gabor(60, -15, 4));
    p.drawImage(QPointF(470, y + 20), IconoBoton(Icono::Marco, 76));
    p.drawImage(QPointF(478, y + 28), IconoBoton(iconos[i], 60));
    Rotulo(p, QRectF(440, y + 104, 136, 40), nombres[i], 16, Qt::AlignHCenter | Qt::AlignTop,
           kTitulo, true);
  }
}

void Diapositiva4(QPainter& p, const Textos& t) {
  DiapositivaTeclas(p, t.titulo[3], t.teclas, t.pieTeclas);
}

}  // namespace

std::vector<QImage> DiapositivasGaborDoble(Idioma idioma) {
  const Textos t = idioma == Idioma::Espanol ? TextosEspanol() : TextosIngles();
  return PintaDiapositivas<Textos>(kTamanoDiapositiva, t,
                                   {Diapositiva1, Diapositiva2, Diapositiva3, Diapositiva4});
}

}  // namespace veq::medios
