#pragma once
// The contrast test's window, on the base test window alone: its start-up (common settings,
// hand-over, standard and automatic modes, PrefeCSF or the defaults written once when the first
// message closes), the data panel with the manual grating and the eye boxes, the settings
// panel with its calibration preview, the instruction screen, the test screen answered by keys
// and the panel between eyes. The test itself runs in ControlCSF; the window is its view.

#include "platform/timer.h"
#include "programs/contrast/arranque_csf.h"
#include "programs/contrast/control_csf.h"
#include "programs/contrast/disposicion_csf.h"
#include "programs/contrast/editor_csf.h"
#include "programs/contrast/grafico_csf.h"
#include "programs/contrast/pagina_csf.h"
#include "programs/contrast/resultado_csf.h"
#include "shell/tablero_fotogramas.h"
#include "shell/ventana_base.h"

#include <optional>

namespace veq {

const DefinicionPrueba& DefinicionCSF();
std::vector<EntradaIdioma> MapaIdiomaCSF();

class VentanaCSF : public VentanaBase, public VistaCSF {
 public:
  VentanaCSF(const DefinicionPrueba& definicion, const QString& carpetaEjecutable);

  // ---- controls of its own
  platform::PictureBox Figura{*this};  // the grating
  platform::Label FyC{*this};          // the frequency and contrast legend of the test screen
  platform::Label Espera{*this};
  platform::Label NuevaF{*this};
  platform::Label Leyenda{*this};      // the settings panel's instruction
  // Data panel: rows 0..2 on striped bands, the manual grating, the eyes.
  platform::ControlArray<platform::Shape> ShD{FrmDatos, "ShD"};  // bands 0..2, title 3
  platform::CommandButton CmdIzda{FrmDatos};
  platform::CommandButton CmdCentro{FrmDatos};
  platform::CommandButton CmdDcha{FrmDatos};
  platform::CommandButton CmdNada{FrmDatos};
  platform::Label Frame2{FrmDatos};
  platform::ControlArray<platform::CheckBox> ChkOjo{FrmDatos, "ChkOjo"};
  // The option buttons in their frames at the left edge: sound, pointer, legend.
  platform::Image MSonido{*this};
  platform::Image Mpuntero{*this};
  platform::Image Mleyendas{*this};
  platform::PictureButton CmdSonido{*this};
  platform::PictureButton CmdPuntero{*this};
  platform::PictureButton CmdLeyendas{*this};
  // Settings panel: rows 3..8 and the figure's pixels on striped bands.
  platform::Frame FrmCalibra{*this};
  platform::ControlArray<platform::Shape> ShS{FrmCalibra, "ShS"};  // bands 0..6, title 9
  platform::Label LblCalibra{FrmCalibra};
  platform::ControlArray<platform::Label> LabelC{FrmCalibra, "LabelD"};
  platform::ControlArray<platform::TextBox> DatoC{FrmCalibra, "Dato"};
  platform::Label Pixeles{FrmCalibra};
  // The grey bar with the background arrow, and the largest contrast.
  platform::Frame FrmCuadro{*this};
  platform::PictureBox Fondue{FrmCuadro};
  platform::ControlArray<platform::Label> LblCon{FrmCuadro, "LblCon"};
  platform::Line Line1{FrmCuadro}, Line2{FrmCuadro}, Line3{FrmCuadro};
  // The 12 c/deg strip under the figure.
  platform::PictureBox Franja{*this};
  platform::Label LabelFranja{*this};
  // The values table: 15 cells (eye × frequency) and "Medida".
  platform::Frame FrmValores{*this};
  platform::ControlArray<platform::TextBox> EdCurva{FrmValores, "EdCurva"};
  platform::Label LblComprueba{FrmValores};
  // Instruction screen.
  platform::Frame Aviso{*this};
  platform::Frame Maviso{static_cast<platform::Container&>(Aviso)};
  platform::ControlArray<platform::Label> LblAviso{Maviso, "LblAviso"};
  // Between eyes.
  platform::Frame Detencion{*this};
  platform::Label Label8{Detencion};
  platform::CommandButton CmdSigue{Detencion};
  platform::CommandButton CmdRepite{Detencion};
  platform::CommandButton CmdTermina{Detencion};
  // The sensitivity graph.
  platform::PictureBox Grafico{*this};
  // The graph's options beside it, with its print and clipboard boxes.
  platform::Frame FrmOpciones{*this};
  platform::Label LblOpciones{FrmOpciones};
  platform::ControlArray<platform::OptionButton> OptGojo{FrmOpciones, "OptGojo"};
  platform::CheckBox ChkNumeros{FrmOpciones};
  platform::CheckBox ChkColor{FrmOpciones};
  platform::CheckBox ChkID{FrmOpciones};
  platform::CheckBox ChkLogo{FrmOpciones};
  platform::Label LblImprimeGrafico{FrmOpciones};
  platform::Label LblClipboard{FrmOpciones};
  // The graph's A4 print page, shown over the window.
  platform::PictureBox FormDibujo{*this};
  platform::PictureButton CmdPrint{FormDibujo};
  platform::Label TexPrintG{FormDibujo};
  // The page's own "sent to the printer" box and the timer that closes the page after it.
  platform::Frame MensajePagina{FormDibujo};
  platform::Label LineaPagina{MensajePagina};
  platform::Timer mensajeroPagina;
  // The frequency and norm table editor beside the settings panel, opened from it.
  platform::PictureButton CmdVerTablas{FrmCalibra};
  platform::Label LblVerTablas{FrmCalibra};
  platform::PictureButton CmdDefecto{FrmCalibra};
  platform::Label LblDefecto{FrmCalibra};
  platform::Frame FrmEditor2{*this};
  platform::Label LblEditor2{FrmEditor2};
  platform::PictureButton CmdCambiaSoC{FrmEditor2};
  platform::Label LblSoC{FrmEditor2};
  platform::ControlArray<platform::Label> Label10{FrmEditor2, "Label10"};
  platform::ControlArray<platform::Label> Label7{FrmEditor2, "Label7"};
  platform::ControlArray<platform::TextBox> FrEd{FrmEditor2, "FrEd"};
  platform::ControlArray<platform::TextBox> Maximo{FrmEditor2, "Maximo"};
  platform::ControlArray<platform::TextBox> Superior{FrmEditor2, "Superior"};
  platform::ControlArray<platform::TextBox> Inferior{FrmEditor2, "Inferior"};
  platform::ControlArray<platform::TextBox> Minimo{FrmEditor2, "Minimo"};
  // The last help slide, which F1 shows over a running test.
  platform::Image TextoCSF{*this};
  // The graph button, in a frame of its own on the toolbar.
  platform::Image MarcoGrafico{Botones};
  platform::PictureButton CmdGrafico{Botones};
  platform::Timer RelojOnset;  // after the lead-in frame: the grating goes on the next retrace

  // ---- state
  PreferenciasCSF prefs;
  MedidasCSF medidas;
  ControlCSF control{prefs, medidas, *this};
  ArranqueCSF arranque;
  QString idPaciente = QStringLiteral("0");
  QString carpetaEstandar;      // <res>/Standard, for the standard export
  QString fechaMostrada;
  LecturaCSF lectura = LecturaCSF::Completa;
  GeometriaCSF geometria;
  PresentacionCSF actual;       // what the figure shows (or last showed)
  int orientacionManual = 0;    // the manual grating to redraw; 0 none
  bool pantallaPrueba = false;  // the test screen: the legend and the eye label are drawn
  int celdaElegida = -1;
  TableroFotogramas fotogramas;

  // ---- procedures
  void Form_Load();
  void RelojInicio_Timer();
  bool GrabaPreferencias() override;
  bool ComponIdioma(TextosIdioma& archivos, std::vector<TextoFijo>& compuestos) override;
  void TrasIdioma(bool conArchivos) override;
  void CargaDiapositivas() override;
  QString RutaPreferencias() const override;
  void ColocaPantalla();
  void PreparaFigura();
  void CentraFigura();
  void ActualizaAjustes();
  void CmdAjustes_Click();
  void DibujaEstimulo();
  void Presenta(int orientacion);
  void DibujaMuestra();
  void Manual(int orientacion);
  void PulsaManual(int orientacion);
  void MuestraDatos();
  void Dato_LostFocus(int fila);
  // A typed value confirmed: read in either separator, held to its row's bounds.
  void ValidaDato(int fila);
  // The slider under the settings panel while it is open, under the data panel otherwise.
  void SituaPanelDeslizador();
  void OcultaDeslizador();
  void FrmCalibra_MouseDown(double y);
  // The rows as the shell's panel, slider and bound boxes edit them.
  platform::TextBox* CajaDeFila(int fila) override;
  platform::Label* RotuloDeFila(int fila) override;
  float ValorDeFila(int fila) const override;
  void PonValorFila(int fila, float valor) override;
  PasoValor PasoDeValor(int fila) const override;
  float LimiteDeFila(int fila, Limite cual) const override;
  void PonLimiteFila(int fila, Limite cual, float valor) override;
  void AlPrepararDeslizador(int fila) override;
  void FilaCambiada(int fila, CambioFila como) override;
  void AlSoltarDeslizador() override;
  bool PulsaPanelDatos(double y) override;
  void PulsaLimite(Limite cual) override;
  void PulsaRotuloLimite() override;
  void CmdVuelve_Click();
  void RellenaValores();
  void ActualizaOpciones();
  void CierraPaneles();
  // Result files (archivos_csf.cpp).
  bool NombraFichero();
  ResultadoCSF ResultadoActual() const;
  bool GrabaResultados(QString* error);
  bool LeeResultados(const QString& nombre, bool soloDatos = false);
  void AplicaResultado(const ResultadoCSF& r);
  bool GrabaEstandar(QString* error);
  void CmdGraba_Click();
  void CmdOKGraba_Click();
  void CmdBorra_Click();
  void BorraResultados();
  std::array<QString, OjosCSF> nombresOjos() const;
  // The graph (grafico_ventana_csf.cpp).
  int vistaOjos = 3;  // OptGojo: one eye 0..2, or all
  void DibujaGrafico();
  void CmdGrafico_Click();
  void EdCurva_KeyPress(int celda, int& tecla);
  DatosGraficoCSF DatosDelGrafico() const;
  // Options and prints (impresion_csf.cpp).
  void AplicaOpcionesGrafico();
  void MuestraOpcionesGrafico();
  QImage LogoPagina() const;
  void ImprimeGrafico();
  void CopiaGrafico();
  void CmdImprime_Click();
  void CmdOKPrint_Click();
  void AbrePagina();
  void ImprimePagina();
  void mensajeroPagina_Timer();
  // The norm editor (editor_ventana_csf.cpp).
  VistaNormas vistaNormas() const;
  platform::ControlArray<platform::TextBox>& cajasNorma(int fila);
  void ColocaEditor();
  void MuestraTablas();
  void CierraEditor();
  void RellenaEditor();
  void FrEd_Click(int k);
  void FrEd_KeyPress(int k, int& tecla);
  void TomaNorma(int fila, int k);
  void CambiaVistaNormas();
  void CargaDefecto();
  bool editorVisible() const { return editorVisible_; }
  // Stored results (busqueda_resultados_csf.cpp).
  void ColocaPanelBusca();
  void CmdLee_Click();
  void BuscaFicheros() override;
  void ListaFichBusca_Click() override;
  void CmdOKLee_Click() override;
  void CmdCancelaBusca_Click() override;
  void CmdBasura_Click() override;
  void GuardaEstado();
  void RestauraEstado();
  void ActualizaInforme();
  // Help.
  void CmdAyuda_Click();
  void Ayuda_Click(int k);

  // ---- the view of the test control
  void muestraAviso(bool automatico) override;
  void ocultaAviso() override;
  void preparaPrueba() override;
  void presenta(const PresentacionCSF& presentacion) override;
  void pita(bool acierto) override;
  void rotulaOjo(int ojo) override;
  void muestraEntreOjos(int medido, int siguiente) override;
  void ocultaEntreOjos() override;
  void muestraResultados() override;
  void avisa(int entrada) override;
  void ayudaPrueba(bool visible) override;
  void puntero(bool visible) override;
  void alternaGrafico() override;
  void celdaMedida(int celda, float sensibilidad) override;
  void terminaAutomatico() override;

 protected:
  void DetieneRelojesCapa() override;

 private:
  void creaPropios();
  platform::TextBox* cajaDato(int fila);
  void MuestraDato(int fila);
  void MuestraColumnaOpciones(bool visible);
  // What a row's new value redraws: the figure's size, or the grating alone.
  void RefrescaFila(int fila);
  PantallaCSF pantalla() const;
  QString nombreOjo(int ojo) const;
  EnvolventeRejilla envolvente_;
  QImage paginaImpresa_;
  bool editorVisible_ = false;
  // The test on the screen while the stored results panel shows others.
  struct EstadoGuardadoCSF {
    QString id;
    PreferenciasCSF prefs;
    MedidasCSF medidas;
    QString nombre;
    QString titulo;
    bool sinGrabar = false;
  };
  std::optional<EstadoGuardadoCSF> guardado_;
  std::array<int, 4> claveEnvolvente_{-1, -1, -1, -1};
};

}  // namespace veq
