// The preview of the stimulus: the box Campo with the fixation mark and a patch drawn into
// Pizarra element 2 through common/gabor.h.
#include "shell/ventana_prueba.h"

namespace veq {

void VentanaPrueba::DibujaMuestra(bool nuevoLugar) {
  if (flags.cargando) return;
  if (def.dibujaMuestra) {
    def.dibujaMuestra(*this, nuevoLugar);
    return;
  }
}
void VentanaPrueba::Campo_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
void VentanaPrueba::CreaEnvolvente(int /*caja*/) {}
void VentanaPrueba::CreaPaleta() {}
void VentanaPrueba::Gabor(int /*caja*/, double /*contraste*/, double /*frecuencia*/,
                          double /*inclinacionGrados*/) {}

}  // namespace veq
