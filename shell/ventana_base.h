#pragma once
// The base test window every test program has: the header, the toolbar, the parameter panel
// with its slider and bound boxes, the results panel, the small boxes (save, quit, print,
// preferences), the search panel, the help slides, the message panel and its timer, the
// start-up timer, the language texts, the themes and the layout units. The timed stimulus
// programs add their layer on top (VentanaPrueba); a program with its own engine builds on this
// window alone.
//
// The procedures are grouped by the file that holds them:
//   arranque.cpp     start-up: Form_Load, RelojInicio_Timer, LeeComunes, TipoComando
//   idioma.cpp       language texts: the map, the built-in texts
//   pantalla.cpp     layout, hover captions, message panel, theme switch, CierraPaneles
//   panel_datos.cpp  parameter panel, slider and bound boxes
//   resultados.cpp   result names and the save box; busqueda.cpp the search panel;
//                    impresion.cpp printing, help, exit

#include "common/config_comunes.h"
#include "common/rutas.h"
#include "common/textos_idioma.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "shell/definicion_prueba.h"
#include "shell/parametros.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace veq {

// How a row's value was changed in the parameter panel: typed (Enter), confirmed by leaving its
// box, dragged on the slider, or stepped with +/-.
enum class CambioFila { Tecleado, Salida, Arrastre, Paso };

// The step of a row's +/- buttons and the decimals its value keeps.
struct PasoValor {
  float paso = 1;
  int decimales = 0;
  int decimalesPaso = -1;  // a step's sum rounded to these decimals; -1: decimales
};

struct EstadoDeslizador {
  int fila = 0;
  float minimo = 0;
  float maximo = 0;
  double escala = 1;          // twips per unit of value
  double desplazamiento = 0;  // knob's left edge for the value 0
  bool arrastrando = false;
  double xArrastre = 0;
  float distanciaValida = 0;  // the last working distance above 0, back when 0 is typed
};

struct Banderas {
  bool cargando = false;          // no preview is drawn while set
  bool porDefecto = false;        // the preferences came from the built-in defaults
  bool preferenciasPorGrabar = false;  // the defaults are still to be written once
  bool copiaDanada = false;       // the damaged preference file was kept as <name>.damaged
  bool lecturaLote = false;       // batch re-write of result files
  bool punteroVisible = true;
  bool pantallaPausa = false;
  bool temaClaro = false;         // false: the dark theme of every start
  bool resultadosSinGrabar = false;
  bool binauralSonando = false;
};

// An Arial face of that size, bold or not: the letter the suite's test windows write in.
platform::FontSpec FuenteArial(double puntos, bool negrita);

class VentanaBase : public platform::Form {
 public:
  // carpetaEjecutable: the folder the program file lies in (normally <root>Prog/Exe).
  VentanaBase(const DefinicionPrueba& definicion, const QString& carpetaEjecutable);
  ~VentanaBase() override;

  const DefinicionPrueba& def;
  // The program's own controls and state (DefinicionPrueba::creaParte); nullptr when none.
  std::unique_ptr<ParteVentana> parte;
  // The session slot: the session the start button starts (DefinicionPrueba::creaSesion, or
  // the timed session of the stimulus layer); nullptr when none.
  std::unique_ptr<SesionPrograma> sesion;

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

  // Results panel.
  platform::Frame FrmResultados{*this};
  platform::Label LblResultados{FrmResultados};
  platform::ControlArray<platform::Label> LabelR{FrmResultados, "LabelR"};
  platform::ControlArray<platform::Label> Resul{FrmResultados, "Resul"};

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

  // Help slides (loaded at run time).
  platform::ControlArray<platform::Image> Ayuda{*this, "Ayuda"};

  // Message panel: a white area with three centred lines.
  platform::Frame Mensaje{*this};
  platform::PictureBox AreaMensaje{Mensaje};
  platform::ControlArray<platform::Label> Linea{AreaMensaje, "Linea"};  // elements 0..2

  // Hover captions 0..20 of the toolbar and the option column.
  platform::ControlArray<platform::Label> TexCmd{*this, "TexCmd"};

  // Timers.
  platform::Timer RelojInicio;
  platform::Timer mensajero;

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

  std::vector<float> minimos;  // the bound pairs: the rows' (by row), then limitesSinFila
  std::vector<float> maximos;
  // The built-in bound pairs, in that order.
  std::vector<ParLimites> LimitesDeFabrica() const;

  Banderas flags;
  Tema colores{};              // the theme in use
  EstadoDeslizador desl;

  // Texts kept for later (message table, title, eye names, option states...).
  QMap<QString, QStringList> textos;
  QString texto(const QString& clave, int indice = 0) const;
  QString mensaje(int numero) const { return texto(QStringLiteral("mensaje"), numero); }

  QString nombreResultado;     // the current result name

  // Layout computed by ColocaPantalla, in twips.
  int U = 0;
  int ladoBoton = 0;
  int ladoMarco = 0;
  int altoFila = 0;
  // Where each hover caption stands: the centre of its frame and its top (captions size
  // themselves to their text, so they are centred when shown), unless a layout gave it a left
  // edge to keep until the next layout whatever its text becomes meanwhile.
  std::array<double, 23> centroTexCmd{};
  std::array<double, 23> arribaTexCmd{};
  std::array<std::optional<double>, 23> izquierdaTexCmd{};

  // The program ends (a fatal start-up error, the exit box): runs `finPrograma` once.
  std::function<void()> finPrograma;
  bool terminado() const { return terminado_; }
  void Termina();

  // Every control of the window by its name and number (-1 for a single one); nullptr when none.
  platform::Control* control(const QString& nombre, int indice = -1) const;
  // Puts a text where a language entry sends it (a control's caption or a kept text); false
  // when the destination is neither.
  bool PonTexto(const QString& destino, int indice, const QString& valor);

  // ---- parameter rows: their values, and the rows by role
  ModeloParametros parametros;
  // A row's value given: the model holds it and its box shows it, in the machine's separator.
  virtual void PonValorFila(int fila, float valor);
  // The row of a role (final: the row of its final value); -1 when the program has none.
  int FilaDeRol(RolFila rol, bool final = false) const;
  // The value of a row; 0 for a row the program lacks.
  virtual float ValorDeFila(int fila) const;
  // The value of the row of a role; 0 when the program has none.
  float ValorDeRol(RolFila rol, bool final = false) const;
  // The strip of the parameter panel a row stands on (the title is strip 0), and the number of
  // strips: one a row, the final rows sharing one when the program says so.
  int FranjaDeFila(int fila) const;
  int NumeroFranjas() const;

  // ---- the rows the parameter panel, its slider and bound boxes edit. The window's answers
  // are those of the declared rows (DefinicionPrueba::filas, their boxes Dato and captions
  // LabelD, their bounds minimos/maximos); a window whose rows are its own (values in a model
  // of its own, boxes in panels of its own) answers for them.
  // The box that shows a row; nullptr for a row the panel does not edit.
  virtual platform::TextBox* CajaDeFila(int fila);
  // A row the slider and its +/- buttons edit: by default one with a box. A window may let the
  // slider edit values of its own that no box shows (a grey level 0 to 255): their value,
  // bounds and step come from the same answers, and their bound boxes never open.
  virtual bool FilaDeDeslizador(int fila) { return CajaDeFila(fila) != nullptr; }
  // The caption lit with the box while its row is chosen; nullptr when none.
  virtual platform::Label* RotuloDeFila(int fila);
  virtual PasoValor PasoDeValor(int fila) const;
  // The bounds the slider and the bound boxes keep to, and a bound typed into its box.
  virtual float LimiteDeFila(int fila, Limite cual) const;
  virtual void PonLimiteFila(int fila, Limite cual, float valor);
  // The row the shared strip of final values stands for (DefinicionPrueba::finalesEnUnaFranja).
  virtual int FilaFinalVisible() const;

  // ---- the panel's events, for a layer or a program's own window to answer
  // A row was chosen (its caption, box or strip) and its slider shown; final: the row or strip
  // of the value a varying session ends on.
  virtual void FilaElegida(int /*fila*/, bool /*final*/) {}
  // The slider is being set up for a row (also again after one of its bounds changed).
  virtual void AlPrepararDeslizador(int /*fila*/) {}
  // A row's value changed, and how.
  virtual void FilaCambiada(int /*fila*/, CambioFila /*como*/) {}
  // A drag of the slider ended.
  virtual void AlSoltarDeslizador() {}
  // A press on the parameter panel, for a window whose panel is not the declared rows' strips
  // (bands of its own, switch rows): true when the window answered it.
  virtual bool PulsaPanelDatos(double /*y*/) { return false; }
  // A click on a row's caption, for a window with rows of its own past the declared ones: true
  // when the window answered it.
  virtual bool PulsaRotuloDatos(int /*fila*/) { return false; }
  // The "min"/"max" captions: the base shows or hides that bound's box with the bound in force.
  virtual void AbreLimite(Limite cual);
  // A click on a bound box outside its text box, and on a bound box's caption: nothing here.
  virtual void PulsaLimite(Limite /*cual*/) {}
  virtual void PulsaRotuloLimite() {}

  // ---- the layout and the start-up, where a layer adds its own (the base runs the rest)
  // CierraPaneles: a layer's own floating panels close first.
  virtual void AlCerrarPaneles() {}
  // ColocaPantalla: the panels between the parameter panel and the results panel, placed; the
  // first of them, whose height and right edge the results panel takes (nullptr: none, the
  // results panel stands right of the parameter panel, as high as it).
  virtual platform::Frame* ColocaPanelesCentrales() { return nullptr; }
  // ColocaPantalla: the small boxes (quit, preferences, save, print) with their tops at the
  // toolbar's foot, `arriba`: by default each under its button's hover caption and the quit box
  // 2 U left of the toolbar; a window whose boxes have sizes or places of their own gives them
  // here (the message panel and the bound boxes are declared: Disposicion::mensaje, ::limites).
  // The layout then keeps the small boxes inside the window, centres the message panel and
  // places the bound boxes, whatever their sizes.
  virtual void ColocaCajas(double arriba);
  // Form_Load's first steps, before the folders and the common settings.
  virtual void PreparaCarga() {}
  // The start-up timer's loading (colours, media lists, preferences, texts, hand-over).
  virtual void CargaInicio() {}
  // Before the first layout, and after it (before the window shows; it may end the program).
  virtual void PreparaPantalla() {}
  virtual void CompletaPantalla() {}

  // ================================ procedures ================================
  // arranque.cpp
  void Form_Load();
  void RelojInicio_Timer();
  void LeeComunes();
  void TipoComando();

  // idioma.cpp
  static QString CentraLinea(const QString& texto);
  // Every text the window shows, from the language files or the built-in texts, then the help
  // slides; after a start on the built-in preferences it says so.
  void CargaIdioma();
  // The map entries and the built-in texts of one language, in the order they are put: the
  // boxes', then (a layer's own, then) the program's.
  virtual std::vector<EntradaIdioma> MapaIdioma() const;
  virtual std::vector<TextoFijo> TextosFijos(bool espanol) const;
  // ---- the language loading's steps a layer or a program adds to
  // Before the texts: the faces of the boxes.
  virtual void PreparaIdioma() {}
  // Texts the program puts together from the files itself, added to the map's; false when the
  // files cannot serve the program (the built-in texts are taken). A program may end the start
  // there, after its own message.
  virtual bool ComponIdioma(TextosIdioma& /*archivos*/, std::vector<TextoFijo>& /*compuestos*/) { return true; }
  // After the texts were put (from the files or built in), before the help slides load.
  virtual void TrasIdioma(bool /*conArchivos*/) {}
  // The help slides of the help folder.
  virtual void CargaDiapositivas() {}

  // The message panel's timer: the panel hides, and built-in preferences still to be written
  // are written once.
  void mensajero_Timer();
  // After the message panel closed (and the preferences were written): a program redraws what
  // the panel covered, or ends when that was its last message.
  virtual void TrasMensaje() {}
  // The program's preference file, and its writing from the window; false when not written.
  virtual QString RutaPreferencias() const;
  virtual bool GrabaPreferencias() { return false; }

  // pantalla.cpp
  virtual void ColocaPantalla();
  // The results panel at that place and size, its captions and values in the declared cells
  // (Disposicion::resultados).
  void ColocaResultados(double izquierda, double arriba, double ancho, double alto);
  void LblID_Click();
  void CierraPaneles();
  void MuestraTexCmd(int caption);
  void OcultaTexCmd();
  void Form_MouseMove(int button, int shift, double x, double y);
  void MuestraMensaje(const QString& media);                          // middle line alone
  void MuestraMensaje(const QString& primera, const QString& tercera); // first and third lines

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
  void ValorMin_Click();
  void ValorMax_Click();
  void LabelM_Click();
  void MinValor_KeyPress(int& keyAscii);
  void MinValor_LostFocus();
  void MaxValor_KeyPress(int& keyAscii);
  void MaxValor_LostFocus();
  // A bound box shows the bound in force of the chosen row.
  void MuestraLimite(Limite cual);

  // busqueda.cpp
  QStringList ficheros;             // the listed result names (0 .. ultimoFichero)
  QStringList idsFicheros;          // the patient ID of each listed name
  int ultimoFichero = -1;
  int capacidadFicheros = 0;        // room of the lists (and of the progress lists)
  QStringList omitidosLote;         // files the last batch rewrite could not read or write
  void OrdenaFicheros(int ultimo);
  // The search panel's list: the result files of the results folder whose patient is
  // `buscado` (every patient's when empty), newest first, in ficheros and idsFicheros
  // (0 .. ultimoFichero) and in the list box. A name without "(" is no result.
  void ListaFicheros(const QString& buscado);
  void OrdenaListado(int ultimo);
  // The search panel's controls are bound here once; a window gives the bodies that are its
  // own (listing, choosing, reading, deleting, cancelling). Esc in the ID box empties it.
  virtual void BuscaFicheros() {}
  virtual void CmdIniciaBusca_Click() { BuscaFicheros(); }
  virtual void IDBusca_KeyPress(int& keyAscii);
  virtual void ListaFichBusca_Click() {}
  virtual void CmdOKLee_Click() {}
  virtual void CmdBasura_Click() {}
  virtual void CmdCancelaBusca_Click() {}

  // resultados.cpp
  QString idLote, fechaLote;        // line 1 of the file LeeResultados read last
  // The current result name for a patient: the program's start day, the time now and the
  // doctor's ID (left out when it cannot be part of a file name). False, and no name made,
  // when the patient's ID cannot be one.
  bool NombraResultado(const QString& paciente);
  // A save that failed, said in a box with the result's name and why; nothing else changes.
  void AvisaFalloGrabacion(const QString& error);

  // impresion.cpp
  int ultimaDiapositiva = 0;        // n, the number of help slides (0: none loaded)
  int siguienteDiapositiva = 0;
  bool ayudaVisible = false;
  QString destinoImpresion;         // where the last print went (printer or PDF file)

  // Every toolbar button with its caption number, in the common toolbar's order.
  struct BotonBarra {
    platform::PictureButton* boton;
    int caption;
  };
  std::vector<BotonBarra> barra();
  // The program's toolbar (DefinicionPrueba::barra), left to right.
  std::vector<BotonBarra> BarraDeclarada();

 protected:
  // The Arial faces the controls are made with.
  static platform::FontSpec fuente(double puntos, bool negrita = false);
  // What the operator types into a parameter box is read into the model as it changes.
  void LeeDato(int fila);
  // The layer's timers stop with the base's when the program ends.
  virtual void DetieneRelojesCapa() {}
  bool terminado_ = false;

 private:
  bool escribiendoDato_ = false;  // the window itself is writing a box's text
  void creaControles();
  void conectaEventos();
};

}  // namespace veq
