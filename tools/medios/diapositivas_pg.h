// The help slides of the Gabor grid search test, drawn for each language: the board and the
// three clicks, the contrast schedule with its rests, the options and results, and, last (the
// slide F1 shows during a session), the keys.
#pragma once

#include "tools/medios/diapositivas.h"

#include <QImage>
#include <vector>

namespace veq::medios {

inline constexpr const char* kAyudaRejillaGabor[] = {"Prog/Ayuda/VEQ_Patchgrid",
                                                     "Prog/Help/VEQ_Patchgrid"};
inline constexpr int kDiapositivasRejillaGabor = 4;

std::vector<QImage> DiapositivasRejillaGabor(Idioma idioma);

}  // namespace veq::medios
