#pragma once
// Patient management: the panel Gestion behind the access code (menu button 0).
// The left half picks, adds, renames, deletes and re-identifies patients; the
// right half is the results browser (navegador.h).
//
// Every change is written to the patient store at once, and only once the change is whole: the
// table in memory takes a change only after the store holding it was written.

#include <QImage>
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "common/cambios_pacientes.h"
#include "common/pacientes.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace veq {

class VentanaHub;

class PantallaGestion {
 public:
  explicit PantallaGestion(VentanaHub& hub);

  // Called by the window: layout (with the cover's), theme colours, and the texts of the
  // language (at start and after a change of language).
  void Coloca();
  void AplicaColores();
  void AplicaTextos();

  void Abre();    // opens the panel (after an accepted access code)
  void Cierra();  // back to the cover

  // ---- state, read by the tests
  bool edicionArmada() const { return editable_; }
  // The ID a join waits a second press for; empty when none does.
  QString unionPendiente() const { return unionConfirmada_; }

 private:
  VentanaHub& hub_;

 public:
  // ---- the panel's left half (on the hub's panel Gestion)
  platform::Label TDoctor1;
  platform::Label LblIDGP;
  platform::TextBox IDGP;
  platform::Label LblNomP;
  platform::TextBox NomP;
  platform::ListBox ListaID;
  // The button strips: the normal row and the editor row, and their hover captions.
  platform::PictureBox Botones1;
  platform::PictureButton CmdSalir{Botones1};
  platform::PictureButton CmdLista{Botones1};
  platform::PictureButton CmdNuevo{Botones1};
  platform::PictureButton CmdInforme{Botones1};
  platform::PictureButton CmdEditor{Botones1};
  platform::PictureButton CmdAyuda{Botones1};
  platform::PictureBox Botones3;
  platform::PictureButton CmdSaleEditor{Botones3};
  platform::PictureButton CmdActualiza{Botones3};
  platform::PictureButton CmdElimina{Botones3};
  platform::PictureButton CmdCambiaID{Botones3};
  platform::PictureButton CmdBorraSesion{Botones3};
  platform::PictureButton CmdAyudaEditor{Botones3};
  // Element 6 names the browser's delete button, whose caption follows the browser's view.
  platform::ControlArray<platform::Label> TexCmd3;

  // ---- the change-ID panel, over the lower part of the list
  platform::PictureBox Cambia;
  platform::Label Label80{Cambia};
  platform::Label Label81{Cambia};
  platform::Label Label82{Cambia};
  platform::Label Label83{Cambia};
  platform::Label Label84{Cambia};
  platform::Label Label85{Cambia};
  platform::TextBox ID1{Cambia};
  platform::TextBox ID2{Cambia};
  platform::CommandButton CmdCambia{Cambia};
  platform::CommandButton CmdCancelC{Cambia};

  // ---- the new-patient panel (full screen, on the window)
  platform::PictureBox NuevoPaciente;
  platform::ControlArray<platform::Label> Label8{NuevoPaciente, "Label8"};
  platform::TextBox IDNP{NuevoPaciente};
  platform::TextBox NomN{NuevoPaciente};
  platform::CommandButton CmdNuevoPaciente{NuevoPaciente};
  platform::CommandButton CmdCancelN{NuevoPaciente};
  platform::Label YaEsta{NuevoPaciente};

  platform::Timer RelojYaesta;

 private:
  // The current patient: the hub's, shown on the cover ("ID:" alone when there is none).
  void FijaActual(const QString& id);
  QString FiltraID(const QString& texto);
  void MuestraPaciente();
  void RellenaListaID();
  void MuestraSoloPaciente(std::size_t indice);
  void AbreNuevoPaciente(const QString& id, const QString& nombre, bool completa);
  // Writes the store as `nueva` holds it; the table takes it only when the write succeeded.
  bool GrabaLista(ListaPacientes nueva);
  bool NombreAceptable(const QString& nombre) const;
  void Avisa(const QString& texto);
  void ActualizaEditor();
  void RestauraCambia();
  bool CambiaIdentificador(const QString& anterior, const QString& nuevo, bool unir);
  DiarioCambio DiarioDelHub() const;

  void ListaID_Click();
  void IDGP_KeyPress(int& keyAscii);
  void CmdNuevo_Click();
  void CmdNuevoPaciente_Click();
  void CmdCancelN_Click();
  void NomP_Click();
  void CmdActualiza_Click();
  void CmdEditor_Click();
  void CmdSaleEditor_Click();
  void CmdElimina_Click();
  void CmdCambiaID_Click();
  void CmdCancelC_Click();
  void CmdCambia_Click();
  void RelojYaesta_Timer();
  void CmdAyuda_Click(int pagina);
  void MuestraAyudaBoton(int elemento);

  bool editable_ = false;      // a patient was picked from the list or the name box clicked
  QString unionConfirmada_;    // the existing ID whose join the next press carries out
  bool existe_ = false;        // what FiltraID found for the last ID
  QString nombreEncontrado_;
  std::vector<std::size_t> lineas_;  // the table index of each line of ListaID
  std::array<QImage, 2> imgEdit_;    // the editor button without and with a current patient
};

}  // namespace veq
