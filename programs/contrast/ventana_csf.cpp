/*
 * Runs the contrast test's window: it lays out the screen in twips, draws the grating, shows
 * results and graph, and acts as the display of the test that control conducts. The constructor
 * creates and wires the controls, Form_Load reads the hand-over file and arms a one-shot clock,
 * and RelojInicio_Timer then loads preferences and texts, lays out and draws. During a test
 * preparaPrueba clears the screen, presenta shows each grating, and muestraResultados or
 * terminaAutomatico closes the run. The methods share prefs, geometria derived from it, actual
 * (the grating on show), medidas, and pantallaPrueba, which tells the test screen from the
 * ordinary one.
 */
#include "programs/contrast/ventana_csf.h"

#include "common/copia_danada.h"
#include "common/enlace.h"
#include "common/numeros.h"
#include "common/textos_idioma.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/tone.h"
#include "programs/contrast/iconos_csf.h"
#include "shell/iconos.h"
#include "shell/impresion.h"

#include <QDir>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

// The first data rows stand on the data panel, the others on the settings panel.
constexpr int kFilasDatos = 3;

// Rounds first and clamps afterwards, so an out-of-range setting still gives a valid grey: 300
// becomes 255 and -3 becomes 0.
int Gris(float v) { return std::clamp(RedondeaEntero(v), 0, 255); }

}  // namespace

// Creates the controls before attaching handlers to them. No file is read here: that waits for
// Load, which runs Form_Load. The handlers capture this, so they must not outlive the window.
VentanaCSF::VentanaCSF(const DefinicionPrueba& definicion, const QString& carpetaEjecutable)
    : VentanaBase(definicion, carpetaEjecutable), prefs(ValoresIniciales()) {
  creaPropios();
  Load = [this] { Form_Load(); };
  RelojInicio.onTimer = [this] { RelojInicio_Timer(); };
  // Off until a message is put up; the places below that show a passing message switch it on
  // straight after MuestraMensaje.
  mensajero.setEnabled(false);
  // A frame and a half: the lead-in frame has swapped by then, whatever the phase of the
  // retrace the answer came in.
  RelojOnset.setInterval(25);
  // Fires once for each presentation: presenta arms it, and it turns itself off before asking for
  // the new frame. muestraResultados and DetieneRelojesCapa also stop it, so no frame is asked for
  // after the test screen has gone.
  RelojOnset.onTimer = [this] {
    RelojOnset.setEnabled(false);
    fotogramas.Muestra(1000);
  };
  setKeyPreview(true);
  // Keys reach the test only while control.teclasActivas is set; at other times they go on to the
  // boxes untouched. In KeyPress the character is also set to 0, so an answer typed during a test
  // does not end up in a text box as well.
  KeyDown = [this](int& codigo, int) {
    if (!control.teclasActivas) return;
    control.Form_KeyDown(codigo);
  };
  KeyPress = [this](int& caracter) {
    if (!control.teclasActivas) return;
    control.Form_KeyPress(caracter);
    caracter = 0;
  };
  // Theme colours are handed out inside ColocaPantalla, so switching the theme means laying the
  // whole screen out again.
  LblID.Click = [this] {
    flags.temaClaro = !flags.temaClaro;
    ColocaPantalla();
  };
  CmdInicio.Click = [this] {
    CierraPaneles();
    control.CmdInicio_Click();
  };
  CmdAjustes.Click = [this] { CmdAjustes_Click(); };
  CmdVuelve.Click = [this] { CmdVuelve_Click(); };
  // The frame round the back button asks as the button does.
  Marco[11].Click = [this] { CmdVuelve_Click(); };
  CmdPrefe.Click = [this] {
    // The state is read before CierraPaneles, which hides this box too. Read afterwards, it would
    // be hidden every time and a second press on the button would reopen the box instead of
    // closing it.
    const bool abierta = FrmPrefe.visible();
    CierraPaneles();
    if (!abierta) FrmPrefe.show();
  };
  CmdOKPrefe.Click = [this] { GrabaPreferencias(); };
  CmdCancelPrefe.Click = [this] { FrmPrefe.hide(); };
  CmdNoF.Click = [this] { Termina(); };
  CmdCancelF.Click = [this] { CuadroFinal.hide(); };
  // Yes leaves the program only after the result has been written. On a failed write the method
  // returns before Termina, so the measurement stays on the screen and can be saved again.
  CmdSiF.Click = [this] {
    CuadroFinal.hide();
    QString error;
    if (!GrabaResultados(&error)) {
      // The program stays, with the result still to be saved.
      MuestraMensaje(mensaje(6), error);
      mensajero.setEnabled(true);
      return;
    }
    MuestraMensaje(mensaje(4), nombreResultado);
    Termina();
  };
  CmdGraba.Click = [this] { CmdGraba_Click(); };
  CmdOKGraba.Click = [this] { CmdOKGraba_Click(); };
  CmdCancelaG.Click = [this] { FrmGraba.hide(); };
  CmdBorra.Click = [this] { CmdBorra_Click(); };
  CmdGrafico.Click = [this] { CmdGrafico_Click(); };
  for (CheckBox* c : {&ChkNumeros, &ChkColor, &ChkID, &ChkLogo}) c->Click = [this] { AplicaOpcionesGrafico(); };
  OptGojo.Click = [this](int) { AplicaOpcionesGrafico(); };
  LblImprimeGrafico.Click = [this] { ImprimeGrafico(); };
  LblClipboard.Click = [this] { CopiaGrafico(); };
  CmdImprime.Click = [this] { CmdImprime_Click(); };
  CmdOKPrint.Click = [this] { CmdOKPrint_Click(); };
  CmdCancelP.Click = [this] { FrmImprime.hide(); };
  Grafico.Click = [this] { AbrePagina(); };
  FormDibujo.Click = [this] {
    CmdPrint.show();
    FormDibujo.hide();
  };
  CmdPrint.Click = [this] { ImprimePagina(); };
  // One second per tick, and off at the start, like the other message clock.
  mensajeroPagina.setInterval(1000);
  mensajeroPagina.setEnabled(false);
  mensajeroPagina.onTimer = [this] { mensajeroPagina_Timer(); };
  // The norm editor.
  LblVerTablas.Click = [this] { MuestraTablas(); };
  CmdVerTablas.Click = [this] { MuestraTablas(); };
  LblDefecto.Click = [this] { CargaDefecto(); };
  CmdDefecto.Click = [this] { CargaDefecto(); };
  LblSoC.Click = [this] { CambiaVistaNormas(); };
  CmdCambiaSoC.Click = [this] { CambiaVistaNormas(); };
  FrmEditor2.Click = [this] { CierraEditor(); };
  FrEd.Click = [this](int k) { FrEd_Click(k); };
  FrEd.KeyPress = [this](int k, int& t) { FrEd_KeyPress(k, t); };
  // The four norm series share the same handlers, with r copied into each lambda because the loop
  // variable is gone when they run. A space empties the box for a fresh value, Enter takes the
  // value and is swallowed, and leaving the box takes it too.
  for (int r = 0; r < 4; ++r) {
    cajasNorma(r).LostFocus = [this, r](int k) { TomaNorma(r, k); };
    cajasNorma(r).KeyPress = [this, r](int k, int& t) {
      if (t == ' ') {
        cajasNorma(r)[k].setText(QString());
        t = 0;
      } else if (t == key::Enter) {
        t = 0;
        TomaNorma(r, k);
      }
    };
  }
  // Stored results.
  CmdLee.Click = [this] { CmdLee_Click(); };
  // Help.
  CmdAyuda.Click = [this] { CmdAyuda_Click(); };
  Ayuda.Click = [this](int k) { Ayuda_Click(k); };
  // Button 2 puts the slide away at once, while Ayuda_Click goes on to the next one.
  Ayuda.MouseDown = [this](int k, int boton, int, double, double) {
    if (boton == 2 && Ayuda.exists(k)) Ayuda[k].hide();
  };
  // The flag is cleared together with the picture, so that control does not go on counting the
  // help as open after a click has closed it.
  TextoCSF.Click = [this] {
    TextoCSF.hide();
    control.ayudaF1 = false;
  };
  // TexPrintG works as the print button's hover caption: moving over the button shows it, and
  // moving over the page behind hides it again.
  CmdPrint.MouseMove = [this](int, int, double, double) { TexPrintG.show(); };
  FormDibujo.MouseMove = [this](int, int, double, double) { TexPrintG.hide(); };
  CmdGrafico.MouseMove = [this](int, int, double, double) { MuestraTexCmd(3); };
  EdCurva.KeyPress = [this](int k, int& tecla) { EdCurva_KeyPress(k, tecla); };
  CmdIzda.Click = [this] { PulsaManual(OrientacionIzquierda); };
  CmdCentro.Click = [this] { PulsaManual(OrientacionCentro); };
  CmdDcha.Click = [this] { PulsaManual(OrientacionDerecha); };
  CmdNada.Click = [this] { PulsaManual(OrientacionNada); };
  // The boxes are copied to prefs.ojos, AseguraOjo gets the list with the index just clicked, and
  // the boxes are then written back from it. Without the second loop the screen could differ from
  // the list that the test will use.
  ChkOjo.Click = [this](int i) {
    for (int o = 0; o < OjosCSF; ++o) prefs.ojos[static_cast<size_t>(o)] = ChkOjo[o].value() == 1 ? 1 : 0;
    AseguraOjo(prefs.ojos, i);
    for (int o = 0; o < OjosCSF; ++o) ChkOjo[o].setValue(prefs.ojos[static_cast<size_t>(o)]);
  };
  // control changes the stored option and ActualizaOpciones then redraws the picture and caption
  // from it. The order matters, since drawing first would show the old state.
  CmdSonido.Click = [this] {
    control.CmdSonido_Click();
    ActualizaOpciones();
  };
  CmdPuntero.Click = [this] {
    control.CmdPuntero_Click();
    ActualizaOpciones();
  };
  CmdLeyendas.Click = [this] {
    control.CmdLeyendas_Click();
    ActualizaOpciones();
  };
  CmdSonido.MouseMove = [this](int, int, double, double) { MuestraTexCmd(13); };
  CmdPuntero.MouseMove = [this](int, int, double, double) { MuestraTexCmd(11); };
  CmdLeyendas.MouseMove = [this](int, int, double, double) { MuestraTexCmd(12); };
  // Enter counts as leaving the box, so both ways end in Dato_LostFocus. One lambda serves both
  // panels because fila is the row number over the two of them, 0 to 2 in Dato and from 3 in
  // DatoC, with no offset to add.
  auto tecla = [this](int fila, int& k) {
    if (k != key::Enter) return;
    k = 0;
    Dato_LostFocus(fila);
  };
  Dato.KeyPress = tecla;
  DatoC.KeyPress = tecla;
  Dato.LostFocus = [this](int fila) { Dato_LostFocus(fila); };
  DatoC.LostFocus = [this](int fila) { Dato_LostFocus(fila); };
  // The settings rows are chosen for the slider as the data rows are.
  DatoC.Click = [this](int fila) { Dato_Click(fila); };
  LabelC.Click = [this](int fila) { LabelD_Click(fila); };
  FrmCalibra.MouseDown = [this](int, int, double, double y) { FrmCalibra_MouseDown(y); };
  LblDatos.Click = [this] { OcultaDeslizador(); };
  // The rows' values live in the preferences: a box is read when it is left or confirmed.
  Dato.Change = [](int) {};
  // The notice covers the window with a panel, an inner panel and labels, and each can take the
  // click, so all three lead to the same action.
  LblAviso.Click = [this](int) { control.Aviso_Click(); };
  Aviso.Click = [this] { control.Aviso_Click(); };
  Maviso.Click = [this] { control.Aviso_Click(); };
  CmdSigue.Click = [this] { control.CmdSigue_Click(); };
  CmdRepite.Click = [this] { control.CmdRepite_Click(); };
  CmdTermina.Click = [this] { control.CmdTermina_Click(); };
  // Choosing a cell only marks it, in the theme's accent colour, and returns the others to pale
  // blue. The measurement starts when LblComprueba is pressed.
  EdCurva.Click = [this](int k) {
    celdaElegida = k;
    for (int c = 0; c < OjosCSF * FrecuenciasTest; ++c)
      EdCurva[c].setForeColor(c == k ? colores[5] : rgb(0xC0, 0xC0, 0xFF));
  };
  LblComprueba.Click = [this] {
    // A negative cell means that none has been chosen. Cell 0 is valid, being the first frequency
    // of the first eye.
    if (celdaElegida < 0) return;
    CierraPaneles();
    control.MideCasilla(celdaElegida);
  };
}

// Creates the elements of the control arrays, names the single controls and sets what does not
// depend on window size or theme; ColocaPantalla does the rest. Array elements must be added here
// before other code indexes them.
void VentanaCSF::creaPropios() {
  struct Nombre {
    Control* c;
    const char* n;
  };
  // The names match the keys in MapaIdiomaCSF, such as Frame2 or LblCalibra. Renaming a control on
  // one side alone breaks that match.
  const Nombre nombres[] = {
      {&Figura, "Figura"},       {&FyC, "FyC"},           {&Espera, "Espera"},       {&NuevaF, "NuevaF"},
      {&Leyenda, "Leyenda"},     {&CmdIzda, "CmdIzda"},   {&CmdCentro, "CmdCentro"}, {&CmdDcha, "CmdDcha"},
      {&CmdNada, "CmdNada"},     {&Frame2, "Frame2"},     {&FrmCalibra, "FrmCalibra"},
      {&LblCalibra, "LblCalibra"}, {&Pixeles, "Pixeles"}, {&FrmCuadro, "FrmCuadro"}, {&Fondue, "Fondue"},
      {&Line1, "Line1"},         {&Line2, "Line2"},       {&Line3, "Line3"},         {&Franja, "Franja"},
      {&LabelFranja, "LabelFranja"}, {&FrmValores, "FrmValores"}, {&LblComprueba, "LblComprueba"},
      {&Aviso, "Aviso"},         {&Maviso, "Maviso"},     {&Detencion, "Detencion"}, {&Label8, "Label8"},
      {&CmdSigue, "CmdSigue"},   {&CmdRepite, "CmdRepite"}, {&CmdTermina, "CmdTermina"},
      {&Grafico, "Grafico"},     {&FrmOpciones, "FrmOpciones"}, {&LblOpciones, "LblOpciones"},
      {&ChkNumeros, "ChkNumeros"}, {&ChkColor, "ChkColor"}, {&ChkID, "ChkID"}, {&ChkLogo, "ChkLogo"},
      {&LblImprimeGrafico, "LblImprimeGrafico"}, {&LblClipboard, "LblClipboard"}, {&FormDibujo, "FormDibujo"},
      {&CmdPrint, "CmdPrint"}, {&TexPrintG, "TexPrintG"}, {&LblVerTablas, "LblVerTablas"},
      {&LblDefecto, "LblDefecto"}, {&FrmEditor2, "FrmEditor2"}, {&LblEditor2, "LblEditor2"}, {&LblSoC, "LblSoC"},
      {&TextoCSF, "TextoCSF"},   {&MSonido, "MSonido"},   {&Mpuntero, "Mpuntero"},   {&Mleyendas, "Mleyendas"},
      {&CmdVerTablas, "CmdVerTablas"}, {&CmdDefecto, "CmdDefecto"}, {&CmdCambiaSoC, "CmdCambiaSoC"},
  };
  for (int i = 0; i < 2; ++i) Label10.add(i).setBackStyle(0);
  for (int i = 0; i < 4; ++i) Label7.add(i).setBackStyle(0);
  // One column for each test frequency: its heading in FrEd and a box in each of the four norm
  // series.
  for (int k = 0; k < FrecuenciasTest; ++k) {
    FrEd.add(k).setAlignment(2);
    for (int r = 0; r < 4; ++r) cajasNorma(r).add(k).setAlignment(2);
  }
  FrmEditor2.setBorderStyle(0);
  for (Label* l : {&LblVerTablas, &LblDefecto}) l->setAlignment(2);
  for (int i = 0; i < 4; ++i) OptGojo.add(i);
  FrmOpciones.setBorderStyle(0);
  // Positions are in twips and pictures in pixels, at 15 twips to the pixel: 855 twips make a
  // picture of 57 pixels, filling the button exactly.
  CmdPrint.setPicture(IconoBoton(Icono::Imprime, 855 / 15));
  // The print page's fixed places, in twips.
  CmdPrint.move(120, 0, 855, 855);
  TexPrintG.setAutoSize(true);
  TexPrintG.move(75, 840);
  MensajePagina.move(2880, 3600, 4815, 1815);
  MensajePagina.setBorderStyle(1);
  MensajePagina.setBackColor(rgb(255, 255, 255));
  LineaPagina.move(0, 660, 4815, 495);
  LineaPagina.setAlignment(2);
  LineaPagina.setBackStyle(0);
  LineaPagina.setForeColor(rgb(0, 0, 192));
  LineaPagina.setFont(fuente(11, true));
  MensajePagina.hide();
  for (const Nombre& n : nombres) n.c->setName(QString::fromLatin1(n.n));
  // What the second part of the program brings (results, graph, print, search) stays hidden.
  for (PictureButton* b : {&CmdProgreso, &CmdBinaural, &CmdExcel}) b->hide();
  MarcoGrafico.setName(QStringLiteral("Mgrafico"));
  CmdGrafico.setName(QStringLiteral("CmdGrafico"));
  CmdGrafico.setHoverCaption(&TexCmd[3]);
  // The button table in ColocaPantalla uses none of the frames 5, 8 and 9, so they would stand
  // empty on the toolbar.
  for (int k : {5, 8, 9})
    if (Marco.exists(k)) Marco[k].hide();
  // The striped bands lie under the rows' captions; a press on them is the panel's.
  for (int k : {0, 1, 2, 3}) ShD.add(k);
  // Bands 0 to 6 lie behind the six settings rows and the pixel count, and 9 behind the title. On
  // the data panel band 3 is the title's.
  for (int k : {0, 1, 2, 3, 4, 5, 6, 9}) ShS.add(k);
  for (ControlArray<Shape>* bandas : {&ShD, &ShS}) {
    for (Shape* b : bandas->elements()) {
      b->setBackStyle(1);
      b->setBorderStyle(BorderStyle::Transparent);
    }
  }
  // Rows keep one numbering across both panels, split at kFilasDatos. Code that needs a row's box
  // must therefore pick Dato or DatoC by that limit.
  for (int fila = 0; fila < kFilasDatos; ++fila) {
    LabelD.add(fila).setBackStyle(0);
    Dato.add(fila).setAlignment(2);
  }
  for (int fila = kFilasDatos; fila < FilasCSF; ++fila) {
    LabelC.add(fila).setBackStyle(0);
    DatoC.add(fila).setAlignment(2);
  }
  LabelC.add(9).setBackStyle(0);
  // The bands are sent to the back once the captions and boxes have been created, so that they do
  // not cover them.
  for (Shape* b : ShD.elements()) b->zOrder(1);
  for (Shape* b : ShS.elements()) b->zOrder(1);
  // The faces picture the grating that each button draws: stripes leaning left, upright and
  // leaning right. The fourth is left blank because it stands for no grating.
  CmdIzda.setText(QStringLiteral("\\\\"));
  CmdCentro.setText(QStringLiteral("ll"));
  CmdDcha.setText(QStringLiteral("//"));
  CmdNada.setText(QString());
  for (int o = 0; o < OjosCSF; ++o) ChkOjo.add(o);
  CmdSonido.setName(QStringLiteral("CmdSonido"));
  CmdPuntero.setName(QStringLiteral("CmdPuntero"));
  CmdLeyendas.setName(QStringLiteral("CmdLeyendas"));
  CmdSonido.setHoverCaption(&TexCmd[13]);
  CmdPuntero.setHoverCaption(&TexCmd[11]);
  CmdLeyendas.setHoverCaption(&TexCmd[12]);
  for (int i = 0; i <= 2; ++i) LblCon.add(i).setBackStyle(0);
  // One cell for each eye and frequency in a single array, frequencies running fastest.
  // RellenaValores and ColocaPantalla take k apart again by dividing by FrecuenciasTest.
  for (int k = 0; k < OjosCSF * FrecuenciasTest; ++k) {
    TextBox& c = EdCurva.add(k);
    c.setAlignment(2);
    c.setForeColor(rgb(0xC0, 0xC0, 0xFF));
  }
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
    Label& l = LblAviso.add(i);
    l.setAlignment(2);
    l.setBackStyle(0);
  }
  // The answer arrows ← ↑ → ↓, Wingdings characters.
  const int flechas[] = {231, 233, 232, 234};
  // These codes are arrows only in Wingdings; in an ordinary font 231 shows as a c with cedilla.
  // That is why muestraAviso sets the font again just before the notice appears.
  for (int k = 0; k < 4; ++k) LblAviso[7 + k].setText(QString(QChar(flechas[k])));
  FrmDatos.setBorderStyle(0);
  FrmCalibra.setBorderStyle(0);
  FrmCuadro.setBorderStyle(0);
  FrmValores.setBorderStyle(0);
  Aviso.setBorderStyle(0);
  Detencion.setBorderStyle(1);
  LblCalibra.setAlignment(2);
  Label8.setAlignment(2);
  for (Label* l : {&FyC, &Espera, &NuevaF, &Leyenda, &LabelFranja, &Pixeles}) l->setBackStyle(0);
  for (Label* l : {&FyC, &Espera}) l->setAutoSize(true);
  // These panels start hidden, and each is shown by the action that needs it.
  for (Control* c : std::initializer_list<Control*>{&FrmCalibra, &FrmCuadro, &Franja, &LabelFranja, &Leyenda,
                                                    &FyC, &Espera, &NuevaF, &Aviso, &Detencion, &FrmValores,
                                                    &Figura, &Grafico, &FrmOpciones, &FormDibujo, &FrmEditor2,
                                                    &TextoCSF, &FrmBusca})
    c->hide();
}

// The option frames at the left edge stand beside the toolbar, and go with it.
void VentanaCSF::MuestraColumnaOpciones(bool visible) {
  for (Control* c : std::initializer_list<Control*>{&MSonido, &Mpuntero, &Mleyendas, &CmdSonido, &CmdPuntero, &CmdLeyendas})
    c->setVisible(visible);
}

// Stops the two clocks whose handlers touch the frame display and the print page.
void VentanaCSF::DetieneRelojesCapa() {
  RelojOnset.setEnabled(false);
  mensajeroPagina.setEnabled(false);
}

PantallaCSF VentanaCSF::pantalla() const { return {comunes.anchoPantalla, comunes.altoPantalla, comunes.pulgadas}; }

// An index above 2 falls back to the first eye, so 3 reads entry 0 instead of one that does not
// exist in the series.
QString VentanaCSF::nombreOjo(int ojo) const { return texto(QStringLiteral("ojo"), ojo > 2 ? 0 : ojo); }

// ---- start-up ---------------------------------------------------------------------------------

void VentanaCSF::Form_Load() {
  move(0, 0, screenWidthTwips(), screenHeightTwips());
  // Stays hidden until RelojInicio_Timer has loaded the texts and placed the controls, so the
  // half-built screen is not seen.
  hide();
  pi = 4 * std::atan(1.0);
  carpetaResultados = rutas.carpetaResultados(def.carpetaResultados);
  carpetaEstandar = rutas.raizResultados + QStringLiteral("/Standard");
  separadorLocal = SeparadorDecimal();
  separadorAjeno = SeparadorAjeno(separadorLocal);
  LeeComunes();
  // LeeComunes can end the program. Going on would read files and arm the start-up clock for a
  // window that is closing.
  if (terminado_) return;
  platform::random().randomize();
  TipoComando();
  fechaInicio = platform::clock().today().toString(QStringLiteral("yyyy-MM-dd"));
  fechaMostrada = fechaInicio;
  const QString rutaEnlace = rutas.carpetaPref + QLatin1String(ArchivoEnlace);
  // An empty optional means the hand-over file could not be read; without it neither the patient
  // nor the preferences file is known, so the program says so and ends.
  const std::optional<DatosEnlace> enlace = LeeDatosEnlace(rutaEnlace, LineasEnlace::Ambas);
  if (!enlace) {
    // The language is not known for sure yet: both.
    const QString nativa = QDir::toNativeSeparators(rutaEnlace);
    messageBox(QStringLiteral("No se puede leer el fichero de enlace %1.\nInicie este programa desde VEQ_Ovrin.\n\n"
                              "The hand-over file %1 cannot be read.\nStart this program from VEQ_Ovrin.")
                   .arg(nativa),
               MessageButtons::Ok, MessageIcon::Critical, def.programa, widget());
    Termina();
    return;
  }
  // A missing patient becomes "0", so later code has an ID to work with.
  idPaciente = enlace->paciente.isEmpty() ? QStringLiteral("0") : enlace->paciente;
  IDPaciente.setText(idPaciente);
  // arranque holds the outcome of the hand-over: the preferences path, a stored result to open and
  // whether the test runs by itself. The standard preferences are prepared from it before the
  // clock's tick reads that path.
  arranque = DecideArranque(*enlace, rutas.carpetaPref);
  PreparaPreferenciasEstandar(arranque, rutas.carpetaPref);
  if (arranque.abre) nombreResultado = arranque.resultado;
  control.automatico = arranque.automatico;
  // The rest of the start-up runs from the clock's tick, 50 ms later, after this handler has
  // returned.
  RelojInicio.setInterval(50);
  RelojInicio.setEnabled(true);
}

// Second half of the start-up, run once. Preferences come first because layout and drawing use
// them, then the texts, the layout and the figure. The window is shown after that, and last comes
// a stored result, the automatic test or a sample.
void VentanaCSF::RelojInicio_Timer() {
  RelojInicio.setEnabled(false);
  // While this is set ColocaPantalla skips its own PreparaFigura; the figure is prepared once
  // further down, after MuestraDatos.
  flags.cargando = true;
  Figura.setBackColor(rgb(37, 37, 37));
  lectura = LeePreferenciasCSF(arranque.rutaPreferencias, prefs);
  flags.porDefecto = PorDefecto(lectura);
  flags.preferenciasPorGrabar = flags.porDefecto;
  flags.copiaDanada = false;
  if (lectura == LecturaCSF::Ilegible) {
    // The damaged file is kept beside the defaults that will replace it.
    const CopiaDanada copia = GuardaCopiaDanada(arranque.rutaPreferencias);
    flags.copiaDanada = copia == CopiaDanada::Guardada;
    // If the damaged file could not be copied, the defaults are not marked for saving, because
    // writing them would destroy the one remaining copy of the user's settings.
    flags.preferenciasPorGrabar = copia != CopiaDanada::Fallo;
  }
  control.ActualizaOpciones();
  CargaIdioma();
  CmdPrograma.setText(texto(QStringLiteral("titulo")));
  flags.temaClaro = false;
  ColocaPantalla();
  MuestraDatos();
  FrmDatos.show();
  PreparaFigura();
  BorraResultados();
  // Frequencies are numbered from 1 in the curve and in prefs.bloque. They are set after
  // BorraResultados so that the cleared curve starts with the current test frequencies.
  for (int i = 1; i <= FrecuenciasTest; ++i) medidas.curva.ponFrecuencia(i, prefs.bloque(i).frecuencia);
  medidas.curva.puntos = FrecuenciasTest;
  Ojo.setText(QString());
  ActualizaOpciones();
  flags.cargando = false;
  show();
  if (arranque.abre) {
    CmdPrograma.setText(texto(QStringLiteral("titulo")) + QStringLiteral(" - ") + nombreResultado);
    LeeResultados(nombreResultado);
  }
  // An automatic run goes straight into the test, and the sample grating below is not drawn.
  if (control.automatico) {
    control.CmdInicio_Click();
    return;
  }
  // A sample grating in a random orientation.
  const int r = static_cast<int>(std::floor(3 * platform::random().rnd() + 1));
  Manual(r == 2 ? OrientacionCentro : r == 3 ? OrientacionDerecha : OrientacionIzquierda);
  // Manual has stored the orientation as if a button had been pressed. Zero means that no manual
  // grating was chosen, and DibujaMuestra then keeps the orientation on show.
  orientacionManual = 0;
}

// Copies the figure's present size and scale into prefs before writing, since those live in
// geometria while the window works. The box closes whatever the outcome; the result tells the
// caller whether the file was written.
bool VentanaCSF::GrabaPreferencias() {
  prefs.pixeles = geometria.figura.pixeles;
  prefs.mmPorTwip = geometria.mmPorTwip;
  EscritorSecuencial w;
  EscribePreferenciasCSF(w, idPaciente, prefs, pantalla(), separadorLocal);
  QString error;
  FrmPrefe.hide();
  if (!w.guarda(arranque.rutaPreferencias, &error)) {
    MuestraMensaje(mensaje(6), error);
    mensajero.setEnabled(true);
    return false;
  }
  // Nothing covers the grating on the test screen.
  if (!pantallaPrueba) {
    MuestraMensaje(mensaje(8));
    mensajero.setEnabled(true);
  }
  return true;
}

// The save question's number right-aligned on 32 characters and the sensitivity's short names.
bool VentanaCSF::ComponIdioma(TextosIdioma& archivos, std::vector<TextoFijo>& compuestos) {
  // Padded on the left to 32 characters: a text of 20 gets 12 blanks. The max keeps the count from
  // going negative, so a longer text is left as it is.
  const QString guarda = archivos.toma(ArchivoTextos::Idioma, 39);
  compuestos.push_back({QStringLiteral("mensaje"), 3,
                        QString(std::max<qsizetype>(0, 32 - guarda.size()), QLatin1Char(' ')) + guarda});
  // The first four letters and a full stop: Sensitivity gives " Sens." for message 27 and "CSF
  // Sens." for message 29. A word shorter than four letters is used whole.
  const QString sens = archivos.toma(ArchivoTextos::Idioma, 187);
  compuestos.push_back({QStringLiteral("mensaje"), 27, QStringLiteral(" ") + sens.left(4) + QStringLiteral(".")});
  compuestos.push_back({QStringLiteral("mensaje"), 29, QStringLiteral("CSF   ") + sens.left(4) + QStringLiteral(".")});
  return true;
}

void VentanaCSF::TrasIdioma(bool) {
  // Appends this program's own help folder to the path. It adds to what is there, so carpetaAyuda
  // has to be set afresh before each call or the folder would be appended twice.
  carpetaAyuda += QLatin1Char('/') + def.carpetaAyudaPrograma;
  // The strip under the figure has the same caption as its row on the settings panel, so it is
  // copied once that row has its text.
  LabelFranja.setText(LabelC[9].text());
}

void VentanaCSF::CargaDiapositivas() {
  // Without the help folder the program works without help.
  ultimaDiapositiva = std::max(0, CargaDiapositivasDe(*this, carpetaAyuda));
  // The last slide doubles as the help shown during the test. With 5 slides, number 4 is copied
  // into TextoCSF at its own size; ayudaPrueba centres it later.
  if (ultimaDiapositiva > 0 && Ayuda.exists(ultimaDiapositiva - 1)) {
    const Image& ultima = Ayuda[ultimaDiapositiva - 1];
    TextoCSF.setPicture(ultima.picture());
    TextoCSF.move(0, 0, ultima.width(), ultima.height());
  }
}

QString VentanaCSF::RutaPreferencias() const { return arranque.rutaPreferencias; }

// ---- layout -----------------------------------------------------------------------------------

void VentanaCSF::ColocaPantalla() {
  // Places and colours the window's controls from its size and theme. It runs at start-up and on
  // each change of theme, so it must give the same result however often it is called.
  const int ancho = RedondeaEntero(width()), alto = RedondeaEntero(height());
  colores = def.temas[flags.temaClaro ? 1 : 0];
  const Tema& t = colores;
  const DisposicionCSF d = CalculaDisposicionCSF(ancho, alto);
  U = d.u;
  ladoMarco = d.marco;
  ladoBoton = d.boton;
  const int u = d.u;
  // 1. Header.
  const int h = RedondeaEntero(1.2 * u);
  // The header sticks out 50 twips on each side. Centring the title on ancho + 100 makes up for
  // that: in a window 24000 wide it centres at 12050 inside the header, which is 12000 on the
  // window.
  Cabeza.move(-50, 0, ancho + 100, h);
  Cabeza.setBackColor(rgb(60, 60, 100));
  for (Label* l : {&LblID, &IDPaciente, &CmdPrograma, &Ojo}) l->setForeColor(rgb(233, 237, 244));
  LblID.move(480, RedondeaEntero((h - LblID.height()) / 2));
  IDPaciente.move(1120, RedondeaEntero((h - IDPaciente.height()) / 2));
  CmdPrograma.move(RedondeaEntero((ancho + 100 - CmdPrograma.width()) / 2), RedondeaEntero((h - CmdPrograma.height()) / 2));
  // Leaves about half the label's own width free at the right edge.
  Ojo.move(RedondeaEntero(ancho - 1.5 * Ojo.width()), RedondeaEntero((h - Ojo.height()) / 2));
  // 2. Colours of the window, the button row and the largest-contrast box; the slider hidden.
  OcultaDeslizador();
  setBackColor(t[4]);
  setForeColor(t[3]);
  Botones.setBackColor(t[4]);
  FrmCuadro.setBackColor(t[4]);
  // 4, 5, 7, 8. The button row and its frames, each button in its frame.
  Botones.move(d.botones.left(), d.botones.top(), d.botones.width(), d.botones.height());
  struct Boton {
    PictureButton* b;
    int marco;  // the shell's frame (by its hover caption), -1 the graph's own
    Icono icono;
    int leyenda;
  };
  // The order must agree with marcos and imagenes in the layout, which are read by the same
  // position k. The last column is the TexCmd number, the same one that leyendasBarra gives for
  // the shared buttons.
  const Boton orden[BotonesCSF] = {{&CmdVuelve, 11, Icono::Vuelve, 8},  {&CmdAjustes, 1, Icono::Ajustes, 1},
                                   {&CmdBorra, 2, Icono::Borra, 2},     {&CmdGraba, 3, Icono::Graba, 4},
                                   {&CmdLee, 4, Icono::Lee, 5},         {&CmdGrafico, -1, Icono::Progreso, 3},
                                   {&CmdImprime, 6, Icono::Imprime, 7}, {&CmdPrefe, 7, Icono::Prefe, 6},
                                   {&CmdAyuda, 10, Icono::Ayuda, 9},    {&CmdInicio, 0, Icono::Inicio, 0}};
  // Drawn once, in pixels, and used again for each button frame and for the three option frames.
  const QImage marco = IconoBoton(Icono::Marco, d.marco / 15);
  for (int k = 0; k < BotonesCSF; ++k) {
    const Boton& o = orden[k];
    const QRect& m = d.marcos[static_cast<size_t>(k)];
    const QRect& b = d.imagenes[static_cast<size_t>(k)];
    Image& frame = o.marco >= 0 ? Marco[o.marco] : MarcoGrafico;
    // The layout gives places on the window, but frames and buttons sit inside the button row, so
    // the row's own origin is taken off.
    frame.move(m.left() - d.botones.left(), 0, m.width(), m.height());
    frame.setPicture(marco);
    o.b->move(b.left() - d.botones.left(), b.top() - d.botones.top(), b.width(), b.height());
    o.b->setPicture(IconoBoton(o.icono, b.width() / 15));
    // 9. Each caption under its frame.
    centroTexCmd[static_cast<size_t>(o.leyenda)] = m.left() + m.width() / 2.0;
    arribaTexCmd[static_cast<size_t>(o.leyenda)] = d.botones.top() + d.botones.height();
  }
  // 6. The option frames at the left edge, their captions under them.
  Image* marcosOpcion[] = {&MSonido, &Mpuntero, &Mleyendas};
  PictureButton* opciones[] = {&CmdSonido, &CmdPuntero, &CmdLeyendas};
  // Caption numbers in the order sound, pointer, legends. They must match those in
  // ActualizaOpciones, or a text would appear under the wrong button.
  const int leyendas[] = {13, 11, 12};
  for (int k = 0; k < 3; ++k) {
    const QRect& m = d.opciones[static_cast<size_t>(k)];
    const QRect& b = d.imagenesOpcion[static_cast<size_t>(k)];
    marcosOpcion[k]->move(m.left(), m.top(), m.width(), m.height());
    marcosOpcion[k]->setPicture(marco);
    opciones[k]->move(b.left(), b.top(), b.width(), b.height());
    centroTexCmd[static_cast<size_t>(leyendas[k])] = m.left() + m.width() / 2.0;
    arribaTexCmd[static_cast<size_t>(leyendas[k])] = m.top() + d.marco;
  }
  for (Label* l : TexCmd.elements()) l->setForeColor(t[3]);
  // 3, 10, 11. The data panel: a title band, rows 0..2 on striped bands, the manual grating,
  // the eyes.
  const int arriba = d.arribaPaneles, izquierda = d.izquierdaPaneles;
  const int W = AnchoPanelCSF, B = BandaPanelCSF, caja = 1200;
  const Color kTitulo = rgb(233, 237, 244);
  // The panel is a stack of bands of height B: the title at 0, the data rows at 1 to 3, the manual
  // buttons at 4, the eyes' heading at 5 and their boxes at 6.
  FrmDatos.move(izquierda, arriba, W, BandasDatosCSF * B);
  FrmDatos.setBackColor(t[2]);
  ShD[3].move(0, 0, W, B);
  ShD[3].setBackColor(t[6]);
  LblDatos.move(0, (B - 300) / 2, W, 300);
  LblDatos.setBackStyle(0);
  LblDatos.setForeColor(kTitulo);
  for (int f = 0; f < kFilasDatos; ++f) {
    const Color banda = t[f % 2 == 0 ? 1 : 2];
    ShD[f].move(0, (f + 1) * B, W, B);
    ShD[f].setBackColor(banda);
    // The 360 is three margins of 120: left of the caption, between caption and box, and right of
    // the box.
    LabelD[f].move(120, (f + 1) * B + (B - 270) / 2, W - caja - 360, 270);
    Dato[f].move(W - caja - 120, (f + 1) * B + 45, caja, B - 90);
    Dato[f].setBackColor(banda);
  }
  const int anchoManual = (W - 240) / 4;
  CommandButton* manuales[] = {&CmdIzda, &CmdCentro, &CmdDcha, &CmdNada};
  for (int k = 0; k < 4; ++k) manuales[k]->move(120 + k * anchoManual, 4 * B + 45, anchoManual - 60, B - 90);
  Frame2.move(120, 5 * B + 45, W - 240, B - 90);
  Frame2.setBackColor(t[2]);
  for (int o = 0; o < OjosCSF; ++o) {
    ChkOjo[o].move(120 + o * (W - 240) / 3, 6 * B + 45, (W - 240) / 3, B - 90);
    ChkOjo[o].setBackColor(t[2]);
    ChkOjo[o].setForeColor(t[3]);
  }
  // The settings panel in the same place: a title band, rows 3..8 and the pixels on striped
  // bands, the table and default buttons.
  FrmCalibra.move(izquierda, arriba, W, BandasAjustesCSF * B);
  FrmCalibra.setBackColor(t[2]);
  ShS[9].move(0, 0, W, B);
  ShS[9].setBackColor(t[6]);
  LblCalibra.move(0, (B - 300) / 2, W, 300);
  LblCalibra.setBackStyle(0);
  LblCalibra.setForeColor(kTitulo);
  for (int k = 0; k <= 6; ++k) {
    ShS[k].move(0, (k + 1) * B, W, B);
    ShS[k].setBackColor(t[k % 2 == 0 ? 1 : 2]);
  }
  for (int f = kFilasDatos; f < FilasCSF; ++f) {
    // Turns the row number into a band under the title: row 3 lies on band 1 and row 8 on band 6,
    // with the pixel count following on band 7.
    const int banda = f - kFilasDatos + 1;
    LabelC[f].move(120, banda * B + (B - 270) / 2, W - caja - 360, 270);
    DatoC[f].move(W - caja - 120, banda * B + 45, caja, B - 90);
    // The box takes the colour of the stripe behind it, which is ShS number banda - 1: row 3 is on
    // stripe 0 and gets colour 1.
    DatoC[f].setBackColor(t[(banda - 1) % 2 == 0 ? 1 : 2]);
  }
  LabelC[9].move(120, 7 * B + (B - 270) / 2, W - caja - 360, 270);
  Pixeles.move(W - caja - 120, 7 * B + (B - 270) / 2, caja, 270);
  Pixeles.setAlignment(2);
  // The table editor's and the defaults' buttons, each with its caption beside it.
  const int lado = 2 * B - 120;
  PictureButton* botonesPanel[] = {&CmdVerTablas, &CmdDefecto};
  Label* rotulosPanel[] = {&LblVerTablas, &LblDefecto};
  const IconoCSF iconos[] = {IconoCSF::VerTablas, IconoCSF::Defecto};
  for (int k = 0; k < 2; ++k) {
    // Each button takes two bands less 120 twips. The first starts at 8 B + 60 and the second at
    // 10 B + 120, which leaves them 180 apart.
    const int y = (8 + 2 * k) * B + 60 + k * 60;
    botonesPanel[k]->move(120, y, lado, lado);
    botonesPanel[k]->setPicture(ImagenCSF(iconos[k], lado / 15));
    rotulosPanel[k]->move(240 + lado, y + (lado - 300) / 2, W - lado - 360, 300);
    rotulosPanel[k]->setBackColor(t[1]);
    rotulosPanel[k]->setForeColor(t[3]);
  }
  // The results table: its right edge 2u from the screen's.
  const int anchoValores = 7 * u, fila = RedondeaEntero(0.72 * u);
  // Room for five rows: three eyes, then a gap of 120 and the measure button, which ends at 4 rows
  // + 120.
  FrmValores.move(ancho - anchoValores - 2 * u, arriba, anchoValores, 5 * fila);
  FrmValores.setBackColor(t[1]);
  // Frequencies run across and eyes down. The column is multiplied before dividing by
  // FrecuenciasTest, so rounding does not add up from cell to cell.
  for (int k = 0; k < OjosCSF * FrecuenciasTest; ++k)
    EdCurva[k].move((k % FrecuenciasTest) * anchoValores / FrecuenciasTest, (k / FrecuenciasTest) * fila,
                    anchoValores / FrecuenciasTest, fila);
  LblComprueba.move(0, 3 * fila + 120, anchoValores, fila);
  LblComprueba.setAlignment(2);
  LblComprueba.setBackColor(t[2]);
  for (TextBox* c : EdCurva.elements()) c->setBackColor(t[2]);
  // The boxes under their buttons, the message panel in the middle.
  const int bajoFila = d.botones.top() + d.botones.height();
  CuadroFinal.move(d.bajoBoton(BVuelve, RedondeaEntero(CuadroFinal.width())), bajoFila);
  FrmGraba.move(d.bajoBoton(BGraba, RedondeaEntero(FrmGraba.width())), bajoFila);
  FrmImprime.move(d.bajoBoton(BImprime, RedondeaEntero(FrmImprime.width())), bajoFila);
  FrmPrefe.move(d.bajoBoton(BPrefe, RedondeaEntero(FrmPrefe.width())), bajoFila);
  for (Frame* f : {&FrmPrefe, &FrmGraba, &FrmImprime, &CuadroFinal}) f->setBackColor(t[1]);
  Mensaje.move(RedondeaEntero((ancho - Mensaje.width()) / 2), RedondeaEntero((alto - Mensaje.height()) / 2));
  // Panels of the test.
  Aviso.move(0, 0, ancho, alto);
  Aviso.setBackColor(t[2]);
  Maviso.setBackColor(t[1]);
  // Eight by four units in the middle. Inside, the continue button spans 7 u; below it, repeat
  // ends 60 twips short of 4 u, where the end button begins, and both rows keep half a unit at
  // each side.
  Detencion.move(RedondeaEntero((ancho - 8.0 * u) / 2), RedondeaEntero((alto - 4.0 * u) / 2), 8 * u, 4 * u);
  Detencion.setBackColor(t[1]);
  Label8.move(0, u / 3, 8 * u, fila);
  CmdSigue.move(u / 2, 3 * u / 2, 7 * u, fila);
  CmdRepite.move(u / 2, 3 * u / 2 + fila + 60, 7 * u / 2 - 60, fila);
  CmdTermina.move(4 * u, 3 * u / 2 + fila + 60, 7 * u / 2, fila);
  for (Label* l : {&Frame2, &LblComprueba, &Label8, &Leyenda, &LabelFranja, &Pixeles}) l->setForeColor(t[3]);
  for (Label* l : LabelD.elements()) l->setForeColor(t[3]);
  for (Label* l : LabelC.elements()) l->setForeColor(t[3]);
  for (TextBox* c : Dato.elements()) c->setForeColor(t[3]);
  for (TextBox* c : DatoC.elements()) c->setForeColor(t[3]);
  for (Label* l : LblCon.elements()) l->setForeColor(t[3]);
  for (Label* l : LblAviso.elements()) l->setForeColor(t[3]);
  // The graph's options where the data panel stands.
  FrmOpciones.move(izquierda, arriba, W, 9 * B);
  FrmOpciones.setBackColor(t[1]);
  LblOpciones.move(0, 0, W, B);
  LblOpciones.setBackColor(t[6]);
  for (int i = 0; i < 4; ++i) OptGojo[i].move(120 + i * (W - 240) / 4, B + 45, (W - 240) / 4, B - 90);
  CheckBox* marcas[] = {&ChkNumeros, &ChkColor, &ChkID, &ChkLogo};
  for (int i = 0; i < 4; ++i) {
    marcas[i]->move(120, (i + 2) * B + 45, W - 240, B - 90);
    marcas[i]->setBackColor(t[1]);
    marcas[i]->setForeColor(t[3]);
  }
  for (OptionButton* o : OptGojo.elements()) {
    o->setBackColor(t[1]);
    o->setForeColor(t[3]);
  }
  LblImprimeGrafico.move(120, 6 * B + 90, W - 240, B - 90);
  LblClipboard.move(120, 7 * B + 135, W - 240, B - 90);
  for (Label* l : {&LblImprimeGrafico, &LblClipboard, &LblOpciones}) {
    l->setAlignment(2);
    l->setForeColor(t[3]);
  }
  LblImprimeGrafico.setBackColor(t[2]);
  LblClipboard.setBackColor(t[2]);
  // The slider's captions and the bound boxes.
  LblMin.setAutoSize(false);
  LblMax.setAutoSize(false);
  LblMin.setAlignment(0);
  LblMax.setAlignment(1);
  for (Label* l : {&LblMin, &LblMax}) l->setForeColor(t[3]);
  for (Frame* f : {&ValorMin, &ValorMax}) f->setBackColor(t[1]);
  LabelMMin[0].setForeColor(t[3]);
  LabelMMax[1].setForeColor(t[3]);
  LinDes.setPicture(IconoBoton(Icono::PistaDeslizador, QSize(AnchoPanelCSF / 15, 8)));
  Deslizador.setPicture(IconoBoton(Icono::Deslizador, QSize(12, 32)));
  DatMenos.setPicture(IconoBoton(Icono::DatMenos, 32));
  DatMas.setPicture(IconoBoton(Icono::DatMas, 32));
  SituaPanelDeslizador();
  // Rebuilds the figure after a theme change; at start-up RelojInicio_Timer does it once the data
  // are in place.
  if (!flags.cargando) PreparaFigura();
}

// Each option button shows the picture of its state and says it in its hover caption.
void VentanaCSF::ActualizaOpciones() {
  struct O {
    PictureButton* b;
    Opcion opcion;
    int estado;
    const char* texto;
    int leyenda;
  };
  const O opciones[] = {{&CmdSonido, Opcion::Sonido, prefs.opcionSonido, "sonido", 13},
                        {&CmdPuntero, Opcion::Puntero, prefs.opcionPuntero, "puntero", 11},
                        {&CmdLeyendas, Opcion::Leyendas, prefs.opcionLeyenda, "leyendas", 12}};
  for (const O& o : opciones) {
    // The picture size comes from the button's width in twips. The lower limit of one pixel covers
    // a button that has no size yet.
    o.b->setPicture(ImagenOpcion(o.opcion, o.estado, std::max(1, RedondeaEntero(o.b->width() / 15))));
    TexCmd[o.leyenda].setText(texto(QString::fromLatin1(o.texto), o.estado));
  }
  control.ActualizaOpciones();
}

// Clears the boxes that open over the window before another action starts. The data and settings
// panels and the graph are not touched: each caller decides about those.
void VentanaCSF::CierraPaneles() {
  OcultaDeslizador();
  // Letting the slider go no longer redraws the manual grating.
  orientacionManual = 0;
  for (Control* c : std::initializer_list<Control*>{&FrmPrefe, &FrmGraba, &FrmBusca, &FrmOpciones, &FrmImprime,
                                                    &FrmValores})
    c->hide();
  for (Image* a : Ayuda.elements()) a->hide();
  // The quit box names the result as it stood when it asked: after a stored result was looked
  // at or the result cleared, its "Yes" would save something else.
  CuadroFinal.hide();
}

// ---- the figure -------------------------------------------------------------------------------

void VentanaCSF::PreparaFigura() {
  // Works the geometry out afresh from the preferences and the screen, then centres the figure,
  // places the captions at the bottom and draws. It has to follow each change of figure size,
  // screen or panel.
  geometria = CalculaGeometria(prefs, pantalla(), RedondeaEntero(width()));
  Figura.show();
  CentraFigura();
  const int alto = RedondeaEntero(height()), ancho = RedondeaEntero(width());
  Espera.move(Espera.left(), alto - 1000);
  NuevaF.move(ancho - 3040, alto - FyC.height() - 480);
  FyC.move(NuevaF.left(), alto - FyC.height() - 240);
  const int b = Gris(prefs.dato[FilaFondo]);
  // The caption is 100 grey levels darker than the background and stops at black: a background of
  // 128 gives 28, and 60 gives 0.
  NuevaF.setForeColor(rgb(std::max(0, b - 100), std::max(0, b - 100), std::max(0, b - 100)));
  DibujaEstimulo();
}

void VentanaCSF::CentraFigura() {
  // Past twice the window a figure shows nothing more of itself, and its bitmap would not fit
  // in memory: the box stops there.
  TamanoFigura& t = geometria.figura;
  // The division and multiplication by 15 cut the width down to whole pixels: a window of 10000
  // twips allows 19995, not 20000.
  const int anchoMaximo = 2 * RedondeaEntero(width()) / 15 * 15, altoMaximo = 2 * RedondeaEntero(height());
  if (t.anchoTwips > anchoMaximo || t.altoTwips > altoMaximo) {
    t.anchoTwips = std::min(t.anchoTwips, anchoMaximo);
    t.altoTwips = std::min(t.altoTwips, altoMaximo);
    t.pixeles = t.anchoTwips / 15;
    t.altoPixeles = RedondeaEntero(t.altoTwips / 15.0);
  }
  // For a figure larger than the window the place comes out negative, so equal parts are cut off
  // on both sides and the middle stays in view.
  Figura.move((RedondeaEntero(width()) - t.anchoTwips) / 2, (RedondeaEntero(height()) - t.altoTwips) / 2,
              t.anchoTwips, t.altoTwips);
  ActualizaAjustes();
}

void VentanaCSF::ActualizaAjustes() {
  // The preview aids belong to the settings panel, so nothing is done while it is closed.
  // CmdAjustes_Click must show the panel before it calls PreparaFigura.
  if (!FrmCalibra.visible()) return;
  Pixeles.setText(QString::number(geometria.figura.pixeles));
  Leyenda.move(Figura.left() - 1000, RedondeaEntero(height()) - Leyenda.height() - 240, FrmCalibra.width(),
               Leyenda.height());
  Leyenda.setBackColor(colores[4]);
  const int arribaBarra = 1480;
  FrmCuadro.move(Figura.left() + Figura.width(), Figura.top() - 1580, 3600,
                 Figura.height() + arribaBarra + 100);
  FrmCuadro.setBackColor(colores[4]);
  Fondue.move(1900, arribaBarra, 800, Figura.height());
  const int izquierda = RedondeaEntero(Figura.left());
  const VistaAjustes v = CalculaVistaAjustes(prefs, geometria, Fondue.height(), izquierda,
                                             izquierda + RedondeaEntero(Figura.width()));
  Canvas& barra = Fondue.canvas();
  // One band for each grey level, with black at the bottom and white on top: level 255 starts at
  // height 0 and level 0 at 255 bands down.
  for (int i = 0; i <= 255; ++i)
    barra.box(0, (256 - i - 1) * v.altoBanda, Fondue.width(), (256 - i) * v.altoBanda, QColor(i, i, i), true);
  const double y = arribaBarra + v.yFlecha;
  // An arrow pointing left at the grey bar. The bar ends at 1900 + 800 = 2700, so the tip at 2880
  // stands 180 clear of it; the other two lines are the head.
  Line1.setPoints(2880, y, 3380, y);
  Line2.setPoints(2880, y, 3030, y - 75);
  Line3.setPoints(2880, y, 3030, y + 75);
  for (Line* l : {&Line1, &Line2, &Line3}) l->setBorderColor(colores[5]);
  LblCon[0].move(100, 100, 1700, 400);
  LblCon[1].move(100, 500, 1700, 400);
  LblCon[2].move(100, 900, 1700, 400);
  LblCon[1].setText(Formato(v.contrasteMaximo, QStringLiteral("0.00"), separadorLocal) + QStringLiteral(" %"));
  // The 12 c/deg strip: upright above, leaning 15 degrees below.
  const int T = RedondeaEntero(Figura.top() + 1.05 * Figura.height());
  Franja.move(Figura.left(), T, Figura.width(), 1000);
  Franja.setBackColor(colores[4]);
  Canvas& franja = Franja.canvas();
  for (const VistaAjustes::Linea& l : v.franja) {
    // The lines are computed in window places, while the strip has its own origin at the figure's
    // left edge.
    const double xl = l.x - izquierda;
    franja.line(xl, 0, xl, 500, QColor(l.gris, l.gris, l.gris));
    // The lower half shifts by 134 over a height of 500, and 134 / 500 = 0.268 is the tangent of
    // 15 degrees.
    franja.line(xl, 500, xl - 134, 1000, QColor(l.gris, l.gris, l.gris));
  }
  LabelFranja.move(izquierda - 1200, T + 250, 1150, 400);
  DibujaEstimulo();
}

void VentanaCSF::CmdAjustes_Click() {
  CierraPaneles();
  // CierraPaneles leaves FrmCalibra alone, so its state is still the one from before the click and
  // can simply be turned round.
  const bool abre = !FrmCalibra.visible();
  // The norm table is opened from the settings panel and closes with it.
  if (!abre && editorVisible_) CierraEditor();
  LblDefecto.setEnabled(false);
  CmdDefecto.setEnabled(false);
  FrmCalibra.setVisible(abre);
  FrmDatos.setVisible(!abre);
  // The settings preview takes the graph's place.
  if (abre) Grafico.hide();
  for (Control* c : std::initializer_list<Control*>{&FrmCuadro, &Franja, &LabelFranja, &Leyenda}) c->setVisible(abre);
  MuestraDatos();
  // Comes after the panels have changed places, because the preview aids are laid out only while
  // the settings panel is visible.
  PreparaFigura();
}

// Draws the grating described by actual, on the test screen and on the ordinary one alike. The
// background and captions are set first, then the picture is built in memory and handed to the
// canvas whole, so no half-drawn grating appears.
void VentanaCSF::DibujaEstimulo() {
  const int b = Gris(prefs.dato[FilaFondo]);
  const Color fondo = rgb(b, b, b);
  Figura.setBackColor(fondo);
  for (Label* l : {&Espera, &NuevaF, &FyC}) l->setBackColor(fondo);
  if (pantallaPrueba) rotulaOjo(control.busqueda.e.ojo);
  // Written as a negated comparison so that a value that is not a number stops here too. The
  // figure is then left with its background colour.
  if (!(geometria.mmPorGrado > 0)) return;
  QString leyenda = QStringLiteral("F = ") + TextoSimple(actual.frecuencia, separadorLocal);
  // Sensitivity is 100 divided by the contrast in per cent, so 2 % reads as S = 50. A contrast of
  // 0 is written as C whatever the option says, which keeps the division from being by zero.
  if (prefs.opcionSoC == 1 || actual.contraste == 0)
    leyenda += QStringLiteral("  C = ") + Formato(actual.contraste, QStringLiteral("#0.00"), separadorLocal);
  else
    leyenda += QStringLiteral("  S = ") + Formato(100.0 / actual.contraste, QStringLiteral("##0"), separadorLocal);
  FyC.setText(leyenda);
  const bool conLeyenda = prefs.opcionLeyenda == 1 && pantallaPrueba;
  for (Label* l : {&FyC, &Espera, &NuevaF}) l->setVisible(conLeyenda);
  const int ancho = Figura.canvas().width(), alto = Figura.canvas().height();
  if (ancho <= 0 || alto <= 0) return;
  const int difuminado = RedondeaEntero(prefs.dato[FilaDifuminado]);
  const int nitida = actual.contraste < kContrasteBordeNitido ? 1 : 0;
  // The envelope is built again only when this key changes. Contrast enters it just as the side of
  // kContrasteBordeNitido on which it falls, so steps within one side reuse the envelope. Whatever
  // else the envelope comes to depend on must be added to the key.
  const std::array<int, 4> clave{ancho, alto, difuminado, nitida};
  if (clave != claveEnvolvente_) {
    envolvente_ = CreaEnvolventeRejilla(ancho, alto, static_cast<float>(difuminado), actual.contraste);
    claveEnvolvente_ = clave;
  }
  const RejillaCSF r = PreparaRejilla(prefs, geometria, actual, envolvente_.m());
  // Four bytes for each pixel, which is what the cast to 32-bit values below relies on. The line
  // length is passed in bytes, not pixels.
  QImage imagen(ancho, alto, QImage::Format_RGB32);
  if (r.dibuja) {
    DibujaRejilla(envolvente_, r.estimulo,
                  {reinterpret_cast<std::uint32_t*>(imagen.bits()), ancho, alto,
                   static_cast<std::ptrdiff_t>(imagen.bytesPerLine())});
  } else {
    // With nothing to draw, the picture is plain background, so the figure shows no trace of the
    // previous grating.
    imagen.fill(qRgb(b, b, b));
  }
  Figura.canvas().setImage(imagen);
  Espera.hide();
  // The warning is kept off the test screen, where a message would cover the grating.
  if (!pantallaPrueba && r.dibuja && PocosPixelesPorCiclo(r.estimulo.ciclosPorPixel)) {
    MuestraMensaje(comunes.idioma == 0 ? QStringLiteral("Menos de 3 píxeles por ciclo:")
                                       : QStringLiteral("Fewer than 3 pixels per cycle:"),
                   comunes.idioma == 0 ? QStringLiteral("la rejilla no se ve como una onda seno")
                                       : QStringLiteral("the grating does not show as a sine wave"));
    mensajero.setEnabled(true);
  }
}

// Changes just the orientation and draws at once. The lower-case presenta is another method: it
// replaces the whole of actual and times the change.
void VentanaCSF::Presenta(int orientacion) {
  actual.orientacion = orientacion;
  DibujaEstimulo();
}

void VentanaCSF::Manual(int orientacion) {
  // The values of the data rows are put in place 0 of both lists and the indices set to it, so the
  // lists and the grating on show agree.
  prefs.contrastes[0].contraste = prefs.dato[FilaContraste];
  prefs.frecuencias[0] = prefs.dato[FilaFrecuencia];
  prefs.indiceFrecuencia = 0;
  prefs.indiceContraste = 0;
  FrmValores.hide();
  // Has to come before Presenta: the drawing reads it to decide on the captions, the eye's name
  // and the warning about pixels.
  pantallaPrueba = false;
  actual.contraste = prefs.dato[FilaContraste];
  actual.frecuencia = prefs.dato[FilaFrecuencia];
  orientacionManual = orientacion;
  Presenta(orientacion);
}

// A manual grating button: the grating takes the graph's place.
void VentanaCSF::PulsaManual(int orientacion) {
  Grafico.hide();
  FrmOpciones.hide();
  for (Image* a : Ayuda.elements()) a->hide();
  Figura.show();
  Manual(orientacion);
}

void VentanaCSF::DibujaMuestra() {
  // Recomputes just the millimetres per degree for the current distance, not the size of the
  // figure; that is for PreparaFigura.
  geometria.mmPorGrado = MilimetrosPorGrado(prefs.dato[FilaDistancia]);
  // A manual grating keeps its orientation; with none chosen, the one on show is drawn again.
  Manual(orientacionManual == 0 ? actual.orientacion : orientacionManual);
}

void VentanaCSF::CmdVuelve_Click() {
  CierraPaneles();
  // With nothing left to save the program ends without asking.
  if (!flags.resultadosSinGrabar) {
    Termina();
    return;
  }
  // An ID that cannot name a file can still be left without saving.
  const bool conNombre = NombreSeguro(idPaciente) && NombraFichero();
  LineaFinal[5].setText(conNombre ? nombreResultado + QStringLiteral(" ?") : QString());
  CmdSiF.setVisible(conNombre);
  CuadroFinal.show();
}

void VentanaCSF::RellenaValores() {
  for (int k = 0; k < OjosCSF * FrecuenciasTest; ++k) {
    // The eye counts from 0 and the frequency from 1, as the curve expects: cell 0 is eye 0,
    // frequency 1, and cell FrecuenciasTest begins eye 1.
    const float s = medidas.curva.sensibilidadDe(k / FrecuenciasTest, k % FrecuenciasTest + 1);
    EdCurva[k].setText(Formato(s, QStringLiteral("###0"), separadorLocal));
  }
}

// ---- the view of the test ---------------------------------------------------------------------

void VentanaCSF::muestraAviso(bool automatico) {
  const int H = RedondeaEntero(0.7 * height());
  const int W = RedondeaEntero(0.6 * width());
  Maviso.move((RedondeaEntero(width()) - W) / 2, (RedondeaEntero(height()) - H) / 2, W, H);
  // Pairs of label and height in twentieths of the panel. Each label is 400 high, and taking off
  // 200 centres it on its line: the first lies at 1/20 and the last at 19/20.
  const std::pair<int, int> alturas[] = {{0, 1}, {1, 3}, {12, 13}, {13, 14}, {6, 17}, {11, 19}};
  for (const auto& [i, veinteavos] : alturas) LblAviso[i].move(0, H * veinteavos / 20 - 200, W, 400);
  // Four pairs of an arrow and its answer across the middle (the face is given here: the
  // start-up puts Arial on every label).
  const int columna = W / 4;
  for (int k = 0; k < 4; ++k) {
    LblAviso[7 + k].setFontName(QStringLiteral("Wingdings"));
    LblAviso[7 + k].setFontSize(20);
    LblAviso[7 + k].move(k * columna, H * 7 / 20 - 300, columna, 600);
    // Each answer goes under its arrow: left, up for centre, right, and down for not seen. Labels
    // 2 to 5 and 7 to 10 must keep this common order.
    LblAviso[2 + k].move(k * columna, H * 9 / 20 - 200, columna, 400);
  }
  // The line about Esc is not offered in an automatic run.
  LblAviso[6].setVisible(!automatico);
  Aviso.show();
  Aviso.zOrder(0);
}

void VentanaCSF::ocultaAviso() { Aviso.hide(); }

void VentanaCSF::preparaPrueba() {
  CierraPaneles();
  // Set when the test begins, not when it ends, so that leaving after an interrupted test still
  // asks about saving.
  flags.resultadosSinGrabar = true;
  // Must be set before PreparaFigura, which draws the captions and the eye's name according to it.
  pantallaPrueba = true;
  Cabeza.hide();
  Botones.hide();
  MuestraColumnaOpciones(false);
  // Nothing but the grating: no graph, editor or message over it.
  for (Control* c : std::initializer_list<Control*>{&FrmDatos, &FrmCalibra, &FrmCuadro, &Franja, &LabelFranja,
                                                    &Leyenda, &Grafico, &FrmEditor2, &Mensaje})
    c->hide();
  editorVisible_ = false;
  OcultaTexCmd();
  PreparaFigura();
  const int b = Gris(prefs.dato[FilaFondo]);
  // The window takes the figure's own grey, so no edge is seen where the figure ends.
  setBackColor(rgb(b, b, b));
  // Done last, when the figure has its final size and nothing lies over it.
  fotogramas.Prepara(Figura.widget());
}

void VentanaCSF::presenta(const PresentacionCSF& pr) {
  // The grating goes on the frame clock where there is one: the surface takes the board as it
  // stands, the new grating is drawn under it and swapped on the retrace after the next.
  fotogramas.Abandona();
  fotogramas.Antesala();
  actual = pr;
  DibujaEstimulo();
  // The clock gives the lead-in frame its 25 ms and then asks for the new grating. Setting actual
  // and drawing must be finished before this, since that is what will be shown.
  RelojOnset.setEnabled(true);
}

void VentanaCSF::pita(bool acierto) {
  beep(acierto ? comunes.tonoAlto : comunes.tonoBajo, comunes.duracionPitido);
}

// Leaves the label empty outside the test. DibujaEstimulo calls it on each drawing of the test
// screen, so the name follows the eye being measured.
void VentanaCSF::rotulaOjo(int ojo) { Ojo.setText(pantallaPrueba ? nombreOjo(ojo) : QString()); }

void VentanaCSF::muestraEntreOjos(int medido, int siguiente) {
  fotogramas.Abandona();
  const QString medidoTexto = nombreOjo(medido);
  // The word order depends on the language: 1 and 3 put the eye first, as in "O.D. measurement
  // done"; the others put it last, as in "Medida terminada: O.D.".
  Label8.setText(comunes.idioma == 1 || comunes.idioma == 3 ? medidoTexto + QStringLiteral(" ") + mensaje(34)
                                                            : mensaje(34) + QStringLiteral(" ") + medidoTexto);
  CmdRepite.setText(mensaje(35) + medidoTexto);
  CmdSigue.setText(comunes.idioma == 0 ? QStringLiteral("Mide ") + nombreOjo(siguiente)
                                       : nombreOjo(siguiente) + QStringLiteral(" Measurement"));
  Detencion.show();
  Detencion.zOrder(0);
  // With the focus here, the keyboard can carry on with the next eye at once.
  CmdSigue.setFocus();
}

void VentanaCSF::ocultaEntreOjos() {
  // The graph and its options go as well, since alternaGrafico may have opened them during the
  // pause.
  for (Control* c : std::initializer_list<Control*>{&Detencion, &Grafico, &FrmOpciones}) c->hide();
}

void VentanaCSF::muestraResultados() {
  // Undoes preparaPrueba: the frame display and its clock stop first, then the header, the toolbar
  // and the panels return. pantallaPrueba is cleared before DibujaEstimulo, so the grating is
  // drawn as on the ordinary screen, and the graph comes last.
  fotogramas.Abandona();
  RelojOnset.setEnabled(false);
  pantallaPrueba = false;
  for (Label* l : {&FyC, &Espera, &NuevaF}) l->hide();
  Detencion.hide();
  Aviso.hide();
  setBackColor(colores[4]);
  Cabeza.show();
  Botones.show();
  MuestraColumnaOpciones(true);
  FrmDatos.show();
  Ojo.setText(QString());
  RellenaValores();
  FrmValores.show();
  DibujaEstimulo();
  DibujaGrafico();
}

void VentanaCSF::avisa(int entrada) {
  // This value has no entry in the message table, so its text is written here in both languages;
  // the others are looked up by number.
  if (entrada == MensajeSinFrecuencias)
    MuestraMensaje(comunes.idioma == 0 ? QStringLiteral("Ninguna frecuencia tiene normas con las que medir")
                                       : QStringLiteral("No frequency has norms to measure with"));
  else
    MuestraMensaje(mensaje(entrada), mensaje(entrada));
  mensajero.setEnabled(true);
}

void VentanaCSF::ayudaPrueba(bool visible) {
  // Without a help picture the key does nothing, which is the case when the help folder was not
  // found.
  if (TextoCSF.picture().isNull()) return;
  TextoCSF.move((width() - TextoCSF.width()) / 2, (height() - TextoCSF.height()) / 2);
  TextoCSF.setVisible(visible);
  if (visible) TextoCSF.zOrder(0);
}

void VentanaCSF::CmdAyuda_Click() {
  CierraPaneles();
  // Shows the first slide, from which clicking leads through the rest. With no slides loaded, the
  // button just closes the panels.
  if (!Ayuda.exists(0)) return;
  Ayuda[0].show();
  Ayuda[0].zOrder(0);
}

void VentanaCSF::Ayuda_Click(int k) {
  if (Ayuda.exists(k)) Ayuda[k].hide();
  // Goes forward up to and including slide ultimaDiapositiva - 1. After that one nothing is shown
  // and the help is over.
  if (k + 1 < ultimaDiapositiva && Ayuda.exists(k + 1)) {
    Ayuda[k + 1].show();
    Ayuda[k + 1].zOrder(0);
  }
}

void VentanaCSF::puntero(bool visible) { setPointerVisible(visible); }

void VentanaCSF::alternaGrafico() {
  // The graph comes and goes with its options panel. It shows the curve measured so far, as it
  // stands (not one rebuilt from the answer counters).
  if (Grafico.visible()) {
    Grafico.hide();
    FrmOpciones.hide();
    return;
  }
  // Drawn before the options panel is shown, and from the curve as it is at this moment, so
  // reopening brings in what was measured meanwhile.
  DibujaGrafico();
  MuestraOpcionesGrafico();
}

void VentanaCSF::celdaMedida(int celda, float sensibilidad) {
  // A cell outside the table is ignored. This changes only the text on the screen; the curve in
  // medidas is not touched here.
  if (celda >= 0 && celda < OjosCSF * FrecuenciasTest)
    EdCurva[celda].setText(Formato(sensibilidad, QStringLiteral("###0"), separadorLocal));
}

void VentanaCSF::terminaAutomatico() {
  // The program ends only once the export and the result are written (or when nothing was
  // seen, and there is nothing to write): a failed write leaves the results on the screen.
  QString error;
  if (GrabaEstandar(&error)) {
    Termina();
    return;
  }
  // The test had hidden the toolbar and panels, so the ordinary screen has to come back before the
  // message; the user can then see the results and save them by hand.
  muestraResultados();
  MuestraMensaje(mensaje(6), error);
  mensajero.setEnabled(true);
}

}  // namespace veq
