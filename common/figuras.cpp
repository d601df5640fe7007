#include "common/figuras.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/numeros.h"

namespace veq {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Coordinates and sizes beyond this many twips (about 15 m of screen) are held here, which
// keeps every product below in 64 bits.
constexpr std::int64_t kTwipsMaximos = std::int64_t{1} << 25;

std::int64_t Acota(std::int64_t v) { return std::clamp(v, -kTwipsMaximos, kTwipsMaximos); }

// Whole divisions rounding down and up, for a positive divisor.
std::int64_t DivideAbajo(std::int64_t a, std::int64_t b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
std::int64_t DivideArriba(std::int64_t a, std::int64_t b) { return -DivideAbajo(-a, b); }

// The largest whole number whose square is at most q (q >= 0).
std::int64_t RaizEntera(std::int64_t q) {
  auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(q)));
  while (r > 0 && r * r > q) --r;
  while ((r + 1) * (r + 1) <= q) ++r;
  return r;
}

// Everything below works in sixths of a twip, so that e/2 and c/6 are whole: the centre of
// pixel i lies at 6T i + 3T.
class Lienzo {
 public:
  Lienzo(const DestinoPixeles& destino, int twipsPorPixel, std::uint32_t color)
      : destino_(destino), t6_(6 * std::int64_t{twipsPorPixel}),
        t3_(3 * std::int64_t{twipsPorPixel}), color_(color) {}

  bool vacio() const {
    return destino_.pixeles == nullptr || destino_.ancho <= 0 || destino_.alto <= 0 || t6_ <= 0;
  }

  // The centre of pixel i, in sixths.
  std::int64_t centro(std::int64_t i) const { return t6_ * i + t3_; }

  // The first pixel whose centre is at or past a (in sixths), and the first past it.
  std::int64_t primeroDesde(std::int64_t a) const { return DivideArriba(a - t3_, t6_); }
  std::int64_t primeroTras(std::int64_t a) const { return DivideAbajo(a - t3_, t6_) + 1; }

  // Rows [j0, j1) clipped to the destination.
  std::int64_t filaDesde(std::int64_t j0) const { return std::max<std::int64_t>(j0, 0); }
  std::int64_t filaHasta(std::int64_t j1) const {
    return std::min<std::int64_t>(j1, destino_.alto);
  }

  // Pixels [i0, i1) of row j (inside the destination's rows), clipped to its columns.
  void tramo(std::int64_t j, std::int64_t i0, std::int64_t i1) const {
    i0 = std::max<std::int64_t>(i0, 0);
    i1 = std::min<std::int64_t>(i1, destino_.ancho);
    if (i0 >= i1) return;
    std::uint32_t* fila = destino_.fila(static_cast<int>(j));
    std::fill(fila + i0, fila + i1, color_);
  }

  // The pixels whose centres lie in [x0, x1) × [y0, y1), in sixths.
  void rectangulo(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1) const {
    const std::int64_t i0 = primeroDesde(x0);
    const std::int64_t i1 = primeroDesde(x1);
    for (std::int64_t j = filaDesde(primeroDesde(y0)); j < filaHasta(primeroDesde(y1)); ++j) {
      tramo(j, i0, i1);
    }
  }

  // The pixels whose centres lie at most r from (cx, cy), in sixths.
  void circulo(std::int64_t cx, std::int64_t cy, std::int64_t r) const {
    if (r < 0) return;
    for (std::int64_t j = filaDesde(primeroDesde(cy - r)); j < filaHasta(primeroTras(cy + r));
         ++j) {
      const std::int64_t dy = centro(j) - cy;
      const std::int64_t s = RaizEntera(r * r - dy * dy);
      tramo(j, primeroDesde(cx - s), primeroTras(cx + s));
    }
  }

  // The triangle with apex (cx, cy - h) and base from (cx - m, cy + h) to (cx + m, cy + h):
  // on the row whose centre is at y, the left side lies at
  // xl = cx - m + m (cy + h - y) / 2h and the right one at xr = cx + m - m (cy + h - y) / 2h.
  void triangulo(std::int64_t cx, std::int64_t cy, std::int64_t m, std::int64_t h) const {
    if (m <= 0 || h <= 0) return;
    const std::int64_t dosH = 2 * h;
    const std::int64_t base = cy + h;
    for (std::int64_t j = filaDesde(primeroDesde(cy - h)); j < filaHasta(primeroDesde(base));
         ++j) {
      const std::int64_t hundido = m * (base - centro(j));  // m (cy + h - y), times 2h below
      // Centres with 2h x >= 2h (cx - m) + hundido are right of the left side (it included);
      // those with 2h x < 2h (cx + m) - hundido are left of the right side.
      const std::int64_t i0 = DivideArriba(dosH * (cx - m - t3_) + hundido, dosH * t6_);
      const std::int64_t i1 = DivideArriba(dosH * (cx + m - t3_) - hundido, dosH * t6_);
      tramo(j, i0, i1);
    }
  }

 private:
  DestinoPixeles destino_;
  std::int64_t t6_;
  std::int64_t t3_;
  std::uint32_t color_;
};

}  // namespace

Figura FiguraSimple(int codigo) {
  switch (codigo) {
    case 0: return Figura::Circulo;
    case 2: return Figura::Triangulo;
    case 3: return Figura::Cruz;
    default: return Figura::Cuadrado;
  }
}

Figura FiguraDoble(int codigo) {
  switch (codigo) {
    case 1: return Figura::Cruz;
    case 2: return Figura::Circulo;
    case 3: return Figura::Triangulo;
    default: return Figura::Cuadrado;
  }
}

// ---- Sizes ----------------------------------------------------------------------------------

int BaseFigura(int anchoTwips, double tamano) {
  return RedondeaEntero(static_cast<double>(anchoTwips) * tamano / 200.0);
}

GeometriaFigura CalculaGeometria(int e, bool mismaArea) {
  const double base = e;
  GeometriaFigura g;
  g.e = e;
  g.lado = e;
  g.radio = RedondeaEntero(mismaArea ? base / std::sqrt(kPi) : base / 2.0);
  g.ladoTriangulo = RedondeaEntero(mismaArea ? 2.0 * base / std::sqrt(std::sqrt(3.0))
                                             : 2.0 * base / std::sqrt(3.0));
  g.mitadBase = RedondeaEntero(g.ladoTriangulo / 2.0);
  g.mitadAltura = RedondeaEntero(std::sqrt(3.0) / 4.0 * g.ladoTriangulo);
  // The cross covers 5/9 of the square of its arm: 3/√5 brings it to the area e².
  g.brazo = mismaArea ? RedondeaEntero(3.0 * base / std::sqrt(5.0)) : e;
  return g;
}

GeometriaFigura CalculaGeometria(int anchoTwips, double tamano, bool mismaArea) {
  return CalculaGeometria(BaseFigura(anchoTwips, tamano), mismaArea);
}

// ---- Drawing --------------------------------------------------------------------------------

void DibujaFigura(const DestinoPixeles& destino, Figura forma, int x, int y, std::uint32_t color,
                  const GeometriaFigura& geometria, int twipsPorPixel) {
  const Lienzo lienzo(destino, twipsPorPixel, color);
  if (lienzo.vacio()) return;
  const std::int64_t cx = 6 * Acota(x);
  const std::int64_t cy = 6 * Acota(y);
  switch (forma) {
    case Figura::Circulo:
      lienzo.circulo(cx, cy, 6 * Acota(geometria.radio));
      break;
    case Figura::Triangulo:
      lienzo.triangulo(cx, cy, 6 * Acota(geometria.mitadBase), 6 * Acota(geometria.mitadAltura));
      break;
    case Figura::Cruz: {
      const std::int64_t c = Acota(geometria.brazo);  // c/6 is c sixths; c/2 is 3c
      if (c <= 0) break;
      lienzo.rectangulo(cx - c, cx + c, cy - 3 * c, cy + 3 * c);
      lienzo.rectangulo(cx - 3 * c, cx + 3 * c, cy - c, cy + c);
      break;
    }
    case Figura::Cuadrado:
    default: {
      const std::int64_t e = Acota(geometria.lado);  // e/2 is 3e sixths
      if (e > 0) lienzo.rectangulo(cx - 3 * e, cx + 3 * e, cy - 3 * e, cy + 3 * e);
      break;
    }
  }
}

// ---- Instruction panel ----------------------------------------------------------------------

bool MarcadaEnParte(const std::array<bool, 4>& marcas) {
  const auto n = std::count(marcas.begin(), marcas.end(), true);
  return n >= 1 && n <= 3;
}

ClaseFigura ClasificaFigura(const MarcasFiguras& marcas, int color, int forma) {
  const bool parteColores = MarcadaEnParte(marcas.colores);
  const bool parteFormas = MarcadaEnParte(marcas.formas);
  if (!parteColores && !parteFormas) return ClaseFigura::Correcta;
  const bool colorMarcado = marcas.colores[static_cast<std::size_t>(color & 3)];
  const bool formaMarcada = marcas.formas[static_cast<std::size_t>(forma & 3)];
  if ((!parteColores || colorMarcado) && (!parteFormas || formaMarcada)) {
    return ClaseFigura::Correcta;
  }
  if ((!parteColores || !colorMarcado) && (!parteFormas || !formaMarcada)) {
    return ClaseFigura::Incorrecta;
  }
  return ClaseFigura::NuncaPresentada;
}

ContenidoAviso FigurasAviso(const MarcasFiguras& marcas, int anchoAviso) {
  ContenidoAviso aviso;
  const auto nc = std::count(marcas.colores.begin(), marcas.colores.end(), true);
  const auto ns = std::count(marcas.formas.begin(), marcas.formas.end(), true);
  if (nc == 0 && ns == 0) {
    aviso.sinMarcas = true;
    return aviso;
  }
  // A dimension with no tick counts as all four values.
  auto elegido = [](const std::array<bool, 4>& marcas, long n, int i) {
    return n == 0 || marcas[static_cast<std::size_t>(i)];
  };
  const long n = (nc == 0 ? 4 : nc) * (ns == 0 ? 4 : ns);
  aviso.muestraIncorrectas = n >= 9;
  double c = anchoAviso / 4.0;
  if (aviso.muestraIncorrectas) {
    aviso.izquierdaResto = 840;
    c = 3.0 * anchoAviso / 4.0;
  }
  for (int color = 0; color < 4; ++color) {
    for (int forma = 0; forma < 4; ++forma) {
      const bool toma =
          aviso.muestraIncorrectas
              ? ClasificaFigura(marcas, color, forma) == ClaseFigura::Incorrecta
              : elegido(marcas.colores, nc, color) && elegido(marcas.formas, ns, forma);
      if (toma) aviso.figuras.push_back({color, FiguraSimple(forma), 0, 0});
    }
  }
  // Laid out by the count actually drawn.
  const int p = static_cast<int>(aviso.figuras.size()) / 2;
  int q = 0, fila = 0;
  for (FiguraAviso& figura : aviso.figuras) {
    if (q > 0 && q >= p) {
      q = 0;
      ++fila;
    }
    figura.x = RedondeaEntero(c + 1400.0 * q - 350.0 * p);
    figura.y = 2900 + 1400 * fila;
    ++q;
  }
  return aviso;
}

}  // namespace veq
