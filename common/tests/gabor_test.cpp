#include "common/gabor.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "common/numeros.h"
#include "platform/cpu_state.h"

namespace {

using veq::CalculaNiveles;
using veq::CreaEnvolvente;
using veq::CreaPaleta;
using veq::DestinoGabor;
using veq::EnvolventeGabor;
using veq::NivelesGabor;
using veq::PaletaGabor;
using veq::PantallaGabor;

constexpr double kPi = 3.14159265358979323846;

// ---- The plain per-pixel loops, as the programs have always drawn a patch --------------------

std::vector<std::vector<float>> EnvolventeDeReferencia(int ancho, int alto, float e) {
  const int cx = ancho / 2;
  const int cy = alto / 2;
  std::vector<std::vector<float>> tabla(2 * cy + 1, std::vector<float>(2 * cx + 1));
  for (int i = 0; i <= 2 * cx; ++i) {
    for (int j = 0; j <= 2 * cy; ++j) {
      const float d = static_cast<float>(
          std::sqrt(std::pow(i - cx, 2.0) + std::pow(j - cy, 2.0)));
      float valor;
      if (d > static_cast<float>(cx)) {
        valor = 0.0f;
      } else {
        const float m = static_cast<float>(cx) * (1.0f - e);
        valor = d > m ? (static_cast<float>(cx) - d) / (static_cast<float>(cx) - m) : 1.0f;
      }
      tabla[j][i] = valor;
    }
  }
  return tabla;
}

// Draws into `imagen` (already of the box's size).
void GaborDeReferencia(QImage& imagen, const std::vector<std::vector<float>>& envolvente,
                       const PaletaGabor& paleta, float c, double k, double inclinacion) {
  platform::clearUpperVectorState();  // only for speed: the test binary runs a QApplication
  const NivelesGabor niveles = CalculaNiveles(paleta.brillo, c);
  const int u = niveles.media;
  const int amplitud = niveles.amplitud;
  const int cy = static_cast<int>(envolvente.size()) / 2;
  const int cx = static_cast<int>(envolvente[0].size()) / 2;
  const double theta = inclinacion * kPi / 180.0;
  for (int i = 0; i <= 2 * cx; ++i) {
    for (int j = 0; j <= 2 * cy; ++j) {
      if (i >= imagen.width() || j >= imagen.height()) continue;
      double v = 0.0;
      if (std::isfinite(k)) {
        const double w = k * ((i - cx) * std::cos(theta) + (j - cy) * std::sin(theta));
        v = veq::Redondea(static_cast<double>(static_cast<float>(amplitud) * envolvente[j][i]) *
                          std::cos(w));
      }
      const int indice = std::clamp(u + static_cast<int>(v), 0, 255);
      imagen.setPixel(i, j, paleta.colores[indice]);
    }
  }
}

DestinoGabor DestinoDe(QImage& imagen) {
  return {reinterpret_cast<std::uint32_t*>(imagen.bits()), imagen.width(), imagen.height(),
          static_cast<std::ptrdiff_t>(imagen.bytesPerLine())};
}

PaletaGabor PaletaGris(int brillo) { return CreaPaleta(brillo, brillo, brillo); }

// A 1920x1080 screen 53 cm wide.
const PantallaGabor kPantalla{53.0f, 1920 * 15, 15};

struct CasoPatch {
  int lado;         // box side in pixels
  float borde;      // edge fraction
  int r, g, b;      // background
  float contraste;  // a fraction
  float frecuencia;
  float distancia;
  double inclinacion;
};

// Compares the fast drawing with the plain loops, pixel for pixel, and says where they differ.
void ComparaConReferencia(const CasoPatch& caso, double paso) {
  const PaletaGabor paleta = CreaPaleta(caso.r, caso.g, caso.b);
  QImage esperada(caso.lado, caso.lado, QImage::Format_RGB32);
  esperada.fill(0xff123456u);
  QImage obtenida = esperada.copy();
  GaborDeReferencia(esperada, EnvolventeDeReferencia(caso.lado, caso.lado, caso.borde), paleta,
                    caso.contraste, paso, caso.inclinacion);
  const EnvolventeGabor envolvente = CreaEnvolvente(caso.lado, caso.lado, caso.borde);
  const veq::ResultadoGabor resultado =
      veq::Gabor(envolvente, paleta, caso.contraste, paso, caso.inclinacion, DestinoDe(obtenida));
  EXPECT_EQ(resultado.colorMedio, paleta.colores[resultado.niveles.media]);

  int distintos = 0;
  for (int j = 0; j < caso.lado; ++j) {
    for (int i = 0; i < caso.lado; ++i) {
      if (esperada.pixel(i, j) != obtenida.pixel(i, j) && distintos++ < 3) {
        ADD_FAILURE() << "pixel (" << i << ", " << j << "): " << std::hex << obtenida.pixel(i, j)
                      << " instead of " << esperada.pixel(i, j);
      }
    }
  }
  EXPECT_EQ(distintos, 0);
}

// ---- Levels ---------------------------------------------------------------------------------------

TEST(GaborNiveles, MeanAndAmplitudeFollowTheBackgroundAndContrast) {
  struct Caso {
    int brillo;
    float contraste;
    NivelesGabor esperado;
  } casos[] = {
      {255, 1.0f, {128, 127}},  // M = 127.5 rounds to the even 128; spans indexes 1..255
      {200, 0.2f, {200, 40}},
      {200, 1.0f, {128, 127}},  // the designer's case: T 255, B 0
      {100, 0.3f, {100, 30}},   // T 130, B 70
      {128, 1.0f, {128, 127}},  // P 256 just passes 255
      {127, 1.0f, {127, 127}},  // P 254: the mean stays
      {255, 0.5f, {170, 85}},   // M 170, T 255, B 85
      {0, 0.8f, {0, 0}},        // a black background has no amplitude
      {150, 0.0f, {150, 0}},
      {300, 0.2f, {212, 42}},   // beyond the scale counts as 255: M 212.5 rounds to 212
      {100, std::nanf(""), {100, 0}},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(CalculaNiveles(caso.brillo, caso.contraste), caso.esperado)
        << "V " << caso.brillo << ", c " << caso.contraste;
  }
}

TEST(GaborNiveles, AbsurdContrastsStayDefined) {
  // The bounds of the parameter rows keep contrasts in 0.1..100 %, but a file may hold anything.
  for (float c : {1e30f, -1e30f, 3e38f, -3e38f, -1.0f, -2.0f, 250.0f}) {
    const NivelesGabor niveles = CalculaNiveles(200, c);
    EXPECT_GE(niveles.media, 0);
    EXPECT_LE(niveles.media, 255);
    EXPECT_LE(std::abs(niveles.amplitud), 1 << 20);
  }
}

// ---- Size and phase ------------------------------------------------------------------------------

TEST(GaborTamano, DiameterAndBoxFromSizeAndScreenHeight) {
  struct Caso {
    float tamano;
    int altoTwips;
    int diametro;
    int ladoPixeles;
  } casos[] = {
      {50.0f, 1080 * 15, 16200, 1080},  // size 50 is as high as the screen
      {20.0f, 1080 * 15, 6480, 432},
      {2.0f, 1080 * 15, 648, 43},       // 648 twips are 43.2 pixels
      {20.0f, 768 * 15, 4608, 307},
      {2.5f, 1080 * 15, 810, 54},       // D \ 2 = 405, the box 810 twips
      {1.0f, 25, 0, 0},                 // 200 / 400 = 0.5 rounds to the even 0
      {3.0f, 25, 2, 0},                 // 600 / 400 = 1.5 rounds to 2
      {0.0f, 16200, 0, 0},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(veq::DiametroGabor(caso.tamano, caso.altoTwips), caso.diametro) << caso.tamano;
    EXPECT_EQ(veq::LadoCajaGaborPixeles(caso.tamano, caso.altoTwips), caso.ladoPixeles)
        << caso.tamano;
  }
  EXPECT_EQ(veq::LadoCajaGabor(2.5f, 1080 * 15), 810);
  EXPECT_EQ(veq::LadoCajaGabor(20.0f, 768 * 15), 4608);
}

TEST(GaborFase, OneCycleCoversAPixelsPerDegreeOverFrequency) {
  // At 300 cm one degree covers 2 × 300 × tan(0.5°) cm; a pixel is 53 / 1920 cm.
  const double pixelesPorGrado = 2 * 300 * std::tan(0.5 * kPi / 180) / (53.0 / 1920);
  const double paso = veq::PasoFase(4.0f, 300.0f, kPantalla);
  EXPECT_NEAR(2 * kPi / paso, pixelesPorGrado / 4, 1e-9);

  // Doubling the distance doubles the period on the screen.
  EXPECT_DOUBLE_EQ(veq::PasoFase(4.0f, 600.0f, kPantalla), paso / 2);
  // A distance of 0 has no finite step.
  EXPECT_FALSE(std::isfinite(veq::PasoFase(4.0f, 0.0f, kPantalla)));
}

// ---- Envelope ---------------------------------------------------------------------------------

TEST(GaborEnvolvente, MatchesThePlainTableForEverySizeAndEdge) {
  for (int lado : {0, 1, 2, 3, 4, 7, 10, 33, 64, 101, 256}) {
    for (float e : {0.0f, 0.1f, 0.3f, 0.55f, 1.0f, 1.5f, -0.2f}) {
      const auto tabla = EnvolventeDeReferencia(lado, lado, e);
      const EnvolventeGabor envolvente = CreaEnvolvente(lado, lado, e);
      ASSERT_EQ(envolvente.filas(), static_cast<int>(tabla.size()));
      ASSERT_EQ(envolvente.columnas(), static_cast<int>(tabla[0].size()));
      int distintos = 0;
      for (int j = 0; j < envolvente.filas(); ++j) {
        for (int i = 0; i < envolvente.columnas(); ++i) {
          if (envolvente.valor(i, j) != tabla[j][i]) ++distintos;
        }
      }
      EXPECT_EQ(distintos, 0) << "side " << lado << ", edge " << e;
    }
  }
  // Boxes that are not square keep their own halves.
  const EnvolventeGabor ancha = CreaEnvolvente(41, 20, 0.3f);
  EXPECT_EQ(ancha.cx(), 20);
  EXPECT_EQ(ancha.cy(), 10);
  const auto tabla = EnvolventeDeReferencia(41, 20, 0.3f);
  for (int j = 0; j < ancha.filas(); ++j) {
    for (int i = 0; i < ancha.columnas(); ++i) EXPECT_EQ(ancha.valor(i, j), tabla[j][i]);
  }
}

TEST(GaborEnvolvente, EdgeFractionShapesTheWindow) {
  // 0: a flat disc with a hard edge.
  const EnvolventeGabor disco = CreaEnvolvente(101, 101, 0.0f);
  EXPECT_EQ(disco.valor(50, 50), 1.0f);
  EXPECT_EQ(disco.valor(0, 50), 1.0f);    // on the radius
  EXPECT_EQ(disco.valor(10, 10), 0.0f);   // beyond it
  // 1: a cone, falling linearly from the centre.
  const EnvolventeGabor cono = CreaEnvolvente(101, 101, 1.0f);
  EXPECT_EQ(cono.valor(50, 50), 1.0f);
  EXPECT_FLOAT_EQ(cono.valor(75, 50), 0.5f);
  EXPECT_EQ(cono.valor(100, 50), 0.0f);
  // 0.1: flat over the inner 90 % of the radius.
  const EnvolventeGabor suave = CreaEnvolvente(201, 201, 0.1f);
  EXPECT_EQ(suave.valor(100 + 90, 100), 1.0f);
  EXPECT_LT(suave.valor(100 + 91, 100), 1.0f);
  EXPECT_GT(suave.valor(100 + 99, 100), 0.0f);
  // Outside the table there is nothing.
  EXPECT_EQ(suave.valor(-1, 100), 0.0f);
  EXPECT_EQ(suave.valor(100, 201), 0.0f);
}

// ---- Palette -----------------------------------------------------------------------------------

TEST(GaborPaleta, ShadesOfTheBackgroundHue) {
  const PaletaGabor gris = PaletaGris(100);
  EXPECT_EQ(gris.brillo, 100);
  for (int i : {0, 1, 100, 254, 255}) EXPECT_EQ(gris.colores[i], qRgb(i, i, i)) << i;

  const PaletaGabor rojo = CreaPaleta(255, 0, 0);
  EXPECT_EQ(rojo.brillo, 255);
  for (int i : {0, 7, 128, 255}) EXPECT_EQ(rojo.colores[i], qRgb(i, 0, 0)) << i;

  const PaletaGabor fondo = CreaPaleta(180, 10, 40);
  EXPECT_EQ(fondo.brillo, 180);
  EXPECT_EQ(qRed(fondo.colores[180]), 180);
  EXPECT_EQ(fondo.colores[0], qRgb(0, 0, 0));
}

// ---- The drawn patch ----------------------------------------------------------------------------

TEST(GaborDibujo, SameAsThePlainLoopsPixelForPixel) {
  const CasoPatch casos[] = {
      // side, edge, background, contrast, frequency, distance, tilt
      {1080, 0.3f, 100, 100, 100, 0.8f, 4.0f, 300.0f, 15.0},  // size 50 on 1080 lines
      {432, 0.3f, 180, 10, 40, 0.8f, 4.0f, 300.0f, -15.0},    // the preview of the defaults
      {432, 0.3f, 255, 255, 255, 1.0f, 2.0f, 100.0f, 15.0},   // mean lowered to 128
      {307, 0.0f, 200, 200, 200, 0.2f, 10.0f, 57.0f, 0.0},    // hard edge
      {307, 1.0f, 0, 255, 102, 0.5f, 0.5f, 100.0f, 90.0},     // cone
      {256, 0.3f, 100, 100, 100, 0.3f, 0.5f, 100.0f, -45.0},  // the designer's defaults
      {256, 0.8f, 255, 204, 102, 0.001f, 18.0f, 5000.0f, 45.0},
      {255, 0.1f, 30, 60, 90, 1.0f, 15.0f, 10.0f, 37.5},      // stripes finer than pixels
      {101, 0.3f, 0, 0, 0, 0.8f, 4.0f, 300.0f, 15.0},         // black: no amplitude
      {101, 0.3f, 120, 120, 120, 0.0f, 4.0f, 300.0f, 15.0},   // no contrast
      {100, 1.2f, 120, 200, 50, 1.5f, 4.0f, 300.0f, -15.0},   // beyond full contrast
      {64, 0.3f, 255, 0, 0, 0.7f, 3.0f, 30.0f, 180.0},
      {43, 0.3f, 90, 90, 90, 0.9f, 1.0f, 40.0f, 15.0},
      {7, 0.5f, 90, 90, 90, 0.9f, 6.0f, 40.0f, -15.0},
      {2, 0.3f, 90, 90, 90, 0.9f, 6.0f, 40.0f, 15.0},
      {1, 0.3f, 90, 90, 90, 0.9f, 6.0f, 40.0f, 15.0},
  };
  for (const CasoPatch& caso : casos) {
    SCOPED_TRACE(::testing::Message() << "side " << caso.lado << ", tilt " << caso.inclinacion
                                      << ", c " << caso.contraste << ", f " << caso.frecuencia);
    ComparaConReferencia(caso, veq::PasoFase(caso.frecuencia, caso.distancia, kPantalla));
  }
}

TEST(GaborDibujo, SameAsThePlainLoopsOnRandomPatches) {
  std::mt19937 azar(20240611);
  auto uniforme = [&](double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(azar);
  };
  for (int n = 0; n < 150; ++n) {
    CasoPatch caso;
    caso.lado = std::uniform_int_distribution<int>(1, 160)(azar);
    caso.borde = static_cast<float>(uniforme(0.0, 1.0));
    caso.r = std::uniform_int_distribution<int>(0, 255)(azar);
    caso.g = std::uniform_int_distribution<int>(0, 255)(azar);
    caso.b = std::uniform_int_distribution<int>(0, 255)(azar);
    caso.contraste = static_cast<float>(uniforme(0.001, 1.0));
    caso.frecuencia = static_cast<float>(uniforme(0.1, 18.0));
    caso.distancia = static_cast<float>(uniforme(10.0, 500.0));
    caso.inclinacion = std::uniform_int_distribution<int>(0, 5)(azar) < 4
                           ? std::array<double, 4>{15.0, -15.0, 0.0, 90.0}[n % 4]
                           : uniforme(-180.0, 180.0);
    SCOPED_TRACE(::testing::Message() << "random patch " << n);
    ComparaConReferencia(caso, veq::PasoFase(caso.frecuencia, caso.distancia, kPantalla));
  }
}

TEST(GaborDibujo, PhasesOnExactThirdsRoundAsThePlainCosine) {
  // cos(pi/3) is a hair above 0.5: with an odd amplitude, A/2 + a hair must round up, which an
  // angle-sum shortcut gets wrong unless it falls back on the plain cosine near the halves.
  for (float c : {0.25f, 0.4f, 0.6f, 0.9f}) {
    for (double tilt : {0.0, 90.0, 60.0}) {
      SCOPED_TRACE(::testing::Message() << "c " << c << ", tilt " << tilt);
      ComparaConReferencia({121, 0.0f, 101, 101, 101, c, 1, 1, tilt}, kPi / 3);
      ComparaConReferencia({121, 0.0f, 101, 101, 101, c, 1, 1, tilt}, 2 * kPi / 3);
      ComparaConReferencia({121, 0.5f, 101, 101, 101, c, 1, 1, tilt}, kPi / 2);
    }
  }
}

TEST(GaborDibujo, HugeOrInfinitePhaseStepsStayExact) {
  // A phase so large that the shortcut cannot be trusted anywhere: the plain cosine throughout.
  ComparaConReferencia({65, 0.3f, 100, 100, 100, 0.8f, 1, 1, 15.0}, 1e15);
  // A working distance of 0: the stripes cannot be resolved, the patch is its mean colour.
  const double infinito = veq::PasoFase(4.0f, 0.0f, kPantalla);
  ComparaConReferencia({65, 0.3f, 100, 100, 100, 0.8f, 4, 0, 15.0}, infinito);
  QImage imagen(65, 65, QImage::Format_RGB32);
  const PaletaGabor paleta = PaletaGris(100);
  veq::Gabor(CreaEnvolvente(65, 65, 0.3f), paleta, 0.8f, infinito, 15.0, DestinoDe(imagen));
  EXPECT_EQ(imagen.pixel(32, 32), paleta.colores[100]);
}

TEST(GaborDibujo, FullContrastOnWhiteSpansIndexes1To255) {
  const PaletaGabor paleta = PaletaGris(255);
  QImage imagen(432, 432, QImage::Format_RGB32);
  const veq::ResultadoGabor resultado =
      veq::Gabor(CreaEnvolvente(432, 432, 0.3f), paleta, 1.0f,
                 veq::PasoFase(4.0f, 300.0f, kPantalla), 15.0, DestinoDe(imagen));
  EXPECT_EQ(resultado.niveles, (NivelesGabor{128, 127}));
  EXPECT_EQ(resultado.colorMedio, qRgb(128, 128, 128));
  int menor = 255, mayor = 0;
  for (int j = 0; j < imagen.height(); ++j) {
    for (int i = 0; i < imagen.width(); ++i) {
      menor = std::min(menor, qRed(imagen.pixel(i, j)));
      mayor = std::max(mayor, qRed(imagen.pixel(i, j)));
    }
  }
  EXPECT_EQ(menor, 1);
  EXPECT_EQ(mayor, 255);
  // The centre is a bright stripe, the corners lie outside the disc in the mean colour.
  EXPECT_EQ(qRed(imagen.pixel(216, 216)), 255);
  EXPECT_EQ(imagen.pixel(0, 0), resultado.colorMedio);
  EXPECT_EQ(imagen.pixel(431, 431), resultado.colorMedio);
}

TEST(GaborDibujo, PositiveTiltLeansTheTopsToTheRight) {
  // Follow the bright centre stripe up: with +15 it drifts right, with -15 left.
  const PaletaGabor paleta = PaletaGris(128);
  const double paso = 2 * kPi / 60;  // a 60-pixel period
  for (double tilt : {15.0, -15.0}) {
    QImage imagen(201, 201, QImage::Format_RGB32);
    veq::Gabor(CreaEnvolvente(201, 201, 0.0f), paleta, 0.5f, paso, tilt, DestinoDe(imagen));
    const int fila = 100 - 60;  // 60 pixels above the centre
    int brillo = 0, primero = 0, ultimo = 0;  // the brightest run of the row
    for (int i = 70; i <= 130; ++i) {
      const int gris = qRed(imagen.pixel(i, fila));
      if (gris > brillo) brillo = gris, primero = i;
      if (gris == brillo) ultimo = i;
    }
    const double esperado = 100 + 60 * std::tan(tilt * kPi / 180);
    EXPECT_NEAR((primero + ultimo) / 2.0, esperado, 1.0) << tilt;
  }
}

TEST(GaborDibujo, WritesOnlyInsideTheDestinationAndTheTable) {
  const PaletaGabor paleta = PaletaGris(100);
  const EnvolventeGabor envolvente = CreaEnvolvente(41, 41, 0.3f);
  const double paso = veq::PasoFase(4.0f, 100.0f, kPantalla);
  constexpr std::uint32_t kCentinela = 0xff13579bu;

  // A destination smaller than the table, rows padded: nothing beyond its width or height.
  {
    const int ancho = 17, alto = 9, paso32 = 24;
    std::vector<std::uint32_t> memoria(static_cast<std::size_t>(paso32) * (alto + 1), kCentinela);
    veq::Gabor(envolvente, paleta, 0.8f, paso, 15.0,
               {memoria.data(), ancho, alto, paso32 * 4});
    for (int j = 0; j <= alto; ++j) {
      for (int i = 0; i < paso32; ++i) {
        const bool dentro = i < ancho && j < alto;
        EXPECT_EQ(memoria[j * paso32 + i] != kCentinela, dentro) << i << ", " << j;
      }
    }
  }
  // A destination larger than the table: the table's pixels drawn, the rest left alone.
  {
    QImage imagen(50, 45, QImage::Format_RGB32);
    imagen.fill(kCentinela);
    QImage esperada(41, 41, QImage::Format_RGB32);
    GaborDeReferencia(esperada, EnvolventeDeReferencia(41, 41, 0.3f), paleta, 0.8f, paso, 15.0);
    veq::Gabor(envolvente, paleta, 0.8f, paso, 15.0, DestinoDe(imagen));
    for (int j = 0; j < 45; ++j) {
      for (int i = 0; i < 50; ++i) {
        const std::uint32_t pixel = imagen.pixel(i, j);
        if (i < 41 && j < 41) {
          EXPECT_EQ(pixel, esperada.pixel(i, j)) << i << ", " << j;
        } else {
          EXPECT_EQ(pixel, kCentinela) << i << ", " << j;
        }
      }
    }
  }
  // No pixels at all.
  veq::Gabor(envolvente, paleta, 0.8f, paso, 15.0, {nullptr, 0, 0, 0});
}

}  // namespace
