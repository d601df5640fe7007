// The blind spot's arithmetic: the expected centres and the starting box of limits, the position
// screen's spot and captions, and the centre in degrees it stores.
#include "programs/visual_field/mancha_ciega.h"

#include "platform/keys.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

namespace key = platform::key;

constexpr EscalaCampo k72{72, 72};

TEST(ManchaCiega, ExpectedCentresAndTheirBoxes) {
  // 40 cm on 28800 x 21600 twips: bx = 40 tan 15 x 720 = 7717, by = 40 tan 1.5 x 720 = 754;
  // the box is 5 degrees wide (2520) and 8 high (4048), both on the horizontal scale.
  const PuntoCiegoEsperado p = CalculaPuntoCiego(28800, 21600, 40, k72, 15, 1.5f);
  EXPECT_EQ(p.bx, 7717);
  EXPECT_EQ(p.by, 754);
  EXPECT_EQ(p.centros[0], QPoint(22117, 11554));
  EXPECT_EQ(p.centros[1], QPoint(6683, 11554));
  EXPECT_EQ(p.limites[1][LimiteDerecho], QPoint(6683 + 1260, 11554));
  EXPECT_EQ(p.limites[1][LimiteIzquierdo], QPoint(6683 - 1260, 11554));
  EXPECT_EQ(p.limites[1][LimiteSuperior], QPoint(6683, 11554 - 2024));
  EXPECT_EQ(p.limites[1][LimiteInferior], QPoint(6683, 11554 + 2024));
  EXPECT_EQ(CentroLimites(p.limites[0]), p.centros[0]);
}

TEST(ManchaCiega, PositionScreenCaptionsAndTheStoredCentre) {
  struct Caso {
    const char* nombre;
    int ojo;
    std::vector<int> teclas;
    QChar separador;
    const char* x;
    const char* y;
    float p11, p12;
  };
  const Caso casos[] = {
      {"left eye as it opens", 1, {}, '.', "X =-107 mm -15.0º", "Y =10 mm 1.5º", 15, 1.5f},
      {"right eye as it opens, comma machine", 0, {}, ',', "X =107 mm 15,0º", "Y =10 mm 1,5º", 15, 1.5f},
      {"left eye, five steps right", 1, {key::Right, key::Right, key::Right, key::Right, key::Right}, '.',
       "X =-106 mm -14.9º", "Y =10 mm 1.5º", 14.9f, 1.5f},
      {"right eye, the spot above the centre line", 0, std::vector<int>(90, key::Up), '.', "X =107 mm 15.0º",
       "Y =-2 mm -0.3º", 15, -0.3f},
      {"other keys leave it", 0, {key::Enter, key::Space, 'A'}, '.', "X =107 mm 15.0º", "Y =10 mm 1.5º", 15, 1.5f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    PosicionCiego p = PosicionInicialCiego(c.ojo, 40, k72, 15, 1.5f);
    for (int t : c.teclas) p = MueveCiego(p, t);
    EXPECT_EQ(RotuloCiego('X', p, k72, 40, c.separador), QString::fromUtf8(c.x));
    EXPECT_EQ(RotuloCiego('Y', p, k72, 40, c.separador), QString::fromUtf8(c.y));
    const CentroCiegoGrados g = GradosCiego(p, k72, 40);
    EXPECT_FLOAT_EQ(g.x, c.p11);
    EXPECT_FLOAT_EQ(g.y, c.p12);
  }
}

}  // namespace
}  // namespace veq
