// The preview of the tests whose board shows its patches where the session will (marking,
// grid search): the field is the screen reduced to the room right of the colour panel, with
// the screen's proportions, and the contrast it shows is named in a label of the field's own.
#pragma once

namespace platform {
class Label;
}

namespace veq {

class VentanaPrueba;

struct CampoReducido {
  double ancho = 0;
  double alto = 0;
};

// Places and colours the field below `arriba` and names the contrast shown in `nombre` (the
// other one in the hover caption of the button that switches them).
CampoReducido ColocaCampoReducido(VentanaPrueba& v, double arriba, platform::Label& nombre);

// A patch left in place is framed by its own mean, as when it was drawn: the board colour
// would show it as a square. Nothing is done while no patch is shown.
void EnmarcaMuestraQueQueda(VentanaPrueba& v);

}  // namespace veq
