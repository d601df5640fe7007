// The grid of the board: its size on two screens and a portrait one, the sizes it refuses, the
// cell under a click, where a patch is painted, and the placement's rules over many seeds,
// its bound and its fixed arrangement.
#include "programs/gabor_grid/rejilla_pg.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

// 1024 × 768 and 1920 × 1080 pixels, and 768 × 1024 standing, in twips.
constexpr int k43Ancho = 15360, k43Alto = 11520;
constexpr int k169Ancho = 28800, k169Alto = 16200;

TEST(Rejilla, SizesOnEachScreen) {
  struct Caso {
    const char* nombre;
    int ancho, alto;
    float tamano;
    int s, filas, altoFila, columnas, anchoColumna;
  };
  const Caso casos[] = {
      // W × rows \ H is exactly 32 here: whole numbers keep it from falling to 31 first.
      {"4:3 size 2", k43Ancho, k43Alto, 2, 230, 24, 480, 31, 495},
      {"16:9 size 2", k169Ancho, k169Alto, 2, 324, 24, 675, 41, 702},
      {"portrait size 2", k43Alto, k43Ancho, 2, 307, 24, 640, 17, 678},
      {"4:3 size 8, the smallest grid", k43Ancho, k43Alto, 8, 921, 5, 2304, 5, 3072},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    RechazoRejilla porque = RechazoRejilla::SinPantalla;
    const std::optional<GeometriaRejilla> g = CalculaRejilla(c.ancho, c.alto, c.tamano, &porque);
    ASSERT_TRUE(g);
    EXPECT_EQ(porque, RechazoRejilla::Ninguno);
    EXPECT_EQ(g->s, c.s);
    EXPECT_EQ(g->filas, c.filas);
    EXPECT_EQ(g->altoFila, c.altoFila);
    EXPECT_EQ(g->columnas, c.columnas);
    EXPECT_EQ(g->anchoColumna, c.anchoColumna);
  }
  // The trial's own half-size is equal or one twip apart.
  EXPECT_EQ(MitadParcheEnsayo(2, k43Alto), 230);
  EXPECT_EQ(MitadParcheEnsayo(8, k43Alto), 921);
}

TEST(Rejilla, SizesThatCannotTakeNinePatchesAreRefused) {
  struct Caso {
    const char* nombre;
    int ancho, alto;
    float tamano;
    RechazoRejilla porque;
  };
  const Caso casos[] = {
      {"size 9: 2 x 2 inner cells", k43Ancho, k43Alto, 9, RechazoRejilla::PocasCeldas},
      {"size 12: one inner cell", k43Ancho, k43Alto, 12, RechazoRejilla::PocasCeldas},
      {"size 20: one row", k43Ancho, k43Alto, 20, RechazoRejilla::SinFilas},
      {"size 30: no row", k43Ancho, k43Alto, 30, RechazoRejilla::SinFilas},
      {"size 0: no patch", k43Ancho, k43Alto, 0, RechazoRejilla::SinFilas},
      {"no board", 0, k43Alto, 2, RechazoRejilla::SinPantalla},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    RechazoRejilla porque = RechazoRejilla::Ninguno;
    EXPECT_FALSE(CalculaRejilla(c.ancho, c.alto, c.tamano, &porque));
    EXPECT_EQ(porque, c.porque);
  }
}

TEST(Rejilla, TheCellUnderAClick) {
  const GeometriaRejilla g43 = *CalculaRejilla(k43Ancho, k43Alto, 2);     // 495 × 480 cells
  const GeometriaRejilla g169 = *CalculaRejilla(k169Ancho, k169Alto, 2);  // 702 × 675 cells
  struct Caso {
    const GeometriaRejilla* g;
    double x, y;
    Celda celda;
  };
  const Caso casos[] = {
      {&g43, 0, 0, {1, 1}},
      {&g43, 494, 479, {1, 1}},
      {&g43, 495, 480, {2, 2}},
      {&g43, 494.6, 479.6, {2, 2}},  // rounded to whole twips first
      {&g43, 7000, 5000, {11, 15}},
      {&g43, 15359, 11519, {24, 32}},  // past the last column: off the grid
      {&g43, -1, 5, {0, 0}},
      {&g169, 3511, 2025, {4, 6}},
      {&g169, 28799, 16199, {24, 42}},
      {&g169, 701, 674, {1, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(CeldaBajo(*c.g, c.x, c.y), c.celda);
  }
  // A patch is centred in its cell.
  const LugarParche lugar = LugarDeCelda(g43, {2, 2});
  EXPECT_EQ(lugar.izquierda, 495 + 247 - 230);
  EXPECT_EQ(lugar.arriba, 480 + 240 - 230);
}

TEST(Rejilla, PlacementsKeepTheRulesAndEndWithinTheirTries) {
  const std::pair<int, int> pantallas[] = {{k43Ancho, k43Alto}, {k43Alto, k43Ancho}};
  const float tamanos[] = {2, 8};
  for (const auto& [ancho, alto] : pantallas) {
    for (float tamano : tamanos) {
      const std::optional<GeometriaRejilla> g = CalculaRejilla(ancho, alto, tamano);
      if (!g) continue;  // size 8 standing: too few columns
      SCOPED_TRACE(testing::Message() << ancho << " x " << alto << " size " << tamano);
      TablaRejilla tabla(g->filas, g->columnas);
      platform::Random azar(7);
      for (int i = 0; i < 2000; ++i) {
        const Colocacion c = ColocaGabores(tabla, azar);
        ASSERT_TRUE(ColocacionValida(tabla)) << "placement " << i;
        ASSERT_LE(c.intentos, kIntentosColocacion);
        EXPECT_EQ(tabla.ocupadas(), 9);
      }
    }
  }
}

TEST(Rejilla, TheFixedArrangementKeepsTheRulesOnEveryAcceptedShape) {
  // (rows, columns): the inner cells of each shape are (rows - 2) × (columns - 2) >= 9.
  const std::pair<int, int> formas[] = {{5, 5}, {3, 11}, {4, 7}, {7, 4}, {11, 3},
                                        {4, 9}, {7, 5}, {24, 31}, {24, 17}, {3, 40}};
  for (const auto& [filas, columnas] : formas) {
    SCOPED_TRACE(testing::Message() << filas << " x " << columnas);
    TablaRejilla tabla(filas, columnas);
    ColocacionDeReserva(tabla);
    EXPECT_TRUE(ColocacionValida(tabla));
  }
  // The checker itself: two copies of a tilt corner to corner, and a patch on the outer ring.
  TablaRejilla tabla(5, 5);
  ColocacionDeReserva(tabla);
  // Columns 2, 3, 4 hold templates 1, 2, 3; swapping the tops of the first two puts template 1
  // at (2, 3) and (3, 2), corner to corner.
  tabla.pon(2, 2, 2);
  tabla.pon(2, 3, 1);
  EXPECT_FALSE(ColocacionValida(tabla));
  ColocacionDeReserva(tabla);
  tabla.pon(1, 3, tabla.en(2, 2));
  tabla.pon(2, 2, 0);
  EXPECT_FALSE(ColocacionValida(tabla));
}

}  // namespace
}  // namespace veq
