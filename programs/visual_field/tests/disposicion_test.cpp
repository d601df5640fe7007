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

TEST(DisposicionCampo, LaPantallaImpresaGuardaSusProporcionesCentrada) {
  struct Caso {
    double w, h, e;
    double anchoEscala, altoEscala, izquierda, arriba;
  };
  const Caso casos[] = {
      // 16:9 on an A4 landscape page (297 / 210): equal bands above and below.
      {28800, 16200, 297.0 / 210, 28800, 20364, 0, 2082},
      // 4:3 on a page of 16:9: bands left and right.
      {15360, 11520, 16.0 / 9, 20480, 11520, 2560, 0},
      // The window's own proportion: it fills the page.
      {28800, 16200, 16.0 / 9, 28800, 16200, 0, 0},
  };
  for (const Caso& c : casos) {
    const EncajePagina r = EncajaEnPagina(c.w, c.h, c.e);
    EXPECT_DOUBLE_EQ(r.anchoEscala, c.anchoEscala) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(r.altoEscala, c.altoEscala) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(r.izquierda, c.izquierda) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(r.arriba, c.arriba) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace veq
