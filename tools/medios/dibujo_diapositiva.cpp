/*
 * Turns slide descriptions into pictures. PintaDiapositivas makes one image per slide, lays the
 * background down with Base and then visits the elements in list order, so a later element covers
 * an earlier one where they overlap. Pintor sends each kind of element to its drawing function.
 * These functions share one painter and do not restore its pen, brush or font, so each sets the
 * ones it relies on. The keys slide is first composed as data by DiapositivaTeclas and painted
 * like any other, while Gabor and FiguraPrueba make separate images for other elements to carry.
 */
#include "tools/medios/dibujo_diapositiva.h"

#include "tools/medios/diapositivas.h"

#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace veq::medios {

// Sized in pixels, not points, so text keeps its proportion to the slide whatever resolution the
// image reports. Fractions are rounded, 18.6 giving 19.
QFont Letra(double pixeles, bool negrita) {
  QFont f("Liberation Sans");
  f.setPixelSize(int(std::lround(pixeles)));
  f.setBold(negrita);
  return f;
}

void Base(QPainter& p, const QString& titulo) {
  // Covers the whole image, which matters because a new QImage holds undefined pixels.
  p.fillRect(QRect(QPoint(0, 0), kTamanoDiapositiva), kFondo);
  p.setPen(QPen(QColor(190, 198, 214), 2));
  p.setBrush(Qt::NoBrush);
  // A 2 pixel pen straddles its path, so insetting the rectangle by 1 puts the rim exactly on the
  // outer 2 pixels.
  p.drawRect(QRectF(1, 1, kTamanoDiapositiva.width() - 2, kTamanoDiapositiva.height() - 2));
  p.setFont(Letra(30, true));
  p.setPen(kTitulo);
  p.drawText(QRectF(40, 22, 700, 44), Qt::AlignLeft | Qt::AlignVCenter, titulo);
  p.fillRect(QRectF(40, 74, kTamanoDiapositiva.width() - 80, 4), kAcento);
}

double Puntos(QPainter& p, const QRectF& zona, const QStringList& puntos, double letra) {
  p.setFont(Letra(letra));
  const QFontMetricsF fm(p.font());
  double y = zona.top();
  for (const QString& punto : puntos) {
    // The 26 pixel indent clears the dot, which spans 4 to 14 pixels from the zone's left edge.
    // Measuring and drawing use this same box and flag, so the step down to the next point matches
    // the wrapped text.
    const QRectF caja(zona.left() + 26, y, zona.width() - 26, zona.bottom() - y);
    const QRectF usado = fm.boundingRect(caja, Qt::TextWordWrap, punto);
    p.setPen(Qt::NoPen);
    p.setBrush(kAcento);
    p.drawEllipse(QPointF(zona.left() + 9, y + fm.ascent() * 0.6), 5, 5);
    p.setPen(kTexto);
    p.drawText(caja, Qt::TextWordWrap, punto);
    y += usado.height() + letra * 0.7;
  }
  // Includes the gap after the last point (13.3 pixels at size 19), so the next block can start
  // right below; an empty list gives 0.
  return y - zona.top();
}

void Tablero(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(40, 40, 50), 3));
  p.setBrush(kTablero);
  p.drawRoundedRect(r, 6, 6);
}

void Rotulo(QPainter& p, const QRectF& r, const QString& texto, double letra, Qt::Alignment al,
            const QColor& color, bool negrita) {
  p.setFont(Letra(letra, negrita));
  p.setPen(color);
  p.drawText(r, al | Qt::TextWordWrap, texto);
}

// Each pixel is mid grey plus a cosine wave scaled by an envelope that depends on the distance to
// the centre. The diameter must be at least 2, since the radius c is a divisor.
QImage Gabor(int diametro, double grados, double ciclos) {
  QImage img(diametro, diametro, QImage::Format_RGB32);
  const double c = (diametro - 1) / 2.0;
  const double th = grados * std::numbers::pi / 180.0;
  // Phase advance per pixel: 5 cycles over 100 pixels repeat every 20 pixels.
  const double k = 2 * std::numbers::pi * ciclos / diametro;
  for (int j = 0; j < diametro; ++j)
    for (int i = 0; i < diametro; ++i) {
      const double d = std::hypot(i - c, j - c) / c;
      // Full contrast out to 0.6 of the radius, then a straight fall to zero at the rim; at 0.8 it
      // is half.
      const double env = d >= 1 ? 0 : (d < 0.6 ? 1 : (1 - d) / 0.4);
      // Distance across the stripes. Rows count downwards, so with a positive angle a stripe of
      // constant phase moves right as it goes up; 0 degrees gives vertical stripes, with a bright
      // one through the centre.
      const double w = k * ((i - c) * std::cos(th) + (j - c) * std::sin(th));
      // The wave swings between 18 and 238, so the clamp only guards against a later change of
      // these figures.
      const int v = std::clamp(int(std::lround(128 + 110 * env * std::cos(w))), 0, 255);
      img.setPixel(i, j, qRgb(v, v, v));
    }
  return img;
}

namespace {

const char* NombreTecla(Tecla tecla) {
  switch (tecla) {
    case Tecla::F1: return "F1";
    case Tecla::F2: return "F2";
    case Tecla::F3: return "F3";
    case Tecla::F5: return "F5";
    case Tecla::F10: return "F10";
    case Tecla::F11: return "F11";
    case Tecla::F12: return "F12";
    case Tecla::F11F12: return "F11/F12";
    case Tecla::Enter: return "Enter";
    case Tecla::Esc: return "Esc";
  }
  return "";
}

// The tighter layout makes room for nine lines: the ninth cap starts at 100 + 8 x 54 = 532 and
// ends at 574, above the closing line at 590. At the wide step of 60 it would end at 624, over
// that line, so eight is the limit there.
void PintaTeclas(QPainter& p, const pieza::Teclas& t) {
  // Cap left and width, cap height, line step, cap lettering, left of the texts.
  const double x = t.separadas ? 70 : 60, ancho = t.separadas ? 110 : 130, alto = t.separadas ? 42 : 44;
  const double paso = t.separadas ? 54 : 60, letra = t.separadas ? 21 : 20, texto = t.separadas ? 210 : 220;
  for (size_t i = 0; i < t.lineas.size(); ++i) {
    const double y = 100 + double(i) * paso;
    const QRectF tecla(x, y, ancho, alto);
    p.setPen(QPen(QColor(80, 90, 110), 2));
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(tecla, 7, 7);
    if (t.separadas) {
      p.setPen(QPen(QColor(200, 205, 215), 4));
      p.drawLine(QPointF(tecla.left() + 8, tecla.bottom() - 2), QPointF(tecla.right() - 8, tecla.bottom() - 2));
    }
    Rotulo(p, tecla, NombreTecla(t.lineas[i].tecla), letra, Qt::AlignCenter, kTitulo, true);
    Rotulo(p, QRectF(texto, y, 640, alto), t.lineas[i].texto, 21, Qt::AlignLeft | Qt::AlignVCenter, kTexto);
  }
  Rotulo(p, QRectF(x, 590, 780, 30), t.pie, 17, Qt::AlignLeft | Qt::AlignVCenter, QColor(90, 90, 110));
}

// Has an overload for each alternative of Elemento, and std::visit does not compile if a new
// alternative lacks one. The types are written with pieza:: because the free functions called here
// share their names.
struct Pintor {
  QPainter& p;
  void operator()(const pieza::Puntos& e) const { Puntos(p, e.zona, e.puntos, e.letra); }
  void operator()(const pieza::Rotulo& e) const { Rotulo(p, e.caja, e.texto, e.letra, e.al, e.color, e.negrita); }
  void operator()(const pieza::Imagen& e) const { p.drawImage(e.arriba, e.imagen); }
  void operator()(const pieza::Relleno& e) const { p.fillRect(e.caja, e.color); }
  void operator()(const pieza::Tablero& e) const { Tablero(p, e.caja); }
  void operator()(const pieza::Teclas& e) const { PintaTeclas(p, e); }
  void operator()(const pieza::Dibujo& e) const { e.dibuja(p); }
};

}  // namespace

QString TextoTecla(Tecla tecla, Idioma idioma) {
  const bool es = idioma == Idioma::Espanol;
  switch (tecla) {
    case Tecla::F1:
      return es ? "Muestra u oculta esta ayuda; la prueba espera mientras tanto"
                : "Shows or hides this help; the test waits meanwhile";
    case Tecla::F2: return es ? "Pausa o reanuda la música" : "Pauses or resumes the music";
    case Tecla::F3: return es ? "Muestra u oculta el puntero" : "Shows or hides the pointer";
    case Tecla::F5: return es ? "Pantalla de pausa; otra vez F5 para seguir" : "Pause screen; F5 again to go on";
    case Tecla::F10: return es ? "Pone en marcha o para el metrónomo" : "Starts or stops the metronome";
    case Tecla::F11: return es ? "Metrónomo más rápido" : "Metronome faster";
    case Tecla::F12: return es ? "Metrónomo más lento" : "Metronome slower";
    case Tecla::F11F12: return es ? "Metrónomo más rápido / más lento" : "Metronome faster / slower";
    case Tecla::Enter: return es ? "Termina el descanso y sigue la prueba" : "Ends the rest and goes on with the test";
    case Tecla::Esc:
      return es ? "Termina la sesión y muestra los resultados" : "Ends the session and shows the results";
  }
  return {};
}

// Entries of `propios` for keys absent from `teclas` are ignored, and if a key appears twice there
// the last wording wins.
Diapositiva DiapositivaTeclas(Idioma idioma, const std::vector<Tecla>& teclas,
                              const std::vector<pieza::LineaTecla>& propios) {
  const bool es = idioma == Idioma::Espanol;
  pieza::Teclas lista;
  for (Tecla tecla : teclas) {
    QString texto = TextoTecla(tecla, idioma);
    for (const pieza::LineaTecla& propio : propios)
      if (propio.tecla == tecla) texto = propio.texto;
    lista.lineas.push_back({tecla, texto});
    // One of the two keys is enough to switch the layout; the combined F11F12 cap leaves it wide.
    if (tecla == Tecla::F11 || tecla == Tecla::F12) lista.separadas = true;
  }
  lista.pie = es ? "Las teclas actúan sólo durante una sesión." : "The keys work only during a session.";
  return {es ? "Teclas durante la prueba" : "Keys during the test", {lista}};
}

std::vector<QImage> PintaDiapositivas(const std::vector<Diapositiva>& diapositivas) {
  std::vector<QImage> imagenes;
  for (const Diapositiva& d : diapositivas) {
    QImage img(kTamanoDiapositiva, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Base(p, d.titulo);
    for (const Elemento& e : d.elementos) std::visit(Pintor{p}, e);
    // Painting ends before the image is copied into the list, so the copy shares finished pixels.
    p.end();
    imagenes.push_back(img);
  }
  return imagenes;
}

// The constants give each shape the area e x e. With `lado` 100, e is 60: the circle's radius is
// 60 / sqrt(pi) = 33.9, the triangle's side 91.2 and the cross's span 80.5, each about 3600 square
// pixels.
QImage FiguraPrueba(int forma, int color, int lado) {
  QImage img(lado, lado, QImage::Format_RGB32);
  img.fill(kTablero);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // The mask keeps the index within the four colours; 5 wraps to 1.
  p.setBrush(kColoresFiguras[color & 3]);
  const double e = lado * 0.6, c = lado / 2.0;
  switch (forma) {
    case 0: p.drawEllipse(QPointF(c, c), e / 1.7725, e / 1.7725); break;
    case 2: {
      // h is half the height of an equilateral triangle, so the figure is centred by its extent,
      // not by its centroid.
      const double s = e * 1.5197, h = s * 0.4330;
      const QPointF v[3] = {{c - s / 2, c + h}, {c + s / 2, c + h}, {c, c - h}};
      p.drawPolygon(v, 3);
      break;
    }
    case 3: {
      // Two bars a third as thick as they are long cover 5/9 of b x b, their shared centre counted
      // once.
      const double b = e * 1.3416;
      p.drawRect(QRectF(c - b / 6, c - b / 2, b / 3, b));
      p.drawRect(QRectF(c - b / 2, c - b / 6, b, b / 3));
      break;
    }
    default: p.drawRect(QRectF(c - e / 2, c - e / 2, e, e)); break;
  }
  return img;
}


void CruzFijacion(QPainter& p, const QPointF& c) {
  p.setPen(QPen(kFijacion, 3));
  p.drawLine(c + QPointF(-8, 0), c + QPointF(8, 0));
  p.drawLine(c + QPointF(0, -8), c + QPointF(0, 8));
}

}  // namespace veq::medios
