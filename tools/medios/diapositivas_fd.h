// The help slides of the double-figure response test, drawn for each language: what the
// patient sees and answers, the three matching criteria with the instruction box, the options
// and rests, and, last (the slide F1 shows during a session), the keys.
#pragma once

#include "tools/medios/diapositivas.h"

#include <QImage>
#include <vector>

namespace veq::medios {

inline constexpr const char* kAyudaFiguraDoble[] = {"Prog/Ayuda/VEQ_OvrinFD", "Prog/Help/VEQ_OvrinFD"};
inline constexpr int kDiapositivasFiguraDoble = 4;

std::vector<QImage> DiapositivasFiguraDoble(Idioma idioma);

}  // namespace veq::medios
