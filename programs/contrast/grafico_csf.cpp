/*
 * Paints the sensitivity graph into an image. DatosGrafico gathers the norms, curve and switches,
 * and DibujaGraficoCSF draws them through a Lienzo, which turns scale units into pixels with
 * PixelGraficoCSF. The plot's frame spans 0 to 500 across and 0 to 1000 upwards, both logarithmic,
 * with titles, legend and table outside it. Painting order matters, because later parts cover
 * earlier ones: band, grid, texts, curves, table.
 */
#include "programs/contrast/grafico_csf.h"

#include "common/numeros.h"
#include "programs/contrast/resultado_csf.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace veq {

namespace {

const double kLog25 = std::log10(25.0);

// Points of the graph's fonts as pixels (a point is 20 twips, a pixel 15).
QFont Fuente(double puntos, bool negrita) {
  QFont f(QStringLiteral("Arial"));
  // Sized in pixels so that the image's resolution plays no part: 8 points give 10.67, rounded to
  // 11. Qt needs a size above 0, hence the max.
  f.setPixelSize(std::max(1, RedondeaEntero(puntos * 20.0 / 15.0)));
  f.setBold(negrita);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

class Lienzo {
 public:
  // The painter stays open on the image as long as the Lienzo lives, so the image must outlive it.
  Lienzo(QImage& imagen, const EscalaGraficoCSF& escala) : p_(&imagen), tamano_(imagen.size()), e_(escala) {
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setRenderHint(QPainter::TextAntialiasing, false);
  }
  QPointF px(double x, double y) const { return PixelGraficoCSF(tamano_, e_, x, y); }
  // Units of the scale per pixel across.
  double unidadesPorPixel() const { return (EscalaGraficoCSF::derecha - e_.izquierda) / tamano_.width(); }
  void pluma(const QColor& c, int ancho = 1, Qt::PenStyle estilo = Qt::SolidLine) {
    QPen pen(c, ancho, estilo);
    // A flat cap ends a line exactly at its end points, where a square one would add half the
    // pen's width.
    pen.setCapStyle(Qt::FlatCap);
    p_.setPen(pen);
  }
  void linea(double x1, double y1, double x2, double y2) { p_.drawLine(px(x1, y1), px(x2, y2)); }
  // ancho and texto measure with the current font, so it has to be set before either is called.
  void fuente(double puntos, bool negrita) { p_.setFont(Fuente(puntos, negrita)); }
  // A text with its top-left corner at (x, y), turned `angulo` degrees counterclockwise.
  void texto(double x, double y, const QString& t, const QColor& c, double angulo = 0) {
    // Saved and restored because the shift and turn below would otherwise carry over to everything
    // drawn later.
    p_.save();
    p_.setPen(c);
    p_.translate(px(x, y));
    // QPainter turns clockwise for positive angles, hence the sign.
    p_.rotate(-angulo);
    // drawText takes the baseline, so the ascent moves the text down until its top is at the given
    // point.
    p_.drawText(QPointF(0, QFontMetricsF(p_.font()).ascent()), t);
    p_.restore();
  }
  // A text's width in units of the scale.
  double ancho(const QString& t) const { return QFontMetricsF(p_.font()).horizontalAdvance(t) * unidadesPorPixel(); }
  QPainter& pintor() { return p_; }

 private:
  QPainter p_;
  QSize tamano_;
  EscalaGraficoCSF e_;
};

Qt::PenStyle EstiloOjo(int ojo, bool color) {
  if (color) return Qt::SolidLine;
  // Without colour the three curves are all black, and only the dash pattern tells them apart.
  return ojo == 0 ? Qt::DashLine : ojo == 1 ? Qt::DashDotLine : Qt::SolidLine;
}

}  // namespace

// 1 falls at 0, 5 at 250 and 25 at 500; lower frequencies go left of the frame. f must be above 0,
// which the drawing code checks first.
double XFrecuenciaCSF(double f) { return 500.0 * std::log10(f) / kLog25; }

// The first axis value falls at 0 and the last at 1000, with their geometric mean at 500. Values
// beyond them are not clipped and land outside the frame; s must be above 0.
double YSensibilidadCSF(double s) {
  const double s1 = EjeSensibilidadCSF.front(), s8 = EjeSensibilidadCSF.back();
  return 1000.0 * (std::log10(s) - std::log10(s1)) / (std::log10(s8) - std::log10(s1));
}

QString EtiquetaContrasteCSF(float s) {
  if (!(s > 0)) return QString();
  // Gives 100 / s cut, not rounded, to two decimals: for 160, 10000 / 160 = 62.5 drops to 62 and
  // the label is 0.62.
  return TextoSimple(static_cast<float>(std::floor(10000.0 / s) / 100.0), QLatin1Char('.'));
}

QColor ColorOjoCSF(int ojo, bool color) {
  if (!color) return Qt::black;
  return ojo == 0 ? QColor(0, 0, 255) : ojo == 1 ? QColor(0, 200, 0) : QColor(255, 0, 0);
}

QPointF PixelGraficoCSF(const QSize& tamano, const EscalaGraficoCSF& e, double x, double y) {
  // The scale grows upwards and pixels downwards, so y is measured from arriba, which becomes
  // pixel row 0.
  return {tamano.width() * (x - e.izquierda) / (EscalaGraficoCSF::derecha - e.izquierda),
          tamano.height() * (e.arriba - y) / (e.arriba - EscalaGraficoCSF::abajo)};
}

// Fills only what the settings and the curve provide; the texts, date, ID, view and page flag keep
// their defaults here.
DatosGraficoCSF DatosGrafico(const PreferenciasCSF& p, const CurvaCSF& curva) {
  DatosGraficoCSF d;
  d.curva = curva;
  for (int k = 1; k <= FrecuenciasTest; ++k) {
    const NormaFrecuencia& b = p.bloque(k);
    // Blocks count from 1 and these arrays from 0.
    d.frecuencias[static_cast<size_t>(k - 1)] = b.frecuencia;
    d.superior[static_cast<size_t>(k - 1)] = b.sensibilidad[NormalSuperior];
    d.inferior[static_cast<size_t>(k - 1)] = b.sensibilidad[NormalInferior];
  }
  d.numeros = p.chkNumeros == 1;
  d.color = p.chkColor == 1;
  d.conId = p.chkID == 1;
  return d;
}

// A bubble sort over points counted from 1: each pass carries the largest (or, descending, the
// smallest) frequency left to position i. An empty curve or a single point is left alone.
void OrdenaCurva(CurvaCSF& c, bool ascendente) {
  for (int i = c.puntos; i >= 1; --i) {
    for (int j = 1; j <= i - 1; ++j) {
      const float a = c.frecuenciaDe(j), b = c.frecuenciaDe(j + 1);
      // Strict comparisons leave equal frequencies in their order.
      if (ascendente ? a > b : a < b) {
        c.ponFrecuencia(j, b);
        c.ponFrecuencia(j + 1, a);
        // The sensitivities of every eye move with their frequency; otherwise the values would end
        // up under the wrong one.
        for (int ojo = 0; ojo < OjosCSF; ++ojo) {
          const float s = c.sensibilidadDe(ojo, j);
          c.ponSensibilidad(ojo, j, c.sensibilidadDe(ojo, j + 1));
          c.ponSensibilidad(ojo, j + 1, s);
        }
      }
    }
  }
}

void DibujaGraficoCSF(QImage& imagen, const DatosGraficoCSF& d) {
  imagen.fill(Qt::white);
  // A QPainter cannot open on a null image.
  if (imagen.isNull()) return;
  // Sorting a copy leaves the caller's curve in its own order, and sorted points keep the line
  // from doubling back.
  CurvaCSF curva = d.curva;
  OrdenaCurva(curva);
  const EscalaGraficoCSF escala = d.pagina ? EscalaGraficoCSF::Pagina() : EscalaGraficoCSF{};
  Lienzo l(imagen, escala);
  const double chico = d.pagina ? 10 : 8;
  const double mediano = d.pagina ? 11 : 10;
  const QColor negro = Qt::black;

  // The normal band under everything else: the area between the two norm rows.
  auto positivo = [](float v) { return v > 0 && std::isfinite(v); };
  // One zero or non-finite norm drops the whole band, because its logarithm would give a corner
  // with no place on the graph.
  bool banda = true;
  for (size_t k = 0; k < FrecuenciasTest; ++k)
    banda = banda && positivo(d.frecuencias[k]) && positivo(d.superior[k]) && positivo(d.inferior[k]);
  if (banda) {
    QPolygonF borde;
    for (size_t k = 0; k < FrecuenciasTest; ++k)
      borde << l.px(XFrecuenciaCSF(d.frecuencias[k]), YSensibilidadCSF(d.superior[k]));
    // The lower edge is walked backwards so that the outline closes on the side where it began.
    // The test comes before the decrement because k is unsigned and could never fall below 0.
    for (size_t k = FrecuenciasTest; k-- > 0;)
      borde << l.px(XFrecuenciaCSF(d.frecuencias[k]), YSensibilidadCSF(d.inferior[k]));
    l.pluma(ColorBandaCSF, 2);
    l.pintor().setBrush(ColorBandaCSF);
    l.pintor().drawPolygon(borde);
    // With the brush still set, the frame's drawRect would be filled with the band's colour.
    l.pintor().setBrush(Qt::NoBrush);
  }

  // Frame, frequency axis and grid.
  l.pluma(negro);
  l.pintor().drawRect(QRectF(l.px(0, 1000), l.px(500, 0)));
  l.fuente(chico, true);
  // The marks and grid lines stand at the norms' frequencies, not at those of the measured curve.
  for (float f : d.frecuencias) {
    if (!positivo(f)) continue;
    const double x = XFrecuenciaCSF(f);
    l.pluma(negro);
    l.linea(x, 0, x, -15);
    const QString t = TextoNumeroCSF(f);
    // Centres roughly by length, 5 units a character: a three-character label starts 15 units left
    // of its mark.
    l.texto(x - 5.0 * t.size(), -25, t, negro);
    l.pluma(ColorRejillaCSF);
    l.linea(x, 0, x, 1000);
  }
  // Axis titles.
  l.fuente(mediano, true);
  l.texto(120, -70, d.textos.frecuencia, negro);
  l.texto(-70, 40, d.textos.sensibilidad, negro, 90);
  l.texto(550, 400, d.textos.contraste, negro, 90);
  l.fuente(chico, true);
  // Sensitivity axis, the contrast on the right.
  for (float s : EjeSensibilidadCSF) {
    const double y = YSensibilidadCSF(s);
    l.pluma(negro);
    l.linea(0, y, -15, y);
    l.linea(500, y, 515, y);
    const QString t = TextoNumeroCSF(s);
    l.texto(-25 - 5.0 * t.size(), y + 15, t, negro);
    l.texto(520, y + 15, EtiquetaContrasteCSF(s), negro);
    l.pluma(ColorRejillaCSF);
    l.linea(0, y, 500, y);
  }
  // The frame again over the grid lines that end on it.
  l.pluma(negro);
  l.pintor().drawRect(QRectF(l.px(0, 1000), l.px(500, 0)));

  // Header: the date, the ID, the title.
  l.texto(425, 1060, d.fecha, negro);
  if (d.conId) l.texto(0, 1060, QStringLiteral("ID: ") + d.id, negro);
  l.fuente(d.pagina ? 12 : 10, true);
  // Centred on the full width of the image rather than on the frame; the font is set just before
  // because the width depends on it.
  l.texto(escala.izquierda + (EscalaGraficoCSF::derecha - escala.izquierda - l.ancho(d.textos.titulo)) / 2, 1150,
          d.textos.titulo, negro);
  l.fuente(chico, true);

  // Legend.
  const bool todos = d.vista < 0 || d.vista > 2;
  const int ancho = d.color ? 2 : 1;
  // A vista outside 0 to 2 stands for all eyes together, which also decides the number of table
  // rows below.
  if (todos) {
    for (int e = 0; e < OjosCSF; ++e) {
      const double x = 140 + 100.0 * e;
      l.texto(x, 1060, d.textos.ojos[static_cast<size_t>(e)], ColorOjoCSF(e, d.color));
      l.pluma(ColorOjoCSF(e, d.color), ancho, EstiloOjo(e, d.color));
      l.linea(x, 1020, x + 60, 1020);
    }
  } else {
    l.texto(100, 1060, d.textos.ojos[static_cast<size_t>(d.vista)], ColorOjoCSF(d.vista, d.color));
    l.pluma(ColorOjoCSF(d.vista, d.color), ancho);
    l.linea(100, 1020, 160, 1020);
  }

  // Curves: zero points are left out and the line joins the plotted ones.
  for (int e = 0; e < OjosCSF; ++e) {
    if (!todos && e != d.vista) continue;
    l.pluma(ColorOjoCSF(e, d.color), ancho, EstiloOjo(e, d.color));
    QPolygonF linea;
    for (int i = 1; i <= curva.puntos; ++i) {
      const float f = curva.frecuenciaDe(i), s = curva.sensibilidadDe(e, i);
      if (!positivo(f) || !positivo(s)) continue;
      linea << l.px(XFrecuenciaCSF(f), YSensibilidadCSF(s));
    }
    // A line needs two points, so an eye with a single plotted value leaves no mark on the graph.
    if (linea.size() >= 2) l.pintor().drawPolyline(linea);
  }

  // The numeric table.
  if (d.numeros) {
    l.fuente(chico, false);
    l.pluma(negro);
    const int n = curva.puntos;
    // The captions take 100 to 200 and each point 40 more: five points end at 400.
    const double r = 200 + 40.0 * n;
    // Rows are 40 high: the frequencies and three eyes take 160, from -160 to -320, and one eye
    // takes 80.
    const double fondo = todos ? -320 : -240;
    l.pintor().drawRect(QRectF(l.px(100, -160), l.px(r, fondo)));
    // Stops short of fondo, where the frame already has its line: for all eyes it draws -200, -240
    // and -280.
    for (double y = -200; y > fondo; y -= 40) l.linea(100, y, r, y);
    for (int i = 1; i <= n; ++i) l.linea(160 + 40.0 * i, -160, 160 + 40.0 * i, fondo);
    l.texto(102, -165, d.textos.filaFrecuencia, negro);
    const int filas = todos ? OjosCSF : 1;
    for (int fila = 0; fila < filas; ++fila) {
      // With one eye shown there is a single row, and it belongs to vista rather than to eye 0.
      const int ojo = todos ? fila : d.vista;
      const QString rotulo = todos ? QStringLiteral(" ") + d.textos.sens + QStringLiteral(" ") +
                                         d.textos.ojos[static_cast<size_t>(ojo)]
                                   : d.textos.sensUnOjo;
      l.texto(102, -205 - 40.0 * fila, rotulo, negro);
    }
    auto centrado = [&](int i, double y, const QString& t) {
      // Centres within 40 units that begin 4 left of the column's line: in column 1 a text 20 wide
      // starts at 196 + 10 = 206.
      l.texto(156 + 40.0 * i + (40 - l.ancho(t)) / 2, y, t, negro);
    };
    // Goes through all points in sorted order, including those the curve left out for having no
    // positive value.
    for (int i = 1; i <= n; ++i) {
      centrado(i, -165, TextoNumeroCSF(curva.frecuenciaDe(i)));
      for (int fila = 0; fila < filas; ++fila)
        centrado(i, -205 - 40.0 * fila, TextoNumeroCSF(curva.sensibilidadDe(todos ? fila : d.vista, i)));
    }
  }
}

}  // namespace veq
