#include "common/figuras.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using veq::CalculaGeometria;
using veq::ClaseFigura;
using veq::DestinoPixeles;
using veq::Figura;
using veq::FiguraAviso;
using veq::GeometriaFigura;
using veq::MarcasFiguras;

constexpr double kPi = 3.14159265358979323846;
constexpr std::uint32_t kFondo = 0xff000000u;
constexpr std::uint32_t kTinta = 0xffff0000u;

// A surface of `ancho` × `alto` pixels with rows padded past the width, so that a write
// beyond a row shows.
struct Superficie {
  int ancho, alto, paso;
  std::vector<std::uint32_t> memoria;
  Superficie(int a, int h, std::uint32_t fondo = kFondo)
      : ancho(a), alto(h), paso(a + 3), memoria(static_cast<std::size_t>(paso) * (h + 1), fondo) {}
  DestinoPixeles destino() {
    return {memoria.data(), ancho, alto, static_cast<std::ptrdiff_t>(paso) * 4};
  }
  std::uint32_t pixel(int i, int j) const { return memoria[static_cast<std::size_t>(j) * paso + i]; }
  int cuenta(std::uint32_t color) const {
    int n = 0;
    for (int j = 0; j < alto; ++j)
      for (int i = 0; i < ancho; ++i) n += pixel(i, j) == color;
    return n;
  }
  // The pixels of colour `color` as rows of '#' and '.', for small literal pictures.
  std::string dibujo(std::uint32_t color = kTinta) const {
    std::string s;
    for (int j = 0; j < alto; ++j) {
      for (int i = 0; i < ancho; ++i) s += pixel(i, j) == color ? '#' : '.';
      s += '\n';
    }
    return s;
  }
};

// ---- The rule as written, one pixel at a time --------------------------------------------------

// Whether the centre of pixel (i, j) lies in the figure. Every quantity is a multiple of a
// sixth of a twip or a product of two, held exactly by a double, so ties are decided exactly.
bool DentroDeReferencia(Figura forma, double x, double y, const GeometriaFigura& g, int T, int i,
                        int j) {
  const double px = (i + 0.5) * T;
  const double py = (j + 0.5) * T;
  auto enRectangulo = [&](double x0, double x1, double y0, double y1) {
    return px >= x0 && px < x1 && py >= y0 && py < y1;
  };
  switch (forma) {
    case Figura::Circulo:
      return (px - x) * (px - x) + (py - y) * (py - y) <= static_cast<double>(g.radio) * g.radio;
    case Figura::Triangulo: {
      const double m = g.mitadBase, h = g.mitadAltura;
      if (m <= 0 || h <= 0 || py < y - h || py >= y + h) return false;
      // Left side from (x - m, y + h) up to (x, y - h): centres on it or to its right are in.
      const double izquierda = (px - (x - m)) * (2 * h) - m * (y + h - py);
      // Right side from (x + m, y + h) up to the apex: centres strictly to its left are in.
      const double derecha = ((x + m) - px) * (2 * h) - m * (y + h - py);
      return izquierda >= 0 && derecha > 0;
    }
    case Figura::Cruz: {
      const double c = g.brazo;
      return enRectangulo(x - c / 6, x + c / 6, y - c / 2, y + c / 2) ||
             enRectangulo(x - c / 2, x + c / 2, y - c / 6, y + c / 6);
    }
    case Figura::Cuadrado:
    default: {
      const double e = g.lado;
      return enRectangulo(x - e / 2, x + e / 2, y - e / 2, y + e / 2);
    }
  }
}

// Draws with DibujaFigura over a speckled surface and compares every pixel (and the padding)
// with the rule above.
void ComparaConReferencia(Figura forma, int x, int y, const GeometriaFigura& g, int T, int ancho,
                          int alto) {
  Superficie obtenida(ancho, alto);
  std::mt19937 azar(static_cast<unsigned>(x * 31 + y));
  for (std::uint32_t& p : obtenida.memoria) p = 0xff000000u | (azar() & 0x00fefefeu);
  const Superficie antes = obtenida;
  veq::DibujaFigura(obtenida.destino(), forma, x, y, kTinta, g, T);
  int distintos = 0;
  for (int j = 0; j <= alto; ++j) {
    for (int i = 0; i < obtenida.paso; ++i) {
      const bool dentro =
          i < ancho && j < alto && DentroDeReferencia(forma, x, y, g, T, i, j);
      const std::uint32_t esperado = dentro ? kTinta : antes.pixel(i, j);
      if (obtenida.pixel(i, j) != esperado && distintos++ < 3) {
        ADD_FAILURE() << "pixel (" << i << ", " << j << ") should be "
                      << (dentro ? "the figure" : "left alone");
      }
    }
  }
  EXPECT_EQ(distintos, 0);
}

const Figura kFiguras[] = {Figura::Circulo, Figura::Cuadrado, Figura::Triangulo, Figura::Cruz};

// ---- Shape codes ---------------------------------------------------------------------------------

TEST(FigurasCodigos, EachTestNamesTheShapesItsOwnWay) {
  struct Caso {
    int codigo;
    Figura simple, doble;
  } casos[] = {
      {0, Figura::Circulo, Figura::Cuadrado},   {1, Figura::Cuadrado, Figura::Cruz},
      {2, Figura::Triangulo, Figura::Circulo},  {3, Figura::Cruz, Figura::Triangulo},
      {4, Figura::Cuadrado, Figura::Cuadrado},  {-1, Figura::Cuadrado, Figura::Cuadrado},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(veq::FiguraSimple(caso.codigo), caso.simple) << caso.codigo;
    EXPECT_EQ(veq::FiguraDoble(caso.codigo), caso.doble) << caso.codigo;
  }
}

// ---- Sizes --------------------------------------------------------------------------------------

TEST(FigurasGeometria, LengthsAtASize) {
  struct Caso {
    int anchoTwips;
    double tamano;
    bool mismaArea;
    GeometriaFigura esperada;  // e, r, side, s, m, h, c
  } casos[] = {
      // 20 % of a 1024-pixel screen: e 1536; the triangle's side 2e/√3 = 1773.6.
      {15360, 20, false, {1536, 768, 1536, 1774, 887, 768, 1536}},
      // The same area: r = e/√π = 866.6, s = 2e/∜3 = 2334.2, c = 3e/√5 = 2060.8.
      {15360, 20, true, {1536, 867, 1536, 2334, 1167, 1011, 2061}},
      // The instruction panel: size 160000 / W makes e 800 on any screen.
      {28800, 160000.0 / 28800, false, {800, 400, 800, 924, 462, 400, 800}},
      {19200, 160000.0 / 19200, false, {800, 400, 800, 924, 462, 400, 800}},
      // 90 % of a 1920-pixel screen, the largest figure.
      {28800, 90, true, {12960, 7312, 12960, 19695, 9848, 8528, 17388}},
      // W × size / 200 = 2.5 rounds to the even 2.
      {100, 5, false, {2, 1, 2, 2, 1, 1, 2}},
      {0, 50, true, {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(CalculaGeometria(caso.anchoTwips, caso.tamano, caso.mismaArea), caso.esperada)
        << caso.anchoTwips << " twips, size " << caso.tamano << ", same area " << caso.mismaArea;
  }
}

TEST(FigurasGeometria, SameAreaGivesEveryFigureTheSquaresAreaToTheRoundingOfItsLengths) {
  for (int e = 100; e <= 20000; e += 37) {
    const GeometriaFigura g = CalculaGeometria(e, true);
    const double cuadrado = static_cast<double>(e) * e;
    const double circulo = kPi * g.radio * g.radio;
    const double triangulo = 2.0 * g.mitadBase * g.mitadAltura;  // base 2m, height 2h
    const double cruz = 5.0 / 9.0 * g.brazo * g.brazo;           // two c × c/3 bars less their overlap
    // Half a twip on each length moves an area by less than 3/e of it.
    for (double area : {circulo, triangulo, cruz}) {
      EXPECT_NEAR(area / cuadrado, 1.0, 3.0 / e) << "e " << e;
    }
  }
}

TEST(FigurasGeometria, DrawnSameAreaFiguresCoverTheSamePixels) {
  // The largest figures (90 % of 1920 pixels) at the same area: their pixel counts agree with
  // e² within the pixels along their outlines.
  const GeometriaFigura g = CalculaGeometria(28800, 90, true);
  const double esperado = std::pow(g.e / 15.0, 2);
  for (Figura forma : kFiguras) {
    Superficie s(1500, 1500);
    veq::DibujaFigura(s.destino(), forma, 750 * 15, 750 * 15, kTinta, g);
    EXPECT_NEAR(s.cuenta(kTinta) / esperado, 1.0, 0.01) << static_cast<int>(forma);
  }
}

TEST(FigurasGeometria, TheTriangleSideIsThePositionTolerance) {
  // The tolerance of a click on the figure is the triangle's side at the current size: never 0
  // for a figure that can be drawn, and as wide as the drawn triangle's base.
  for (double tamano : {5.0, 20.0, 47.5, 90.0}) {
    for (bool mismaArea : {false, true}) {
      const GeometriaFigura g = CalculaGeometria(15360, tamano, mismaArea);
      EXPECT_GT(g.ladoTriangulo, 0);
      EXPECT_LE(std::abs(2 * g.mitadBase - g.ladoTriangulo), 1);
      Superficie s(1100, 1100);
      veq::DibujaFigura(s.destino(), Figura::Triangulo, 550 * 15, 550 * 15, kTinta, g);
      const int filaBase = (550 * 15 + g.mitadAltura) / 15 - 1;  // the last row above the base
      int ancho = 0;
      for (int i = 0; i < s.ancho; ++i) ancho += s.pixel(i, filaBase) == kTinta;
      // Within a pixel each way, and the side's slope over the last row.
      EXPECT_NEAR(ancho * 15, g.ladoTriangulo, 3 * 15) << "size " << tamano;
    }
  }
  EXPECT_EQ(CalculaGeometria(veq::kBaseAviso, false).ladoTriangulo, 924);
}

// ---- Pixels -------------------------------------------------------------------------------------

TEST(FigurasPixeles, EdgesFollowTheWrittenRule) {
  // Two twips per pixel: centres on odd twips, so edges on odd twips are ties.
  struct Caso {
    Figura forma;
    int x, y;
    GeometriaFigura g;
    const char* dibujo;
  } casos[] = {
      // Square from 3 to 7: centres 3 and 5 in, 7 out (left and top in, right and bottom out).
      {Figura::Cuadrado, 5, 5, {4, 0, 4, 0, 0, 0, 0},
       "......\n"
       ".##...\n"
       ".##...\n"
       "......\n"},
      // Circle of radius 2 about (5, 5): the four centres at distance exactly 2 are in.
      {Figura::Circulo, 5, 5, {0, 2, 0, 0, 0, 0, 0},
       "......\n"
       "..#...\n"
       ".###..\n"
       "..#...\n"},
      // Triangle apex (9, 5), base from (5, 13) to (13, 13): on the row through y 9 the left side
      // passes the centre 7 (in) and the right side the centre 11 (out); the base row is out.
      {Figura::Triangulo, 9, 9, {0, 0, 0, 8, 4, 4, 0},
       "........\n"
       "........\n"
       "........\n"
       "....#...\n"
       "...##...\n"
       "...###..\n"
       "........\n"},
      // Cross of arm 12 about (11, 11): bars from 9 to 13 and from 5 to 17.
      {Figura::Cruz, 11, 11, {0, 0, 0, 0, 0, 0, 12},
       "..........\n"
       "..........\n"
       "....##....\n"
       "....##....\n"
       "..######..\n"
       "..######..\n"
       "....##....\n"
       "....##....\n"
       "..........\n"},
  };
  for (const Caso& caso : casos) {
    const std::string esperado = caso.dibujo;
    const int ancho = static_cast<int>(esperado.find('\n'));
    const int alto = static_cast<int>(esperado.size()) / (ancho + 1);
    Superficie s(ancho, alto);
    veq::DibujaFigura(s.destino(), caso.forma, caso.x, caso.y, kTinta, caso.g, 2);
    EXPECT_EQ(s.dibujo(), esperado) << static_cast<int>(caso.forma);
    ComparaConReferencia(caso.forma, caso.x, caso.y, caso.g, 2, ancho, alto);
  }
}

TEST(FigurasPixeles, ProbesInsideOutsideAndOnTheOutline) {
  // A 20 % figure on a 1024-pixel screen (e 1536 twips = 102.4 pixels) about (3000, 3000) twips.
  const GeometriaFigura g = CalculaGeometria(15360, 20, false);
  struct Sonda {
    Figura forma;
    int i, j;
    bool dentro;
  } sondas[] = {
      {Figura::Circulo, 200, 200, true},    // the centre pixel (3000 twips = 200 pixels)
      {Figura::Circulo, 200 + 50, 200, true},   // 757.5 twips out, r 768
      {Figura::Circulo, 200 + 51, 200, false},  // 772.5
      {Figura::Circulo, 236, 236, false},   // a diagonal corner of the bounding box
      {Figura::Cuadrado, 149, 149, true},   // centre 2242.5, the left edge at 2232
      {Figura::Cuadrado, 148, 200, false},  // centre 2227.5
      {Figura::Cuadrado, 250, 250, true},   // 3757.5 < 3768
      {Figura::Cuadrado, 251, 200, false},
      {Figura::Triangulo, 200, 150, true},   // under the apex (3000 - 768 = 2232)
      {Figura::Triangulo, 200, 149, false},  // the apex row is narrower than a pixel
      {Figura::Triangulo, 145, 250, true},  // the base's left end, 2113 twips
      {Figura::Triangulo, 150, 160, false},  // left of the left side high up
      {Figura::Triangulo, 200, 251, false},  // below the base (3768)
      {Figura::Cruz, 200, 149, true},       // top of the vertical bar
      {Figura::Cruz, 220, 160, false},      // between the arms
      {Figura::Cruz, 149, 200, true},       // left end of the horizontal bar
      {Figura::Cruz, 160, 183, true},       // the bars are 512 twips wide: rows 183..216
      {Figura::Cruz, 160, 182, false},
      {Figura::Cruz, 160, 216, true},
      {Figura::Cruz, 160, 217, false},
  };
  for (const Sonda& sonda : sondas) {
    Superficie s(400, 400);
    veq::DibujaFigura(s.destino(), sonda.forma, 3000, 3000, kTinta, g);
    EXPECT_EQ(s.pixel(sonda.i, sonda.j) == kTinta, sonda.dentro)
        << static_cast<int>(sonda.forma) << " at (" << sonda.i << ", " << sonda.j << ")";
  }
}

TEST(FigurasPixeles, SameAsTheRuleOnRandomFiguresAndPlaces) {
  std::mt19937 azar(20240705);
  auto entero = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
  for (int n = 0; n < 400; ++n) {
    const int T = std::array<int, 5>{15, 15, 12, 1, 7}[n % 5];
    const int ancho = entero(1, 90), alto = entero(1, 90);
    const GeometriaFigura g = CalculaGeometria(entero(0, 120 * T), n % 2 == 0);
    // Centres anywhere around the surface, partly or wholly off it too.
    const int x = entero(-40 * T, (ancho + 40) * T), y = entero(-40 * T, (alto + 40) * T);
    for (Figura forma : kFiguras) {
      SCOPED_TRACE(::testing::Message() << "case " << n << ", shape " << static_cast<int>(forma)
                                        << ", e " << g.e << ", T " << T);
      ComparaConReferencia(forma, x, y, g, T, ancho, alto);
    }
  }
}

TEST(FigurasPixeles, OverlappingAndTouchingFiguresEndSolid) {
  const GeometriaFigura g = CalculaGeometria(600, false);  // 40 pixels
  Superficie s(120, 60);
  // Two squares side by side share an edge: no gap, no pixel twice.
  veq::DibujaFigura(s.destino(), Figura::Cuadrado, 20 * 15, 30 * 15, kTinta, g);
  veq::DibujaFigura(s.destino(), Figura::Cuadrado, 60 * 15, 30 * 15, kTinta, g);
  EXPECT_EQ(s.cuenta(kTinta), 2 * 40 * 40);
  for (int i = 0; i < 80; ++i) EXPECT_EQ(s.pixel(i, 30), kTinta) << i;
  // A circle of another colour over both: every one of its pixels takes its colour, whatever
  // lay there (no fill that stops at a colour).
  constexpr std::uint32_t kOtra = 0xff00ff00u;
  veq::DibujaFigura(s.destino(), Figura::Circulo, 40 * 15, 30 * 15, kOtra, g);
  Superficie solo(120, 60);
  veq::DibujaFigura(solo.destino(), Figura::Circulo, 40 * 15, 30 * 15, kOtra, g);
  for (int j = 0; j < 60; ++j) {
    for (int i = 0; i < 120; ++i) {
      if (solo.pixel(i, j) == kOtra) {
        EXPECT_EQ(s.pixel(i, j), kOtra) << i << ", " << j;
      }
    }
  }
  // No surface, or a degenerate one: nothing happens.
  veq::DibujaFigura({nullptr, 0, 0, 0}, Figura::Circulo, 0, 0, kTinta, g);
  veq::DibujaFigura(s.destino(), Figura::Cruz, 0, 0, kTinta, g, 0);
}

// ---- Instruction panel -------------------------------------------------------------------------

TEST(FigurasAviso, WhichFiguresAndWhere) {
  using A = std::array<bool, 4>;
  const Figura O = Figura::Circulo, C = Figura::Cuadrado, T = Figura::Triangulo, X = Figura::Cruz;
  struct Caso {
    const char* nombre;
    MarcasFiguras marcas;
    bool sinMarcas, incorrectas;
    int izquierdaResto;
    std::vector<FiguraAviso> figuras;
  } casos[] = {
      {"colour 1 alone: its four shapes, two rows of two around W/4", {A{1, 0, 0, 0}, A{}},
       false, false, 5280,
       {{0, O, 1800, 2900}, {0, C, 3200, 2900}, {0, T, 1800, 4300}, {0, X, 3200, 4300}}},
      {"one colour and one shape: one figure", {A{0, 0, 1, 0}, A{0, 0, 0, 1}}, false, false,
       5280, {{2, X, 2500, 2900}}},
      {"two colours, all shapes: eight figures, four a row",
       {A{1, 0, 0, 1}, A{1, 1, 1, 1}}, false, false, 5280,
       {{0, O, 1100, 2900}, {0, C, 2500, 2900}, {0, T, 3900, 2900}, {0, X, 5300, 2900},
        {3, O, 1100, 4300}, {3, C, 2500, 4300}, {3, T, 3900, 4300}, {3, X, 5300, 4300}}},
      {"three colours and three shapes: the one incorrect figure, laid out as one",
       {A{1, 1, 1, 0}, A{1, 1, 0, 1}}, false, true, 840, {{3, T, 7500, 2900}}},
      {"three colours, no shape: the fourth colour's shapes around 3W/4",
       {A{0, 1, 1, 1}, A{}}, false, true, 840,
       {{0, O, 6800, 2900}, {0, C, 8200, 2900}, {0, T, 6800, 4300}, {0, X, 8200, 4300}}},
      {"every colour: every figure is correct, none shown as incorrect",
       {A{1, 1, 1, 1}, A{}}, false, true, 840, {}},
      {"no tick at all", {A{}, A{}}, true, false, 5280, {}},
  };
  for (const Caso& caso : casos) {
    const veq::ContenidoAviso aviso = veq::FigurasAviso(caso.marcas, 10000);
    EXPECT_EQ(aviso.sinMarcas, caso.sinMarcas) << caso.nombre;
    EXPECT_EQ(aviso.muestraIncorrectas, caso.incorrectas) << caso.nombre;
    EXPECT_EQ(aviso.izquierdaResto, caso.izquierdaResto) << caso.nombre;
    EXPECT_EQ(aviso.figuras, caso.figuras) << caso.nombre;
  }
}

TEST(FigurasAviso, ClassesOfFigures) {
  using A = std::array<bool, 4>;
  const MarcasFiguras colores12{A{1, 1, 0, 0}, A{}};
  const MarcasFiguras circuloRojo{A{1, 0, 0, 0}, A{1, 0, 0, 0}};
  struct Caso {
    MarcasFiguras marcas;
    int color, forma;
    ClaseFigura clase;
  } casos[] = {
      {colores12, 1, 3, ClaseFigura::Correcta},  // shapes place no condition
      {colores12, 2, 0, ClaseFigura::Incorrecta},
      {circuloRojo, 0, 0, ClaseFigura::Correcta},
      {circuloRojo, 1, 2, ClaseFigura::Incorrecta},
      {circuloRojo, 0, 2, ClaseFigura::NuncaPresentada},  // ticked colour, unticked shape
      {circuloRojo, 3, 0, ClaseFigura::NuncaPresentada},
      {MarcasFiguras{A{1, 1, 1, 1}, A{}}, 2, 1, ClaseFigura::Correcta},
      {MarcasFiguras{}, 2, 1, ClaseFigura::Correcta},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(veq::ClasificaFigura(caso.marcas, caso.color, caso.forma), caso.clase)
        << caso.color << ", " << caso.forma;
  }
  EXPECT_FALSE(veq::MarcadaEnParte(A{}));
  EXPECT_TRUE(veq::MarcadaEnParte(A{0, 1, 1, 1}));
  EXPECT_FALSE(veq::MarcadaEnParte(A{1, 1, 1, 1}));
}

}  // namespace
