// The layout units of the field test's window.
#include "programs/visual_field/disposicion_campo.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

TEST(DisposicionCampo, UnidadesYFilaDeMandos) {
  struct Caso {
    int alto, ancho;
    int h, a, b, i;
  };
  const Caso casos[] = {{16200, 28800, 972, 1458, 1166, 146}, {11520, 15360, 691, 1037, 830, 103}};
  for (const Caso& c : casos) {
    const UnidadesCampo u = CalculaUnidades(c.alto);
    EXPECT_EQ(u.cabecera, c.h) << c.alto;
    EXPECT_EQ(u.celda, c.a) << c.alto;
    EXPECT_EQ(u.boton, c.b) << c.alto;
    EXPECT_EQ(u.margen, c.i) << c.alto;
    const std::array<int, CeldasFilaCampo> l = IzquierdasFila(c.ancho, u.celda);
    const int anchoFila = l.back() + u.celda - l.front();
    EXPECT_EQ(anchoFila, 13 * c.a);
    // Centred: the two margins differ by at most a twip.
    EXPECT_LE(std::abs(l.front() - (c.ancho - (l.back() + u.celda))), 1) << c.alto;
  }
  EXPECT_EQ(13 * CalculaUnidades(11520).celda, 13481);
}

}  // namespace
}  // namespace veq
