#pragma once
// The timed stimulus layer on the base test window: the option column, the options and colour
// panels, the preview, the swatch panels, the media lists, the session board and its engine, the
// progress screen, and the program's state in plain records. A program is this window plus its
// DefinicionPrueba (data and small hooks); controls a program does not use stay hidden.
//
// The procedures are grouped by the file that holds them:
//   arranque.cpp     start-up: the layer's stages, CargaInicio, LeeEnlace
//   idioma.cpp       language texts: the layer's captions and faces
//   pantalla.cpp     the layer's panels and option column in the layout, its panels closed
//   panel_datos.cpp  the layer's answers to the parameter panel (preview, fixation size)
//   opciones.cpp     option buttons, options panel, save-preferences box, preference file
//   colores.cpp      colour sets, colour panel and swatch panels
//   muestra.cpp      the preview of the stimulus
//   sesion.cpp       the session engine; teclas.cpp its keys, pause and metronome; medios.cpp
//                    music, video and binaural sounds
//   resultados.cpp   result files and the save box; busqueda.cpp the search panel and kept
//                    state; progreso.cpp the progress screen; impresion.cpp printing, help, exit

#include "common/figuras.h"
#include "common/gabor.h"
#include "common/tabla_colores.h"
#include "platform/timer.h"
#include "shell/definicion_prueba.h"
#include "shell/muestrarios.h"
#include "shell/sesion.h"
#include "shell/ventana_base.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <functional>
#include <memory>
#include <vector>

namespace veq {

// The items of a preference file as read, before they are applied to the window.
struct PreferenciasPrueba {
  QString id;
  QString fecha;
  QStringList datos;          // the parameter texts as stored (rows 0 .. n-2)
  QString opciones;           // CadenaOpciones
  QString lado;               // "10" left, "01" right, "11" both
  QString tamanoFijacion;     // twips, as stored
  int modoSonido = 0;
  int conjuntoColor = 0;
  int ojo = 0;
  QString musica;             // an index, or a file name
  QString video;
  int binaural = 0;
  ConjuntoColores normal;     // one colour a declared slot
  ConjuntoColores syntonic;
  bool conLimites = false;    // false: the file ended before the bounds
  std::vector<float> maximos;
  std::vector<float> minimos;
};

// Option states, every one 0-based.
struct EstadoOpciones {
  int tactil = 0;          // 0 mouse, 1 touch screen
  int marcaPosicion = 0;   // the answer must also click on the patch
  int marcaOrientacion = 0;  // the answer's button must also give the patch's tilt (ModoMarca)
  int copiaMarca = 0;      // the position mark the operator set, back when touch mode goes off
  int puntero = 0;         // pointer visible during the test
  int flash = 0;
  int sonido = 0;          // beeps
  int leyendas = 0;
  int fijacion = 0;        // fixation mark shown
  int variacion = 1;       // 0 nothing, 1 size, 2 contrast, 3 frequency
  int tipoFija = 0;        // 0 circle, 1 cross
  int simetria = 0;        // the second patch of a pair at the first one's place, half a board on
  int lado = 2;            // 0 left, 1 right, 2 both
  int modoSonido = 0;      // 0 silence, 1 binaural, 2 music, 3 video
  int conjuntoColor = 0;   // 0 normal, 1 syntonic
  int ojo = 0;             // 0 both, 1 right, 2 left
  QString musica;          // index or file name, as stored
  QString video;
  int indiceMusica = 0;
  int indiceVideo = 0;
  int indiceBinaural = 0;
  bool muestraFinal = false;  // the preview shows the final value
  int tamanoFijacion = 240;   // twips, 15 × the pixels shown in the last parameter box
  // The figure tests: figures of the same area (else of the same size), and the colours and
  // shapes ticked as correct.
  int mismaArea = 0;
  MarcasFiguras marcasFiguras;
};

// The option string of `digitos` read into `op` (a missing or unknown digit is state 0), and
// written from it.
void LeeCadenaOpciones(const std::vector<DigitoOpcion>& digitos, const QString& cadena,
                       EstadoOpciones& op);
QString CadenaDeOpciones(const std::vector<DigitoOpcion>& digitos, const EstadoOpciones& op);

// One file of a media folder.
struct Medio {
  QString ruta;     // folder + file name
  QString archivo;  // the file name with its extension
  QString nombre;   // the file name up to its first "."
};

struct EstadoMuestra {
  double fx = 0, fy = 0;  // fixation point in the preview, twips
  double px = 0, py = 0;  // patch centre
  double hf = 0;          // half the fixation size
  std::optional<std::uint32_t> colorMedio;  // the mean of the patch drawn in the preview
};

class VentanaPrueba : public VentanaBase {
 public:
  // carpetaEjecutable: the folder the program file lies in (normally <root>Prog/Exe).
  VentanaPrueba(const DefinicionPrueba& definicion, const QString& carpetaEjecutable);
  ~VentanaPrueba() override;

  // ================================ controls ================================
  // Option column: frames 12..20 (by hover caption number) and their buttons.
  platform::ControlArray<platform::Image> MarcoOpcion{*this, "Marco"};
  platform::PictureButton CmdPuntero{*this};
  platform::PictureButton CmdTactil{*this};
  platform::PictureButton CmdSonido{*this};
  platform::PictureButton CmdLeyendas{*this};
  platform::PictureButton CmdFijacion{*this};
  platform::PictureButton CmdTipoFija{*this};
  platform::PictureButton CmdFlash{*this};
  platform::PictureButton CmdLado{*this};
  platform::PictureButton CmdSimetria{*this};  // frame and caption 19

  // Options panel.
  platform::Frame FrmOpciones{*this};
  platform::Label LblOpciones{FrmOpciones};
  platform::ControlArray<platform::Shape> FilaO{FrmOpciones, "FilaO"};
  platform::ControlArray<platform::Label> LabelO{FrmOpciones, "LabelO"};
  platform::Label Tmusic{FrmOpciones};
  platform::Label Tvideo{FrmOpciones};

  // Colour panel.
  platform::Frame FrmColor{*this};
  platform::Label LblColor{FrmColor};
  platform::ControlArray<platform::Shape> FilaC{FrmColor, "FilaC"};
  platform::ControlArray<platform::Label> LblCol{FrmColor, "LblCol"};
  platform::ControlArray<platform::Label> ColFig{FrmColor, "ColFig"};

  // Preview.
  platform::PictureBox Campo{*this};
  platform::ControlArray<platform::PictureBox> PizarraMuestra{Campo, "Pizarra"};  // element 2
  platform::Shape FijaCampo{Campo};
  platform::Line LineC1{Campo};
  platform::Line LineC2{Campo};
  platform::Label Valores{*this};

  // Media lists.
  platform::ListBox Binaurales{*this};
  platform::ListBox ListaMusic{*this};
  platform::ListBox ListaVideo{*this};

  // Swatch panels.
  platform::Frame FrmNormal{*this};
  platform::Label LblNormal{FrmNormal};
  platform::ControlArray<platform::Label> ColNor{FrmNormal, "ColNor"};
  platform::Shape ShN{FrmNormal};
  platform::Label Label4{FrmNormal};
  platform::CommandButton CmdVerNor{FrmNormal};
  platform::CommandButton CmdOKNorm{FrmNormal};
  platform::Frame FrmSyntonic{*this};
  platform::Label LblSyntonic{FrmSyntonic};
  platform::ControlArray<platform::Label> ColSyn{FrmSyntonic, "ColSyn"};
  platform::ControlArray<platform::Label> LbSyn{FrmSyntonic, "LbSyn"};
  platform::Shape ShS{FrmSyntonic};
  platform::CommandButton CmdVerSyn{FrmSyntonic};
  platform::CommandButton CmdOKSyn{FrmSyntonic};

  // The full-screen board of a session, with the patch boxes 0 and 1 and the counters.
  platform::PictureBox Tablero{*this};
  platform::ControlArray<platform::PictureBox> Pizarra{Tablero, "Pizarra"};
  platform::Label LbNum{Tablero};
  platform::Label LbAcFa{Tablero};
  // Instruction boxes of a session: 0 mouse, 1 position, 2 touch; Label2 by box.
  platform::ControlArray<platform::PictureBox> Aviso{*this, "Aviso"};
  std::array<std::unique_ptr<platform::ControlArray<platform::Label>>, 3> Label2;

  // Progress screen (only its captions for now).
  platform::Frame FrmProgreso{*this};
  platform::ControlArray<platform::Label> LblFicheros{FrmProgreso, "LblFicheros"};
  platform::ControlArray<platform::CheckBox> ChkColor{FrmProgreso, "ChkColor"};
  platform::ControlArray<platform::Label> LblProg{FrmProgreso, "LblProg"};
  platform::PictureButton CmdClose{FrmProgreso};
  platform::PictureButton CmdPrintProg{FrmProgreso};
  platform::ControlArray<platform::Label> TexCmdProg{FrmProgreso, "TexCmd"};  // 21, 22

  // A colour over the whole window.
  platform::PictureBox Syntonic{*this};

  // The answer box that keeps the focus during a session.
  platform::TextBox Entra{*this};

  // Timers.
  platform::Timer Metro;

  // ================================ state ================================
  float bordeGabor = 0;        // edge fraction of the patch envelope

  std::array<float, 5> inclinacion{};
  int indiceInclinacion = 2;
  int destinoColor = 2;        // target of the colour panel

  EstadoOpciones op;
  // Colour sets: [0] normal, [1] syntonic; each one colour a declared slot (ranurasColor).
  std::array<ConjuntoColores, 2> conjuntos;
  ColorRGB colorFondo, colorFlash, colorFijacion;  // the board colours in use
  TablaColores tablaColores;                       // the swatches
  int swatchNormal = -1;       // the selected swatch of each panel; -1 none
  int swatchSyntonic = -1;

  std::vector<Medio> binaurales, musicas, videos;

  EstadoMuestra muestra;
  EnvolventeGabor envolvente;  // of the box CreaEnvolvente measured last
  PaletaGabor paleta;          // of the background CreaPaleta took last

  int intervaloMetronomo = 1000;
  int sonidoMetronomo = 0;
  QString sonidoMetro1, sonidoMetro2;

  // ---- the varied patch value
  // The role the variation option varies (1 size, 2 contrast, 3 frequency); Ninguno for 0.
  RolFila RolVariado() const;
  // A patch value as the preview shows it: its final row's when its role varies and the
  // final value is shown.
  float ValorMostrado(RolFila rol) const;
  // The row the shared strip of final values shows: the varied role's final row, or with
  // nothing varying the frequency row again.
  int FilaFinalVisible() const override;

  // ================================ procedures ================================
  // arranque.cpp
  void PreparaCarga() override;
  void CargaInicio() override;
  void PreparaPantalla() override;
  void CompletaPantalla() override;
  bool TieneEtapa(EtapaInicio etapa) const;  // the program declares that stage
  bool LeePrefeGabor();
  void AplicaPreferencias(const PreferenciasPrueba& prefe);
  PreferenciasPrueba PreferenciasDeFabrica() const;
  void LeeEnlace();

  // idioma.cpp
  std::vector<EntradaIdioma> MapaIdioma() const override;
  std::vector<TextoFijo> TextosFijos(bool espanol) const override;
  void PreparaIdioma() override;

  // pantalla.cpp
  void ColocaPantalla() override;
  platform::Frame* ColocaPanelesCentrales() override;
  void AlCerrarPaneles() override;
  void Progreso_MouseMove(int button, int shift, double x, double y);

  // panel_datos.cpp
  bool PulsaPanelDatos(double y) override;
  bool PulsaRotuloDatos(int fila) override;
  void AlPrepararDeslizador(int fila) override;
  void FilaElegida(int fila, bool final) override;
  void FilaCambiada(int fila, CambioFila como) override;
  void AlSoltarDeslizador() override;
  void AbreLimite(Limite cual) override;
  void PulsaLimite(Limite cual) override;
  void PulsaRotuloLimite() override;

  // opciones.cpp
  void ActualizaOpciones();
  void MuestraEstadosOpcion();
  void ParpadeaTactil();
  // The answer on the patch switched; refused in touch mode (messages 17 and 18, the touch
  // button blinks), else kept as the operator's choice.
  void AlternaMarcaPosicion();
  void CmdTactil_Click();
  void CmdPuntero_Click();
  void CmdFlash_Click();
  void CmdSonido_Click();
  void CmdLeyendas_Click();
  void CmdFijacion_Click();
  void CmdTipoFija_Click();
  void CmdLado_Click();
  void CmdSimetria_Click();
  void CmdAjustes_Click();
  void Ojo_Click();
  void LabelO_Click(int fila);
  void CmdPrograma_Click();
  void LblOpciones_Click();
  std::vector<FilaOpcion> FilasOpciones() const;  // the program's rows, top to bottom
  int FilaDeOpcion(FilaOpcion opcion) const;      // its row; -1 when the panel has none
  void FrmOpciones_MouseDown(int button, int shift, double x, double y);
  void CmdPrefe_Click();
  void CmdOKPrefe_Click();
  void CmdCancelPrefe_Click();
  bool GrabaPreferencias() override;
  // The shell's preference layout (the single-Gabor one); a program with its own layout
  // gives DefinicionPrueba::leePreferencias / grabaPreferencias.
  bool LeePreferencias(const QString& ruta, PreferenciasPrueba& prefe);
  bool EscribePreferencias(const QString& ruta, QString* error);
  // The preference items of the window as they stand now, for a program's layout to write.
  PreferenciasPrueba PreferenciasActuales() const;
  QString CadenaOpciones() const;  // the program's option digits
  void LeeOpciones(const QString& cadena);  // and read back (LeeOpcionesDeclaradas)
  QString TextoLado() const;       // "10", "01", "11"
  // A stored side read back: "10" left (0), "01" right (1), "11" both (2), blanks around
  // allowed; anything else is none of them.
  static std::optional<int> LadoDeTexto(const QString& texto);

  // colores.cpp
  // Both sets from a file or a record, held to the declared slots (a missing one black).
  void PonConjuntos(const ConjuntoColores& normal, const ConjuntoColores& syntonic);
  int BandasColor() const;             // the colour panel's bands under its title
  int RanuraDeBanda(int banda) const;  // the slot a band picks; -1 none
  void AplicaColores();
  void MuestraPanelColor();
  // The swatch panel of the set in use shown (the other hidden) and the set's colours applied.
  void AbrePanelConjunto();
  // Both panels' selected swatches forgotten: no frame, no "Ver".
  void OlvidaColorElegido();
  void EligeColor(int ranura);
  void RotulaSyntonicLetras();
  void RotulaSyntonicGriego();
  // The swatch panels' size and inner places: the program's declared ones or the shell's own.
  DisposicionMuestrarios Muestrarios() const;
  void ColocaMuestrarios();
  // The syntonic swatches named the other way (Greek or letters).
  void CambiaRotulosSyntonic();
  void LblColor_Click();
  void FrmColor_MouseDown(int button, int shift, double x, double y);
  void LblCol_Click(int banda);
  void ColFig_Click(int banda);
  void ColNor_Click(int indice);
  void ColSyn_Click(int indice);
  void CmdVerNor_Click();
  void CmdVerSyn_Click();
  void Syntonic_Click();
  void CmdOKNorm_Click();
  void CmdOKSyn_Click();
  void LblSyntonic_MouseDown(int button, int shift, double x, double y);

  // muestra.cpp
  void DibujaMuestra(bool nuevoLugar);
  void ColocaCampo();            // the preview box placed and coloured, the board hidden
  void DibujaFijacionMuestra();  // the fixation mark at muestra.fx, fy
  void Campo_MouseDown(int button, int shift, double x, double y);
  void CreaEnvolvente(int caja);
  void CreaPaleta();
  // Draws a patch into Pizarra(caja) (2: the preview's); its mean colour, empty when no box.
  std::optional<std::uint32_t> Gabor(int caja, double contraste, double frecuencia, double inclinacionGrados);

  // Called at start-up, each held by its feature's file: RedimFicheros (busqueda.cpp),
  // BorraResultados and LeeResultados (resultados.cpp), EligeMedios (medios.cpp),
  // CargaDiapositivas (impresion.cpp).
  void RedimFicheros();
  void BorraResultados();
  void EligeMedios();
  bool LeeResultados();
  void CargaDiapositivas() override;

  // ---- result files, search panel, progress screen, printing, help and exit
  // (resultados.cpp, busqueda.cpp, progreso.cpp, impresion.cpp; LeeResultados, BorraResultados,
  // RedimFicheros and CargaDiapositivas above live there too)
  // The results themselves (hits, misses, mean, report lines) are those of `ses`.
  void creaControlesResultados();   // called once from the window's construction
  // resultados.cpp
  bool NombraFichero();             // false (no name made) when the ID label cannot be a name
  void CmdGraba_Click();
  void CmdOKGraba_Click();
  void CmdCancelaG_Click();
  // Writes the current result file; false, with the reason, when it was not written (the
  // unsaved flag then stays as it was).
  bool GrabaResultados(QString* error = nullptr);
  bool LeeResultados(bool avisaFallo);  // avisaFallo: a failure shows message 14
  QString MensajeLecturaFallida() const;
  // Why the last result read failed, as the layout's reader said it (empty when it did not).
  QString detalleLectura;

  // busqueda.cpp
  struct EstadoGuardado {
    QString id;
    std::vector<float> valores;  // of the parameter rows
    EstadoOpciones op;
    std::array<ConjuntoColores, 2> conjuntos;
    int aciertos = 0;
    int fallos = 0;
    std::vector<double> medias;  // of the result measures (MedidasResultado)
    int respuestasMedia = 0;
    std::array<QString, 4> informe;
    std::array<QString, 6> resul;
    QString nombreResultado;
    QString titulo;
    bool sinGrabar = false;
  } guardado;
  void CmdLee_Click();
  // The search panel hidden; the program hears of it when it was open.
  void OcultaBusqueda();
  void BuscaFicheros() override;
  void ActualizaInforme();
  void GuardaEstado();
  void RestauraEstado();
  void ListaFichBusca_Click() override;
  void CmdOKLee_Click() override;
  void CmdBasura_Click() override;
  void CmdCancelaBusca_Click() override;
  void CmdBorra_Click();

  // progreso.cpp
  platform::PictureBox Progreso{FrmProgreso};
  platform::PictureBox Grafico{static_cast<platform::Container&>(Progreso)};  // inside Progreso
  platform::ControlArray<platform::Label> LabelV{Progreso, "LabelV"};
  platform::ListBox ListProg{Progreso};
  platform::PictureBox TextoProgreso{FrmProgreso};
  platform::Label LblTexProg{TextoProgreso};
  platform::Label LblIDProg{TextoProgreso};
  std::vector<QString> etiquetaProg;
  // The values of each measure (MedidasProgreso()), one per session.
  std::vector<std::vector<float>> medidaProg;
  std::vector<int> marcaProg;       // -1 charted, 0 left out
  // The program's measures, or the shell's own: percentage, mean time (and mean contrast).
  std::vector<MedidaProgreso> MedidasProgreso() const;
  int ultimoProg = -1;
  void CmdProgreso_Click();
  void LeeProgreso();
  void RellenaListaProgreso();
  void DibujaProgreso();
  void ListProg_Click();
  void ChkColor_Click(int indice);
  void CmdClose_Click();

  // impresion.cpp
  void CmdImprime_Click();
  void CmdOKPrint_Click();
  void CmdCancelP_Click();
  void CmdPrintProg_Click();
  void CmdAyuda_Click();
  void Ayuda_Click(int indice);
  void Ayuda_MouseDown(int indice, int button, int shift, double x, double y);
  void CmdVuelve_Click();
  void CmdSiF_Click();
  void CmdNoF_Click();
  void CmdCancelF_Click();

  // ---- session engine (sesion.cpp): board, instruction boxes, timers, state, procedures
  platform::Shape Fijacion{Tablero};  // the fixation circle
  platform::Line LineF1{Tablero};     // the fixation cross, horizontal
  platform::Line LineF2{Tablero};     // and vertical
  platform::Label Listo{Tablero};     // "Preparado", the rest text
  // Pictures of the instruction boxes, by box number: the -15 and +15 patches, the touch mark.
  std::array<std::unique_ptr<platform::ControlArray<platform::Image>>, 3> Image1, Image2;
  std::unique_ptr<platform::ControlArray<platform::Image>> ImgTac;
  platform::PictureBox PVideo{*this};  // the rest video
  // The session's state (ses.activa: a session is running), the board that renders it and
  // the engine that runs it; the engine's timers keep their names on the window.
  EstadoSesion ses;
  TableroSesion tableroSesion{*this};
  MotorSesion motor{ses, tableroSesion, tableroSesion};
  platform::Timer& Reloj1 = motor.Reloj1;  // the delay before the stimulus
  platform::Timer& Reloj2 = motor.Reloj2;  // the presentation time
  platform::Timer& Espera = motor.Espera;  // the answer wait
  platform::Timer& RDescanso = motor.RDescanso;
  platform::Timer& FinDescanso = motor.FinDescanso;
  platform::Timer& RVideo = motor.RVideo;
  // The program's trial (ReglasSesion::creaEnsayo), made at the first session.
  std::unique_ptr<EnsayoSesion> ensayo;
  EnsayoSesion& Ensayo();
  const ReglasSesion& reglas() const;
  void creaControlesSesion();  // called once from the constructor
  void CmdInicio_Click();
  void PreparaTablero();
  void Aviso_Click(int indice);
  void Image1_Click(int indice);
  void Image2_Click(int indice);
  void Label2_Click(int indice);
  void Tablero_MouseDown(int button, int shift, double x, double y);
  void Pizarra_MouseDown(int indice, int button, int shift, double x, double y);
  void DestellaTablero();
  void MuestraResultados();
  // The program's running means over the answers, or the shell's own (the mean time).
  std::vector<MedidaResultado> MedidasResultado() const;
  void DaFocoEntra();         // the focus back to Entra when it is shown

  // ---- session keys, pause and metronome (teclas.cpp)
  void Entra_KeyDown(int& keyCode, int shift);
  void PausaSesion(unsigned razon);    // RazonPausa; the first reason stops the session timers
  void ReanudaSesion(unsigned razon);  // the last reason gone restarts what the pause stopped
  void Metro_Timer();
  void MuestraPantallaPausa();
  void CambiaTempo(int signo);

  // ---- music, video and binaural sounds (medios.cpp)
  static QString RutaCorta(const QString& ruta);
  void TocaMusica();
  void AbreVideo();
  void SonidoInicioSesion();  // the sound of a session as its sound mode says
  void ListaMusic_Click();
  void ListaVideo_Click();
  void Tmusic_Click();
  void Tvideo_Click();
  void Binaurales_Click();
  void Binaurales_Elegido();  // the list's click: the shell's choice, then the program's
  void CmdBinaural_Click();

  // Every option button with its caption number (the shell's, or the program's own from
  // DefinicionPrueba::leyendasOpcion), and the program's column top to bottom
  // (DefinicionPrueba::botonesOpcion).
  std::vector<BotonBarra> columnaOpciones();
  int CaptionDeOpcion(const platform::PictureButton& boton);
  std::vector<BotonBarra> ColumnaDeclarada();

 protected:
  void DetieneRelojesCapa() override;

 private:
  void creaControles();
  void conectaEventos();
  // The layer's controls are made after the base's: this puts the window's own controls back
  // in the stacking order of one window made at once.
  void ApilaControles();
};

}  // namespace veq
