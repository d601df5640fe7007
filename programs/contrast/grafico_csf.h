#pragma once
// The sensitivity graph of the contrast test: log-log axes from 1 to 25 cycles per degree and
// from 2 to 300 of sensitivity (with the contrast in % on the right), the grey normal band
// between the "normal superior" and "normal inferior" norms, the curve of each eye shown in its
// colour or line style, the legend, the header (date, ID, title) and the numeric table under
// it. One renderer paints the graph box of the window and the print page; it writes into a
// picture and needs nothing but the values below, so its pixels can be checked.

#include "programs/contrast/medidas_csf.h"
#include "programs/contrast/preferencias_csf.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <array>

namespace veq {

// The graph's drawing scale: x from -100 - m to 600, y from -400 up to 1150 + t; the plot area
// is x 0..500 (log of 1..25 c/deg), y 0..1000 (log of 2..300).
struct EscalaGraficoCSF {
  double izquierda = -100;
  double arriba = 1150;
  static constexpr double derecha = 600;
  static constexpr double abajo = -400;
  // The page's wider margins (m = 50, t = 300).
  static EscalaGraficoCSF Pagina() { return {-150, 1450}; }
};

inline constexpr std::array<float, 8> EjeSensibilidadCSF{2, 5, 10, 20, 50, 100, 200, 300};

// x of a frequency and y of a sensitivity in the drawing scale.
double XFrecuenciaCSF(double frecuencia);
double YSensibilidadCSF(double sensibilidad);
// The contrast in % written right of the axis for a sensitivity: Int(10000 / S) / 100.
QString EtiquetaContrasteCSF(float sensibilidad);

struct TextosGraficoCSF {
  QString titulo;           // language text 197
  QString frecuencia;       // message 30: the frequency axis title
  QString sensibilidad;     // message 24
  QString contraste;        // message 25: "Contraste %"
  QString filaFrecuencia;   // message 26: the table's first column
  QString sens;             // message 27: " Sens."
  QString sensUnOjo;        // message 28
  std::array<QString, OjosCSF> ojos;
};

struct DatosGraficoCSF {
  CurvaCSF curva;  // sorted ascending before drawing
  std::array<float, FrecuenciasTest> frecuencias{};
  std::array<float, FrecuenciasTest> superior{};  // "normal superior", sensitivities
  std::array<float, FrecuenciasTest> inferior{};  // "normal inferior"
  QString fecha;
  QString id;
  TextosGraficoCSF textos;
  int vista = 3;  // OptGojo: 0..2 one eye, 3 all
  bool numeros = true, color = true, conId = true;
  bool pagina = false;  // the print page: wider margins, larger fonts
};

// The colours of the curves: blue, green and red with ChkColor; black otherwise.
QColor ColorOjoCSF(int ojo, bool color);
inline const QColor ColorBandaCSF(230, 230, 230);
inline const QColor ColorRejillaCSF(180, 180, 180);

// The graph's values from the settings and the measured curve.
DatosGraficoCSF DatosGrafico(const PreferenciasCSF& p, const CurvaCSF& curva);

// Sorts the points by frequency (ascending or descending), the three sensitivities with each;
// equal frequencies keep their order.
void OrdenaCurva(CurvaCSF& curva, bool ascendente = true);

// Paints the whole graph over `imagen` (white first).
void DibujaGraficoCSF(QImage& imagen, const DatosGraficoCSF& d);

// Where a point of the drawing scale falls in a picture of that size.
QPointF PixelGraficoCSF(const QSize& tamano, const EscalaGraficoCSF& escala, double x, double y);

}  // namespace veq
