// The hub's help pages, drawn for each language: what the hub is, the cover and its menu, the
// access code and the doctors, choosing a patient, running a test on a patient, and the
// calendar with the help itself. The cover's help opens the first.
#pragma once

#include "tools/medios/diapositivas.h"

#include <QImage>
#include <vector>

namespace veq::medios {

inline constexpr int kPaginasHub = 6;

std::vector<QImage> DiapositivasHub(Idioma idioma);

}  // namespace veq::medios
