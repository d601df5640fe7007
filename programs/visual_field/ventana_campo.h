#pragma once
// The visual field test's window, on the base test window alone: its start-up (common settings,
// PrefeCampo or the defaults written once when the first message closes, the hand-over), the
// data and angles panels, the layout of its 13-cell command row in both themes, its language
// texts, and the main-screen preview with the animated fixation mark.

#include "platform/timer.h"
#include "programs/visual_field/colores_campo.h"
#include "programs/visual_field/geometria_campo.h"
#include "programs/visual_field/marcas_campo.h"
#include "programs/visual_field/parametros_campo.h"
#include "shell/ventana_base.h"

#include <optional>

namespace veq {

const DefinicionPrueba& DefinicionCampo();
std::vector<EntradaIdioma> MapaIdiomaCampo();

class VentanaCampo : public VentanaBase {
 public:
  VentanaCampo(const DefinicionPrueba& definicion, const QString& carpetaEjecutable);

  // ---- controls of its own
  platform::PictureButton CmdGraficos{Botones};
  platform::PictureButton CmdFigura{Botones};
  platform::PictureButton CmdCiego{Botones};
  platform::ControlArray<platform::Label> LabelO{FrmDatos, "LabelO"};  // the two switch rows
  platform::Frame FrmAngulos{*this};
  platform::Label LblAngulos{FrmAngulos};
  platform::ControlArray<platform::Label> LabelA{FrmAngulos, "LabelD"};  // rows 1, 2, 11, 12
  platform::ControlArray<platform::TextBox> DatoA{FrmAngulos, "Dato"};
  platform::PictureBox Campo{*this};  // the test board; here the preview
  platform::Shape ShR{Campo};         // the target
  platform::Shape ShC{Campo};         // the central mark as a shape
  platform::Label Fija{Campo};        // the central mark as a character
  platform::Timer Rciego, Rabre, Apaga, Enciende;

  // ---- state
  ParametrosCampo param;
  PantallaFisica pantalla;
  std::optional<EscalaCampo> escala;        // none: the common settings give no screen size
  QString textoPantalla;                    // the screen's size for the maps' legend
  std::optional<AngulosMaximos> angulos;    // none: no size or a distance below 1 cm
  ColoresMedida coloresMedida;
  TamanosFijacion fijacion;
  TipoFijacion tipoMarca = TipoFijacion::Bola;
  CicloMarca ciclo;
  int bordeMarca = 0;  // left edge of the character mark
  bool flashMarca = false;
  int ojo = 0;
  int filaElegida = -1;  // the data-panel row being edited; -1 none
  QString idPaciente = QStringLiteral("0");

  // ---- procedures
  void Form_Load();
  void Carga_Timer();
  void mensajero_Timer();
  bool GrabaPreferencias();
  void CargaIdioma();
  void MuestraDatos();
  void CalculaPantalla();
  void ColocaPantalla();
  void ActualizaOpciones();
  void DibujaMuestra();
  void PreparaFijacion();
  void Rciego_Timer();
  void Rabre_Timer();
  void LabelID_Click();

  // Data and angles panels: a band click or a caption chooses a row, the switch rows toggle,
  // a typed value is taken on Enter or on leaving its box.
  void EligeFila(int fila);
  void FrmDatos_MouseDown(double y);
  void FrmAngulos_MouseDown(double y);
  void LabelO_Click(int indice);
  void Dato1_KeyPress(int fila, int& keyAscii);
  void Dato1_LostFocus(int fila);
  platform::TextBox* cajaDato(int fila);  // nullptr for a row the panels do not show


 protected:
  void DetieneRelojesCapa() override;

 private:
  void creaPropios();
  void DetieneMarcas();
};

}  // namespace veq
