#pragma once
// What makes one test program different from the others, read by the base window (VentanaBase)
// and the timed stimulus layer (VentanaPrueba). Everything else they do the same way for every
// program. The variation points, in the order DefinicionPrueba holds them:
//
//   names and folders        programa, carpetaResultados, archivoPreferencias, carpetaAyudaPrograma
//   parameter rows           filas (FilaParametro: role, bounds, step, decimals, final value);
//                            limitesSinFila, bound pairs no row shows
//   toolbar, option column   barra, leyendasBarra, leyendasOpcion, botonesOpcion, filasOpciones,
//                            dibujoLado
//   option string            digitosOpciones (DigitoOpcion), estadosFijos, estadosVariacion;
//                            hooks leeOpciones / escribeOpciones, opcionesDePreferencias
//   start-up                 etapasInicio (EtapaInicio), falloCarga (FalloCarga)
//   panels                   botonesCierranPaneles, olvidaColorAlCerrar, tituloColorDejaMuestra,
//                            deslizadorDejaListas, finalesEnUnaFranja, franjasPropias,
//                            filasRepintadas
//   preview                  muestraNueva (MuestraNueva: when it gets a new patch); hook dibujaMuestra
//   colour slots             ranurasColor (RanuraColor), bandasColor; inclinaciones
//   defaults                 defecto (PreferenciasDefecto)
//   texts                    mapaIdioma (EntradaIdioma), espanol / ingles (TextosIncorporados),
//                            lineasMensaF / lineasMensaP, archivosIdioma, mensajes,
//                            mensajeDefecto, falloIdioma (FalloIdioma), letraPropia
//   looks                    temas (Tema), disposicion (Disposicion; the results panel's
//                            cells CeldasResultados, the swatch panels, the progress captions,
//                            the message panel PanelMensaje and the bound boxes CajasLimite)
//   measures                 medidasResultado (MedidaResultado), medidasProgreso (MedidaProgreso),
//                            unionFechaHora
//   files                    hooks leePreferencias / grabaPreferencias, leeResultados /
//                            grabaResultados / leeProgreso (shell/archivos_prueba.h installs a
//                            codec: InstalaPreferencias, InstalaResultados)
//   the program's own part   creaParte (ParteVentana), preparaControles, colocaPantalla, filaElegida
//   handlers                 manejadores (ManejadoresPropios): its own answer to one shell event
//   session                  sesion (ReglasSesion, its trial creaEnsayo); creaSesion, an engine of
//                            its own in the base window's session slot
//
// A program on the base window alone (contrast, visual field, threshold field, stereo viewer)
// answers the base window's virtual hooks (rows, panels, texts, start-up) in its own window class.
#include "common/color_rgb.h"
#include "common/deslizador.h"
#include "common/textos_idioma.h"
#include "platform/controls.h"
#include "shell/muestrarios.h"
#include "shell/sesion.h"
#include "shell/sesion_programa.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace veq {

class VentanaBase;
class VentanaPrueba;
struct PreferenciasPrueba;
struct EstadoOpciones;

// One digit of the option string: the option state it holds and the digits it takes, 0 to
// estados - 1 (any other reads as state 0; a state is written within them).
struct DigitoOpcion {
  int EstadoOpciones::*estado = nullptr;
  int estados = 2;
};
// The nine digits of the single-Gabor option column: touch, position mark, pointer, flash,
// beeps, captions, fixation, variation, fixation type.
std::vector<DigitoOpcion> DigitosOpcionesGabor();
// An option state a program holds at one value whatever its option string says.
struct EstadoFijo {
  int EstadoOpciones::*estado = nullptr;
  int valor = 0;
};

// What a parameter row holds, for the shared code that reads it (the session's timing, the
// patch, the preview, the distance check); a row of role Ninguno is the program's own.
enum class RolFila {
  Ninguno,
  Distancia,           // working distance, cm
  Presentaciones,      // presentations in a session
  Bloque,              // presentations before a rest
  TiempoPresentacion,  // s
  Espera,              // answer wait, s
  Descanso,            // rest time, s
  Tamano,              // patch size
  Contraste,           // %
  Frecuencia,          // c/deg
  Fijacion,            // fixation mark, pixels
};

// One row of the parameter panel: its role (final: the row holds the value a varying session
// ends on, the role's second row), the built-in value, the built-in bounds (editable and
// stored), and the fixed step of the +/- buttons and decimals of the value.
struct FilaParametro {
  RolFila rol = RolFila::Ninguno;
  float defecto = 0;
  float minimo = 0;
  float maximo = 0;
  float paso = 1;
  int decimales = 0;
  bool final = false;
  // The decimals a step button's sum is rounded to; -1: the row's own (a row shown in whole
  // numbers may step by tenths, 1.1, 1.2 ...).
  int decimalesPaso = -1;
};

// A pair of bounds with its built-in values (editable, stored with the preferences). Each row
// holds one (FilaParametro::minimo, maximo); a program whose files also carry the bounds of
// values no row shows declares those pairs after the rows' (DefinicionPrueba::limitesSinFila).
struct ParLimites {
  float minimo = 0;
  float maximo = 0;
};

// One piece of a text put together from the language files: a text of General (G), Grupos (R)
// or Idioma (I) by line number, or, with linea 0, a fixed part added by the program.
struct PiezaTexto {
  ArchivoTextos archivo = ArchivoTextos::Idioma;
  int linea = 0;
  QString literal;
};
inline PiezaTexto G(int linea) { return {ArchivoTextos::General, linea, {}}; }
inline PiezaTexto R(int linea) { return {ArchivoTextos::Grupos, linea, {}}; }
inline PiezaTexto I(int linea) { return {ArchivoTextos::Idioma, linea, {}}; }
inline PiezaTexto Fijo(const QString& texto) { return {ArchivoTextos::Idioma, 0, texto}; }

// Where a text goes. A destination that starts with a capital letter is a control of the
// window, by its name and number ("LabelD", 3; "CmdOKPrefe", -1). One that starts with a small
// letter is a text the program keeps for later ("mensaje", 20; "titulo"; "puntero", 1), held in
// VentanaPrueba::textos. The help folder is "carpetaAyuda" (a folder under the program folder).
struct EntradaIdioma {
  QString destino;
  int indice = -1;
  std::vector<PiezaTexto> piezas;
};

// A built-in text for one destination.
struct TextoFijo {
  QString destino;
  int indice = -1;
  QString texto;
};

// Texts of one language for the window: the map entries (from the files) or the built-in ones.
struct TextosIncorporados {
  std::vector<TextoFijo> textos;
  QString carpetaAyuda;  // under the program folder: "Ayuda", "Help"
  QString mensaF;        // the save-preferences question, laid out as it is shown
  QString mensaP;        // the printing notice
};

// The seven colours of a theme: 0 parameter panel, 1 first row and panel backgrounds, 2 second
// row, swatch panels, lists and instruction boxes, 3 text, 4 window and toolbar, 5 highlight,
// 6 panel title bars.
using Tema = std::array<platform::Color, 7>;

// The dark theme of every start and the light one the "ID:" label switches to.
inline std::array<Tema, 2> TemasComunes() {
  using platform::rgb;
  return {Tema{rgb(60, 60, 100), rgb(90, 71, 112), rgb(71, 78, 112), rgb(233, 237, 244),
               rgb(37, 37, 37), rgb(255, 255, 0), rgb(52, 85, 125)},
          Tema{rgb(60, 60, 100), rgb(233, 237, 244), rgb(208, 216, 232), rgb(20, 20, 70),
               rgb(208, 216, 232), rgb(255, 0, 0), rgb(79, 129, 189)}};
}

struct DisposicionMuestrarios;  // shell/muestrarios.h

// The results panel as a table of cells: `franjas` strips of equal height, the title on the
// first; from strip `primeraLinea` on, one line for each caption of `rotulos` (LabelR indexes)
// with its values in a count and a percentage column: Resul 0 and 2, 1 and 3, then 4 and 5
// alone, as far as there are lines. Captions are 270 twips high and centred in their strip;
// values are `altoValor` twips high and centred, or without it fill their strip less 30 twips
// above and below.
struct CeldasResultados {
  int franjas = 4;
  int primeraLinea = 1;
  std::vector<int> rotulos{0, 1, 2};
  std::optional<double> altoValor = 270;
};

// The message panel (Mensaje): its size, its white area (AreaMensaje) inside a margin, and its
// three lines (Linea 0..2) in that area: the first's place and size, each next one `paso` lower.
struct PanelMensaje {
  double ancho = 5535, alto = 1815;
  double margen = 120;
  RectanguloTwips primeraLinea{240, 240, 4815, 375};
  double paso = 240;
};
// 4815 x 1815: the lines as wide as the white area, 450 apart, the middle one on the centre.
inline constexpr PanelMensaje kMensajeEstrecho{4815, 1815, 120, {0, 150, 4575, 375}, 450};

// The bound boxes (ValorMin, ValorMax): their size, and inside each the caption (LabelM) over
// the text box (MinValor, MaxValor).
struct CajasLimite {
  double ancho = 1800, alto = 720;
  RectanguloTwips rotulo{60, 30, 1680, 300};
  RectanguloTwips caja{60, 360, 1680, 300};
};
// 2175 x 1215: the caption and the text box inside a 120-twip margin.
inline constexpr CajasLimite kLimitesAmplios{2175, 1215, {120, 165, 1935, 330}, {120, 615, 1935, 435}};

// Layout of the window in layout units U (a share of the screen height) and twips.
struct Disposicion {
  double unidad = 0.045;        // U = unidad × screen height, rounded to whole twips
  double boton = 1.6;           // picture buttons, in U
  double marco = 2.0;           // the frame behind each button, in U
  double altoFila = 0.72;       // one strip of the parameter, options and colour panels, in U
  double anchoDatos = 9.5;      // the parameter panel, in U
  double anchoCajaDato = 2.0;   // the value boxes of the parameter panel, in U
  double arribaDatos = 4.5;     // the parameter panel's top, in U, plus arribaDatosTwips
  double arribaColumna = 4.0;   // the option column's first frame, in U
  int arribaDatosTwips = 0;
  int anchoOpciones = 5020;     // the options panel, twips
  int anchoResultados = 4200;   // the results panel, twips
  int separacion = 120;         // between panels, twips
  CeldasResultados resultados;  // the results panel's cells
  // The progress list is centred with its titles unless its top would come above this many
  // twips; then it fills the progress picture less 480 twips, titles at 240.
  int arribaMinimaProgreso = 480;
  // The quit box is centred on the back button's frame (2 U wide at the toolbar's left edge)
  // instead of starting 2 U left of the toolbar.
  bool finalCentradoEnVuelve = false;
  // The number of the progress screen's exit hover caption; its print caption is the next.
  int captionSalirProgreso = 21;
  // The swatch panels' size and inner places (shell/muestrarios.h); nullptr: the shell's own.
  const DisposicionMuestrarios* muestrarios = nullptr;
  // The progress screen's exit and print hover captions at fixed places inside it (left edges
  // and top, twips) in "Arial" bold of this size; unset: each centred under its button.
  struct CaptionsFijos {
    std::array<double, 2> izquierda{};
    double arriba = 0;
    double puntos = 0;
  };
  std::optional<CaptionsFijos> captionsProgreso;
  PanelMensaje mensaje;   // centred on the screen by the layout
  CajasLimite limites;    // placed by the layout under the slider
};

// One set's colours, slot by slot in the order of DefinicionPrueba::ranurasColor.
using ConjuntoColores = std::vector<ColorRGB>;

// What the shell paints with a colour slot: the board's background, the flash, the fixation
// mark; a slot of role Ninguno is the program's own.
enum class RolColor { Ninguno, Fondo, Flash, Fijacion };

// One colour slot of each set: its role and its name, the caption of the colour panel's band
// that picks it (a line of Idioma, and the built-in Spanish and English).
struct RanuraColor {
  RolColor rol = RolColor::Ninguno;
  int lineaIdioma = 0;
  QString espanol;
  QString ingles;
  QString sufijo = {};  // after the language line's text ("Color" + " 1")
};
// The three slots of the Gabor programs: background, flash, fixation.
std::vector<RanuraColor> RanurasColorGabor();
inline constexpr int kRanurasGabor = 3;

// The preference items a program starts with when its preference file cannot be used.
struct PreferenciasDefecto {
  QString opciones;           // CadenaOpciones
  QString lado = QStringLiteral("11");
  int modoSonido = 1;
  int conjuntoColor = 1;
  int ojo = 0;
  QString musica = QStringLiteral("0");
  QString video = QStringLiteral("0");
  int binaural = 0;
  ConjuntoColores normal;    // one colour a slot
  ConjuntoColores syntonic;
  int tamanoFijacion = 0;    // twips; 0: 15 x the fixation row's built-in value
};

// What the progress chart takes from one stored result file.
struct SesionProgreso {
  int aciertos = 0;
  int fallos = 0;
  float tiempoMedio = 0;  // s
  int cuentaMedia = 0;    // timed answers behind the mean
  float contrasteMedio = 0;  // mean contrast at the answers (a fraction), the third measure
  float contrasteMinimo = 0; // the contrast of the last hit (a fraction)
};

// A result measure kept as a running mean over the timed answers, from one session to the next
// until the results are cleared or read: the mean in the session state, this session's sum it
// takes in, the results value (Resul element) that shows it and its format.
struct MedidaResultado {
  double EstadoSesion::*media = nullptr;
  double EstadoSesion::*sumaSesion = nullptr;
  int resul = 4;
  QString formato = QStringLiteral("##0.00");
};
// The mean response time, in Resul(4).
MedidaResultado MedidaTiempoMedio();

// One measure of the progress screen, in the order of its options (ChkColor): its value for a
// stored session as listed and charted, its format in the list and the column its number
// ends at.
struct MedidaProgreso {
  std::function<double(const SesionProgreso&)> valor;
  QString formato;
  int columna = 30;
};
// The percentage of hits and the mean response time.
std::vector<MedidaProgreso> MedidasProgresoComunes();

// A program's own controls and state, made with the window and kept for its life (the
// program's hooks reach it through VentanaPrueba::parte).
struct ParteVentana {
  virtual ~ParteVentana() = default;
  // A program's own results record (beside the shell's counts and mean time) follows the
  // shell's: cleared, shown once the results panel is filled (results exist), kept aside and
  // given back with the rest of the working state.
  virtual void BorraResultados() {}
  virtual void MuestraResultados() {}
  virtual void GuardaEstado() {}
  virtual void RestauraEstado() {}
  // The option display has been refreshed (ActualizaOpciones), before its preview.
  virtual void TrasOpciones() {}
  // Before the floating panels close (CierraPaneles).
  virtual void AntesDeCerrarPaneles() {}
  // The search panel of stored results has opened, and has closed (by any of its buttons or
  // with the other floating panels).
  virtual void AlAbrirBusqueda() {}
  virtual void AlCerrarBusqueda() {}
};

// What a row of the options panel does.
// ModoMarca: what an answer must mark, none, position, tilt or both (0 to 3, position + 2 x tilt).
enum class FilaOpcion { Variacion, MarcaPosicion, ModoSonido, Musica, Video, ModoMarca };

// Declared overrides of the shell's handlers: a program's own answer to one event. Each is
// called by the shell's handler of that event; an empty one leaves the shell's behaviour.
struct ManejadoresPropios {
  // Before a bound box opens or closes from its "min"/"max" caption.
  std::function<void(VentanaPrueba&, Limite)> abreLimite;
  // A click on a bound box outside its text box, and on a bound box's caption.
  std::function<void(VentanaPrueba&, Limite)> pulsaLimite;
  std::function<void(VentanaPrueba&)> pulsaRotuloLimite;
  // Before an options row or the options panel acts.
  std::function<void(VentanaPrueba&)> antesDeOpciones;
  // A click on the program title or on the options panel's title.
  std::function<void(VentanaPrueba&)> pulsaTitulo;
  // In place of the shell's press on the syntonic panel's title, and on the preview.
  std::function<void(VentanaPrueba&, int button, int shift, double x, double y)> pulsaTituloSyntonic;
  std::function<void(VentanaPrueba&, int button, int shift, double x, double y)> pulsaMuestra;
  // After a binaural sound was chosen from its list (its index, -1 none).
  std::function<void(VentanaPrueba&, int indice)> binauralElegido;
  // In place of the shell's binaural button (which toggles the list and stops a sound playing).
  std::function<void(VentanaPrueba&)> pulsaBinaural;
  // In place of closing every floating panel before the search button opens or closes its
  // panel.
  std::function<void(VentanaPrueba&)> cierraAntesDeBuscar;
  // In place of the shell's switch of the colour set from the colour panel's title: its
  // caption (rotulo) or the rest of its band.
  std::function<void(VentanaPrueba&, bool rotulo)> cambiaConjunto;
  // Leaving a bound box whose text is not a number; empty: the text stays as it is.
  std::function<void(VentanaBase&, Limite)> saleLimiteSinNumero;
  // The bound a typed one is kept as (before it is checked against the other bound); empty:
  // as typed.
  std::function<float(VentanaBase&, Limite, float tecleado)> limiteTecleado;
  // The value a typed entry of a row confirms as; empty: the typed value held within the
  // row's bounds.
  std::function<float(VentanaBase&, int fila, float tecleado)> valorTecleado;
  // In place of hiding the slider when the focus leaves a parameter box for another control
  // than a bound box.
  std::function<void(VentanaBase&, int fila)> saleDato;
  // A press on the parameter panel at height y (its twips), and a click on the caption of a
  // row past the declared ones: the program's own rows (switch rows with no value box); true
  // when the program answered the press, else the shell's panel does.
  std::function<bool(VentanaPrueba&, double y)> pulsaPanelDatos;
  std::function<bool(VentanaPrueba&, int fila)> pulsaRotuloDatos;
};

// The events that give the preview a new patch (new place, tilt and noise); at every other
// redraw it keeps the patch it shows.
enum class EventoMuestra {
  TecleoFila,    // the value of a row of MuestraNueva::roles typed, or confirmed by leaving its box
  ArrastreFila,  // the value of such a row dragged on the slider
  PasoFila,      // the value of such a row stepped with +/-
  Paso,          // any row's value stepped with +/-
  FinArrastre,   // a slider drag ended
  Lectura,       // a stored result read, or the kept state given back
  Opciones,      // the options shown again, after every option button
};
struct MuestraNueva {
  std::vector<EventoMuestra> eventos{EventoMuestra::TecleoFila, EventoMuestra::ArrastreFila,
                                     EventoMuestra::PasoFila};
  // The rows of the patch and its fixation mark, by role.
  std::vector<RolFila> roles{RolFila::Tamano, RolFila::Contraste, RolFila::Frecuencia, RolFila::Fijacion};
  // The events after which the preview is not drawn again at all (it shows the change at its
  // next drawing). Asked only after a typed row value (TecleoFila) today: a program that needs
  // another event here must have the shell ask it there too.
  std::vector<EventoMuestra> sinDibujo;
  bool tras(EventoMuestra evento) const;
  bool dibujaTras(EventoMuestra evento) const;
  // An event on a row: for the row events, a row of those roles.
  bool tras(EventoMuestra evento, RolFila rol) const;
};

// What a stage of the start-up does when it cannot read its colour table or a media folder.
enum class FalloCarga {
  Avisa,    // says so ("Error n") and goes on with what it could read
  Termina,  // says so and the program ends, the later stages unread
  Calla,    // goes on silently with what it could read, a media file without "." included
};

// What the language loading does when the files lack a line the program's texts take.
enum class FalloIdioma {
  Termina,       // says "Error en idioma" and the program ends
  Incorporados,  // the built-in texts instead (also when a file cannot be read whole)
  // Says "Error en ayudas" and what failed, and goes on: a file that cannot be read whole puts
  // no text (the captions stay as the window made them, the help folder is the built-in one);
  // lines the files lack leave their texts empty and the first of them is named; a help folder
  // that gave no slide is named too. The defaults' message is then not shown.
  Avisa,
};

// The toolbar of the timed stimulus programs: back, preview switch, erase, save, read,
// progress, print, preferences, binaural, help, start.
inline QStringList BarraComun() {
  return {QStringLiteral("CmdVuelve"),   QStringLiteral("CmdAjustes"), QStringLiteral("CmdBorra"),
          QStringLiteral("CmdGraba"),    QStringLiteral("CmdLee"),     QStringLiteral("CmdProgreso"),
          QStringLiteral("CmdImprime"),  QStringLiteral("CmdPrefe"),   QStringLiteral("CmdBinaural"),
          QStringLiteral("CmdAyuda"),    QStringLiteral("CmdInicio")};
}

// The stages of the start-up a program may go without, in the order they run: the colour
// tables ("Error 0"), the binaural, music and video folders ("Error 1" to "Error 3"), and the
// Gabor designer's Pref/PrefeOvrin (read after the first layout; the program ends without it).
// The common settings, the preferences, the texts and the hand-over are read by every program.
enum class EtapaInicio { Colores = 0, Binaurales = 1, Musica = 2, Video = 3, PrefeGabor };

struct DefinicionPrueba {
  QString programa;             // the deliverable's name, "VEQ_OvrinGS"
  QString carpetaResultados;    // subfolder of the results root, "OvrinGS"
  QString archivoPreferencias;  // in the settings folder, "PrefeOvrinGS"
  QString carpetaAyudaPrograma; // the program's own help slides, "VEQ_OvrinGS"

  std::vector<FilaParametro> filas;
  std::vector<ParLimites> limitesSinFila;  // bound pairs after the rows' own, in file order
  // The option buttons the program shows, by control name, top to bottom ("CmdPuntero", ...);
  // the others stay hidden.
  QStringList botonesOpcion;
  // The toolbar's buttons, by control name, left to right; the others stay hidden.
  QStringList barra = BarraComun();
  // Toolbar buttons, by control name, whose hover caption has another number in this program
  // than in the shell's row ({"CmdImprime", 8}); the others keep the shell's numbers.
  std::vector<std::pair<QString, int>> leyendasBarra;
  // The same for the option buttons ({"CmdTactil", 12}): their hover caption and frame.
  std::vector<std::pair<QString, int>> leyendasOpcion;
  // The option string, one digit an option, in order (preference and result files).
  std::vector<DigitoOpcion> digitosOpciones = DigitosOpcionesGabor();
  // The states set after every reading of the option string (preferences, results).
  std::vector<EstadoFijo> estadosFijos;
  // The rows of the options panel, top to bottom (LabelO element = row); empty: all five.
  std::vector<FilaOpcion> filasOpciones;
  // The states the variation row steps through: nothing, size, contrast, frequency (the
  // figure tests vary the size only: 2).
  int estadosVariacion = 4;
  // The optional stages of its start-up.
  std::vector<EtapaInicio> etapasInicio{EtapaInicio::Colores, EtapaInicio::Binaurales, EtapaInicio::Musica,
                                        EtapaInicio::Video, EtapaInicio::PrefeGabor};
  FalloCarga falloCarga = FalloCarga::Avisa;
  // The toolbar buttons, by name, that close every floating panel before they act (the
  // others close the few boxes they would cover): of CmdGraba, CmdImprime, CmdPrefe, CmdAyuda,
  // CmdVuelve and the preview switch CmdAjustes.
  QStringList botonesCierranPaneles;
  // When the preview gets a new patch.
  MuestraNueva muestraNueva;
  // The picture of the side button for each side (0 left, 1 right, 2 both): the picture of
  // the side where the patch appears.
  std::array<int, 3> dibujoLado{0, 1, 2};
  // A swatch picked in a colour panel is forgotten when the panel closes or the colour set
  // changes (else it stays picked until a target takes it).
  bool olvidaColorAlCerrar = false;
  // The colour panel's title band changes the set and opens its swatch panel, leaving the
  // slider and the preview as they are (else it acts as the set's own label).
  bool tituloColorDejaMuestra = false;
  // Showing a row's slider leaves the music and video lists open (else it hides them).
  bool deslizadorDejaListas = false;
  // The rows of final values (FilaParametro::final) share one strip of the parameter panel,
  // which shows the final row of the varied role.
  bool finalesEnUnaFranja = false;
  // Strips of the parameter panel under its rows for the program's own controls.
  int franjasPropias = 0;
  // Hiding the slider and closing the panels paint this many rows, labels and boxes, in the
  // text colour; 0: the shell's own rows.
  int filasRepintadas = 0;

  // The colour slots of each set, in the order the preference and result files store them,
  // and the bands of the colour panel under its title, top to bottom: the slot each picks
  // (empty: one band a slot, in order).
  std::vector<RanuraColor> ranurasColor = RanurasColorGabor();
  std::vector<int> bandasColor;

  // Inclination table in degrees, index 0 to 4.
  std::array<float, 5> inclinaciones{90, 0, 15, -15, 90};

  PreferenciasDefecto defecto;

  // Language texts: the map from file lines, the two lines of each centred box, and the
  // built-in Spanish (language 0) and English (any other) texts.
  std::vector<EntradaIdioma> mapaIdioma;
  std::array<PiezaTexto, 2> lineasMensaF{I(100), I(101)};
  std::array<PiezaTexto, 2> lineasMensaP{I(102), I(103)};
  TextosIncorporados espanol;
  TextosIncorporados ingles;
  // The language files read, in that order.
  std::vector<ArchivoTextos> archivosIdioma{ArchivoTextos::General, ArchivoTextos::Grupos, ArchivoTextos::Idioma};
  int mensajes = 31;         // the message table's texts, 0 to mensajes - 1
  int mensajeDefecto = 20;   // the message that says the built-in preferences were taken
  FalloIdioma falloIdioma = FalloIdioma::Termina;
  // Labels and frames (by control name) that keep their own letter instead of bold Arial.
  std::vector<QString> letraPropia{QStringLiteral("LbSyn")};

  std::array<Tema, 2> temas = TemasComunes();  // 0 dark (every start), 1 light
  Disposicion disposicion;

  // ---- hooks; an empty one means the shell's own behaviour
  // Reads the program's preference file into `prefe`; false when it cannot be used whole.
  std::function<bool(VentanaPrueba&, const QString& ruta, PreferenciasPrueba& prefe)>
      leePreferencias;
  // Writes the program's preference file from the window's state; false when it failed.
  std::function<bool(VentanaPrueba&, const QString& ruta, QString* error)> grabaPreferencias;
  // Draws the program's preview (new place: choose new places and a new patch).
  std::function<void(VentanaPrueba&, bool nuevoLugar)> dibujaMuestra;
  // Reads a stored result file of the program into the panels; false when it cannot be read.
  std::function<bool(VentanaPrueba&, const QString& ruta)> leeResultados;
  // The program's own rule on the option states its preferences gave, once they are read.
  std::function<void(EstadoOpciones&)> opcionesDePreferencias;
  // A program whose option string holds states of its own (kept in its part) reads and
  // writes it itself; empty: the declared digits and fixed states.
  std::function<void(VentanaPrueba&, const QString& cadena)> leeOpciones;
  std::function<QString(const VentanaPrueba&)> escribeOpciones;
  // Runs once when the window has made its controls: the program arranges what is its own
  // (instruction boxes, pictures).
  std::function<void(VentanaPrueba&)> preparaControles;

  // The program's own answers to some of the shell's events.
  ManejadoresPropios manejadores;

  // Makes the program's own controls and state, once, at the end of the window's construction.
  std::function<std::unique_ptr<ParteVentana>(VentanaPrueba&)> creaParte;
  // A program with a session engine of its own: its session, made as the base window is built
  // (it keeps the window, it must not use it yet) and put in its session slot; empty: the
  // timed session of the stimulus layer.
  std::function<std::unique_ptr<SesionPrograma>(VentanaBase&)> creaSesion;
  // After the shell's layout (ColocaPantalla): the program places its own controls.
  std::function<void(VentanaPrueba&)> colocaPantalla;
  // After a parameter row was chosen (its label, its box or its strip).
  std::function<void(VentanaPrueba&, int fila)> filaElegida;
  // Between date and time in the session labels of the progress screen.
  QString unionFechaHora = QStringLiteral(" - ");
  // The results panel's running means over the answers; empty: the mean response time.
  std::vector<MedidaResultado> medidasResultado;
  // The progress screen's measures; empty: the percentage of hits and the mean time.
  std::vector<MedidaProgreso> medidasProgreso;

  // ---- session engine: the program's own trial rules (left as they are: the single-Gabor ones)
  ReglasSesion sesion;
  // ---- result files: the program's layout writer and its progress measure
  // Writes the program's result file at `ruta` from the window's state (atomic replace);
  // false, with the reason in *error, when nothing was written.
  std::function<bool(VentanaPrueba&, const QString& ruta, QString* error)> grabaResultados;
  // What the progress chart needs of one stored result; nothing when the file cannot be read.
  std::function<std::optional<SesionProgreso>(const QString& ruta)> leeProgreso;
};

// What the declaration gives the colour and options panels: the bands under the colour panel's
// title and the slot each picks (-1 none), and the rows of the options panel, top to bottom.
// The option string of a program read into `op`: its digits, then the states it holds fixed;
// the position mark the operator set is kept as read.
void LeeOpcionesDeclaradas(const DefinicionPrueba& d, const QString& cadena, EstadoOpciones& op);
int BandasColor(const DefinicionPrueba& d);
int RanuraDeBanda(const DefinicionPrueba& d, int banda);
std::vector<FilaOpcion> FilasOpciones(const DefinicionPrueba& d);

}  // namespace veq
