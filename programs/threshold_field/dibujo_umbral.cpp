/*
 * Paints rectangles, discs and the threshold map into pixel rows the caller owns. The two fill
 * functions take pixels and clip to the destination, so shapes partly or wholly outside are
 * accepted. DibujaCuadrosMapa clears the picture, asks CuadroDe for each point's colour and
 * converts the cell from twips; it draws no text, which CuadroDe only returns.
 */
#include "programs/threshold_field/dibujo_umbral.h"

#include <algorithm>
#include <cmath>

namespace veq {

namespace {

constexpr double kTwipsPixel = 15.0;

// Rounds to the nearest pixel: 22 twips give 1, 23 give 2.
int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPixel)); }

}  // namespace

void RellenaRectangulo(const DestinoPixeles& d, int x1, int y1, int x2, int y2, std::uint32_t color) {
  // Corners may come in either order; they are sorted before clipping, so an empty range
  // afterwards means nothing is visible.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, d.ancho - 1);
  y2 = std::min(y2, d.alto - 1);
  if (x1 > x2 || y1 > y2) return;
  for (int j = y1; j <= y2; ++j) std::fill(d.fila(j) + x1, d.fila(j) + x2 + 1, color);
}

void RellenaDisco(const DestinoPixeles& d, double cx, double cy, double radio, std::uint32_t color) {
  // Written as a negation so that a NaN radius is refused along with zero and negative ones.
  if (!(radio > 0)) return;
  const int j1 = std::max(0, static_cast<int>(std::floor(cy - radio)));
  const int j2 = std::min(d.alto - 1, static_cast<int>(std::ceil(cy + radio)));
  const double r2 = radio * radio;
  for (int j = j1; j <= j2; ++j) {
    const double dy = j + 0.5 - cy;
    const double resto = r2 - dy * dy;
    if (resto < 0) continue;
    const double dx = std::sqrt(resto);
    // Pixel i is in when its centre i + 0.5 lies within [cx - dx, cx + dx].
    const int i1 = std::max(0, static_cast<int>(std::ceil(cx - dx - 0.5)));
    const int i2 = std::min(d.ancho - 1, static_cast<int>(std::floor(cx + dx - 0.5)));
    if (i1 <= i2) std::fill(d.fila(j) + i1, d.fila(j) + i2 + 1, color);
  }
}

CuadroMapa CuadroDe(const MedidasUmbral& m, const EscalaUmbral& e, int p, const VistasMapa& v, bool rapida) {
  const size_t i = size_t(p - 1);
  const int nivel = std::clamp(m.nivel[i], 0, NivelEspera);
  const bool marcado = m.marca[i];
  CuadroMapa c;
  if (rapida) {
    c.color = nivel != 0 ? e.grises[1] : ColorRGB{0, 0, 0};
  } else if (m.presentado[i]) {
    c.color = v.color && !v.entreno ? e.coloresMapa[size_t(nivel)] : e.grises[size_t(nivel)];
  } else {
    c.color = ColorNoPresentado;
  }
  // The mark overrides the colour chosen above, but only in the counts view. That view also
  // suppresses the contrast text, even on unmarked squares.
  if (v.entreno && marcado) c.color = ColorMarcado;
  if (v.entreno) {
    if (marcado) c.texto = QString::number(m.aciertos[i]) + QLatin1Char('/') + QString::number(m.veces[i]);
  } else if (v.numeros) {
    c.texto = e.textos[size_t(nivel)];
    // From level 13 both scales are dark (grey 94, or a blue of 164), so the text turns white.
    c.textoBlanco = nivel >= 13;
  }
  return c;
}

ColorRGB ColorMarca(const MedidasUmbral& m, const EscalaUmbral& e, int p) {
  const size_t i = size_t(p - 1);
  if (m.marca[i]) return ColorMarcado;
  if (!m.presentado[i]) return ColorNoPresentado;
  return e.grises[size_t(std::clamp(m.nivel[i], 0, NivelEspera))];
}

void DibujaCuadrosMapa(const DestinoPixeles& d, const MedidasUmbral& m, const EscalaUmbral& e, const MitadCelda& mitad,
                       const VistasMapa& v, bool rapida, const ColorRGB& fondo) {
  RellenaRectangulo(d, 0, 0, d.ancho - 1, d.alto - 1, PixelDe(fondo));
  const Cuadricula& g = m.cuadricula;
  for (int p = 1; p <= g.puntos(); ++p) {
    const QPoint c = CentroPunto(p, mitad, g);
    const CuadroMapa q = CuadroDe(m, e, p, v, rapida);
    RellenaRectangulo(d, Px(c.x() - mitad.hw + 2), Px(c.y() - mitad.hh + 2), Px(c.x() + mitad.hw - 2),
                      Px(c.y() + mitad.hh - 2), PixelDe(q.color));
  }
}

}  // namespace veq
