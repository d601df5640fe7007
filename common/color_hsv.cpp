#include "common/color_hsv.h"

#include <algorithm>

#include "common/numeros.h"

namespace veq {

namespace {

int Acota(int valor) { return std::clamp(valor, 0, 255); }

int Entero(double valor) { return static_cast<int>(Redondea(valor)); }

}  // namespace

ColorHSV RGBtoHSV(int r, int g, int b) {
  r = Acota(r);
  g = Acota(g);
  b = Acota(b);
  const int maximo = std::max({r, g, b});
  const int minimo = std::min({r, g, b});
  const int delta = maximo - minimo;

  ColorHSV hsv;
  hsv.v = maximo;
  hsv.s = maximo == 0 ? 0 : Entero(static_cast<double>(delta) / maximo * 255.0);
  if (delta == 0) return hsv;

  // The sector position is a single, and so is everything worked out from it: a double here
  // moves exact halves (0, 1, 5 gives 161.5) to the other side.
  float x;
  if (r == maximo) {
    x = static_cast<float>(g - b) / static_cast<float>(delta);
    if (x < 0.0f) x += 6.0f;
  } else if (g == maximo) {
    x = static_cast<float>(b - r) / static_cast<float>(delta) + 2.0f;
  } else {
    x = static_cast<float>(r - g) / static_cast<float>(delta) + 4.0f;
  }
  const float tono = x / 6.0f * 255.0f;
  hsv.h = Acota(Entero(tono));
  return hsv;
}

ColorRGB HSVtoRGB(int h, int s, int v) {
  h = Acota(h);
  s = Acota(s);
  v = Acota(v);
  if (v == 0 || s == 0) return {v, v, v};

  const int croma = Entero(static_cast<double>(s) / 255.0 * v);

  // Three sectors of 85 hue steps, each crossed in 43-step halves.
  float e;
  if (h < 85) {
    e = static_cast<float>(h) / 43.0f;
  } else if (h < 170) {
    e = static_cast<float>(h - 85) / 43.0f;
  } else {
    e = static_cast<float>(h - 170) / 43.0f;
  }
  const bool subiendo = e < 1.0f;
  const float medio = subiendo ? static_cast<float>(v) * e : static_cast<float>(v) * (2.0f - e);
  const int intermedio = Entero(medio);

  int puro[3] = {0, 0, 0};  // red, green, blue of the fully saturated colour
  int alto, bajo;           // channel that holds v, channel that holds the intermediate
  if (h < 85) {
    alto = subiendo ? 0 : 1;
    bajo = subiendo ? 1 : 0;
  } else if (h < 170) {
    alto = subiendo ? 1 : 2;
    bajo = subiendo ? 2 : 1;
  } else {
    alto = subiendo ? 2 : 0;
    bajo = subiendo ? 0 : 2;
  }
  puro[alto] = v;
  puro[bajo] = intermedio;

  ColorRGB rgb;
  int* destino[3] = {&rgb.r, &rgb.g, &rgb.b};
  for (int c = 0; c < 3; ++c) {
    *destino[c] = Acota(Entero(static_cast<double>(puro[c]) / v * croma + (v - croma)));
  }
  return rgb;
}

}  // namespace veq
