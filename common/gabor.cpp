#include "common/gabor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

inline std::uint32_t* Fila(const DestinoGabor& destino, int j) {
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(destino.pixeles) +
                                          static_cast<std::ptrdiff_t>(j) * destino.bytesPorLinea);
}

inline int Indice(int u, double v) { return std::clamp(u + static_cast<int>(v), 0, 255); }

// One row of a patch: what every pixel of it needs.
struct Tramo {
  int u = 0;
  float amplitud = 0.0f;
  double k = 0.0;
  double limite = 0.0;  // |x - rounded x| from which the shortcut is not trusted
  const double* a = nullptr;
  const double* cosA = nullptr;
  const double* senA = nullptr;
  const std::uint32_t* colores = nullptr;
  const float* envolvente = nullptr;
  double b = 0.0;
  double cosB = 0.0;
  double senB = 0.0;
  std::uint32_t* destino = nullptr;
};

// A × envelope is a single, as the envelope is; the cosine brings it to a double.
inline double AmplitudLocal(const Tramo& t, int i) {
  return static_cast<double>(t.amplitud * t.envolvente[i]);
}

// The pixel as the plain loop works it out: the cosine of the rounded phase.
inline void PixelExacto(const Tramo& t, int i) {
  const double v = RedondeaRapido(AmplitudLocal(t, i) * std::cos(t.k * (t.a[i] + t.b)));
  t.destino[i] = t.colores[Indice(t.u, v)];
}

inline void PixelAtajo(const Tramo& t, int i) {
  const double x = AmplitudLocal(t, i) * (t.cosA[i] * t.cosB - t.senA[i] * t.senB);
  const double v = RedondeaRapido(x);
  if (std::abs(x - v) >= t.limite) {
    PixelExacto(t, i);
  } else {
    t.destino[i] = t.colores[Indice(t.u, v)];
  }
}

// Pixels [desde, hasta) of the row through the per-column tables, four at a time where SSE2
// is there (every x86-64). The lanes do the same IEEE operations as PixelAtajo, in the same
// order, so both give the same values.
void DibujaTramo(const Tramo& t, int desde, int hasta) {
  int i = desde;
#if defined(__SSE2__)
  const __m128 amplitud = _mm_set1_ps(t.amplitud);
  const __m128d cosB = _mm_set1_pd(t.cosB);
  const __m128d senB = _mm_set1_pd(t.senB);
  const __m128d magia = _mm_set1_pd(6755399441055744.0);
  const __m128d limite = _mm_set1_pd(t.limite);
  const __m128d signo = _mm_set1_pd(-0.0);
  const __m128i u = _mm_set1_epi32(t.u);
  const __m128i cero = _mm_setzero_si128();
  const __m128i tope = _mm_set1_epi16(255);
  alignas(16) std::int16_t indices[8];
  for (; i + 4 <= hasta; i += 4) {
    const __m128 ae = _mm_mul_ps(_mm_loadu_ps(t.envolvente + i), amplitud);
    const __m128d aeBajo = _mm_cvtps_pd(ae);
    const __m128d aeAlto = _mm_cvtps_pd(_mm_movehl_ps(ae, ae));
    const __m128d cBajo = _mm_sub_pd(_mm_mul_pd(_mm_loadu_pd(t.cosA + i), cosB),
                                     _mm_mul_pd(_mm_loadu_pd(t.senA + i), senB));
    const __m128d cAlto = _mm_sub_pd(_mm_mul_pd(_mm_loadu_pd(t.cosA + i + 2), cosB),
                                     _mm_mul_pd(_mm_loadu_pd(t.senA + i + 2), senB));
    const __m128d xBajo = _mm_mul_pd(aeBajo, cBajo);
    const __m128d xAlto = _mm_mul_pd(aeAlto, cAlto);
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
    _mm_store_si128(reinterpret_cast<__m128i*>(indices), acotados);
    t.destino[i] = t.colores[indices[0]];
    t.destino[i + 1] = t.colores[indices[1]];
    t.destino[i + 2] = t.colores[indices[2]];
    t.destino[i + 3] = t.colores[indices[3]];
    if (dudosos != 0) {
      for (int l = 0; l < 4; ++l) {
        if (dudosos & (1 << l)) PixelExacto(t, i + l);
      }
    }
  }
#endif
  for (; i < hasta; ++i) PixelAtajo(t, i);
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
                     double pasoFase, double inclinacionGrados, const DestinoGabor& destino) {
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

  const double theta = inclinacionGrados * kPi / 180.0;
  const double cosTheta = std::cos(theta);
  const double senTheta = std::sin(theta);
  const double k = pasoFase;

  // The phase of a pixel is k (a_i + b_j), a the column's term and b the row's, so its cosine is
  // cos(k a) cos(k b) - sin(k a) sin(k b) from per-column and per-row tables. That differs from
  // the cosine of the rounded phase by a few units in the last place, growing with the phase;
  // wherever that could move the pixel's value across a rounding half, the pixel is worked out
  // with the plain cosine instead.
  std::vector<double> a(static_cast<std::size_t>(columnas)), cosA(a.size()), senA(a.size());
  for (int i = 0; i < columnas; ++i) {
    a[i] = static_cast<double>(i - cx) * cosTheta;
    cosA[i] = std::cos(k * a[i]);
    senA[i] = std::sin(k * a[i]);
  }
  std::vector<double> b(static_cast<std::size_t>(filas)), cosB(b.size()), senB(b.size());
  for (int j = 0; j < filas; ++j) {
    b[j] = static_cast<double>(j - cy) * senTheta;
    cosB[j] = std::cos(k * b[j]);
    senB[j] = std::sin(k * b[j]);
  }
  const double faseMaxima =
      std::abs(k) * (cx * std::abs(cosTheta) + cy * std::abs(senTheta)) + 1.0;
  const double margen = (std::abs(static_cast<double>(amplitud)) + 1.0) *
                        (0x1p-44 + 0x1p-49 * faseMaxima);
  const bool atajo = margen < 0.125;

  Tramo tramo;
  tramo.u = u;
  tramo.amplitud = static_cast<float>(amplitud);
  tramo.k = k;
  tramo.limite = 0.5 - margen;
  tramo.a = a.data();
  tramo.cosA = cosA.data();
  tramo.senA = senA.data();
  tramo.colores = paleta.colores.data();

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

    tramo.envolvente = envolvente.fila(dj);
    tramo.b = b[j];
    tramo.cosB = cosB[j];
    tramo.senB = senB[j];
    tramo.destino = fila;
    if (atajo) {
      DibujaTramo(tramo, i0, i1 + 1);
    } else {
      for (int i = i0; i <= i1; ++i) PixelExacto(tramo, i);
    }
  }
  return resultado;
}

}  // namespace veq
