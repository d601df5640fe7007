// The help slides of the stereo viewer, drawn for each language: what it shows and how, the
// work screen with the display modes, the presentation screen and its control panel, the keys
// (also the key chart F1 shows) and, last, the first slide the hub's Gabor pairs show instead.
#pragma once

#include "tools/medios/diapositivas.h"

#include <QImage>
#include <vector>

namespace veq::medios {

inline constexpr const char* kAyudaEstereo[] = {"Prog/Ayuda/VEQ_3D", "Prog/Help/VEQ_3D"};
inline constexpr int kDiapositivasEstereo = 5;

std::vector<QImage> DiapositivasEstereo(Idioma idioma);

}  // namespace veq::medios
