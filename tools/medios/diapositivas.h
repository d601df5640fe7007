// The help slides of the single-Gabor test, drawn for each language: what the patient sees,
// how the answers are given, the parameters and the staircase, the results and, last (the
// slide F1 shows during a session), the keys.
#pragma once

#include <QImage>
#include <QSize>
#include <vector>

namespace veq::medios {

enum class Idioma { Espanol, Ingles };

// Size of every slide: it fits a 1024 x 768 screen with room around it.
inline constexpr QSize kTamanoDiapositiva(900, 640);

std::vector<QImage> DiapositivasGabor(Idioma idioma);

}  // namespace veq::medios
