#include "common/mapa_campo.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cmath>
#include <numbers>

namespace veq {
namespace {

// A map of a 28800 x 21600 twip screen on 288 x 216 pixels: 100 twips a pixel.
constexpr double kAncho = 28800, kAlto = 21600;
const QColor kBlanco(255, 255, 255);
const QColor kVerde(0, 255, 0);
const QColor kRosa(255, 128, 128);

const std::vector<QPoint> kCuadrado{{7200, 5400}, {21600, 5400}, {21600, 16200}, {7200, 16200}};

class MapaCampoTest : public ::testing::Test {
 protected:
  MapaCampoTest() : lienzo_(288, 216) {
    lienzo_.setBackColor(kBlanco);
    EscalaMapaCampo(lienzo_, kAncho, kAlto);
  }
  QColor En(double x, double y) const { return lienzo_.point(x, y).value_or(QColor()); }
  int Cuenta(const QColor& c) const {
    int n = 0;
    for (int y = 0; y < lienzo_.height(); ++y)
      for (int x = 0; x < lienzo_.width(); ++x) n += lienzo_.pixel(x, y) == c.rgb() ? 1 : 0;
    return n;
  }
  platform::Canvas lienzo_;
};

TEST_F(MapaCampoTest, StraightContourIsTheClosedPolygon) {
  DibujaContorno(lienzo_, kCuadrado, kVerde, false);
  EXPECT_EQ(En(14400, 5400), kVerde);   // middle of the top side
  EXPECT_EQ(En(7200, 10800), kVerde);   // middle of the closing side
  EXPECT_EQ(En(14400, 10800), kBlanco);
  EXPECT_EQ(En(14400, 3400), kBlanco);  // nothing outside the square
}

TEST_F(MapaCampoTest, SmoothedContourPassesThroughThePointsAndBulgesBetween) {
  DibujaContorno(lienzo_, kCuadrado, kVerde, true);
  for (const QPoint& p : kCuadrado) EXPECT_EQ(En(p.x(), p.y()), kVerde);
  // Between two corners the curve leaves the straight side outwards.
  EXPECT_EQ(En(14400, 5400), kBlanco);
  int fuera = 0;
  for (double y = 5300; y > 0; y -= 100) fuera += En(14400, y) == kVerde ? 1 : 0;
  EXPECT_GT(fuera, 0);
  EXPECT_EQ(En(14400, 10800), kBlanco);
}

TEST_F(MapaCampoTest, DegenerateContoursAreNotSmoothed) {
  struct Caso {
    const char* nombre;
    std::vector<QPointF> puntos;
  };
  const Caso casos[] = {
      {"no points", {}},
      {"all on one place", {{1000, 1000}, {1000, 1000}, {1000, 1000}}},
      {"a point on both neighbours", {{1000, 1000}, {1000, 1000}, {1000, 1000}, {5000, 9000}}},
  };
  for (const Caso& c : casos) {
    lienzo_.setForeColor(kVerde);
    EXPECT_FALSE(Bezier(lienzo_, c.puntos)) << c.nombre;
    EXPECT_EQ(Cuenta(kVerde), 0) << c.nombre;
  }
  // Two equal neighbours alone do not stop the curve.
  EXPECT_TRUE(Bezier(lienzo_, {{1000, 1000}, {1000, 1000}, {9000, 1000}, {9000, 9000}}));
}

TEST_F(MapaCampoTest, FillStaysInsideItsContour) {
  for (const bool suave : {false, true}) {
    lienzo_.cls();
    DibujaRejilla(lienzo_, 40, 5.67);  // the grid lines cross the contour
    DibujaContorno(lienzo_, kCuadrado, kVerde, suave);
    const QPoint centro = BuscaCentroContorno(kCuadrado, static_cast<int>(kAncho), static_cast<int>(kAlto));
    EXPECT_EQ(centro, QPoint(14400, 10800));
    const long long n = RellenaCurva(lienzo_, centro.x(), centro.y(), kRosa, kVerde);
    EXPECT_GT(n, 0) << suave;
    EXPECT_EQ(En(10000, 8000), kRosa) << suave;
    EXPECT_EQ(En(20000, 15000), kRosa) << suave;
    for (const QPointF fuera : {QPointF(3000, 3000), QPointF(25000, 18000), QPointF(14400, 19000), QPointF(2000, 10800)})
      EXPECT_NE(En(fuera.x(), fuera.y()), kRosa) << suave << " " << fuera.x() << "," << fuera.y();
    // No more than the square's pixels (plus the bulges when smoothed) take the fill.
    EXPECT_LE(n, suave ? 144 * 108 * 3 / 2 : 144 * 108) << suave;
  }
  EXPECT_EQ(RellenaCurva(lienzo_, -5000, 100, kRosa, kVerde), 0);  // outside the map
}

TEST_F(MapaCampoTest, GridRingsAreAtTheEccentricityOfTheirAngle) {
  const double twipsMm = 20;
  DibujaRejilla(lienzo_, 40, twipsMm);
  const QColor rejilla(40, 40, 40);
  const double cx = 14400, cy = 10800;
  EXPECT_EQ(En(cx, 100), rejilla);  // the vertical axis
  EXPECT_EQ(En(100, cy), rejilla);  // the horizontal one
  const double r10 = 40 * std::tan(10 * std::numbers::pi / 180) * 10 * twipsMm;
  EXPECT_EQ(En(cx, cy + r10), rejilla);
  const double r20 = 40 * std::tan(20 * std::numbers::pi / 180) * 10 * twipsMm;
  EXPECT_EQ(En(cx, cy - r20), rejilla);
  EXPECT_EQ(En(cx + 1000, cy + 1850), kBlanco);  // between the two rings

  // The field test draws its maps in a grid colour of its own.
  const QColor propia(30, 30, 30);
  DibujaRejilla(lienzo_, 40, twipsMm, propia);
  EXPECT_EQ(En(cx, 100), propia);
  EXPECT_EQ(En(cx, cy + r10), propia);
  EXPECT_EQ(Cuenta(rejilla), 0);
}

TEST(ColoresCampoTest, HuesTakeTheirLevelOnTheChannelOfTheirOrder) {
  const ColoresCampo c = PreparaColoresCampo(50, {200, 150, 100}, {1, 2, 3});
  EXPECT_EQ(c.gris, QColor(50, 50, 50));
  EXPECT_EQ(c.grisInverso, QColor(205, 205, 205));
  EXPECT_EQ(c.hue[0], c.gris);
  EXPECT_EQ(c.hue[1], QColor(50, 200, 50));
  EXPECT_EQ(c.hue[2], QColor(150, 50, 50));
  EXPECT_EQ(c.hue[3], QColor(50, 50, 100));
  EXPECT_EQ(ColorCampo(8421631), QColor(255, 128, 128));
}

}  // namespace
}  // namespace veq
