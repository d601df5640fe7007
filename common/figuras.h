#pragma once
// The four figures of the figure tests (circle, square, triangle, cross): their sizes in twips
// at a figure size, their drawing as filled shapes straight into a caller's pixel rows, and
// which figures the instruction panel shows, and where.
//
// These are pure computations. Clearing the surface, choosing the colour of a slot, keeping
// the current size and showing the result are the caller's.

#include <array>
#include <cstdint>
#include <vector>

#include "common/destino_pixeles.h"

namespace veq {

enum class Figura { Circulo = 0, Cuadrado = 1, Triangulo = 2, Cruz = 3 };

// The single-figure test's shape codes: 0 circle, 1 square, 2 triangle, 3 cross.
// Any other code is a square.
Figura FiguraSimple(int codigo);
// The double-figure test's shape codes: 0 square, 1 cross, 2 circle, 3 triangle.
// Any other code is a square.
Figura FiguraDoble(int codigo);

// ---- Sizes ----------------------------------------------------------------------------------

// The sizes of the four figures for one base length, in whole twips.
struct GeometriaFigura {
  int e = 0;              // base length
  int radio = 0;          // circle: r = e / 2, or e / √π with the same area
  int lado = 0;           // square: e
  int ladoTriangulo = 0;  // triangle: s = 2e / √3, or 2e / ∜3 with the same area
  int mitadBase = 0;      // m = s / 2
  int mitadAltura = 0;    // h = √3 / 4 × s: the apex is h above the centre, the base h below
  int brazo = 0;          // cross: arm c = e, or 3e / √5 with the same area; bars c / 3 wide
  friend bool operator==(const GeometriaFigura&, const GeometriaFigura&) = default;
};

// The base length e of a figure of `tamano` per cent of a surface `anchoTwips` wide:
// W × size / 200, rounded.
int BaseFigura(int anchoTwips, double tamano);

// Every length rounded to a whole twip. With `mismaArea` the circle, the triangle and the
// cross have the area of the square of side e (to the rounding of their lengths).
GeometriaFigura CalculaGeometria(int e, bool mismaArea);
GeometriaFigura CalculaGeometria(int anchoTwips, double tamano, bool mismaArea);

// The base length of every figure on the instruction panel (same-area option ignored there).
constexpr int kBaseAviso = 800;

// ---- Drawing --------------------------------------------------------------------------------

// Draws the figure filled in `color` (0xffRRGGBB), centred on (x, y) twips of the surface;
// pixels outside the destination are left alone, and so is every pixel not in the figure.
//
// Pixel (i, j) covers the twips [i T, (i + 1) T) × [j T, (j + 1) T), T = twipsPorPixel, and takes
// the colour when its centre ((i + ½) T, (j + ½) T) lies in the figure:
// - circle: at most r from (x, y);
// - square, from (x - e/2, y - e/2) to (x + e/2, y + e/2), and each bar of the cross (the
//   vertical one c/3 wide and c long, the horizontal one c long and c/3 high): a centre on the
//   left or top edge is in, one on the right or bottom edge is out, so figures that touch
//   share no pixel and leave no gap;
// - triangle, apex (x, y - h), base from (x - m, y + h) to (x + m, y + h): a centre on the left
//   side is in, one on the right side or on the base is out.
// Each figure ends solid whatever was drawn before, also where figures overlap.
void DibujaFigura(const DestinoPixeles& destino, Figura forma, int x, int y, std::uint32_t color,
                  const GeometriaFigura& geometria, int twipsPorPixel = 15);

// ---- Instruction panel ----------------------------------------------------------------------

// The ticks of the correct-figure choice: colours 1 to 4 (index 0..3) and shapes by their
// single-figure codes.
struct MarcasFiguras {
  std::array<bool, 4> colores{};
  std::array<bool, 4> formas{};
};

// One to three of the four values ticked: the dimension places a condition on the figures.
bool MarcadaEnParte(const std::array<bool, 4>& marcas);

// What the session makes of a figure of colour 0..3 and a shape code: correct when every
// figure is (neither dimension partly ticked) or when it has a ticked value in each partly
// ticked dimension; incorrect when it has an unticked value in each partly ticked dimension;
// else it is never presented.
enum class ClaseFigura { Correcta, Incorrecta, NuncaPresentada };
ClaseFigura ClasificaFigura(const MarcasFiguras& marcas, int color, int forma);

struct FiguraAviso {
  int color = 0;  // 0..3, colour slot color + 2
  Figura forma = Figura::Cuadrado;
  int x = 0;  // centre, twips of the panel
  int y = 0;
  friend bool operator==(const FiguraAviso&, const FiguraAviso&) = default;
};

struct ContenidoAviso {
  // No tick at all: the panel says "Debe marcar alguna figura correcta" and draws no figure.
  bool sinMarcas = false;
  // Nine or more correct figures: the panel draws the incorrect ones, in its right half, and
  // the correct side's label reads "El resto de figuras".
  bool muestraIncorrectas = false;
  int izquierdaResto = 5280;  // left of the label "El resto de figuras", twips
  std::vector<FiguraAviso> figuras;  // drawn with CalculaGeometria(kBaseAviso, false)
};

// The figures of the instruction panel and their centres, for a panel `anchoAviso` twips wide.
// A dimension with no tick counts as all four values; n = the product of the two counts.
// Fewer than nine: the n correct figures around c = width / 4. Otherwise the figures the
// session presents as incorrect around c = 3 × width / 4 (none when every figure is correct).
// Figures go colour by colour, shape by shape within a colour; with p = count \ 2 per row (a
// row for each figure when p is 0) the q-th of a row (q from 1) is centred at
// x = c + 1400 (q - 1) - 350 p, the first row at y = 2900, each further row 1400 lower.
ContenidoAviso FigurasAviso(const MarcasFiguras& marcas, int anchoAviso);

}  // namespace veq
