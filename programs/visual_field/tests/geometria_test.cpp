// Screen scale, largest angles, target and mark sizes and the meridian table of the field test.
#include "programs/visual_field/geometria_campo.h"

#include <gtest/gtest.h>
#include <cmath>

namespace veq {
namespace {

TEST(GeometriaCampo, EscalaYTextoDePantalla) {
  const PantallaFisica cm{40, 30, false};
  const std::optional<EscalaCampo> e = CalculaPantalla(28800, 21600, cm);
  ASSERT_TRUE(e);
  EXPECT_FLOAT_EQ(e->kx, 72);
  EXPECT_FLOAT_EQ(e->ky, 72);
  EXPECT_EQ(TextoPantalla(cm, 0, '.'), QStringLiteral("Pantalla de 40 X 30"));

  const PantallaFisica pulgadas{15.75f, 11.81f, true};
  const std::optional<EscalaCampo> p = CalculaPantalla(28800, 21600, pulgadas);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->kx, 72, 0.05);
  EXPECT_NEAR(p->ky, 72, 0.05);
  EXPECT_EQ(TextoPantalla(pulgadas, 0, ','), QStringLiteral("Pantalla de 15,75 X 11,81 pulgadas"));
  EXPECT_EQ(TextoPantalla(pulgadas, 1, '.'), QStringLiteral("Screen of 15.75 X 11.81 inches"));

  // A size of 0 would divide by it: refused.
  EXPECT_FALSE(CalculaPantalla(28800, 21600, {0, 30, false}));
  EXPECT_FALSE(CalculaPantalla(28800, 21600, {40, 0, false}));
}

TEST(GeometriaCampo, AngulosMaximosYRadios) {
  struct Caso {
    PantallaFisica p;
    float distancia;
    float horizontal, vertical;
  };
  const Caso casos[] = {
      {{40, 30, false}, 40, 26.6f, 20.6f},
      {{30, 20, false}, 40, 20.6f, 14.0f},
      {{15.75f, 11.81f, true}, 40, 26.6f, 20.6f},
      {{40, 30, false}, 1, 87.1f, 86.2f},
  };
  for (const Caso& c : casos) {
    const std::optional<AngulosMaximos> a = CalculaAnguloMaximo(c.p, c.distancia);
    ASSERT_TRUE(a) << c.distancia;
    EXPECT_FLOAT_EQ(a->horizontal, c.horizontal) << c.p.ancho;
    EXPECT_FLOAT_EQ(a->vertical, c.vertical) << c.p.alto;
  }
  EXPECT_FALSE(CalculaAnguloMaximo({40, 30, false}, 0));
  EXPECT_FALSE(CalculaAnguloMaximo({40, 30, false}, 0.5f));
  EXPECT_NEAR(RadioAngulo(10, 40, 72), 5078, 1);
  EXPECT_NEAR(Tang(45), 1.0, 1e-6);
}

TEST(GeometriaCampo, TamanosDelBlancoYDeLaMarca) {
  // 40 cm at 40 cm on 28800 x 21600 twips, board of the whole screen.
  const TamanosFijacion t = CalculaFijacion(28800, 21600, 28800, {72, 72}, 40, 4, 3.5f, 0.1f);
  EXPECT_EQ(t.cx, 14400);
  EXPECT_EQ(t.cy, 10800);
  EXPECT_EQ(t.reposoX, 3600);
  EXPECT_EQ(t.reposoY, 2700);
  // tan 3.5 x 400 = 24.46 -> 24 mm; 72 x 24 = 1728 \ 5 = 345.
  EXPECT_EQ(t.rx, 345);
  EXPECT_EQ(t.ry, 345);
  // tan 4 x 400 = 27.97 -> 28 mm; 2016 \ 5 = 403.
  EXPECT_EQ(t.hx, 403);
  EXPECT_EQ(t.hy, 403);
  EXPECT_FLOAT_EQ(t.velocidad, 2880);
  EXPECT_EQ(t.lx, 14400 - 345);
  EXPECT_EQ(t.ly, 10800 - 345);
  // The mark's height takes the vertical scale, the target's both halves the horizontal one.
  const TamanosFijacion u = CalculaFijacion(28800, 21600, 28800, {72, 36}, 40, 4, 3.5f, 0.1f);
  EXPECT_EQ(u.ry, 345);
  EXPECT_EQ(u.hy, 201);
}

TEST(GeometriaCampo, DireccionesDeLosMeridianos) {
  struct Caso {
    int n, ojo;
    std::vector<double> grados;
  };
  const Caso casos[] = {
      {4, 0, {45, 135, 225, 315}},
      {4, 1, {45, 135, 225, 315}},
      {6, 0, {180, 240, 300, 0, 60, 120}},
      {6, 1, {0, 60, 120, 180, 240, 300}},
      {8, 0, {180, 225, 270, 315, 0, 45, 90, 135}},
      {8, 1, {0, 45, 90, 135, 180, 225, 270, 315}},
  };
  for (const Caso& c : casos)
    for (int i = 1; i <= c.n; ++i)
      EXPECT_NEAR(DireccionMeridiano(i, c.n, c.ojo), c.grados[static_cast<size_t>(i - 1)], 1e-9)
          << "N " << c.n << " ojo " << c.ojo << " i " << i;
}

EntradaMeridianos Entrada(int n, int ojo, bool estatico, float maximo) {
  EntradaMeridianos e;
  e.numero = n;
  e.ojo = ojo;
  e.estatico = estatico;
  e.distancia = 40;
  e.kx = 72;
  e.anguloMinimo = 3;
  e.anguloMaximo = maximo;
  e.fijacion = CalculaFijacion(28800, 21600, 28800, {72, 72}, 40, 4, 3.5f, 0.1f);
  return e;
}

TEST(GeometriaCampo, TablaDeMeridianosCinetica) {
  const EntradaMeridianos e = Entrada(8, 1, false, 20);
  const std::vector<Meridiano> m = CalculaMeridianos(e);
  ASSERT_EQ(m.size(), 8u);
  const TamanosFijacion& f = e.fijacion;
  // Left eye, N = 8: meridian 3 is the 90-degree one, starting at (cx, cy - Ly), moving down.
  const Meridiano& arriba = m[2];
  EXPECT_EQ(f.cx + arriba.dx, f.cx);
  EXPECT_EQ(f.cy - arriba.dy, f.cy - f.ly);
  EXPECT_FLOAT_EQ(arriba.vx, 0);
  EXPECT_FLOAT_EQ(arriba.vy, f.velocidad);
  // Meridian 1 (0 degrees) starts at the right limit and moves left.
  EXPECT_EQ(m[0].dx, f.lx);
  EXPECT_FLOAT_EQ(m[0].vx, -f.velocidad);
  // 45 degrees: where the diagonal meets the top edge, then held to the limits.
  EXPECT_EQ(m[1].dx, f.lx < f.cy ? f.lx : f.cy);
  EXPECT_EQ(m[1].dy, f.ly);
  EXPECT_NEAR(m[1].vx, -f.velocidad * std::sqrt(0.5), 0.01);
  EXPECT_NEAR(m[1].vy, f.velocidad * std::sqrt(0.5), 0.01);
  // Minimum points and radii.
  const int rmin = static_cast<int>(std::lround(RadioAngulo(3, 40, 72)));
  EXPECT_EQ(m[0].rmin, rmin);
  EXPECT_EQ(m[0].mx, f.cx + rmin);
  EXPECT_EQ(m[0].my, f.cy);
  EXPECT_EQ(m[2].mx, f.cx);
  EXPECT_EQ(m[2].my, f.cy - rmin);
  // 20 degrees lies on the board: the radius stays as the angle gives it.
  EXPECT_EQ(m[0].rmax, static_cast<int>(std::lround(RadioAngulo(20, 40, 72))));
}

TEST(GeometriaCampo, RadioMaximoMasAllaDelBorde) {
  // 40 degrees is beyond the edge: the largest radius becomes the clamped start point's distance.
  const EntradaMeridianos e = Entrada(4, 0, false, 40);
  const std::vector<Meridiano> m = CalculaMeridianos(e);
  ASSERT_EQ(m.size(), 4u);
  for (const Meridiano& r : m) {
    const double d = std::sqrt(double(r.dx) * r.dx + double(r.dy) * r.dy);
    EXPECT_EQ(r.rmax, static_cast<int>(std::lround(d)));
    EXPECT_LE(std::fabs(r.dx), e.fijacion.lx);
    EXPECT_LE(std::fabs(r.dy), e.fijacion.ly);
  }
  // The static limit point lies at the maximum angle, off the board or not.
  const std::vector<Meridiano> s = CalculaMeridianos(Entrada(4, 0, true, 40));
  const double rmax = RadioAngulo(40, 40, 72);
  EXPECT_NEAR(s[0].dx, rmax * std::cos(M_PI / 4), 1);
  EXPECT_NEAR(s[0].dy, rmax * std::sin(M_PI / 4), 1);
  EXPECT_GT(s[0].dx, e.fijacion.lx);
}

}  // namespace
}  // namespace veq
