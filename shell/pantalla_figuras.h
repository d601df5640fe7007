#pragma once
// The figure tests' screen: their panels keep the sizes in twips they were designed with
// (parameter panel 7020 x 7235 with eleven rows of 600, options 4020 x 3035, colours
// 2785 x 4830, results 4215 x 3015, a target panel 3375 x 3015, the binaural list 2535 x 1785),
// side by side with 120-twip gaps, under a 735-twip header and a toolbar of 11 frames; only the
// unit u (a share of the screen height) sizes the buttons, the toolbar's place and the slider.
// Run after the shell's own layout, it places again what it places differently.

#include "shell/muestrarios.h"
#include "shell/ventana_prueba.h"

namespace veq {

struct DisposicionFiguras {
  // The side column's first frame, nearest(arribaColumna × u) from the top.
  double arribaColumna = 3.5;
  // The panel right of the results panel, at the parameter panel's top; nullptr: none.
  platform::Frame* objetivo = nullptr;
};

void ColocaPantallaFiguras(VentanaPrueba& v, const DisposicionFiguras& d);

// The figure tests' swatch panels, 8175 x 3255: the normal swatches in five rows under the title
// with the buttons and the hint at the right; the syntonic ones in three rows of named swatches
// and two columns of small ones at the right.
const DisposicionMuestrarios& MuestrariosFiguras();

// The preview box: from 120 right of the colour panel and 120 under the results panel to 120
// short of the screen's right and bottom edges.
void ColocaCampoFiguras(VentanaPrueba& v);

// The parameter panel's bands: the title (-1) and rows 0 to 10, of equal height.
inline constexpr int kBandasDatosFiguras = 12;
int FilaDatosFiguras(const VentanaPrueba& v, double y);

}  // namespace veq
