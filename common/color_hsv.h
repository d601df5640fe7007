#pragma once
// Colour conversions on the 0..255 scale used by the stimulus palettes and the colour panels.
// The arithmetic is kept as the programs always did it (single precision where the hue is
// worked out, halves rounded to even), because palettes built from it must match the colours
// stored in earlier sessions.

#include "common/color_rgb.h"

namespace veq {

struct ColorHSV {
  int h = 0;
  int s = 0;
  int v = 0;
  friend bool operator==(const ColorHSV&, const ColorHSV&) = default;
};

// Hue, saturation and value, each 0..255. Channels outside 0..255 are clamped first.
ColorHSV RGBtoHSV(int r, int g, int b);

// Red, green and blue, each 0..255. Values outside 0..255 are clamped first.
ColorRGB HSVtoRGB(int h, int s, int v);

}  // namespace veq
