#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "common/gabor.h"
#include "common/numeros.h"
#include "platform/cpu_state.h"

namespace {

using veq::CreaEnvolventeRejilla;
using veq::DestinoPixeles;
using veq::EnvolventeRejilla;
using veq::EstimuloRejilla;
using veq::Redondea;
using veq::SentidoInclinacion;

constexpr double kPi = 3.14159265358979323846;
constexpr std::uint32_t kCentinela = 0xff13579bu;

DestinoPixeles DestinoDe(QImage& imagen) {
  return {reinterpret_cast<std::uint32_t*>(imagen.bits()), imagen.width(), imagen.height(),
          static_cast<std::ptrdiff_t>(imagen.bytesPerLine())};
}

int Gris(const QImage& imagen, int i, int j) { return qRed(imagen.pixel(i, j)); }

// ---- The formulas as written, one value at a time -------------------------------------------------

struct Forma {
  double l;
  int R, o;
};

Forma FormaDe(int ancho, double difuminado, double contraste) {
  const double l = ancho / 2.0;
  const double a = contraste < 0.4 ? 0.0 : difuminado;
  const int R = static_cast<int>(Redondea((1 - 0.01 * a) * l));
  return {l, R, static_cast<int>(Redondea(l - R))};
}

// The envelope at lattice point (t, j): the x fade past R, the inner half-height H, the outer
// half-height n and the fade along y between them.
double EnvolventeDeReferencia(const Forma& f, int t, int j) {
  t = std::abs(t);
  j = std::abs(j);
  if (t > Redondea(f.l)) return 0.0;
  double fx = 1.0;
  int H = 0;
  if (t > f.R) {
    if (f.o > 0) fx = std::cos(kPi / 2.0 * (t - f.R) / f.o);
  } else {
    H = static_cast<int>(Redondea(std::sqrt(static_cast<double>(f.R) * f.R - t * t)));
  }
  const int n = static_cast<int>(Redondea(std::sqrt((f.l + 1) * (f.l + 1) - t * t)));
  if (j > n) return 0.0;
  return fx * (j <= H ? 1.0 : std::cos(kPi / 2.0 * (j - H) / (n - H)));
}

struct CasoRejilla {
  int ancho, alto;  // the figure box
  double difuminado;
  int fondo;
  double contraste;
  double ciclos;
  double inclinacion;
  SentidoInclinacion sentido;
  int destinoAncho, destinoAlto, centroX, centroY;
};

// Every pixel mapped back into the grating's frame, as DibujaRejilla says it does.
QImage RejillaDeReferencia(const CasoRejilla& c) {
  platform::clearUpperVectorState();  // only for speed: the test binary runs a QApplication
  QImage imagen(c.destinoAncho, c.destinoAlto, QImage::Format_RGB32);
  const Forma forma = FormaDe(c.ancho, c.difuminado, c.contraste);
  const double sy = static_cast<double>(c.ancho) / c.alto;
  const double A = static_cast<double>(static_cast<float>(c.contraste)) * c.fondo / 100.0;
  const double k = 2.0 * kPi * c.ciclos;
  double theta = c.inclinacion * kPi / 180.0;
  if (c.sentido == SentidoInclinacion::TopesIzquierda) theta = -theta;
  const float cf = static_cast<float>(std::cos(theta)), sf = static_cast<float>(std::sin(theta));
  for (int j = 0; j < c.destinoAlto; ++j) {
    for (int i = 0; i < c.destinoAncho; ++i) {
      const int X = i - c.centroX;
      const double Y = static_cast<double>(j - c.centroY) * sy;
      const double x = X * std::cos(theta) + Y * std::sin(theta);
      const float xf = static_cast<float>(X) * cf + static_cast<float>(Y) * sf;
      const float yf = static_cast<float>(X) * -sf + static_cast<float>(Y) * cf;
      const double e = EnvolventeDeReferencia(forma, static_cast<int>(std::nearbyint(xf)),
                                              static_cast<int>(std::nearbyint(yf)));
      const double w = Redondea(c.fondo + (A * e) * std::cos(k * x));
      const int g = static_cast<int>(std::clamp(w, 0.0, 255.0));
      imagen.setPixel(i, j, qRgb(g, g, g));
    }
  }
  return imagen;
}

QImage Dibuja(const CasoRejilla& c, const EnvolventeRejilla& envolvente) {
  QImage imagen(c.destinoAncho, c.destinoAlto, QImage::Format_RGB32);
  imagen.fill(kCentinela);
  EstimuloRejilla estimulo;
  estimulo.fondo = c.fondo;
  estimulo.contraste = static_cast<float>(c.contraste);
  estimulo.ciclosPorPixel = c.ciclos;
  estimulo.inclinacionGrados = c.inclinacion;
  estimulo.sentido = c.sentido;
  veq::DibujaRejilla(envolvente, estimulo, DestinoDe(imagen), c.centroX, c.centroY);
  return imagen;
}

QImage Dibuja(const CasoRejilla& c) {
  return Dibuja(c, CreaEnvolventeRejilla(c.ancho, c.alto, static_cast<float>(c.difuminado),
                                         static_cast<float>(c.contraste)));
}

int Diferencias(const QImage& obtenida, const QImage& esperada) {
  int distintos = 0;
  for (int j = 0; j < esperada.height(); ++j) {
    for (int i = 0; i < esperada.width(); ++i) {
      if (obtenida.pixel(i, j) != esperada.pixel(i, j) && distintos++ < 3) {
        ADD_FAILURE() << "pixel (" << i << ", " << j << "): " << Gris(obtenida, i, j)
                      << " instead of " << Gris(esperada, i, j);
      }
    }
  }
  return distintos;
}

CasoRejilla Centrada(int lado, double difuminado, int fondo, double contraste, double ciclos,
                     double inclinacion) {
  return {lado, lado, difuminado, fondo, contraste, ciclos, inclinacion,
          SentidoInclinacion::TopesIzquierda, lado, lado, lado / 2, lado / 2};
}

// ---- Calibration ------------------------------------------------------------------------------------

TEST(RejillaCalibracion, FigureBoxAndItsPixels) {
  // A screen 53 cm wide in a window of 1920 pixels (28800 twips).
  const double mmPorTwip = veq::MilimetrosPorTwip(53.0f, false, 28800);
  EXPECT_DOUBLE_EQ(mmPorTwip, 530.0 / 28800);
  EXPECT_DOUBLE_EQ(veq::MilimetrosPorTwip(20.87f, true, 28800), 20.87f * 25.4 / 28800);
  EXPECT_EQ(veq::MilimetrosPorTwip(53.0f, false, 0), 0.0);
  struct Caso {
    float lado, ajusteX, relacionXY;
    double mmPorTwip;
    veq::TamanoFigura esperado;  // width and height in twips, width and height in pixels
  } casos[] = {
      // 100 mm are 5433.96 twips: 5434, cut to 5430 = 362 pixels.
      {100, 1, 1, mmPorTwip, {5430, 5430, 362, 362}},
      // XY 1.2: 4525 twips high, 301.7 pixels.
      {100, 1, 1.2f, mmPorTwip, {5430, 4525, 362, 302}},
      // X adjustment 0.5: 2717 twips, cut to 2715.
      {100, 0.5f, 1, mmPorTwip, {2715, 2715, 181, 181}},
      {300, 1, 1, mmPorTwip, {16290, 16290, 1086, 1086}},
      // A ratio of 0 (the slider's lowest) would make the box endless: taken as 1.
      {100, 1, 0, mmPorTwip, {5430, 5430, 362, 362}},
      // No screen size: no box.
      {100, 1, 1, 0.0, {0, 0, 0, 0}},
      {100, 0, 1, mmPorTwip, {0, 0, 0, 0}},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(veq::CalculaTamanoFigura(caso.lado, caso.mmPorTwip, caso.ajusteX, caso.relacionXY),
              caso.esperado)
        << caso.lado << " mm, X " << caso.ajusteX << ", XY " << caso.relacionXY;
  }
}

TEST(RejillaCalibracion, DegreesCyclesAndTheLargestContrast) {
  EXPECT_FLOAT_EQ(veq::MilimetrosPorGrado(300.0f), 52.365194784652800f);  // 3000 mm × tan 1°
  EXPECT_EQ(veq::MilimetrosPorGrado(0.0f), 0.0f);
  // A 100 mm figure of 362 pixels (m 181) at 300 cm showing 6 c/deg: 11.46 cycles across it.
  const double e = veq::CiclosPorPixel(100.0f, 6.0f, veq::MilimetrosPorGrado(300.0f), 181);
  EXPECT_NEAR(e * 363, 100.0 * 6 / 52.3652, 1e-4);
  EXPECT_FALSE(std::isfinite(veq::CiclosPorPixel(100.0f, 6.0f, 0.0f, 181)));

  struct Caso {
    int fondo;
    double maximo;
  } casos[] = {{180, 29.41}, {255, 0.0}, {0, 100.0}, {128, 49.8}, {254, 0.39}};
  for (const Caso& caso : casos) {
    EXPECT_DOUBLE_EQ(veq::ContrasteMaximo(caso.fondo), caso.maximo) << caso.fondo;
  }
}

// ---- Envelope ---------------------------------------------------------------------------------------

TEST(RejillaEnvolvente, MatchesTheFormulasAtEveryLatticePoint) {
  for (int ancho : {0, 1, 2, 3, 10, 133, 134, 203, 401, 1000}) {
    for (double difuminado : {0.0, 0.3, 10.0, 30.0, 90.0, 100.0}) {
      for (double contraste : {0.3, 16.0}) {
        const EnvolventeRejilla e = CreaEnvolventeRejilla(ancho, ancho, static_cast<float>(difuminado),
                                                          static_cast<float>(contraste));
        const Forma f = FormaDe(ancho, difuminado, contraste);
        if (ancho > 0) {
          EXPECT_EQ(e.radioInterior(), f.R);
          EXPECT_EQ(e.anchoDifuminado(), f.o);
          EXPECT_EQ(e.tMaximo(), Redondea(f.l));
        }
        int distintos = 0;
        for (int t = -2; t <= ancho / 2 + 3; ++t) {
          for (int j = -2; j <= ancho / 2 + 4; ++j) {
            const double esperado = ancho > 0 ? EnvolventeDeReferencia(f, t, j) : 0.0;
            if (e.valor(t, j) != esperado && distintos++ < 3) {
              ADD_FAILURE() << "width " << ancho << ", blur " << difuminado << ", c " << contraste
                            << ": (" << t << ", " << j << ") " << e.valor(t, j) << " instead of "
                            << esperado;
            }
          }
        }
        EXPECT_EQ(distintos, 0);
      }
    }
  }
}

TEST(RejillaEnvolvente, TheSizesOfTheDefaultFigure) {
  // 133 pixels: l 66.5, m 66 (the even neighbour), R 47 (46.55), o 20 (19.5 to the even 20).
  const EnvolventeRejilla e = CreaEnvolventeRejilla(133, 133, 30.0f, 16.0f);
  EXPECT_EQ(e.l(), 66.5);
  EXPECT_EQ(e.m(), 66);
  EXPECT_EQ(e.radioInterior(), 47);
  EXPECT_EQ(e.anchoDifuminado(), 20);
  EXPECT_FALSE(e.nitida());
  EXPECT_EQ(e.valor(47, 0), 1.0);  // flat up to R
  EXPECT_LT(e.valor(48, 0), 1.0);
  EXPECT_EQ(e.jMaximo(), 68);      // the outer half-height reaches l + 1
  EXPECT_GT(e.valor(0, 67), 0.0);
  // Below 0.4 % contrast there is no blur band: R = l.
  const EnvolventeRejilla nitida = CreaEnvolventeRejilla(133, 133, 30.0f, 0.3f);
  EXPECT_TRUE(nitida.nitida());
  EXPECT_EQ(nitida.radioInterior(), 66);
  EXPECT_EQ(nitida.anchoDifuminado(), 0);
  EXPECT_EQ(nitida.valor(66, 0), 1.0);
  EXPECT_EQ(nitida.valor(67, 0), 0.0);
  // A blur band that rounds to 0 pixels fades nothing along x, also past R: 203 pixels with
  // 0.3 % blur give R 101 and o 0, and the lattice runs to t = 102.
  const EnvolventeRejilla cero = CreaEnvolventeRejilla(203, 203, 0.3f, 16.0f);
  EXPECT_EQ(cero.radioInterior(), 101);
  EXPECT_EQ(cero.anchoDifuminado(), 0);
  EXPECT_EQ(cero.valor(102, 0), 1.0);
  // An XY ratio of 1.2: rows cover 1.2 units.
  EXPECT_DOUBLE_EQ(CreaEnvolventeRejilla(360, 300, 30.0f, 16.0f).unidadesPorFila(), 1.2);
}

// ---- Drawing ------------------------------------------------------------------------------------

TEST(RejillaDibujo, SameAsThePlainLoopPixelForPixel) {
  using S = SentidoInclinacion;
  const CasoRejilla casos[] = {
      // box, blur, background, contrast, cycles per pixel, tilt, way, destination, centre
      {133, 133, 30, 180, 16, 0.07, 15, S::TopesIzquierda, 133, 133, 66, 66},
      {133, 133, 30, 180, 16, 0.07, -15, S::TopesIzquierda, 133, 133, 66, 66},
      {134, 134, 30, 180, 16, 0.07, 0, S::TopesIzquierda, 134, 134, 67, 67},
      {362, 302, 30, 180, 25, 0.031, 15, S::TopesIzquierda, 362, 302, 181, 151},  // XY 1.2
      {301, 301, 30, 240, 25, 0.05, 15, S::TopesIzquierda, 301, 301, 150, 150},   // clipping
      {201, 201, 30, 200, 0.3, 0.02, 15, S::TopesIzquierda, 201, 201, 100, 100},  // sharp
      {201, 201, 90, 128, 100, 0.11, 37.5, S::TopesDerecha, 201, 201, 100, 100},
      {201, 201, 10, 90, 250, 0.6, -15, S::TopesIzquierda, 201, 201, 100, 100},   // finer than pixels
      // A box larger than the destination, its centre off the middle, and the reverse.
      {500, 500, 30, 180, 16, 0.02, 15, S::TopesIzquierda, 321, 200, 40, 260},
      {101, 81, 30, 180, 16, 0.05, -15, S::TopesIzquierda, 300, 180, 250, 20},
      // A screen-shaped box, even in both directions: the first row and column have no
      // partner across the centre; tilted and vertical.
      {640, 360, 30, 180, 16, 0.032, 15, S::TopesIzquierda, 640, 360, 320, 180},
      {640, 360, 30, 180, 16, 0.032, 0, S::TopesIzquierda, 640, 360, 320, 180},
      {641, 361, 30, 128, 50, 0.07, -15, S::TopesDerecha, 641, 361, 320, 180},
      // Huge phases: the plain cosine throughout.
      {65, 65, 30, 180, 16, 1e13, 15, S::TopesIzquierda, 65, 65, 32, 32},
  };
  for (const CasoRejilla& c : casos) {
    SCOPED_TRACE(::testing::Message() << "box " << c.ancho << "x" << c.alto << ", tilt "
                                      << c.inclinacion << ", c " << c.contraste);
    EXPECT_EQ(Diferencias(Dibuja(c), RejillaDeReferencia(c)), 0);
  }
}

TEST(RejillaDibujo, SameAsThePlainLoopOnRandomGratings) {
  std::mt19937 azar(20240712);
  auto uniforme = [&](double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(azar);
  };
  auto entero = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
  for (int n = 0; n < 120; ++n) {
    CasoRejilla c;
    c.ancho = entero(1, 180);
    c.alto = n % 3 == 0 ? entero(1, 180) : c.ancho;
    c.difuminado = uniforme(0, 100);
    c.fondo = entero(0, 255);
    c.contraste = n % 7 == 0 ? uniforme(0, 0.4) : uniforme(0.4, 100);
    c.ciclos = uniforme(0.001, 0.6);
    c.inclinacion = n % 4 < 3 ? std::array<double, 3>{15.0, -15.0, 0.0}[n % 4]
                              : uniforme(-180, 180);
    c.sentido = n % 2 ? SentidoInclinacion::TopesIzquierda : SentidoInclinacion::TopesDerecha;
    c.destinoAncho = entero(1, 200);
    c.destinoAlto = entero(1, 200);
    c.centroX = entero(-50, c.destinoAncho + 50);
    c.centroY = entero(-50, c.destinoAlto + 50);
    SCOPED_TRACE(::testing::Message() << "random grating " << n);
    EXPECT_EQ(Diferencias(Dibuja(c), RejillaDeReferencia(c)), 0);
  }
}

TEST(RejillaDibujo, AVerticalGratingIsTheFourPointLoopItself) {
  // Untilted, every pixel is a lattice point, so the picture is exactly the one the
  // quarter-computing loop sets: for each column t and row j, the four points (±t, ±j).
  for (int lado : {133, 134, 257}) {
    for (double contraste : {0.3, 4.0, 16.0, 25.0}) {
      for (int fondo : {180, 240}) {
        const double difuminado = 30, ciclos = 0.043;
        const Forma f = FormaDe(lado, difuminado, contraste);
        const int cx = lado / 2, cy = lado / 2;
        QImage esperada(lado, lado, QImage::Format_RGB32);
        esperada.fill(qRgb(fondo, fondo, fondo));
        const double b = fondo, r = static_cast<float>(contraste);
        for (int t = 0; t <= Redondea(f.l); ++t) {
          double v = b + (r * b / 100) * std::cos(2 * kPi * t * ciclos);
          int H = 0;
          if (t > f.R) {
            if (f.o > 0) v = v + (b - v) * (1 - std::cos(kPi / 2 * (t - f.R) / f.o));
          } else {
            H = static_cast<int>(Redondea(std::sqrt(1.0 * f.R * f.R - t * t)));
          }
          const int n = static_cast<int>(Redondea(std::sqrt((f.l + 1) * (f.l + 1) - t * t)));
          for (int j = 0; j <= n; ++j) {
            double w = j <= H ? v : v + (b - v) * (1 - std::cos(kPi / 2 * (j - H) / (n - H)));
            w = std::clamp(w, 0.0, 255.0);
            const int g = static_cast<int>(Redondea(w));
            for (int sx : {-1, 1}) {
              for (int syn : {-1, 1}) {
                const int i = cx + sx * t, jj = cy - syn * j;
                if (i >= 0 && i < lado && jj >= 0 && jj < lado) esperada.setPixel(i, jj, qRgb(g, g, g));
              }
            }
          }
        }
        SCOPED_TRACE(::testing::Message() << "side " << lado << ", c " << contraste << ", b " << fondo);
        EXPECT_EQ(Diferencias(Dibuja(Centrada(lado, difuminado, fondo, contraste, ciclos, 0)),
                              esperada),
                  0);
      }
    }
  }
}

TEST(RejillaDibujo, CentreMinimumClippingAndBlank) {
  // A 20-pixel period: the centre is a bright bar, a dark one 10 pixels to the side.
  const double ciclos = 1.0 / 20;
  {
    // Background 180, contrast 16 %: amplitude 28.8, greys 151 to 209.
    const QImage imagen = Dibuja(Centrada(301, 30, 180, 16, ciclos, 0));
    EXPECT_EQ(Gris(imagen, 150, 150), 209);
    EXPECT_EQ(Gris(imagen, 160, 150), 151);
    int menor = 255, mayor = 0;
    for (int j = 0; j < 301; ++j) {
      for (int i = 0; i < 301; ++i) {
        menor = std::min(menor, Gris(imagen, i, j));
        mayor = std::max(mayor, Gris(imagen, i, j));
      }
    }
    EXPECT_EQ(menor, 151);
    EXPECT_EQ(mayor, 209);
    EXPECT_EQ(Gris(imagen, 0, 0), 180);  // the corners lie outside the disc
  }
  {
    // Background 240, contrast 25 %: the bright bars would reach 300 and stop at 255.
    const QImage imagen = Dibuja(Centrada(301, 30, 240, 25, ciclos, 15));
    EXPECT_EQ(Gris(imagen, 150, 150), 255);
    EXPECT_EQ(Gris(imagen, 151, 150), 255);
    EXPECT_EQ(Gris(imagen, 160, 150), 180);
  }
  // Blank: contrast 0, the background everywhere, in the whole destination.
  for (double tilt : {0.0, 15.0}) {
    const QImage imagen = Dibuja(Centrada(301, 30, 180, 0, ciclos, tilt));
    for (int j = 0; j < 301; ++j) {
      for (int i = 0; i < 301; ++i) ASSERT_EQ(imagen.pixel(i, j), qRgb(180, 180, 180));
    }
  }
}

TEST(RejillaDibujo, BelowTheBlurContrastTheEdgeIsSharp) {
  // Background 200, contrast 0.35 %: an amplitude of 0.7 grey. The period fits R = 100 ten
  // times, so the rim column is bright: full up to the radius, background right after it.
  CasoRejilla caso{201, 201, 30, 200, 0.35, 0.1, 0, SentidoInclinacion::TopesIzquierda,
                   221, 221, 110, 110};
  const QImage nitida = Dibuja(caso);
  EXPECT_EQ(Gris(nitida, 110, 110), 201);
  EXPECT_EQ(Gris(nitida, 110 + 100, 110), 201);
  EXPECT_EQ(Gris(nitida, 110 + 101, 110), 200);
  EXPECT_EQ(Gris(nitida, 110 - 100, 110), 201);
  EXPECT_EQ(Gris(nitida, 110 - 101, 110), 200);
  // At 0.5 % the blur band of 30 % (R 70, o 30) fades the rim to the background.
  caso.contraste = 0.5;
  const QImage borrosa = Dibuja(caso);
  EXPECT_EQ(Gris(borrosa, 110 + 70, 110), 201);
  EXPECT_EQ(Gris(borrosa, 110 + 100, 110), 200);
}

TEST(RejillaDibujo, PositiveTiltLeansTheTopsToTheLeftWithYUp) {
  // Follow the bright centre bar 60 pixels up: with +15 it drifts left in the contrast test's
  // way of counting, right in the Gabor tests' way.
  struct Caso {
    double tilt;
    SentidoInclinacion sentido;
    double deriva;  // pixels to the right, per pixel up
  } casos[] = {
      {15, SentidoInclinacion::TopesIzquierda, -std::tan(15 * kPi / 180)},
      {-15, SentidoInclinacion::TopesIzquierda, std::tan(15 * kPi / 180)},
      {15, SentidoInclinacion::TopesDerecha, std::tan(15 * kPi / 180)},
  };
  for (const Caso& caso : casos) {
    CasoRejilla c = Centrada(201, 0, 128, 50, 1.0 / 60, caso.tilt);
    c.sentido = caso.sentido;
    const QImage imagen = Dibuja(c);
    const int fila = 100 - 60;
    int brillo = 0, primero = 0, ultimo = 0;
    for (int i = 70; i <= 130; ++i) {
      const int gris = Gris(imagen, i, fila);
      if (gris > brillo) brillo = gris, primero = i;
      if (gris == brillo) ultimo = i;
    }
    EXPECT_NEAR((primero + ultimo) / 2.0, 100 + 60 * caso.deriva, 1.0) << caso.tilt;
  }
}

TEST(RejillaDibujo, TiltedGratingsHaveNoHolesAndNoLattice) {
  // Every pixel of the flat inside carries the sine at its own place: b + A cos(2π e x), x
  // across the tilted bars. Setting points turned from a lattice instead leaves background
  // pixels between them and repeats others.
  const double ciclos = 1.0 / 17;
  for (double tilt : {15.0, -15.0, 37.0}) {
    const QImage imagen = Dibuja(Centrada(401, 30, 180, 16, ciclos, tilt));
    const double theta = -tilt * kPi / 180;  // y up
    int huecos = 0, fuera = 0;
    for (int j = 0; j < 401; ++j) {
      for (int i = 0; i < 401; ++i) {
        const double X = i - 200, Y = j - 200;
        if (X * X + Y * Y > 135.0 * 135.0) continue;  // R = 140
        const double senal = 28.8 * std::cos(2 * kPi * ciclos * (X * std::cos(theta) + Y * std::sin(theta)));
        const int gris = Gris(imagen, i, j);
        if (std::abs(gris - (180 + senal)) > 0.5 + 1e-6) ++fuera;
        if (gris == 180 && std::abs(senal) > 1) ++huecos;
      }
    }
    EXPECT_EQ(huecos, 0) << tilt;
    EXPECT_EQ(fuera, 0) << tilt;
  }
}

TEST(RejillaDibujo, WritesTheWholeDestinationAndNothingElse) {
  const EnvolventeRejilla envolvente = CreaEnvolventeRejilla(41, 41, 30.0f, 16.0f);
  EstimuloRejilla estimulo{180, 16.0f, 0.07, 15.0, SentidoInclinacion::TopesIzquierda};
  const int ancho = 37, alto = 23, paso32 = 44;
  std::vector<std::uint32_t> memoria(static_cast<std::size_t>(paso32) * (alto + 1), kCentinela);
  veq::DibujaRejilla(envolvente, estimulo, {memoria.data(), ancho, alto, paso32 * 4});
  for (int j = 0; j <= alto; ++j) {
    for (int i = 0; i < paso32; ++i) {
      EXPECT_EQ(memoria[j * paso32 + i] != kCentinela, i < ancho && j < alto) << i << ", " << j;
    }
  }
  // What cannot be drawn gives the background: an infinite cycle count (no working distance),
  // a contrast that is not a number, a box without size.
  struct Imposible {
    double e;
    float c;
    int lado;
  } imposibles[] = {{INFINITY, 16.0f, 41}, {0.07, NAN, 41}, {0.07, 16.0f, 0}};
  for (const auto& [e, c, lado] : imposibles) {
    QImage imagen(41, 41, QImage::Format_RGB32);
    imagen.fill(kCentinela);
    veq::DibujaRejilla(CreaEnvolventeRejilla(lado, lado, 30.0f, 16.0f),
                       {180, c, e, 15.0, SentidoInclinacion::TopesIzquierda},
                       DestinoDe(imagen));
    for (int j = 0; j < 41; ++j) {
      for (int i = 0; i < 41; ++i) ASSERT_EQ(imagen.pixel(i, j), qRgb(180, 180, 180));
    }
  }
  veq::DibujaRejilla(envolvente, estimulo, {nullptr, 0, 0, 0});
}

TEST(RejillaDibujo, TheGaborPatchTakesTheSameTiltConvention) {
  // A patch drawn the contrast test's way is the patch of the negated tilt, pixel for pixel.
  const veq::EnvolventeGabor envolvente = veq::CreaEnvolvente(151, 151, 0.3f);
  const veq::PaletaGabor paleta = veq::CreaPaleta(180, 10, 40);
  for (double tilt : {15.0, -15.0, 33.3}) {
    QImage izquierda(151, 151, QImage::Format_RGB32), derecha(151, 151, QImage::Format_RGB32);
    veq::Gabor(envolvente, paleta, 0.8f, 0.2, tilt, DestinoDe(izquierda),
               SentidoInclinacion::TopesIzquierda);
    veq::Gabor(envolvente, paleta, 0.8f, 0.2, -tilt, DestinoDe(derecha));
    EXPECT_EQ(izquierda, derecha) << tilt;
  }
}

}  // namespace
