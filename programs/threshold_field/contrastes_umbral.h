#pragma once
// The contrast ladder of the threshold test: 14 levels 0.1 log units apart up to full contrast,
// level 15 for an answer during the waiting time, with each level's text, its colour between
// the background and the target, and the map's two scales.

#include "common/color_rgb.h"

#include <QChar>
#include <QString>
#include <array>

namespace veq {

inline constexpr int NivelesRampa = 14;  // the ramp's steps
inline constexpr int NivelEspera = 15;   // seen during the waiting time
inline constexpr int FilasLeyenda = 11;  // the legend shows levels 4..14

struct EscalaUmbral {
  std::array<float, 16> contrastes{};        // 0 for level 0
  std::array<QString, 16> textos;            // "0.050" .. "1.000"; empty for level 0
  std::array<ColorRGB, 15> colores{};        // the board's disc per level 0..14
  std::array<ColorRGB, 16> grises{};         // the map's grey scale
  std::array<ColorRGB, 16> coloresMapa{};    // the map's colour scale (fixed)
};

// The ladder for a colour mode's background and target, texts in `separador`.
EscalaUmbral CalculaContrastes(const ColorRGB& fondo, const ColorRGB& blanco, QChar separador);

}  // namespace veq
