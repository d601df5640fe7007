#include "common/color_hsv.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace veq {
namespace {

struct CasoHSV {
  ColorRGB rgb;
  ColorHSV hsv;
  const char* por_que;
};

// Expected values worked out by hand from the conversion's arithmetic, not from the code.
TEST(RGBtoHSV, CasosConocidos) {
  const CasoHSV casos[] = {
      {{255, 0, 0}, {0, 255, 255}, "pure red"},
      {{0, 255, 0}, {85, 255, 255}, "pure green"},
      {{0, 0, 255}, {170, 255, 255}, "pure blue"},
      {{128, 128, 128}, {0, 0, 128}, "grey has no hue nor saturation"},
      {{0, 0, 0}, {0, 0, 0}, "black: max is 0, saturation 0"},
      {{255, 255, 255}, {0, 0, 255}, "white"},
      {{2, 1, 1}, {0, 128, 2}, "saturation 127.5 rounds to the even 128"},
      {{6, 5, 5}, {0, 42, 6}, "saturation 42.5 rounds to the even 42, not 43"},
      {{255, 255, 0}, {42, 255, 255}, "red and green tie: the red rule; hue 42.5 goes to 42"},
      {{0, 255, 255}, {128, 255, 255}, "green and blue tie: the green rule; hue 127.5 goes to 128"},
      {{255, 0, 255}, {212, 255, 255}, "negative sector plus 6; hue 212.5 goes to 212"},
      {{0, 1, 5}, {162, 255, 5}, "single precision keeps 161.5 a half (a double gives 161)"},
      {{255, 0, 1}, {255, 255, 255}, "just below a full turn rounds up to 255"},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(RGBtoHSV(caso.rgb.r, caso.rgb.g, caso.rgb.b), caso.hsv) << caso.por_que;
  }
}

TEST(HSVtoRGB, CasosConocidos) {
  const struct {
    ColorHSV hsv;
    ColorRGB rgb;
    const char* por_que;
  } casos[] = {
      {{0, 255, 255}, {255, 0, 0}, "pure red"},
      {{85, 255, 255}, {0, 255, 0}, "pure green"},
      {{170, 255, 255}, {0, 0, 255}, "pure blue"},
      {{43, 255, 255}, {255, 255, 0}, "e = 1 takes the falling half"},
      {{128, 255, 255}, {0, 255, 255}, "second sector, e = 1"},
      {{21, 255, 200}, {200, 98, 0}, "intermediate 97.67 rounds to 98"},
      {{0, 128, 2}, {2, 1, 1}, "chroma 1.004 rounds to 1"},
      {{10, 128, 4}, {4, 2, 2}, "channel 2.5 rounds to the even 2"},
      {{20, 128, 2}, {2, 2, 1}, "channel 1.5 rounds to the even 2"},
      {{0, 255, 0}, {0, 0, 0}, "value 0 is black whatever the hue"},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(HSVtoRGB(caso.hsv.h, caso.hsv.s, caso.hsv.v), caso.rgb) << caso.por_que;
  }
  for (int h : {0, 60, 128, 200, 255}) {
    EXPECT_EQ(HSVtoRGB(h, 0, 77), (ColorRGB{77, 77, 77})) << "saturation 0, hue " << h;
  }
}

// The palette builder combines a colour's hue and saturation with every value: whatever goes
// in, every channel must stay on the scale and the brightest channel must be the value.
TEST(HSVtoRGB, TodaEntradaDaCanalesEnEscalaYElMayorEsElValor) {
  for (int h = 0; h <= 255; h += 3) {
    for (int s = 0; s <= 255; s += 5) {
      for (int v = 0; v <= 255; v += 7) {
        const ColorRGB c = HSVtoRGB(h, s, v);
        ASSERT_GE(std::min({c.r, c.g, c.b}), 0);
        ASSERT_EQ(std::max({c.r, c.g, c.b}), v) << h << "," << s << "," << v;
      }
    }
  }
}

TEST(ColorHSV, FueraDeEscalaSeAcota) {
  EXPECT_EQ(RGBtoHSV(300, -20, 0), RGBtoHSV(255, 0, 0));
  EXPECT_EQ(HSVtoRGB(400, 300, 999), HSVtoRGB(255, 255, 255));
  EXPECT_EQ(HSVtoRGB(-5, 255, -1), (ColorRGB{0, 0, 0}));
}

// Pure and fully saturated colours come back from a round trip; the stimulus palette depends on
// the background's hue surviving it.
TEST(ColorHSV, IdaYVueltaDeColoresPuros) {
  const ColorRGB puros[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 255, 255}, {77, 77, 77}};
  for (const auto& c : puros) {
    const ColorHSV hsv = RGBtoHSV(c.r, c.g, c.b);
    EXPECT_EQ(HSVtoRGB(hsv.h, hsv.s, hsv.v), c) << c.r << "," << c.g << "," << c.b;
  }
}

}  // namespace
}  // namespace veq
