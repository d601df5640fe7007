// The help slides of the double-Gabor test, drawn for each language: what the patient sees,
// how the answers are given, the options and the staircase, and, last (the slide F1 shows
// during a session), the keys.
#pragma once

#include "tools/medios/diapositivas.h"

#include <QImage>
#include <vector>

namespace veq::medios {

inline constexpr int kDiapositivasGaborDoble = 4;

std::vector<QImage> DiapositivasGaborDoble(Idioma idioma);

}  // namespace veq::medios
