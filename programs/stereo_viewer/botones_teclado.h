#pragma once
// The picture buttons of the presentation screen's control panel: their installed pictures, one
// file per button named after it, in a folder under the program folder. The installation's
// generator writes them; the viewer reads them when it lays its window out.

#include <array>

namespace veq {

inline constexpr char CarpetaBotones3D[] = "Botones3D";  // under <root>Prog/
inline constexpr char ExtensionBotones3D[] = ".png";

inline constexpr std::array<const char*, 12> BotonesTeclado3D = {
    "CmdUp",      "CmdDown",  "CmdIzq",      "CmdDer",    "CmdSwap",  "NivelMenos",
    "NivelMas",   "FiguraMenos", "FiguraMas", "CmdExit",  "CmdSaveF", "CmdBina"};

}  // namespace veq
