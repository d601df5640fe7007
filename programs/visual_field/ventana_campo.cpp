/*
 * Builds and runs the main window of a visual field test: its controls, layout, settings, help,
 * printing and the live preview of the fixation mark. The constructor wires events to handlers,
 * and CargaInicio then loads preferences, shows them, lays out the screen and reads the language
 * and link files, in that order. Settings live in param. Edits from boxes, slider and option icons
 * change it, then refresh the boxes or colours and redraw the preview. The preview shares
 * tipoMarca, ciclo and fijacion with the timers that animate it, so PreparaFijacion fills these
 * before it starts a timer.
 */
#include "programs/visual_field/ventana_campo.h"

#include "common/copia_danada.h"
#include "common/enlace.h"
#include "common/numeros.h"
#include "common/textos_idioma.h"
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "programs/visual_field/iconos_campo.h"
#include "shell/iconos.h"
#include "shell/impresion.h"

#include <QDir>
#include <algorithm>
#include <cmath>

#include "programs/visual_field/disposicion_campo.h"
#include "programs/visual_field/pantalla_campo.h"

namespace veq {

using namespace platform;

namespace {

// The highest line of each language file the program's texts take.
constexpr int kLineasIdioma = 629, kLineasGrupos = 157, kLineasGeneral = 307;

Color Rgb(const ColorRGB& c) { return rgb(c.r, c.g, c.b); }


// The option column, top to bottom: its caption and what each icon switches (-1 the static flag).
struct OpcionColumna {
  int caption;
  int opcion;
};
// The order is the icon order too: CmdPausa, CmdSonido, CmdFalsos, CmdInterpola, CmdDinamico.
// Several methods pair this table by position with a local array of those buttons, so a row moved
// here must move in each of those arrays, and in the names and text keys beside them.
constexpr OpcionColumna kColumna[] = {
    {18, OpcionLeyendas}, {13, OpcionSonido}, {14, OpcionFalsos}, {15, OpcionInterpola}, {16, -1}};

}  // namespace

VentanaCampo::VentanaCampo(const DefinicionPrueba& definicion, const QString& carpetaEjecutable)
    : VentanaBase(definicion, carpetaEjecutable) {
  // Runs before the wiring because it adds the elements of the control arrays whose handlers are
  // set below.
  creaPropios();
  mensajero.setEnabled(false);
  Rciego.onTimer = [this] { Rciego_Timer(); };
  Rabre.onTimer = [this] { Rabre_Timer(); };
  // Apaga and Enciende hand over to each other: each stops itself, switches ShC and starts the
  // other. The mark therefore shows for Apaga's interval, set in PreparaFijacion, and stays dark
  // for DuracionApagado. Stopping just the one that is running ends the blinking.
  Apaga.onTimer = [this] {
    Apaga.setEnabled(false);
    ShC.hide();
    Enciende.setEnabled(true);
  };
  Enciende.setInterval(DuracionApagado);
  Enciende.onTimer = [this] {
    Enciende.setEnabled(false);
    ShC.show();
    Apaga.setEnabled(true);
  };
  FrmAngulos.MouseDown = [this](int, int, double, double y) { FrmAngulos_MouseDown(y); };
  // The shell's panel chooses the row (LabelD too) and drives the slider through the answers
  // below; the boxes are this window's own.
  LabelA.Click = [this](int fila) { EligeDato(fila); };
  Dato1.Click = [this](int fila) { EligeDato(fila); };
  DatoA.Click = [this](int fila) { EligeDato(fila); };
  LabelO.Click = [this](int i) { LabelO_Click(i); };
  Dato1.KeyPress = [this](int fila, int& k) { Dato1_KeyPress(fila, k); };
  DatoA.KeyPress = [this](int fila, int& k) { Dato1_KeyPress(fila, k); };
  Dato1.LostFocus = [this](int fila) { Dato1_LostFocus(fila); };
  DatoA.LostFocus = [this](int fila) { Dato1_LostFocus(fila); };
  // The test run: its board, the blind-spot screens and the start button's session.
  auto pantalla = std::make_unique<PantallaCampo>(*this);
  PantallaCampo* p = pantalla.get();
  // Moving the unique_ptr hands over ownership but leaves the object at the same address, so p
  // stays valid in the lambdas below for as long as sesion keeps this object.
  sesion = std::move(pantalla);
  Campo.MouseDown = [p](int b, int, double x, double y) { p->ClicTablero(b, x, y); };
  Fija.MouseDown = [p](int b, int, double x, double y) { p->ClicTablero(b, x, y); };
  CmdCiego.Click = [p] { p->CmdCiego_Click(); };
  // The eye under test and the measurement boxes, chosen on the main screen.
  Ojo.Click = [p] { p->CambiaOjo(); };
  ColMed.Click = [p](int i) { p->AlternaMedida(i); };
  // Measurement 4 is the blind spot, which has a label of its own here; the colour swatches of
  // ColMed give 0 to 3.
  LbCiego.Click = [p] { p->AlternaMedida(4); };

  // Hover captions of its own buttons (the shell's row takes the numbers of the declaration);
  // each goes when the pointer leaves its button.
  const std::pair<PictureButton*, int> propios[] = {{&CmdGraficos, 5}, {&CmdFigura, 6}, {&CmdCiego, 7}};
  for (const auto& [boton, caption] : propios) {
    // A plain copy, since a structured binding could not be captured by a lambda before C++20.
    // Capturing by value also matters because the handler outlives this loop.
    const int c = caption;
    boton->MouseMove = [this, c](int, int, double, double) { MuestraTexCmd(c); };
    boton->setHoverCaption(&TexCmd[c]);
  }
  PictureButton* opciones[] = {&CmdPausa, &CmdSonido, &CmdFalsos, &CmdInterpola, &CmdDinamico};
  for (size_t k = 0; k < std::size(kColumna); ++k) {
    const OpcionColumna o = kColumna[k];
    opciones[k]->MouseMove = [this, o](int, int, double, double) { MuestraTexCmd(o.caption); };
    opciones[k]->setHoverCaption(&TexCmd[o.caption]);
    opciones[k]->Click = [this, o] { CmdOpcion_Click(o.opcion); };
  }
  FrmDatos.MouseMove = [this](int, int, double, double) { OcultaLeyendas(); };
  FrmResultados.MouseMove = [this](int, int, double, double) { OcultaLeyendas(); };
  MouseMove = [this](int b, int s, double x, double y) {
    Form_MouseMove(b, s, x, y);
    resultados.OcultaLeyendasCeldas();
  };
  ChkMedida.Click = [this](int i) {
    // The index is checked against the vector before it is converted to size_t, where a negative
    // one would turn into a huge position.
    if (i >= 0 && i < static_cast<int>(param.medida.size()))
      param.medida[static_cast<size_t>(i)] = ChkMedida[i].value() == 1 ? 1 : 0;
  };

  CmdPrefe.Click = [this] { CmdGPrefe_Click(); };
  CmdOKPrefe.Click = [this] { CmdOKPrefe_Click(); };
  CmdCancelPrefe.Click = [this] { FrmPrefe.hide(); };
  CmdImprime.Click = [this] { CmdImprime_Click(); };
  CmdOKPrint.Click = [this] { CmdOKPrint_Click(); };
  CmdCancelP.Click = [this] { FrmImprime.hide(); };
  CmdAyuda.Click = [this] { CmdAyuda_Click(); };
  Ayuda.MouseDown = [this](int i, int button, int, double, double) { Ayuda_MouseDown(i, button); };
  Click = [this] { Form_Click(); };
  CmdVuelve.Click = [this] { CmdVuelve_Click(); };
  CmdGraba.Click = [this] { resultados.CmdGraba_Click(); };
  CmdOKGraba.Click = [this] { resultados.CmdOKGraba_Click(); };
  CmdCancelaG.Click = [this] { FrmGraba.hide(); };
  CmdGraficos.Click = [this] { resultados.CmdGraficos_Click(); };
  CmdLee.Click = [this] { busqueda.CmdLee_Click(); };
  // The mark timers stop and the panels close before the results go, so no mark is left animating
  // over the emptied screen.
  CmdBorra.Click = [this] {
    DetieneMarcas();
    CierraPaneles();
    resultados.BorraResultados();
  };
  FrmResultados.Click = [this] { DibujaMuestra(); };
  conectaPreferencias();
  comparacion.Conecta();
  progreso.Conecta();
  CmdProgreso.Click = [this] { progreso.CmdProgreso_Click(); };
  CmdFigura.Click = [this] { comparacion.CmdFigura_Click(); };
}

void VentanaCampo::creaPropios() {
  CmdGraficos.setName(QStringLiteral("CmdGraficos"));
  CmdFigura.setName(QStringLiteral("CmdFigura"));
  CmdCiego.setName(QStringLiteral("CmdCiego"));
  FrmAngulos.setName(QStringLiteral("FrmAngulos"));
  LblAngulos.setName(QStringLiteral("LblAngulos"));
  Campo.setName(QStringLiteral("Campo"));
  ShR.setName(QStringLiteral("ShR"));
  ShC.setName(QStringLiteral("ShC"));
  Fija.setName(QStringLiteral("Fija"));
  // The shell's preferences button is this row's "save preferences" (the panel has its own).
  CmdPrefe.setName(QStringLiteral("CmdGPrefe"));
  // The row has 13 cells, numbered 0 to 12, and ColocaPantalla moves a frame for each one, so
  // frame 12 must exist before then.
  Marco.add(12);
  Marco[12].setStretch(true);
  Marco[9].show();  // every cell of this row has its frame
  // Raised above the frames, which fill the whole cell and would otherwise cover the buttons.
  for (PictureButton* b : {&CmdGraficos, &CmdFigura, &CmdCiego, &CmdInicio}) b->zOrder(0);
  const char* nombresOpcion[] = {"CmdPausa", "CmdSonido", "CmdFalsos", "CmdInterpola", "CmdDinamico"};
  PictureButton* opciones[] = {&CmdPausa, &CmdSonido, &CmdFalsos, &CmdInterpola, &CmdDinamico};
  for (size_t k = 0; k < std::size(opciones); ++k) {
    MarcoOpcion.add(static_cast<int>(k)).setStretch(true);
    opciones[k]->setName(QString::fromLatin1(nombresOpcion[k]));
    opciones[k]->zOrder(0);
  }
  LbMedida.setName(QStringLiteral("LbMedida"));
  LbCiego.setName(QStringLiteral("LbCiego"));
  for (Label* l : {&LbMedida, &LbCiego}) {
    l->setBackStyle(0);
    l->setFont(fuente(10, true));
  }
  for (int i = 0; i <= 3; ++i) ColMed.add(i).setBorderStyle(1);
  // One box more than the four colour swatches: box 4 belongs to the blind spot, whose caption is
  // LbCiego.
  for (int i = 0; i <= 4; ++i) ChkMedida.add(i);
  CmdBinaural.hide();
  CmdExcel.hide();
  // These two rows have their boxes in Dato1 and the four angle rows further down have theirs in
  // DatoA. The index is the row number itself, and cajaDato relies on this split to find the box
  // of a row.
  for (int fila : {FilaDistancia, FilaMeridianos}) {
    LabelD.add(fila).setBackStyle(0);
    Dato1.add(fila).setAlignment(2);
  }
  for (int i = 0; i <= 1; ++i) LabelO.add(i).setBackStyle(0);
  FrmDatos.setBorderStyle(0);
  FrmAngulos.setBorderStyle(0);
  LblAngulos.setAlignment(2);
  for (int fila : {FilaCentral, FilaBlanco, FilaCiegoX, FilaCiegoY}) {
    LabelA.add(fila).setBackStyle(0);
    DatoA.add(fila).setAlignment(2);
  }
  Campo.hide();
  ShR.setShape(ShapeKind::Circle);
  ShR.setFillStyle(FillStyle::Solid);
  ShR.setBorderStyle(BorderStyle::Transparent);
  ShC.setBorderStyle(BorderStyle::Transparent);
  Fija.setBackStyle(0);
  // PreparaFijacion finds the font size of the mark by reading this label's height and width after
  // each change of text, so the label has to follow its text.
  Fija.setAutoSize(true);
  Fija.hide();
  Fija.setName(QStringLiteral("Fija"));
  creaPreferencias();
}

void VentanaCampo::DetieneRelojesCapa() {
  DetieneMarcas();
}

void VentanaCampo::DetieneMarcas() {
  // Stops the animation without touching what is on screen: ShC and Fija stay shown or hidden as
  // the last tick left them. DibujaMuestra starts the mark again from its first step.
  for (Timer* t : {&Rciego, &Rabre, &Apaga, &Enciende}) t->setEnabled(false);
}

// The start-up's loading, run by the shell's start-up timer, which then lays the screen out
// and shows it.
void VentanaCampo::CargaInicio() {
  // While this is set, ColocaPantalla does not call ActualizaOpciones and DibujaMuestra returns at
  // once. Both would need texts and sizes that are not ready until later in the loading. The flag
  // is still set when this method returns.
  flags.cargando = true;

  // Preferences: the file, or every default; a damaged file is kept beside it before the
  // defaults go over it when the first message closes.
  const QString rutaPrefe = rutas.carpetaPref + def.archivoPreferencias;
  const LecturaParametros lectura = LeeParametrosCampo(rutaPrefe);
  param = lectura.parametros;
  flags.porDefecto = lectura.porDefecto;
  flags.copiaDanada = false;
  flags.preferenciasPorGrabar = lectura.porDefecto;
  if (lectura.danado) {
    const CopiaDanada copia = GuardaCopiaDanada(rutaPrefe);
    flags.copiaDanada = copia == CopiaDanada::Guardada;
    // If the damaged file could not be copied, the defaults are not marked for saving, so they do
    // not go over the sole copy of the operator's settings.
    flags.preferenciasPorGrabar = copia != CopiaDanada::Fallo;
  }

  // Every row within its limits; a zero presentation time would give its timer no interval,
  // so the default one is taken and the operator told.
  for (int fila = 0; fila < FilasCampo; ++fila)
    if (EsFilaCampo(fila)) param.fija(fila, RecortaFila(param, fila, param.valorDe(fila)));
  // Tested after the clipping, since a lower limit of 0 lets a zero through. The message itself
  // waits until CargaIdioma has run, because mensaje(9) is one of the texts loaded there.
  const bool presentacionNula = param.valor[FilaPresentacion] <= 0;
  if (presentacionNula) param.valor[FilaPresentacion] = ParametrosCampo().valor[FilaPresentacion];

  pantalla = {comunes.anchoPantalla, comunes.altoPantalla, comunes.pulgadas};
  // Must come before MuestraDatos and ColocaPantalla: the screen's size is filled in on the line
  // above, and the largest angle that MuestraDatos computes depends on it.
  CalculaPantalla();
  MuestraDatos();
  for (int i = 0; i <= 4; ++i) ChkMedida[i].setValue(param.medida[static_cast<size_t>(i)]);
  MuestraOpcionesPreferencias();
  AplicaColores();
  flags.temaClaro = false;
  ColocaPantalla();
  CargaIdioma();
  if (presentacionNula) MuestraMensaje(mensaje(9));

  const std::optional<DatosEnlace> enlace =
      LeeDatosEnlace(rutas.carpetaPref + QLatin1String(ArchivoEnlace), LineasEnlace::Primera);
  // Without the link data there is no patient to work for, so the error is shown, the program is
  // told to end, and the return keeps the rest of the start-up from running on a missing value.
  if (!enlace) {
    messageBox(QStringLiteral("Error"), MessageButtons::Ok, MessageIcon::Critical, def.programa, widget());
    Termina();
    return;
  }
  // An empty patient field becomes "0", so the header and later uses have an identifier to show.
  idPaciente = enlace->paciente.isEmpty() ? QStringLiteral("0") : enlace->paciente;
  IDPaciente.setText(idPaciente);
  CmdPrograma.setText(texto(QStringLiteral("titulo")));
  ojo = 0;
  Ojo.setText(texto(QStringLiteral("ojo"), ojo));
  if (enlace->abre) {
    // The name is set before the reading, and taken back if the reading fails, so neither the
    // title nor nombreResultado refers to a result that is not loaded.
    nombreResultado = enlace->resultado;
    if (resultados.LeeResultados())
      CmdPrograma.setText(texto(QStringLiteral("titulo")) + QStringLiteral(" - ") + nombreResultado);
    else
      nombreResultado.clear();
  }
  if (!escala) {
    MuestraMensaje(comunes.idioma == 0 ? QStringLiteral("Tamaño de pantalla no válido en Comunes")
                                       : QStringLiteral("Invalid screen size in Comunes"));
    mensajero.setEnabled(true);
  }
}

void VentanaCampo::CalculaPantalla() {
  // The veq:: prefix is needed: inside the class the plain name finds this member, which hides the
  // free function that does the calculation.
  escala = veq::CalculaPantalla(screenWidthTwips(), screenHeightTwips(), pantalla);
  textoPantalla = TextoPantalla(pantalla, comunes.idioma, separadorLocal);
}

void VentanaCampo::MuestraDatos() {
  angulos = CalculaAnguloMaximo(pantalla, param.distancia);
  float& maximo = param.valor[FilaAnguloMaximo];
  // The maximum angle cannot exceed what the screen spans at this working distance. The cap is
  // written into param and is not undone: with 30 stored and 24 reachable it becomes 24, and
  // moving back to a nearer distance leaves it at 24. If no angle could be computed, the value
  // stays as it is.
  if (angulos && maximo > angulos->horizontal) maximo = angulos->horizontal;
  auto muestra = [this](TextBox& caja, int fila) {
    caja.setText(TextoSimple(param.valorDe(fila), separadorLocal));
    // Read back from the box after setting it, so the record holds exactly what the box shows and
    // can be compared with its text later.
    textoMostrado_.insert(&caja, caja.text());
  };
  for (int fila : {FilaDistancia, FilaMeridianos}) muestra(Dato1[fila], fila);
  for (int fila : {FilaCentral, FilaBlanco, FilaCiegoX, FilaCiegoY}) muestra(DatoA[fila], fila);
  // The index of each preferences box is its row number, so the boxes that exist decide which rows
  // are shown.
  for (TextBox* caja : Dato2.elements()) muestra(*caja, caja->index());
}

// The narrow buttons of the third language and the boxes' faces.
void VentanaCampo::PreparaIdioma() {
  if (comunes.idioma == 2)
    for (CommandButton* b : {&CmdCancelP, &CmdCancelaG, &CmdCancelF, &CmdCancelaBusca}) b->setWidth(1200);
  for (Label* l : {&MensaF, &MensaG, &MensaP}) {
    l->setFont(fuente(12));
    l->setForeColor(rgb(0, 0, 128));
  }
  for (CommandButton* b : {&CmdOKPrefe, &CmdCancelPrefe, &CmdOKPrint, &CmdCancelP, &CmdOKGraba, &CmdCancelaG})
    b->setFont(fuente(12));
}

bool VentanaCampo::ComponIdioma(TextosIdioma& archivos, std::vector<TextoFijo>& compuestos) {
  // The save question's number is right-aligned on 32 characters: a longer one cannot be.
  const QString guarda = archivos.toma(ArchivoTextos::Idioma, 39);
  // Left padding up to 32 characters: a text of 22 gets 10 spaces in front. The max keeps the
  // count from going negative for a longer text, and the return below then reports failure.
  compuestos.push_back({QStringLiteral("mensaje"), 3, QString(std::max<qsizetype>(0, 32 - guarda.size()), QLatin1Char(' ')) + guarda});
  const QString ayuda = archivos.toma(ArchivoTextos::Idioma, 2);
  // A text the map needs that the files lack (the whole map, the panels still to come
  // included, reaches these lines), or a missing help folder: the built-in texts.
  const bool cortos = archivos.tabla(ArchivoTextos::Idioma).cuenta() < kLineasIdioma ||
                      archivos.tabla(ArchivoTextos::Grupos).cuenta() < kLineasGrupos ||
                      archivos.tabla(ArchivoTextos::General).cuenta() < kLineasGeneral;
  // False means the built-in texts are to be used. The folder comes with backslashes, and replace
  // changes its string in place, so it works on a copy of the const text.
  return guarda.size() <= 32 && !cortos && QDir(rutas.carpetaPrograma + QString(ayuda).replace('\\', '/')).exists();
}

void VentanaCampo::TrasIdioma(bool conArchivos) {
  // The degrees unit carries a leading space so that it can be joined directly to a number; with
  // the built-in texts it is empty.
  textos[QStringLiteral("grados")] = QStringList{conArchivos ? QStringLiteral(" ") + mensaje(29) : QString()};
  // Appends to what is already there, so carpetaAyuda must hold just the base folder each time
  // this method is called.
  carpetaAyuda += QLatin1Char('/') + def.carpetaAyudaPrograma;
  // Messages the language files have no line for keep their built-in wording.
  for (const TextoFijo& t : TextosFijos(comunes.idioma == 0))
    if (t.destino == QLatin1String("mensaje") && mensaje(t.indice).isEmpty()) PonTexto(t.destino, t.indice, t.texto);
  for (int fila : {FilaCentral, FilaBlanco, FilaCiegoX, FilaCiegoY})
    if (Control* c = control(QStringLiteral("LabelD"), fila)) {
      LabelA[fila].setText(c->text());
      LabelP[fila].setText(c->text());
    }
  LabelP[13].setText(mensaje(29));
  Frame5.setText(LblAngulos.text());
  // Fitting rules of the narrow labels.
  if (Label6[3].text().size() > 6) Label6[3].setText(Label6[3].text().left(5) + QLatin1Char('.'));
  if (LbMedida.text().size() > 8) LbMedida.setText(LbMedida.text().left(7));
  LbCiego.setFontSize(LbCiego.text().size() < 6 ? 14 : 12);
  resultados.PonTextos();
}

bool VentanaCampo::GrabaPreferencias() {
  QString error;
  // Writes the settings in memory as they stand, edits not yet saved included. The box closes
  // whether this works or not, and the return value tells the two cases apart; on failure the
  // message gives the path and the reason.
  if (!GrabaParametrosCampo(rutas.carpetaPref + def.archivoPreferencias, param, separadorLocal, &error)) {
    messageBox(mensaje(7) + QStringLiteral(" linea 0\n") + rutas.carpetaPref + QStringLiteral("\n") + error,
               MessageButtons::Ok, MessageIcon::Warning, def.programa, widget());
    FrmPrefe.hide();
    return false;
  }
  MuestraMensaje(mensaje(10));
  mensajero.setEnabled(true);
  FrmPrefe.hide();
  return true;
}

void VentanaCampo::ColocaPantalla() {
  // Everything below is in twips and scales from two units, the header height h and the cell side
  // a, which come from the screen height. Pictures need pixels, hence the conversions where they
  // are made.
  const int ancho = screenWidthTwips(), alto = screenHeightTwips();
  colores = def.temas[flags.temaClaro ? 1 : 0];
  coloresMedida = CalculaColores(param.color);
  const Tema& t = colores;
  setBackColor(t[4]);
  const UnidadesCampo u = CalculaUnidades(alto);
  const int h = u.cabecera, a = u.celda;
  // Header.
  Cabeza.move(-50, 0, ancho + 100, h);
  Cabeza.setBackColor(rgb(60, 60, 100));
  LblID.move(480, RedondeaEntero((h - LblID.height()) / 2));
  IDPaciente.move(1120, RedondeaEntero((h - IDPaciente.height()) / 2));
  CmdPrograma.move(RedondeaEntero((ancho - CmdPrograma.width()) / 2), RedondeaEntero((h - CmdPrograma.height()) / 2));
  // Leaves half the label's width free at the right: a label 400 wide on a screen of 15000 starts
  // at 14400 and ends at 14800.
  Ojo.move(RedondeaEntero(ancho - 1.5 * Ojo.width()), RedondeaEntero((h - Ojo.height()) / 2));
  for (Label* l : {&LblID, &IDPaciente, &CmdPrograma, &Ojo}) l->setForeColor(rgb(233, 237, 244));
  // The 13-cell command row.
  const int arriba = RedondeaEntero(1.2 * h);
  const std::array<int, CeldasFilaCampo> lefts = IzquierdasFila(ancho, a);
  // The row's own width only: the option column stands below its left end.
  Botones.move(lefts[0], arriba, CeldasFilaCampo * a, a);
  Botones.setBackColor(t[4]);
  // Position in this array is the cell number. The caption table below and the first six shell
  // icons are matched to it by position, so a change of order has to be made in all of them.
  PictureButton* orden[CeldasFilaCampo] = {&CmdVuelve, &CmdAjustes, &CmdBorra, &CmdGraba, &CmdLee,
                                           &CmdProgreso, &CmdGraficos, &CmdFigura, &CmdCiego, &CmdImprime,
                                           &CmdPrefe, &CmdAyuda, &CmdInicio};
  // Hover caption of each cell, left to right.
  static constexpr int leyendas[CeldasFilaCampo] = {11, 1, 2, 3, 4, 9, 5, 6, 7, 8, 12, 10, 0};
  const QImage marco = IconoBoton(Icono::Marco, platform::twipsToPixels(a));
  for (int k = 0; k < CeldasFilaCampo; ++k) {
    const int izquierda = lefts[static_cast<size_t>(k)];
    // Positions inside the row subtract lefts[0] because the row panel already starts there. The
    // caption centres further down keep the full value, as the captions are placed on the window.
    Marco[k].move(izquierda - lefts[0], 0, a, a);
    Marco[k].setPicture(marco);
    // The blind-spot button is drawn at 80% of the usual size and shifted by a tenth of the cell,
    // which keeps it about centred. Its picture is later rendered at the same 0.8 so that it fits
    // the button.
    const double lado = orden[k] == &CmdCiego ? 0.8 * u.boton : u.boton;
    const double extra = orden[k] == &CmdCiego ? 0.1 * a : 0;
    orden[k]->move(izquierda - lefts[0] + u.margen + extra, u.margen + extra, lado, lado);
    const size_t c = static_cast<size_t>(leyendas[k]);
    centroTexCmd[c] = izquierda + a / 2.0;
    arribaTexCmd[c] = arriba + a;
  }
  static constexpr Icono iconosShell[] = {Icono::Vuelve, Icono::Ajustes, Icono::Borra, Icono::Graba, Icono::Lee,
                                          Icono::Progreso};
  for (size_t k = 0; k < std::size(iconosShell); ++k)
    orden[k]->setPicture(IconoBoton(iconosShell[k], platform::twipsToPixels(u.boton)));
  CmdGraficos.setPicture(ImagenCampo(IconoCampo::Graficos, platform::twipsToPixels(u.boton)));
  CmdFigura.setPicture(ImagenCampo(IconoCampo::Figura, platform::twipsToPixels(u.boton)));
  CmdCiego.setPicture(ImagenCampo(IconoCampo::Ciego, platform::twipsToPixels(0.8 * u.boton)));
  CmdImprime.setPicture(IconoBoton(Icono::Imprime, platform::twipsToPixels(u.boton)));
  CmdPrefe.setPicture(IconoBoton(Icono::Prefe, platform::twipsToPixels(u.boton)));
  CmdAyuda.setPicture(IconoBoton(Icono::Ayuda, platform::twipsToPixels(u.boton)));
  CmdInicio.setPicture(IconoBoton(Icono::Inicio, platform::twipsToPixels(u.boton)));
  for (int i = 0; i <= 12; ++i) {
    Label& l = TexCmd[i];
    l.setBackStyle(0);
    l.setBorderStyle(0);
    l.setForeColor(t[3]);
    // Centred with the width the label has now. When an option's state changes its caption,
    // ActualizaOpciones centres it again from the stored centre.
    l.move(centroTexCmd[static_cast<size_t>(i)] - l.width() / 2, arribaTexCmd[static_cast<size_t>(i)]);
  }
  // The option column.
  PictureButton* opciones[] = {&CmdPausa, &CmdSonido, &CmdFalsos, &CmdInterpola, &CmdDinamico};
  for (int k = 0; k < static_cast<int>(std::size(opciones)); ++k) {
    // In this loop alto is the top of the current cell and hides the screen height declared above.
    // Cells follow each other with no gap, one cell side apart.
    const int izquierda = RedondeaEntero(0.5 * h), alto = RedondeaEntero(2.5 * h) + k * a;
    MarcoOpcion[k].move(izquierda, alto, a, a);
    MarcoOpcion[k].setPicture(marco);
    opciones[k]->move(izquierda + u.margen, alto + u.margen, u.boton, u.boton);
    const size_t c = static_cast<size_t>(kColumna[k].caption);
    centroTexCmd[c] = izquierda + a / 2.0;
    // The caption overlaps the bottom 200 twips of its cell instead of hanging below it, since the
    // next icon begins right there.
    arribaTexCmd[c] = alto + a - 200;
    TexCmd[kColumna[k].caption].move(centroTexCmd[c] - TexCmd[kColumna[k].caption].width() / 2, arribaTexCmd[c]);
  }
  // Panels.
  const int lado = RedondeaEntero(3 * h);
  const int fila = RedondeaEntero(0.5 * h);
  // Five strips of equal height, a title and four rows. BandaDe turns a click into a strip by
  // dividing the panel height by five, so a panel that gains a row needs a change there as well.
  FrmDatos.move(lado, RedondeaEntero(3.2 * h), 9 * h, 5 * fila);
  FrmDatos.setBackColor(t[1]);
  LblDatos.move(0, 0, FrmDatos.width(), fila);
  LabelD[FilaDistancia].move(120, fila, 6 * h, fila);
  Dato1[FilaDistancia].move(7 * h, fila, 2 * h - 120, fila);
  LabelD[FilaMeridianos].move(120, 2 * fila, 6 * h, fila);
  Dato1[FilaMeridianos].move(7 * h, 2 * fila, 2 * h - 120, fila);
  LabelO[0].move(120, 3 * fila, FrmDatos.width() - 240, fila);
  LabelO[1].move(120, 4 * fila, FrmDatos.width() - 240, fila);
  FrmAngulos.move(lado, FrmDatos.top() + FrmDatos.height() + 120, 9 * h, 5 * fila);
  FrmAngulos.setBackColor(t[1]);
  LblAngulos.move(0, 0, FrmAngulos.width(), fila);
  int k = 1;
  // The rows run in the same order as the table in FrmAngulos_MouseDown, which maps a click back
  // to its row; k starts at 1 because strip 0 is the title.
  for (int f : {FilaCentral, FilaBlanco, FilaCiegoX, FilaCiegoY}) {
    LabelA[f].move(120, k * fila, 6 * h, fila);
    DatoA[f].move(7 * h, k * fila, 2 * h - 120, fila);
    ++k;
  }
  FrmResultados.move(FrmDatos.left() + FrmDatos.width() + 120, FrmDatos.top(), 9 * h, FrmDatos.height());
  FrmResultados.setBackColor(t[1]);
  // Measured colours: a swatch and its box for each colour, then the blind spot's box.
  LblResultados.move(0, 0, FrmResultados.width(), fila);
  LbMedida.move(120, fila, 2 * h, fila);
  for (int i = 0; i <= 4; ++i) {
    // Columns start after the caption and repeat every 1.2 h. With h = 600 they fall at 1320,
    // 2040, 2760, 3480 and 4200. The fifth has no swatch, and LbCiego is placed at that same
    // position.
    const int x = RedondeaEntero(2 * h + 120 + i * 1.2 * h);
    if (i <= 3) ColMed[i].move(x, fila + 60, h, fila - 120);
    ChkMedida[i].move(x + RedondeaEntero(h / 2.0) - 120, 2 * fila, 300, fila);
    ChkMedida[i].setBackColor(t[1]);
  }
  LbCiego.move(RedondeaEntero(2 * h + 120 + 4 * 1.2 * h), fila, 2 * h, fila);
  for (Label* l : {&LbMedida, &LbCiego}) l->setForeColor(t[3]);
  // The boxes open on the captions' row under the buttons they belong to.
  const double filaCajas = arriba + a;
  FrmImprime.move(lefts[8] - h, filaCajas);
  FrmPrefe.move(lefts[9] - h, filaCajas);
  FrmGraba.move(lefts[2] - h, filaCajas);
  CuadroFinal.move(lefts[0], filaCajas);
  // Title bands in the theme's band colour, their titles in the fixed light text.
  for (Label* l : {&LblDatos, &LblAngulos, &LblResultados}) {
    l->setBackStyle(1);
    l->setBackColor(t[6]);
    l->setForeColor(rgb(233, 237, 244));
  }
  for (Label* l : LabelD.elements()) l->setForeColor(t[3]);
  for (Label* l : LabelA.elements()) l->setForeColor(t[3]);
  for (Label* l : LabelO.elements()) l->setForeColor(t[3]);
  for (TextBox* c : Dato1.elements()) {
    c->setBackColor(t[2]);
    c->setForeColor(t[3]);
  }
  for (TextBox* c : DatoA.elements()) {
    c->setBackColor(t[2]);
    c->setForeColor(t[3]);
  }
  for (Label* l : TexCmd.elements()) l->setForeColor(t[3]);
  Mensaje.move(RedondeaEntero((ancho - Mensaje.width()) / 2), RedondeaEntero((alto - Mensaje.height()) / 2));
  colocaPreferencias(h);
  // Comes after the panels have been placed, because the slider takes its position from FrmDatos
  // and FrmAngulos, or from the preferences frames while that panel is open.
  colocaDeslizador();
  resultados.Coloca();
  // Skipped while loading, as CargaInicio calls this method before CargaIdioma and the option
  // captions have no texts yet.
  if (!flags.cargando) ActualizaOpciones();
}

void VentanaCampo::colocaDeslizador() {
  // Measures the window, where ColocaPantalla measures the screen. The method moves the same
  // slider parts to one of two places, under the preferences frames or under the angles panel, and
  // may be run again whenever that panel opens or closes.
  const UnidadesCampo u = CalculaUnidades(RedondeaEntero(height()));
  const int h = u.cabecera;
  const double alto = 1.2 * h, boton = 1.5 * h;
  Deslizador.setWidth(RedondeaEntero(0.4 * alto));
  Deslizador.setHeight(RedondeaEntero(alto));
  DatMas.move(DatMas.left(), DatMas.top(), boton, boton);
  DatMenos.move(DatMenos.left(), DatMenos.top(), boton, boton);
  double pistaArriba = 0, izquierdaMin = 0, izquierdaMax = 0, arribaEtiquetas = 0;
  if (panelPreferencias) {
    // The frames' positions are relative to the preferences panel while the track, thumb and
    // buttons lie on the window, so the panel's origin is added for these. Label5 sits inside the
    // panel and is moved without it.
    const double x0 = Preferen.left(), y0 = Preferen.top();
    const double ancho = RedondeaEntero(Frame4.width() + Frame8.width() + 120);
    const double bajo4 = y0 + Frame4.top() + Frame4.height();
    pistaArriba = bajo4 + 1.2 * h;
    // The track takes the middle half of the width of both frames: it starts a quarter of the way
    // in, which leaves room for a button at each end.
    LinDes.move(x0 + Frame8.left() + RedondeaEntero(ancho / 4), pistaArriba, RedondeaEntero(ancho / 2), 240);
    Label5.move(Frame8.left(), Frame4.top() + Frame4.height() + 0.2 * h, ancho, 0.5 * h);
    Label5.setAlignment(2);
    Label5.setBackStyle(0);
    Label5.setForeColor(colores[3]);
    // The track is 240 high, so adding 120 and taking off half the thumb centres one on the other.
    // With h = 600 and the track at 5000, the thumb is 720 high, runs from 4760 to 5480 and has
    // its middle at 5120, like the track.
    Deslizador.move(x0 + Frame4.left(), pistaArriba + 120 - alto / 2);
    // The buttons are 1.5 h high and the thumb 1.2 h; raising them by half the difference, 0.15 h,
    // puts their middles level.
    const double botones = Deslizador.top() - 0.15 * h;
    DatMenos.move(x0 + Frame8.left() + 0.7 * DatMas.width(), botones);
    // The 1.7 is the button's own width plus the 0.7 margin that the other button has on the left,
    // so both stand equally far from the ends.
    DatMas.move(x0 + Frame4.left() + Frame4.width() - 1.7 * DatMas.width(), botones);
    arribaEtiquetas = botones + boton;
    izquierdaMin = x0 + Frame8.left();
    izquierdaMax = x0 + Frame8.left() + ancho;
  } else {
    pistaArriba = FrmAngulos.top() + FrmAngulos.height() + h;
    LinDes.move(FrmAngulos.left() + 2 * h, pistaArriba, FrmAngulos.width() - 4 * h, 240);
    Deslizador.move(FrmDatos.left(), pistaArriba + 120 - alto / 2);
    const double botones = Deslizador.top() - 0.15 * h;
    DatMenos.move(FrmDatos.left(), botones);
    DatMas.move(FrmDatos.left() + FrmDatos.width() - boton, botones);
    arribaEtiquetas = pistaArriba + h;
    izquierdaMin = FrmAngulos.left();
    izquierdaMax = FrmAngulos.left() + FrmAngulos.width();
  }
  // "max" grows leftwards from the right end, whatever its number.
  LblMax.setAutoSize(false);
  LblMax.setAlignment(1);
  LblMin.move(izquierdaMin, arribaEtiquetas);
  // Has a fixed width of 2 h ending at the right limit; with right alignment and no automatic
  // size, a longer number extends to the left and not out of the panel.
  LblMax.move(izquierdaMax - 2 * h, arribaEtiquetas, 2 * h, LblMin.height());
  const double cajas = arribaEtiquetas + 2 * LblMin.height();
  ValorMin.move(izquierdaMin, cajas);
  ValorMax.move(izquierdaMax - ValorMax.width(), cajas);
  // The pictures are made once the controls have their final size, since each is rendered to the
  // pixels it will fill.
  LinDes.setPicture(IconoBoton(Icono::PistaDeslizador, QSize(platform::twipsToPixels(LinDes.width()), platform::twipsToPixels(LinDes.height()))));
  Deslizador.setPicture(IconoBoton(Icono::Deslizador, QSize(platform::twipsToPixels(Deslizador.width()), platform::twipsToPixels(Deslizador.height()))));
  DatMas.setPicture(IconoBoton(Icono::DatMas, platform::twipsToPixels(boton)));
  DatMenos.setPicture(IconoBoton(Icono::DatMenos, platform::twipsToPixels(boton)));
  for (Label* l : {&LblMin, &LblMax}) l->setForeColor(colores[3]);
  // Above the preferences panel while it is open (pictures and labels lie under the panels
  // unless they are drawn on top).
  for (Control* c : std::initializer_list<Control*>{&LinDes, &Deslizador, &DatMas, &DatMenos, &LblMin, &LblMax})
    c->setOnTop(panelPreferencias);
  for (Control* c : std::initializer_list<Control*>{&ValorMin, &ValorMax}) c->zOrder(0);
}

void VentanaCampo::ActualizaOpciones() {
  for (Label* l : LabelD.elements()) l->setForeColor(colores[3]);
  for (Label* l : LabelA.elements()) l->setForeColor(colores[3]);
  // Texts, icons and captions are all derived here from param, so a method that changes an option
  // has just to change the value and call this one. The 0 or 1 of an option is also the index of
  // its text.
  LabelO[0].setText(texto(QStringLiteral("titulo")) + QStringLiteral(": ") +
                    texto(QStringLiteral("tipoPlano"), param.estatico));
  LabelO[1].setText(texto(QStringLiteral("explicaFalsos"), param.opciones[OpcionFalsos]));
  // Each option icon shows its state in its picture and its caption.
  PictureButton* iconos[] = {&CmdPausa, &CmdSonido, &CmdFalsos, &CmdInterpola, &CmdDinamico};
  const char* claves[] = {"leyendas", "sonido", "falsos", "interpola", "tipo"};
  // At least one pixel, so an image can still be made if the button has no width yet.
  const int lado = std::max(1, platform::twipsToPixels(CmdPausa.width()));
  for (size_t k = 0; k < std::size(kColumna); ++k) {
    const int opcion = kColumna[k].opcion;
    const int estado = opcion < 0 ? param.estatico : param.opciones[static_cast<size_t>(opcion)];
    QImage imagen;
    switch (opcion) {
      case OpcionLeyendas: imagen = ImagenOpcion(Opcion::Leyendas, estado, lado); break;
      case OpcionSonido: imagen = ImagenOpcion(Opcion::Sonido, estado, lado); break;
      case OpcionFalsos: imagen = ImagenCampo(IconoEstado(IconoCampo::SinFalsos, estado), lado); break;
      case OpcionInterpola: imagen = ImagenCampo(IconoEstado(IconoCampo::SinInterpola, estado), lado); break;
      // Reached by the -1 row, which shows static or dynamic presentation from param.estatico.
      default: imagen = ImagenCampo(IconoEstado(IconoCampo::Dinamico, estado), lado); break;
    }
    iconos[k]->setPicture(imagen);
    Label& leyenda = TexCmd[kColumna[k].caption];
    leyenda.setText(texto(QString::fromLatin1(claves[k]), estado));
    // The new text may have another width, so the caption is centred again on its cell; its height
    // on the screen does not change.
    leyenda.move(centroTexCmd[static_cast<size_t>(kColumna[k].caption)] - leyenda.width() / 2, leyenda.top());
  }
  if (flags.cargando) return;
  // While the preferences are open the sample to refresh is the one in that panel, not the board
  // of the main screen.
  if (panelPreferencias)
    DibujaMuestraPreferencias();
  else
    DibujaMuestra();
}

void VentanaCampo::CmdOpcion_Click(int opcion) {
  if (opcion < 0)
    param.estatico = 1 - param.estatico;
  else
    param.opciones[static_cast<size_t>(opcion)] = 1 - param.opciones[static_cast<size_t>(opcion)];
  ActualizaOpciones();
}

void VentanaCampo::OcultaLeyendas(int hasta) {
  // The caption numbers have gaps, so each one is checked before use. The argument is the last
  // number hidden, inclusive, and nothing above 20 is touched.
  for (int i = 0; i <= hasta && i <= 20; ++i)
    if (TexCmd.exists(i)) TexCmd[i].hide();
}

void VentanaCampo::AplicaColores() {
  // The swatches, backgrounds and level numbers all come from this one calculation on param.color,
  // so a change to a colour row must pass through here to show. It repaints the controls but does
  // not redraw the preview.
  coloresMedida = CalculaColores(param.color);
  const ColoresMedida& c = coloresMedida;
  for (int i = 0; i <= 3; ++i) {
    const Color color = Rgb(c.colores[static_cast<size_t>(i)]);
    ColPer[i].setBackColor(color);
    ColMed[i].setBackColor(color);
  }
  for (int k = 0; k <= 1; ++k) ColFon[k].setBackColor(Rgb(c.fondos[static_cast<size_t>(k)]));
  for (int i = 0; i <= 4; ++i) Label3[i].setText(QString::number(c.niveles[static_cast<size_t>(i)]));
  // The last map colour is the background grey (0xBBGGRR).
  const ColorRGB& g = c.fondos[1];
  // Packs the grey with red in the lowest byte: 200 in each channel gives 200 + 51200 + 13107200 =
  // 13158600. The entry is derived, so it is written again each time the colours are applied.
  param.coloresMapa[4] = g.r + 256 * g.g + 65536 * g.b;
}

void VentanaCampo::AlCerrarPaneles() {
  // A visible search box means that a search was left open, and just then is there a state and a
  // set of results to put back. The test has to be made before the box is hidden.
  if (!FrmBusca.visible()) return;
  busqueda.RestauraEstado();
  busqueda.DevuelveResultados();
}

// ---- save-preferences box, printing, help, exit

void VentanaCampo::CmdGPrefe_Click() {
  // Read before anything is hidden, so a second click on the button closes the box it opened.
  const bool mostrar = !FrmPrefe.visible();
  for (Control* c : std::initializer_list<Control*>{&FrmBusca, &FrmGraba, &FrmImprime}) c->hide();
  for (Image* a : Ayuda.elements()) a->hide();
  FrmPrefe.setVisible(mostrar);
  if (mostrar) FrmPrefe.zOrder(0);
}

void VentanaCampo::CmdOKPrefe_Click() { GrabaPreferencias(); }

void VentanaCampo::CmdImprime_Click() {
  if (Ayuda.exists(diapositiva)) Ayuda[diapositiva].hide();
  const bool mostrar = !FrmImprime.visible();
  FrmImprime.setVisible(mostrar);
  if (mostrar) FrmImprime.zOrder(0);
  FrmPrefe.hide();
  FrmGraba.hide();
}

void VentanaCampo::CmdOKPrint_Click() {
  // The window is printed as it looks, so the hover captions and the print box are hidden and the
  // window is repainted first; otherwise they would appear on the page.
  OcultaLeyendas(10);
  FrmImprime.hide();
  refresh();
  ImprimePantalla();
}

// The window printed whole on a landscape page, keeping its proportions, centred.
void VentanaCampo::ImprimePantalla() { ImprimeVentanaApaisada(*this, EncajaEnPagina); }

void VentanaCampo::CargaDiapositivas() {
  diapositiva = 0;
  ultimaDiapositiva = 0;
  ayudaVisible = false;
  // This is a count, so the slides run from 0 to one less. A negative answer from the loader is
  // taken as 0, which CmdAyuda_Click treats as having no help to show.
  ultimaDiapositiva = std::max(0, CargaDiapositivasDe(*this, carpetaAyuda));
}

void VentanaCampo::MuestraDiapositiva(int indice) {
  if (!Ayuda.exists(indice)) return;
  Ayuda[indice].show();
  Ayuda[indice].zOrder(0);
}

void VentanaCampo::CmdAyuda_Click() {
  DetieneMarcas();
  CierraPaneles();
  // Switches the help on and off, and it stays off when there are no slides. The slide shown is
  // the one last reached, since closing does not reset diapositiva.
  ayudaVisible = !ayudaVisible && ultimaDiapositiva > 0;
  if (ayudaVisible) MuestraDiapositiva(diapositiva);
}

// A click pages on through the slides, round to the first; the right button closes the help.
void VentanaCampo::Ayuda_MouseDown(int indice, int button) {
  if (!Ayuda.exists(indice)) return;
  Ayuda[indice].hide();
  if (button == 2) {
    ayudaVisible = false;
    return;
  }
  FrmPrefe.hide();
  // Over the comparison a click closes the slide and shows no other.
  if (ultimaDiapositiva <= 0 || comparacion.abierta()) return;
  // With three slides the order is 0, 1, 2 and 0 again; with a single one the slide just hidden is
  // shown once more.
  diapositiva = (diapositiva + 1) % ultimaDiapositiva;
  MuestraDiapositiva(diapositiva);
}

void VentanaCampo::Form_Click() {
  if (Ayuda.exists(diapositiva)) Ayuda[diapositiva].hide();
  ayudaVisible = false;
}

// The exit asks nothing: nothing of this screen is left unsaved.
void VentanaCampo::CmdVuelve_Click() {
  for (Image* a : Ayuda.elements()) a->hide();
  Termina();
}

void VentanaCampo::DibujaMuestra() {
  if (flags.cargando) return;
  // Stops all four timers before the board is rebuilt, so no tick moves the old mark with the new
  // sizes. PreparaFijacion then starts those that the chosen mark needs.
  DetieneMarcas();
  Campo.setBackColor(Rgb(coloresMedida.tablero));
  const int arriba = RedondeaEntero(FrmResultados.top() + FrmResultados.height() + 120);
  // The board is a square that fills the height left under the results panel, less a margin. With
  // a window of 11000 and a top at 5000 its side is 5760; a window too short gives 0, not a
  // negative size.
  const int lado = std::max(0, RedondeaEntero(height()) - arriba - 240);
  Campo.move(FrmAngulos.left() + FrmAngulos.width() + 120, arriba, lado, lado);
  Campo.show();
  // Must follow the move above, as the size and centre of the mark are computed from the board's
  // width and height.
  PreparaFijacion();
  ShR.show();
}

void VentanaCampo::PreparaFijacion() {
  // If the screen size was not valid there is no scale, and a default one is used so that the
  // calculation still has an input.
  const EscalaCampo e = escala.value_or(EscalaCampo{});
  fijacion = CalculaFijacion(Campo.width(), Campo.height(), width(), e, param.distancia,
                             param.valor[FilaCentral], param.valor[FilaBlanco], param.valor[FilaVelocidad]);
  const TamanosFijacion& f = fijacion;
  // Four colours can be used for the mark, 0 to 3; a higher row falls back to the first, so 4
  // gives colour 0.
  const size_t colorMarca = param.filaColor > 3 ? 0 : static_cast<size_t>(param.filaColor);
  const Color marca = Rgb(coloresMedida.colores[colorMarca]);
  ShR.move(f.reposoX - f.rx, f.reposoY - f.ry, 2 * f.rx, 2 * f.ry);
  ShR.setFillColor(marca);
  ShC.move(f.cx - f.hx, f.cy - f.hy, 2 * f.hx, 2 * f.hy);
  // Puts back the filled circle each time, because the ring below turns ShC into an outlined oval
  // and that would carry over to the next kind of mark.
  ShC.setShape(ShapeKind::Circle);
  ShC.setFillStyle(FillStyle::Solid);
  ShC.setFillColor(marca);
  ShC.setBorderStyle(BorderStyle::Transparent);
  flashMarca = false;
  Apaga.setEnabled(false);
  Fija.hide();
  ShC.hide();
  // The kind and its cycle are set before any timer is enabled: Rciego_Timer and Rabre_Timer read
  // both on each tick.
  tipoMarca = TipoFijacionDe(param.fijacion);
  ciclo = IniciaCiclo(tipoMarca);
  const float tiempo = param.valor[FilaTiempoFijacion];
  switch (tipoMarca) {
    case TipoFijacion::Bola: {
      ShC.show();
      const int apagado = IntervaloApagado(param.flash != 0, param.valor[FilaTiempoFlash]);
      // No interval means a steady ball: the timer stays off and flashMarca stays false. Otherwise
      // Apaga is started here and brings in Enciende at its first tick.
      if (apagado > 0) {
        Apaga.setInterval(apagado);
        Apaga.setEnabled(true);
        flashMarca = true;
      }
      break;
    }
    case TipoFijacion::Reloj:
    case TipoFijacion::Numero: {
      const bool reloj = tipoMarca == TipoFijacion::Reloj;
      Fija.setForeColor(marca);
      Fija.setFontName(reloj ? QStringLiteral("Wingdings") : QStringLiteral("Arial"));
      const QChar muestra = reloj ? QChar(183) : QChar('1');
      // The size is found by trial: the function receives a font size, applies it to the label and
      // returns the resulting height, to be compared with the mark's size. The label is left at
      // whichever size was tried last, so the chosen one is set again afterwards.
      const int tamano = TamanoFuenteMarca(tipoMarca, f.hy, [&](int t) {
        Fija.setFontSize(t);
        Fija.setText(QString(muestra));
        return static_cast<double>(Fija.height());
      });
      Fija.setFontSize(tamano);
      Fija.setText(QString(reloj ? QChar(183) : QChar('8')));
      const int hx = RedondeaEntero(Fija.width() / 2.0);
      // The left edge is fixed once, from the width of a single reference character centred on the
      // board, and Rciego_Timer shifts each character from it. Taking the edge from each
      // character's own width would make the mark drift as it changes.
      bordeMarca = f.cx - hx;
      Fija.setText(QString(QChar(ciclo.primero)));
      Fija.move(bordeMarca + (reloj ? RedondeaEntero(hx / 40.0) : 0), f.cy - Fija.height() / 2);
      Fija.show();
      // The hand or digit advances on Rciego, while the ring and the beating mark below use Rabre,
      // so just one of the two timers runs for a given mark.
      Rciego.setInterval(IntervaloMarca(tipoMarca, tiempo));
      Rciego.setEnabled(true);
      break;
    }
    case TipoFijacion::Aro:
    case TipoFijacion::Latido:
      // Only the ring changes the shape; the beating mark keeps the filled circle set above.
      if (tipoMarca == TipoFijacion::Aro) {
        ShC.setShape(ShapeKind::Oval);
        ShC.setFillStyle(FillStyle::Transparent);
        ShC.setBorderStyle(BorderStyle::Solid);
        ShC.setBorderColor(marca);
      }
      ShC.show();
      Rabre.setInterval(IntervaloMarca(tipoMarca, tiempo));
      Rabre.setEnabled(true);
      break;
  }
}

void VentanaCampo::Rciego_Timer() {
  AvanzaCiclo(tipoMarca, ciclo);
  // Each character has its own horizontal offset from the fixed left edge. The height set in
  // PreparaFijacion is kept.
  Fija.move(bordeMarca + DesplazamientoCaracter(ciclo.valor), Fija.top());
  Fija.setText(QString(QChar(ciclo.valor)));
}

void VentanaCampo::Rabre_Timer() {
  AvanzaCiclo(tipoMarca, ciclo);
  const TamanosFijacion& f = fijacion;
  const int c = MitadMarca(f.hx, ciclo.valor);
  // Both marks stay centred on the board's centre as they grow and shrink.
  if (tipoMarca == TipoFijacion::Latido)
    ShC.move(f.cx - c, f.cy - c, 2 * c, 2 * c);
  else
    ShC.move(f.cx - c, f.cy - f.hy, 2 * c, 2 * f.hy);
}

TextBox* VentanaCampo::cajaDato(int fila) {
  // The distance and meridian rows are looked up in Dato1 and the rest in DatoA. A row with no box
  // gives null, and the handlers that call this return without doing anything.
  if ((fila == FilaDistancia || fila == FilaMeridianos) && Dato1.exists(fila)) return &Dato1[fila];
  if (DatoA.exists(fila)) return &DatoA[fila];
  return nullptr;
}

// ---- the rows as the shell's panel, slider and bound boxes edit them

TextBox* VentanaCampo::CajaDeFila(int fila) {
  // While the preferences are open a row is edited in that panel's box, so the slider and the
  // limits act on Dato2 and not on the main screen's boxes.
  if (panelPreferencias) return Dato2.exists(fila) ? &Dato2[fila] : nullptr;
  return cajaDato(fila);
}

namespace {

bool EsNivelColor(int fila) { return fila >= FilaNivelColor && fila <= FilaNivelColor + 4; }
bool EsFilaGris(int fila) { return EsNivelColor(fila) || fila == FilaFondoGris; }

}  // namespace

bool VentanaCampo::FilaDeDeslizador(int fila) {
  // Colour levels and the background grey have no box of their own, so the slider accepts them
  // just while the preferences are open; other rows follow the shell's rule.
  return (panelPreferencias && EsFilaGris(fila)) || VentanaBase::FilaDeDeslizador(fila);
}

Label* VentanaCampo::RotuloDeFila(int fila) {
  // The five level labels count from 0, so the first level's row number is taken off.
  if (panelPreferencias && EsNivelColor(fila)) return &Label3[fila - FilaNivelColor];
  if (panelPreferencias && fila == FilaFondoGris) return &Label6[3];
  if (panelPreferencias) return LabelP.exists(fila) && Dato2.exists(fila) ? &LabelP[fila] : nullptr;
  if (LabelD.exists(fila)) return &LabelD[fila];
  return LabelA.exists(fila) ? &LabelA[fila] : nullptr;
}

float VentanaCampo::ValorDeFila(int fila) const {
  if (EsNivelColor(fila))
    return static_cast<float>(CalculaColores(param.color).niveles[static_cast<size_t>(fila - FilaNivelColor)]);
  if (fila == FilaFondoGris) return static_cast<float>(GrisFondo(param.color));
  return param.valorDe(fila);
}

void VentanaCampo::PonValorFila(int fila, float valor) {
  if (EsFilaGris(fila)) {
    if (fila == FilaFondoGris)
      FijaGrisFondo(param.color, RedondeaEntero(valor));
    else
      FijaNivel(param.color, fila - FilaNivelColor, RedondeaEntero(valor));
    // Recomputes the levels and repaints the swatches at once. The grey rows end here, as they
    // have no box for MuestraDatos to fill.
    AplicaColores();
    return;
  }
  if (!EsFilaCampo(fila)) return;
  // The slider's value goes through the same path as typed text, so it meets the same limits and
  // refusals. It is written and read back with the same separator. If it is refused, MuestraDatos
  // shows the value still in force.
  TomaValorFila(fila, TextoSimple(valor, separadorLocal));
  MuestraDatos();
}

PasoValor VentanaCampo::PasoDeValor(int fila) const {
  if (EsFilaGris(fila)) return {1, 0};
  const EdicionFila e = EdicionDeFila(fila);
  // The main screen's count of decimals can be negative, and is raised to 0 because a number
  // cannot be written with fewer than none.
  return {e.paso, panelPreferencias ? e.decimalesPreferencias : std::max(0, e.decimalesDatos)};
}

float VentanaCampo::LimiteDeFila(int fila, Limite cual) const {
  if (EsFilaGris(fila)) return cual == Limite::Minimo ? 0 : 255;
  if (!EsFilaCampo(fila)) return 0;
  const LimiteFilaCampo& l = param.limites[static_cast<size_t>(fila)];
  return static_cast<float>(cual == Limite::Minimo ? l.bajo : l.alto);
}

// The limits are whole numbers; one that rounds onto the other is refused (the slider's scale
// would divide by nothing).
void VentanaCampo::PonLimiteFila(int fila, Limite cual, float valor) {
  if (!EsFilaCampo(fila)) return;
  LimiteFilaCampo& l = param.limites[static_cast<size_t>(fila)];
  const int entero = RedondeaEntero(valor);
  // With limits 5 and 10, a new minimum of 9.4 becomes 9 and is taken, while 9.6 becomes 10 and is
  // ignored. The row's value is not moved here; it is clipped when it next passes through
  // TomaValorFila.
  if (cual == Limite::Minimo && entero < l.alto) l.bajo = entero;
  if (cual == Limite::Maximo && entero > l.bajo) l.alto = entero;
}

// "min" and "max" always show their own box (hiding the other) with the limit in force.
void VentanaCampo::AbreLimite(Limite cual) {
  // Without a box for the selected row there is nothing to edit, and the limits stay closed.
  if (!CajaDeFila(desl.fila)) return;
  Frame& marco = cual == Limite::Minimo ? ValorMin : ValorMax;
  (cual == Limite::Minimo ? ValorMax : ValorMin).hide();
  TextBox& caja = cual == Limite::Minimo ? MinValor : MaxValor;
  caja.setText(QString::number(RedondeaEntero(LimiteDeFila(desl.fila, cual))));
  marco.show();
  marco.zOrder(0);
  caja.setFocus();
}

void VentanaCampo::AlPrepararDeslizador(int fila) {
  // Stops the character mark so that it does not go on changing while the slider is set up;
  // FilaCambiada redraws the sample and so starts it again on the main screen.
  Rciego.setEnabled(false);
  if (panelPreferencias) {
    // The slider's caption: the row's, the colour row's ("Color 0".. "nivel de gris") or
    // the background's.
    const Label* rotulo = EsNivelColor(fila) ? &Label6[10 + fila - FilaNivelColor]
                          : fila == FilaFondoGris ? &Label6[3]
                          : LabelP.exists(fila)   ? &LabelP[fila]
                                                  : nullptr;
    if (rotulo) {
      Label5.setText(rotulo->text());
      Label5.show();
    }
  }
  // From here on all rows go back to the theme's text colour, so a colour given to the row chosen
  // before does not remain on it.
  for (Label* l : Label3.elements()) l->setForeColor(colores[3]);
  Label6[3].setForeColor(colores[3]);
  for (Label* l : LabelA.elements()) l->setForeColor(colores[3]);
  for (TextBox* c : Dato1.elements()) c->setForeColor(colores[3]);
  for (TextBox* c : DatoA.elements()) c->setForeColor(colores[3]);
  for (Label* l : LabelP.elements()) l->setForeColor(colores[3]);
  for (TextBox* c : Dato2.elements()) c->setForeColor(colores[3]);
}

void VentanaCampo::FilaElegida(int fila, bool /*final*/) { filaElegida = fila; }

void VentanaCampo::FilaCambiada(int /*fila*/, CambioFila /*como*/) {
  if (panelPreferencias)
    DibujaMuestraPreferencias();
  else
    DibujaMuestra();
}

namespace {

// The band of a click on a panel of a title and four rows: 0 the title, 1..4 the rows.
int BandaDe(double y, double altoPanel) {
  if (altoPanel <= 0) return 0;
  // Five equal strips: in a panel 1500 high, y = 700 gives 3500 / 1500 = 2.33 and so row 2. A
  // click on the very bottom edge gives 5 and one above the top a negative number, and the callers
  // ignore both.
  return static_cast<int>(std::floor(5 * y / altoPanel));
}

}  // namespace

bool VentanaCampo::PulsaPanelDatos(double y) {
  // The answer is true even for a click on the title, which selects nothing: the click counts as
  // dealt with here.
  FrmDatos_MouseDown(y);
  return true;
}

void VentanaCampo::FrmDatos_MouseDown(double y) {
  switch (BandaDe(y, FrmDatos.height())) {
    case 1: EligeDato(FilaDistancia); break;
    case 2: EligeDato(FilaMeridianos); break;
    case 3: LabelO_Click(0); break;
    case 4: LabelO_Click(1); break;
    default: break;  // the title selects nothing
  }
}

void VentanaCampo::FrmAngulos_MouseDown(double y) {
  static constexpr int filas[] = {FilaCentral, FilaBlanco, FilaCiegoX, FilaCiegoY};
  const int banda = BandaDe(y, FrmAngulos.height());
  // The check comes before the table is read, since the strip can be 0 for the title or fall
  // outside 1 to 4 at the edges.
  if (banda >= 1 && banda <= 4) EligeDato(filas[banda - 1]);
}

void VentanaCampo::LabelO_Click(int indice) {
  if (indice == 0)
    param.estatico = 1 - param.estatico;
  else if (indice == 1)
    param.opciones[OpcionFalsos] = 1 - param.opciones[OpcionFalsos];
  else
    return;
  ActualizaOpciones();
}

// A typed value in either separator, held to the row's limits; a text that is not a number
// counts as 0 and so becomes the lowest value. A working distance below 1 cm would make the
// angles divide by (almost) nothing: it is refused and the distance in force stays.
bool VentanaCampo::TomaValorFila(int fila, const QString& tecleado) {
  // Clipping comes first, so the refusals below apply to the clipped value. With a lower limit of
  // 20 a typed 0 becomes 20 and is accepted; with a lower limit of 0 it stays 0 and is refused. On
  // refusal param is unchanged and the caller gets false.
  const float valor = RecortaFila(param, fila, Rdecimal(tecleado, separadorLocal));
  if (fila == FilaDistancia && valor < DistanciaMinimaCampo) {
    MuestraMensaje(comunes.idioma == 0 ? QStringLiteral("Distancia de trabajo rechazada:")
                                       : QStringLiteral("Working distance refused:"),
                   comunes.idioma == 0 ? QStringLiteral("debe ser de 1 cm o más")
                                       : QStringLiteral("it must be 1 cm or more"));
    return false;
  }
  // A presentation time of 0 would give its timer no interval.
  if (fila == FilaPresentacion && valor <= 0) {
    MuestraMensaje(mensaje(9));
    return false;
  }
  param.fija(fila, valor);
  return true;
}

void VentanaCampo::Dato1_LostFocus(int fila) {
  TextBox* caja = cajaDato(fila);
  if (!caja) return;
  // The result is not needed: MuestraDatos writes the value in force into the box either way, so a
  // refused or clipped text is replaced. The slider and the preview are refreshed last, once param
  // is settled.
  TomaValorFila(fila, caja->text());
  MuestraDatos();
  // With a capital C this is another method, not the colocaDeslizador above that lays out the
  // slider's parts.
  ColocaDeslizador();
  ActualizaOpciones();
}

void VentanaCampo::Dato1_KeyPress(int fila, int& keyAscii) {
  TextBox* caja = cajaDato(fila);
  if (!caja) return;
  if (keyAscii == key::Escape) {
    caja->setText(QString());
    // Setting the key to 0 swallows it, so the box does not process it as well. Escape just
    // empties the box: leaving it empty afterwards counts as 0 and gives the row's lowest value.
    keyAscii = 0;
  } else if (keyAscii == key::Enter) {
    keyAscii = 0;
    // Enter applies the value without leaving the box, by the same steps as losing the focus.
    Dato1_LostFocus(fila);
  }
}

}  // namespace veq
