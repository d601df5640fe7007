// The stereo viewer's pixels: the filter formulas and their cap, the colour balance, the
// geometry of the drawn pair, and the composition checked against a plain per-pixel port of the
// drawing steps (every pixel of the window, for shifts either way, vertical shifts, sizes and
// the AND of "Original").
#include "common/anaglifo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

namespace veq {
namespace {

struct Imagen {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
  Imagen(int ancho, int alto, std::uint32_t c = 0xff000000u) : w(ancho), h(alto), px(size_t(ancho * alto), c) {}
  DestinoPixeles destino() { return {px.data(), w, h, static_cast<std::ptrdiff_t>(w * 4)}; }
  VistaPixeles vista() const { return {px.data(), w, h, static_cast<std::ptrdiff_t>(w * 4)}; }
  std::uint32_t& at(int x, int y) { return px[size_t(y * w + x)]; }
  std::uint32_t at(int x, int y) const { return px[size_t(y * w + x)]; }
};

std::uint32_t Rgb(int r, int g, int b) { return 0xff000000u | (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b); }

Imagen Azar(int w, int h, unsigned semilla) {
  std::mt19937 gen(semilla);
  Imagen im(w, h);
  for (auto& p : im.px) p = 0xff000000u | (gen() & 0xffffffu);
  return im;
}

// ---- filters ------------------------------------------------------------------------------

TEST(FiltroEstereo, TablaDePixeles) {
  using F = FiltroEstereo;
  const GananciasColor uno{};
  const GananciasColor alta{1.5f, 1.5f, 1.5f};
  const GananciasColor mezcla{0.5f, 1.25f, 0.75f};
  struct Caso {
    F filtro;
    bool gris;
    GananciasColor g;
    std::uint32_t entrada, salida;
  } casos[] = {
      {F::RojoGris, false, uno, Rgb(255, 255, 255), Rgb(255, 0, 0)},
      {F::RojoGris, false, uno, Rgb(0, 0, 0), Rgb(0, 0, 0)},
      {F::RojoGris, false, uno, Rgb(10, 20, 30), Rgb(18, 0, 0)},  // lum 18150
      {F::RojoOptimizado, false, uno, Rgb(10, 20, 30), Rgb(23, 0, 0)},
      {F::AzulGris, false, uno, Rgb(10, 20, 30), Rgb(0, 0, 18)},
      {F::CianGris, false, uno, Rgb(10, 20, 30), Rgb(0, 18, 18)},
      {F::Rojo, false, uno, Rgb(10, 20, 30), Rgb(10, 0, 0)},
      {F::Verde, false, uno, Rgb(10, 20, 30), Rgb(0, 20, 0)},
      {F::Cian, false, uno, Rgb(10, 20, 30), Rgb(0, 20, 30)},
      {F::CianOptimizado, false, uno, Rgb(10, 20, 30), Rgb(0, 20, 30)},
      {F::Azul, false, uno, Rgb(10, 20, 30), Rgb(0, 0, 30)},
      {F::RojoVerde, false, uno, Rgb(10, 20, 30), Rgb(10, 20, 0)},
      {F::Original, false, alta, Rgb(10, 20, 30), Rgb(10, 20, 30)},  // balance off: gains unused
      // Balance on: each channel times its gain, rounded half to even, never above 255.
      {F::Original, true, mezcla, Rgb(5, 2, 6), Rgb(2, 2, 4)},  // 2.5 -> 2, 2.5 -> 2, 4.5 -> 4
      {F::Original, true, alta, Rgb(250, 200, 171), Rgb(255, 255, 255)},
      {F::Rojo, true, alta, Rgb(250, 250, 250), Rgb(255, 0, 0)},
      {F::Verde, true, alta, Rgb(250, 250, 250), Rgb(0, 255, 0)},
      {F::Cian, true, mezcla, Rgb(9, 3, 3), Rgb(0, 4, 2)},  // 3.75 -> 4, 2.25 -> 2
      {F::Azul, true, alta, Rgb(250, 250, 250), Rgb(0, 0, 255)},
      {F::RojoVerde, true, alta, Rgb(250, 100, 250), Rgb(255, 150, 0)},
      // The grey filters round gain × lum, then drop the thousands.
      {F::RojoGris, true, alta, Rgb(255, 255, 255), Rgb(255, 0, 0)},
      {F::RojoGris, true, mezcla, Rgb(10, 20, 30), Rgb(9, 0, 0)},  // 9075 \ 1000
      {F::AzulGris, true, mezcla, Rgb(10, 20, 30), Rgb(0, 0, 13)},  // 13612.5 -> 13612
      {F::CianGris, true, mezcla, Rgb(10, 20, 30), Rgb(0, 22, 13)},  // 22687.5 -> 22688
      {F::CianGris, true, alta, Rgb(255, 255, 255), Rgb(0, 255, 255)},
      {F::RojoOptimizado, true, alta, Rgb(0, 255, 255), Rgb(255, 0, 0)},
      {F::RojoOptimizado, true, mezcla, Rgb(0, 40, 0), Rgb(14, 0, 0)},  // 0.5 × 28
      {F::CianOptimizado, true, alta, Rgb(1, 250, 3), Rgb(0, 255, 4)},  // 4.5 -> 4
  };
  for (const Caso& c : casos) {
    Imagen im(2, 1, c.entrada);
    const std::uint32_t fondo = AplicaFiltro(c.filtro, c.gris, c.g, im.destino());
    EXPECT_EQ(im.at(1, 0), c.salida) << int(c.filtro) << " gris " << c.gris << " in " << std::hex << c.entrada;
    EXPECT_EQ(fondo, c.salida);
  }
}

// Each filter over many colours and gains, against its formula worked out one pixel at a time.
TEST(FiltroEstereo, IgualALaFormulaPixelAPixel) {
  using F = FiltroEstereo;
  const auto cerca = [](double v) { return (long long)std::nearbyint(v); };
  const auto cap = [](long long v) { return int(std::min<long long>(v, 255)); };
  const auto ch = [&](int v, float g) { return cap(cerca(v * double(g))); };
  const Imagen base = Azar(256, 256, 11);
  for (GananciasColor g : {GananciasColor{0.87f, 1.3f, 2.2f}, GananciasColor{100.0f / 115, 1.0f, 0.383f}})
    for (F f : {F::Original, F::Rojo, F::Verde, F::Cian, F::RojoGris, F::AzulGris, F::CianGris, F::RojoOptimizado,
                F::CianOptimizado, F::Azul, F::RojoVerde}) {
      Imagen im = base;
      AplicaFiltro(f, true, g, im.destino());
      for (size_t k = 0; k < base.px.size(); ++k) {
        const std::uint32_t p = base.px[k];
        const int R = (p >> 16) & 255, G = (p >> 8) & 255, B = p & 255;
        const long long lum = 299 * R + 587 * G + 114 * B;
        const auto gl = [&](float ga) { return cap(cerca(ga * double(lum)) / 1000); };
        int r = 0, v = 0, a = 0;
        switch (f) {
          case F::Original: r = ch(R, g.rojo), v = ch(G, g.verde), a = ch(B, g.azul); break;
          case F::Rojo: r = ch(R, g.rojo); break;
          case F::Verde: v = ch(G, g.verde); break;
          case F::Cian: case F::CianOptimizado: v = ch(G, g.verde), a = ch(B, g.azul); break;
          case F::RojoGris: r = gl(g.rojo); break;
          case F::AzulGris: a = gl(g.azul); break;
          case F::CianGris: v = gl(g.verde), a = gl(g.azul); break;
          case F::RojoOptimizado: r = cap(cerca(g.rojo * (0.7 * G + 0.3 * B))); break;
          case F::Azul: a = ch(B, g.azul); break;
          case F::RojoVerde: r = ch(R, g.rojo), v = ch(G, g.verde); break;
        }
        ASSERT_EQ(im.px[k], Rgb(r, v, a)) << int(f) << " pixel " << k;
      }
    }
}

TEST(FiltroEstereo, ElAlfaNoSeToca) {
  Imagen im(1, 1, 0x12a0b0c0u);
  AplicaFiltro(FiltroEstereo::Rojo, false, {}, im.destino());
  EXPECT_EQ(im.at(0, 0), 0x12a00000u);
}

TEST(CalculaBalance, Casos) {
  struct Caso {
    std::uint32_t rojo, otra;
    GananciasColor esperado;
  } casos[] = {
      // Uniform grey 100: T = near(300 / 2.61) = 115.
      {Rgb(100, 100, 100), Rgb(100, 100, 100), {100.0f / 115, 100.0f / 115, 100.0f / 115}},
      {Rgb(0, 0, 0), Rgb(0, 0, 0), {1, 1, 1}},  // T = 0
      // mR 200, mG 50, mB 10: T = near(260 / 2.61) = 100; a mean equal to T keeps gain 1.
      {Rgb(200, 7, 7), Rgb(9, 50, 10), {2.0f, 0.5f, 0.1f}},
      {Rgb(100, 0, 0), Rgb(0, 100, 61), {1.0f, 1.0f, 0.61f}},  // T = near(261 / 2.61) = 100
  };
  for (const Caso& c : casos) {
    Imagen r(3, 2, c.rojo), o(3, 2, c.otra);
    const GananciasColor g = CalculaBalance(r.vista(), o.vista());
    EXPECT_FLOAT_EQ(g.rojo, c.esperado.rojo);
    EXPECT_FLOAT_EQ(g.verde, c.esperado.verde);
    EXPECT_FLOAT_EQ(g.azul, c.esperado.azul);
  }
  // The mean drops its fraction: reds 1 and 2 average to 1.
  Imagen r(2, 1), o(2, 1, Rgb(0, 100, 100));
  r.at(0, 0) = Rgb(1, 0, 0);
  r.at(1, 0) = Rgb(2, 0, 0);
  EXPECT_FLOAT_EQ(CalculaBalance(r.vista(), o.vista()).rojo, 1.0f / 77);  // T = near(201 / 2.61) = 77
}

TEST(FiltraPar, ModosYOrdenDeOjos) {
  const Imagen i0 = Azar(6, 4, 1), d0 = Azar(6, 4, 2);
  struct Caso {
    int modo;
    FiltroEstereo rojo, otra;
  } casos[] = {{1, FiltroEstereo::Rojo, FiltroEstereo::Cian},
               {2, FiltroEstereo::Rojo, FiltroEstereo::Verde},
               {3, FiltroEstereo::RojoGris, FiltroEstereo::AzulGris},
               {4, FiltroEstereo::RojoGris, FiltroEstereo::CianGris},
               {5, FiltroEstereo::RojoOptimizado, FiltroEstereo::CianOptimizado}};
  for (const Caso& c : casos)
    for (bool orden : {true, false})
      for (bool gris : {false, true}) {
        Imagen i = i0, d = d0;
        const ParFiltrado r = FiltraPar(c.modo, orden, gris, i.destino(), d.destino());
        Imagen roja = orden ? d0 : i0, otra = orden ? i0 : d0;
        const GananciasColor g = gris ? CalculaBalance(roja.vista(), otra.vista()) : GananciasColor{};
        EXPECT_EQ(r.ganancias, g);
        const std::uint32_t fr = AplicaFiltro(c.rojo, gris, g, roja.destino());
        const std::uint32_t fo = AplicaFiltro(c.otra, gris, g, otra.destino());
        EXPECT_EQ((orden ? d : i).px, roja.px) << c.modo;
        EXPECT_EQ((orden ? i : d).px, otra.px) << c.modo;
        EXPECT_EQ(r.fondo, (fr & 0xffff0000u) | (fo & 0x0000ffffu));
      }
  // "Original" and side by side: unchanged, also with the balance on; the left's corner.
  for (int modo : {0, 6, 7}) {
    Imagen i = i0, d = d0;
    const ParFiltrado r = FiltraPar(modo, true, true, i.destino(), d.destino());
    EXPECT_EQ(i.px, i0.px);
    EXPECT_EQ(d.px, d0.px);
    EXPECT_EQ(r.fondo, i0.at(0, 0));
    EXPECT_EQ(r.ganancias, GananciasColor{});
  }
}

// ---- geometry -------------------------------------------------------------------------------

TEST(GeometriaAnaglifo, Tamanos) {
  struct Caso {
    int w, h, extra;
    int W4, H4, HS, Wn, Hn, tamano;
  } casos[] = {
      {638, 480, 64, 640, 480, 48, 704, 528, 110},  // 159.5 rounds to 160
      {640, 480, 0, 640, 480, 0, 640, 480, 100},
      {800, 600, 192, 800, 600, 144, 992, 744, 124},
      {800, 600, -768, 800, 600, -576, 32, 24, 4},
      {634, 480, 16, 632, 480, 12, 648, 492, 103},  // 158.5 -> 158; 480·16 \ 632 = 12 -> 4·q(3) = 12
      {600, 800, -16, 600, 800, -20, 584, 780, 97},  // portrait: -12800 \ 600 = -21 -> 4·q(-5.25)
  };
  for (const Caso& c : casos) {
    const GeometriaAnaglifo g = CalculaGeometria(c.w, c.h, 1920, 1080, 0, 0, c.extra);
    EXPECT_TRUE(g.valida);
    EXPECT_EQ(g.W4, c.W4) << c.w;
    EXPECT_EQ(g.H4, c.H4);
    EXPECT_EQ(g.HS, c.HS) << c.w << " " << c.extra;
    EXPECT_EQ(g.Wn, c.Wn);
    EXPECT_EQ(g.Hn, c.Hn);
    EXPECT_EQ(g.tamanoFigura, c.tamano);
  }
  EXPECT_FALSE(CalculaGeometria(640, 480, 1920, 1080, 0, 0, -640).valida);
  EXPECT_FALSE(CalculaGeometria(0, 0, 1920, 1080, 0, 0, 0).valida);
  // Centred pictures without shifts stand exactly over each other.
  const GeometriaAnaglifo g = CalculaGeometria(640, 480, 1920, 1080, 0, 0, 0);
  EXPECT_EQ(g.Rx, 640);
  EXPECT_EQ(g.Lx, 640);
  EXPECT_EQ(g.Ry, 300);
  EXPECT_EQ(g.Ly, 300);
  // Each picture moves by the shift, opposite ways; the shift in picture pixels.
  const GeometriaAnaglifo m = CalculaGeometria(640, 480, 1920, 1080, -12, 8, 64);
  EXPECT_EQ(m.Rx, 960 - 12 - 352);
  EXPECT_EQ(m.Lx, 960 - 352 + 12);
  EXPECT_EQ(m.Ry, 540 + 8 - 264);
  EXPECT_EQ(m.Ly, 540 - 264 - 8);
  EXPECT_EQ(m.eX, 640 * 12 / 704);
  EXPECT_EQ(m.eY, 480 * 8 / 528);
}

// ---- composition against a plain port -------------------------------------------------------

// The drawing steps one pixel at a time, as the screen's own calls do them.
struct Lienzo {
  Imagen& im;
  void pset(int x, int y, std::uint32_t c) {
    if (x >= 0 && y >= 0 && x < im.w && y < im.h) im.at(x, y) = c;
  }
  std::uint32_t pget(int x, int y) const { return im.at(x, y); }
  void caja(int x1, int y1, int x2, int y2, std::uint32_t c) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
      for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) pset(x, y, c);
  }
  // 0 copy, 1 OR, 2 AND
  void estira(int dx, int dy, int dw, int dh, const Imagen& f, int sx, int sy, int sw, int sh, int op) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    for (int j = 0; j < dh; ++j)
      for (int i = 0; i < dw; ++i) {
        const int x = dx + i, y = dy + j;
        if (x < 0 || y < 0 || x >= im.w || y >= im.h) continue;
        const int fx = sx + i * sw / dw, fy = sy + j * sh / dh;
        const bool fuera = fx < 0 || fy < 0 || fx >= f.w || fy >= f.h;
        const std::uint32_t s = fuera ? (op == 2 ? 0xffffffffu : 0xff000000u) : f.at(fx, fy);
        const std::uint32_t d = pget(x, y);
        pset(x, y, op == 0 ? s : op == 1 ? (d | (s & 0xffffffu)) : (d & (s | 0xff000000u)));
      }
  }
};

Imagen Referencia(int W, int H, const Imagen& I, const Imagen& D, int X, int Y, int TE, bool y, std::uint32_t fondo) {
  Imagen v(W, H);
  Lienzo l{v};
  l.caja(0, 0, W - 1, H - 1, fondo);
  const auto q = [](double a) { return int(std::nearbyint(a)); };
  const int W4 = 4 * q(I.w / 4.0), H4 = 4 * q(I.h / 4.0);
  const int HS = 4 * q((H4 * TE / W4) / 4.0);
  const int Wn = W4 + TE, Hn = H4 + HS;
  if (Wn <= 0 || Hn <= 0) return v;
  const int eX = W4 * std::abs(X) / Wn, eY = H4 * std::abs(Y) / Hn;
  const int cx = 2 * q(W / 4.0), cy = 2 * q(H / 4.0), hw = Wn / 2, hh = Hn / 2;
  const int Rx = cx + X - hw, Ry = cy + Y - hh, Rr = cx + hw + X, Rb = cy + hh + Y;
  const int Lx = cx - hw - X, Ly = cy - hh - Y, Lr = cx + hw - X, Lb = cy + hh - Y;
  const std::uint32_t Lbg = I.at(1, 1), Rbg = D.at(1, 1);
  l.estira(Rx, Ry, Wn, Hn, D, 0, 0, W4, H4, 0);
  if (y) {
    l.estira(Lx, Ly, Wn, Hn, I, 0, 0, W4, H4, 2);
    return v;
  }
  l.estira(Lx, Ly, Wn, Hn, I, 0, 0, W4, H4, 1);
  const int cX = 2 * std::abs(X), sX = 2 * eX, cY = 2 * std::abs(Y), sY = 2 * eY;
  if (X < 0) {
    l.caja(Rx, Ry, Lx - 1, Rb - 1, Lbg);
    l.estira(Rx, Ry, cX, Hn, D, 0, 0, sX, H4, 1);
    l.caja(Rr, Ly, Lr - 1, Lb - 1, Rbg);
    l.estira(Rr, Ly, cX, Hn, I, W4 - sX, 0, sX, H4, 1);
    l.caja(Lr, Ly, Lr + cX + 1, Lb, fondo);
    if (Rr < Lx) l.caja(Rr, std::min(Ry, Ly), Lx, std::max(Lb, Rb), fondo);
  }
  if (X > 0) {
    l.caja(Lx, Ly, Rx - 1, Lb - 1, Rbg);
    l.estira(Lx, Ly, cX + 2, Hn + 2, I, 0, 0, sX, H4, 1);
    l.caja(Lr, Ry, Rr - 1, Rb - 1, Lbg);
    l.estira(Lr, Ry, cX + 2, Hn + 2, D, W4 - sX, 0, sX, H4, 1);
    l.caja(Rr, Ry, Rr + 1, Rb, fondo);
    if (Lr < Rx) l.caja(Lr, std::min(Ry, Ly), Rx, std::max(Lb, Rb), fondo);
  }
  if (Y < 0) {
    l.caja(Rx, Ry, Rr - 1, Ly - 1, Lbg);
    l.estira(Rx, Ry, Wn, cY, D, 0, 0, W4, sY, 1);
    l.caja(Lx, Rb, Lr - 1, Lb - 1, Rbg);
    l.estira(Lx, Rb, Wn, cY, I, 0, H4 - sY, W4, sY, 1);
    l.caja(Rx, Lb + cY, Rr, Lb + cY, fondo);
    if (Rb < Ly) l.caja(std::min(Rx, Lx), Rb, std::max(Lr, Rr), Ly, fondo);
  }
  if (Y > 0) {
    l.caja(Lx, Ly, Lr - 1, Ry - 1, Rbg);
    l.estira(Lx, Ly, Wn, cY, I, 0, 0, W4, sY, 1);
    l.caja(Rx, Lb, Rr - 1, Rb - 1, Lbg);
    l.estira(Rx, Lb, Wn, cY, D, 0, H4 - sY, W4, sY, 1);
    l.caja(Rx, Rb, Rr, Rb, fondo);
    if (Lb < Ry) l.caja(std::max(Lr, Rr), Lb, std::min(Rx, Lx), Ry, fondo);
  }
  return v;
}

TEST(ComponeAnaglifo, IgualAlPasoAPaso) {
  struct Caso {
    int w, h, X, Y, extra;
    bool y;
  } casos[] = {
      {40, 30, 0, 0, 0, false},    {40, 30, -12, 0, 0, false}, {40, 30, 12, 0, 0, false},
      {40, 30, 0, -8, 0, false},   {40, 30, 0, 8, 0, false},   {40, 30, -4, 8, 16, false},
      {38, 30, 16, -4, -16, false}, {40, 30, 40, 0, 0, false},  // the pictures apart: a gap between
      {40, 30, -40, 4, 32, false}, {40, 30, -12, 8, 16, true},  // "Original": AND, no strips
      {30, 40, 8, 0, -8, false},                                  // portrait
  };
  for (const Caso& c : casos) {
    const Imagen I = Azar(c.w, c.h, 7), D = Azar(c.w, c.h, 8);
    const std::uint32_t fondo = Rgb(30, 60, 90);
    Imagen v(160, 100, 0xff123456u);
    ComponeAnaglifo(v.destino(), I.vista(), D.vista(), c.X, c.Y, c.extra, c.y ? MezclaPar::Y : MezclaPar::O, fondo);
    const Imagen ref = Referencia(160, 100, I, D, c.X, c.Y, c.extra, c.y, fondo);
    EXPECT_EQ(v.px, ref.px) << "X " << c.X << " Y " << c.Y << " size " << c.extra;
  }
}

TEST(ComponeAnaglifo, PuntosConocidos) {
  // Uniform pictures: the right one red, the left one blue, a 40 × 32 pair on 160 × 100.
  const Imagen I(40, 32, Rgb(0, 0, 200)), D(40, 32, Rgb(200, 0, 0));
  const std::uint32_t fondo = Rgb(10, 10, 10);
  Imagen v(160, 100);
  ComponeAnaglifo(v.destino(), I.vista(), D.vista(), 0, 0, 0, MezclaPar::O, fondo);
  EXPECT_EQ(v.at(80, 50), Rgb(200, 0, 200));  // laid over each other
  EXPECT_EQ(v.at(60, 34), Rgb(200, 0, 200));  // top-left corner of both
  EXPECT_EQ(v.at(59, 34), fondo);
  EXPECT_EQ(v.at(60, 33), fondo);
  EXPECT_EQ(v.at(99, 65), Rgb(200, 0, 200));
  EXPECT_EQ(v.at(100, 65), fondo);
  EXPECT_EQ(v.at(99, 66), fondo);
  // A 30-row picture is drawn as 32 rows: the two rows past its end add nothing.
  const Imagen I30(40, 30, Rgb(0, 0, 200)), D30(40, 30, Rgb(200, 0, 0));
  ComponeAnaglifo(v.destino(), I30.vista(), D30.vista(), 0, 0, 0, MezclaPar::O, fondo);
  EXPECT_EQ(v.at(80, 63), Rgb(200, 0, 200));
  EXPECT_EQ(v.at(80, 64), Rgb(0, 0, 0));
  // X = -4: the right picture 4 left, the left one 4 right; the strips show the combined
  // colour over the full 8 columns at each side.
  ComponeAnaglifo(v.destino(), I.vista(), D.vista(), -4, 0, 0, MezclaPar::O, fondo);
  EXPECT_EQ(v.at(56, 50), Rgb(200, 0, 200));
  EXPECT_EQ(v.at(55, 50), fondo);
  EXPECT_EQ(v.at(103, 50), Rgb(200, 0, 200));
  EXPECT_EQ(v.at(104, 50), fondo);
  // "Original": AND of the two.
  ComponeAnaglifo(v.destino(), I.vista(), D.vista(), 0, 0, 0, MezclaPar::Y, fondo);
  EXPECT_EQ(v.at(80, 50), Rgb(0, 0, 0));
}

// ---- golden pictures ------------------------------------------------------------------------

// A filtered pair as the anaglyph modes leave it: the left picture in cyan (a gradient card with
// a square), the right one in red with its square further left, both with a border so the
// strips of each shift show.
void ParDeMuestra(Imagen& I, Imagen& D) {
  for (int y = 0; y < I.h; ++y)
    for (int x = 0; x < I.w; ++x) {
      const bool borde = x < 2 || y < 2 || x >= I.w - 2 || y >= I.h - 2;
      const int g = 80 + 4 * x;
      I.at(x, y) = borde ? Rgb(0, 255, 255) : Rgb(0, g, 160 + 2 * y);
      D.at(x, y) = borde ? Rgb(255, 0, 0) : Rgb(100 + 3 * y, 0, 0);
      if (x >= 16 && x < 28 && y >= 10 && y < 22) I.at(x, y) = Rgb(0, 40, 40);
      if (x >= 12 && x < 24 && y >= 10 && y < 22) D.at(x, y) = Rgb(40, 0, 0);
    }
}

// The composition compared with stored pictures of it, pixel for pixel: shifts left and right,
// vertical shifts, a size step, and "Original". VEQ_ESCRIBE_DORADAS=1 writes them anew.
TEST(ComponeAnaglifo, ImagenesDoradas) {
  const struct {
    const char* nombre;
    int X, Y, extra;
    MezclaPar mezcla;
  } casos[] = {{"x_negativo", -8, 0, 0, MezclaPar::O}, {"x_positivo", 8, 0, 0, MezclaPar::O},
               {"y_negativo", 0, -6, 0, MezclaPar::O}, {"y_positivo_x", 4, 6, 16, MezclaPar::O},
               {"original", -8, 4, 0, MezclaPar::Y}};
  Imagen I(40, 32), D(40, 32);
  ParDeMuestra(I, D);
  const QString carpeta = QStringLiteral(VEQ_FIXTURES "/anaglifo/");
  const bool escribe = std::getenv("VEQ_ESCRIBE_DORADAS") != nullptr;
  for (const auto& c : casos) {
    Imagen v(120, 80);
    ComponeAnaglifo(v.destino(), I.vista(), D.vista(), c.X, c.Y, c.extra, c.mezcla, Rgb(30, 30, 30));
    // What is stored is what the drawing steps give, one pixel at a time.
    ASSERT_EQ(v.px, Referencia(120, 80, I, D, c.X, c.Y, c.extra, c.mezcla == MezclaPar::Y, Rgb(30, 30, 30)).px)
        << c.nombre;
    QImage hecha(reinterpret_cast<const uchar*>(v.px.data()), v.w, v.h, v.w * 4, QImage::Format_RGB32);
    const QString ruta = carpeta + QLatin1String(c.nombre) + QStringLiteral(".png");
    if (escribe) {
      QDir().mkpath(carpeta);
      ASSERT_TRUE(hecha.save(ruta, "PNG")) << c.nombre;
    }
    const QImage dorada = QImage(ruta).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(dorada.isNull()) << c.nombre;
    EXPECT_EQ(hecha, dorada) << c.nombre;
  }
}

TEST(ComponeLadoALado, HuecoYColumnasInteriores) {
  const Imagen I(20, 10, Rgb(0, 0, 200)), D(20, 10, Rgb(200, 0, 0));
  const std::uint32_t fondo = Rgb(5, 5, 5);
  Imagen v(100, 40);
  // X = 10: the left-hand picture at 50 - 30 - 10 = 10, 30 wide with 10 background columns at
  // its inner side; the right-hand one at 50 with 10 background columns first.
  ComponeLadoALado(v.destino(), I.vista(), D.vista(), 10, 0, true, fondo);
  EXPECT_EQ(v.at(9, 20), fondo);
  EXPECT_EQ(v.at(10, 20), Rgb(0, 0, 200));
  EXPECT_EQ(v.at(29, 20), Rgb(0, 0, 200));
  EXPECT_EQ(v.at(30, 20), fondo);
  EXPECT_EQ(v.at(59, 20), fondo);
  EXPECT_EQ(v.at(60, 20), Rgb(200, 0, 0));
  EXPECT_EQ(v.at(79, 20), Rgb(200, 0, 0));
  EXPECT_EQ(v.at(80, 20), fondo);
  // Crossed: the right picture on the left; X = -4 cuts 4 inner columns; Y moves them apart.
  ComponeLadoALado(v.destino(), I.vista(), D.vista(), -4, 6, false, fondo);
  EXPECT_EQ(v.at(38, 18), Rgb(200, 0, 0));  // left-hand at 50 - 16 + 4 = 38, top 20 - 5 + 3 = 18
  EXPECT_EQ(v.at(53, 25), Rgb(200, 0, 0));  // below the right-hand picture
  EXPECT_EQ(v.at(54, 25), fondo);
  EXPECT_EQ(v.at(38, 17), fondo);
  EXPECT_EQ(v.at(50, 12), Rgb(0, 0, 200));  // right-hand at 50, top 20 - 5 - 3 = 12
  EXPECT_EQ(v.at(65, 12), Rgb(0, 0, 200));
  EXPECT_EQ(v.at(66, 12), fondo);
}

}  // namespace
}  // namespace veq
