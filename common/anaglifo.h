#pragma once
// The stereo viewer's pixels: the colour filters that turn the two pictures of a pair into the
// halves of an anaglyph, the colour balance that evens their channels, and the composition of
// the filtered pair on the screen (laid over each other and shifted opposite ways, with the edge
// strips that give the uncovered borders the same combined background), side by side, and in
// the small previews of the work screen.
//
// These are pure computations on a caller's 32-bit pixel rows (QImage::Format_RGB32 /
// ARGB32: 0xAARRGGBB); the alpha byte of a pixel is never touched. The arithmetic is the
// viewer's own: channel gains are singles, rounding is half to even, "\" drops the fraction.

#include <cstddef>
#include <cstdint>

#include "common/destino_pixeles.h"

namespace veq {

// Read-only pixel rows of a picture, in the same layout.
struct VistaPixeles {
  const std::uint32_t* pixeles = nullptr;
  int ancho = 0;
  int alto = 0;
  std::ptrdiff_t bytesPorLinea = 0;

  VistaPixeles() = default;
  VistaPixeles(const std::uint32_t* p, int w, int h, std::ptrdiff_t bpl)
      : pixeles(p), ancho(w), alto(h), bytesPorLinea(bpl) {}
  VistaPixeles(const DestinoPixeles& d)  // NOLINT: a writable picture reads as well
      : pixeles(d.pixeles), ancho(d.ancho), alto(d.alto), bytesPorLinea(d.bytesPorLinea) {}

  const std::uint32_t* fila(int j) const {
    return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const char*>(pixeles) +
                                                  static_cast<std::ptrdiff_t>(j) * bytesPorLinea);
  }
  std::uint32_t pixel(int x, int y) const { return fila(y)[x]; }
};

// The gains of red, green and blue; 1 when the balance is off.
struct GananciasColor {
  float rojo = 1;
  float verde = 1;
  float azul = 1;
  friend bool operator==(const GananciasColor&, const GananciasColor&) = default;
};

enum class FiltroEstereo {
  Original,
  Rojo,
  Verde,
  Cian,
  RojoGris,
  AzulGris,
  CianGris,
  RojoOptimizado,
  CianOptimizado,
  // The family's three that no display mode uses.
  Azul,
  RojoVerde,
};

// Filters every pixel of `imagen` in place. With `gris` off the gains are not used (the
// balance is off). Returns the filtered pixel (0, 0), which the composition takes its
// background from; 0 for an empty picture.
std::uint32_t AplicaFiltro(FiltroEstereo filtro, bool gris, const GananciasColor& g, DestinoPixeles imagen);

// The mean red of the red picture and the mean green and blue of the other one, evened to a
// common target: T = near((mR + mG + mB) / 2.61), each gain mean / T; all 1 when T is 0.
GananciasColor CalculaBalance(VistaPixeles rojo, VistaPixeles otra);

// What one display mode does to the pair: 0 "Original" passes both unchanged, 1 to 5 are
// anaglyphs, 6 and 7 side by side (drawn unfiltered).
struct FiltrosDeModo {
  bool anaglifo = false;
  FiltroEstereo rojo = FiltroEstereo::Original;
  FiltroEstereo otra = FiltroEstereo::Original;
};
FiltrosDeModo FiltrosDelModo(int modo);

// The whole refilter of a pair for a display mode (the pictures hold fresh copies of the
// loaded pair): the red picture is the right one when `ordenOjos` is set. Returns the gains in
// force and the background colour the composition clears to.
struct ParFiltrado {
  GananciasColor ganancias;
  std::uint32_t fondo = 0xff000000u;  // 0xffRRGGBB
};
ParFiltrado FiltraPar(int modo, bool ordenOjos, bool gris, DestinoPixeles izquierda, DestinoPixeles derecha);

// ---- composition on the presentation screen ------------------------------------------------

// Where the pictures of a pair stand for a picture of `ancho` × `alto` pixels on a window of
// `anchoVentana` × `altoVentana` with the shifts X, Y and the size offset.
struct GeometriaAnaglifo {
  int W4 = 0, H4 = 0;   // the picture's size taken to a multiple of 4
  int HS = 0;           // the height's share of the size offset
  int Wn = 0, Hn = 0;   // the drawn size
  int tamanoFigura = 0; // percent
  int eX = 0, eY = 0;   // the shifts in picture pixels
  int cx = 0, cy = 0, hw = 0, hh = 0;
  int Rx = 0, Ry = 0, Rr = 0, Rb = 0;  // the right picture: left, top, right edge, bottom
  int Lx = 0, Ly = 0, Lr = 0, Lb = 0;  // the left picture
  // False when the drawn width or height would be zero or less: nothing can be drawn.
  bool valida = false;
};
GeometriaAnaglifo CalculaGeometria(int ancho, int alto, int anchoVentana, int altoVentana, int desplazaX,
                                   int desplazaY, int tamanoExtra);

enum class MezclaPar { O, Y };  // the left picture over the right: OR (anaglyphs), AND ("Original")

// Draws the filtered pair on `ventana`: cleared in `fondo`, the right picture copied stretched,
// the left one laid over it by `mezcla`; with OR also the edge strips of the shifts. The
// geometry is CalculaGeometria of the left picture's size; nothing is drawn but the clear when
// it is not valid. A source pixel outside a picture reads as black (as white under AND).
void ComponeAnaglifo(DestinoPixeles ventana, VistaPixeles izquierda, VistaPixeles derecha, int desplazaX,
                     int desplazaY, int tamanoExtra, MezclaPar mezcla, std::uint32_t fondo);

// Side by side ("Paralelos", "Cruzados"): the pictures unscaled either side of the middle, the
// shift X widening (or, negative, cutting) each picture at its inner side and Y moving them
// apart vertically. `ordenOjos`: the left picture on the left. Columns beyond a picture show
// `fondo`.
void ComponeLadoALado(DestinoPixeles ventana, VistaPixeles izquierda, VistaPixeles derecha, int desplazaX,
                      int desplazaY, bool ordenOjos, std::uint32_t fondo);

// ---- the work screen's previews ------------------------------------------------------------

// A picture stretched onto the whole box: copied, or combined by OR or AND with what is there.
enum class OperacionDibujo { Copia, O, Y };
void DibujaEstirada(DestinoPixeles destino, int dx, int dy, int dw, int dh, VistaPixeles fuente, int sx, int sy,
                    int sw, int sh, OperacionDibujo operacion);
// A filled rectangle between two corners, both included, clipped to the picture.
void RellenaRectangulo(DestinoPixeles destino, int x1, int y1, int x2, int y2, std::uint32_t color);

}  // namespace veq
