// The help slides of the contrast sensitivity test, drawn for each language: what the patient
// sees and how the tilt is answered, the search and its results (graph, table, stored
// results), and, last (the slide F1 shows over a running test), the keys.
#pragma once

#include "tools/medios/diapositivas.h"

#include <QImage>
#include <vector>

namespace veq::medios {

inline constexpr const char* kAyudaContraste[] = {"Prog/Ayuda/VEQ_CSF", "Prog/Help/VEQ_CSF"};
inline constexpr int kDiapositivasContraste = 3;

std::vector<QImage> DiapositivasContraste(Idioma idioma);

}  // namespace veq::medios
