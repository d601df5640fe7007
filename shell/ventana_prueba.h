#pragma once
// The one window of every test program: the set-up screen (header, toolbar, option column,
// parameter, options, colour and results panels, preview, swatch panels, small boxes, message
// panel), the timers, and the program's state in plain records. A program is this window plus
// its DefinicionPrueba (data and small hooks); controls a program does not use stay hidden.
//
// The procedures are grouped by the file that holds them:
//   arranque.cpp     start-up: Form_Load, RelojInicio_Timer, CargaInicio, LeeComunes, TipoComando
//   idioma.cpp       language texts: CargaIdioma, the map, the built-in texts
//   pantalla.cpp     layout and themes, hover captions, message panel, CierraPaneles
//   panel_datos.cpp  parameter panel and slider
//   opciones.cpp     option buttons, options panel, save-preferences box, preference file
//   colores.cpp      colour sets, colour panel and swatch panels
//   muestra.cpp      the preview of the stimulus
//   sesion.cpp       the session engine; teclas.cpp its keys, pause and metronome; medios.cpp
//                    music, video and binaural sounds
//   resultados.cpp   result files and the save box; busqueda.cpp the search panel and kept
//                    state; progreso.cpp the progress screen; impresion.cpp printing, help, exit

#include "common/config_comunes.h"
#include "common/gabor.h"
#include "common/rutas.h"
#include "common/tabla_colores.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "shell/definicion_prueba.h"
#include "shell/sesion.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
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
  std::array<ColorRGB, 3> normal{};
  std::array<ColorRGB, 3> syntonic{};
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
};

// One file of a media folder.
struct Medio {
  QString ruta;     // folder + file name
  QString archivo;  // the file name with its extension
  QString nombre;   // the file name up to its first "."
};

struct EstadoDeslizador {
  int fila = 0;
  float minimo = 0;
  float maximo = 0;
  double escala = 1;          // twips per unit of value
  double desplazamiento = 0;  // knob's left edge for the value 0
  bool arrastrando = false;
  double xArrastre = 0;
  QString distanciaValida;    // the last working distance above 0, back when 0 is typed
};

struct EstadoMuestra {
  double fx = 0, fy = 0;  // fixation point in the preview, twips
  double px = 0, py = 0;  // patch centre
  double hf = 0;          // half the fixation size
};

struct Banderas {
  bool cargando = false;          // no preview is drawn while set
  bool porDefecto = false;        // the preferences came from the built-in defaults
  bool preferenciasPorGrabar = false;  // the defaults are still to be written once
  bool lecturaLote = false;       // batch re-write of result files
  bool ocupado = false;           // a session is running
  bool punteroVisible = true;
  bool pantallaPausa = false;
  bool temaClaro = false;         // false: the dark theme of every start
  bool resultadosSinGrabar = false;
  bool binauralSonando = false;
};

class VentanaPrueba : public platform::Form {
 public:
  // carpetaEjecutable: the folder the program file lies in (normally <root>Prog/Exe).
  VentanaPrueba(const DefinicionPrueba& definicion, const QString& carpetaEjecutable);
  ~VentanaPrueba() override;

  const DefinicionPrueba& def;
  // The program's own controls and state (DefinicionPrueba::creaParte); nullptr when none.
  std::unique_ptr<ParteVentana> parte;

  // ================================ controls ================================
  // Header.
  platform::PictureBox Cabeza{*this};
  platform::Label LblID{Cabeza};        // "ID:"; a click switches the theme
  platform::Label IDPaciente{Cabeza};   // the patient ID
  platform::Label CmdPrograma{Cabeza};  // the program title
  platform::Label Ojo{Cabeza};          // the eye under test

  // Toolbar: frames 0..11 (by hover caption number) and their buttons.
  platform::PictureBox Botones{*this};
  platform::ControlArray<platform::Image> Marco{Botones, "Marco"};
  platform::PictureButton CmdVuelve{Botones};
  platform::PictureButton CmdAjustes{Botones};
  platform::PictureButton CmdBorra{Botones};
  platform::PictureButton CmdGraba{Botones};
  platform::PictureButton CmdLee{Botones};
  platform::PictureButton CmdProgreso{Botones};
  platform::PictureButton CmdImprime{Botones};
  platform::PictureButton CmdPrefe{Botones};
  platform::PictureButton CmdBinaural{Botones};
  platform::PictureButton CmdExcel{Botones};
  platform::PictureButton CmdAyuda{Botones};
  platform::PictureButton CmdInicio{Botones};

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

  // Parameter panel.
  platform::Frame FrmDatos{*this};
  platform::Label LblDatos{FrmDatos};
  platform::ControlArray<platform::Shape> FilaD{FrmDatos, "FilaD"};  // row strips
  platform::ControlArray<platform::Label> LabelD{FrmDatos, "LabelD"};
  platform::ControlArray<platform::TextBox> Dato{FrmDatos, "Dato"};

  // Slider under the parameter panel and the two bound boxes.
  platform::Image LinDes{*this};
  platform::Image Deslizador{*this};
  platform::PictureButton DatMenos{*this};
  platform::PictureButton DatMas{*this};
  platform::Label LblMin{*this};
  platform::Label LblMax{*this};
  platform::Frame ValorMin{*this};
  platform::Frame ValorMax{*this};
  platform::ControlArray<platform::Label> LabelMMin{ValorMin, "LabelM"};  // element 0
  platform::ControlArray<platform::Label> LabelMMax{ValorMax, "LabelM"};  // element 1
  platform::TextBox MinValor{ValorMin};
  platform::TextBox MaxValor{ValorMax};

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

  // Results panel.
  platform::Frame FrmResultados{*this};
  platform::Label LblResultados{FrmResultados};
  platform::ControlArray<platform::Label> LabelR{FrmResultados, "LabelR"};
  platform::ControlArray<platform::Label> Resul{FrmResultados, "Resul"};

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

  // Small boxes: save preferences, save results, print, quit.
  platform::Frame FrmPrefe{*this};
  platform::Label MensaF{FrmPrefe};
  platform::CommandButton CmdOKPrefe{FrmPrefe};
  platform::CommandButton CmdCancelPrefe{FrmPrefe};
  platform::Frame FrmGraba{*this};
  platform::Label MensaG{FrmGraba};
  platform::CommandButton CmdOKGraba{FrmGraba};
  platform::CommandButton CmdCancelaG{FrmGraba};
  platform::Frame FrmImprime{*this};
  platform::Label MensaP{FrmImprime};
  platform::CommandButton CmdOKPrint{FrmImprime};
  platform::CommandButton CmdCancelP{FrmImprime};
  platform::Frame CuadroFinal{*this};
  platform::ControlArray<platform::Label> LineaFinal{CuadroFinal, "Linea"};  // elements 3..5
  platform::CommandButton CmdSiF{CuadroFinal};
  platform::CommandButton CmdNoF{CuadroFinal};
  platform::CommandButton CmdCancelF{CuadroFinal};

  // Search panel.
  platform::Frame FrmBusca{*this};
  platform::Label LblBusca{FrmBusca};
  platform::ControlArray<platform::Label> Label1{FrmBusca, "Label1"};
  platform::TextBox IDBusca{FrmBusca};
  platform::TextBox FileBusca{FrmBusca};
  platform::ListBox ListaFichBusca{FrmBusca};
  platform::CommandButton CmdIniciaBusca{FrmBusca};
  platform::CommandButton CmdOKLee{FrmBusca};
  platform::CommandButton CmdBasura{FrmBusca};
  platform::CommandButton CmdCancelaBusca{FrmBusca};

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

  // Help slides (loaded at run time).
  platform::ControlArray<platform::Image> Ayuda{*this, "Ayuda"};

  // A colour over the whole window.
  platform::PictureBox Syntonic{*this};

  // The answer box that keeps the focus during a session.
  platform::TextBox Entra{*this};

  // Message panel: a white area with three centred lines.
  platform::Frame Mensaje{*this};
  platform::PictureBox AreaMensaje{Mensaje};
  platform::ControlArray<platform::Label> Linea{AreaMensaje, "Linea"};  // elements 0..2

  // Hover captions 0..20 of the toolbar and the option column.
  platform::ControlArray<platform::Label> TexCmd{*this, "TexCmd"};

  // Timers.
  platform::Timer RelojInicio;
  platform::Timer mensajero;
  platform::Timer Metro;

  // ================================ state ================================
  RutasPrueba rutas;
  QString carpetaResultados;   // results root + "/" + the program's folder
  QString carpetaAyuda;        // the help slides' folder
  QChar separadorLocal = '.';
  QChar separadorAjeno = ',';
  QString fechaInicio;         // "yyyy-mm-dd"
  double pi = 3.14159265358979;

  ConfigComunes comunes;
  double anchoPantallaCm = 0;
  float bordeGabor = 0;        // edge fraction of the patch envelope

  std::array<float, 5> inclinacion{};
  int indiceInclinacion = 2;
  int destinoColor = 2;        // target of the colour panel

  EstadoOpciones op;
  std::vector<float> minimos;  // bounds of the parameter rows
  std::vector<float> maximos;

  // Colour sets: [0] normal, [1] syntonic; each background, flash, fixation.
  std::array<std::array<ColorRGB, 3>, 2> conjuntos{};
  ColorRGB colorFondo, colorFlash, colorFijacion;  // the board colours in use
  TablaColores tablaColores;                       // the swatches
  int swatchNormal = -1;       // the selected swatch of each panel; -1 none
  int swatchSyntonic = -1;

  std::vector<Medio> binaurales, musicas, videos;

  Banderas flags;
  Tema colores{};              // the theme in use
  EstadoDeslizador desl;
  EstadoMuestra muestra;
  EnvolventeGabor envolvente;  // of the box CreaEnvolvente measured last
  PaletaGabor paleta;          // of the background CreaPaleta took last

  // Texts kept for later (message table, title, eye names, option states...).
  QMap<QString, QStringList> textos;
  QString texto(const QString& clave, int indice = 0) const;
  QString mensaje(int numero) const { return texto(QStringLiteral("mensaje"), numero); }

  QString nombreResultado;     // the current result name
  int intervaloMetronomo = 1000;
  int sonidoMetronomo = 0;
  QString sonidoMetro1, sonidoMetro2;

  // Layout computed by ColocaPantalla, in twips.
  int U = 0;
  int ladoBoton = 0;
  int ladoMarco = 0;
  int altoFila = 0;
  // Where each hover caption stands: the centre of its frame and its top (captions size
  // themselves to their text, so they are centred when shown).
  std::array<double, 23> centroTexCmd{};
  std::array<double, 23> arribaTexCmd{};

  // The program ends (a fatal start-up error, the exit box): runs `finPrograma` once.
  std::function<void()> finPrograma;
  bool terminado() const { return terminado_; }
  void Termina();

  // Every control of the window by its name and number (-1 for a single one); nullptr when none.
  platform::Control* control(const QString& nombre, int indice = -1) const;
  // Puts a text where a language entry sends it (a control's caption or a kept text); false
  // when the destination is neither.
  bool PonTexto(const QString& destino, int indice, const QString& valor);

  // ================================ procedures ================================
  // arranque.cpp
  void Form_Load();
  void RelojInicio_Timer();
  void CargaInicio();
  void LeeComunes();
  void TipoComando();
  bool LeePrefeGabor();
  void AplicaPreferencias(const PreferenciasPrueba& prefe);
  PreferenciasPrueba PreferenciasDeFabrica() const;
  void LeeEnlace();

  // idioma.cpp
  void CargaIdioma();
  static QString CentraLinea(const QString& texto);

  // pantalla.cpp
  void ColocaPantalla();
  void LblID_Click();
  void MuestraTexCmd(int caption);
  void OcultaTexCmd();
  void Form_MouseMove(int button, int shift, double x, double y);
  void Progreso_MouseMove(int button, int shift, double x, double y);
  void MuestraMensaje(const QString& media);                          // middle line alone
  void MuestraMensaje(const QString& primera, const QString& tercera); // first and third lines
  void mensajero_Timer();
  void CierraPaneles();

  // panel_datos.cpp
  void EligeDato(int fila);
  void PreparaDeslizador();
  void ColocaDeslizador();
  void OcultaDeslizador();
  void Dato_Click(int fila);
  void LabelD_Click(int fila);
  void FrmDatos_MouseDown(int button, int shift, double x, double y);
  void Dato_KeyPress(int fila, int& keyAscii);
  void Dato_LostFocus(int fila);
  void Deslizador_MouseDown(int button, int shift, double x, double y);
  void Deslizador_MouseMove(int button, int shift, double x, double y);
  void Deslizador_MouseUp(int button, int shift, double x, double y);
  void DatMas_Click();
  void DatMenos_Click();
  void LblMin_Click();
  void LblMax_Click();
  void MinValor_KeyPress(int& keyAscii);
  void MinValor_LostFocus();
  void MaxValor_KeyPress(int& keyAscii);
  void MaxValor_LostFocus();

  // opciones.cpp
  void ActualizaOpciones();
  void ParpadeaTactil();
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
  std::vector<FilaOpcion> FilasOpciones() const;  // the program's rows, top to bottom
  int FilaDeOpcion(FilaOpcion opcion) const;      // its row; -1 when the panel has none
  void FrmOpciones_MouseDown(int button, int shift, double x, double y);
  void CmdPrefe_Click();
  void CmdOKPrefe_Click();
  void CmdCancelPrefe_Click();
  bool GrabaPreferencias();
  // The shell's preference layout (the single-Gabor one); a program with its own layout
  // gives DefinicionPrueba::leePreferencias / grabaPreferencias.
  bool LeePreferencias(const QString& ruta, PreferenciasPrueba& prefe);
  bool EscribePreferencias(const QString& ruta, QString* error);
  // The preference items of the window as they stand now, for a program's layout to write.
  PreferenciasPrueba PreferenciasActuales() const;
  QString CadenaOpciones() const;  // the nine option digits
  QString TextoLado() const;       // "10", "01", "11"

  // colores.cpp
  void AplicaColores();
  void MuestraPanelColor();
  // The swatch panel of the set in use shown (the other hidden) and the set's colours applied.
  void AbrePanelConjunto();
  // Both panels' selected swatches forgotten: no frame, no "Ver".
  void OlvidaColorElegido();
  void EligeColor(int destino);
  void RotulaSyntonicLetras();
  void RotulaSyntonicGriego();
  // The syntonic swatches named the other way (Greek or letters).
  void CambiaRotulosSyntonic();
  void LblColor_Click();
  void FrmColor_MouseDown(int button, int shift, double x, double y);
  void LblCol_Click(int destino);
  void ColFig_Click(int destino);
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
  void Gabor(int caja, double contraste, double frecuencia, double inclinacionGrados);

  // Called at start-up, each held by its feature's file: RedimFicheros (busqueda.cpp),
  // BorraResultados and LeeResultados (resultados.cpp), EligeMedios (medios.cpp),
  // CargaDiapositivas (impresion.cpp).
  void RedimFicheros();
  void BorraResultados();
  void EligeMedios();
  bool LeeResultados();
  void CargaDiapositivas();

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
  QString idLote, fechaLote;        // line 1 of the file LeeResultados read last

  // busqueda.cpp
  QStringList ficheros;             // the listed result names (0 .. ultimoFichero)
  QStringList idsFicheros;          // the patient ID of each listed name
  int ultimoFichero = -1;
  int capacidadFicheros = 0;        // room of the lists (and of the progress lists)
  QStringList omitidosLote;         // files the last batch rewrite could not read or write
  struct EstadoGuardado {
    QString id;
    QStringList datos;
    EstadoOpciones op;
    std::array<std::array<ColorRGB, 3>, 2> conjuntos{};
    int aciertos = 0;
    int fallos = 0;
    double tiempoMedio = 0;
    int respuestasMedia = 0;
    double contrasteMedio = 0;
    std::array<QString, 4> informe;
    std::array<QString, 6> resul;
    QString nombreResultado;
    QString titulo;
    bool sinGrabar = false;
  } guardado;
  void CmdLee_Click();
  void BuscaFicheros();
  void OrdenaFicheros(int ultimo);
  void ActualizaInforme();
  void GuardaEstado();
  void RestauraEstado();
  void CmdIniciaBusca_Click();
  void IDBusca_KeyPress(int& keyAscii);
  void ListaFichBusca_Click();
  void CmdOKLee_Click();
  void CmdBasura_Click();
  void CmdCancelaBusca_Click();
  void CmdBorra_Click();
  void OrdenaListado(int ultimo);

  // progreso.cpp
  platform::PictureBox Progreso{FrmProgreso};
  platform::PictureBox Grafico{static_cast<platform::Container&>(Progreso)};  // inside Progreso
  platform::ControlArray<platform::Label> LabelV{Progreso, "LabelV"};
  platform::ListBox ListProg{Progreso};
  platform::PictureBox TextoProgreso{FrmProgreso};
  platform::Label LblTexProg{TextoProgreso};
  platform::Label LblIDProg{TextoProgreso};
  std::vector<QString> etiquetaProg;
  std::vector<float> porcentajeProg;
  std::vector<float> tiempoProg;
  std::vector<float> contrasteProg;  // the third measure (DefinicionPrueba::conContrasteMedio)
  std::vector<int> marcaProg;       // -1 charted, 0 left out
  int ultimoProg = -1;
  void CmdProgreso_Click();
  void LeeProgreso();
  void RellenaListaProgreso();
  void DibujaProgreso();
  void ListProg_Click();
  void ChkColor_Click(int indice);
  void CmdClose_Click();

  // impresion.cpp
  int ultimaDiapositiva = 0;        // n, the number of help slides
  int siguienteDiapositiva = 0;
  bool ayudaVisible = false;
  QString destinoImpresion;         // where the last print went (printer or PDF file)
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
  platform::Timer Reloj1, Reloj2, Espera, RDescanso, FinDescanso, RVideo;
  EstadoSesion ses;
  const ReglasSesion& reglas() const;
  void creaControlesSesion();  // called once from the constructor
  void CmdInicio_Click();
  void PreparaTablero();
  void Aviso_Click(int indice);
  void Image1_Click(int indice);
  void Image2_Click(int indice);
  void Label2_Click(int indice);
  void CierraAviso();
  void PreparaPresentacion();
  void EligeEstimulo();       // tilt and place of the next patch
  void MuestraEstimulo();     // the patch drawn and shown at its onset
  void Reloj1_Timer();
  void Reloj2_Timer();
  void Espera_Timer();
  void RDescanso_Timer();
  void FinDescanso_Timer();
  void Tablero_MouseDown(int button, int shift, double x, double y);
  void Pizarra_MouseDown(int indice, int button, int shift, double x, double y);
  void EvaluaRespuesta(int button, double x, double y);
  void CuentaPresentacion();
  void DestellaTablero();
  void MuestraResultados();
  void DetieneSesion();       // every timer of the session off
  void DaFocoEntra();         // the focus back to Entra when it is shown

  // ---- session keys, pause and metronome (teclas.cpp)
  void Entra_KeyDown(int& keyCode, int shift);
  void PausaSesion(unsigned razon);    // RazonPausa; the first reason stops the session timers
  void ReanudaSesion(unsigned razon);  // the last reason gone restarts what the pause stopped
  void Metro_Timer();
  void RVideo_Timer();
  void TerminaDescanso();     // Enter: the rest ends at once and the next presentation starts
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
  void CmdBinaural_Click();

  // The toolbar buttons in layout order (left to right) with their caption numbers, and the
  // option buttons top to bottom.
  struct BotonBarra {
    platform::PictureButton* boton;
    int caption;
  };
  std::vector<BotonBarra> barra();
  std::vector<BotonBarra> columnaOpciones();

 private:
  void creaControles();
  void conectaEventos();
  bool terminado_ = false;
};

}  // namespace veq
