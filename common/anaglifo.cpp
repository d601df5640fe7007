/*
 * Turns a stereo pair into a picture for the screen in two stages, with no state kept between
 * calls. FiltraPar picks the filters of a mode, measures the balance, filters both pictures in
 * place and yields the background colour. ComponeAnaglifo or ComponeLadoALado then clears the
 * window to that colour and draws the pair, the first by way of CalculaGeometria, DibujaEstirada
 * and RellenaRectangulo. Filtering comes first and needs fresh copies, because it overwrites the
 * channels it drops.
 */
#include "common/anaglifo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace veq {

namespace {

// Mask of the alpha byte, and by itself opaque black, so DibujaEstirada also uses it as the colour
// outside a picture.
constexpr std::uint32_t kAlfa = 0xff000000u;

inline int Rojo(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xffu); }
inline int Verde(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xffu); }
inline int Azul(std::uint32_t p) { return static_cast<int>(p & 0xffu); }
inline std::uint32_t Compone(std::uint32_t alfa, int r, int g, int b) {
  return alfa | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
         static_cast<std::uint32_t>(b);
}

// near(): the nearest whole number, halves to the even one (the default rounding mode).
inline long long Cerca(double v) { return std::llrint(v); }
// Caps the top alone: a negative value would wrap when narrowed to a byte, so gains must be zero
// or more.
inline int Tope(long long v) { return static_cast<int>(std::min<long long>(v, 255)); }

// cap(near(v·g)) for every byte value.
std::array<std::uint8_t, 256> TablaGanancia(float g) {
  std::array<std::uint8_t, 256> t{};
  // With g = 0.5, v = 5 gives 2.5 and rounds to 2, while v = 7 gives 3.5 and rounds to 4; with g =
  // 1.5, v = 200 gives 300 and is capped at 255.
  for (int v = 0; v < 256; ++v) t[static_cast<size_t>(v)] = static_cast<std::uint8_t>(Tope(Cerca(v * double(g))));
  return t;
}

// cap(near(g·lum) \ 1000), lum = 299·R + 587·G + 114·B.
inline int Luminancia(std::uint32_t p) { return 299 * Rojo(p) + 587 * Verde(p) + 114 * Azul(p); }
// Rounds first and drops the thousandths after. With g = 1 this is plain lum / 1000, which lets
// AplicaFiltro skip the table at unit gains.
inline int GrisGanado(int lum, float g) { return Tope(Cerca(double(g) * lum) / 1000); }
// The luminance of white, 255 · (299 + 587 + 114); a table needs one entry more than this.
constexpr int kLumMaxima = 255000;

// GrisGanado for every luminance. It never falls as lum grows (the gains are not negative), so
// each output level starts at a threshold found by bisection and the table is filled in runs.
std::vector<std::uint8_t> TablaLuminancia(float g) {
  std::vector<std::uint8_t> t(kLumMaxima + 1, 0);
  int desde = 0;
  for (int k = 0; k <= 255; ++k) {
    // The first lum at or after `desde` whose level is above k.
    int lo = desde, hi = kLumMaxima + 1;
    // With g = 0.5, 0.5 · 1999 = 999.5 rounds to the even 1000, so level 1 starts at lum 1999 and
    // entries 0 to 1998 get 0. When no lum goes above k, lo ends at kLumMaxima + 1 and the fill
    // covers the rest.
    while (lo < hi) {
      const int m = lo + (hi - lo) / 2;
      if (GrisGanado(m, g) > k) hi = m; else lo = m + 1;
    }
    std::fill(t.begin() + desde, t.begin() + lo, static_cast<std::uint8_t>(k));
    desde = lo;
    // With g = 0.5 this stops at k = 127, the level of white. At k = 255 the cap rules out a
    // higher level, so the table is full by then whatever the gain.
    if (desde > kLumMaxima) break;
  }
  return t;
}

template <typename F>
void CadaPixel(DestinoPixeles im, F f) {
  for (int y = 0; y < im.alto; ++y) {
    std::uint32_t* fila = im.fila(y);
    for (int x = 0; x < im.ancho; ++x) fila[x] = f(fila[x]);
  }
}

// The mean of one channel over all pixels, whole division.
template <typename Canal>
long long Media(VistaPixeles im, Canal canal) {
  const long long n = static_cast<long long>(im.ancho) * im.alto;
  if (n <= 0) return 0;
  long long suma = 0;
  for (int y = 0; y < im.alto; ++y) {
    const std::uint32_t* fila = im.fila(y);
    for (int x = 0; x < im.ancho; ++x) suma += canal(fila[x]);
  }
  return suma / n;
}

inline double Q(double v) { return std::nearbyint(v); }

// One channel of a destination pixel combined with a source pixel.
inline std::uint32_t Mezcla(std::uint32_t d, std::uint32_t s, OperacionDibujo op) {
  // OR drops the source's alpha and AND forces it to ff, so both leave the destination's alpha as
  // it was; a copy takes the source's.
  switch (op) {
    case OperacionDibujo::Copia: return s;
    case OperacionDibujo::O: return d | (s & 0x00ffffffu);
    case OperacionDibujo::Y: return d & (s | kAlfa);
  }
  return s;
}

}  // namespace

std::uint32_t AplicaFiltro(FiltroEstereo filtro, bool gris, const GananciasColor& ganancias, DestinoPixeles im) {
  if (im.ancho <= 0 || im.alto <= 0 || im.pixeles == nullptr) return 0;
  // The balance off is the gains of 1: every formula then gives the unbalanced filter.
  const GananciasColor g = gris ? ganancias : GananciasColor{};
  const bool unidad = g == GananciasColor{};
  const auto tr = TablaGanancia(g.rojo);
  const auto tg = TablaGanancia(g.verde);
  const auto tb = TablaGanancia(g.azul);
  const auto A = [](std::uint32_t p) { return p & kAlfa; };
  switch (filtro) {
    case FiltroEstereo::Original:
      if (!unidad)
        CadaPixel(im, [&](std::uint32_t p) { return Compone(A(p), tr[Rojo(p)], tg[Verde(p)], tb[Azul(p)]); });
      break;
    case FiltroEstereo::Rojo:
      CadaPixel(im, [&](std::uint32_t p) { return Compone(A(p), tr[Rojo(p)], 0, 0); });
      break;
    case FiltroEstereo::Verde:
      CadaPixel(im, [&](std::uint32_t p) { return Compone(A(p), 0, tg[Verde(p)], 0); });
      break;
    case FiltroEstereo::Azul:
      CadaPixel(im, [&](std::uint32_t p) { return Compone(A(p), 0, 0, tb[Azul(p)]); });
      break;
    // The optimized cyan half is the plain one: in mode 5 the red half alone is computed
    // differently.
    case FiltroEstereo::Cian:
    case FiltroEstereo::CianOptimizado:
      CadaPixel(im, [&](std::uint32_t p) { return Compone(A(p), 0, tg[Verde(p)], tb[Azul(p)]); });
      break;
    case FiltroEstereo::RojoVerde:
      CadaPixel(im, [&](std::uint32_t p) { return Compone(A(p), tr[Rojo(p)], tg[Verde(p)], 0); });
      break;
    case FiltroEstereo::RojoGris:
      if (unidad)
        CadaPixel(im, [&](std::uint32_t p) { return Compone(A(p), Luminancia(p) / 1000, 0, 0); });
      else {
        const auto t = TablaLuminancia(g.rojo);
        CadaPixel(im, [&](std::uint32_t p) { return Compone(A(p), t[size_t(Luminancia(p))], 0, 0); });
      }
      break;
    case FiltroEstereo::AzulGris:
      if (unidad)
        CadaPixel(im, [&](std::uint32_t p) { return Compone(A(p), 0, 0, Luminancia(p) / 1000); });
      else {
        const auto t = TablaLuminancia(g.azul);
        CadaPixel(im, [&](std::uint32_t p) { return Compone(A(p), 0, 0, t[size_t(Luminancia(p))]); });
      }
      break;
    case FiltroEstereo::CianGris:
      if (unidad)
        CadaPixel(im, [&](std::uint32_t p) {
          const int l = Luminancia(p) / 1000;
          return Compone(A(p), 0, l, l);
        });
      else {
        const auto tv = TablaLuminancia(g.verde);
        const auto ta = TablaLuminancia(g.azul);
        CadaPixel(im, [&](std::uint32_t p) {
          const size_t l = size_t(Luminancia(p));
          return Compone(A(p), 0, tv[l], ta[l]);
        });
      }
      break;
    case FiltroEstereo::RojoOptimizado: {
      // One entry per (green, blue): cap(near(gR·(0.7·G + 0.3·B))).
      std::vector<std::uint8_t> tabla(256 * 256);
      // The source's own red plays no part. G = 200 and B = 100 mix to 170, which a gain of 1.5
      // lifts to the cap of 255. The index gv · 256 + bv must match the lookup in the pixel loop.
      for (int gv = 0; gv < 256; ++gv)
        for (int bv = 0; bv < 256; ++bv)
          tabla[static_cast<size_t>(gv * 256 + bv)] =
              static_cast<std::uint8_t>(Tope(Cerca(double(g.rojo) * (0.7 * gv + 0.3 * bv))));
      CadaPixel(im, [&](std::uint32_t p) {
        return Compone(A(p), tabla[static_cast<size_t>(Verde(p) * 256 + Azul(p))], 0, 0);
      });
      break;
    }
  }
  // Read after the filter has run, so FiltraPar gets the corner colour as this half shows it.
  return im.fila(0)[0];
}

// Means of 100, 90 and 71 add up to 261, so T = 100 and the gains are 1, 0.9 and 0.71.
GananciasColor CalculaBalance(VistaPixeles rojo, VistaPixeles otra) {
  const long long mR = Media(rojo, Rojo);
  const long long mG = Media(otra, Verde);
  const long long mB = Media(otra, Azul);
  const long long T = Cerca(double(mR + mG + mB) / 2.61);
  GananciasColor g;
  // Reached when the means add up to 0 or 1 (1 / 2.61 rounds to 0); the gains stay at 1 and
  // nothing is divided by zero.
  if (T == 0) return g;
  if (mR != T) g.rojo = static_cast<float>(double(mR) / double(T));
  if (mG != T) g.verde = static_cast<float>(double(mG) / double(T));
  if (mB != T) g.azul = static_cast<float>(double(mB) / double(T));
  return g;
}

FiltrosDeModo FiltrosDelModo(int modo) {
  using F = FiltroEstereo;
  switch (modo) {
    case 1: return {true, F::Rojo, F::Cian};
    case 2: return {true, F::Rojo, F::Verde};
    case 3: return {true, F::RojoGris, F::AzulGris};
    case 4: return {true, F::RojoGris, F::CianGris};
    case 5: return {true, F::RojoOptimizado, F::CianOptimizado};
    default: return {};
  }
}

ParFiltrado FiltraPar(int modo, bool ordenOjos, bool gris, DestinoPixeles izquierda, DestinoPixeles derecha) {
  ParFiltrado r;
  const FiltrosDeModo f = FiltrosDelModo(modo);
  if (!f.anaglifo) {
    // "Original" and side by side: the pictures as loaded, the background of the left one.
    if (izquierda.ancho > 0 && izquierda.alto > 0) r.fondo = izquierda.fila(0)[0] | kAlfa;
    return r;
  }
  DestinoPixeles roja = ordenOjos ? derecha : izquierda;
  DestinoPixeles otra = ordenOjos ? izquierda : derecha;
  // The balance has to be measured before either filter runs: they work in place and clear the
  // very channels whose means it takes.
  if (gris) r.ganancias = CalculaBalance(roja, otra);
  const std::uint32_t fr = AplicaFiltro(f.rojo, gris, r.ganancias, roja);
  const std::uint32_t fo = AplicaFiltro(f.otra, gris, r.ganancias, otra);
  // The red filter gives the red of the background, the other one its green and blue.
  r.fondo = Compone(kAlfa, Rojo(fr), Verde(fo), Azul(fo));
  return r;
}

GeometriaAnaglifo CalculaGeometria(int ancho, int alto, int anchoVentana, int altoVentana, int X, int Y,
                                   int tamanoExtra) {
  GeometriaAnaglifo g;
  // Halves go to the even multiple: 642 becomes 640 but 646 becomes 648, so W4 can exceed the
  // picture by up to two columns, which DibujaEstirada reads as outside.
  g.W4 = 4 * static_cast<int>(Q(ancho / 4.0));
  g.H4 = 4 * static_cast<int>(Q(alto / 4.0));
  if (g.W4 <= 0 || g.H4 <= 0) return g;
  // For 640 × 480 and an offset of 100, 480 · 100 / 640 = 75 goes to 76, so the drawn size is 740
  // × 556 and the proportions hold approximately.
  g.HS = 4 * static_cast<int>(Q((static_cast<long long>(g.H4) * tamanoExtra / g.W4) / 4.0));
  g.Wn = g.W4 + tamanoExtra;
  g.Hn = g.H4 + g.HS;
  if (g.Wn <= 0 || g.Hn <= 0) return g;
  g.valida = true;
  g.tamanoFigura = static_cast<int>(Q(100.0 * g.Wn / g.W4));
  // Undoes the stretch: a shift of 20 on the screen at 740 drawn for 640 is 17 picture pixels, the
  // fraction dropped.
  g.eX = static_cast<int>(static_cast<long long>(g.W4) * std::abs(X) / g.Wn);
  g.eY = static_cast<int>(static_cast<long long>(g.H4) * std::abs(Y) / g.Hn);
  g.cx = 2 * static_cast<int>(Q(anchoVentana / 4.0));
  g.cy = 2 * static_cast<int>(Q(altoVentana / 4.0));
  g.hw = g.Wn / 2;
  g.hh = g.Hn / 2;
  // The right picture moves by +X, +Y and the left by -X, -Y, so they end up 2·|X| and 2·|Y|
  // apart. The edges are taken from hw, which drops a pixel when Wn is odd.
  g.Rx = g.cx + X - g.hw;
  g.Ry = g.cy + Y - g.hh;
  g.Rr = g.cx + g.hw + X;
  g.Rb = g.cy + g.hh + Y;
  g.Lx = g.cx - g.hw - X;
  g.Ly = g.cy - g.hh - Y;
  g.Lr = g.cx + g.hw - X;
  g.Lb = g.cy + g.hh - Y;
  return g;
}

void RellenaRectangulo(DestinoPixeles d, int x1, int y1, int x2, int y2, std::uint32_t color) {
  // Reversed corners are swapped, not treated as empty: x1 = 5, x2 = 4 paints columns 4 and 5.
  // Callers must test for an empty gap themselves.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, d.ancho - 1);
  y2 = std::min(y2, d.alto - 1);
  if (x1 > x2 || y1 > y2) return;
  for (int y = y1; y <= y2; ++y) std::fill(d.fila(y) + x1, d.fila(y) + x2 + 1, color);
}

void DibujaEstirada(DestinoPixeles d, int dx, int dy, int dw, int dh, VistaPixeles f, int sx, int sy, int sw,
                    int sh, OperacionDibujo op) {
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  // Clips the loop alone; source positions are still counted from dx and dy, so a picture partly
  // off the window is cut, not rescaled.
  const int x0 = std::max(dx, 0), x1 = std::min(dx + dw, d.ancho);
  const int y0 = std::max(dy, 0), y1 = std::min(dy + dh, d.alto);
  if (x0 >= x1 || y0 >= y1) return;
  // What lies outside the picture adds nothing: black, or white under AND.
  const std::uint32_t fuera = op == OperacionDibujo::Y ? 0xffffffffu : kAlfa;
  // Each destination column's source column, once (-1 outside the picture).
  std::vector<int> columnas(static_cast<size_t>(x1 - x0));
  for (int x = x0; x < x1; ++x) {
    // Nearest source column with the fraction dropped: stretching 200 columns to 300, offset 100
    // reads column 66. The product is taken in 64 bits.
    const long long c = sx + static_cast<long long>(x - dx) * sw / dw;
    columnas[static_cast<size_t>(x - x0)] = (c >= 0 && c < f.ancho) ? static_cast<int>(c) : -1;
  }
  for (int y = y0; y < y1; ++y) {
    const long long fy = sy + static_cast<long long>(y - dy) * sh / dh;
    std::uint32_t* fila = d.fila(y) + x0;
    const int n = x1 - x0;
    if (fy < 0 || fy >= f.alto) {
      for (int i = 0; i < n; ++i) fila[i] = Mezcla(fila[i], fuera, op);
      continue;
    }
    const std::uint32_t* fuente = f.fila(static_cast<int>(fy));
    const int* col = columnas.data();
    // The operation is chosen once per row and these loops write out Mezcla's formulas. The two
    // must stay in step, since rows outside the picture go through Mezcla.
    switch (op) {
      case OperacionDibujo::Copia:
        for (int i = 0; i < n; ++i) fila[i] = col[i] >= 0 ? fuente[col[i]] : fuera;
        break;
      case OperacionDibujo::O:
        for (int i = 0; i < n; ++i) fila[i] |= (col[i] >= 0 ? fuente[col[i]] : fuera) & 0x00ffffffu;
        break;
      case OperacionDibujo::Y:
        for (int i = 0; i < n; ++i) fila[i] &= (col[i] >= 0 ? fuente[col[i]] : fuera) | kAlfa;
        break;
    }
  }
}

void ComponeAnaglifo(DestinoPixeles v, VistaPixeles izq, VistaPixeles dcha, int X, int Y, int tamanoExtra,
                     MezclaPar mezcla, std::uint32_t fondo) {
  RellenaRectangulo(v, 0, 0, v.ancho - 1, v.alto - 1, fondo);
  const GeometriaAnaglifo g = CalculaGeometria(izq.ancho, izq.alto, v.ancho, v.alto, X, Y, tamanoExtra);
  // The geometry comes from the left picture and is not valid when that is empty; the right one
  // needs its own check, because its corner pixel is read below.
  if (!g.valida || dcha.ancho <= 0 || dcha.alto <= 0) return;
  using O = OperacionDibujo;
  DibujaEstirada(v, g.Rx, g.Ry, g.Wn, g.Hn, dcha, 0, 0, g.W4, g.H4, O::Copia);
  if (mezcla == MezclaPar::Y) {
    DibujaEstirada(v, g.Lx, g.Ly, g.Wn, g.Hn, izq, 0, 0, g.W4, g.H4, O::Y);
    return;
  }
  DibujaEstirada(v, g.Lx, g.Ly, g.Wn, g.Hn, izq, 0, 0, g.W4, g.H4, O::O);
  // The filtered backgrounds of the two pictures, just inside their corners.
  const auto dentro = [](VistaPixeles p) { return p.pixel(std::min(1, p.ancho - 1), std::min(1, p.alto - 1)); };
  const std::uint32_t Lbg = dentro(izq), Rbg = dentro(dcha);
  const int cX = 2 * std::abs(X), sX = 2 * g.eX, cY = 2 * std::abs(Y), sY = 2 * g.eY;
  const int W4 = g.W4, H4 = g.H4, Wn = g.Wn, Hn = g.Hn;
  const int Rx = g.Rx, Ry = g.Ry, Rr = g.Rr, Rb = g.Rb, Lx = g.Lx, Ly = g.Ly, Lr = g.Lr, Lb = g.Lb;
  // Each strip is covered by one picture alone. It is filled with the other picture's background,
  // which erases what was there, and its own picture is laid on again by OR, giving the same mix
  // as the overlap. With X = -20, 740 drawn for 640, the strip is cX = 40 wide and takes sX = 34
  // source columns.
  if (X < 0) {
    RellenaRectangulo(v, Rx, Ry, Lx - 1, Rb - 1, Lbg);
    DibujaEstirada(v, Rx, Ry, cX, Hn, dcha, 0, 0, sX, H4, O::O);
    RellenaRectangulo(v, Rr, Ly, Lr - 1, Lb - 1, Rbg);
    DibujaEstirada(v, Rr, Ly, cX, Hn, izq, W4 - sX, 0, sX, H4, O::O);
    // When Wn is odd the left picture ends on column Lr itself, one past the strip; this returns
    // that column to the background.
    RellenaRectangulo(v, Lr, Ly, Lr + cX + 1, Lb, fondo);
    // True when |X| exceeds hw and the pictures no longer meet. The strips have then painted the
    // gap between them, so it is cleared again.
    if (Rr < Lx) RellenaRectangulo(v, Rr, std::min(Ry, Ly), Lx, std::max(Lb, Rb), fondo);
  } else if (X > 0) {
    RellenaRectangulo(v, Lx, Ly, Rx - 1, Lb - 1, Rbg);
    DibujaEstirada(v, Lx, Ly, cX + 2, Hn + 2, izq, 0, 0, sX, H4, O::O);
    RellenaRectangulo(v, Lr, Ry, Rr - 1, Rb - 1, Lbg);
    DibujaEstirada(v, Lr, Ry, cX + 2, Hn + 2, dcha, W4 - sX, 0, sX, H4, O::O);
    // Clears the two columns, Rr and Rr + 1, that the cX + 2 wide strip drawn from Lr reaches
    // beyond the right picture.
    RellenaRectangulo(v, Rr, Ry, Rr + 1, Rb, fondo);
    if (Lr < Rx) RellenaRectangulo(v, Lr, std::min(Ry, Ly), Rx, std::max(Lb, Rb), fondo);
  }
  // Runs after the horizontal strips and spans a picture's full width, so the corners are filled
  // and drawn afresh rather than combined twice.
  if (Y < 0) {
    RellenaRectangulo(v, Rx, Ry, Rr - 1, Ly - 1, Lbg);
    DibujaEstirada(v, Rx, Ry, Wn, cY, dcha, 0, 0, W4, sY, O::O);
    RellenaRectangulo(v, Lx, Rb, Lr - 1, Lb - 1, Rbg);
    DibujaEstirada(v, Lx, Rb, Wn, cY, izq, 0, H4 - sY, W4, sY, O::O);
    RellenaRectangulo(v, Rx, Lb + cY, Rr, Lb + cY, fondo);
    if (Rb < Ly) RellenaRectangulo(v, std::min(Rx, Lx), Rb, std::max(Lr, Rr), Ly, fondo);
  } else if (Y > 0) {
    RellenaRectangulo(v, Lx, Ly, Lr - 1, Ry - 1, Rbg);
    DibujaEstirada(v, Lx, Ly, Wn, cY, izq, 0, 0, W4, sY, O::O);
    RellenaRectangulo(v, Rx, Lb, Rr - 1, Rb - 1, Lbg);
    DibujaEstirada(v, Rx, Lb, Wn, cY, dcha, 0, H4 - sY, W4, sY, O::O);
    RellenaRectangulo(v, Rx, Rb, Rr, Rb, fondo);
    // The x corners arrive reversed and RellenaRectangulo swaps them, so the span is the same as
    // for Y < 0.
    if (Lb < Ry) RellenaRectangulo(v, std::max(Lr, Rr), Lb, std::min(Rx, Lx), Ry, fondo);
  }
}

void ComponeLadoALado(DestinoPixeles v, VistaPixeles izq, VistaPixeles dcha, int X, int Y, bool ordenOjos,
                      std::uint32_t fondo) {
  RellenaRectangulo(v, 0, 0, v.ancho - 1, v.alto - 1, fondo);
  const int W = izq.ancho, H = izq.alto;
  // Columns drawn per picture. A negative X that cuts the whole width leaves just the cleared
  // window.
  const int e = W + X;
  if (e <= 0 || H <= 0) return;
  const int SW = v.ancho, SH = v.alto;
  const VistaPixeles aIzq = ordenOjos ? izq : dcha;
  const VistaPixeles aDcha = ordenOjos ? dcha : izq;
  // A plain copy of e × H pixels from (sx, 0) to (dx, dy); columns beyond the picture show the
  // background.
  const auto copia = [&](VistaPixeles f, int sx, int dx, int dy) {
    for (int j = 0; j < H; ++j) {
      const int y = dy + j;
      if (y < 0 || y >= v.alto) continue;
      std::uint32_t* fila = v.fila(y);
      const std::uint32_t* fuente = j < f.alto ? f.fila(j) : nullptr;
      for (int i = 0; i < e; ++i) {
        const int x = dx + i;
        if (x < 0 || x >= v.ancho) continue;
        const int c = sx + i;
        fila[x] = (fuente != nullptr && c >= 0 && c < f.ancho) ? fuente[c] : fondo;
      }
    }
  };
  // With SW = 2000, W = 600 and X = 20, e is 620: the left copy starts at 360 and ends in 20
  // background columns, while the right one starts at 1000 with 20 of them, as its source begins
  // at -20. Y = 10 lowers the left by 5 and raises the right by 5.
  copia(aIzq, 0, SW / 2 - e - X, SH / 2 - H / 2 + Y / 2);
  copia(aDcha, -X, SW / 2, SH / 2 - H / 2 - Y / 2);
}

}  // namespace veq
