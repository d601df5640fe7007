// The help slides of the visual field test, drawn for each language: what the patient sees,
// the main screen and its options, the preferences panel (the third slide, which the panel's
// own help button shows) and, last, the buttons of the command row.
#pragma once

#include "tools/medios/diapositivas.h"

#include <QImage>
#include <vector>

namespace veq::medios {

// The program looks in its language's help folder + "/VEQ_Campo".
inline constexpr const char* kAyudaCampo[] = {"Prog/Ayuda/VEQ_Campo", "Prog/Help/VEQ_Campo"};
inline constexpr int kDiapositivasCampo = 4;

std::vector<QImage> DiapositivasCampo(Idioma idioma);

}  // namespace veq::medios
