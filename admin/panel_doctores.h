#pragma once
// The doctor panel, Menu(3): add, change, delete and print the doctors of the doctor store.
// Access codes are never shown: the list and the code box show a mask.

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/controls.h"

namespace veq {

class VentanaAdmin;
struct FichaDoctor;
struct ListaDoctores;

// Why a doctor's data cannot be stored.
enum class ChoqueDoctor { Ninguno, ID, Nombre, Clave, IDNoValido, ClaveNoValida, SinSitio };

// The rules a doctor's data must pass, `propio` being the doctor's own entry in the change mode
// (0-based; compared with nobody else's data): an ID of 1 to 5 characters that can be part of a
// file name, a code of four characters the login takes that is neither the administrator's
// nor the master code, and no ID, name or code that another doctor has (the last clash found,
// entry by entry and within one ID, name, code, names the field).
ChoqueDoctor CompruebaDoctor(const FichaDoctor& ficha, const ListaDoctores& lista, std::optional<std::size_t> propio);

// One row of the list: two blanks, the ID right-aligned in 5, the mask right-aligned in 7,
// three blanks, the name.
QString FilaDoctor(const FichaDoctor& ficha);

class PanelDoctores {
 public:
  explicit PanelDoctores(VentanaAdmin& ventana);

  void Coloca();
  void AplicaColores();
  void AplicaTextos();
  void Abre();
  void RellenaDoctores();

  // ---- state, read by the tests
  QStringList filas() const;
  bool modoNuevo() const { return nuevo_; }
  const QStringList& impreso() const { return impreso_; }

 private:
  VentanaAdmin& v_;

 public:
  platform::PictureBox& Panel;
  platform::Label LbPortada3;
  platform::PictureBox ListaDoctores;
  platform::ListBox ListDoc;
  platform::Image CmdPrintDoctores;
  platform::ControlArray<platform::Label> CabeDoc;
  platform::PictureBox DatosDoctor;
  platform::ControlArray<platform::TextBox> DatDoc;
  platform::ControlArray<platform::Label> LblDoc;
  platform::Label LabelN12, LabelN13, LabelN14, LabelN15, LabelN18;
  platform::PictureBox FrmBorra;
  platform::Label Lineas3, Lineas4;
  platform::CommandButton CmdBorra, CmdCancelB;
  platform::ControlArray<platform::Image> CmdM3;
  platform::ControlArray<platform::Label> LblM3;
  platform::Image ImgAyuda3;

 private:
  void MenuDoctores(int boton);
  void GuardaDoctor();
  void ListDoc_Click();
  void Borra();
  void Imprime();
  void Pistas(bool n12, bool n13, bool n14, bool n15, bool n18);
  void HabilitaBorrar(bool borrar, bool guardar);
  QString clave() const { return clave_; }

  bool nuevo_ = false;
  std::optional<std::size_t> elegido_;
  QString clave_;  // what the masked code box holds
  QStringList impreso_;
};

}  // namespace veq
