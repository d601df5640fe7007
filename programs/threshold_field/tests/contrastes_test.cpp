// The contrast ladder: each level's contrast and text, the disc colours between background and
// target, and the map's grey scale.
#include "programs/threshold_field/contrastes_umbral.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

TEST(ContrastesUmbral, LadderTable) {
  const EscalaUmbral e = CalculaContrastes({0, 0, 128}, {192, 192, 192}, QLatin1Char('.'));
  const char* textos[] = {"", "0.050", "0.063", "0.079", "0.100", "0.126", "0.158", "0.200",
                          "0.251", "0.316", "0.398", "0.501", "0.631", "0.794", "1.000", "1.000"};
  const int grises[] = {0, 240, 242, 239, 235, 230, 223, 215, 204, 191, 174, 153, 127, 94, 52, 0};
  for (int n = 0; n < 16; ++n) {
    EXPECT_EQ(e.textos[size_t(n)], QString::fromLatin1(textos[n])) << n;
    EXPECT_EQ(e.grises[size_t(n)], (ColorRGB{grises[n], grises[n], grises[n]})) << n;
  }
  EXPECT_EQ(e.contrastes[0], 0.0f);
  EXPECT_EQ(e.contrastes[14], 1.0f);
  EXPECT_EQ(e.contrastes[15], 1.0f);
  EXPECT_NEAR(e.contrastes[4], 0.1f, 1e-6);
  EXPECT_NEAR(e.contrastes[1], 0.0501187f, 1e-6);

  // Discs: black at 0, the target exactly at 14, the mix between them rounded per channel.
  EXPECT_EQ(e.colores[0], (ColorRGB{0, 0, 0}));
  EXPECT_EQ(e.colores[1], (ColorRGB{10, 10, 131}));    // 0.0501 of the way
  EXPECT_EQ(e.colores[4], (ColorRGB{19, 19, 134}));    // 19.2, 134.4
  EXPECT_EQ(e.colores[7], (ColorRGB{38, 38, 141}));    // 0.1995: 38.3, 140.8
  EXPECT_EQ(e.colores[14], (ColorRGB{192, 192, 192}));
  EXPECT_EQ(e.coloresMapa[0], (ColorRGB{27, 27, 27}));
  EXPECT_EQ(e.coloresMapa[9], (ColorRGB{27, 255, 80}));
  EXPECT_EQ(e.coloresMapa[15], (ColorRGB{27, 27, 80}));

  EXPECT_EQ(CalculaContrastes({}, {255, 255, 255}, QLatin1Char(',')).textos[9], QStringLiteral("0,316"));
}

}  // namespace
}  // namespace veq
