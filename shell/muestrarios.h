#pragma once
// Where the parts of the two swatch panels (normal and syntonic colours) stand, in twips inside
// their panel: the panels' size, their titles, buttons and hint, every swatch by its index, and
// the syntonic names over their swatches. A program declares its own (Disposicion::muestrarios);
// without one the panels are as wide as the options panel, the normal swatches in rows of eight.

#include <array>
#include <vector>

namespace veq {

struct RectanguloTwips {
  double izquierda = 0, arriba = 0, ancho = 0, alto = 0;
};

struct DisposicionMuestrarios {
  double ancho = 0, alto = 0;  // each of the two panels
  RectanguloTwips tituloNormal, tituloSyntonic;  // LblNormal, LblSyntonic
  RectanguloTwips indicacion;                    // Label4, on the normal panel
  RectanguloTwips verNormal, cerrarNormal;       // CmdVerNor, CmdOKNorm
  RectanguloTwips verSyntonic, cerrarSyntonic;   // CmdVerSyn, CmdOKSyn
  double puntosBotones = 0;                      // the four buttons' size; 0: as they were made
  std::vector<RectanguloTwips> normales;         // ColNor by index
  std::vector<RectanguloTwips> syntonic;         // ColSyn by index
  // A name label stands centred over its swatch, this wide and high, its top by label row in
  // the letter and in the Greek naming; names 21 and 22 share swatch 21, meeting at juntaNombres
  // (below 0: the swatch's middle).
  double anchoNombre = 0, altoNombre = 0;
  std::array<double, 3> arribaLetras{}, arribaGriego{};
  double juntaNombres = -1;
  double puntosNombre = 0;       // names in the Symbol face (and their letter codes)
  double puntosNombreArial = 0;  // the names that are no Greek letters
};

// The panels as wide as the options panel (`ancho`), 5400 high: the normal swatches in rows of
// eight, the syntonic ones in three rows 480 apart with the small ones in two columns after.
DisposicionMuestrarios MuestrariosComunes(double ancho);

}  // namespace veq
