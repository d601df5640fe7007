#pragma once
// The threshold field test's window, on the base test window alone: its start-up (common
// settings, colour tables, PrefeUmbral or the defaults written once when the first message
// closes, the hand-over), the eight parameter rows through the shell's panel and slider, the
// six option buttons and the mode switch, the colour panel with its two palettes, the results
// panel and the preview, the test board the run draws on (MotorUmbral), the threshold map where
// the training squares are marked, the save, quit, print and preference boxes, the search panel
// of stored results with the run kept aside while it is open, the help slides and the binaural
// sounds.

#include "common/tabla_colores.h"
#include "programs/threshold_field/dibujo_umbral.h"
#include "programs/threshold_field/motor_umbral.h"
#include "programs/threshold_field/preferencias_umbral.h"
#include "programs/threshold_field/resultado_umbral.h"
#include "shell/ventana_base.h"

#include <optional>

namespace veq {

const DefinicionPrueba& DefinicionUmbral();
std::vector<EntradaIdioma> MapaIdiomaUmbral();
// A limit as the window keeps it: a whole number, a lowest one never letting the row go where
// the test cannot run (negative times, no grid row). A typed limit is kept so before it is
// checked against the other, so the two never meet.
float LimiteTecleadoUmbral(int fila, Limite cual, float tecleado);

// What the search panel keeps aside while stored results are looked at: the whole run, so
// "Cancela" gives it back as it was, unsaved flag included.
struct EstadoGuardadoUmbral {
  QString id;
  std::array<float, FilasUmbral> valor{};
  std::array<int, OpcionesUmbral> opciones{};
  int modoColor = 0;
  int ojo = 0;
  ColoresModos colores{};
  MedidasUmbral medidas;
  QString nombreResultado;
  QString titulo;
  RegistroUmbral leido;  // the head and calibration of the file shown last
};

class VentanaUmbral : public VentanaBase, public VistaUmbral {
 public:
  VentanaUmbral(const DefinicionPrueba& definicion, const QString& carpetaEjecutable);
  ~VentanaUmbral() override;
  using VentanaBase::mensaje;  // the message table's texts, beside the run's message panel

  // ---- controls of its own
  // The option column.
  platform::ControlArray<platform::Image> MarcoOpcion{*this, "MarcoOpcion"};
  platform::PictureButton CmdPuntero{*this};
  platform::PictureButton CmdSonidos{*this};
  platform::PictureButton CmdMarcos{*this};
  platform::PictureButton CmdFijacion{*this};
  platform::PictureButton CmdTipoFija{*this};
  platform::PictureButton CmdMarca{*this};
  // Options panel: the mode of the next run.
  platform::Frame FrmOpciones{*this};
  platform::Label LblOpciones{FrmOpciones};
  platform::ControlArray<platform::Label> LabelO{FrmOpciones, "LabelO"};
  // Colour panel: the mode's name and its four slots.
  platform::Frame FrmColor{*this};
  platform::ControlArray<platform::Label> LblColor{FrmColor, "LblColor"};
  platform::ControlArray<platform::Label> ColFig{FrmColor, "ColFig"};
  platform::ControlArray<platform::Label> LblCol{FrmColor, "LblCol"};
  // The palettes.
  platform::Frame FrmNormal{*this};
  platform::Label LblNormal{FrmNormal};
  platform::Label Label4{FrmNormal};
  platform::ControlArray<platform::Label> ColNor{FrmNormal, "ColNor"};
  platform::Shape ShN{FrmNormal};
  platform::CommandButton CmdVerNor{FrmNormal};
  platform::CommandButton CmdOKNorm{FrmNormal};
  platform::Frame FrmSyntonic{*this};
  platform::Label LblSyntonic{FrmSyntonic};
  platform::ControlArray<platform::Label> ColSyn{FrmSyntonic, "ColSyn"};
  platform::ControlArray<platform::Label> LbSyn{FrmSyntonic, "LbSyn"};
  platform::Shape ShS{FrmSyntonic};
  platform::CommandButton CmdVerSyn{FrmSyntonic};
  platform::CommandButton CmdOKSyn{FrmSyntonic};
  // Results panel: the column heads.
  platform::Label LblPorCiento{FrmResultados};
  platform::Label LblCuenta{FrmResultados};
  // The board (the preview on the main screen) and its captions.
  platform::PictureBox Campo{*this};
  platform::Label LabelListo{Campo};
  platform::Label Pulse{Campo};
  platform::Label Salida{Campo};
  // The re-measure question.
  platform::Frame Aviso{*this};
  platform::ControlArray<platform::Label> LineaAviso{Aviso, "Linea"};  // 6..8
  platform::CommandButton CmdSiB{Aviso};
  platform::CommandButton CmdCancelB{Aviso};
  // The dark screen of F5 and the full-screen colour view.
  platform::PictureBox Syntonic{*this};
  // The threshold map.
  platform::Frame Contenedor{*this};
  platform::Frame Comandos{static_cast<platform::Container&>(Contenedor)};
  platform::CommandButton Command1{Comandos}, Command2{Comandos}, Command3{Comandos}, Command4{Comandos},
      Command5{Comandos};
  platform::ControlArray<platform::Label> Numes{Comandos, "Numes"};
  platform::ControlArray<platform::Label> Coles{Comandos, "Coles"};
  platform::PictureBox Cuadro{static_cast<platform::Container&>(Contenedor)};
  platform::Label OjoMapa{static_cast<platform::Container&>(Contenedor)};
  // The binaural sounds.
  platform::ListBox Binaurales{*this};

  // ---- state
  std::array<int, OpcionesUmbral> opciones{0, 0, 1, 1, 0, 1, 0};
  int modoColor = 0;
  int ojo = 0;
  ColoresModos colores3 = ColoresModosDefecto();
  int limite8Alto = 0, limite8Bajo = 0;  // the pair that belongs to no row, kept for the file
  TablaColores tabla;
  MedidasUmbral medidas;
  MotorUmbral motor{medidas, *this};
  // The board on the display's frame clock where there is one (none offscreen).
  TableroFotogramas fotogramas;
  EscalaUmbral escala;
  VistasMapa vistas;
  MitadCelda mitadMapa;
  bool rapidaMapa = false;
  bool punteroVisible = true;
  bool pantallaOscura_ = false;
  int pickNormal = -1, pickSyntonic = -1;
  std::vector<QString> rutasBinaurales;
  RegistroUmbral leido;  // head and calibration line of the file read last (kept for a rewrite)
  std::optional<EstadoGuardadoUmbral> guardado;
  QStringList fallidosLote;  // files the last listing could not rewrite

  // ---- procedures
  void CargaInicio() override;
  void ColocaPantalla() override;
  platform::Frame* ColocaPanelesCentrales() override;
  void ColocaCajas(double arriba) override;
  void ColocaCabezaYDeslizador();
  void CompletaPantalla() override;
  bool GrabaPreferencias() override;
  bool ComponIdioma(TextosIdioma& archivos, std::vector<TextoFijo>& compuestos) override;
  void TrasIdioma(bool conArchivos) override;
  void CalculaCuadricula();
  void AplicaColores();
  void ActualizaOpciones();
  void DibujaMuestra();
  void MuestraResultados();
  void BorraResultados();
  void CmdInicio_Click();
  ConfigUmbral Configuracion() const;
  const ColoresUmbral& coloresActuales() const { return colores3[size_t(std::clamp(modoColor, 0, 2))]; }

  // Map.
  void CmdAjustes_Click();
  void DibujaMapa();
  void CierraMapa();
  void Cuadro_MouseDown(double x, double y);
  void AlternaModo();

  // Colours.
  void CambiaModo(bool desdeTitulo);
  void EligeColor(int ranura);
  void ColNor_Click(int i);
  void ColSyn_Click(int i);
  void RotulaSyntonic(bool griego);

  // Result file.
  RotulosUmbral Rotulos() const;
  RegistroUmbral RegistroActual() const;
  bool GrabaResultados(QString* error);
  bool LeeResultados();  // nombreResultado from the results folder; false after its message
  void AplicaRegistro(const RegistroUmbral& r);
  void CmdGraba_Click();
  void CmdOKGraba_Click();
  std::optional<QString> NuevoNombre();
  void CmdVuelve_Click();
  void CmdSiF_Click();

  // Search panel.
  void CmdLee_Click();
  void BuscaFicheros() override;
  void ListaFichBusca_Click() override;
  void CmdOKLee_Click() override;
  void CmdBasura_Click() override;
  void CmdCancelaBusca_Click() override;
  void ActualizaInforme();
  void GuardaEstado();
  void RestauraEstado();

  // Print, help, sounds.
  void ImprimePantalla();
  void CargaDiapositivas() override;
  void CmdAyuda_Click();
  void CmdBinaural_Click();
  void Binaurales_Click();

  // The rows the shell's panel edits: row 7 is shown only.
  platform::TextBox* CajaDeFila(int fila) override;
  void PonValorFila(int fila, float valor) override;
  void PonLimiteFila(int fila, Limite cual, float valor) override;
  void FilaCambiada(int fila, CambioFila como) override;
  void AlSoltarDeslizador() override;

  // ---- the view of the run
  void preparaTablero() override;
  void disco(const QPoint& centro, int radio, const ColorRGB& color) override;
  void borra(const QRect& zona) override;
  void muestraPulse(bool visible) override;
  void ayuda(bool visible) override;
  void pantallaOscura() override;
  void alternaPuntero() override;
  void mensaje(int linea1, int linea2, int linea3) override;
  void punto(int posicion, int punto) override;
  void termina(FinUmbral fin) override;
  std::optional<RitmoRampa> empiezaRampa(int pasoMs) override;
  bool muestraPaso() override;
  std::optional<int> pasosAlResponder() override;
  void sueltaRampa() override;

 protected:
  void DetieneRelojesCapa() override;
  void AlCerrarPaneles() override;

 private:
  void creaPropios();
  void conecta();
  void PintaTablero(const QRect& zonaTwips, const ColorRGB& color, bool disco, int radio = 0, QPoint centro = {});
  void MuestraMensajeLineas(const QString& l1, const QString& l2, const QString& l3);
  void FaltaArchivo(const QString& ruta);
  void PonePuntero();
};

}  // namespace veq
