#pragma once
// The measurement colours of the visual field test: a grey (colour 0) and three hues on a
// uniform grey background, all from the grey model a-b-c, the background choice and a level
// and channel order for each hue. Pure arithmetic, so the whole model is one table of cases.

#include "common/color_rgb.h"
#include "common/preferencias_campo.h"

#include <array>

namespace veq {

struct ModeloColorCampo {
  ModeloGris gris;                     // a grey of colour 0, b other channels, c background
  int fondo = 1;                       // p16: 1 the background is grey c, 0 grey 255 - c
  std::array<int, 3> niveles{255, 255, 255};  // hue rows 1 to 3
  std::array<int, 3> ordenes{1, 2, 3};        // the channel of each hue: 1 green, 2 red, 3 blue
  bool operator==(const ModeloColorCampo&) const = default;
};

struct ColoresMedida {
  std::array<int, 5> niveles{};        // level 0 (the grey shown), 1..3 hues, 4 = b
  std::array<ColorRGB, 4> colores{};   // colour 0 grey, 1..3 hues
  std::array<ColorRGB, 2> fondos{};    // the two background swatches: 0 grey 255 - c, 1 grey c
  ColorRGB tablero{};                  // the board's background: swatch `fondo`
};

ColoresMedida CalculaColores(const ModeloColorCampo& m);

// The grey a slider row sets: row 0 drives a (through the background choice), row 4 drives b,
// rows 1 to 3 their hue levels; the value is held to 0..255.
void FijaNivel(ModeloColorCampo& m, int fila, int valor);
// The background slider sets the grey the board shows: c itself, or its complement.
void FijaGrisFondo(ModeloColorCampo& m, int valor);
int GrisFondo(const ModeloColorCampo& m);

// The order button swaps the orders of hue rows 2 and 3 on the first press after the
// preferences panel opened (pulsacion 0), rows 1 and 3 on the next, and so on alternately.
void CambiaOrden(ModeloColorCampo& m, int pulsacion);

}  // namespace veq
