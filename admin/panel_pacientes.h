#pragma once
// The patient panels: Menu(2), the list with its test counts and the editor (name, ID, join,
// delete, order, print), and Menu(1), a new patient. Every change goes through the patient
// store's common transactions, as the hub's changes do; an ID change takes the patient's
// result files along and is refused when one of their new names is taken.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>

#include "platform/controls.h"
#include "platform/timer.h"

namespace veq {

class VentanaAdmin;
struct FichaPaciente;

// One row of the list: two blanks, the ID padded to 12 characters in all, the name, and the
// count ending at character 58 (at least one blank before it).
QString FilaPaciente(const FichaPaciente& ficha, int pruebas);

class PanelPacientes {
 public:
  explicit PanelPacientes(VentanaAdmin& ventana);

  void Coloca();
  void AplicaColores();
  void AplicaTextos();
  void Abre();
  void RellenaListaID();
  void OcultaAvisos();

  // ---- state, read by the tests
  QStringList filas() const;
  std::optional<std::size_t> elegido() const { return elegido_; }
  // The lines the last print sent.
  const QStringList& impreso() const { return impreso_; }

 private:
  VentanaAdmin& v_;

 public:
  // Menu(2)
  platform::PictureBox& Panel;
  platform::Label LbPortada2;
  platform::PictureBox ListaPacientes;
  platform::ListBox ListPac;
  platform::Image CmdPrintPacientes;
  platform::ControlArray<platform::Label> CabePac;
  platform::Image Opcion;
  platform::PictureBox DatosPaciente;
  platform::TextBox DNI0;
  platform::TextBox Nombre0;
  platform::Label NumPruebas;
  platform::Label LabelN1, LabelN2, LabelN16, LabelN17;
  platform::Label YaEsta;
  platform::PictureBox UnePacientes;
  platform::Label MensaUne;
  platform::CommandButton CmdUnePac, CmdCancelUne;
  platform::PictureBox FrmBorra;
  platform::Label Lineas3, Lineas4;
  platform::CommandButton CmdBorra, CmdCancelB;
  platform::ControlArray<platform::Image> CmdM2;
  platform::ControlArray<platform::Label> LblM2;
  platform::Image ImgAyuda2;
  // Menu(1)
  platform::PictureBox& Nuevo;
  platform::Label LbPortada1;
  platform::PictureBox FrmNuevo;
  platform::TextBox DNI1;
  platform::TextBox Nombre1;
  platform::Label LabelN8, LabelN9;
  platform::Label YaEsta2;
  platform::Image CmdIncluye;
  platform::Label LblIncluye;
  platform::Image CmdM1;
  platform::Image ImgAyuda6;

  platform::Timer RelojYaesta;

 private:
  void MenuPacientes(int boton);
  void IncluyePaciente();
  void ModificaPaciente();
  void CambiaID(const QString& anterior, const QString& nuevo, const QString& nombre, bool unir);
  void ListPac_Click();
  void Ordena(bool porID);
  void Borra();
  void Imprime();
  void Avisa(bool invalido);
  void HabilitaEdicion(bool si);
  // After a stored change: the new table in memory, the panel shown, the message.
  void Aplica(const struct ResultadoCambio& r, const QString& linea0, const QString& linea2);

  std::optional<std::size_t> elegido_;
  QString pendienteAnterior_, pendienteNuevo_, pendienteNombre_;  // the join asked about
  QStringList impreso_;
};

}  // namespace veq
