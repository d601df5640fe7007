#pragma once
// One colour as the suite stores it: red, green and blue, each 0..255.

namespace veq {

struct ColorRGB {
  int r = 0;
  int g = 0;
  int b = 0;
  friend bool operator==(const ColorRGB&, const ColorRGB&) = default;
};

}  // namespace veq
