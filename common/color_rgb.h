#pragma once
// One colour as the suite stores it: red, green and blue, each 0..255.
#include "platform/color.h"

namespace veq {

struct ColorRGB {
  int r = 0;
  int g = 0;
  int b = 0;
  friend bool operator==(const ColorRGB&, const ColorRGB&) = default;
};

// A stored colour as the controls take it.
constexpr platform::Color ColorDe(const ColorRGB& c) { return platform::rgb(c.r, c.g, c.b); }

}  // namespace veq
