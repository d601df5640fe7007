// The help slides of the single-figure response test, drawn for each language: what the
// patient sees and answers, the correct-figures panel with the instruction box, the options
// and rests, and, last (the slide F1 shows during a session), the keys.
#pragma once

#include "tools/medios/diapositivas.h"

#include <QImage>
#include <vector>

namespace veq::medios {

inline constexpr const char* kAyudaFiguraSimple[] = {"Prog/Ayuda/VEQ_OvrinFS", "Prog/Help/VEQ_OvrinFS"};
inline constexpr int kDiapositivasFiguraSimple = 4;

std::vector<QImage> DiapositivasFiguraSimple(Idioma idioma);

}  // namespace veq::medios
