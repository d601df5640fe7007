#pragma once
// The syntonic swatch panel as every syntonic panel of the suite lays it out: the named
// swatches in three rows, left to right as the naming lists them, the ten small ones in two
// columns of five at their right, and each name label over its swatch; the labels in the letter
// style or in the Greek style (Symbol letters, set a little higher, "D", "S" and "N" staying in
// Arial where they were).

#include "platform/controls.h"
#include "shell/muestrarios.h"

namespace veq {

// The places, name sizes and tops are the layout's `d`: by default the shell's own (whose
// syntonic places do not depend on the panel's width).
void ColocaMuestrasSyntonic(platform::ControlArray<platform::Label>& muestras,
                            platform::ControlArray<platform::Label>& nombres,
                            const DisposicionMuestrarios& d = MuestrariosComunes(0));
// Places the swatches and gives the labels one naming: captions, faces and tops, as the layout
// `d` sizes and weights them.
void RotulaMuestrasSyntonic(platform::ControlArray<platform::Label>& muestras,
                            platform::ControlArray<platform::Label>& nombres, bool griego,
                            const DisposicionMuestrarios& d = MuestrariosComunes(0));

}  // namespace veq
