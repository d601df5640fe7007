#pragma once
// The patient results browser: the right half of the patient management panel.
// Lists the current patient's sessions by date or by test, opens one in its
// program, deletes one.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "common/lista_resultados.h"
#include "platform/controls.h"

namespace veq {

class VentanaHub;

class NavegadorResultados {
 public:
  explicit NavegadorResultados(VentanaHub& hub);

  // Called by the window: layout (with the cover's), theme colours, and the texts of the
  // language (at start and after a change of language).
  void Coloca();
  void AplicaColores();
  void AplicaTextos();

  void Muestra();                // lists the current patient's results in the current view
  void Limpia();                 // clears the lists
  void HabilitaEnlace(bool si);  // the button that opens the picked session in its program
  void BorraSesion();            // deletes the picked session after a question

  enum class Vista { Sesiones = 0, Pruebas = 1 };
  Vista vista() const { return vista_; }
  void CambiaVista(Vista vista);
  // The caption of the delete button for the view (" Borra prueba " or " Borra sesión ").
  QString textoBorra() const;
  bool borradoArmado() const { return armado_; }
  bool enlaceHabilitado() const { return CmdEnlace.enabled(); }
  // The picked result: its test (0..9, -1 for none) and file name.
  int pruebaElegida() const { return prueba_; }
  QString ficheroElegido() const { return fichero_; }
  // The date picked in the sessions view ("yyyy-mm-dd"), empty in the tests view.
  QString fechaElegida() const { return fechaElegida_; }
  // The file whose session a session report covers: the picked result, or the first file of
  // the picked date.
  QString ficheroSesion() const;
  // The test picked in the tests view, -1 for none.
  int pruebaVista() const { return pruebaVista_; }
  // The sessions of the test picked in the tests view, in list order.
  const std::vector<SesionDePrueba>& sesionesPrueba() const { return sesiones_; }
  // The last visual-field result of the picked date (for the viewer), empty for none.
  QString ultimoCampo() const { return ultimoCampo_; }
  // The results folders in test order.
  QStringList carpetas() const;

  // The view headers and their captions, the column titles, the two lists, the link button.
  platform::ControlArray<platform::PictureBox> Picture3;
  std::deque<platform::Label> Label5;  // one on each header
  platform::Label Lab6;
  platform::Label Lab7;
  platform::ListBox ListaSesiones;
  platform::ListBox ListaPruebas;
  platform::CommandButton CmdEnlace;

 private:
  void AlternaVista();
  void ListaFechas();
  void ListaPruebasSesion();
  void ListaPruebasPaciente();
  void ListaSesionesPrueba();
  void ListaPruebas_Click();
  void ListaSesiones_Click();
  void CmdEnlace_Click();
  void EligeResultado(int prueba, const QString& fichero);
  void Desarma();
  void OcultaInformes();
  QStringList codigos() const;

  VentanaHub& hub_;
  Vista vista_ = Vista::Sesiones;
  std::vector<FechaPaciente> fechas_;
  std::vector<PruebaDeFecha> pruebasFecha_;
  std::vector<int> pruebasPaciente_;
  std::vector<SesionDePrueba> sesiones_;
  int prueba_ = -1;
  QString fichero_;
  QString fechaElegida_;
  int pruebaVista_ = -1;  // the test picked in the tests view
  QString ultimoCampo_;
  bool armado_ = false;
};

}  // namespace veq
