#pragma once
// The stimuli made of stripes: the Gabor patch of every Gabor test and of the hub's designer (a
// cosine grating of the background's hue under a circular envelope with a flat top and a
// linear edge, drawn in the shades of the background so that its mean matches it), and the
// sine grating of the contrast test (a grey patch whose edge fades by quarter cosines). Both
// go through one pixel loop; they differ in the envelope and in how a level is rounded.
//
// These are pure computations: the stimulus is written into a caller's 32-bit pixel rows (the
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

#include "common/destino_pixeles.h"

namespace veq {

// ---- Tilt -----------------------------------------------------------------------------------

// Which way a positive tilt turns the stripes. The Gabor tests count it with pixel rows growing
// downwards, so +15 leans the stripes' tops to the right; the contrast test counts it with y
// growing upwards, so +15 leans them to the left. One is the other with the angle negated.
enum class SentidoInclinacion {
  TopesDerecha,    // +θ leans the tops to the right (the Gabor tests)
  TopesIzquierda,  // +θ leans the tops to the left (the contrast test)
};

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

// The caller's pixel rows (common/destino_pixeles.h).
using DestinoGabor = DestinoPixeles;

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
// With SentidoInclinacion::TopesIzquierda the tilt is negated first (the hub's designer
// negates it itself). A caller that must not draw a patch without contrast asks CalculaNiveles
// first.
ResultadoGabor Gabor(const EnvolventeGabor& envolvente, const PaletaGabor& paleta, float contraste,
                     double pasoFase, double inclinacionGrados, const DestinoGabor& destino,
                     SentidoInclinacion sentido = SentidoInclinacion::TopesDerecha);

// ---- Sine grating: size and calibration --------------------------------------------------------

// Millimetres of the screen per degree of visual angle at a working distance in cm: the
// distance in mm times tan 1°, as 10 × 0.0174550649282176 per cm (a single).
float MilimetrosPorGrado(float distanciaCm);

// Millimetres of the screen per twip of the window: the screen width (in inches when
// `pulgadas`, else in cm) over the window width in twips. 0 for a window without width.
double MilimetrosPorTwip(float anchoPantalla, bool pulgadas, int anchoVentanaTwips);

// The figure box of the grating: width = the side in mm over the millimetres per twip times
// the X adjustment, rounded and cut down to a whole number of pixels; `pixeles` = its width in
// pixels (what the settings panel shows); height = width / XY ratio, rounded. A ratio that is
// not above 0 counts as 1, and millimetres per twip that are not above 0 give an empty box.
struct TamanoFigura {
  int anchoTwips = 0;
  int altoTwips = 0;
  int pixeles = 0;      // the box's width in pixels
  int altoPixeles = 0;  // its height in pixels, rounded
  friend bool operator==(const TamanoFigura&, const TamanoFigura&) = default;
};
TamanoFigura CalculaTamanoFigura(float ladoMm, double mmPorTwip, float ajusteX, float relacionXY,
                                 int twipsPorPixel = 15);

// The largest contrast in % a background grey b allows before the stripes clip at 255: the
// rounding of 10000 (255 - b) / 255, over 100 (29.41 for 180).
double ContrasteMaximo(int fondo);

// Below this contrast in % the grating's edge is sharp: no fade band along x.
constexpr float kContrasteBordeNitido = 0.4f;

// ---- Sine grating: envelope ----------------------------------------------------------------------

// The grating's shape for a figure box of `ancho` × `alto` pixels and an edge blur in % of the
// radius, on a lattice of whole (t, j) in the grating's own frame (t across the stripes, j
// along them), in units of the box's pixels across: l = ancho / 2, m = nearest(l); the inner
// radius R = nearest((1 - blur / 100) l), with no blur below kContrasteBordeNitido; the blur
// width o = nearest(l - R). Column t = 0..nearest(l) fades along x by cos(π/2 (t - R) / o) past
// R (none when o is 0); its rows j = 0..n, n = nearest(√((l + 1)² - t²)), are flat up to
// H = nearest(√(R² - t²)) (0 past R) and fade by cos(π/2 (j - H) / (n - H)) beyond; outside,
// the value is 0. Rows of the box cover ancho / alto units each, so a box lower than wide
// gives an elliptic patch. Building it costs a cosine per fading value: keep it while the
// box, the blur and the sharpness stay.
class EnvolventeRejilla {
 public:
  EnvolventeRejilla() = default;

  int ancho() const { return ancho_; }
  int alto() const { return alto_; }
  double l() const { return l_; }
  int m() const { return m_; }
  int radioInterior() const { return radioInterior_; }
  int anchoDifuminado() const { return anchoDifuminado_; }
  bool nitida() const { return nitida_; }
  int tMaximo() const { return tMaximo_; }
  int jMaximo() const { return jMaximo_; }
  double unidadesPorFila() const { return unidadesPorFila_; }

  // The value at lattice point (|t|, |j|); 0 outside the patch.
  double valor(int t, int j) const;

 private:
  friend EnvolventeRejilla CreaEnvolventeRejilla(int, int, float, float);
  friend class LectorRejilla;  // the drawing's lookups

  int ancho_ = 0;
  int alto_ = 0;
  double l_ = 0.0;
  int m_ = 0;
  int radioInterior_ = 0;
  int anchoDifuminado_ = 0;
  bool nitida_ = false;
  int tMaximo_ = -1;  // no lattice point: nothing but background
  int jMaximo_ = -1;
  double unidadesPorFila_ = 1.0;
  // Kept in tiles of 8 × 8 lattice points, rows of tiles across t: a tilted row of pixels runs
  // across the lattice, and the rows after it run through the same tiles. The tiles reach one
  // point past tMaximo and jMaximo, which hold 0.
  static constexpr int kLadoBaldosa = 8;
  int baldosasPorFila_ = 0;
  std::vector<double> valores_;
  std::size_t indice(int t, int j) const {
    return (static_cast<std::size_t>(j / kLadoBaldosa) * baldosasPorFila_ + t / kLadoBaldosa) *
               (kLadoBaldosa * kLadoBaldosa) +
           (j % kLadoBaldosa) * kLadoBaldosa + t % kLadoBaldosa;
  }
};

// `contraste` in % only decides the sharp edge (below kContrasteBordeNitido). Boxes wider than
// 32000 pixels are taken as 32000; a box without width or height has no patch.
EnvolventeRejilla CreaEnvolventeRejilla(int anchoPixeles, int altoPixeles, float difuminado,
                                        float contraste);

// Cycles per unit across the stripes, e = side × frequency / millimetres per degree / (2m + 1),
// for a side in mm and a frequency in cycles per degree. Infinite when mm per degree is 0 (the
// caller draws nothing then).
double CiclosPorPixel(float ladoMm, float frecuencia, float mmPorGrado, int m);

// ---- Sine grating: drawing -------------------------------------------------------------------------

struct EstimuloRejilla {
  int fondo = 0;                // b, the background grey 0..255
  float contraste = 0.0f;       // % of b: the sine's amplitude; 0 for a blank presentation
  double ciclosPorPixel = 0.0;  // e (CiclosPorPixel)
  double inclinacionGrados = 0.0;
  SentidoInclinacion sentido = SentidoInclinacion::TopesIzquierda;
};

// Draws every pixel of the destination: the grating centred on pixel (centroX, centroY), the
// background grey elsewhere. Each pixel is mapped back into the grating's frame: with
// X = i - centroX and Y = (j - centroY) × ancho / alto (rows down) and θ the tilt turned to
// TopesDerecha, x = X cos θ + Y sin θ across the stripes and y = -X sin θ + Y cos θ along them.
// Its grey is the rounding (half to even) of b + A × E × cos(2π e x), held within 0..255, with
// A = contrast × b / 100 and E the envelope at the lattice point nearest to (x, y) (x and y
// worked out in singles for that). So every pixel is computed, none is left over or set twice,
// and a bright stripe runs through the centre. A contrast or e that is not a finite number, and
// a contrast of 0, give the background everywhere.
void DibujaRejilla(const EnvolventeRejilla& envolvente, const EstimuloRejilla& estimulo,
                   const DestinoPixeles& destino, int centroX, int centroY);
// Centred in the destination: on pixel (ancho / 2, alto / 2).
void DibujaRejilla(const EnvolventeRejilla& envolvente, const EstimuloRejilla& estimulo,
                   const DestinoPixeles& destino);

}  // namespace veq
