#pragma once
// The visual field test's window, on the base test window alone: its start-up (common settings,
// PrefeCampo or the defaults written once when the first message closes, the hand-over), the
// data and angles panels, the layout of its 13-cell command row and its option column in both
// themes, the hover captions, its language texts, the main-screen preview with the animated
// fixation mark, the full-screen preferences panel with its own preview and the colour model,
// the save-preferences and print boxes, the help slides and the exit.

#include "platform/timer.h"
#include "programs/visual_field/colores_campo.h"
#include "programs/visual_field/geometria_campo.h"
#include "programs/visual_field/marcas_campo.h"
#include "programs/visual_field/parametros_campo.h"
#include "programs/visual_field/busqueda_campo.h"
#include "programs/visual_field/comparacion_campo.h"
#include "programs/visual_field/progreso_campo.h"
#include "programs/visual_field/resultados_campo.h"
#include "shell/ventana_base.h"

#include <QHash>
#include <optional>

namespace veq {

// The preferences slider's two grey modes edit values no box shows: the level of a colour row
// (0 to 4, the last one the grey b) and the grey of the chosen background, each 0 to 255.
inline constexpr int FilaNivelColor = 30;  // + the colour row
inline constexpr int FilaFondoGris = 35;

const DefinicionPrueba& DefinicionCampo();
std::vector<EntradaIdioma> MapaIdiomaCampo();

class VentanaCampo : public VentanaBase {
 public:
  VentanaCampo(const DefinicionPrueba& definicion, const QString& carpetaEjecutable);

  // ---- controls of its own
  platform::PictureButton CmdGraficos{Botones};
  platform::PictureButton CmdFigura{Botones};
  platform::PictureButton CmdCiego{Botones};
  // The option column: legends, sound, false points, smoothing, kinetic or static.
  platform::ControlArray<platform::Image> MarcoOpcion{*this, "MarcoOpcion"};
  platform::PictureButton CmdPausa{*this};
  platform::PictureButton CmdSonido{*this};
  platform::PictureButton CmdFalsos{*this};
  platform::PictureButton CmdInterpola{*this};
  platform::PictureButton CmdDinamico{*this};
  // Results panel: the measured colours and the blind spot.
  platform::Label LbMedida{FrmResultados};
  platform::Label LbCiego{FrmResultados};
  platform::ControlArray<platform::Label> ColMed{FrmResultados, "ColMed"};
  platform::ControlArray<platform::CheckBox> ChkMedida{FrmResultados, "ChkMedida"};
  platform::ControlArray<platform::TextBox> Dato1{FrmDatos, "Dato1"};  // rows 21 and 0
  platform::ControlArray<platform::Label> LabelO{FrmDatos, "LabelO"};  // the two switch rows
  platform::Frame FrmAngulos{*this};
  platform::Label LblAngulos{FrmAngulos};
  platform::ControlArray<platform::Label> LabelA{FrmAngulos, "LabelD"};  // rows 1, 2, 11, 12
  platform::ControlArray<platform::TextBox> DatoA{FrmAngulos, "Dato1"};
  platform::PictureBox Campo{*this};  // the test board; here the preview
  platform::Shape ShR{Campo};         // the target
  platform::Shape ShC{Campo};         // the central mark as a shape
  platform::Label Fija{Campo};        // the central mark as a character
  platform::Timer Rciego, Rabre, Apaga, Enciende;

  // ---- preferences panel (over the whole screen)
  platform::Frame Preferen{*this};
  platform::Label LblPreferencias{Preferen};
  platform::Frame FrmParam{static_cast<platform::Container&>(Preferen)};
  platform::ControlArray<platform::Label> LabelP{FrmParam, "LabelP"};   // rows 0..12, 21; 13 the unit
  platform::ControlArray<platform::TextBox> Dato2{FrmParam, "Dato2"};   // rows 0..12, 21
  platform::Label FrmTiempos{FrmParam};                                 // heading of the time rows
  platform::Frame Frame4{static_cast<platform::Container&>(Preferen)};  // fixation
  platform::ControlArray<platform::OptionButton> OptFija{Frame4, "OptFija"};
  platform::CheckBox ChkFlash{Frame4};
  platform::Frame Frame5{static_cast<platform::Container&>(Preferen)};  // angles
  platform::ControlArray<platform::Label> Label6A{Frame5, "Label6"};    // 1, 2: the largest angles
  platform::Frame Frame8{static_cast<platform::Container&>(Preferen)};  // colours
  platform::ControlArray<platform::Label> ColPer{Frame8, "ColPer"};     // 0..3
  platform::ControlArray<platform::Label> Label3{Frame8, "Label3"};     // levels 0..4
  platform::ControlArray<platform::Label> Label6{Frame8, "Label6"};     // 3, 5, 10..14
  platform::ControlArray<platform::Label> ColFon{Frame8, "ColFon"};     // 0, 1
  platform::Shape ShPer{Frame8};
  platform::Shape ShFon{Frame8};
  platform::CommandButton CmdOrden{Frame8};
  platform::CommandButton CmdElige{Frame8};
  platform::Frame Colores{static_cast<platform::Container&>(Preferen)};  // the colour-choice box
  platform::ControlArray<platform::Label> Elige{Colores, "Elige"};      // 1..3
  platform::ControlArray<platform::Label> Label6C{Colores, "Label6"};   // 8: the hint
  platform::ControlArray<platform::Image> MarcoPrefe{Preferen, "MarcoPrefe"};
  platform::PictureButton CmdGrabaPrefe{Preferen};  // "CmdPrefe" of the panel
  platform::PictureButton CmdAyuda2{Preferen};
  platform::PictureButton CmdHome{Preferen};
  platform::PictureButton CmdDefecto{Preferen};
  platform::ControlArray<platform::Label> TexCmd2{Preferen, "TexCmd2"};  // 0..3
  platform::Label Label5{Preferen};  // the caption of the row the slider edits
  platform::ControlArray<platform::Label> TexCmd4{*this, "TexCmd4"};     // 3: the order button

  // ---- the results panel's cells, the area panel, the maps, the result file
  ResultadosCampo resultados{*this};
  BusquedaCampo busqueda{*this};
  ComparacionCampo comparacion{*this};
  ProgresoCampo progreso{*this};
  // The search panel's bodies are the results search's.
  void BuscaFicheros() override { busqueda.BuscaFicheros(); }
  void ListaFichBusca_Click() override { busqueda.ListaFichBusca_Click(); }
  void CmdOKLee_Click() override { busqueda.CmdOKLee_Click(); }
  void CmdCancelaBusca_Click() override { busqueda.CmdCancelaBusca_Click(); }
  void CmdBasura_Click() override { busqueda.CmdBasura_Click(); }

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
  bool panelPreferencias = false;  // the preferences panel is open
  int pulsacionOrden = 0;          // presses of the order button since the panel opened
  bool eligiendoColor = false;     // the colour-choice box is open
  int colorElegido = 0;            // the swatch picked in it, 1..3; 0 none
  int diapositiva = 0;             // the current help slide
  QString idPaciente = QStringLiteral("0");

  // ---- procedures
  void CargaInicio() override;
  bool GrabaPreferencias() override;
  void PreparaIdioma() override;
  bool ComponIdioma(TextosIdioma& archivos, std::vector<TextoFijo>& compuestos) override;
  void TrasIdioma(bool conArchivos) override;
  void MuestraDatos();
  void CalculaPantalla();
  void ColocaPantalla() override;
  void ActualizaOpciones();
  void DibujaMuestra();
  void PreparaFijacion();
  void Rciego_Timer();
  void Rabre_Timer();
  void AplicaColores();

  // Option icons and hover captions.
  void CmdOpcion_Click(int opcion);  // OpcionSonido.. OpcionInterpola, or -1 the static flag
  void OcultaLeyendas(int hasta = 18);

  // Save-preferences box, print, help, exit.
  void CmdGPrefe_Click();
  void CmdOKPrefe_Click();
  void CmdImprime_Click();
  void CmdOKPrint_Click();
  void ImprimePantalla();
  void CargaDiapositivas() override;
  void CmdAyuda_Click();
  void Ayuda_MouseDown(int indice, int button);
  void Form_Click();
  void CmdVuelve_Click();

  // Preferences panel.
  void CmdAjustes_Click();
  void CmdHome_Click();
  void CmdDefecto_Click();
  void CmdAyuda2_Click();
  void Dato2_KeyPress(int fila, int& keyAscii);
  void Dato2_LostFocus(int fila);
  void LeeDatos();
  void OptFija_Click(int indice);
  void ChkFlash_Click();
  void DibujaMuestraPreferencias();
  void EligeColor(int fila);
  void ColFon_Click(int indice);
  void CmdOrden_Click();
  void CmdElige_Click();
  void Elige_Click(int indice);
  void MuestraOpcionesPreferencias();  // fixation, flash and colour markers from the model

  // Data and angles panels: a band click or a caption chooses a row, the switch rows toggle,
  // a typed value is taken on Enter or on leaving its box.
  void FrmDatos_MouseDown(double y);
  void FrmAngulos_MouseDown(double y);
  void LabelO_Click(int indice);
  void Dato1_KeyPress(int fila, int& keyAscii);
  void Dato1_LostFocus(int fila);
  platform::TextBox* cajaDato(int fila);  // nullptr for a row the panels do not show

  // The rows as the shell's panel, slider and bound boxes edit them: the data and angles
  // panels' boxes, or the preferences panel's while it is open.
  platform::TextBox* CajaDeFila(int fila) override;
  bool FilaDeDeslizador(int fila) override;
  platform::Label* RotuloDeFila(int fila) override;
  float ValorDeFila(int fila) const override;
  void PonValorFila(int fila, float valor) override;
  PasoValor PasoDeValor(int fila) const override;
  float LimiteDeFila(int fila, Limite cual) const override;
  void PonLimiteFila(int fila, Limite cual, float valor) override;
  void AbreLimite(Limite cual) override;
  void AlPrepararDeslizador(int fila) override;
  void FilaElegida(int fila, bool final) override;
  void FilaCambiada(int fila, CambioFila como) override;
  bool PulsaPanelDatos(double y) override;  // its five bands


 protected:
  void DetieneRelojesCapa() override;
  // Leaving a stored result the search panel shows gives the operator's own state back.
  void AlCerrarPaneles() override;

 private:
  void creaPropios();
  void creaPreferencias();
  void conectaPreferencias();
  void colocaPreferencias(int h);
  // The one slider under the angles panel, or under the preferences panel's colour and
  // fixation frames while that panel is open.
  void colocaDeslizador();
  void DetieneMarcas();
  void MuestraDiapositiva(int indice);
  // A value typed into a row's box, held to its limits: false (and a message) when the row
  // refuses it (a working distance below 1 cm, a zero presentation time).
  bool TomaValorFila(int fila, const QString& tecleado);
  // The text each row's box was last given from the table: a box holding another one holds a
  // value typed and not yet confirmed.
  QHash<const platform::TextBox*, QString> textoMostrado_;
};

}  // namespace veq
