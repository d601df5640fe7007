/*
 * Turns the stored settings and the screen's size into the numbers a grating is drawn with.
 * CalculaGeometria has to run first, because its result feeds both PreparaRejilla, which fills in
 * one presentation, and CalculaVistaAjustes, which works out the settings preview. No state is
 * kept between calls and no pixel is drawn here.
 */
#include "programs/contrast/calibracion_csf.h"

#include "common/numeros.h"

#include <algorithm>
#include <cmath>

namespace veq {

double InclinacionCSF(int orientacion) {
  switch (orientacion) {
    case OrientacionIzquierda: return 15.0;
    case OrientacionDerecha: return -15.0;
    default: return 0.0;
  }
}

GeometriaCSF CalculaGeometria(const PreferenciasCSF& p, const PantallaCSF& pantalla, int anchoVentanaTwips,
                              int twipsPorPixel) {
  GeometriaCSF g;
  g.mmPorGrado = MilimetrosPorGrado(p.dato[FilaDistancia]);
  g.mmPorTwip = MilimetrosPorTwip(pantalla.ancho, pantalla.pulgadas, anchoVentanaTwips);
  g.figura = CalculaTamanoFigura(p.dato[FilaLado], g.mmPorTwip, p.dato[FilaAjusteX], p.dato[FilaRelacionXY],
                                 twipsPorPixel);
  return g;
}

RejillaCSF PreparaRejilla(const PreferenciasCSF& p, const GeometriaCSF& g, const PresentacionCSF& pr, int mFigura) {
  RejillaCSF r;
  r.dibuja = g.mmPorGrado > 0;
  r.estimulo.fondo = std::clamp(RedondeaEntero(p.dato[FilaFondo]), 0, 255);
  // A blank goes the same way as a grating but with its contrast forced to 0, whatever
  // pr.contraste holds.
  r.estimulo.contraste = pr.orientacion == OrientacionNada ? 0.0f : pr.contraste;
  r.estimulo.ciclosPorPixel =
      r.dibuja ? CiclosPorPixel(p.dato[FilaLado], pr.frecuencia, g.mmPorGrado, mFigura) : 0.0;
  r.estimulo.inclinacionGrados = InclinacionCSF(pr.orientacion);
  r.estimulo.sentido = SentidoInclinacion::TopesIzquierda;
  return r;
}

VistaAjustes CalculaVistaAjustes(const PreferenciasCSF& p, const GeometriaCSF& g, double altoBarra, int izquierda,
                                 int derecha) {
  VistaAjustes v;
  const int b = std::clamp(RedondeaEntero(p.dato[FilaFondo]), 0, 255);
  v.altoBanda = altoBarra / 256.0;
  // Band 256 is at the bottom, so brighter means higher: with a bar of 2560 twips and b = 200 the
  // arrow is at 10 * 56 = 560.
  v.yFlecha = v.altoBanda * (256 - b);
  v.contrasteMaximo = ContrasteMaximo(b);
  const int P = g.figura.pixeles;
  // Guards both divisions below; the bar, arrow and largest contrast are already set, and only the
  // strip stays empty.
  if (P <= 0 || !(g.mmPorGrado > 0)) return v;
  // Cycles per pixel of a 12 c/deg grating on this figure.
  const double s = static_cast<double>(p.dato[FilaLado]) * 12.0 / g.mmPorGrado / P;
  const double pi = 4.0 * std::atan(1.0);
  v.franja.reserve(static_cast<size_t>(P));
  for (int i = 1; i <= P; ++i) {
    // The swing is a tenth of the background: b = 128 runs from 115 to 141, while b = 250 would
    // reach 275 and is cut to 255.
    const int gris = std::clamp(RedondeaEntero(b + (b / 10.0) * std::cos(2.0 * pi * i * s)), 0, 255);
    v.franja.push_back({RedondeaEntero(izquierda + static_cast<double>(i) * (derecha - izquierda) / P), gris});
  }
  return v;
}

}  // namespace veq
