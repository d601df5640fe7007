// The option buttons, the options panel, the save-preferences box and the shell's preference
// file (written by GrabaPreferencias, read by LeePreferencias for the start-up loader).
#include "shell/ventana_prueba.h"

namespace veq {

void VentanaPrueba::ActualizaOpciones() {}
void VentanaPrueba::ParpadeaTactil() {}
void VentanaPrueba::CmdTactil_Click() {}
void VentanaPrueba::CmdPuntero_Click() {}
void VentanaPrueba::CmdFlash_Click() {}
void VentanaPrueba::CmdSonido_Click() {}
void VentanaPrueba::CmdLeyendas_Click() {}
void VentanaPrueba::CmdFijacion_Click() {}
void VentanaPrueba::CmdTipoFija_Click() {}
void VentanaPrueba::CmdLado_Click() {}
void VentanaPrueba::CmdAjustes_Click() {}
void VentanaPrueba::Ojo_Click() {}
void VentanaPrueba::LabelO_Click(int /*fila*/) {}
void VentanaPrueba::FrmOpciones_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
void VentanaPrueba::CmdPrefe_Click() {}
void VentanaPrueba::CmdOKPrefe_Click() { GrabaPreferencias(); }
void VentanaPrueba::CmdCancelPrefe_Click() { FrmPrefe.hide(); }

// Writes the preference file through the program's hook, or the shell's own layout.
bool VentanaPrueba::GrabaPreferencias() {
  const QString ruta = rutas.carpetaPref + def.archivoPreferencias;
  QString error;
  const bool ok = def.grabaPreferencias ? def.grabaPreferencias(*this, ruta, &error)
                                        : EscribePreferencias(ruta, &error);
  return ok;
}

bool VentanaPrueba::LeePreferencias(const QString& /*ruta*/, PreferenciasPrueba& /*prefe*/) {
  return false;
}

bool VentanaPrueba::EscribePreferencias(const QString& /*ruta*/, QString* /*error*/) {
  return false;
}

}  // namespace veq
