#pragma once
// The pictures of the contrast test's own panel buttons, in the look of the suite's buttons:
// the norm editor's switch between sensitivities and contrasts, the frequency and norm tables
// of the settings panel, and the installed default tables.

#include <QImage>

namespace veq {

enum class IconoCSF {
  CambiaSoC,  // sensitivities <-> contrasts
  VerTablas,  // the frequency and norm tables
  Defecto,    // the installed default tables
};

QImage ImagenCSF(IconoCSF icono, int ladoPixeles);

}  // namespace veq
