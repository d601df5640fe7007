// The help slides of the threshold field test, drawn for each language: what the patient sees
// (a disc rising in contrast at each cell of the grid), the main screen, the threshold map with
// its training squares and, last (the slide F1 shows during a run), the keys.
#pragma once

#include "tools/medios/diapositivas.h"

#include <QImage>
#include <vector>

namespace veq::medios {

// The program looks in its language's help folder + "/VEQ_Umbral".
inline constexpr const char* kAyudaUmbral[] = {"Prog/Ayuda/VEQ_Umbral", "Prog/Help/VEQ_Umbral"};
inline constexpr int kDiapositivasUmbral = 4;

std::vector<QImage> DiapositivasUmbral(Idioma idioma);

}  // namespace veq::medios
