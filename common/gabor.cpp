#include "common/gabor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/color_hsv.h"
#include "common/numeros.h"
#include "platform/cpu_state.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace veq {

namespace {

// pi as the programs keep it, 4 × arctangent of 1 (the same double as M_PI).
constexpr double kPi = 3.14159265358979323846;

// An amplitude this large already saturates every index; bounding it keeps the whole-number
// conversions defined for absurd contrasts.
constexpr std::int64_t kAmplitudMaxima = 1 << 20;

// Rounds half to even with plain additions (exact for |x| < 2^51 in the default rounding mode),
// so the inner loop has no library call.
inline double RedondeaRapido(double x) {
  constexpr double kMagia = 6755399441055744.0;  // 1.5 × 2^52
  return (x + kMagia) - kMagia;
}

inline std::uint32_t* Fila(const DestinoGabor& destino, int j) { return destino.fila(j); }

inline int Indice(int u, double v) { return std::clamp(u + static_cast<int>(v), 0, 255); }

// One row of a stimulus: what every pixel of it needs but its amplitude.
struct Tramo {
  int u = 0;
  double media = 0.0;  // added before rounding: the grating's background; 0 for a patch
  double k = 0.0;
  double limite = 0.0;  // |x - rounded x| from which the shortcut is not trusted
  const double* a = nullptr;
  const double* cosA = nullptr;
  const double* senA = nullptr;
  const std::uint32_t* colores = nullptr;
  double b = 0.0;
  double cosB = 0.0;
  double senB = 0.0;
  std::uint32_t* destino = nullptr;
};

// A pixel's amplitude A × envelope, three ways.
// The patch: A and its envelope are singles, and so is their product.
struct AmplitudGabor {
  float amplitud = 0.0f;
  const float* envolvente = nullptr;
  double en(int i) const { return static_cast<double>(amplitud * envolvente[i]); }
#if defined(__SSE2__)
  void cuatro(int i, __m128d& bajo, __m128d& alto) const {
    const __m128 ae = _mm_mul_ps(_mm_loadu_ps(envolvente + i), _mm_set1_ps(amplitud));
    bajo = _mm_cvtps_pd(ae);
    alto = _mm_cvtps_pd(_mm_movehl_ps(ae, ae));
  }
#endif
};

// The grating: doubles, the envelope of each pixel laid out in a row beforehand.
struct AmplitudTabla {
  double amplitud = 0.0;
  const double* envolvente = nullptr;
  double en(int i) const { return amplitud * envolvente[i]; }
#if defined(__SSE2__)
  void cuatro(int i, __m128d& bajo, __m128d& alto) const {
    const __m128d a = _mm_set1_pd(amplitud);
    bajo = _mm_mul_pd(_mm_loadu_pd(envolvente + i), a);
    alto = _mm_mul_pd(_mm_loadu_pd(envolvente + i + 2), a);
  }
#endif
};

// The grating's flat inside, where the envelope is 1: A × 1 is A.
struct AmplitudPlena {
  double amplitud = 0.0;
  double en(int) const { return amplitud; }
#if defined(__SSE2__)
  void cuatro(int, __m128d& bajo, __m128d& alto) const { bajo = alto = _mm_set1_pd(amplitud); }
#endif
};

// The pixel as the plain loop works it out: the cosine of the rounded phase.
template <class Amplitud>
inline void PixelExacto(const Tramo& t, const Amplitud& amp, int i) {
  const double v = RedondeaRapido(t.media + amp.en(i) * std::cos(t.k * (t.a[i] + t.b)));
  t.destino[i] = t.colores[Indice(t.u, v)];
}

template <class Amplitud>
inline void PixelAtajo(const Tramo& t, const Amplitud& amp, int i) {
  const double x = t.media + amp.en(i) * (t.cosA[i] * t.cosB - t.senA[i] * t.senB);
  const double v = RedondeaRapido(x);
  if (std::abs(x - v) >= t.limite) {
    PixelExacto(t, amp, i);
  } else {
    t.destino[i] = t.colores[Indice(t.u, v)];
  }
}

// Pixels [desde, hasta) of the row through the per-column tables, four at a time where SSE2
// is there (every x86-64). The lanes do the same IEEE operations as PixelAtajo, in the same
// order, so both give the same values. With `grises` the colours are the greys (g, g, g),
// made in the lanes rather than looked up.
template <bool grises = false, class Amplitud>
void DibujaTramo(const Tramo& t, const Amplitud& amp, int desde, int hasta) {
  int i = desde;
#if defined(__SSE2__)
  const __m128d media = _mm_set1_pd(t.media);
  const __m128d cosB = _mm_set1_pd(t.cosB);
  const __m128d senB = _mm_set1_pd(t.senB);
  const __m128d magia = _mm_set1_pd(6755399441055744.0);
  const __m128d limite = _mm_set1_pd(t.limite);
  const __m128d signo = _mm_set1_pd(-0.0);
  const __m128i u = _mm_set1_epi32(t.u);
  const __m128i cero = _mm_setzero_si128();
  const __m128i tope = _mm_set1_epi16(255);
  [[maybe_unused]] const __m128i opaco = _mm_set1_epi32(static_cast<int>(0xff000000u));
  alignas(16) std::int16_t indices[8];
  for (; i + 4 <= hasta; i += 4) {
    __m128d aeBajo, aeAlto;
    amp.cuatro(i, aeBajo, aeAlto);
    const __m128d cBajo = _mm_sub_pd(_mm_mul_pd(_mm_loadu_pd(t.cosA + i), cosB),
                                     _mm_mul_pd(_mm_loadu_pd(t.senA + i), senB));
    const __m128d cAlto = _mm_sub_pd(_mm_mul_pd(_mm_loadu_pd(t.cosA + i + 2), cosB),
                                     _mm_mul_pd(_mm_loadu_pd(t.senA + i + 2), senB));
    const __m128d xBajo = _mm_add_pd(media, _mm_mul_pd(aeBajo, cBajo));
    const __m128d xAlto = _mm_add_pd(media, _mm_mul_pd(aeAlto, cAlto));
    const __m128d vBajo = _mm_sub_pd(_mm_add_pd(xBajo, magia), magia);
    const __m128d vAlto = _mm_sub_pd(_mm_add_pd(xAlto, magia), magia);
    const int dudosos =
        _mm_movemask_pd(_mm_cmpge_pd(_mm_andnot_pd(signo, _mm_sub_pd(xBajo, vBajo)), limite)) |
        (_mm_movemask_pd(_mm_cmpge_pd(_mm_andnot_pd(signo, _mm_sub_pd(xAlto, vAlto)), limite))
         << 2);
    // The values are whole already, so the conversion is exact; packing saturates to 16 bits,
    // which the clamp to 0..255 does not notice.
    const __m128i enteros =
        _mm_add_epi32(_mm_unpacklo_epi64(_mm_cvtpd_epi32(vBajo), _mm_cvtpd_epi32(vAlto)), u);
    const __m128i acotados =
        _mm_min_epi16(_mm_max_epi16(_mm_packs_epi32(enteros, enteros), cero), tope);
    if constexpr (grises) {
      const __m128i g = _mm_unpacklo_epi16(acotados, cero);
      const __m128i rgb = _mm_or_si128(_mm_or_si128(g, _mm_slli_epi32(g, 8)),
                                       _mm_or_si128(_mm_slli_epi32(g, 16), opaco));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(t.destino + i), rgb);
    } else {
      _mm_store_si128(reinterpret_cast<__m128i*>(indices), acotados);
      t.destino[i] = t.colores[indices[0]];
      t.destino[i + 1] = t.colores[indices[1]];
      t.destino[i + 2] = t.colores[indices[2]];
      t.destino[i + 3] = t.colores[indices[3]];
    }
    if (dudosos != 0) {
      for (int l = 0; l < 4; ++l) {
        if (dudosos & (1 << l)) PixelExacto(t, amp, i + l);
      }
    }
  }
#endif
  for (; i < hasta; ++i) PixelAtajo(t, amp, i);
}

// The phase of a pixel is k (a_i + b_j), a the column's term and b the row's, so its cosine is
// cos(k a) cos(k b) - sin(k a) sin(k b) from per-column and per-row tables. That differs from
// the cosine of the rounded phase by a few units in the last place, growing with the phase;
// wherever that could move the pixel's value across a rounding half, the pixel is worked out
// with the plain cosine instead. This is how far off the shortcut may be, for the largest
// phase and amplitude of the stimulus and what is added before rounding.
double MargenAtajo(double faseMaxima, double amplitud, double media) {
  double margen = (std::abs(amplitud) + 1.0) * (0x1p-44 + 0x1p-49 * faseMaxima);
  // Adding the level rounds once more, by at most half a unit of its last place.
  if (media != 0.0) margen += (std::abs(media) + std::abs(amplitud) + 1.0) * 0x1p-51;
  return margen;
}

// The per-column phase tables of a stimulus: a_i = (i - c) cos θ and its cosine and sine.
struct Columnas {
  double k = 0.0;
  std::vector<double> a, cosA, senA;
  Columnas(int columnas, int centro, double paso, double cosTheta) : k(paso) {
    const auto n = static_cast<std::size_t>(columnas);
    a.resize(n);
    cosA.resize(n);
    senA.resize(n);
    for (int i = 0; i < columnas; ++i) {
      a[i] = static_cast<double>(i - centro) * cosTheta;
      cosA[i] = std::cos(k * a[i]);
      senA[i] = std::sin(k * a[i]);
    }
  }

  // A row's shared part, levels u + the rounding of (media + A × envelope × cosine), the
  // shortcut trusted up to `margen` (MargenAtajo) from a rounding half.
  Tramo tramo(double margen, int u, double media, const std::uint32_t* colores) const {
    Tramo t;
    t.u = u;
    t.media = media;
    t.k = k;
    t.limite = 0.5 - margen;
    t.a = a.data();
    t.cosA = cosA.data();
    t.senA = senA.data();
    t.colores = colores;
    return t;
  }
};

double Radianes(double grados, SentidoInclinacion sentido) {
  const double theta = grados * kPi / 180.0;
  return sentido == SentidoInclinacion::TopesIzquierda ? -theta : theta;
}

}  // namespace

// ---- Patch size -------------------------------------------------------------------------------

int DiametroGabor(float tamano, int altoPantallaTwips) {
  const float ochoVeces = 8.0f * static_cast<float>(altoPantallaTwips) * tamano;
  return RedondeaEntero(Redondea(ochoVeces) / 400.0);
}

int LadoCajaGabor(float tamano, int altoPantallaTwips) {
  return 2 * (DiametroGabor(tamano, altoPantallaTwips) / 2);
}

int LadoCajaGaborPixeles(float tamano, int altoPantallaTwips, int twipsPorPixel) {
  if (twipsPorPixel <= 0) return 0;
  const int lado = LadoCajaGabor(tamano, altoPantallaTwips);
  return std::max(0, RedondeaEntero(static_cast<double>(lado) / twipsPorPixel));
}

// ---- Envelope ---------------------------------------------------------------------------------

float EnvolventeGabor::valor(int i, int j) const {
  const int dj = std::abs(j - cy_);
  if (i < 0 || j < 0 || i >= columnas() || dj > cy_) return 0.0f;
  return fila(dj)[i];
}

EnvolventeGabor CreaEnvolvente(int anchoPixeles, int altoPixeles, float fraccionBorde) {
  EnvolventeGabor envolvente;
  const int cx = std::max(0, anchoPixeles) / 2;
  const int cy = std::max(0, altoPixeles) / 2;
  const int columnas = 2 * cx + 1;
  envolvente.cx_ = cx;
  envolvente.cy_ = cy;
  envolvente.valores_.assign(static_cast<std::size_t>(columnas) * (cy + 1), 0.0f);
  envolvente.alcance_.assign(static_cast<std::size_t>(cy + 1), -1);

  const float radio = static_cast<float>(cx);
  const float interior = radio * (1.0f - fraccionBorde);
  const float caida = radio - interior;
  for (int dj = 0; dj <= cy; ++dj) {
    float* fila = &envolvente.valores_[static_cast<std::size_t>(dj) * columnas];
    float* derecha = fila + cx;  // columns cx..2·cx; the left half is their mirror
    const std::int64_t dj2 = static_cast<std::int64_t>(dj) * dj;
    int alcance = -1;
    for (int di = 0; di <= cx; ++di) {
      // The distance is a single, taken from the double square root.
      const double n = static_cast<double>(static_cast<std::int64_t>(di) * di + dj2);
      const float d = static_cast<float>(std::sqrt(n));
      if (d > radio) break;  // and so is every pixel further out on this row
      const float valor = d > interior ? (radio - d) / caida : 1.0f;
      derecha[di] = valor;
      if (valor > 0.0f) alcance = di;
    }
    for (int di = 1; di <= alcance; ++di) derecha[-di] = derecha[di];
    envolvente.alcance_[static_cast<std::size_t>(dj)] = alcance;
  }
  return envolvente;
}

// ---- Palette ------------------------------------------------------------------------------------

PaletaGabor CreaPaleta(int rojo, int verde, int azul) {
  PaletaGabor paleta;
  const ColorHSV hsv = RGBtoHSV(rojo, verde, azul);
  paleta.brillo = hsv.v;
  for (int i = 0; i < 256; ++i) {
    const ColorRGB c = HSVtoRGB(hsv.h, hsv.s, i);
    paleta.colores[static_cast<std::size_t>(i)] =
        0xff000000u | (static_cast<std::uint32_t>(c.r) << 16) |
        (static_cast<std::uint32_t>(c.g) << 8) | static_cast<std::uint32_t>(c.b);
  }
  return paleta;
}

// ---- Levels and phase ---------------------------------------------------------------------------

EscalaNivelesGabor NivelesEnEscala(int brillo, float contraste) {
  const float v = static_cast<float>(std::clamp(brillo, 0, 255));
  if (!std::isfinite(contraste)) return {v, v, v};
  const float unoMas = 1.0f + contraste;
  const float pico = v * unoMas;
  EscalaNivelesGabor e;
  e.media = pico > 255.0f ? 255.0f / unoMas : v;
  e.tope = std::min(pico, 255.0f);
  e.fondo = e.media * (1.0f - contraste);
  return e;
}

NivelesGabor CalculaNiveles(int brillo, float contraste) {
  // A contrast that is not a number gives three equal levels: the background, amplitude 0.
  const EscalaNivelesGabor e = NivelesEnEscala(brillo, contraste);
  const float tramo = e.tope - e.fondo;
  NivelesGabor niveles;
  niveles.media = std::clamp(RedondeaEntero(e.media), 0, 255);
  niveles.amplitud = static_cast<int>(
      std::clamp(DivisionEntera(tramo, 2), -kAmplitudMaxima, kAmplitudMaxima));
  return niveles;
}

double PasoFase(float frecuenciaCiclosGrado, float distanciaCm, const PantallaGabor& pantalla) {
  const double numerador = kPi * pantalla.anchoCm * pantalla.twipsPorPixel * frecuenciaCiclosGrado;
  const double denominador =
      static_cast<double>(pantalla.anchoTwips) * distanciaCm * std::tan(0.5 * kPi / 180.0);
  return numerador / denominador;
}

// ---- Drawing ------------------------------------------------------------------------------------

ResultadoGabor Gabor(const EnvolventeGabor& envolvente, const PaletaGabor& paleta, float contraste,
                     double pasoFase, double inclinacionGrados, const DestinoGabor& destino,
                     SentidoInclinacion sentido) {
  // Qt's image fill (the caller has just cleared the box) leaves the AVX upper state dirty.
  platform::clearUpperVectorState();

  ResultadoGabor resultado;
  resultado.niveles = CalculaNiveles(paleta.brillo, contraste);
  const int u = resultado.niveles.media;
  const int amplitud = resultado.niveles.amplitud;
  resultado.colorMedio = paleta.colores[static_cast<std::size_t>(u)];

  const int cx = envolvente.cx();
  const int cy = envolvente.cy();
  const int columnas = std::min(envolvente.columnas(), destino.ancho);
  const int filas = std::min(envolvente.filas(), destino.alto);
  if (destino.pixeles == nullptr || columnas <= 0 || filas <= 0) return resultado;

  // Without amplitude every pixel is the mean; so it is with an infinite phase step (a distance
  // of 0), whose stripes no screen can resolve.
  if (amplitud == 0 || !std::isfinite(pasoFase)) {
    for (int j = 0; j < filas; ++j) std::fill_n(Fila(destino, j), columnas, resultado.colorMedio);
    return resultado;
  }

  const double theta = Radianes(inclinacionGrados, sentido);
  const double cosTheta = std::cos(theta);
  const double senTheta = std::sin(theta);
  const double k = pasoFase;

  const Columnas col(columnas, cx, k, cosTheta);
  std::vector<double> b(static_cast<std::size_t>(filas)), cosB(b.size()), senB(b.size());
  for (int j = 0; j < filas; ++j) {
    b[j] = static_cast<double>(j - cy) * senTheta;
    cosB[j] = std::cos(k * b[j]);
    senB[j] = std::sin(k * b[j]);
  }
  const double faseMaxima =
      std::abs(k) * (cx * std::abs(cosTheta) + cy * std::abs(senTheta)) + 1.0;
  const double margen = MargenAtajo(faseMaxima, amplitud, 0.0);
  const bool atajo = margen < 0.125;

  Tramo tramo = col.tramo(margen, u, 0.0, paleta.colores.data());
  AmplitudGabor amp;
  amp.amplitud = static_cast<float>(amplitud);

  for (int j = 0; j < filas; ++j) {
    std::uint32_t* fila = Fila(destino, j);
    const int dj = std::abs(j - cy);
    const int alcance = envolvente.alcance(dj);
    const int i0 = std::clamp(cx - alcance, 0, columnas);
    const int i1 = std::min(columnas - 1, cx + alcance);
    if (i0 > i1) {
      std::fill_n(fila, columnas, resultado.colorMedio);
      continue;
    }
    // Where the envelope is 0 the pixel is the mean.
    std::fill_n(fila, i0, resultado.colorMedio);
    std::fill(fila + i1 + 1, fila + columnas, resultado.colorMedio);

    amp.envolvente = envolvente.fila(dj);
    tramo.b = b[j];
    tramo.cosB = cosB[j];
    tramo.senB = senB[j];
    tramo.destino = fila;
    if (atajo) {
      DibujaTramo(tramo, amp, i0, i1 + 1);
    } else {
      for (int i = i0; i <= i1; ++i) PixelExacto(tramo, amp, i);
    }
  }
  return resultado;
}

// ---- Sine grating: size and calibration --------------------------------------------------------

float MilimetrosPorGrado(float distanciaCm) {
  return Simple(static_cast<double>(distanciaCm) * 10.0 * 0.0174550649282176);
}

double MilimetrosPorTwip(float anchoPantalla, bool pulgadas, int anchoVentanaTwips) {
  if (anchoVentanaTwips <= 0) return 0.0;
  return static_cast<double>(anchoPantalla) * (pulgadas ? 25.4 : 10.0) / anchoVentanaTwips;
}

TamanoFigura CalculaTamanoFigura(float ladoMm, double mmPorTwip, float ajusteX, float relacionXY,
                                 int twipsPorPixel) {
  TamanoFigura t;
  if (!(mmPorTwip > 0.0) || !std::isfinite(mmPorTwip) || twipsPorPixel <= 0) return t;
  const double relacion = relacionXY > 0.0f && std::isfinite(relacionXY) ? relacionXY : 1.0;
  const int ancho = std::max(0, RedondeaEntero(ladoMm / mmPorTwip * ajusteX));
  t.anchoTwips = ancho - ancho % twipsPorPixel;
  t.pixeles = t.anchoTwips / twipsPorPixel;
  t.altoTwips = std::max(0, RedondeaEntero(t.anchoTwips / relacion));
  t.altoPixeles = RedondeaEntero(static_cast<double>(t.altoTwips) / twipsPorPixel);
  return t;
}

double ContrasteMaximo(int fondo) {
  return Redondea(10000.0 * (255 - fondo) / 255.0) / 100.0;
}

double CiclosPorPixel(float ladoMm, float frecuencia, float mmPorGrado, int m) {
  return static_cast<double>(ladoMm) * frecuencia / mmPorGrado / (2.0 * m + 1.0);
}

// ---- Sine grating: envelope ----------------------------------------------------------------------

namespace {

// No box wider than this: the lattice's coordinates stay within 16-bit numbers.
constexpr int kAnchoRejillaMaximo = 32000;

// cos(π/2 × s / d) for s = 0..d, each as the plain expression gives it, for every d asked: a
// fading column repeats the quarter cosines of its width, and the widths repeat from one box to
// the next while the settings are adjusted, so the thread keeps them (up to a bound).
class CuartosCoseno {
 public:
  const double* tabla(int d) {
    if (d >= static_cast<int>(tablas_.size())) tablas_.resize(static_cast<std::size_t>(d) + 1);
    std::vector<double>& tabla = tablas_[static_cast<std::size_t>(d)];
    if (tabla.empty()) {
      tabla.resize(static_cast<std::size_t>(d) + 1);
      for (int i = 0; i <= d; ++i) tabla[i] = std::cos(kPi / 2.0 * i / d);
      guardados_ += tabla.size();
    }
    return tabla.data();
  }
  // Forgets every table once they hold more than about 32 MB (only between envelopes).
  void acota() {
    if (guardados_ <= (std::size_t{1} << 22)) return;
    tablas_.clear();
    guardados_ = 0;
  }

 private:
  std::vector<std::vector<double>> tablas_;
  std::size_t guardados_ = 0;
};

}  // namespace

double EnvolventeRejilla::valor(int t, int j) const {
  t = std::abs(t);
  j = std::abs(j);
  if (t > tMaximo_ || j > jMaximo_) return 0.0;
  return valores_[indice(t, j)];
}

EnvolventeRejilla CreaEnvolventeRejilla(int anchoPixeles, int altoPixeles, float difuminado,
                                        float contraste) {
  EnvolventeRejilla e;
  e.ancho_ = std::clamp(anchoPixeles, 0, kAnchoRejillaMaximo);
  e.alto_ = std::clamp(altoPixeles, 0, kAnchoRejillaMaximo);
  if (e.ancho_ <= 0 || e.alto_ <= 0) return e;
  e.unidadesPorFila_ = static_cast<double>(e.ancho_) / e.alto_;

  const double l = e.ancho_ / 2.0;
  e.l_ = l;
  e.m_ = RedondeaEntero(l);
  e.nitida_ = contraste < kContrasteBordeNitido;
  const double borde = e.nitida_ || !std::isfinite(difuminado) ? 0.0 : difuminado;
  const int R = RedondeaEntero((1.0 - 0.01 * borde) * l);
  const int o = RedondeaEntero(l - R);
  e.radioInterior_ = R;
  e.anchoDifuminado_ = o;
  e.tMaximo_ = RedondeaEntero(l);
  e.jMaximo_ = RedondeaEntero(l + 1.0);
  constexpr int lado = EnvolventeRejilla::kLadoBaldosa;
  e.baldosasPorFila_ = (e.tMaximo_ + 2 + lado - 1) / lado;
  const int filasBaldosas = (e.jMaximo_ + 2 + lado - 1) / lado;
  e.valores_.assign(
      static_cast<std::size_t>(e.baldosasPorFila_) * filasBaldosas * lado * lado, 0.0);

  thread_local CuartosCoseno cuartos;
  cuartos.acota();
  const double exterior2 = (l + 1.0) * (l + 1.0);
  // The tile layout walked down a column: (j / 8) tile rows, then (j % 8) rows within a tile.
  const std::size_t pasoBaldosas = static_cast<std::size_t>(e.baldosasPorFila_) * lado * lado;
  double* valores = e.valores_.data();
  for (int t = 0; t <= e.tMaximo_; ++t) {
    const double t2 = static_cast<double>(t) * t;
    double fx = 1.0;
    int H = 0;
    if (t > R) {
      if (o > 0) fx = std::cos(kPi / 2.0 * (t - R) / o);
    } else {
      H = RedondeaEntero(std::sqrt(static_cast<double>(R) * R - t2));
    }
    const int n = std::min(e.jMaximo_, RedondeaEntero(std::sqrt(std::max(0.0, exterior2 - t2))));
    double* columna = valores + static_cast<std::size_t>(t / lado) * lado * lado + t % lado;
    auto celda = [&](int j) -> double& {
      return columna[static_cast<std::size_t>(j / lado) * pasoBaldosas + static_cast<std::size_t>(j % lado) * lado];
    };
    const int plano = std::min(H, n);
    for (int j = 0; j <= plano; ++j) celda(j) = fx;  // fx × 1
    if (plano < n) {
      const double* cuarto = cuartos.tabla(n - H);  // cos(π/2 s / (n - H))
      for (int j = plano + 1; j <= n; ++j) celda(j) = fx * cuarto[j - H];
    }
  }
  return e;
}

// ---- Sine grating: drawing -------------------------------------------------------------------------

// What the drawing reads of an envelope beyond its public face.
class LectorRejilla {
 public:
  static const double* valores(const EnvolventeRejilla& e) { return e.valores_.data(); }
  static int baldosasPorFila(const EnvolventeRejilla& e) { return e.baldosasPorFila_; }
  static std::size_t indice(const EnvolventeRejilla& e, int t, int j) { return e.indice(t, j); }
  static constexpr int kLadoBaldosa = EnvolventeRejilla::kLadoBaldosa;
};

namespace {

// The envelope of pixels [desde, hasta) of a row, each at the lattice point nearest to its
// place in the grating's frame: x = xi[i] + xj and y = yi[i] + yj, in singles, rounded half to
// even and taken without sign, past the last column or row onto the zeros beyond them.
void EnvolventeDeFila(const EnvolventeRejilla& e, const float* xi, const float* yi, float xj,
                      float yj, int desde, int hasta, double* salida) {
  const double* valores = LectorRejilla::valores(e);
  const int tTope = e.tMaximo() + 1;
  const int jTope = e.jMaximo() + 1;
  int i = desde;
#if defined(__SSE2__)
  static_assert(LectorRejilla::kLadoBaldosa == 8);
  const __m128 x0 = _mm_set1_ps(xj);
  const __m128 y0 = _mm_set1_ps(yj);
  // Packed as four columns then four rows, each held to its zero line.
  const __m128i topes = _mm_setr_epi16(
      static_cast<std::int16_t>(tTope), static_cast<std::int16_t>(tTope),
      static_cast<std::int16_t>(tTope), static_cast<std::int16_t>(tTope),
      static_cast<std::int16_t>(jTope), static_cast<std::int16_t>(jTope),
      static_cast<std::int16_t>(jTope), static_cast<std::int16_t>(jTope));
  const __m128i siete = _mm_set1_epi16(7);
  // The tile of (t, j) is (j / 8) × tiles per row + t / 8, of 64 values; within it
  // 8 (j % 8) + t % 8.
  const __m128i pesosBaldosa = _mm_set1_epi32((LectorRejilla::baldosasPorFila(e) << 16) | 1);
  const __m128i pesosDentro = _mm_set1_epi32((8 << 16) | 1);
  alignas(16) std::int32_t indices[4];
  for (; i + 4 <= hasta; i += 4) {
    // Conversion rounds half to even (the default rounding mode), as nearbyint does.
    __m128i t = _mm_cvtps_epi32(_mm_add_ps(_mm_loadu_ps(xi + i), x0));
    __m128i j = _mm_cvtps_epi32(_mm_add_ps(_mm_loadu_ps(yi + i), y0));
    const __m128i st = _mm_srai_epi32(t, 31);
    const __m128i sj = _mm_srai_epi32(j, 31);
    t = _mm_sub_epi32(_mm_xor_si128(t, st), st);
    j = _mm_sub_epi32(_mm_xor_si128(j, sj), sj);
    const __m128i tj = _mm_min_epi16(_mm_packs_epi32(t, j), topes);
    const __m128i alto = _mm_srli_epi16(tj, 3);
    const __m128i bajo = _mm_and_si128(tj, siete);
    const __m128i baldosa =
        _mm_madd_epi16(_mm_unpacklo_epi16(alto, _mm_srli_si128(alto, 8)), pesosBaldosa);
    const __m128i dentro =
        _mm_madd_epi16(_mm_unpacklo_epi16(bajo, _mm_srli_si128(bajo, 8)), pesosDentro);
    _mm_store_si128(reinterpret_cast<__m128i*>(indices),
                    _mm_add_epi32(_mm_slli_epi32(baldosa, 6), dentro));
    salida[i] = valores[indices[0]];
    salida[i + 1] = valores[indices[1]];
    salida[i + 2] = valores[indices[2]];
    salida[i + 3] = valores[indices[3]];
  }
#endif
  for (; i < hasta; ++i) {
    const int t = std::min(std::abs(static_cast<int>(std::nearbyint(xi[i] + xj))), tTope);
    const int j = std::min(std::abs(static_cast<int>(std::nearbyint(yi[i] + yj))), jTope);
    salida[i] = valores[LectorRejilla::indice(e, t, j)];
  }
}

// The columns of a row whose pixels lie within `radio` units of the centre, widened by a
// pixel each way (or [0, 0) when none): the pixels with X² + Y² <= radio².
std::pair<int, int> TramoDentro(double radio, double y, int centro, int columnas, int holgura) {
  const double q = radio * radio - y * y;
  if (radio <= 0.0 || q < 0.0) return {0, 0};
  const double medio = std::sqrt(q);
  const double desde = std::ceil(centro - medio) - holgura;
  const double hasta = std::floor(centro + medio) + holgura + 1;
  const int i0 = static_cast<int>(std::clamp(desde, 0.0, static_cast<double>(columnas)));
  const int i1 = static_cast<int>(std::clamp(hasta, 0.0, static_cast<double>(columnas)));
  return i0 < i1 ? std::pair{i0, i1} : std::pair{0, 0};
}

}  // namespace

void DibujaRejilla(const EnvolventeRejilla& envolvente, const EstimuloRejilla& estimulo,
                   const DestinoPixeles& destino, int centroX, int centroY) {
  // Qt's image fill (the caller has just cleared the box) leaves the AVX upper state dirty.
  platform::clearUpperVectorState();
  const int columnas = destino.ancho;
  const int filas = destino.alto;
  if (destino.pixeles == nullptr || columnas <= 0 || filas <= 0) return;

  const int b = std::clamp(estimulo.fondo, 0, 255);
  const std::uint32_t fondo = 0xff000000u | static_cast<std::uint32_t>(b) * 0x010101u;
  const double contraste = std::isfinite(estimulo.contraste) ? estimulo.contraste : 0.0;
  const double amplitud = contraste * b / 100.0;
  const double k = 2.0 * kPi * estimulo.ciclosPorPixel;
  if (amplitud == 0.0 || !std::isfinite(k) || envolvente.tMaximo() < 0) {
    for (int j = 0; j < filas; ++j) std::fill_n(destino.fila(j), columnas, fondo);
    return;
  }

  std::array<std::uint32_t, 256> grises;
  for (std::uint32_t g = 0; g < 256; ++g) grises[g] = 0xff000000u | g * 0x010101u;

  const double theta = Radianes(estimulo.inclinacionGrados, estimulo.sentido);
  const double cosTheta = std::cos(theta);
  const double senTheta = std::sin(theta);
  const float cosF = static_cast<float>(cosTheta);
  const float senF = static_cast<float>(senTheta);
  const double sy = envolvente.unidadesPorFila();

  // Per column: the phase terms, and the lattice coordinates' column terms in singles.
  const Columnas col(columnas, centroX, k, cosTheta);
  std::vector<float> xi(static_cast<std::size_t>(columnas)), yi(xi.size());
  for (int i = 0; i < columnas; ++i) {
    const auto X = static_cast<float>(i - centroX);
    xi[i] = X * cosF;
    yi[i] = X * -senF;
  }
  std::vector<double> envFila(static_cast<std::size_t>(columnas));

  // Beyond l + 3 units from the centre every pixel falls on a lattice point outside the patch,
  // and within R - 1.5 on one of the flat inside: those pixels need no envelope lookup.
  const double radioFuera = envolvente.l() + 3.0;
  const double radioPleno = envolvente.radioInterior() - 1.5;

  double maxX = std::max(std::abs(centroX), std::abs(columnas - 1 - centroX));
  double maxY = std::max(std::abs(centroY), std::abs(filas - 1 - centroY)) * sy;
  maxX = std::min(maxX, radioFuera + 1.0);
  maxY = std::min(maxY, radioFuera + 1.0);
  const double faseMaxima =
      std::abs(k) * (maxX * std::abs(cosTheta) + maxY * std::abs(senTheta)) + 1.0;
  const double margen = MargenAtajo(faseMaxima, amplitud, b);
  const bool atajo = margen < 0.125;

  Tramo tramo = col.tramo(margen, 0, b, grises.data());
  const AmplitudTabla tabla{amplitud, envFila.data()};
  const AmplitudPlena plena{amplitud};
  auto dibuja = [&](const auto& amp, int desde, int hasta) {
    if (desde >= hasta) return;
    if (atajo) {
      DibujaTramo<true>(tramo, amp, desde, hasta);
    } else {
      for (int i = desde; i < hasta; ++i) PixelExacto(tramo, amp, i);
    }
  };

  // Columns [c0, c1) of row j.
  auto dibujaFila = [&](int j, int c0, int c1) {
    std::uint32_t* fila = destino.fila(j);
    const double Y = static_cast<double>(j - centroY) * sy;
    auto [f0, f1] = TramoDentro(radioFuera, Y, centroX, columnas, 1);
    if (f0 >= f1) f0 = f1 = c1;
    f0 = std::clamp(f0, c0, c1);
    f1 = std::clamp(f1, f0, c1);
    std::fill(fila + c0, fila + f0, fondo);
    std::fill(fila + f1, fila + c1, fondo);
    if (f0 >= f1) return;

    const double bj = Y * senTheta;
    tramo.b = bj;
    tramo.cosB = std::cos(k * bj);
    tramo.senB = std::sin(k * bj);
    tramo.destino = fila;

    auto [p0, p1] = TramoDentro(radioPleno, Y, centroX, columnas, -1);
    if (p0 >= p1) p0 = p1 = f1;
    p0 = std::clamp(p0, f0, f1);
    p1 = std::clamp(p1, p0, f1);
    const auto Yf = static_cast<float>(Y);
    const float xj = Yf * senF;
    const float yj = Yf * cosF;
    EnvolventeDeFila(envolvente, xi.data(), yi.data(), xj, yj, f0, p0, envFila.data());
    EnvolventeDeFila(envolvente, xi.data(), yi.data(), xj, yj, p1, f1, envFila.data());
    dibuja(tabla, f0, p0);
    dibuja(plena, p0, p1);
    dibuja(tabla, p1, f1);
  };

  // A half turn about the centre maps the grating onto itself, value for value: the pixel at
  // (-X, -Y) has the negated phase and lattice point of the one at (X, Y), and every step on
  // the way (the products, the sums, the rounding half to even, the even cosine and the odd
  // sine) keeps the sign symmetric. So a row whose mirror row is drawn already is that row
  // read backwards, and only the columns without a partner are worked out.
  const int dobleX = 2 * centroX;
  for (int j = 0; j < filas; ++j) {
    const int espejo = 2 * centroY - j;
    if (!atajo || espejo < 0 || espejo >= j) {
      dibujaFila(j, 0, columnas);
      continue;
    }
    const std::uint32_t* origen = destino.fila(espejo);
    std::uint32_t* fila = destino.fila(j);
    const int desde = std::clamp(dobleX - (columnas - 1), 0, columnas);
    const int hasta = std::clamp(dobleX + 1, desde, columnas);
    if (desde >= hasta) {
      dibujaFila(j, 0, columnas);
      continue;
    }
    std::reverse_copy(origen + (dobleX - (hasta - 1)), origen + (dobleX - desde) + 1, fila + desde);
    if (desde > 0) dibujaFila(j, 0, desde);
    if (hasta < columnas) dibujaFila(j, hasta, columnas);
  }
}

void DibujaRejilla(const EnvolventeRejilla& envolvente, const EstimuloRejilla& estimulo,
                   const DestinoPixeles& destino) {
  DibujaRejilla(envolvente, estimulo, destino, destino.ancho / 2, destino.alto / 2);
}

}  // namespace veq
