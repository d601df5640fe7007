// The help slides of the Gabor marking test, drawn for each language: the patch rising in
// contrast, the four marking modes, the options and rests, and, last (the slide F1 shows
// during a session), the keys.
#pragma once

#include "tools/medios/diapositivas.h"

#include <QImage>
#include <vector>

namespace veq::medios {

inline constexpr const char* kAyudaMarcaGabor[] = {"Prog/Ayuda/VEQ_Patchmark",
                                                   "Prog/Help/VEQ_Patchmark"};
inline constexpr int kDiapositivasMarcaGabor = 4;

std::vector<QImage> DiapositivasMarcaGabor(Idioma idioma);

}  // namespace veq::medios
