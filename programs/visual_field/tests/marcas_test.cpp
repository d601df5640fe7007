// The fixation marks' cycles, intervals and font sizes.
#include "programs/visual_field/marcas_campo.h"

#include <gtest/gtest.h>
#include <vector>

namespace veq {
namespace {

std::vector<int> Ticks(TipoFijacion tipo, int n) {
  CicloMarca c = IniciaCiclo(tipo);
  std::vector<int> v;
  for (int i = 0; i < n; ++i) {
    AvanzaCiclo(tipo, c);
    v.push_back(c.valor);
  }
  return v;
}

// The number of ticks after which the values repeat, from the first time the mark is at its
// first value.
int Periodo(TipoFijacion tipo) {
  const std::vector<int> v = Ticks(tipo, 400);
  const int primero = IniciaCiclo(tipo).primero;
  size_t inicio = 0;
  while (v[inicio] != primero) ++inicio;
  for (int p = 1; p < 200; ++p) {
    bool igual = true;
    for (size_t i = inicio; i + static_cast<size_t>(p) < v.size() && igual; ++i) igual = v[i] == v[i + static_cast<size_t>(p)];
    if (igual) return p;
  }
  return 0;
}

TEST(MarcasCampo, Ciclos) {
  EXPECT_EQ(Periodo(TipoFijacion::Reloj), 12);
  EXPECT_EQ(Periodo(TipoFijacion::Numero), 10);
  EXPECT_EQ(Periodo(TipoFijacion::Aro), 83);
  EXPECT_EQ(Periodo(TipoFijacion::Latido), 23);

  EXPECT_EQ(Ticks(TipoFijacion::Reloj, 13),
            (std::vector<int>{184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 183, 184}));
  EXPECT_EQ(Ticks(TipoFijacion::Numero, 10).back(), 48);
  // The ring from 20 up past 40 and down to 0 twice.
  const std::vector<int> aro = Ticks(TipoFijacion::Aro, 64);
  EXPECT_EQ(aro[0], 21);
  EXPECT_EQ(aro[20], 41);
  EXPECT_EQ(aro[21], 40);
  EXPECT_EQ(aro[61], 0);
  EXPECT_EQ(aro[62], 0);
  EXPECT_EQ(aro[63], 1);
  // The heartbeat jumps to 35 on its first tick, then swings between 35 and 46.
  const std::vector<int> latido = Ticks(TipoFijacion::Latido, 14);
  EXPECT_EQ(latido[0], 35);
  EXPECT_EQ(latido[11], 46);
  EXPECT_EQ(latido[12], 45);
}

TEST(MarcasCampo, LugaresIntervalosYTamanos) {
  struct Caso {
    int codigo, desplazamiento;
  };
  for (const Caso c : {Caso{183, 0}, Caso{188, 0}, Caso{189, 15}, Caso{193, 15}, Caso{194, 0}, Caso{48, 0}})
    EXPECT_EQ(DesplazamientoCaracter(c.codigo), c.desplazamiento) << c.codigo;
  EXPECT_EQ(MitadMarca(403, 40), 403);
  EXPECT_EQ(MitadMarca(403, 0), 0);
  EXPECT_EQ(MitadMarca(400, 46), 460);

  EXPECT_EQ(IntervaloMarca(TipoFijacion::Reloj, 1.5f), 1500);
  EXPECT_EQ(IntervaloMarca(TipoFijacion::Aro, 1.5f), 75);
  EXPECT_EQ(IntervaloMarca(TipoFijacion::Latido, 0.01f), 0);  // 0.5 ms rounds to no tick
  EXPECT_EQ(IntervaloMarca(TipoFijacion::Numero, 0), 0);      // p7 = 0: the mark stays still
  EXPECT_EQ(IntervaloMarca(TipoFijacion::Bola, 1.5f), 0);
  EXPECT_EQ(IntervaloApagado(true, 1.3f), 1300);
  EXPECT_EQ(IntervaloApagado(true, 0), 0);  // p8 = 0: the ball does not flash
  EXPECT_EQ(IntervaloApagado(false, 1.3f), 0);

  // A character 20 twips per point high: 3 x hy = 600 fits size 30.
  auto alto = [](int t) { return 20.0 * t; };
  EXPECT_EQ(TamanoFuenteMarca(TipoFijacion::Reloj, 200, alto), 30);
  EXPECT_EQ(TamanoFuenteMarca(TipoFijacion::Numero, 200, alto), 30);
  EXPECT_EQ(TamanoFuenteMarca(TipoFijacion::Reloj, 10000, alto), 72);
  EXPECT_EQ(TamanoFuenteMarca(TipoFijacion::Numero, 10000, alto), 40);
  // Nothing fits: size 4. The clock still tries size 5, the digits stop at 6.
  EXPECT_EQ(TamanoFuenteMarca(TipoFijacion::Reloj, 34, alto), 5);
  EXPECT_EQ(TamanoFuenteMarca(TipoFijacion::Numero, 34, alto), 4);
  EXPECT_EQ(TamanoFuenteMarca(TipoFijacion::Numero, 1, alto), 4);
}

}  // namespace
}  // namespace veq
