/*
 * Runs the window of the visual threshold test, from loading its colours, preferences and texts to
 * showing and marking the results. The rows, options and colours are the settings; at the start
 * Configuracion copies them for motor, which decides the course of the run, while this window
 * paints the board and its messages. While the board is up, keys and clicks go to motor and the
 * preview is not drawn. The grid and the results live in medidas, shared by the preview, the
 * board, the counts and the map. The grid must be worked out with CalculaCuadricula before
 * anything is drawn from it, and the texts are there only once CargaIdioma has run.
 */
#include "programs/threshold_field/ventana_umbral.h"

#include "common/copia_danada.h"
#include "common/enlace.h"
#include "common/nombre_resultado.h"
#include "common/numeros.h"
#include "common/rotulos_syntonic.h"
#include "common/textos_idioma.h"
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/media.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "shell/iconos.h"
#include "shell/impresion.h"
#include "shell/muestras_syntonic.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

// How many swatches each palette creates. The colour table may hold fewer; CargaInicio then hides
// the rest.
constexpr int kNormales = 48, kSyntonicos = 32;
// The highest line of each language file the program's texts take.
constexpr int kLineasIdioma = 670, kLineasGrupos = 255, kLineasGeneral = 307;

Color Rgb(const ColorRGB& c) { return rgb(c.r, c.g, c.b); }
QColor QRgbDe(const ColorRGB& c) { return QColor(c.r, c.g, c.b); }
// Twips to pixels at 15 twips a pixel, rounded to the nearest: 20 twips give 1 pixel and 40 give
// 3.
int Px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// The option buttons top to bottom, with their flag, hover caption, picture and text key.
struct BotonOpcion {
  // A pointer to the member and not to a control, so the table can be constant and is applied to a
  // window with this->*.
  PictureButton VentanaUmbral::*boton;
  int opcion;
  // Index in TexCmd, and also in centroTexCmd and arribaTexCmd, where the layout leaves the
  // caption's place.
  int caption;
  Opcion imagen;
  const char* clave;
};
// The position in the table is the place in the column and the index of the button's MarcoOpcion.
// The caption numbers don't follow it, 17 comes before 16, so a caption has to be found through
// the field.
constexpr BotonOpcion kOpciones[] = {
    {&VentanaUmbral::CmdPuntero, OpcionConCursor, 12, Opcion::Puntero, "puntero"},
    {&VentanaUmbral::CmdSonidos, OpcionConSonido, 13, Opcion::Sonido, "sonido"},
    {&VentanaUmbral::CmdMarcos, OpcionConMarcos, 14, Opcion::Leyendas, "marcos"},
    {&VentanaUmbral::CmdFijacion, OpcionConFijacion, 15, Opcion::Fijacion, "fijacion"},
    {&VentanaUmbral::CmdTipoFija, OpcionTipoFijacion, 17, Opcion::TipoFija, "tipofija"},
    {&VentanaUmbral::CmdMarca, OpcionMarcaBlanco, 16, Opcion::Flash, "marca"},
};

}  // namespace

// The controls have to exist before conecta hangs handlers on them. No file is read here; that
// waits for CargaInicio.
VentanaUmbral::VentanaUmbral(const DefinicionPrueba& definicion, const QString& carpetaEjecutable)
    : VentanaBase(definicion, carpetaEjecutable) {
  creaPropios();
  conecta();
}

// The body of a destructor runs before the members are destroyed, so the timers are stopped while
// motor and the controls still exist.
VentanaUmbral::~VentanaUmbral() { DetieneRelojesCapa(); }

void VentanaUmbral::DetieneRelojesCapa() {
  motor.Pulso.setEnabled(false);
  motor.Espera.setEnabled(false);
  motor.Retardo.setEnabled(false);
}

// Names the controls this test adds, creates the elements of its control arrays and sets how they
// start. Sizes and places come later, in ColocaPantalla.
void VentanaUmbral::creaPropios() {
  struct Nombre {
    Control* c;
    const char* n;
  };
  // Several of these strings are also keys of the language map or entries of the definition, so a
  // spelling changed here has to be changed there.
  const Nombre nombres[] = {
      {&CmdPuntero, "CmdPuntero"},   {&CmdSonidos, "CmdSonidos"},   {&CmdMarcos, "CmdMarcos"},
      {&CmdFijacion, "CmdFijacion"}, {&CmdTipoFija, "CmdTipoFija"}, {&CmdMarca, "CmdMarca"},
      {&FrmOpciones, "FrmOpciones"}, {&LblOpciones, "LblOpciones"}, {&FrmColor, "FrmColor"},
      {&FrmNormal, "FrmNormal"},     {&LblNormal, "LblNormal"},     {&Label4, "Label4"},
      {&ShN, "ShN"},                 {&CmdVerNor, "CmdVerNor"},     {&CmdOKNorm, "CmdOKNorm"},
      {&FrmSyntonic, "FrmSyntonic"}, {&LblSyntonic, "LblSyntonic"}, {&ShS, "ShS"},
      {&CmdVerSyn, "CmdVerSyn"},     {&CmdOKSyn, "CmdOKSyn"},       {&Campo, "Campo"},
      {&LabelListo, "LabelListo"},   {&Pulse, "Pulse"},             {&Salida, "Salida"},
      {&Aviso, "Aviso"},             {&CmdSiB, "CmdSiB"},           {&CmdCancelB, "CmdCancelB"},
      {&Syntonic, "Syntonic"},       {&Contenedor, "Contenedor"},   {&Comandos, "Comandos"},
      {&Command1, "Command1"},       {&Command2, "Command2"},       {&Command3, "Command3"},
      {&Command4, "Command4"},       {&Command5, "Command5"},       {&Cuadro, "Cuadro"},
      {&OjoMapa, "OjoMapa"},         {&Binaurales, "Binaurales"},   {&LblPorCiento, "LblPorCiento"},
      {&LblCuenta, "LblCuenta"},
  };
  for (const Nombre& n : nombres) n.c->setName(QString::fromLatin1(n.n));
  for (int k = 0; k < static_cast<int>(std::size(kOpciones)); ++k) {
    MarcoOpcion.add(k);
    PictureButton& b = this->*kOpciones[k].boton;
    // Copied to a local so that each handler keeps its own caption number once the loop has ended.
    const int c = kOpciones[k].caption;
    b.MouseMove = [this, c](int, int, double, double) { MuestraTexCmd(c); };
    if (TexCmd.exists(c)) b.setHoverCaption(&TexCmd[c]);
  }
  LabelO.add(0).setBackStyle(0);
  LblColor.add(0).setAlignment(2);
  // These arrays start at 1, the number of their band in the colour panel; band 0 is the title,
  // LblColor[0].
  for (int k = 1; k <= 4; ++k) {
    ColFig.add(k);
    LblCol.add(k).setBackStyle(0);
  }
  for (int i = 0; i < kNormales; ++i) ColNor.add(i).hide();
  for (int i = 0; i < kSyntonicos; ++i) {
    ColSyn.add(i).hide();
    LbSyn.add(i).setBackStyle(0);
    LbSyn[i].hide();
  }
  ShN.hide();
  ShS.hide();
  ShS.setBorderColor(rgb(128, 0, 128));
  ShS.setBorderWidth(4);
  ShN.setBorderWidth(4);
  // The results panel uses Resul 0 to 2 for counts, 3 to 5 for their percentages and 6 for the
  // average contrast. An element is added only if it is not there yet.
  for (int k = 3; k <= 6; ++k)
    if (!Resul.exists(k)) Resul.add(k);
  if (!LabelR.exists(3)) LabelR.add(3);
  LblPorCiento.setText(QStringLiteral("%"));
  LblCuenta.setText(QStringLiteral("#"));
  for (int k = 6; k <= 8; ++k) LineaAviso.add(k).setAlignment(2);
  if (!Label1.exists(3)) Label1.add(3).setText(QStringLiteral("ID:"));
  // Legend rows count from 1; DibujaMapa fills row i from level i + 3 of the scale.
  for (int i = 1; i <= FilasLeyenda; ++i) {
    Numes.add(i).setBackStyle(0);
    Coles.add(i);
  }
  Command1.setText(QStringLiteral("Menu"));
  Command2.setText(QStringLiteral("Contrast"));
  Command3.setText(QStringLiteral("Color"));
  Command4.setText(QStringLiteral("Training"));
  Command5.setText(QStringLiteral("Print"));
  // Their width follows their text, and preparaTablero centres them by that width. The opaque back
  // takes the board's background colour there.
  for (Label* l : {&LabelListo, &Pulse}) {
    l->setAutoSize(true);
    l->setBackStyle(1);
  }
  OjoMapa.setAutoSize(true);
  OjoMapa.setBackStyle(0);
  Salida.hide();
  for (Control* c : std::initializer_list<Control*>{&FrmNormal, &FrmSyntonic, &Aviso, &Syntonic, &Contenedor,
                                                    &Binaurales, &Campo, &LabelListo, &Pulse})
    c->hide();
  // The progress chart and the spreadsheet are not this program's.
  for (PictureButton* b : {&CmdProgreso, &CmdExcel}) b->hide();
  for (int k : {5, 9})
    if (Marco.exists(k)) Marco[k].hide();
}

// Hangs every handler of the window. The short ones do their work here and the longer ones call a
// method; those that open a panel close the others first.
void VentanaUmbral::conecta() {
  mensajero.setEnabled(false);
  setKeyPreview(true);
  KeyDown = [this](int& codigo, int) {
    // With the board up motor sees every key first. The code is set to 0 only when Tecla has used
    // it; another key is left as it was, but none of the window's own shortcuts apply.
    if (motor.tablero()) {
      if (motor.Tecla(codigo)) codigo = 0;
      return;
    }
    if (Contenedor.visible() && codigo == key::F3) {
      alternaPuntero();
      codigo = 0;
    }
  };
  KeyPress = [this](int& caracter) {
    // The run takes its keys in KeyDown, so the character that follows is dropped and can't end up
    // in a text box.
    if (motor.tablero()) {
      caracter = 0;
      return;
    }
    // On the map the space bar switches the training view and any other character closes the map.
    // Elsewhere the character goes on to whatever has the focus.
    if (!Contenedor.visible()) return;
    motor.Pulso.setEnabled(false);
    if (caracter == key::Space) {
      vistas.entreno = !vistas.entreno;
      DibujaMapa();
    } else {
      CierraMapa();
    }
    caracter = 0;
  };
  LblID.Click = [this] {
    flags.temaClaro = !flags.temaClaro;
    ColocaPantalla();
  };
  CmdInicio.Click = [this] { CmdInicio_Click(); };
  CmdAjustes.Click = [this] { CmdAjustes_Click(); };
  // The panels are closed before the results are erased: closing the search panel can bring back
  // the run kept aside, and in the reverse order that run would reappear after the erasing.
  CmdBorra.Click = [this] {
    Aviso.hide();
    CierraPaneles();
    BorraResultados();
    DibujaMuestra();
  };
  CmdGraba.Click = [this] { CmdGraba_Click(); };
  CmdOKGraba.Click = [this] { CmdOKGraba_Click(); };
  CmdCancelaG.Click = [this] { FrmGraba.hide(); };
  CmdLee.Click = [this] { CmdLee_Click(); };
  CmdVuelve.Click = [this] { CmdVuelve_Click(); };
  CmdSiF.Click = [this] { CmdSiF_Click(); };
  CmdNoF.Click = [this] { Termina(); };
  CmdCancelF.Click = [this] { CuadroFinal.hide(); };
  CmdPrefe.Click = [this] {
    // Read before CierraPaneles, which hides this panel too. Without it a second press would open
    // the panel again instead of closing it.
    const bool estaba = FrmPrefe.visible();
    CierraPaneles();
    FrmPrefe.setVisible(!estaba);
    if (!estaba) FrmPrefe.zOrder(0);
  };
  CmdOKPrefe.Click = [this] { GrabaPreferencias(); };
  CmdCancelPrefe.Click = [this] { FrmPrefe.hide(); };
  CmdImprime.Click = [this] {
    const bool estaba = FrmImprime.visible();
    CierraPaneles();
    FrmImprime.setVisible(!estaba);
    if (!estaba) FrmImprime.zOrder(0);
  };
  // The box is hidden and the window repainted first, so that the box doesn't appear on the
  // printed page.
  CmdOKPrint.Click = [this] {
    FrmImprime.hide();
    refresh();
    ImprimePantalla();
  };
  CmdCancelP.Click = [this] { FrmImprime.hide(); };
  CmdAyuda.Click = [this] { CmdAyuda_Click(); };
  // siguienteDiapositiva is the slide to show next. With three slides, the help button shows slide
  // 0, two clicks show 1 and 2, and a third finds 3 >= 3, goes back to 0 and leaves the screen
  // clear.
  Ayuda.Click = [this](int) {
    FrmPrefe.hide();
    for (Image* a : Ayuda.elements()) a->hide();
    if (siguienteDiapositiva >= ultimaDiapositiva) {
      siguienteDiapositiva = 0;
      return;
    }
    Ayuda[siguienteDiapositiva].show();
    Ayuda[siguienteDiapositiva].zOrder(0);
    ++siguienteDiapositiva;
  };
  Ayuda.MouseDown = [this](int i, int button, int, double, double) {
    if (button == 2 && Ayuda.exists(i)) Ayuda[i].hide();
  };
  // A click outside the slides hides them and steps back one, so the help button shows again the
  // slide that was on view. It never goes below 0.
  Click = [this] {
    for (Image* a : Ayuda.elements()) a->hide();
    siguienteDiapositiva = std::max(0, siguienteDiapositiva - 1);
  };
  CmdBinaural.Click = [this] { CmdBinaural_Click(); };
  Binaurales.Click = [this] { Binaurales_Click(); };
  Ojo.Click = [this] {
    ojo = ojo >= 2 ? 0 : ojo + 1;
    Ojo.setText(texto(QStringLiteral("ojo"), ojo));
  };
  for (const BotonOpcion& o : kOpciones) {
    // Copied for the handler, which outlives the loop. The flip 1 - x only works because an option
    // holds 0 or 1.
    const int op = o.opcion;
    (this->*o.boton).Click = [this, op] {
      opciones[size_t(op)] = 1 - opciones[size_t(op)];
      ActualizaOpciones();
    };
  }
  FrmOpciones.Click = [this] { AlternaModo(); };
  LblOpciones.Click = [this] { AlternaModo(); };
  LabelO.Click = [this](int) { AlternaModo(); };
  LabelD.Click = [this](int fila) {
    // The number of columns follows from the number of rows and the shape of the window, so its
    // row can't be chosen for the slider.
    if (fila == FilaColumnas)
      OcultaDeslizador();
    else
      EligeDato(fila);
  };
  // Board and preview.
  Campo.MouseDown = [this](int, int, double x, double y) {
    // Campo shows the preview as well as the board; only on the board does a click count as an
    // answer.
    if (motor.tablero()) motor.Clic(x, y);
  };
  // The two buttons answer the question CmdInicio_Click has put on view: motor is either told to
  // go ahead or to give up the start.
  CmdSiB.Click = [this] {
    Aviso.hide();
    motor.Confirma();
  };
  CmdCancelB.Click = [this] {
    Aviso.hide();
    motor.Cancela();
  };
  // A click on the box itself counts as a cancel, and the pointer goes back to what its option
  // says.
  Aviso.Click = [this] {
    Aviso.hide();
    motor.Cancela();
    punteroVisible = opciones[OpcionConCursor] != 0;
    PonePuntero();
  };
  // Syntonic serves both as the dark screen of a run and as the full-window view of a colour.
  // Either way a click closes it, and the flag is cleared so that pantallaOscura knows the next
  // call is to turn it on.
  Syntonic.Click = [this] {
    pantallaOscura_ = false;
    Syntonic.canvas().cls();
    Syntonic.hide();
    fotogramas.Refresca();
  };
  // Map.
  Command1.Click = [this] { CierraMapa(); };
  Command2.Click = [this] {
    vistas.numeros = !vistas.numeros;
    DibujaMapa();
  };
  Command3.Click = [this] {
    vistas.color = !vistas.color;
    DibujaMapa();
  };
  Command4.Click = [this] {
    vistas.entreno = !vistas.entreno;
    DibujaMapa();
  };
  Command5.Click = [this] {
    refresh();
    ImprimePantalla();
  };
  Cuadro.MouseDown = [this](int, int, double x, double y) { Cuadro_MouseDown(x, y); };
  // Colours.
  FrmColor.MouseDown = [this](int, int, double, double y) {
    // A panel without height has no bands, and this also avoids dividing by zero.
    if (FrmColor.height() <= 0) return;
    // The height is split into five equal bands: at y = 1300 of 3100, 5 * 1300 / 3100 is 2.09,
    // band 2, the target. The bottom edge itself gives 5 and is ignored.
    const int banda = static_cast<int>(std::floor(5 * y / FrmColor.height()));
    if (banda == 0)
      CambiaModo(true);
    else if (banda >= 1 && banda <= 4)
      EligeColor(banda);
  };
  LblColor.Click = [this](int) { CambiaModo(false); };
  ColFig.Click = [this](int k) { EligeColor(k); };
  LblCol.Click = [this](int k) { EligeColor(k); };
  ColNor.Click = [this](int i) { ColNor_Click(i); };
  ColSyn.Click = [this](int i) { ColSyn_Click(i); };
  LbSyn.Click = [this](int i) { ColSyn_Click(i); };
  CmdVerNor.Click = [this] {
    // Without a chosen swatch there is nothing to show, and -1 is not a valid element.
    if (pickNormal < 0) return;
    Syntonic.move(0, 0, width(), height());
    Syntonic.setBackColor(ColNor[pickNormal].backColor());
    Syntonic.show();
    Syntonic.zOrder(0);
  };
  CmdVerSyn.Click = [this] {
    if (pickSyntonic < 0 || pickSyntonic >= static_cast<int>(tabla.syntonic.size())) return;
    Syntonic.move(0, 0, width(), height());
    Syntonic.setBackColor(Rgb(tabla.syntonic[size_t(pickSyntonic)].color));
    Syntonic.show();
    Syntonic.zOrder(0);
  };
  CmdOKNorm.Click = [this] { FrmNormal.hide(); };
  CmdOKSyn.Click = [this] { FrmSyntonic.hide(); };
  LblSyntonic.MouseDown = [this](int, int, double, double) {
    // Each click switches the names between Greek and plain letters. The font of the first name
    // tells which of the two is on view, so no flag is kept.
    RotulaSyntonic(LbSyn[0].font().name != QLatin1String("Symbol"));
  };
}

// ---- rows -----------------------------------------------------------------------------------

TextBox* VentanaUmbral::CajaDeFila(int fila) {
  // Null because this row takes no typed value; whoever asks for a row's box must allow for it.
  if (fila == FilaColumnas) return nullptr;
  return VentanaBase::CajaDeFila(fila);
}

// A row's value as the test can run with it: the vertical divisions at least 1, the times
// never negative, whatever was typed or read.
void VentanaUmbral::PonValorFila(int fila, float valor) {
  // Written as !(valor >= 1) and not as valor < 1 so that a NaN, which fails every comparison,
  // also becomes 1. The times below use the same form with 0.
  if (fila == FilaFilas && !(valor >= 1)) valor = 1;
  if ((fila == FilaPresentacion || fila == FilaEspera || fila == FilaEntreno) && !(valor >= 0)) valor = 0;
  VentanaBase::PonValorFila(fila, valor);
}

// Turns a typed limit into one the row can use: a whole number and, for a minimum, never below the
// row's floor. A minimum typed as 0.4 rounds to 0 and is then raised to PisoFila if the floor is
// higher. A maximum is only rounded.
float LimiteTecleadoUmbral(int fila, Limite cual, float tecleado) {
  const float v = static_cast<float>(RedondeaEntero(tecleado));
  return cual == Limite::Minimo ? std::max(v, PisoFila(fila)) : v;
}

// Applying the rule again to a limit that has been through it changes nothing, so it does no harm
// if the value comes here already rounded.
void VentanaUmbral::PonLimiteFila(int fila, Limite cual, float valor) {
  VentanaBase::PonLimiteFila(fila, cual, LimiteTecleadoUmbral(fila, cual, valor));
}

// The grid comes first, since the size of the target in the preview depends on the number of rows.
// Leaving a box during a run updates the grid but draws no preview.
void VentanaUmbral::FilaCambiada(int fila, CambioFila como) {
  if (fila < 0 || fila >= FilasUmbral) return;
  CalculaCuadricula();
  if (como == CambioFila::Salida && motor.enCurso()) return;
  DibujaMuestra();
}

void VentanaUmbral::AlSoltarDeslizador() { DibujaMuestra(); }

// Works out the grid from the number of rows and writes the resulting columns into their own row.
// CuadriculaPara is called only when the rows have changed or there are no points yet, and medidas
// is resized only when the grid differs, so a call with nothing new leaves the results as they
// are.
void VentanaUmbral::CalculaCuadricula() {
  const int filas = std::max(1, RedondeaEntero(ValorDeFila(FilaFilas)));
  Cuadricula g = medidas.cuadricula;
  if (filas != g.filas || medidas.puntos() < 1) g = CuadriculaPara(static_cast<float>(filas), width(), height());
  if (!(g == medidas.cuadricula)) medidas.Redimensiona(g);
  // Calls the base version directly: the limits PonValorFila sets here concern typed or read
  // values, not a computed one.
  VentanaBase::PonValorFila(FilaColumnas, static_cast<float>(g.columnas));
}

// ---- start-up -------------------------------------------------------------------------------

void VentanaUmbral::FaltaArchivo(const QString& ruta) {
  // The message is written here in both languages because the colour table is read before the
  // language files, when no text of theirs is available yet.
  messageBox((comunes.idioma == 0 ? QStringLiteral("No se puede leer %1") : QStringLiteral("%1 cannot be read"))
                 .arg(QDir::toNativeSeparators(ruta)),
             MessageButtons::Ok, MessageIcon::Critical, def.programa, widget());
  Termina();
}

// Loads everything the window needs, in an order that matters: colours, preferences, grid, sounds,
// texts and last the hand-over, which uses all of these. It returns early if the colour table or
// the language fails, and both cases have already called Termina.
void VentanaUmbral::CargaInicio() {
  // Keeps DibujaMuestra from painting while colours, values and texts are only partly in place.
  flags.cargando = true;
  BorraResultados();
  FalloLectura fallo;
  const std::optional<TablaColores> t = LeeTablaColores(rutas.carpetaPref, &fallo);
  if (!t) {
    // The reader normally says which file failed; if it gives no name, ColorNormal is the one
    // reported.
    FaltaArchivo(fallo.archivo.isEmpty() ? rutas.carpetaPref + QStringLiteral("ColorNormal") : fallo.archivo);
    return;
  }
  tabla = *t;
  const std::vector<ColorRGB> normal = tabla.paletaNormal();
  for (int i = 0; i < kNormales; ++i) {
    const bool hay = i < static_cast<int>(normal.size());
    ColNor[i].setVisible(hay);
    if (hay) ColNor[i].setBackColor(Rgb(normal[size_t(i)]));
  }
  for (int i = 0; i < kSyntonicos; ++i) {
    const bool hay = i < static_cast<int>(tabla.syntonic.size());
    ColSyn[i].setVisible(hay);
    if (hay) ColSyn[i].setBackColor(Rgb(tabla.syntonic[size_t(i)].color));
  }

  const QString rutaPrefe = rutas.carpetaPref + def.archivoPreferencias;
  const LecturaPrefeUmbral lectura = LeePrefeUmbral(rutaPrefe);
  const PreferenciasUmbral& p = lectura.preferencias;
  flags.porDefecto = lectura.porDefecto;
  flags.preferenciasPorGrabar = lectura.porDefecto;
  flags.copiaDanada = false;
  // Defaults while the file exists mean it could not be used; a file that is simply missing needs
  // no copy.
  if (lectura.porDefecto && exists(rutaPrefe)) {
    // A damaged file is kept beside the defaults that will replace it.
    const CopiaDanada copia = GuardaCopiaDanada(rutaPrefe);
    flags.copiaDanada = copia == CopiaDanada::Guardada;
    // The request to write the defaults is dropped if the copy failed, so that they don't replace
    // the only copy of the damaged file.
    flags.preferenciasPorGrabar = copia != CopiaDanada::Fallo;
  }
  IDPaciente.setText(p.id);
  // Bounded by both sizes, since the stored limits and the rows' limit arrays need not have the
  // same length.
  for (int k = 0; k < LimitesUmbral && k < static_cast<int>(minimos.size()); ++k) {
    minimos[size_t(k)] = static_cast<float>(p.limites[size_t(k)].bajo);
    maximos[size_t(k)] = static_cast<float>(p.limites[size_t(k)].alto);
  }
  // The last pair is kept apart from the rows; GrabaPreferencias writes it back from these two
  // members.
  limite8Alto = p.limites[LimitesUmbral - 1].alto;
  limite8Bajo = p.limites[LimitesUmbral - 1].bajo;
  // Stops before the columns row, which CalculaCuadricula fills below. The values pass through
  // PonValorFila, so a file with 0 vertical divisions still gives 1.
  for (int k = 0; k < FilaColumnas; ++k) PonValorFila(k, p.valor[size_t(k)]);
  opciones = p.opciones;
  modoColor = p.modoColor;
  ojo = p.ojo;
  colores3 = p.colores;
  CalculaCuadricula();
  // Repeated here because CalculaCuadricula resizes medidas only when the grid has changed.
  medidas.Redimensiona(medidas.cuadricula);

  // The list and the paths are filled side by side, so the index of a chosen name is the index of
  // its path. The list shows the name up to its first dot: "a.b.mp3" appears as "a", while the
  // path stays whole.
  rutasBinaurales.clear();
  Binaurales.clear();
  const QString carpetaBinaural = rutas.raiz + QStringLiteral("Binaural");
  for (const QString& nombre : listFiles(carpetaBinaural)) {
    rutasBinaurales.push_back(carpetaBinaural + QLatin1Char('/') + nombre);
    Binaurales.addItem(nombre.section(QLatin1Char('.'), 0, 0));
  }
  flags.binauralSonando = false;
  AplicaColores();
  FrmNormal.hide();
  FrmSyntonic.hide();
  punteroVisible = true;
  pickNormal = pickSyntonic = -1;

  CargaIdioma();
  // ComponIdioma ends the program when a language file is short, and nothing below may run after
  // that.
  if (terminado_) return;
  Ojo.setText(texto(QStringLiteral("ojo"), ojo));
  CmdPrograma.setText(texto(QStringLiteral("titulo")));

  // The hand-over: the patient, and a stored result to open at once.
  const std::optional<DatosEnlace> enlace =
      LeeDatosEnlace(rutas.carpetaPref + QLatin1String(ArchivoEnlace), LineasEnlace::Primera);
  if (enlace) {
    IDPaciente.setText(enlace->paciente);
    // The result is opened only if the hand-over asks for it and names one. The name is set before
    // LeeResultados and cleared if the reading fails, so that no name stays without its data.
    if (enlace->abre && !enlace->resultado.isEmpty()) {
      nombreResultado = enlace->resultado;
      if (LeeResultados())
        CmdPrograma.setText(texto(QStringLiteral("titulo")) + QStringLiteral(" - ") + nombreResultado);
      else
        nombreResultado.clear();
    }
  }
  vistas = VistasMapa{};
}

// Brings the buttons and labels into line with the loaded options and, if the preferences are
// defaults, says so. The third line of the message is used only when a damaged file was copied.
void VentanaUmbral::CompletaPantalla() {
  ActualizaOpciones();
  if (flags.porDefecto) {
    MuestraMensaje(mensaje(20));
    if (flags.copiaDanada) {
      Linea[2].setText(AvisoCopiaDanada(rutas.carpetaPref + def.archivoPreferencias, comunes.idioma == 0));
      Linea[2].show();
    }
    mensajero.setEnabled(true);
  }
}

// Returns false when the file can't be written, and then leaves the preference box open so the
// user can try again or cancel.
bool VentanaUmbral::GrabaPreferencias() {
  PreferenciasUmbral p;
  p.id = IDPaciente.text();
  for (int k = 0; k < FilasUmbral; ++k) p.valor[size_t(k)] = ValorDeFila(k);
  p.opciones = opciones;
  p.modoColor = modoColor;
  p.ojo = ojo;
  p.colores = colores3;
  // The rows' limits are stored as whole numbers, the upper one first and the lower one second;
  // the last pair comes from the members CargaInicio filled.
  for (int k = 0; k < LimitesUmbral - 1; ++k)
    p.limites[size_t(k)] = {RedondeaEntero(LimiteDeFila(k, Limite::Maximo)), RedondeaEntero(LimiteDeFila(k, Limite::Minimo))};
  p.limites[LimitesUmbral - 1] = {limite8Alto, limite8Bajo};
  QString error;
  if (!GrabaPrefeUmbral(rutas.carpetaPref + def.archivoPreferencias, p, separadorLocal, &error)) {
    messageBox(QStringLiteral("Error\n") + error, MessageButtons::Ok, MessageIcon::Critical, def.programa, widget());
    return false;
  }
  MuestraMensaje(mensaje(10));
  mensajero.setEnabled(true);
  FrmPrefe.hide();
  return true;
}

// Every line the program's texts take must be in the files; a short file ends the start.
bool VentanaUmbral::ComponIdioma(TextosIdioma& archivos, std::vector<TextoFijo>& /*compuestos*/) {
  archivos.I(kLineasIdioma);
  archivos.R(kLineasGrupos);
  archivos.G(kLineasGeneral);
  if (!archivos.faltanLineas()) return true;
  messageBox(QStringLiteral("Error en idioma"), MessageButtons::Ok, MessageIcon::Critical, def.programa, widget());
  Termina();
  return false;
}

// Adds to the folder already set, so it has to run once for each time carpetaAyuda is given; a
// second call would append the name twice.
void VentanaUmbral::TrasIdioma(bool) { carpetaAyuda += QLatin1Char('/') + def.carpetaAyudaPrograma; }

// ---- layout ---------------------------------------------------------------------------------

// This test's panels keep their sizes in twips whatever the screen: the parameter panel is a
// title band and eight rows of 600.
constexpr double kAnchoDatos = 6025, kAltoDatos = 5435, kFilaDatos = 600;
constexpr double kAltoCabeza = 735;
constexpr double kAnchoBusca = 3255, kAltoBusca = 7575;

// Places the parameter panel with its rows, the column of option buttons, and the options and
// colour panels to the right of the first. ColocaPantalla later starts the results panel from the
// right edge of these.
Frame* VentanaUmbral::ColocaPanelesCentrales() {
  const int sep = def.disposicion.separacion;
  FrmDatos.move(FrmDatos.left(), FrmDatos.top(), kAnchoDatos, kAltoDatos);
  LblDatos.move(0, 0, kAnchoDatos, kFilaDatos);
  for (int i = 0; i < static_cast<int>(def.filas.size()); ++i) {
    const double arriba = FranjaDeFila(i) * kFilaDatos;
    // The box keeps its width and the label takes what is left. With a box of 900 the label runs
    // from 120 to 4945 and the box starts at 5005, a gap of 60 whatever the width.
    const double caja = Dato[i].width();
    FilaD[i].move(0, arriba, kAnchoDatos, kFilaDatos);
    LabelD[i].move(120, arriba + (kFilaDatos - 270) / 2, kAnchoDatos - caja - 300, 270);
    Dato[i].move(kAnchoDatos - caja - 120, arriba + 30, caja, kFilaDatos - 60);
  }
  // The option column at the left edge, before the layout places the hover captions under it
  // (that of the sound button 15 twips lower).
  const int M = ladoMarco, B = ladoBoton;
  const QImage marco = IconoBoton(Icono::Marco, Px(M));
  for (int k = 0; k < static_cast<int>(std::size(kOpciones)); ++k) {
    const int arriba = RedondeaEntero(3.5 * U) + k * M;
    const int izquierda = RedondeaEntero(0.5 * U);
    MarcoOpcion[k].setPicture(marco);
    MarcoOpcion[k].move(izquierda, arriba, M, M);
    PictureButton& b = this->*kOpciones[k].boton;
    // The button is centred in its frame, with half the difference of their sides as margin.
    b.move(izquierda + (M - B) / 2, arriba + (M - B) / 2, B, B);
    const size_t c = size_t(kOpciones[k].caption);
    centroTexCmd[c] = izquierda + M / 2.0;
    arribaTexCmd[c] = arriba + M + (&b == &CmdSonidos ? 15 : 0);
  }
  FrmOpciones.move(FrmDatos.left() + FrmDatos.width() + sep, FrmDatos.top(), 3280, 1235);
  FrmColor.move(FrmOpciones.left(), FrmOpciones.top() + FrmOpciones.height() + sep, 3280, 3100);
  return nullptr;
}

// The small boxes keep their sizes in twips: the preference, save and print boxes 4335 x 2295, a
// text over two buttons; the quit box 4695 x 2535, three lines over three buttons. The quit box
// hangs centred on the return button, the others under the captions of their buttons.
void VentanaUmbral::ColocaCajas(double arriba) {
  struct Caja {
    Frame* caja;
    Label* texto;
    CommandButton* si;
    CommandButton* no;
  };
  const Caja cajas[] = {{&FrmPrefe, &MensaF, &CmdOKPrefe, &CmdCancelPrefe},
                        {&FrmGraba, &MensaG, &CmdOKGraba, &CmdCancelaG},
                        {&FrmImprime, &MensaP, &CmdOKPrint, &CmdCancelP}};
  constexpr double kAncho = 4335, kAlto = 2295, kBoton = 1440;
  // The right-hand button starts at 4335 - 480 - 1440 = 2415, so both buttons stand 480 from their
  // edge.
  for (const Caja& c : cajas) {
    c.caja->move(c.caja->left(), c.caja->top(), kAncho, kAlto);
    c.texto->move(120, 120, kAncho - 240, 1380);
    c.si->move(480, 1680, kBoton, 420);
    c.no->move(kAncho - 480 - kBoton, 1680, kBoton, 420);
  }
  constexpr double kAnchoFinal = 4695, kAltoFinal = 2535, kBotonFinal = 1320;
  CuadroFinal.move(CuadroFinal.left(), CuadroFinal.top(), kAnchoFinal, kAltoFinal);
  for (int i = 3; i <= 5; ++i) LineaFinal[i].move(120, 150 + (i - 3) * 450, kAnchoFinal - 240, 400);
  // Four equal gaps around three buttons: (4695 - 3960) / 4 is 183.75, rounded to 184, which puts
  // the buttons at 184, 1688 and 3192 and leaves 183 at the right.
  const double hueco = std::round((kAnchoFinal - 3 * kBotonFinal) / 4);
  CommandButton* finales[] = {&CmdSiF, &CmdNoF, &CmdCancelF};
  for (int k = 0; k < 3; ++k) finales[k]->move(hueco + k * (kBotonFinal + hueco), 1800, kBotonFinal, 420);
  // Gives the left edge of a caption from its centre, so each box lines up with the left of the
  // caption above it.
  auto bajoCaption = [this](int i) { return centroTexCmd[size_t(i)] - TexCmd[i].width() / 2; };
  CuadroFinal.move(Botones.left() - RedondeaEntero(CuadroFinal.width() - CmdVuelve.width()) / 2, arriba);
  FrmPrefe.move(bajoCaption(6), arriba);
  FrmGraba.move(bajoCaption(2), arriba);
  FrmImprime.move(bajoCaption(4), arriba);
}

// The base lays out the toolbar, the header and the common panels first; what follows is placed
// from their edges. The colours come from the current theme, which is why a change of theme calls
// this again.
void VentanaUmbral::ColocaPantalla() {
  VentanaBase::ColocaPantalla();
  const Tema& t = colores;
  const int W = RedondeaEntero(width()), H = RedondeaEntero(height());
  const int M = ladoMarco, sep = def.disposicion.separacion;
  // Options panel: title and the mode's name.
  FrmOpciones.setBackColor(t[1]);
  LblOpciones.move(0, 0, FrmOpciones.width(), 600);
  LblOpciones.setBackStyle(1);
  LblOpciones.setBackColor(t[6]);
  LblOpciones.setForeColor(rgb(233, 237, 244));
  LblOpciones.setAlignment(2);
  LabelO[0].move(120, 600 + 150, FrmOpciones.width() - 240, 300);
  LabelO[0].setForeColor(t[3]);
  LabelO[0].setAlignment(2);
  // Colour panel: five bands.
  FrmColor.setBackColor(t[2]);
  // Five bands of 615 fill 3075 of the panel's 3100. The mouse handler divides the full height by
  // five, 620 a band, so the two can differ by up to 20 twips at the last border.
  const int banda = 615;
  LblColor[0].move(0, 0, FrmColor.width(), banda);
  LblColor[0].setBackStyle(1);
  LblColor[0].setBackColor(t[6]);
  LblColor[0].setForeColor(rgb(233, 237, 244));
  for (int k = 1; k <= 4; ++k) {
    ColFig[k].move(FrmColor.width() - 900, k * banda + 90, 700, banda - 180);
    LblCol[k].move(120, k * banda + 150, FrmColor.width() - 1200, 300);
    LblCol[k].setForeColor(t[3]);
  }
  // Results panel, right of the options panel: captions, counts and their shares.
  FrmResultados.move(FrmOpciones.left() + FrmOpciones.width() + sep, FrmDatos.top(), 4455, 3015);
  FrmResultados.setBackColor(t[1]);
  // Six strips: the title, the headings % and #, and four rows of results. The whole-number
  // division gives 502.
  const int fr = 3015 / 6;
  LblResultados.move(0, 0, 4455, fr);
  LblPorCiento.move(2400, fr, 900, fr);
  LblCuenta.move(3400, fr, 900, fr);
  for (Label* l : {&LblPorCiento, &LblCuenta}) {
    l->setBackStyle(0);
    l->setForeColor(t[3]);
    l->setAlignment(2);
  }
  for (int i = 0; i <= 3; ++i) {
    LabelR[i].move(120, (i + 2) * fr + 100, 2200, 300);
    LabelR[i].setForeColor(t[3]);
    LabelR[i].setBackStyle(0);
  }
  // One row for each of right, wrong and missing: the percentage, Resul[i + 3], under % and the
  // count, Resul[i], under #. The average contrast below takes the width of both columns.
  for (int i = 0; i <= 2; ++i) {
    Resul[i + 3].move(2400, (i + 2) * fr + 100, 900, 300);
    Resul[i].move(3400, (i + 2) * fr + 100, 900, 300);
  }
  Resul[6].move(2400, 5 * fr + 100, 1900, 300);
  for (int i = 0; i <= 6; ++i) {
    Resul[i].setBackColor(t[1]);
    Resul[i].setForeColor(t[3]);
    Resul[i].setAlignment(2);
  }
  // Palettes over the results panel.
  for (Frame* f : {&FrmNormal, &FrmSyntonic}) {
    f->move(FrmResultados.left(), FrmResultados.top(), 8175, f == &FrmNormal ? 3135 : 3255);
    f->setBackColor(t[2]);
  }
  LblNormal.move(0, 0, 8175, 400);
  LblSyntonic.move(0, 0, 8175, 400);
  for (Label* l : {&LblNormal, &LblSyntonic, &Label4}) {
    l->setForeColor(t[3]);
    l->setBackStyle(0);
    l->setAlignment(2);
  }
  Label4.move(0, 2500, 8175, 300);
  // Sixteen swatches to a row, 480 twips apart: number 20 falls in column 4 of the second row, at
  // 2160, 960.
  for (int i = 0; i < kNormales; ++i) ColNor[i].move(240 + (i % 16) * 480, 480 + (i / 16) * 480, 375, 375);
  ShN.move(0, 0, 375, 375);
  for (int i = 0; i < kSyntonicos; ++i) LbSyn[i].setForeColor(t[3]);
  CmdVerNor.move(8175 - 2400, 2760, 1000, 300);
  CmdOKNorm.move(8175 - 1280, 2760, 1000, 300);
  CmdVerSyn.move(8175 - 2400, 2880, 1000, 300);
  CmdOKSyn.move(8175 - 1280, 2880, 1000, 300);
  for (CommandButton* b : {&CmdVerNor, &CmdOKNorm, &CmdVerSyn, &CmdOKSyn}) b->setBackColor(rgb(189, 189, 255));
  RotulaSyntonic(false);
  ColocaCabezaYDeslizador();
  Mensaje.move(RedondeaEntero((W - Mensaje.width()) / 2), RedondeaEntero((H - Mensaje.height()) / 2));
  Aviso.move((W - 5655) / 2, (H - 2535) / 2, 5655, 2535);
  Aviso.setBackColor(t[1]);
  for (int k = 6; k <= 8; ++k) {
    LineaAviso[k].move(0, 200 + (k - 6) * 450, 5655, 400);
    LineaAviso[k].setForeColor(t[3]);
    LineaAviso[k].setBackStyle(0);
  }
  CmdSiB.move(600, 1750, 2000, 500);
  CmdCancelB.move(3055, 1750, 2000, 500);
  FrmBusca.move(W - kAnchoBusca - sep, Botones.top(), kAnchoBusca, kAltoBusca);
  FrmBusca.setBackColor(t[1]);
  // Centred under the eighth toolbar button, CmdBinaural: the list is 2535 wide, so it starts half
  // of what exceeds the button's side to its left.
  Binaurales.move(Botones.left() + 7 * M - (2535 - M) / 2, Botones.top() + M, 2535, 1440);
  Binaurales.setBackColor(t[2]);
  Binaurales.setForeColor(t[3]);
  // The search panel: the ID row, the name, the list and the three buttons.
  {
    const double fila = 360, margen = 120, ancho = FrmBusca.width(), alto = FrmBusca.height();
    LblBusca.move(0, 0, ancho, fila);
    LblBusca.setAlignment(2);
    for (int i : {0, 3}) {
      Label1[i].setBackStyle(0);
      Label1[i].setForeColor(t[3]);
    }
    double y = fila + margen;
    Label1[3].move(margen, y, 600, fila);
    CmdIniciaBusca.move(ancho - margen - 1200, y, 1200, fila);
    IDBusca.move(margen + 660, y, ancho - 3 * margen - 1200 - 660, fila);
    y += fila + margen;
    Label1[0].move(margen, y, ancho - 2 * margen, fila);
    y += fila;
    FileBusca.move(margen, y, ancho - 2 * margen, fila);
    y += fila + margen;
    // The buttons are fixed from the bottom and the list gets what remains. With a height of 7575
    // they stand at 6975, the list starts at 1800 and is 5055 high; on a lower panel it still
    // keeps the height of one row.
    const double botones = alto - fila - 2 * margen;
    ListaFichBusca.move(margen, y, ancho - 2 * margen, std::max(fila, botones - y - margen));
    const double b = (ancho - 4 * margen) / 3;
    CommandButton* fila3[] = {&CmdOKLee, &CmdBasura, &CmdCancelaBusca};
    for (int k = 0; k < 3; ++k) fila3[k]->move(margen + k * (b + margen), botones, b, fila);
  }
  OcultaDeslizador();
  if (!flags.cargando) DibujaMuestra();
}

// Gives the header its fixed height and centres its controls in it, then puts the slider under the
// parameter panel.
void VentanaUmbral::ColocaCabezaYDeslizador() {
  Cabeza.setHeight(kAltoCabeza);
  for (Label* l : {&LblID, &IDPaciente, &CmdPrograma, &Ojo}) l->setTop((kAltoCabeza - l->height()) / 2);
  // The slider under the parameter panel: a square knob and square step buttons.
  const double izquierda = FrmDatos.left(), derecha = FrmDatos.left() + FrmDatos.width();
  const double pista = FrmDatos.top() + FrmDatos.height() + U;
  const double lado = RedondeaEntero(1.5 * U);
  // The rail leaves 2 U free at each end for the step buttons, whose side is about 1.5 U. Knob and
  // buttons are centred on the rail's middle, 120 below its top.
  LinDes.move(izquierda + 2 * U, pista, FrmDatos.width() - 4 * U, 240);
  LinDes.setPicture(IconoBoton(Icono::PistaDeslizador, QSize(Px(LinDes.width()), Px(240))));
  Deslizador.move(izquierda, pista + 120 - lado / 2, lado, lado);
  Deslizador.setPicture(IconoBoton(Icono::Deslizador, Px(lado)));
  DatMenos.move(izquierda, pista + 120 - lado / 2, lado, lado);
  DatMas.move(derecha - lado, pista + 120 - lado / 2, lado, lado);
  LblMin.move(izquierda, DatMenos.top() + lado, FrmDatos.width() / 2, 300);
  LblMax.move(derecha - FrmDatos.width() / 2, DatMenos.top() + lado, FrmDatos.width() / 2, 300);
  ValorMin.move(LblMin.left(), LblMin.top());
  ValorMax.move(derecha - ValorMax.width(), LblMax.top());
}

// The swatches and their names as every syntonic panel has them, in a plain letter; a name shows
// over a swatch the colour table fills.
void VentanaUmbral::RotulaSyntonic(bool griego) {
  RotulaMuestrasSyntonic(ColSyn, LbSyn, griego, MuestrariosComunes(0));
  // Runs after RotulaMuestrasSyntonic because it takes each font as it finds it and only removes
  // the bold, keeping the Greek or plain letter just set.
  for (int i = 0; i < kSyntonicos; ++i) {
    FontSpec letra = LbSyn[i].font();
    letra.bold = false;
    LbSyn[i].setFont(letra);
    LbSyn[i].setVisible(i <= UltimoRotuloSyntonic && i < static_cast<int>(tabla.syntonic.size()));
  }
  if (!griego) CmdVerSyn.setEnabled(false);
}

// ---- options, colours, preview ------------------------------------------------------------

void VentanaUmbral::ActualizaOpciones() {
  // Rewrites from the stored state all that depends on an option, so a handler only has to change
  // the value and call this. It ends with the grid and the preview.
  desl.arrastrando = false;
  for (Label* l : LabelD.elements()) l->setForeColor(colores[3]);
  for (TextBox* b : Dato.elements()) b->setForeColor(colores[3]);
  LblColor[0].setText(texto(QStringLiteral("modo"), modoColor));
  for (const BotonOpcion& o : kOpciones) {
    // The state picks both the picture and the caption, so the two can't disagree.
    const int estado = opciones[size_t(o.opcion)];
    PictureButton& b = this->*o.boton;
    // At least one pixel, since a button that has not been laid out may still have no width.
    b.setPicture(ImagenOpcion(o.imagen, estado, std::max(1, Px(b.width()))));
    TexCmd[o.caption].setText(texto(QString::fromLatin1(o.clave), estado));
  }
  LabelO[0].setText(texto(QStringLiteral("entreno"), opciones[OpcionModoEntreno]));
  Ojo.setText(texto(QStringLiteral("ojo"), ojo));
  CalculaCuadricula();
  DibujaMuestra();
}

void VentanaUmbral::AlternaModo() {
  CierraPaneles();
  opciones[OpcionModoEntreno] = 1 - opciones[OpcionModoEntreno];
  LabelO[0].setText(texto(QStringLiteral("entreno"), opciones[OpcionModoEntreno]));
}

// Puts the colours of the current mode on the four samples of the colour panel. It also turns off
// both view buttons, which work only after a swatch has been picked.
void VentanaUmbral::AplicaColores() {
  const ColoresUmbral& c = coloresActuales();
  // During the start this runs before the texts are loaded; an empty message then leaves the label
  // as it is.
  LblCol[2].setText(mensaje(11).isEmpty() ? LblCol[2].text() : mensaje(11));
  LblCol[3].setText(mensaje(12).isEmpty() ? LblCol[3].text() : mensaje(12));
  CalculaCuadricula();
  LblNormal.setText(texto(QStringLiteral("modo"), modoColor));
  const ColorRGB ranuras[] = {c.fondo, c.blanco, c.marco, c.fijacion};
  for (int k = 1; k <= 4; ++k) ColFig[k].setBackColor(Rgb(ranuras[k - 1]));
  CmdVerNor.setEnabled(false);
  CmdVerSyn.setEnabled(false);
}

// Goes through the modes 0, 1, 2 and back to 0, and shows the palette that belongs to the new one:
// the syntonic for 1, the normal for 0 and 2. From the title band only the samples are brought up
// to date; otherwise the preview is redrawn, which updates them as well.
void VentanaUmbral::CambiaModo(bool desdeTitulo) {
  modoColor = modoColor >= 2 ? 0 : modoColor + 1;
  LblColor[0].setText(texto(QStringLiteral("modo"), modoColor));
  FrmSyntonic.setVisible(modoColor == 1);
  FrmNormal.setVisible(modoColor != 1);
  if (desdeTitulo) {
    LblNormal.setText(texto(QStringLiteral("modo"), modoColor));
    AplicaColores();
  } else {
    DibujaMuestra();
  }
}

// A colour is set in two steps. With no swatch picked, a click on a slot opens the palette of the
// mode; with one picked, the click copies its colour into that slot of the current mode. The pick
// is then dropped, so each slot needs a new one.
void VentanaUmbral::EligeColor(int ranura) {
  if (ranura < 1 || ranura > 4) return;
  if (pickNormal < 0 && pickSyntonic < 0) {
    Frame& paleta = modoColor == 1 ? FrmSyntonic : FrmNormal;
    paleta.show();
    paleta.zOrder(0);
    (modoColor == 1 ? CmdVerSyn : CmdVerNor).setEnabled(false);
    LblNormal.setText(texto(QStringLiteral("modo"), modoColor));
  } else {
    ColoresUmbral& c = colores3[size_t(std::clamp(modoColor, 0, 2))];
    // Pointers to the fields, in slot order, so that the slot number chooses which colour is
    // written. A normal swatch is written after a syntonic one and so wins if both are picked.
    ColorRGB* ranuras[] = {&c.fondo, &c.blanco, &c.marco, &c.fijacion};
    if (pickSyntonic >= 0 && pickSyntonic < static_cast<int>(tabla.syntonic.size()))
      *ranuras[ranura - 1] = tabla.syntonic[size_t(pickSyntonic)].color;
    const std::vector<ColorRGB> normal = tabla.paletaNormal();
    if (pickNormal >= 0 && pickNormal < static_cast<int>(normal.size())) *ranuras[ranura - 1] = normal[size_t(pickNormal)];
  }
  AplicaColores();
  DibujaMuestra();
  pickNormal = pickSyntonic = -1;
  ShN.hide();
  ShS.hide();
  CmdVerNor.setEnabled(false);
  CmdVerSyn.setEnabled(false);
}

// Only remembers the swatch and puts the ring around it; the colour changes when a slot is clicked
// in EligeColor.
void VentanaUmbral::ColNor_Click(int i) {
  pickNormal = i;
  ShN.move(ColNor[i].left(), ColNor[i].top());
  ShN.show();
  ShN.zOrder(0);
  CmdVerNor.setEnabled(true);
}

// The same for the syntonic palette. Here the ring also takes the swatch's size, while the normal
// one has a fixed 375.
void VentanaUmbral::ColSyn_Click(int i) {
  pickSyntonic = i;
  ShS.move(ColSyn[i].left(), ColSyn[i].top(), ColSyn[i].width(), ColSyn[i].height());
  ShS.show();
  ShS.zOrder(0);
  CmdVerSyn.setEnabled(true);
}

// Shows how the target and the fixation will look, in the area below the results panel. It does
// nothing during loading or while the board is up, because both use Campo and the preview would
// paint over the run.
void VentanaUmbral::DibujaMuestra() {
  if (flags.cargando || motor.tablero()) return;
  AplicaColores();
  const ColoresUmbral& c = coloresActuales();
  const int izquierda = RedondeaEntero(FrmResultados.left());
  const int arriba = RedondeaEntero(FrmResultados.top() + FrmResultados.height() + 120);
  // One pixel at least, so that a small screen can't give a negative size.
  const int ancho = std::max(15, RedondeaEntero(screenWidthTwips()) - izquierda - 120);
  const int alto = std::max(15, RedondeaEntero(screenHeightTwips()) - arriba - 120);
  Campo.move(izquierda, arriba, ancho, alto);
  Campo.setBackColor(Rgb(c.fondo));
  Campo.show();
  LabelListo.hide();
  Salida.hide();
  Canvas& k = Campo.canvas();
  k.setFillStyle(FillStyle::Solid);
  // The radius comes from the height of the whole window and the number of rows, not from the size
  // of the preview.
  const double radio = RadioBlanco(ValorDeFila(FilaBlanco), height(), medidas.cuadricula.filas);
  k.setFillColor(QRgbDe(c.blanco));
  k.circle(ancho / 4, alto / 4, radio, QRgbDe(c.blanco));
  if (opciones[OpcionConFijacion] == 1) {
    const double f = ValorDeFila(FilaFijacion) * 15;
    k.setFillColor(QRgbDe(c.fijacion));
    if (opciones[OpcionTipoFijacion] != 0) {
      k.setDrawWidth(std::max(1, RedondeaEntero(f) / 75));
      k.line(ancho / 2 - f, alto / 2, ancho / 2 + f, alto / 2, QRgbDe(c.fijacion));
      k.line(ancho / 2, alto / 2 - f, ancho / 2, alto / 2 + f, QRgbDe(c.fijacion));
      k.setDrawWidth(1);
    } else {
      k.circle(ancho / 2, alto / 2, f, QRgbDe(c.fijacion));
    }
  }
}

void VentanaUmbral::MuestraResultados() {
  const ResumenUmbral r = CuentaResultados(medidas, CalculaContrastes({}, {}, separadorLocal));
  Resul[0].setText(QString::number(r.vistos));
  Resul[1].setText(QString::number(r.fallados));
  Resul[2].setText(QString::number(r.faltan));
  Resul[3].setText(Formato(r.porcentajeVistos, QStringLiteral("#0.0"), separadorLocal));
  Resul[4].setText(Formato(r.porcentajeFallados, QStringLiteral("#0.0"), separadorLocal));
  Resul[5].setText(Formato(r.porcentajeFaltan, QStringLiteral("#0.0"), separadorLocal));
  Resul[6].setText(Formato(r.contrasteMedio, QStringLiteral("0.000"), separadorLocal));
}

// Empties the results but keeps the grid: medidas is sized to its own grid and then cleared. The
// title loses the name of an opened result, and nothing is left to be saved.
void VentanaUmbral::BorraResultados() {
  CmdPrograma.setText(texto(QStringLiteral("titulo")));
  medidas.Redimensiona(medidas.cuadricula);
  medidas.Borra();
  for (int i = 0; i <= 6; ++i)
    if (Resul.exists(i)) Resul[i].setText(QString());
  Cuadro.canvas().cls();
  flags.resultadosSinGrabar = false;
}

// ---- the run --------------------------------------------------------------------------------

ConfigUmbral VentanaUmbral::Configuracion() const {
  // Returned by value, so it holds the settings as they are at the moment of the call.
  ConfigUmbral c;
  c.ancho = RedondeaEntero(width());
  c.alto = RedondeaEntero(height());
  c.presentacion = ValorDeFila(FilaPresentacion);
  c.espera = ValorDeFila(FilaEspera);
  c.entreno = ValorDeFila(FilaEntreno);
  c.blanco = ValorDeFila(FilaBlanco);
  c.marcaBlanco = opciones[OpcionMarcaBlanco] == 1;
  c.entrenamiento = opciones[OpcionModoEntreno] == 1;
  c.colores = coloresActuales();
  c.separador = separadorLocal;
  return c;
}

void VentanaUmbral::PonePuntero() { setPointerVisible(punteroVisible); }

void VentanaUmbral::CmdInicio_Click() {
  CierraPaneles();
  Campo.hide();
  punteroVisible = opciones[OpcionConCursor] != 0;
  // The grid has to match the current number of rows before motor starts on it.
  CalculaCuadricula();
  const InicioUmbral i = motor.Inicia(Configuracion());
  // The start waits for an answer: the middle line says which points would be measured, and CmdSiB
  // or CmdCancelB carries on from there.
  if (i == InicioUmbral::Pregunta) {
    LineaAviso[6].setText(mensaje(15));
    LineaAviso[7].setText(mensaje(motor.pregunta()->mensaje));
    LineaAviso[8].setText(mensaje(18));
    Aviso.show();
    Aviso.zOrder(0);
    return;
  }
  // Nothing is marked to present, so there is no run: the pointer comes back and the preview
  // returns in place of the Campo hidden above.
  if (i == InicioUmbral::SinMarcas) {
    punteroVisible = true;
    PonePuntero();
    DibujaMuestra();
  }
}

// Turns Campo from preview into board, covering the whole window with the background, the fixation
// and, if chosen, the frames.
void VentanaUmbral::preparaTablero() {
  // Set at the start and not at the end, so a run stopped halfway also counts as unsaved.
  flags.resultadosSinGrabar = true;
  AplicaColores();
  const ColoresUmbral& c = coloresActuales();
  const int W = RedondeaEntero(width()), H = RedondeaEntero(height());
  Campo.move(0, 0, W, H);
  Campo.setBackColor(Rgb(c.fondo));
  for (Label* l : {&LabelListo, &Pulse, &Salida}) l->setBackColor(Rgb(c.fondo));
  Pulse.hide();
  Canvas& k = Campo.canvas();
  k.cls();
  const MitadCelda m = motor.mitad();
  k.setFillStyle(FillStyle::Solid);
  if (opciones[OpcionConFijacion] == 1) {
    k.setFillColor(QRgbDe(c.fijacion));
    k.circle(W / 2, H / 2, RedondeaEntero(ValorDeFila(FilaFijacion)) * 15, QRgbDe(c.fijacion));
  }
  if (opciones[OpcionConMarcos] == 1) {
    k.setDrawWidth(2);
    // A cell is two halves, so line i lies at 2 * i * hh: with hh = 450, at 0, 900, 1800. The <=
    // adds the line that closes the last row.
    for (int i = 0; i <= medidas.cuadricula.filas; ++i) k.line(0, 2 * i * m.hh, W, 2 * i * m.hh, QRgbDe(c.marco));
    for (int i = 0; i <= medidas.cuadricula.columnas; ++i) k.line(2 * i * m.hw, 0, 2 * i * m.hw, H, QRgbDe(c.marco));
    k.setDrawWidth(1);
  }
  LabelListo.move((W - LabelListo.width()) / 2, H / 6);
  Pulse.move((W - Pulse.width()) / 2, H / 2);
  Campo.show();
  Campo.zOrder(0);
  LabelListo.hide();
  PonePuntero();
  // Last, when the board is drawn and visible, since the ramp's steps are shown on this widget.
  fotogramas.Prepara(Campo.widget());
}

// This and the three methods below pass the ramp on to fotogramas: start it, show a step, ask how
// many steps had been shown at the answer, and drop it. An empty optional goes back as it comes.
std::optional<RitmoRampa> VentanaUmbral::empiezaRampa(int pasoMs) { return fotogramas.IniciaRampa(pasoMs); }

bool VentanaUmbral::muestraPaso() { return fotogramas.MuestraPaso(); }

std::optional<int> VentanaUmbral::pasosAlResponder() { return fotogramas.PasosAlResponder(); }

void VentanaUmbral::sueltaRampa() { fotogramas.Abandona(); }

// The board is never redrawn whole during a run: each step writes the pixels of one disc (or
// one erased rectangle) into the board's kept picture.
void VentanaUmbral::PintaTablero(const QRect& zonaTwips, const ColorRGB& color, bool esDisco, int radio, QPoint centro) {
  Canvas& k = Campo.canvas();
  // The zone is turned into pixels corner by corner and cut to the board, so a disc at the edge
  // loses only what lies outside. Nothing is painted if no part of it is left.
  const QRect px = QRect(QPoint(Px(zonaTwips.left()), Px(zonaTwips.top())), QPoint(Px(zonaTwips.right()), Px(zonaTwips.bottom())))
                       .intersected(QRect(0, 0, k.width(), k.height()));
  if (px.isEmpty()) return;
  // Only the patch is copied. The format gives one 32-bit word to each pixel, which the pointer
  // below relies on; that pointer looks into trozo, so trozo must not be replaced before the
  // bitBlt.
  QImage trozo = k.image().copy(px).convertToFormat(QImage::Format_RGB32);
  const DestinoPixeles d{reinterpret_cast<std::uint32_t*>(trozo.bits()), trozo.width(), trozo.height(),
                         static_cast<std::ptrdiff_t>(trozo.bytesPerLine())};
  // The centre is moved to the patch's own origin and keeps its fraction: 1000 twips are 66.67
  // pixels, not 67, so the disc is not shifted by rounding.
  if (esDisco)
    RellenaDisco(d, centro.x() / 15.0 - px.left(), centro.y() / 15.0 - px.top(), radio / 15.0, PixelDe(color));
  else
    RellenaRectangulo(d, 0, 0, d.ancho - 1, d.alto - 1, PixelDe(color));
  k.bitBlt(px.left(), px.top(), px.width(), px.height(), trozo);
}

// The patch has one pixel more than the disc on each side, for edges that don't fall on whole
// pixels. A centre at 3000 with radius 150 takes pixels 189 to 211, while the disc covers 190 to
// 210.
void VentanaUmbral::disco(const QPoint& centro, int radio, const ColorRGB& color) {
  PintaTablero(QRect(QPoint(centro.x() - radio - 15, centro.y() - radio - 15), QPoint(centro.x() + radio + 15, centro.y() + radio + 15)),
               color, true, radio, centro);
}

void VentanaUmbral::borra(const QRect& zona) { PintaTablero(zona, coloresActuales().fondo, false); }

void VentanaUmbral::muestraPulse(bool visible) {
  Pulse.setVisible(visible);
  if (visible) Pulse.zOrder(0);
}

// Shows or hides the last slide as the help of the run; with no slides loaded there is nothing to
// do, and the index would be -1.
void VentanaUmbral::ayuda(bool visible) {
  if (ultimaDiapositiva <= 0) return;
  Image& a = Ayuda[ultimaDiapositiva - 1];
  a.setVisible(visible);
  if (visible) {
    a.zOrder(0);
  } else {
    siguienteDiapositiva = ultimaDiapositiva;  // the help button starts again at the first
  }
}

// Works as a switch: each call covers the window with a dark grey and a lighter disc in the
// middle, or takes them away. Call it to turn the cover off only when pantallaOscura_ is set.
void VentanaUmbral::pantallaOscura() {
  pantallaOscura_ = !pantallaOscura_;
  if (!pantallaOscura_) {
    Syntonic.canvas().cls();
    Syntonic.hide();
    fotogramas.Refresca();
    return;
  }
  Syntonic.move(0, 0, width(), height());
  Syntonic.setBackColor(rgb(50, 50, 50));
  Canvas& k = Syntonic.canvas();
  k.setFillStyle(FillStyle::Solid);
  k.setFillColor(QColor(100, 100, 100));
  k.circle(width() / 2, height() / 2, width() / 20, QColor(100, 100, 100));
  Syntonic.show();
  Syntonic.zOrder(0);
  fotogramas.Refresca();  // the ramp goes on beneath, on the surface too
}

void VentanaUmbral::alternaPuntero() {
  punteroVisible = !punteroVisible;
  PonePuntero();
}

void VentanaUmbral::MuestraMensajeLineas(const QString& l1, const QString& l2, const QString& l3) {
  const QString lineas[] = {l1, l2, l3};
  for (int i = 0; i < 3; ++i) {
    Linea[i].setText(lineas[i]);
    // A null string hides its line, while an empty one that is not null leaves the line visible
    // and blank.
    Linea[i].setVisible(!lineas[i].isNull());
  }
  Mensaje.show();
  Mensaje.zOrder(0);
  // Turned off and on again to restart the timer, so a message that follows another closely gets
  // its full time.
  mensajero.setEnabled(false);
  mensajero.setEnabled(true);
}

// A number of 0 or less means no line, and gives the null string that hides it. The base is named
// because this method hides the mensaje that looks up a text.
void VentanaUmbral::mensaje(int linea1, int linea2, int linea3) {
  auto t = [this](int n) { return n > 0 ? VentanaBase::mensaje(n) : QString(); };
  MuestraMensajeLineas(t(linea1), t(linea2), t(linea3));
}

void VentanaUmbral::punto(int posicion, int p) {
  Salida.setText(QString::number(posicion) + QLatin1Char('-') + QString::number(p));
}

// Closes a run in any of its three ways. The pointer, the waiting text and the dark screen are put
// right first, so that they can't stay behind on the map or the preview.
void VentanaUmbral::termina(FinUmbral fin) {
  punteroVisible = true;
  PonePuntero();
  Pulse.hide();
  if (pantallaOscura_) pantallaOscura();
  switch (fin) {
    case FinUmbral::Completa:
      CierraPaneles();
      // Taken from motor before the map is drawn, so the map shows the contrasts that the run
      // itself used.
      escala = motor.escala();
      MuestraResultados();
      // After a complete run the window goes back to measuring and opens the map with its numbers,
      // not in the training view.
      opciones[OpcionModoEntreno] = 0;
      LabelO[0].setText(texto(QStringLiteral("entreno"), 0));
      vistas.entreno = false;
      vistas.numeros = true;
      Campo.hide();
      DibujaMapa();
      break;
    // A stopped run shows the counts it has reached and keeps its mode; no map is opened.
    case FinUmbral::Detenida:
      Campo.hide();
      MuestraResultados();
      DibujaMuestra();
      break;
    case FinUmbral::TiempoEntreno:
      DibujaMuestra();
      break;
  }
}

// ---- the map --------------------------------------------------------------------------------

void VentanaUmbral::CmdAjustes_Click() {
  CierraPaneles();
  // The map can be opened without a run, so the scale is worked out here from the present
  // background and target colours.
  escala = CalculaContrastes(coloresActuales().fondo, coloresActuales().blanco, separadorLocal);
  vistas.entreno = opciones[OpcionModoEntreno] == 1;
  DibujaMapa();
}

// The caption of the map button is hidden as well, since it may still be on view from when the
// pointer entered the button.
void VentanaUmbral::CierraMapa() {
  Contenedor.hide();
  TexCmd[1].hide();
  DibujaMuestra();
}

// Builds the whole map anew at each call: the column with buttons and legend at the left, then the
// squares, their texts and the grid. The buttons that change the view only flip a flag in vistas
// and call this.
void VentanaUmbral::DibujaMapa() {
  Campo.hide();
  const int W = RedondeaEntero(width()), H = RedondeaEntero(height());
  Contenedor.move(0, 0, W, H);
  Contenedor.setBackColor(rgb(0, 0, 0));
  const int anchoColumna = 2400;
  const int boton = 600;
  // Five buttons with their gaps, then the legend with one row to spare. The column is centred in
  // the height, and starts at the top if it doesn't fit.
  const int altoColumna = 5 * (boton + 60) + (FilasLeyenda + 1) * 330;
  Comandos.move(0, std::max(0, (H - altoColumna) / 2), anchoColumna, altoColumna);
  Comandos.setBackColor(rgb(0, 0, 0));
  CommandButton* botones[] = {&Command1, &Command2, &Command3, &Command4, &Command5};
  for (int k = 0; k < 5; ++k) botones[k]->move(240, k * (boton + 60), anchoColumna - 480, boton);
  const Color activo = rgb(192, 192, 255), normal = rgb(240, 240, 240);
  Command4.setBackColor(vistas.entreno ? activo : normal);
  Command2.setBackColor(vistas.numeros ? activo : normal);
  Command3.setBackColor(vistas.color ? activo : normal);
  for (int i = 1; i <= FilasLeyenda; ++i) {
    const int y = 5 * (boton + 60) + i * 330;
    Coles[i].move(240, y, 600, 300);
    Numes[i].move(960, y, 1200, 300);
    Numes[i].setForeColor(rgb(255, 255, 255));
    // Legend row 1 shows level 4 of the scale. The text and the colour use the same index, so each
    // sample stands beside its own contrast.
    Numes[i].setText(escala.textos[size_t(i + 3)]);
    Coles[i].setBackColor(Rgb(vistas.color ? escala.coloresMapa[size_t(i + 3)] : escala.grises[size_t(i + 3)]));
  }
  OjoMapa.setForeColor(rgb(255, 255, 255));
  OjoMapa.setText(Ojo.text());
  OjoMapa.move(anchoColumna / 2 - OjoMapa.width() / 2, H / 12);
  const GeometriaMapa g = CalculaMapa(W, H, anchoColumna, width(), height(), medidas.cuadricula);
  Cuadro.move(g.cuadro.left(), g.cuadro.top(), g.cuadro.width(), g.cuadro.height());
  mitadMapa = g.mitad;
  rapidaMapa = ValorDeFila(FilaPresentacion) == 0;
  const ColoresUmbral& c = coloresActuales();
  Canvas& k = Cuadro.canvas();
  // The squares are written straight into this image, which replaces the canvas picture in one go.
  // The texts and the grid have to come after it or they would be covered. The size is at least 1
  // by 1 so the image is valid.
  QImage imagen(std::max(1, k.width()), std::max(1, k.height()), QImage::Format_RGB32);
  DibujaCuadrosMapa({reinterpret_cast<std::uint32_t*>(imagen.bits()), imagen.width(), imagen.height(),
                     static_cast<std::ptrdiff_t>(imagen.bytesPerLine())},
                    medidas, escala, mitadMapa, vistas, rapidaMapa, c.fondo);
  k.setImage(imagen);
  k.setFontName(QStringLiteral("Arial"));
  k.setFontSize(14.25);
  k.setFontBold(true);
  k.setFontTransparent(true);
  // Points are numbered from 1, as CentroPunto and CuadroDe expect; a square without text is left
  // as painted.
  for (int p = 1; p <= medidas.puntos(); ++p) {
    const CuadroMapa q = CuadroDe(medidas, escala, p, vistas, rapidaMapa);
    if (q.texto.isEmpty()) continue;
    const QPoint centro = CentroPunto(p, mitadMapa, medidas.cuadricula);
    k.setForeColor(q.textoBlanco && !vistas.entreno ? QColor(255, 255, 255) : QColor(0, 0, 0));
    // Print starts at the top left of the text, so half its width and height are taken from the
    // centre.
    k.moveTo(centro.x() - RedondeaEntero(k.textWidth(q.texto)) / 2, centro.y() - RedondeaEntero(k.textHeight(q.texto)) / 2);
    k.print(q.texto, false);
  }
  k.setDrawWidth(2);
  const int h = g.cuadro.height(), w = g.cuadro.width();
  for (int i = 0; i <= medidas.cuadricula.filas; ++i) k.line(0, 2 * i * mitadMapa.hh, w, 2 * i * mitadMapa.hh, QRgbDe(c.marco));
  for (int i = 0; i <= medidas.cuadricula.columnas; ++i) k.line(2 * i * mitadMapa.hw, 0, 2 * i * mitadMapa.hw, h, QRgbDe(c.marco));
  k.setDrawWidth(1);
  Contenedor.show();
  Contenedor.zOrder(0);
}

// Switches the mark of the clicked square and repaints only that one. PuntoEnMapa gives less than
// 1 when the click hits no square. The points count from 1 and marca from 0, hence p - 1.
void VentanaUmbral::Cuadro_MouseDown(double x, double y) {
  const int p = PuntoEnMapa(x, y, mitadMapa, medidas.cuadricula);
  if (p < 1) return;
  medidas.marca[size_t(p - 1)] = !medidas.marca[size_t(p - 1)];
  const QPoint c = CentroPunto(p, mitadMapa, medidas.cuadricula);
  Canvas& k = Cuadro.canvas();
  const QColor color = QRgbDe(ColorMarca(medidas, escala, p));
  // Stays 30 twips, two pixels, inside the cell, so the grid lines drawn by DibujaMapa are not
  // painted over.
  k.box(c.x() - mitadMapa.hw + 30, c.y() - mitadMapa.hh + 30, c.x() + mitadMapa.hw - 30, c.y() + mitadMapa.hh - 30, color,
        true);
}

// ---- panels ---------------------------------------------------------------------------------

void VentanaUmbral::AlCerrarPaneles() {
  // Leaving the stored results any way but "Elige" gives the run kept aside back.
  if (FrmBusca.visible() && guardado) {
    // Has to come before the panels are hidden, as the test above looks at whether the search
    // panel is visible. The kept run is then dropped, so a second close can't restore it over
    // newer results.
    RestauraEstado();
    guardado.reset();
  }
  Aviso.hide();
  Binaurales.hide();
  FrmSyntonic.hide();
  FrmNormal.hide();
  FrmImprime.hide();
  FrmBusca.hide();
  FrmGraba.hide();
  FrmPrefe.hide();
  CuadroFinal.hide();
  for (Image* a : Ayuda.elements()) a->hide();
}

// ---- print, help, sounds --------------------------------------------------------------------

void VentanaUmbral::ImprimePantalla() { ImprimeVentanaApaisada(*this); }

// Keeps the count at 0 or more, which the help methods rely on when they compare the next slide
// with it.
void VentanaUmbral::CargaDiapositivas() {
  siguienteDiapositiva = 0;
  ultimaDiapositiva = std::max(0, CargaDiapositivasDe(*this, carpetaAyuda));
}

// The slide on view is hidden with the other panels before the next appears. After the last one a
// press only clears the screen and goes back to the first.
void VentanaUmbral::CmdAyuda_Click() {
  CierraPaneles();
  if (siguienteDiapositiva >= ultimaDiapositiva) {
    siguienteDiapositiva = 0;
    return;
  }
  Ayuda[siguienteDiapositiva].show();
  Ayuda[siguienteDiapositiva].zOrder(0);
  ++siguienteDiapositiva;
}

// Opens or closes the list of sounds. If a sound is playing, the press stops it instead and the
// list stays closed. Both players are stopped, because Binaurales_Click may have used either.
void VentanaUmbral::CmdBinaural_Click() {
  const bool mostrada = Binaurales.visible();
  CierraPaneles();
  Binaurales.setVisible(!mostrada);
  if (!mostrada) Binaurales.zOrder(0);
  if (flags.binauralSonando) {
    flags.binauralSonando = false;
    sendMediaCommand(QStringLiteral("stop music1"));
    sndPlaySound(QString(), 0);
    Binaurales.hide();
  }
}

void VentanaUmbral::Binaurales_Click() {
  // The index is checked against the paths, since a click can come without a chosen name.
  const int i = Binaurales.listIndex();
  if (i < 0 || i >= static_cast<int>(rutasBinaurales.size())) return;
  flags.binauralSonando = true;
  Binaurales.hide();
  const QString ruta = rutasBinaurales[size_t(i)];
  // An alias can belong to only one open device, so the sound opened before is closed to free
  // music1.
  sendMediaCommand(QStringLiteral("close music1 "));
  if (!exists(ruta)) return;
  // Media commands are split at blanks, so a path that contains one has to go in quotes.
  const QString comando = ruta.contains(QLatin1Char(' ')) ? QLatin1Char('"') + ruta + QLatin1Char('"') : ruta;
  // If the file can't be opened this way, it is played as a plain sound in a loop. The
  // asynchronous flag lets the call return at once and keeps the window usable.
  if (sendMediaCommand(QStringLiteral("open ") + comando + QStringLiteral(" TYPE MPEGVideo alias music1 ")) != MediaOk) {
    sendMediaCommand(QStringLiteral("close music1 "));
    sndPlaySound(ruta, SoundLoop | SoundAsync);
    return;
  }
  sendMediaCommand(QStringLiteral("set music1 volume to 300"));
  sendMediaCommand(QStringLiteral("play music1 repeat"));
}

}  // namespace veq
