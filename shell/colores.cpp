// Colour sets in use, the colour panel, the normal and syntonic swatch panels and the
// full-window view of one colour.
#include "shell/ventana_prueba.h"

namespace veq {

void VentanaPrueba::AplicaColores() {}
void VentanaPrueba::MuestraPanelColor() {}
void VentanaPrueba::EligeColor(int /*destino*/) {}
void VentanaPrueba::RotulaSyntonicLetras() {}
void VentanaPrueba::RotulaSyntonicGriego() {}
void VentanaPrueba::LblColor_Click() {}
void VentanaPrueba::FrmColor_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
void VentanaPrueba::LblCol_Click(int destino) { EligeColor(destino); }
void VentanaPrueba::ColFig_Click(int destino) { EligeColor(destino); }
void VentanaPrueba::ColNor_Click(int /*indice*/) {}
void VentanaPrueba::ColSyn_Click(int /*indice*/) {}
void VentanaPrueba::CmdVerNor_Click() {}
void VentanaPrueba::CmdVerSyn_Click() {}
void VentanaPrueba::Syntonic_Click() {}
void VentanaPrueba::CmdOKNorm_Click() { FrmNormal.hide(); }
void VentanaPrueba::CmdOKSyn_Click() { FrmSyntonic.hide(); }
void VentanaPrueba::LblSyntonic_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}

}  // namespace veq
