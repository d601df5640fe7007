// The measurement colours from the grey model, the background choice and the hue orders.
#include "programs/visual_field/colores_campo.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

TEST(ColoresCampo, TablaDelModelo) {
  struct Caso {
    ModeloGris gris;
    int fondo;
    std::array<int, 3> niveles, ordenes;
    ColorRGB tablero, color0, color1, color2, color3;
  };
  const Caso casos[] = {
      {{205, 0, 55}, 1, {255, 255, 255}, {1, 2, 3}, {55, 55, 55}, {205, 205, 205}, {0, 255, 0}, {255, 0, 0}, {0, 0, 255}},
      {{205, 0, 55}, 0, {255, 255, 255}, {1, 2, 3}, {200, 200, 200}, {50, 50, 50}, {0, 255, 0}, {255, 0, 0}, {0, 0, 255}},
      {{205, 100, 55}, 1, {255, 128, 64}, {2, 3, 1}, {55, 55, 55}, {205, 205, 205}, {255, 100, 100}, {100, 100, 128}, {100, 64, 100}},
      {{300, -5, 55}, 1, {255, 255, 255}, {1, 2, 3}, {55, 55, 55}, {255, 255, 255}, {0, 255, 0}, {255, 0, 0}, {0, 0, 255}},
  };
  for (const Caso& c : casos) {
    ModeloColorCampo m;
    m.gris = c.gris;
    m.fondo = c.fondo;
    m.niveles = c.niveles;
    m.ordenes = c.ordenes;
    const ColoresMedida k = CalculaColores(m);
    EXPECT_EQ(k.tablero, c.tablero) << c.gris.a << " " << c.fondo;
    EXPECT_EQ(k.colores[0], c.color0) << c.gris.a << " " << c.fondo;
    EXPECT_EQ(k.colores[1], c.color1) << c.gris.b;
    EXPECT_EQ(k.colores[2], c.color2) << c.gris.b;
    EXPECT_EQ(k.colores[3], c.color3) << c.gris.b;
    EXPECT_EQ(k.niveles[4], std::clamp(c.gris.b, 0, 255));
  }
}

TEST(ColoresCampo, DeslizadoresYOrden) {
  ModeloColorCampo m;  // 205-0-55
  m.fondo = 0;
  FijaGrisFondo(m, 30);  // the board shows grey 30: c is its complement
  EXPECT_EQ(m.gris.c, 225);
  EXPECT_EQ(CalculaColores(m).tablero, (ColorRGB{30, 30, 30}));
  EXPECT_EQ(GrisFondo(m), 30);
  FijaNivel(m, 0, 60);  // the grey shown on the dark-background scheme: a = 255 - 60
  EXPECT_EQ(m.gris.a, 195);
  EXPECT_EQ(CalculaColores(m).niveles[0], 60);
  FijaNivel(m, 4, 300);
  EXPECT_EQ(m.gris.b, 255);
  FijaNivel(m, 2, 17);
  EXPECT_EQ(m.niveles[1], 17);

  ModeloColorCampo o;
  CambiaOrden(o, 0);  // rows 2 and 3 swap: colours 2 and 3 become blue and red
  EXPECT_EQ(o.ordenes, (std::array<int, 3>{1, 3, 2}));
  EXPECT_EQ(CalculaColores(o).colores[2], (ColorRGB{0, 0, 255}));
  EXPECT_EQ(CalculaColores(o).colores[3], (ColorRGB{255, 0, 0}));
  CambiaOrden(o, 1);  // then rows 1 and 3
  EXPECT_EQ(o.ordenes, (std::array<int, 3>{2, 3, 1}));
}

}  // namespace
}  // namespace veq
