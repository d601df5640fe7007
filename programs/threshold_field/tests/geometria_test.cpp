// The grid on screens of several aspects, the points' cells and centres, and the map's hit test
// with the strip left at the right and the bottom.
#include "programs/threshold_field/geometria_umbral.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

TEST(GeometriaUmbral, ColumnsFollowTheScreensAspect) {
  struct Caso {
    float divisiones;
    double ancho, alto;
    Cuadricula c;
  };
  const Caso casos[] = {
      {6, 28800, 16200, {10, 6}},   // 16:9
      {6, 19200, 14400, {8, 6}},    // 4:3
      {6, 24000, 15000, {9, 6}},    // 16:10
      {3, 28800, 16200, {5, 3}},
      {30, 28800, 16200, {53, 30}},
      {6.5f, 28800, 16200, {10, 6}},  // halves to even
      {0, 28800, 16200, {1, 1}},      // never an empty grid
      {1, 9000, 16200, {1, 1}},       // a tall window keeps a column
  };
  for (const Caso& k : casos) {
    EXPECT_EQ(CuadriculaPara(k.divisiones, k.ancho, k.alto), k.c) << k.divisiones << " " << k.ancho << "x" << k.alto;
  }
}

TEST(GeometriaUmbral, PointsRowByRowAndTheirCentres) {
  const Cuadricula c{10, 6};
  const MitadCelda m = MitadesCelda(28800, 16200, c);
  EXPECT_EQ(m, (MitadCelda{1440, 1350}));
  struct Caso {
    int p, fila, columna;
    QPoint centro;
  };
  const Caso casos[] = {{1, 1, 1, {1440, 1350}}, {10, 1, 10, {27360, 1350}}, {11, 2, 1, {1440, 4050}},
                        {60, 6, 10, {27360, 14850}}};
  for (const Caso& k : casos) {
    EXPECT_EQ(c.fila(k.p), k.fila) << k.p;
    EXPECT_EQ(c.columna(k.p), k.columna) << k.p;
    EXPECT_EQ(CentroPunto(k.p, m, c), k.centro) << k.p;
  }
  EXPECT_DOUBLE_EQ(RadioBlanco(20, 16200, 6), 270);
}

TEST(GeometriaUmbral, MapHitTest) {
  const Cuadricula c{10, 6};
  // A 1920 x 1080 window, a 2000-twip button column.
  const GeometriaMapa g = CalculaMapa(28800, 16200, 2000, 28800, 16200, c);
  EXPECT_EQ(g.cuadro, QRect(2000, 562, 26800, 15075));
  EXPECT_EQ(g.mitad, (MitadCelda{1340, 1256}));  // squares 2680 x 2512: a strip of 0 x 3 twips
  struct Caso {
    double x, y;
    int punto;
  };
  const Caso casos[] = {
      {0, 0, 1},         {2679, 2511, 1},   {2680, 0, 2},     {26799, 0, 10},   {0, 2512, 11},
      {26799, 15071, 60},                                                        // last square
      {26800, 0, 0},     {26800, 15071, 0},                                      // right strip
      {0, 15072, 0},     {26799, 15074, 0},                                      // bottom strip
      {-1, 10, 0},       {10, -1, 0},
  };
  for (const Caso& k : casos) EXPECT_EQ(PuntoEnMapa(k.x, k.y, g.mitad, c), k.punto) << k.x << ", " << k.y;

  // A wider strip: 7 columns on 10000 twips leave 10000 - 7 * 1428 = 4 twips at the right.
  const Cuadricula siete{7, 3};
  const MitadCelda m = MitadesCelda(10000, 3000, siete);
  EXPECT_EQ(m, (MitadCelda{714, 500}));
  EXPECT_EQ(PuntoEnMapa(9995, 10, m, siete), 7);
  EXPECT_EQ(PuntoEnMapa(9996, 10, m, siete), 0);
  EXPECT_EQ(PuntoEnMapa(9999, 2999, m, siete), 0);
  EXPECT_EQ(PuntoEnMapa(9995, 2999, m, siete), 21);
}

}  // namespace
}  // namespace veq
