// The parameter panel and its slider: choosing a row, the knob, the +/- buttons, typed values
// and the editable bounds of each row.
#include "shell/ventana_prueba.h"

namespace veq {

void VentanaPrueba::EligeDato(int /*fila*/) {}
void VentanaPrueba::PreparaDeslizador() {}
void VentanaPrueba::ColocaDeslizador() {}
void VentanaPrueba::OcultaDeslizador() {}
void VentanaPrueba::Dato_Click(int fila) { EligeDato(fila); }
void VentanaPrueba::LabelD_Click(int fila) { EligeDato(fila); }
void VentanaPrueba::FrmDatos_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
void VentanaPrueba::Dato_KeyPress(int /*fila*/, int& /*keyAscii*/) {}
void VentanaPrueba::Dato_LostFocus(int /*fila*/) {}
void VentanaPrueba::Deslizador_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
void VentanaPrueba::Deslizador_MouseMove(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
void VentanaPrueba::Deslizador_MouseUp(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
void VentanaPrueba::DatMas_Click() {}
void VentanaPrueba::DatMenos_Click() {}
void VentanaPrueba::LblMin_Click() {}
void VentanaPrueba::LblMax_Click() {}
void VentanaPrueba::MinValor_KeyPress(int& /*keyAscii*/) {}
void VentanaPrueba::MinValor_LostFocus() {}
void VentanaPrueba::MaxValor_KeyPress(int& /*keyAscii*/) {}
void VentanaPrueba::MaxValor_LostFocus() {}

}  // namespace veq
