#pragma once
// The Gabor patch of every Gabor test and of the hub's designer: a cosine grating of the
// background's hue under a circular envelope with a flat top and a linear edge, drawn in the
// shades of the background so that its mean matches it.
//
// These are pure computations: the patch is written into a caller's 32-bit pixel rows (the
// layout of QImage::Format_RGB32). Sizing the box, clearing it, showing it and giving the mean
// colour to the board or the preview are the caller's.
//
// The arithmetic is the programs' own and must not drift, because a patch's contrast and
// period are what the tests measure: the envelope and the levels are singles, the phase is a
// double, whole numbers are rounded half to even. Gabor() is fast (per-row and per-column
// terms, no transcendental call per pixel) but gives exactly the pixels of the plain per-pixel
// loop: where its shortcut could land on the other side of a rounding half, it works the pixel
// out the plain way.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace veq {

// ---- Patch size -------------------------------------------------------------------------------

// The diameter D, in twips, of a patch of size `tamano` (size units: D is about tamano × screen
// height / 50): the rounding of (the rounding of 8 × screen height × tamano) / 400.
int DiametroGabor(float tamano, int altoPantallaTwips);

// The side of the patch box in twips, 2r with r = D \ 2.
int LadoCajaGabor(float tamano, int altoPantallaTwips);

// The side of the patch box in whole pixels (its twips over the twips per pixel, rounded).
int LadoCajaGaborPixeles(float tamano, int altoPantallaTwips, int twipsPorPixel = 15);

// ---- Envelope ---------------------------------------------------------------------------------

// The envelope table of a box: one single per pixel, columns 0..2·cx and rows 0..2·cy, with cx
// and cy the box's width and height in pixels halved to whole numbers. The value is 1 up to the
// inner radius cx × (1 - e), falls linearly to 0 at the radius cx and is 0 beyond it.
//
// Rows above and below the centre are the same, so only rows cy..2·cy are kept.
class EnvolventeGabor {
 public:
  EnvolventeGabor() = default;

  int cx() const { return cx_; }
  int cy() const { return cy_; }
  int columnas() const { return 2 * cx_ + 1; }
  int filas() const { return 2 * cy_ + 1; }

  // The value at column i, row j of the table; 0 outside it.
  float valor(int i, int j) const;

  // The rows at distance dj = |j - cy| from the centre row, 0..cy: columns 0..2·cx; and the
  // last |i - cx| whose value is above 0 (-1 when none is). Values never rise with |i - cx|, so
  // the row is 0 further out.
  const float* fila(int dj) const {
    return &valores_[static_cast<std::size_t>(dj) * static_cast<std::size_t>(columnas())];
  }
  int alcance(int dj) const { return alcance_[static_cast<std::size_t>(dj)]; }

 private:
  friend EnvolventeGabor CreaEnvolvente(int anchoPixeles, int altoPixeles, float fraccionBorde);

  int cx_ = 0;
  int cy_ = 0;
  std::vector<float> valores_ = {1.0f};  // cy + 1 rows of 2·cx + 1 values
  std::vector<int> alcance_ = {0};
};

// Builds the envelope for a box of the given size in pixels (negative sizes count as 0) with
// the edge fraction e: 0 gives a flat disc with a hard edge, 1 a cone.
EnvolventeGabor CreaEnvolvente(int anchoPixeles, int altoPixeles, float fraccionBorde);

// An edge fraction a stored file may hold: the envelope is defined for 0 to 1 only.
inline bool FraccionBordeValida(float fraccionBorde) { return fraccionBorde >= 0.0f && fraccionBorde <= 1.0f; }

// ---- Palette ------------------------------------------------------------------------------------

// 256 colours of the hue and saturation of the background, index = brightness 0..255, as
// 0xffRRGGBB (a QRgb); and the background's own brightness (its HSV value).
struct PaletaGabor {
  std::array<std::uint32_t, 256> colores{};
  int brillo = 0;
};

PaletaGabor CreaPaleta(int rojo, int verde, int azul);

// ---- Levels and phase ---------------------------------------------------------------------------

// The mean index u and the whole amplitude A of a patch of contrast c (a fraction) on a
// background of brightness V: with the peak P = V(1 + c), the mean M is 255 / (1 + c) when
// P > 255, else V; u = M rounded; A = (the rounding of min(P, 255) - M(1 - c)) \ 2. The patch
// then swings from about M(1 - c) to about M(1 + c), never above 255. A contrast that is not a
// finite number gives amplitude 0.
struct NivelesGabor {
  int media = 0;
  int amplitud = 0;
  friend bool operator==(const NivelesGabor&, const NivelesGabor&) = default;
};

NivelesGabor CalculaNiveles(int brillo, float contraste);

// The three light levels of that patch on the background's value scale, as singles: the mean
// M, the top min(P, 255) and the bottom M(1 - c). CalculaNiveles rounds the mean and halves
// top - bottom; the hub's designer marks all three on its scale. A contrast that is not a
// finite number gives the background's brightness for all three.
struct EscalaNivelesGabor {
  float media = 0.0f;
  float tope = 0.0f;
  float fondo = 0.0f;
};

EscalaNivelesGabor NivelesEnEscala(int brillo, float contraste);

// What the phase step needs of the screen: its width in centimetres, its width in twips and
// its twips per pixel across.
struct PantallaGabor {
  float anchoCm = 0.0f;
  int anchoTwips = 0;
  int twipsPorPixel = 15;
};

// The phase step in radians per pixel for a frequency in cycles per degree at a working
// distance in cm: pi × Wcm × TPP × f / (Wtw × L × tan(0.5°)). One degree of visual angle covers
// 2 L tan(0.5°) cm of the screen and one pixel Wcm × TPP / Wtw cm. A distance of 0 gives an
// infinite step (stripes finer than a pixel); Gabor() draws such a patch in its mean colour.
double PasoFase(float frecuenciaCiclosGrado, float distanciaCm, const PantallaGabor& pantalla);

// ---- Drawing ------------------------------------------------------------------------------------

// The caller's pixel rows: `ancho` × `alto` 32-bit pixels, row j at pixeles + j × bytesPorLinea
// bytes (QImage::bits() and bytesPorLinea() of a Format_RGB32 or ARGB32 image).
struct DestinoGabor {
  std::uint32_t* pixeles = nullptr;
  int ancho = 0;
  int alto = 0;
  std::ptrdiff_t bytesPorLinea = 0;
};

struct ResultadoGabor {
  NivelesGabor niveles;
  std::uint32_t colorMedio = 0;  // palette[u]: what the board or the preview takes
};

// Draws a patch of contrast c (a fraction), phase step k (PasoFase) and tilt in degrees: the
// pixel (i, j) of the table, with w = k((i - cx) cos θ + (j - cy) sin θ), takes
// palette[u + the rounding of A × envelope(i, j) × cos w], the index held within 0..255. Pixel
// rows grow downwards, so +15 makes stripes whose tops lean to the right; the centre is a
// bright stripe. Every pixel of the destination inside the table is written (for a box of the
// envelope's size, all of them); pixels beyond it are left alone.
//
// The hub's designer passes the negated tilt. A caller that must not draw a patch without
// contrast asks CalculaNiveles first.
ResultadoGabor Gabor(const EnvolventeGabor& envolvente, const PaletaGabor& paleta, float contraste,
                     double pasoFase, double inclinacionGrados, const DestinoGabor& destino);

}  // namespace veq
