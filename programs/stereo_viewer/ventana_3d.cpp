/*
 * Runs the window of a stereo picture viewer that loads a left and right picture by level and
 * figure and shows them as a colour anaglyph, overlaid or side by side. The work screen and the
 * full-window presentation share one state, `e`: keys, buttons and parameter rows change it, and
 * the pair is then loaded, filtered and composed again from it. `CargaPareja` keeps the untouched
 * pictures in `imagenI` and `imagenD`, while `picI` and `picD` are working copies that filtering
 * and previews overwrite. Start-up goes from `CargaInicio` through `CompletaPantalla` and a
 * one-second clock to `PresentaInicio`, which takes the cover away. A result is a snapshot of `e`
 * made by `TomaMedida`, so it has to be taken before it is shown, reported or saved.
 */
#include "programs/stereo_viewer/ventana_3d.h"

#include "programs/stereo_viewer/botones_teclado.h"
#include "common/anaglifo.h"
#include "common/deslizador.h"
#include "common/enlace.h"
#include "common/nombre_resultado.h"
#include "common/numeros.h"
#include "common/rutas.h"
#include "common/tabla_colores.h"
#include "common/textos_idioma.h"
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/media.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/sound.h"
#include "shell/iconos.h"
#include "shell/impresion.h"
#include "shell/textos_prueba.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

// One more than the highest message number the language map fills, which is 30. A message numbered
// 31 would need this raised, since creaPropios sizes the message list with it.
constexpr int kMensajes = 31;
constexpr int kCapacidadBinaural = 51;
constexpr int kHoverSalida = 0, kHoverGrabaPanel = 1, kHoverBinauralPanel = 2;  // of the panel
// These two share the TexCmd array with the toolbar captions, whose numbers in the map go no
// higher than 11, so they cannot collide. creaPropios creates elements up to kHoverLado, which
// therefore has to stay the highest number.
constexpr int kHoverGris = 16, kHoverLado = 17;

// A media command is split into words at its blanks, so a path holding one has to be quoted to
// arrive as a single argument. A path without blanks is passed as it is.
QString Comillas(const QString& ruta) {
  return ruta.contains(QLatin1Char(' ')) ? QLatin1Char('"') + ruta + QLatin1Char('"') : ruta;
}

// The text of a message box laid out as the viewer always centred it: each line after a line
// break and as many blanks as bring its middle near the box's middle.
QString Centrado(const QString& a, const QString& b, int media) {
  // With a middle of 20, a text of 10 characters gets 20 - 5 = 15 blanks. A text of 40 characters
  // or more gets none: the inner minimum keeps the count from going negative.
  const auto linea = [media](const QString& t) {
    return QString(media - std::min<int>(static_cast<int>(t.size()) / 2, media), QLatin1Char(' ')) + t;
  };
  return QStringLiteral("\n") + linea(a) + QStringLiteral("\n") + linea(b);
}

// A failure said in a box: the message (the built-in words when the texts are missing) and what
// failed.
QString textoError(const QString& mensaje, const QString& que) {
  return (mensaje.isEmpty() ? QStringLiteral("No se puede leer el fichero") : mensaje) + QLatin1Char('\n') + que;
}

// The viewer's texts, in the order it takes them from the files (the first line a short file
// lacks is the one named). Hover captions get a blank on each side.
std::vector<EntradaIdioma> MapaIdiomaEstereo() {
  // Each entry ties a control or a named text, with its index, to the line that supplies it; index
  // -1 is used for the controls that are not arrays. Moving an entry changes which missing line is
  // reported first.
  std::vector<EntradaIdioma> m;
  const PonEntradas e{m};
  e("titulo", 0, {G(126)});
  e("mensaje", 28, {G(307)});
  e("mensaje", 29, {G(284)});
  e("mensaje", 30, {G(306)});
  e("carpetaAyuda", 0, {I(2)});
  e("mensaje", 15, {I(23)});
  for (int k = 0; k <= 8; ++k) e("mensaje", k, {I(36 + k)});
  e("mensaje", 18, {I(46)});
  e("mensaje", 20, {I(46)});
  // The figure word of the report; the level word's own line holds the level word again.
  e("mensaje", 19, {I(48)});
  e("mensaje", 10, {I(49)});
  e("mensaje", 11, {I(50)});
  e("mensaje", 12, {I(51)});
  e("mensaje", 16, {I(52)});
  e("palabraNivel", 0, {I(47)});
  e("palabraFigura", 0, {I(48)});
  e("LabelM", 0, {I(53)});
  e("LabelM", 1, {I(54)});
  for (int k = 0; k < 8; ++k) e("Selecc", k, {I(56 + k)});
  e("LabelD", 0, {I(64)});
  // The toolbar's hover captions, by caption number in the toolbar's order.
  const struct {
    // The caption number is the TexCmd index and is not in step with the line number, so the pairs
    // are written out. Caption 0 comes last although its line, 65, is the lowest, because the
    // sequence follows the toolbar.
    int caption, linea;
  } barra[] = {{11, 75}, {2, 66}, {3, 67}, {4, 68}, {6, 70}, {7, 71}, {8, 72}, {10, 74}, {0, 65}};
  for (const auto& b : barra) e.conBlancos("TexCmd", b.caption, I(b.linea));
  e.conBlancos("TexCmd", kHoverGris, I(709));
  e.conBlancos("hoverIzquierda", 0, I(78));
  e.conBlancos("hoverDerecha", 0, I(77));
  e.conBlancos("TexTeclado", kHoverSalida, I(130));
  e.conBlancos("TexTeclado", kHoverGrabaPanel, I(552));
  e("TexTeclado", kHoverBinauralPanel, {Fijo(QStringLiteral(" Binaural "))});
  // The grey balance has a caption of its own (the shared line 76 names a measured colour).
  e("CmdGrises", -1, {I(709)});
  e("LblGris", -1, {I(709)});
  e("LabelSize", -1, {I(79)});
  e("LabelR", 3, {I(79), Fijo(QStringLiteral(" (%)"))});
  e("palabraDisparidad", 0, {I(80)});
  e("LblSeleccion", -1, {I(382)});
  e("Linea", 3, {I(88)});
  e("Linea", 4, {I(89)});
  e("CmdOKLee", -1, {I(90)});
  e("CmdSiF", -1, {I(91)});
  e("CmdOKPrefe", -1, {I(91)});
  for (const char* c : {"CmdCancelaBusca", "CmdCancelP", "CmdCancelF", "CmdCancelaG", "CmdCancelPrefe"})
    e(c, -1, {I(93)});
  e("CmdOKPrint", -1, {Fijo(QStringLiteral("OK"))});
  e("LblResultados", -1, {I(94)});
  for (int k = 0; k <= 2; ++k) e("LabelR", k, {I(95 + k)});
  e("Label1", 0, {I(98)});
  e("LblBusca", -1, {I(99)});
  e("LblDatos", -1, {I(129)});
  e("Ojo", -1, {I(106)});
  return m;
}

}  // namespace

// The definition is built on the first call and kept for the rest of the program, so the reference
// handed out stays valid and the language map is assembled once.
const DefinicionPrueba& DefinicionEstereo() {
  static const DefinicionPrueba d = [] {
    DefinicionPrueba p;
    p.programa = QStringLiteral("VEQ_Depthview");
    p.carpetaResultados = QLatin1String(CarpetaResultados3D);
    p.archivoPreferencias = QLatin1String(ArchivoPreferencias3D);
    p.carpetaAyudaPrograma = QStringLiteral("VEQ_3D");
    // The 10 and 500 of the distance row appear again in MuestraDatos, which sets the same bounds
    // for row 0, so both places have to change together. The upper bound 9 of the other two rows
    // is a starting value: MuestraDatos replaces it with what the picture library holds.
    p.filas = {FilaParametro{RolFila::Distancia, 100, 10, 500, 1, 0},
               FilaParametro{RolFila::Ninguno, 1, 1, 9, 1, 0},
               FilaParametro{RolFila::Ninguno, 1, 1, 9, 1, 0}};
    p.barra = {QStringLiteral("CmdVuelve"),  QStringLiteral("CmdBorra"), QStringLiteral("CmdGraba"),
               QStringLiteral("CmdLee"),     QStringLiteral("CmdImprime"), QStringLiteral("CmdPrefe"),
               QStringLiteral("CmdBinaural"), QStringLiteral("CmdAyuda"), QStringLiteral("CmdInicio")};
    p.etapasInicio = {};
    p.digitosOpciones = {};
    // Its texts come from General and Idioma alone, with no built-in ones: a file that fails
    // or lacks a line, or a help folder without slides, says "Error en ayudas" and the captions
    // stay as designed.
    p.archivosIdioma = {ArchivoTextos::General, ArchivoTextos::Idioma};
    p.falloIdioma = FalloIdioma::Avisa;
    p.mensajes = kMensajes;
    p.mensajeDefecto = 16;
    p.espanol.carpetaAyuda = p.ingles.carpetaAyuda = QStringLiteral("Ayuda");
    p.mapaIdioma = MapaIdiomaEstereo();
    return p;
  }();
  return d;
}

// Controls are named and array elements created before the handlers are attached. The names matter
// later as well: colocaBotonesTeclado looks its buttons up by them.
VentanaEstereo::VentanaEstereo(const DefinicionPrueba& definicion, const QString& carpetaEjecutable)
    : VentanaBase(definicion, carpetaEjecutable) {
  creaPropios();
  conectaPropios();
}

// Gives a view of the image's own memory, without copying, so whatever is written through it
// changes the image. The image must use 32 bits a pixel, and the view is good only while the image
// lives and is not replaced. The row step is in bytes, not pixels.
DestinoPixeles VentanaEstereo::Pixeles(QImage& im) {
  return {reinterpret_cast<std::uint32_t*>(im.bits()), im.width(), im.height(),
          static_cast<std::ptrdiff_t>(im.bytesPerLine())};
}

int VentanaEstereo::px(double twips) const { return RedondeaEntero(twips / kTwipsPerPixel); }

void VentanaEstereo::creaPropios() {
  struct Nombre {
    Control* c;
    const char* n;
  };
  const Nombre nombres[] = {
      {&Portada, "Portada"},       {&LblPortada, "LblPortada"},   {&Presentacion, "Presentacion"},
      {&Entra, "Entra"},
      {&Disparidad, "Disparidad"}, {&Funciones, "Funciones"},     {&Teclado, "Teclado"},
      {&CmdUp, "CmdUp"},           {&CmdDown, "CmdDown"},         {&CmdIzq, "CmdIzq"},
      {&CmdDer, "CmdDer"},         {&CmdCentro, "CmdCentro"},     {&Command1, "Command1"},
      {&CmdSwap, "CmdSwap"},       {&CmdGrises, "CmdGrises"},     {&CmdFit, "CmdFit"},
      {&CmdCien, "CmdCien"},       {&CmdLado, "CmdLado"},         {&NivelMenos, "NivelMenos"},
      {&NivelMas, "NivelMas"},     {&FiguraMenos, "FiguraMenos"}, {&FiguraMas, "FiguraMas"},
      {&CmdExit, "CmdExit"},       {&CmdSaveF, "CmdSaveF"},       {&CmdBina, "CmdBina"},
      {&LabelN, "LabelN"},         {&LabelF, "LabelF"},           {&LabelSize, "LabelSize"},
      {&LinTamano, "LinTamano"},   {&DeslizaTamano, "DeslizaTamano"}, {&BinauralPanel, "BinauralPanel"},
      {&BinauralTrabajo, "BinauralTrabajo"}, {&FrmSeleccion, "FrmSeleccion"}, {&LblSeleccion, "LblSeleccion"},
      {&Pizarra, "Pizarra"},       {&Mgris, "Mgris"},             {&LblGris, "LblGris"},
      {&Mdcha, "Mdcha"},           {&CmdDcha, "CmdDcha"},
  };
  // The name set here is the key by which other code reaches a control, such as the button lookup
  // in colocaBotonesTeclado. A control added to the viewer needs its entry in the table above.
  for (const Nombre& n : nombres) n.c->setName(QString::fromLatin1(n.n));
  for (PictureButton* b : {&CmdAjustes, &CmdProgreso, &CmdExcel}) b->hide();
  LblPortada.setText(QStringLiteral("VEQ Depthview"));
  LblPortada.setAlignment(2);
  LblPortada.setBackStyle(0);
  LblPortada.setFont(fuente(24, true));
  Portada.setBorderStyle(0);
  Portada.setBackColor(rgb(37, 37, 37));
  LblPortada.setForeColor(rgb(233, 237, 244));
  Entra.setBorderStyle(0);
  Entra.setMaxLength(1);
  Entra.hide();
  Presentacion.hide();
  Disparidad.setBackStyle(0);
  Disparidad.setAutoSize(true);
  Disparidad.setFont(fuente(14, true));
  Disparidad.setForeColor(rgb(255, 255, 255));
  Disparidad.hide();
  Funciones.hide();
  Teclado.hide();
  Teclado.setBorderStyle(1);
  const struct {
    CommandButton* b;
    const char* t;
  } botones[] = {{&CmdCentro, " Reset X"}, {&Command1, " Reset Y"}, {&CmdGrises, "Gris"},
                 {&CmdFit, "Fit"},         {&CmdCien, "100%"},      {&CmdLado, "\u21D0 \u21D2"}};
  for (const auto& b : botones) b.b->setText(QString::fromUtf8(b.t));
  for (Label* l : {&LabelN, &LabelF, &LabelSize}) {
    l->setBackStyle(0);
    l->setFont(fuente(9, true));
  }
  LabelSize.setText(QStringLiteral("Tamaño"));
  LinTamano.setStretch(true);
  DeslizaTamano.setStretch(true);
  BinauralPanel.hide();
  BinauralTrabajo.hide();
  FrmSeleccion.setBorderStyle(0);
  LblSeleccion.setText(QStringLiteral("Selección"));
  LblSeleccion.setAlignment(2);
  LblSeleccion.setBackStyle(0);
  LblSeleccion.setFont(fuente(10, true));
  const char* modos[] = {"Original", "Rojo + Cián", "Rojo - Verde", "Rojo - Azul",
                         "Anaglifo", "Optimizado",  "Paralelos",    "Cruzados"};
  // Nine bands for eight modes: band 0 lies behind the list's heading and band i + 1 behind mode
  // i. ColocaPantalla and the click on the list's frame count on this shift by one.
  for (int i = 0; i <= 8; ++i) {
    Shape& s = Shape1.add(i);
    s.setBackStyle(1);
    s.setBorderStyle(BorderStyle::Transparent);
  }
  for (int i = 0; i < 8; ++i) {
    Label& l = Selecc.add(i);
    l.setBackStyle(0);
    l.setFont(fuente(9, true));
    l.setText(QString::fromUtf8(modos[i]));
    nombresVista[static_cast<size_t>(i)] = l.text();
  }
  // The ninth name has no label to be read back from, so TrasIdioma leaves it as it is here.
  // MuestraResultados can still print it, since it accepts modes 0 to 8.
  nombresVista[8] = QStringLiteral("Dubois");
  Pizarra.hide();
  LblGris.setText(QStringLiteral("Gris"));
  LblGris.setAlignment(2);
  LblGris.setBackStyle(0);
  LblGris.setFont(fuente(8, true));
  Mgris.setStretch(true);
  Mdcha.setStretch(true);
  for (int i = 3; i <= 5; ++i) {
    Label& l = LabelR.add(i);
    l.setBackStyle(0);
    l.setFont(fuente(9, true));
  }
  LabelR[4].setAlignment(2);
  LabelR[5].setAlignment(2);
  // Fills the gaps so that each number from 0 to kHoverLado has an element, and leaves alone those
  // that already exist. The styling loop below then treats old and new captions alike.
  for (int i = 0; i <= kHoverLado; ++i)
    if (!TexCmd.exists(i)) TexCmd.add(i);
  for (int i = 0; i <= 2; ++i) TexTeclado.add(i);
  for (auto* lista : {&TexCmd, &TexTeclado})
    for (Label* t : lista->elements()) {
      t->setBackStyle(0);
      t->setAutoSize(true);
      t->hide();
    }
  // Gives each message number an entry, empty for now, before a language file has been read.
  textos[QStringLiteral("mensaje")] = QStringList(kMensajes, QString());
  RelojInicio.setInterval(500);
  RelojFinal.setInterval(1000);
  // The clock stays off until CompletaPantalla has a finished layout; if it fired earlier, the
  // first pair would be composed for controls that are not yet in place.
  RelojFinal.setEnabled(false);
  mensajero.setInterval(1000);
  mensajero.setEnabled(false);
}

void VentanaEstereo::DetieneRelojesCapa() {
  RelojFinal.setEnabled(false);
}

// ================================ start-up ================================

void VentanaEstereo::CargaInicio() {
  // The cover goes up first and hides the unfinished controls while the files are read. It stays
  // until PresentaInicio hides it at the end of a successful start.
  Portada.move(0, 0, width(), height());
  Portada.show();
  Portada.zOrder(0);
  LblPortada.move(0, height() / 2 - 600, width(), 1200);
  // Binaural sounds: every file of the folder, shown by its name up to the first ".".
  binaurales.clear();
  for (const QString& f : listFiles(rutas.carpetaBinaural)) {
    if (static_cast<int>(binaurales.size()) >= kCapacidadBinaural) break;
    // A sound called "mar.suave.mp3" is listed as "mar", and a name without a dot is kept whole.
    // The full path is stored beside the shown name because the shown name cannot be turned back
    // into it.
    const qsizetype punto = f.indexOf(QLatin1Char('.'));
    binaurales.emplace_back(punto < 0 ? f : f.left(punto), rutas.carpetaBinaural + QLatin1Char('/') + f);
  }
  // Both lists are filled in the order of `binaurales`, so the row number clicked in either one is
  // directly the index that BinauralElegido looks up.
  for (ListBox* l : {&BinauralTrabajo, &BinauralPanel}) {
    l->clear();
    for (const auto& b : binaurales) l->addItem(b.first);
  }
  // Color0 is installed data this program reads and checks but draws nothing from: up to six
  // colour lines, fewer being no fault. A missing or damaged file is said; nothing else depends
  // on it, so the preferences, the hand-over and the library are still read.
  FalloLectura falloColor;
  if (!LeeColor0(rutas.carpetaPref + QLatin1String(ArchivoColor0), 0, LineasColor0, &falloColor))
    messageBox(QStringLiteral("Error en lectura\n") +
                   QDir::toNativeSeparators(rutas.carpetaPref + QLatin1String(ArchivoColor0)) + QLatin1Char('\n') +
                   falloColor.detalle,
               MessageButtons::Ok, MessageIcon::Critical, def.programa, widget());
  // Preferences: the defaults when the file cannot be used, written once the first message
  // has been seen.
  e.ordenOjos = true;
  const QString rutaPrefe = rutas.carpetaPref + QLatin1String(ArchivoPreferencias3D);
  const std::optional<Preferencias3D> p = LeePreferencias3D(rutaPrefe);
  // `p` is empty when the preferences could not be read. Both flags record that, and a
  // default-built set of preferences is applied in its place below.
  flags.preferenciasPorGrabar = !p;
  flags.porDefecto = !p;
  AplicaPreferencias(e, p.value_or(Preferencias3D{}));
  PonValorFila(0, e.distancia);
  // The hand-over: a missing or damaged file means no patient and nothing to open.
  const std::optional<DatosEnlace> enlace =
      LeeDatosEnlace(rutas.carpetaPref + QLatin1String(ArchivoEnlace), LineasEnlace::Ambas);
  idPaciente = enlace ? enlace->paciente : QString();
  resultadoEnlace = enlace ? enlace->resultado : QString();
  // A request to open that carries no result name counts as nothing to open. PresentaInicio can
  // therefore rely on a non-empty name whenever this is true.
  abreEnlace = enlace && enlace->abre && !resultadoEnlace.isEmpty();
  IDPaciente.setText(idPaciente);
  biblioteca = EligeBiblioteca(rutas.carpetaPrograma, enlace ? enlace->lanzador : QString());
  // The hub's Gabor pairs exist only once its designer has saved a first pair: until then the
  // installed library is shown, so that the hub's button never opens on a pair that is not there.
  if (biblioteca.gabor && !CargaPar(biblioteca, 1, 1)) biblioteca = EligeBiblioteca(rutas.carpetaPrograma, QString());
  const ExploracionBiblioteca ex = ExploraImagenes(biblioteca.carpeta);
  e.figuras = ex.figuras;
  // When the scan gives no highest level, the one already in `e` is kept and the name that stopped
  // the scan is reported further down, once the texts are loaded.
  if (ex.nivelMaximo) e.nivelMaximo = *ex.nivelMaximo;
  // A remembered level of 8 in a library that goes up to 5 becomes 5, and a highest level of 0
  // still gives 1. The level is settled before the figure because the figure count used on the
  // next line belongs to the level.
  e.nivel = std::min(e.nivel, std::max(1, e.nivelMaximo));
  e.figura = std::min(e.figura, std::max(1, e.figurasDelNivel()));
  // The languages are read before the message below is shown, since its words come from them.
  CargaIdioma();
  if (!ex.nivelMaximo) {
    MuestraMensaje(mensaje(5), ex.nombreErroneo);
    mensajero.setEnabled(true);
  }
}

// Runs once the layout has been tried, and decides whether the start can go on. The layout reports
// failure through `errorPantalla`, where empty means success, and `etapaPantalla` tells how far it
// got.
void VentanaEstereo::CompletaPantalla() {
  Portada.move(0, 0, width(), height());
  Portada.zOrder(0);
  if (!errorPantalla.isEmpty()) {
    // The layout stopped at a stage: OK lays it out once more on the dark theme, Cancel ends;
    // a second failure is said and ends the program.
    const MessageAnswer r =
        messageBox(QStringLiteral("Error al colocar menu ") + QString::number(etapaPantalla) + QLatin1Char('\n') +
                       errorPantalla,
                   MessageButtons::OkCancel, MessageIcon::Critical, def.programa, widget());
    if (r == MessageAnswer::Ok) {
      flags.temaClaro = false;
      ColocaPantalla();
      if (!errorPantalla.isEmpty())
        messageBox(textoError(mensaje(8), errorPantalla), MessageButtons::Ok, MessageIcon::Critical, def.programa,
                   widget());
    }
    // Covers both ways out of a failed layout: Cancel in the first box, or a second attempt that
    // left an error too. When the retry succeeds, control falls through and the start continues as
    // usual.
    if (r != MessageAnswer::Ok || !errorPantalla.isEmpty()) {
      Termina();
      return;
    }
  }
  // The first pair is not loaded here but in RelojFinal_Timer a second later, when the window is
  // back in its event loop with the cover on screen.
  RelojFinal.setEnabled(true);
}

void VentanaEstereo::RelojFinal_Timer() {
  // The clock is used for a single shot. Left running, it would start the presentation again each
  // second, even under the message box below.
  RelojFinal.setEnabled(false);
  e.desplazaX = e.desplazaY = 0;
  QString error = PresentaInicio();
  if (error.isEmpty()) return;
  // The pair cannot be shown, or not at its size: OK starts again on the first pair at its own
  // size (laid out anew on the dark theme), Cancel ends; a second failure is said and ends.
  const MessageAnswer r = messageBox(QStringLiteral("Size error ") + QString::number(e.tamanoExtra),
                                     MessageButtons::OkCancel, MessageIcon::Critical, def.programa, widget());
  if (r == MessageAnswer::Ok) {
    e.tamanoExtra = 0;
    e.nivel = e.figura = 1;
    flags.temaClaro = false;
    ColocaPantalla();
    // Presenting the pair is tried again only if the new layout succeeded. Either way `error` ends
    // up holding the outcome of the second attempt, and the last line of the method decides on it.
    error = errorPantalla.isEmpty() ? PresentaInicio() : textoError(mensaje(8), errorPantalla);
    if (!error.isEmpty()) messageBox(error, MessageButtons::Ok, MessageIcon::Critical, def.programa, widget());
  }
  if (r != MessageAnswer::Ok || !error.isEmpty()) Termina();
}

// Returns an empty text on success and the reason otherwise, without showing it, so that the timer
// can offer another try. The pair is loaded before the size check because loading puts the
// picture's width into `e`. After a failure the cover is still up.
QString VentanaEstereo::PresentaInicio() {
  if (!CargaPareja()) return textoError(mensaje(8), QDir::toNativeSeparators(errorPareja));
  if (!TamanoValido(e, e.tamanoExtra)) return QStringLiteral("Size error ") + QString::number(e.tamanoExtra);
  AplicaFiltros();
  e.punteroVisible = true;
  e.medidaPendiente = false;
  e.textoDisparidad = true;
  e.pantallaPresentacion = false;
  e.resultadosVisibles = false;
  CambiaPantalla();
  BorraResultados();
  diapositiva = 0;
  CmdPrograma.setText(texto(QStringLiteral("titulo")));
  if (abreEnlace) {
    // The name comes from the hand-over file, so it is checked before being joined to the results
    // folder. If it is refused or cannot be read, a message is shown and the viewer still starts,
    // on the pair from the preferences.
    if (NombreArchivoSeguro(resultadoEnlace) && LeeResultados(resultadoEnlace)) {
      nombreResultado = resultadoEnlace;
      CmdPrograma.setText(texto(QStringLiteral("titulo")) + QStringLiteral(" - ") + resultadoEnlace);
    } else {
      MuestraMensaje(mensaje(8), resultadoEnlace);
      mensajero.setEnabled(true);
    }
  }
  MuestraDatos();
  TomaMedida();
  // A stored result's row stays marked (its side-by-side mode is previewed as "Original").
  if (!abreEnlace) MarcaModo();
  Portada.hide();
  DaFocoEntra();
  return {};
}

// Every text of the viewer is its own, in its own order: none of the base's box texts.
std::vector<EntradaIdioma> VentanaEstereo::MapaIdioma() const { return def.mapaIdioma; }

void VentanaEstereo::PreparaIdioma() {
  for (Label* l : {&MensaF, &MensaG, &MensaP}) {
    l->setForeColor(rgb(0, 0, 128));
    l->setFont(fuente(12));
  }
}

// The help folder is the language's (or the built-in one) + "/VEQ_3D"; the words the viewer
// keeps for its captions and its report are taken from the texts the files gave.
void VentanaEstereo::TrasIdioma(bool conArchivos) {
  // The program's subfolder is appended to whatever `carpetaAyuda` holds, so on entry it must be
  // the language's folder alone. Running this twice on the same value would add the subfolder
  // twice.
  carpetaAyuda += QLatin1Char('/') + def.carpetaAyudaPrograma;
  textosCargados = conArchivos;
  if (!conArchivos) return;
  palabraNivel = texto(QStringLiteral("palabraNivel"));
  palabraFigura = texto(QStringLiteral("palabraFigura"));
  hoverIzquierda = texto(QStringLiteral("hoverIzquierda"));
  hoverDerecha = texto(QStringLiteral("hoverDerecha"));
  palabraDisparidad = texto(QStringLiteral("palabraDisparidad"));
  // The names are read back from the list's labels, so the language texts must already be in them.
  // The copy into `textosInforme` further down has to come after this loop, or the report would
  // keep the previous names.
  for (int k = 0; k < 8; ++k) nombresVista[static_cast<size_t>(k)] = Selecc[k].text();
  textosInforme.titulo = texto(QStringLiteral("titulo"));
  textosInforme.palabraDistancia = mensaje(15);
  textosInforme.palabraNivel = mensaje(18);
  textosInforme.palabraFigura = mensaje(19);
  textosInforme.rotuloX = LabelR[1].text();
  textosInforme.rotuloY = LabelR[2].text();
  textosInforme.nombresVista = nombresVista;
  textosInforme.separador = separadorLocal;
}

// The help slides "Diapositiva<k>.jpg": all but the last make the help cycle, the last but one
// is also the key chart; with the hub's Gabor pairs the first slide shows the last one.
void VentanaEstereo::CargaDiapositivas() {
  for (Image* a : Ayuda.elements()) a->hide();
  // -1 stands for no help at all, and CmdAyuda_Click stops on it. The early returns below leave it
  // so: a set that is incomplete or unreadable gives no help rather than part of it.
  ultimaAyuda = -1;
  ultimaDiapositiva = 0;
  int n = 0;
  for (const QString& f : listFiles(carpetaAyuda))
    if (f.startsWith(QLatin1String("Diapo"), Qt::CaseInsensitive)) ++n;
  // At least two slides are needed: the cycle runs to index n - 2 and the key chart is that same
  // slide, so with fewer the index would be negative.
  if (n < 2) return;
  std::vector<QImage> hojas;
  for (int j = 0; j < n; ++j) {
    QImage hoja = LeeImagen(carpetaAyuda + QStringLiteral("/Diapositiva%1.jpg").arg(j + 1));
    if (hoja.isNull()) return;
    hojas.push_back(hoja);
  }
  if (biblioteca.gabor) hojas[0] = hojas[static_cast<size_t>(n - 1)];
  for (int j = 0; j < n; ++j) {
    // The page number is painted on this separate image and not on the one in `hojas`. The key
    // chart, taken from `hojas` at the end, therefore shows no number.
    QImage hoja = hojas[static_cast<size_t>(j)].convertToFormat(QImage::Format_RGB32);
    if (j <= n - 2) {
      QPainter p(&hoja);
      QFont f(QStringLiteral("Arial"));
      f.setPixelSize(std::max(12, hoja.height() / 40));
      f.setBold(true);
      p.setFont(f);
      p.setPen(QColor(20, 20, 70));
      // With five files, the slides at index 0 to 3 are marked "1 / 4" to "4 / 4". The last one is
      // outside the cycle and gets no number.
      const QString numero = QStringLiteral("%1 / %2").arg(j + 1).arg(n - 1);
      p.drawText(QRect(0, hoja.height() / 60, hoja.width() - hoja.width() / 60, f.pixelSize() * 2),
                 Qt::AlignRight | Qt::AlignTop, numero);
    }
    Image& a = Ayuda.exists(j) ? Ayuda[j] : Ayuda.add(j);
    a.setPicture(hoja);
    a.move((width() - hoja.width() * kTwipsPerPixel) / 2, (height() - hoja.height() * kTwipsPerPixel) / 2,
           hoja.width() * kTwipsPerPixel, hoja.height() * kTwipsPerPixel);
    a.hide();
    a.zOrder(0);
  }
  // For five slides this gives 3 as the last index of the cycle and 5 as the count.
  // CmdIniciaBusca_Click reaches the slide left out of the cycle as index `ultimaAyuda + 1`.
  ultimaAyuda = n - 2;
  ultimaDiapositiva = n;
  Funciones.setPicture(hojas[static_cast<size_t>(n - 2)]);
  Funciones.move((width() - hojas[static_cast<size_t>(n - 2)].width() * kTwipsPerPixel) / 2,
                 (height() - hojas[static_cast<size_t>(n - 2)].height() * kTwipsPerPixel) / 2,
                 hojas[static_cast<size_t>(n - 2)].width() * kTwipsPerPixel,
                 hojas[static_cast<size_t>(n - 2)].height() * kTwipsPerPixel);
}

// Writes the preferences held in `e` at this moment. The outcome goes to the message panel in both
// cases, and the return value tells the caller whether the file was written.
bool VentanaEstereo::GrabaPreferencias() {
  FrmPrefe.hide();
  QString error;
  if (!GrabaPreferencias3D(RutaPreferencias(), PreferenciasDe(e), &error)) {
    MuestraMensaje(mensaje(10), error);
    mensajero.setEnabled(true);
    return false;
  }
  MuestraMensaje(mensaje(12));
  mensajero.setEnabled(true);
  return true;
}

// The preview the message panel covered is drawn again; the save at the exit ends here.
void VentanaEstereo::TrasMensaje() {
  // Nothing is redrawn during the presentation, where the preview is covered, nor under the cover,
  // when there may be no pair yet. `finTrasMensaje` is set by CmdSiF_Click, so that the program
  // ends after the save message has been seen.
  if (!e.pantallaPresentacion && !Portada.visible()) MuestraPrevia();
  if (finTrasMensaje) Termina();
}

// ================================ pair, filters, presentation ================================

bool VentanaEstereo::CargaPareja() {
  // The figure is held between 1 and the count for its level, and a level with no figures counts
  // as 1, so a usable number is asked for in any case. Callers change `e.nivel` or `e.figura`
  // first and then call this.
  e.figura = std::max(1, std::min(e.figura, std::max(1, e.figurasDelNivel())));
  e.nivel = std::max(1, e.nivel);
  const std::optional<ParEstereo> par = CargaPar(biblioteca, e.nivel, e.figura, &errorPareja);
  // This branch needs an earlier pair to go back to. When the very first load fails there is none,
  // no message is shown here, and the caller gets false with the cause in `errorPareja`.
  if (!par && !imagenI.isNull()) {
    // The buffers keep the pair they hold, and the level and figure go back to it, so that what
    // is taken as the result is what is on the screen.
    e.nivel = nivelCargado;
    e.figura = figuraCargada;
    PonValorFila(1, static_cast<float>(e.nivel));
    PonValorFila(2, static_cast<float>(e.figura));
    MuestraMensaje(mensaje(8), QDir::toNativeSeparators(errorPareja));
    mensajero.setEnabled(true);
  }
  LabelN.setText(palabraNivel + QLatin1Char(' ') + QString::number(e.nivel));
  LabelF.setText(palabraFigura + QLatin1Char(' ') + QString::number(e.figura));
  if (!par) return false;
  nivelCargado = e.nivel;
  figuraCargada = e.figura;
  // From here the new pair is accepted. `imagenI` and `imagenD` stay as loaded so that filters can
  // start over from them; `picI` and `picD` are separate copies that may be overwritten.
  imagenI = par->izquierda;
  imagenD = par->derecha;
  picI = imagenI.copy();
  picD = imagenD.copy();
  e.anchoImagen = picI.width();
  // The top left pixel of the left picture is taken as the pair's background colour, which later
  // fills the screen around the figure.
  colorFondo = picI.pixel(0, 0);
  ganancias = CalculaBalance(Pixeles(picD), Pixeles(picI));
  LabelD[2].setText(palabraFigura + QStringLiteral(" (max. ") + QString::number(e.figurasDelNivel()) +
                    QLatin1Char(')'));
  return true;
}

// Starts from the loaded pictures on each call, so changing mode, eye order or grey does not
// filter an already filtered picture. Anything that alters one of those three must call this
// before presenting; a change of shift does not need it.
void VentanaEstereo::AplicaFiltros() {
  if (imagenI.isNull() || imagenD.isNull()) return;
  const int W = imagenI.width(), H = imagenI.height();
  picI = imagenI.copy();
  // The right picture is brought to the left one's size, so that both can be combined pixel by
  // pixel. A larger one is cropped at the right and bottom, and a smaller one leaves black there.
  picD = QImage(W, H, QImage::Format_RGB32);
  picD.fill(qRgb(0, 0, 0));
  {
    // The painter lives in its own block so that it has finished with `picD` before the filter
    // below gets direct access to the same pixels.
    QPainter p(&picD);
    p.drawImage(0, 0, imagenD);
  }
  const ParFiltrado f = FiltraPar(e.modo, e.ordenOjos, e.filtroGris, Pixeles(picI), Pixeles(picD));
  ganancias = f.ganancias;
  colorFondo = f.fondo;
}

PantallaEstereo VentanaEstereo::pantallaFisica() const {
  return {comunes.anchoPantalla, comunes.altoPantalla, comunes.pulgadas, px(width()), px(height())};
}

// Turns a horizontal and a vertical separation into disparities for the current distance and
// screen. When no value can be worked out, the previous disparities stay in `e`. The `::veq::` in
// the call is needed because this member hides the free function of the same name.
void VentanaEstereo::CalculaDisparidad(int a, int b) {
  const std::optional<Disparidades> d = ::veq::CalculaDisparidad(a, b, e.distancia, pantallaFisica());
  if (!d) return;
  e.disparidadX = d->x;
  e.disparidadY = d->y;
}

// Composes the pair over the whole window with the present shift and size, then updates the
// figures that depend on them: the drawn size, the disparities and their caption. It does no
// filtering, so `picI` and `picD` must be ready. Modes 6 and 7 are handed to the side by side
// version.
void VentanaEstereo::PresentaAnaglifo() {
  BinauralPanel.hide();
  if (e.modo == 6 || e.modo == 7) {
    PresentaLadoALado();
    return;
  }
  if (picI.isNull() || picD.isNull()) return;
  const int W = px(width()), H = px(height());
  // The canvas is kept between calls and made again only when the window's pixel size has changed,
  // since this method runs for each step of a drag or shift.
  if (lienzo.width() != W || lienzo.height() != H) lienzo = QImage(W, H, QImage::Format_RGB32);
  // The unfiltered mode takes its background straight from the picture's corner, with the alpha
  // byte forced to opaque. The other modes use the background the filter returned, because
  // filtering may have changed that colour.
  const std::uint32_t fondo = e.modo == 0 ? (picI.pixel(0, 0) | 0xff000000u) : colorFondo;
  ComponeAnaglifo(Pixeles(lienzo), Pixeles(picI), Pixeles(picD), e.desplazaX, e.desplazaY, e.tamanoExtra,
                  e.modo == 0 ? MezclaPar::Y : MezclaPar::O, fondo);
  const GeometriaAnaglifo g = CalculaGeometria(picI.width(), picI.height(), W, H, e.desplazaX, e.desplazaY,
                                               e.tamanoExtra);
  if (g.valida) e.tamanoFigura = static_cast<float>(g.tamanoFigura);
  Presentacion.canvas().setImage(lienzo);
  Teclado.setBackColor(Color(fondo & 0xffffffu));
  // The shift in `e` counts twice in the separation that is measured: one press of CmdDer adds 4
  // to `desplazaX` and so 8 to the value passed here.
  CalculaDisparidad(2 * e.desplazaX, 2 * e.desplazaY);
  if (e.textoDisparidad) {
    QString s = palabraDisparidad + QStringLiteral(" X = ") + TextoSimple(e.disparidadX, separadorLocal) +
                QLatin1Char('\'');
    // The vertical part is written only when there is one, so a purely horizontal shift gives a
    // single value.
    if (e.disparidadY != 0)
      s += QStringLiteral("       ") + palabraDisparidad + QStringLiteral(" Y = ") +
           TextoSimple(e.disparidadY, separadorLocal) + QLatin1Char('\'');
    Disparidad.setText(s);
    // The label sizes itself to its text, so it has to be centred after the text is set; done
    // earlier, it would be centred by the width of the old caption.
    Disparidad.move((width() - Disparidad.width()) / 2, height() - 40 * kTwipsPerPixel - Disparidad.height());
  }
  Disparidad.setVisible(e.textoDisparidad && e.pantallaPresentacion);
  Disparidad.zOrder(0);
  DaFocoEntra();
}

// Works from the loaded pictures, without any filter, and replaces the working copies with them.
// The disparities, the figure size and the size offset take no part here, so those in `e` stay as
// the last anaglyph left them.
void VentanaEstereo::PresentaLadoALado() {
  if (imagenI.isNull() || imagenD.isNull()) return;
  picI = imagenI.copy();
  picD = imagenD.copy();
  const std::uint32_t fondo = picI.pixel(0, 0) | 0xff000000u;
  colorFondo = fondo;
  const int W = px(width()), H = px(height());
  if (lienzo.width() != W || lienzo.height() != H) lienzo = QImage(W, H, QImage::Format_RGB32);
  ComponeLadoALado(Pixeles(lienzo), Pixeles(picI), Pixeles(picD), e.desplazaX, e.desplazaY, e.ordenOjos, fondo);
  Presentacion.canvas().setImage(lienzo);
  Teclado.setBackColor(Color(fondo & 0xffffffu));
  DaFocoEntra();
}

// Brings the controls into line with `e.pantallaPresentacion`, which the caller sets beforehand.
// The presentation is raised first and the control panel after it, or the picture would cover the
// panel.
void VentanaEstereo::CambiaPantalla() {
  if (e.pantallaPresentacion) {
    ColocaTeclado();
    Presentacion.move(0, 0, width(), height());
    Presentacion.show();
    Presentacion.zOrder(0);
    Teclado.show();
    Teclado.zOrder(0);
    e.textoDisparidad = true;
    // The size is settled before composing, because a fit depends on the window and on the pair
    // now loaded.
    AjustaTamano();
    PresentaAnaglifo();
    return;
  }
  Teclado.hide();
  Presentacion.hide();
  Disparidad.hide();
  // A measure still pending is taken before the rows and preview are refreshed for the work
  // screen.
  if (e.medidaPendiente) TomaMedida();
  MuestraDatos();
}

void VentanaEstereo::ColocaTeclado() {
  const double x = e.controlesIzquierda ? 8 * kTwipsPerPixel : width() - Teclado.width() - 8 * kTwipsPerPixel;
  Teclado.move(x, Teclado.top());
}

// Shows the caption with this number and hides the others; -1 matches none and so clears them all.
// The caption is centred at the foot of the panel, in the strip ColocaPantalla leaves under the
// buttons.
void VentanaEstereo::hoverPanel(int caption) {
  for (Label* t : TexTeclado.elements()) t->setVisible(t->index() == caption);
  if (caption >= 0) {
    Label& t = TexTeclado[caption];
    t.move((Teclado.width() - t.width()) / 2, Teclado.height() - t.height() - 30);
    t.zOrder(0);
  }
}

void VentanaEstereo::hover(int caption) {
  MuestraTexCmd(caption);
  if (TexCmd.exists(caption)) TexCmd[caption].zOrder(0);
}

// With the fit switched off, or no picture loaded, the offset goes back to 0, the picture's own
// size. The knob is moved in any case so that it shows the offset really in force.
void VentanaEstereo::AjustaTamano() {
  const int nuevo = e.ajusteActivo && !picI.isNull()
                        ? TamanoAjustado(px(width()), px(height()), picI.width(), picI.height())
                        : 0;
  // A fit held to the smallest offset may still leave nothing to draw: then it is not taken.
  if (TamanoValido(e, nuevo)) e.tamanoExtra = nuevo;
  PreparaTamano();
}

// The size knob: the bar spans the offsets -768 to 1024.
void VentanaEstereo::PreparaTamano() {
  // The span is 768 + 1024 = 1792 units, so a bar 2200 twips wide has about 1.23 twips a unit.
  // Offset 0 lies 2200 * 768 / 1792, about 943 twips, from the bar's left end; taking off half the
  // knob's 200 twips puts its left edge at 843 and its middle on the mark.
  const double s = LinTamano.width() / 1792.0;
  const double o = Redondea((LinTamano.left() * 1792 + LinTamano.width() * 768) / 1792.0) -
                   std::floor(Redondea(DeslizaTamano.width()) / 2);
  DeslizaTamano.move(Redondea(e.tamanoExtra * s + o), DeslizaTamano.top());
}

// An offset that is not valid is dropped and the last one kept, and the knob goes back to that
// one. The picture is filtered and composed again in both cases.
void VentanaEstereo::tamano(int nuevo) {
  if (TamanoValido(e, nuevo)) e.tamanoExtra = nuevo;
  PreparaTamano();
  AplicaFiltros();
  PresentaAnaglifo();
}

// ProcesaTecla changes `e` and returns which follow-up work is due; this method carries it out. A
// pair that has to be loaded comes before the filter, and the filter before the drawing, since
// each step uses the result of the one before.
void VentanaEstereo::Tecla(int codigo) {
  const EfectoTecla f = ProcesaTecla(e, codigo);
  if (f.funciones) {
    Funciones.setVisible(!Funciones.visible());
    Funciones.zOrder(0);
  }
  if (f.puntero) setPointerVisible(e.punteroVisible);
  // The control panel belongs to the presentation: its buttons draw a screen the work screen
  // covers.
  if (f.panel && e.pantallaPresentacion) {
    Teclado.setVisible(!Teclado.visible());
    Teclado.zOrder(0);
  }
  if (f.ajusta) AjustaTamano();
  if (f.cargaPar) CargaPareja();
  if (f.refiltra) AplicaFiltros();
  PresentaAnaglifo();
  MarcaModo();
  // On the work screen the rows and the preview show what the key changed.
  if (!e.pantallaPresentacion) MuestraDatos();
}

// In the presentation the viewer takes each key. On the work screen it does so only while nothing,
// or the `Entra` box, has the focus, so that text typed into a search box or a parameter row is
// not taken for a command.
bool VentanaEstereo::TeclaDelVisor() const {
  const Control* foco = activeControl();
  return e.pantallaPresentacion || foco == nullptr || foco == &Entra;
}

// `Entra` serves as a resting place for the focus: it lies outside the window and discards what is
// typed. Actions that should leave the keyboard to the viewer end by calling this.
void VentanaEstereo::DaFocoEntra() { Entra.setFocus(); }

// The panels are closed while the work screen is still in force, because closing an open search
// puts the state from before it back into `e`. The presentation has to start from that restored
// state.
void VentanaEstereo::CmdInicio_Click() {
  CierraTodo();
  e.pantallaPresentacion = true;
  e.medidaPendiente = false;
  OcultaDeslizador();
  BinauralPanel.move(240, 960, Teclado.width() - 480, 2400);
  CambiaPantalla();
  PreparaTamano();
}

// Returns to the work screen with the values reached in the presentation. From here on the
// disparities and the size are shown, which MuestraResultados leaves blank otherwise. The flag is
// cleared first so that CambiaPantalla takes its work screen branch.
void VentanaEstereo::CmdExit_Click() {
  e.pantallaPresentacion = false;
  TomaMedida();
  e.resultadosVisibles = true;
  CargaPareja();
  AplicaFiltros();
  CambiaPantalla();
  Funciones.hide();
}

// Does nothing at either end: at level 1 going down, or at the highest level going up. The figure
// returns to 1 because the new level may have fewer figures than the old one.
void VentanaEstereo::CambiaNivel(int paso) {
  if (paso < 0 ? e.nivel < 2 : e.nivel >= e.nivelMaximo) return;
  e.nivel += paso;
  e.figura = 1;
  CargaPareja();
  AplicaFiltros();
  PresentaAnaglifo();
}

// Stays within the present level: stepping past its last figure does not go on to the next level,
// and stepping back from figure 1 does nothing.
void VentanaEstereo::CambiaFigura(int paso) {
  if (paso < 0 ? e.figura < 2 : e.figura >= e.figurasDelNivel()) return;
  e.figura += paso;
  CargaPareja();
  AplicaFiltros();
  PresentaAnaglifo();
}

void VentanaEstereo::redibuja() {
  AplicaFiltros();
  PresentaAnaglifo();
}

// ================================ work screen ================================

void VentanaEstereo::CambiaModo(int m) {
  // Closing an open search restores the state saved when it opened, the mode included. That is why
  // the new mode is set after this call and not before it.
  if (m != 4) CierraTodo();
  switch (m) {
    case 1: case 2: case 3: case 4: case 5:
      e.modo = m;
      MarcaModo();
      MuestraVista();
      break;
    case 6: case 7:
      Teclado.hide();
      e.modo = m;
      // Both side by side modes share one drawing path and differ in the eye order alone. Mode 6
      // puts the left picture in the left half and mode 7 puts the right picture there.
      e.ordenOjos = m == 6;
      MarcaModo();
      MuestraLadoALado();
      OcultaDeslizador();
      break;
    default:
      e.modo = 0;
      MarcaModo();
      MuestraOriginal();
      break;
  }
}

void VentanaEstereo::MarcaModo() {
  // The row equal to the current mode gets the accent colour and the rest go white. A mode outside
  // 0 to 7 therefore leaves no row marked.
  for (int i = 0; i < 8; ++i) Selecc[i].setForeColor(i == e.modo ? colores[5] : rgb(255, 255, 255));
}

// Chooses the preview by mode: 0 is the unfiltered overlay, 6 and above are side by side, and
// those in between are filtered. These three methods load the pair themselves, so a changed level
// or figure needs no separate load before this call.
void VentanaEstereo::MuestraPrevia() {
  if (e.modo == 0)
    MuestraOriginal();
  else if (e.modo >= 6)
    MuestraLadoALado();
  else
    MuestraVista();
}

namespace {
// The preview box's size for a pair: half the window high, as wide as the pair's aspect gives,
// within the window.
void TamanoPizarra(PictureBox& pizarra, const QImage& pic, double izquierda, double arriba, double anchoVentana,
                   double altoVentana) {
  // In a window 12000 high with the box starting at 4000, the height is the smaller of 6000 and
  // 7760, so 6000. A picture of 800 by 600 then asks for a width of 8000. The floor of 300 keeps a
  // usable box in a very small window.
  const double alto = std::max(300.0, std::min(altoVentana / 2, altoVentana - arriba - 240));
  double ancho = pic.height() > 0 ? alto * pic.width() / pic.height() : alto;
  // The width is cut when it would pass the window's right margin, while the height is kept, so
  // the preview is then narrower than the picture's own proportions. Both sizes are rounded down
  // to whole pixels below.
  ancho = std::min(ancho, std::max(300.0, anchoVentana - izquierda - 240));
  pizarra.move(izquierda, arriba, std::floor(ancho / kTwipsPerPixel) * kTwipsPerPixel,
               std::floor(alto / kTwipsPerPixel) * kTwipsPerPixel);
}
}  // namespace

// Preview for the filtered modes. The box is sized after filtering because it follows `picD`,
// which AplicaFiltros has just made the size of the left picture.
void VentanaEstereo::MuestraVista() {
  TomaMedida();
  CargaPareja();
  AplicaFiltros();
  TamanoPizarra(Pizarra, picD, FrmResultados.left(), FrmSeleccion.top(), width(), height());
  PintaVista();
}

// The preview box: one picture stretched over it, the other stretched over that by `mezcla`.
void VentanaEstereo::PintaSobrepuestas(QImage& abajo, QImage& encima, OperacionDibujo mezcla) {
  Pizarra.show();
  QImage caja(px(Pizarra.width()), px(Pizarra.height()), QImage::Format_RGB32);
  // An empty box or a picture not yet loaded leaves the preview's old content in place, and
  // nothing is stretched.
  if (caja.isNull() || abajo.isNull() || encima.isNull()) return;
  caja.fill(qRgb(0, 0, 0));
  DibujaEstirada(Pixeles(caja), 0, 0, caja.width(), caja.height(), Pixeles(abajo), 0, 0, abajo.width(),
                 abajo.height(), OperacionDibujo::Copia);
  DibujaEstirada(Pixeles(caja), 0, 0, caja.width(), caja.height(), Pixeles(encima), 0, 0, encima.width(),
                 encima.height(), mezcla);
  Pizarra.canvas().setImage(caja);
}

// The filtered pictures are joined with a bitwise or, which keeps the colour channels each of them
// brings.
void VentanaEstereo::PintaVista() { PintaSobrepuestas(picD, picI, OperacionDibujo::O); }

// The unfiltered pair is joined with a bitwise and, so dark marks of either picture stay visible
// on a light ground. The working copies are set back to the loaded pictures first, as an earlier
// mode may have left them filtered.
void VentanaEstereo::MuestraOriginal() {
  TomaMedida();
  CargaPareja();
  TamanoPizarra(Pizarra, imagenD, FrmResultados.left(), FrmSeleccion.top(), width(), height());
  picI = imagenI.copy();
  picD = imagenD.copy();
  PintaSobrepuestas(picI, picD, OperacionDibujo::Y);
}

// The box starts to the right of the mode list and takes the rest of the window's width, as two
// pictures must fit beside each other. Each is drawn in one half, at the same scale and centred in
// height over the pair's background colour.
void VentanaEstereo::MuestraLadoALado() {
  CargaPareja();
  const double izquierda = FrmSeleccion.left() + FrmSeleccion.width() + 120;
  const double ancho = std::max(600.0, width() - izquierda - 30);
  Pizarra.move(izquierda, FrmSeleccion.top(), std::floor(ancho / kTwipsPerPixel) * kTwipsPerPixel,
               std::floor(std::max(300.0, std::min(height() / 2, height() - FrmSeleccion.top() - 240)) /
                          kTwipsPerPixel) *
                   kTwipsPerPixel);
  Pizarra.show();
  picI = imagenI.copy();
  picD = imagenD.copy();
  QImage caja(px(Pizarra.width()), px(Pizarra.height()), QImage::Format_RGB32);
  if (caja.isNull() || picI.isNull()) return;
  caja.fill(picI.pixel(0, 0));
  const int mitad = caja.width() / 2;
  // The height follows from the half width: a box 1000 pixels wide gives halves of 500, and a
  // picture of 800 by 600 is drawn 375 high. In a box 600 high it starts at 300 - 187 = 113.
  const int d = picI.width() > 0 ? picI.height() * mitad / picI.width() : 0;
  const int arriba = caja.height() / 2 - d / 2;
  // Read-only references, because below the pixels are just read through constBits. Asking for
  // writable bits could make Qt copy the image first.
  const QImage& a = e.ordenOjos ? picI : picD;
  const QImage& b = e.ordenOjos ? picD : picI;
  DibujaEstirada(Pixeles(caja), 0, arriba, mitad, d, VistaPixeles(reinterpret_cast<const std::uint32_t*>(a.constBits()),
                 a.width(), a.height(), a.bytesPerLine()), 0, 0, a.width(), a.height(), OperacionDibujo::Copia);
  DibujaEstirada(Pixeles(caja), mitad, arriba, mitad, d, VistaPixeles(reinterpret_cast<const std::uint32_t*>(b.constBits()),
                 b.width(), b.height(), b.bytesPerLine()), 0, 0, b.width(), b.height(), OperacionDibujo::Copia);
  Pizarra.canvas().setImage(caja);
  TomaMedida();
  DaFocoEntra();
}

// Refreshes the work screen from `e`: icons, captions, row values, row bounds and finally the
// preview. It is the call to make after changing `e` from outside the rows.
void VentanaEstereo::MuestraDatos() {
  OcultaDeslizador();
  LblGris.setForeColor(e.filtroGris ? rgb(64, 64, 64) : rgb(240, 240, 240));
  CmdDcha.setPicture(IconoBoton(e.controlesIzquierda ? Icono::Izquierda : Icono::Derecha, px(ladoBoton)));
  TexCmd[kHoverLado].setText(e.controlesIzquierda ? hoverIzquierda : hoverDerecha);
  PonValorFila(0, e.distancia);
  PonValorFila(1, static_cast<float>(e.nivel));
  PonValorFila(2, static_cast<float>(e.figura));
  LabelD[1].setText(palabraNivel + QStringLiteral(" (max. ") + QString::number(e.nivelMaximo) + QLatin1Char(')'));
  LabelD[2].setText(palabraFigura + QStringLiteral(" (max. ") + QString::number(e.figurasDelNivel()) +
                    QLatin1Char(')'));
  minimos[0] = 10;
  maximos[0] = 500;
  minimos[1] = minimos[2] = 1;
  // The bound is at least 1, like the lower bound set above, so an empty library does not turn the
  // range upside down. FilaCambiada clamps between these two values and needs them in order.
  maximos[1] = static_cast<float>(std::max(1, e.nivelMaximo));
  maximos[2] = static_cast<float>(std::max(1, e.figurasDelNivel()));
  MuestraPrevia();
}

// A row number outside the list gives 0 for either bound, and the vectors are not touched.
float VentanaEstereo::LimiteDeFila(int fila, Limite cual) const {
  if (fila < 0 || fila >= static_cast<int>(minimos.size())) return 0;
  return cual == Limite::Minimo ? minimos[static_cast<size_t>(fila)] : maximos[static_cast<size_t>(fila)];
}

void VentanaEstereo::PonLimiteFila(int fila, Limite cual, float valor) {
  // A bound is taken as a whole number, so 99.6 is compared and stored as 100.
  const float entero = static_cast<float>(RedondeaEntero(valor));
  // Rounded, a bound may meet the other one: the slider needs a span.
  if (LimiteAceptable(cual, entero, LimiteDeFila(fila, Limite::Minimo), LimiteDeFila(fila, Limite::Maximo)))
    VentanaBase::PonLimiteFila(fila, cual, entero);
}

void VentanaEstereo::FilaCambiada(int fila, CambioFila como) {
  if (como == CambioFila::Salida) return;
  // With the distance bounds at 10 and 500, a typed 700 is handled as 500. The clamped value is
  // what goes into `e`, whichever way the row was changed.
  const float valor = std::clamp(ValorDeFila(fila), LimiteDeFila(fila, Limite::Minimo), LimiteDeFila(fila, Limite::Maximo));
  if (fila == 0) {
    e.distancia = valor;
  } else if (fila == 1) {
    e.nivel = RedondeaEntero(valor);
    // A new level starts at its first figure, as the old figure number may not exist there. The
    // figure row is set to 1 further down to agree.
    e.figura = 1;
  } else if (fila == 2) {
    e.figura = RedondeaEntero(valor);
  }
  // Text that was typed or stepped is rewritten with the clamped value, so the row shows what is
  // in use. For the other kinds of change the row is not written here.
  if (como == CambioFila::Tecleado || como == CambioFila::Paso) PonValorFila(fila, valor);
  if (fila == 1) PonValorFila(2, 1);
  CargaPareja();
  // The figure row's upper bound and caption follow the level, and they are read after loading
  // because a failed load puts the previous level back.
  maximos[2] = static_cast<float>(std::max(1, e.figurasDelNivel()));
  LabelD[2].setText(palabraFigura + QStringLiteral(" (max. ") + QString::number(e.figurasDelNivel()) +
                    QLatin1Char(')'));
  MuestraPrevia();
}

// ================================ results ================================

void VentanaEstereo::TomaMedida() {
  // Replaces the previous snapshot. The report and the save read `e.medida`, not the live values,
  // so a change made after this call does not reach them until it is taken again.
  e.medida = MedidaActual(e);
  MuestraResultados();
}

void VentanaEstereo::MuestraResultados() {
  // Shows the snapshot, not the live state. Distance, level, figure and mode are always written,
  // while the two disparities and the size stay blank until `resultadosVisibles` is set, on
  // leaving the presentation or opening a result.
  const MedidaEstereo& m = e.medida;
  Resul[0].setText(QString::number(m.distancia));
  LabelR[4].setText(palabraNivel + QLatin1Char(' ') + QString::number(m.nivel) + QStringLiteral(" - ") +
                    palabraFigura + QLatin1Char(' ') + QString::number(m.figura));
  // The mode may come from a stored result, so it is checked before it is used as an index; a
  // number outside 0 to 8 gives an empty name.
  LabelR[5].setText(m.modo >= 0 && m.modo <= 8 ? nombresVista[static_cast<size_t>(m.modo)] : QString());
  if (e.resultadosVisibles) {
    Resul[1].setText(TextoDisparidad(m.disparidadX, separadorLocal));
    Resul[2].setText(TextoDisparidad(m.disparidadY, separadorLocal));
    Resul[3].setText(TextoSimple(m.tamanoFigura, separadorLocal));
  } else {
    for (int i = 1; i <= 3; ++i) Resul[i].setText(QString());
  }
}

// Takes the result's name off the title and makes a fresh snapshot. With nothing pending
// afterwards, CmdVuelve_Click ends the program without asking.
void VentanaEstereo::BorraResultados() {
  CmdPrograma.setText(texto(QStringLiteral("titulo")));
  TomaMedida();
  e.medidaPendiente = false;
}

// Builds a file name from the patient, the date, the present time and the doctor. Because the time
// is part of it, a later call may give another name, so whoever has shown a name to the user
// should save under the stored one. When no name can be made, the stored one is kept.
std::optional<QString> VentanaEstereo::NombraFichero() {
  const std::optional<QString> n = ::veq::NombraFichero(IDPaciente.text(), QDate::fromString(fechaInicio, Qt::ISODate),
                                                        platform::clock().now().time(), comunes.doctor);
  if (n) nombreResultado = *n;
  return n;
}

// Saves the last snapshot under `nombreResultado`; taking the one and choosing the other are left
// to the caller. It shows the outcome itself and returns false when nothing was stored.
bool VentanaEstereo::GrabaResultados() {
  QString error;
  const QString id = IDPaciente.text();
  if (id.isEmpty()) {
    messageBox(mensaje(1), MessageButtons::Ok, MessageIcon::Warning, def.programa, widget());
    return false;
  }
  // The checks run from left to right and stop at the first failure, so the folder is not created
  // for a patient or file name that has been refused.
  bool hecho = NombreSeguro(id) && NombreArchivoSeguro(nombreResultado) && QDir().mkpath(carpetaResultados);
  if (!hecho) error = QDir::toNativeSeparators(carpetaResultados + QLatin1Char('/') + nombreResultado);
  const QStringList informe = LineasInforme(e.medida, textosInforme, Dato[0].text(), QStringLiteral("G"));
  if (hecho)
    hecho = GrabaResultadoEstereo(carpetaResultados + QLatin1Char('/') + nombreResultado, id, nombreResultado,
                                  e.medida, informe, &error);
  if (!hecho) {
    MuestraMensaje(mensaje(7), error);
    mensajero.setEnabled(true);
    return false;
  }
  MuestraMensaje(mensaje(4), nombreResultado);
  mensajero.setEnabled(true);
  return true;
}

// Puts a stored result into `e` and on the screen. It returns false before touching `e` when the
// name is refused or the file cannot be read, so a failed call leaves the present state whole.
// Telling the user is left to the caller.
bool VentanaEstereo::LeeResultados(const QString& nombre) {
  if (!NombreArchivoSeguro(nombre)) return false;
  const std::optional<ResultadoEstereo> r = LeeResultadoEstereo(carpetaResultados + QLatin1Char('/') + nombre);
  if (!r) return false;
  MedidaEstereo m = r->medida;
  e.distancia = static_cast<float>(m.distancia);
  e.modo = m.modo;
  // A result may come from a larger library: a stored level 12 becomes 9 where 9 is the highest.
  // The figure is then limited by the count of the level just set, so the order of these two lines
  // matters.
  e.nivel = std::max(1, std::min(m.nivel, std::max(1, e.nivelMaximo)));
  e.figura = std::max(1, std::min(m.figura, std::max(1, e.FigurasDe(e.nivel))));
  m.nivel = e.nivel;
  m.figura = e.figura;
  PonMedida(e, m);
  CargaPareja();
  // A file that holds no figure size gets one worked out from the width of the loaded picture and
  // the stored offset, which is why the pair is loaded before this point.
  if (!r->conTamano) m.tamanoFigura = TamanoFiguraDe(picI.width(), m.tamanoExtra);
  e.tamanoFigura = m.tamanoFigura;
  e.medida = m;
  // The stored mode's row is marked; a side-by-side or unknown mode is previewed as "Original".
  MarcaModo();
  if (e.modo < 0 || e.modo > 5) e.modo = 0;
  MuestraVista();
  MuestraDatos();
  e.resultadosVisibles = true;
  // The previews above have taken snapshots of their own, some with the mode replaced by 0. The
  // snapshot is made once more here and given the stored mode back, so the panel names the mode
  // that was saved.
  e.medida = MedidaActual(e);
  e.medida.modo = m.modo;
  MuestraResultados();
  return true;
}

// Asks before saving. A patient is required, and the file name is chosen now so that the question
// can show it; CmdOKGraba_Click saves under that same name.
void VentanaEstereo::CmdGraba_Click() {
  CierraTodo();
  if (IDPaciente.text().isEmpty()) {
    messageBox(mensaje(1), MessageButtons::Ok, MessageIcon::Warning, def.programa, widget());
    return;
  }
  FrmGraba.setVisible(!FrmGraba.visible());
  if (!FrmGraba.visible()) return;
  if (!NombraFichero()) {
    FrmGraba.hide();
    messageBox(mensaje(1), MessageButtons::Ok, MessageIcon::Warning, def.programa, widget());
    return;
  }
  MensaG.setText(Centrado(mensaje(3), nombreResultado + QStringLiteral(" ?"), 20));
  FrmGraba.zOrder(0);
}

// Takes the measure at the moment of accepting but does not choose a new name, so the file gets
// the name the user has just agreed to. The title changes only after a successful save.
void VentanaEstereo::CmdOKGraba_Click() {
  TomaMedida();
  FrmGraba.hide();
  DaFocoEntra();
  if (!GrabaResultados()) return;
  CmdPrograma.setText(texto(QStringLiteral("titulo")) + QStringLiteral(" - ") + nombreResultado);
}

// Saves straight from the presentation, without a question. A new name is made at each press, so
// it does not reuse the name the last save was given.
void VentanaEstereo::CmdSaveF_Click() {
  TomaMedida();
  if (!NombraFichero()) {
    messageBox(mensaje(1), MessageButtons::Ok, MessageIcon::Warning, def.programa, widget());
    return;
  }
  GrabaResultados();
}

void VentanaEstereo::CmdLee_Click() {
  // Read before CierraTodo, which closes the search too; read afterwards it would say closed each
  // time, and the button could no longer toggle the panel.
  const bool abrir = !FrmBusca.visible();
  CierraTodo();
  if (!abrir) return;
  FrmBusca.show();
  FrmBusca.zOrder(0);
  OcultaDeslizador();
  // Clicking a file in the list loads it into `e` at once, so the state is kept here for Cancel to
  // bring back. It is taken before the mode is lowered to 5 below, so that Cancel returns a side
  // by side mode as well.
  guardado = GuardaEstado(e);
  if (e.modo > 5) {
    e.modo = 5;
    MuestraVista();
  }
  FileBusca.setText(QString());
  IDBusca.setText(IDPaciente.text());
  IDBusca.setFocus();
  BuscaFicheros();
}

// Lists the results of the patient typed, or those of all patients when the box is empty. Opening
// and deleting stay disabled until a row is clicked, since the chosen name has just been cleared.
void VentanaEstereo::BuscaFicheros() {
  CmdBasura.setEnabled(false);
  CmdOKLee.setEnabled(false);
  FileBusca.setText(QString());
  ListaFichBusca.clear();
  const QString id = IDBusca.text();
  QStringList nombres, ids;
  for (const QString& f : listFiles(carpetaResultados)) {
    // The patient is read from the file name itself. A file whose name yields none is not taken
    // for a result and is skipped.
    const std::optional<QString> suyo = IdDeResultado(f);
    if (!suyo) continue;
    if (id.isEmpty() || *suyo == id) {
      nombres << f;
      ids << *suyo;
    }
  }
  ficheros.clear();
  idsFicheros.clear();
  // The order comes as positions and is applied to both lists, so a file and its patient keep the
  // same index. The list box is filled in this order too, and ListaFichBusca_Click relies on that.
  for (qsizetype k : OrdenFicheros(nombres)) {
    ficheros << nombres[k];
    idsFicheros << ids[k];
  }
  for (const QString& f : ficheros) ListaFichBusca.addItem(f);
  ultimoFichero = static_cast<int>(ficheros.size()) - 1;
  // Listing without a patient does more than list: it also runs the update of the stored results
  // over the whole folder. With a patient typed, no file is touched.
  if (id.isEmpty() && !ficheros.isEmpty()) {
    MuestraMensaje(mensaje(28), mensaje(29));
    // The update runs in this same call and holds the event loop, so the message is drawn now, or
    // it would not be seen until the work was over.
    refresh();
    // Finds the picture width for a given level and figure by loading that pair from the library;
    // a pair that cannot be loaded gives no width. It leaves the pair on screen untouched.
    const auto ancho = [this](int nivel, int figura) -> std::optional<int> {
      const std::optional<ParEstereo> par = CargaPar(biblioteca, nivel, figura);
      if (!par) return std::nullopt;
      return par->izquierda.width();
    };
    omitidosLote = ActualizaResultados(carpetaResultados, ficheros, textosInforme, ancho);
    MuestraMensaje(mensaje(30));
    mensajero.setEnabled(true);
  }
}

// A click already loads the result as a preview, and the state from before the search stays in
// `guardado` until OK or Cancel. A click on no row is ignored.
void VentanaEstereo::ListaFichBusca_Click() {
  const int k = ListaFichBusca.listIndex();
  if (k < 0 || k >= ficheros.size()) return;
  const QString nombre = ficheros[k];
  IDBusca.setText(IdDeResultado(nombre).value_or(QString()));
  FileBusca.setText(nombre);
  CmdBasura.setEnabled(true);
  CmdOKLee.setEnabled(true);
  if (!LeeResultados(nombre)) {
    MuestraMensaje(mensaje(8), nombre);
    mensajero.setEnabled(true);
  }
}

void VentanaEstereo::CmdIniciaBusca_Click() {
  if (ultimaAyuda >= 0 && Ayuda.exists(ultimaAyuda + 1)) Ayuda[ultimaAyuda + 1].hide();
  BuscaFicheros();
}

// In the search panel's two boxes Esc empties the box and Enter lists again.
void VentanaEstereo::TeclaCajaBusca(TextBox& caja, int& k) {
  // Setting the key to 0 marks it as used, so it does not go on into the box.
  if (k == key::Escape) {
    caja.setText(QString());
    k = 0;
  } else if (k == key::Enter) {
    k = 0;
    BuscaFicheros();
  }
}

void VentanaEstereo::IDBusca_KeyPress(int& k) { TeclaCajaBusca(IDBusca, k); }

// The search panel is hidden and the snapshot dropped before the result is read, so nothing later
// can undo it by cancelling the search. The opened result counts as pending, so leaving the
// program asks whether to save.
void VentanaEstereo::CmdOKLee_Click() {
  const QString nombre = FileBusca.text();
  FrmBusca.hide();
  guardado.reset();
  if (!LeeResultados(nombre)) {
    MuestraMensaje(mensaje(8), nombre);
    mensajero.setEnabled(true);
    return;
  }
  nombreResultado = nombre;
  e.medidaPendiente = true;
  CmdPrograma.setText(texto(QStringLiteral("titulo")) + QStringLiteral(" - ") + nombre);
}

// Puts back the state from before the search. The pair is loaded after the restore because the
// pictures are not part of the saved state; they follow from its level and figure.
void VentanaEstereo::CmdCancelaBusca_Click() {
  FrmBusca.hide();
  if (guardado) RestauraEstado(e, *guardado);
  guardado.reset();
  CargaPareja();
  MarcaModo();
  e.resultadosVisibles = false;
  MuestraDatos();
  TomaMedida();
}

void VentanaEstereo::CmdBasura_Click() {
  const QString nombre = FileBusca.text();
  // The name is joined to the results folder to delete a file, so an empty or unsuitable one ends
  // here, before the question.
  if (nombre.isEmpty() || !NombreArchivoSeguro(nombre)) return;
  const MessageAnswer r = messageBox(mensaje(0) + QStringLiteral("\n") + nombre + QStringLiteral("?"),
                                     MessageButtons::OkCancel, MessageIcon::Question, def.programa, widget());
  const QString ruta = carpetaResultados + QLatin1Char('/') + nombre;
  // A file someone else removed meanwhile is gone as asked: only one still there failed.
  if (r == MessageAnswer::Ok && !QFile::remove(ruta) && QFileInfo::exists(ruta)) {
    MuestraMensaje(mensaje(7), nombre);
    mensajero.setEnabled(true);
  }
  // The list is built again whatever the answer was, which also clears the chosen name and
  // disables both buttons.
  BuscaFicheros();
}

// ================================ help, sounds, print, exit ================================

void VentanaEstereo::CierraTodo() {
  for (Image* a : Ayuda.elements()) a->hide();
  BinauralTrabajo.hide();
  BinauralPanel.hide();
  FrmGraba.hide();
  FrmPrefe.hide();
  FrmImprime.hide();
  CuadroFinal.hide();
  // The search is closed through its Cancel, not just hidden, so that a result being previewed
  // does not replace the user's state. Code that wants to change `e` should therefore call this
  // method first.
  if (FrmBusca.visible()) CmdCancelaBusca_Click();
}

// Each call shows the next slide. With four in the cycle, the first four calls show them in turn
// and the fifth shows none and starts over, so clicking through the help ends on the plain screen.
void VentanaEstereo::CmdAyuda_Click() {
  CierraTodo();
  if (ultimaAyuda < 0) return;
  if (diapositiva > ultimaAyuda) {
    diapositiva = 0;
    return;
  }
  Ayuda[diapositiva].show();
  Ayuda[diapositiva].zOrder(0);
  ++diapositiva;
}

void VentanaEstereo::Ayuda_Click(int) {
  FrmPrefe.hide();
  CmdAyuda_Click();
}

// The same action serves the work screen's list, number 0, and the control panel's. While a sound
// is playing, the button stops it and leaves the list closed; otherwise it toggles the list.
void VentanaEstereo::Binaural_Click(int lista) {
  ListBox& l = lista == 0 ? BinauralTrabajo : BinauralPanel;
  // The wanted state is read before anything is hidden, so a second click closes the list.
  const bool mostrar = !l.visible();
  FrmGraba.hide();
  FrmPrefe.hide();
  FrmImprime.hide();
  CuadroFinal.hide();
  l.setVisible(mostrar);
  if (mostrar) l.zOrder(0);
  if (binauralSonando) {
    mediaChannels().closeAll();
    soundPlayer().stop();
    binauralSonando = false;
    l.hide();
  }
}

// Starts the chosen sound in a loop. The flag is raised as the sound starts, because
// Binaural_Click uses it to know that its next click has to stop something.
void VentanaEstereo::BinauralElegido(int lista, int indice) {
  ListBox& l = lista == 0 ? BinauralTrabajo : BinauralPanel;
  l.hide();
  if (indice < 0 || indice >= static_cast<int>(binaurales.size())) return;
  binauralSonando = true;
  DaFocoEntra();
  const QString ruta = binaurales[static_cast<size_t>(indice)].second;
  // The alias is freed before it is used again, since opening a second file under an alias in use
  // fails. When nothing was open, the command's failure is ignored.
  sendMediaCommand(QStringLiteral("close music1 "));
  if (sendMediaCommand(QStringLiteral("open ") + Comillas(ruta) + QStringLiteral(" TYPE MPEGVideo alias music1 ")) !=
      MediaOk) {
    sendMediaCommand(QStringLiteral("close music1 "));
    // When the media device refuses the file, it is played as a plain sound, looped and without
    // waiting for it to end. Binaural_Click stops both the media channels and the sound player
    // because either may be in use.
    sndPlaySound(ruta, SoundLoop | SoundAsync);
    return;
  }
  sendMediaCommand(QStringLiteral("set music1 volume to 300"));
  sendMediaCommand(QStringLiteral("play music1 repeat"));
}

void VentanaEstereo::CmdImprime_Click() {
  const bool abrir = !FrmImprime.visible();
  CierraTodo();
  FrmImprime.setVisible(abrir);
  if (abrir) FrmImprime.zOrder(0);
}

// The print panel is hidden and the window redrawn before the capture, or the panel would appear
// in the printed picture. A failed capture is reported through the same path as a printer error.
void VentanaEstereo::CmdOKPrint_Click() {
  FrmImprime.hide();
  refresh();
  const QImage captura = CapturaVentana(widget(), 0, 0, px(width()), px(height()));
  PrintOutcome resultado;
  if (captura.isNull()) {
    resultado.error = QStringLiteral("the screen could not be captured");
  } else {
    // Printing also replaces what the user had on the clipboard with the captured picture.
    clearClipboard();
    copyImageToClipboard(captura);
    PrintSettings ajustes = defaultPrintSettings();
    ajustes.documentName = def.programa;
    resultado = printPicture(captura, PageOrientation::Landscape, true, ajustes);
  }
  InformaImpresion(*this, resultado);
}

// Leaves at once when no measure is pending. Otherwise it shows the question and returns, and the
// program goes on running until one of its buttons is used.
void VentanaEstereo::CmdVuelve_Click() {
  if (binauralSonando) mediaChannels().closeAll();
  CierraTodo();
  e.textoDisparidad = true;
  if (!e.medidaPendiente) {
    Termina();
    return;
  }
  // Without a usable name the question shows the patient's text in its place. CmdSiF_Click tries
  // to make the name again and refuses to save if there is still none.
  if (!NombraFichero()) nombreResultado = IDPaciente.text();
  LineaFinal[5].setText(nombreResultado + QStringLiteral(" ?"));
  CuadroFinal.show();
  CuadroFinal.zOrder(0);
}

void VentanaEstereo::CmdSiF_Click() {
  CuadroFinal.hide();
  // Nothing is saved without a patient, and the program stays so that nothing is lost.
  if (IDPaciente.text().isEmpty() || !NombraFichero()) {
    messageBox(mensaje(1), MessageButtons::Ok, MessageIcon::Warning, def.programa, widget());
    return;
  }
  // After a failed save the program stays open with the measure still pending, so the user can try
  // again.
  if (!GrabaResultados()) return;
  FrmGraba.hide();
  e.medidaPendiente = false;
  // The program does not end here, or the message that the result was saved would vanish unread.
  // TrasMensaje ends it afterwards.
  finTrasMensaje = true;
}

// ================================ layout ================================

void VentanaEstereo::ColocaPantalla() {
  // Each layout starts with a clean error, so a retry is judged on its own. The stage number goes
  // up as the parts are placed, and CompletaPantalla shows it when something fails.
  etapaPantalla = 0;
  errorPantalla.clear();
  VentanaBase::ColocaPantalla();
  etapaPantalla = 3;
  const double W = width(), H = height();
  const Color c1 = colores[1], c2 = colores[2], c3 = colores[3], c6 = colores[6];
  // The grey switch and the side switch at the left edge.
  Mgris.move(U, RedondeaEntero(3.5 * U), ladoMarco, ladoMarco);
  Mgris.setPicture(IconoBoton(Icono::Marco, px(ladoMarco)));
  LblGris.move(Mgris.left(), Mgris.top() + (ladoMarco - 300) / 2.0, ladoMarco, 300);
  LblGris.zOrder(0);
  Mdcha.move(U, Mgris.top() + 2 * U, ladoMarco, ladoMarco);
  Mdcha.setPicture(IconoBoton(Icono::Marco, px(ladoMarco)));
  CmdDcha.move(Mdcha.left() + (ladoMarco - ladoBoton) / 2.0, Mdcha.top() + (ladoMarco - ladoBoton) / 2.0, ladoBoton,
               ladoBoton);
  CmdDcha.zOrder(0);
  // The hover captions need the middle and the top at which to appear. They are worked out from
  // the frames just placed, so this has to follow the moves above.
  centroTexCmd[kHoverGris] = Mgris.left() + ladoMarco / 2.0;
  arribaTexCmd[kHoverGris] = Mgris.top() + ladoMarco;
  centroTexCmd[kHoverLado] = Mdcha.left() + ladoMarco / 2.0;
  arribaTexCmd[kHoverLado] = Mdcha.top() + ladoMarco + 15;
  // The results panel: distance, the two disparities, the size, then level and figure and mode.
  const double fila = altoFila;
  // Seven rows high: one for the heading, four for the values with their labels and two for the
  // full-width lines with level, figure and mode.
  FrmResultados.move(FrmResultados.left(), FrmDatos.top(), FrmResultados.width(), 7 * fila);
  LblResultados.move(0, 0, FrmResultados.width(), fila);
  for (int i = 0; i <= 3; ++i) {
    LabelR[i].move(120, (i + 1) * fila + (fila - 270) / 2, FrmResultados.width() * 0.55 - 120, 270);
    LabelR[i].setForeColor(c3);
    Resul[i].move(FrmResultados.width() * 0.58, (i + 1) * fila + (fila - 270) / 2, FrmResultados.width() * 0.38, 270);
    Resul[i].setBackColor(c1);
    Resul[i].setForeColor(c3);
  }
  Resul[4].hide();
  for (int i = 4; i <= 5; ++i) {
    LabelR[i].move(0, (i + 1) * fila + (fila - 270) / 2, FrmResultados.width(), 270);
    LabelR[i].setForeColor(c3);
  }
  // The mode list under the slider.
  FrmSeleccion.move(FrmDatos.left(), LinDes.top() + 2 * U, FrmDatos.width(), 9 * fila);
  FrmSeleccion.setBackColor(c1);
  LblSeleccion.move(0, (fila - 300) / 2, FrmDatos.width(), 300);
  LblSeleccion.setForeColor(rgb(233, 237, 244));
  Shape1[0].move(0, 0, FrmDatos.width(), fila);
  Shape1[0].setBackColor(c6);
  for (int i = 1; i <= 8; ++i) {
    // Mode row i - 1 lies on band i, under the heading in band 0. Odd and even bands take
    // different colours, and the label is raised so that its band does not hide it.
    Shape1[i].move(0, i * fila, FrmDatos.width(), fila);
    Shape1[i].setBackColor(i % 2 == 1 ? c1 : c2);
    Selecc[i - 1].move(240, i * fila + (fila - 270) / 2, FrmDatos.width() - 360, 270);
    Selecc[i - 1].zOrder(0);
  }
  LblSeleccion.zOrder(0);
  MarcaModo();
  // The control panel of the presentation screen, its buttons' pictures installed.
  etapaPantalla = 4;
  const double b = RedondeaEntero(1.2 * U), g = 60;
  // The panel holds four button columns with five gaps, plus 2400 twips for the level, figure and
  // size labels. In height it holds seven rows with eight gaps, plus a strip of 360 for the hover
  // caption.
  Teclado.move(8 * kTwipsPerPixel, 8 * kTwipsPerPixel, 4 * b + 5 * g + 2400, 7 * b + 8 * g + 360);
  // The panel's grid: column, row and width in cells of each button.
  const struct {
    Control* boton;
    int col, fil, ancho;
  } rejilla[] = {{&CmdUp, 1, 0, 1},      {&CmdIzq, 0, 1, 1},      {&CmdDer, 2, 1, 1},     {&CmdDown, 1, 2, 1},
                 {&CmdSwap, 3, 0, 1},    {&CmdLado, 3, 1, 1},     {&CmdExit, 3, 2, 1},    {&CmdCentro, 0, 3, 2},
                 {&Command1, 2, 3, 2},   {&CmdGrises, 0, 4, 2},   {&CmdFit, 2, 4, 1},     {&CmdCien, 3, 4, 1},
                 {&NivelMenos, 0, 5, 1}, {&NivelMas, 1, 5, 1},    {&FiguraMenos, 0, 6, 1}, {&FiguraMas, 1, 6, 1},
                 {&CmdSaveF, 2, 6, 1},   {&CmdBina, 3, 6, 1}};
  // A button two cells wide also covers the gap between them, so it ends flush with single ones:
  // its width is two buttons and one gap.
  for (const auto& r : rejilla)
    r.boton->move(g + r.col * (b + g), g + r.fil * (b + g), r.ancho * b + (r.ancho - 1) * g, b);
  colocaBotonesTeclado();
  LabelN.move(2 * (b + g) + g, 5 * (b + g) + g, 2 * b + 2400, b);
  LabelF.move(4 * (b + g) + g, 6 * (b + g) + g, 2400, b);
  LabelSize.move(4 * (b + g) + g, g, 2400, 300);
  LinTamano.move(4 * (b + g) + g, g + 360, 2200, 240);
  LinTamano.setPicture(IconoBoton(Icono::PistaDeslizador, QSize(px(2200), px(240))));
  // This is only a starting place, at the bar's left end. PreparaTamano later sets the knob by the
  // offset, reading the bar's position and width, so the bar has to be laid out first.
  DeslizaTamano.move(LinTamano.left(), LinTamano.top() - 120, 200, 480);
  DeslizaTamano.setPicture(IconoBoton(Icono::Deslizador, QSize(px(200), px(480))));
  // Called after the panel has its final width, which is needed to place it against the right
  // edge.
  ColocaTeclado();
  BinauralTrabajo.move(CmdBinaural.left() + Botones.left(), Botones.top() + Botones.height(), 3000, 2400);
  BinauralTrabajo.setBackColor(c1);
  BinauralTrabajo.setForeColor(c3);
  BinauralPanel.setBackColor(c1);
  BinauralPanel.setForeColor(c3);
  // The search panel at the right edge, at the parameter panel's top.
  if (errorPantalla.isEmpty()) etapaPantalla = 5;
  const double ancho = 5400, m = 120;
  FrmBusca.move(W - ancho - 120, FrmDatos.top(), ancho, 6000);
  FrmBusca.setBackColor(c1);
  LblBusca.move(0, 0, ancho, 360);
  LblBusca.setAlignment(2);
  LblBusca.setBackStyle(1);
  LblBusca.setBackColor(c6);
  LblBusca.setForeColor(rgb(233, 237, 244));
  if (!Label1.exists(3)) Label1.add(3).setText(QStringLiteral("ID:"));
  for (int i : {0, 3}) {
    Label1[i].setBackStyle(0);
    Label1[i].setForeColor(c3);
  }
  Label1[3].move(m, 480, 600, 300);
  IDBusca.move(720, 450, 3600, 330);
  CmdIniciaBusca.move(4440, 420, 840, 390);
  CmdIniciaBusca.setText(QStringLiteral("\u2315"));
  Label1[0].move(m, 900, 3000, 300);
  FileBusca.move(m, 1230, ancho - 2 * m, 330);
  ListaFichBusca.move(m, 1680, ancho - 2 * m, 3540);
  CmdOKLee.move(m, 5400, 1560, 420);
  CmdBasura.move(1920, 5400, 1560, 420);
  CmdCancelaBusca.move(3720, 5400, 1560, 420);
  Presentacion.move(0, 0, W, H);
  // The focus box is put just beyond the window's lower right corner and kept shown, because a
  // hidden control cannot hold the focus.
  Entra.move(W, H, 300, 300);
  Entra.show();
  Portada.move(0, 0, W, H);
  if (Portada.visible()) Portada.zOrder(0);
}

// Loads the panel buttons' pictures, each from a file named after its button. The first one that
// cannot be loaded ends the work with false, and its path is recorded unless an earlier layout
// error is already there. A name that matches no picture button is passed over.
bool VentanaEstereo::colocaBotonesTeclado() {
  const QString carpeta = rutas.carpetaPrograma + QLatin1String(CarpetaBotones3D) + QLatin1Char('/');
  for (const char* nombre : BotonesTeclado3D) {
    auto* boton = dynamic_cast<PictureButton*>(control(QString::fromLatin1(nombre)));
    const QString ruta = carpeta + QLatin1String(nombre) + QLatin1String(ExtensionBotones3D);
    if (boton && !boton->loadPicture(ruta)) {
      if (errorPantalla.isEmpty()) errorPantalla = QDir::toNativeSeparators(ruta);
      return false;
    }
  }
  return true;
}

// ================================ events ================================

void VentanaEstereo::conectaPropios() {
  RelojFinal.onTimer = [this] { RelojFinal_Timer(); };
  // With key preview on, the window sees a key before the control that has the focus, which the
  // handler below needs.
  setKeyPreview(true);
  KeyDown = [this](int& codigo, int) {
    if (!TeclaDelVisor()) return;
    // The code is copied and then cleared, so the viewer acts on the key and the focused control
    // does not receive it as well.
    const int k = codigo;
    codigo = 0;
    Tecla(k);
  };
  Presentacion.Click = [this] {
    Teclado.setVisible(!Teclado.visible());
    if (Teclado.visible()) Teclado.zOrder(0);
    BinauralPanel.hide();
    PresentaAnaglifo();
  };
  // Switching the theme needs a whole new layout, as the colours are assigned there, and then the
  // data again, since the icons, captions and preview are set by MuestraDatos.
  LblID.Click = [this] {
    flags.temaClaro = !flags.temaClaro;
    ColocaPantalla();
    MuestraDatos();
  };
  Entra.KeyPress = [](int& k) { k = 0; };  // nothing is ever typed into it
  CmdPrograma.Click = [this] { CierraTodo(); };
  CmdInicio.Click = [this] { CmdInicio_Click(); };
  CmdExit.Click = [this] { CmdExit_Click(); };
  // The four arrows move the shift by 4 at a time, with up and left negative. A shift takes part
  // in composing only, so the pair is not filtered again, unlike the eye order and grey switches
  // below.
  CmdUp.Click = [this] { e.desplazaY -= 4; PresentaAnaglifo(); };
  CmdDown.Click = [this] { e.desplazaY += 4; PresentaAnaglifo(); };
  CmdIzq.Click = [this] { e.desplazaX -= 4; PresentaAnaglifo(); };
  CmdDer.Click = [this] { e.desplazaX += 4; PresentaAnaglifo(); };
  CmdCentro.Click = [this] { e.desplazaX = 0; PresentaAnaglifo(); };
  Command1.Click = [this] { e.desplazaY = 0; PresentaAnaglifo(); };
  CmdSwap.Click = [this] { e.ordenOjos = !e.ordenOjos; redibuja(); };
  CmdGrises.Click = [this] { e.filtroGris = !e.filtroGris; redibuja(); };
  CmdFit.Click = [this] {
    e.ajusteActivo = !e.ajusteActivo;
    AjustaTamano();
    redibuja();
  };
  // Returns to offset 0 and leaves the fit switch as it was, so a fit that is on acts again the
  // next time AjustaTamano runs.
  CmdCien.Click = [this] {
    e.tamanoExtra = 0;
    PreparaTamano();
    redibuja();
  };
  CmdLado.Click = [this] {
    e.controlesIzquierda = !e.controlesIzquierda;
    ColocaTeclado();
    PresentaAnaglifo();
  };
  NivelMenos.Click = [this] { CambiaNivel(-1); };
  NivelMas.Click = [this] { CambiaNivel(1); };
  FiguraMenos.Click = [this] { CambiaFigura(-1); };
  FiguraMas.Click = [this] { CambiaFigura(1); };
  CmdSaveF.Click = [this] { CmdSaveF_Click(); };
  CmdBina.Click = [this] { Binaural_Click(1); };
  CmdBinaural.Click = [this] { Binaural_Click(0); };
  BinauralTrabajo.Click = [this] { BinauralElegido(0, BinauralTrabajo.listIndex()); };
  BinauralPanel.Click = [this] { BinauralElegido(1, BinauralPanel.listIndex()); };
  CmdExit.MouseMove = [this](int, int, double, double) { hoverPanel(kHoverSalida); };
  CmdSaveF.MouseMove = [this](int, int, double, double) { hoverPanel(kHoverGrabaPanel); };
  CmdBina.MouseMove = [this](int, int, double, double) { hoverPanel(kHoverBinauralPanel); };
  Teclado.MouseMove = [this](int, int, double, double) { hoverPanel(-1); };
  // Over the pair and the level step the exit and save captions go; the binaural one stays.
  const auto sinSalidaNiGraba = [this](int, int, double, double) {
    for (int i : {kHoverSalida, kHoverGrabaPanel}) TexTeclado[i].hide();
  };
  NivelMas.MouseMove = sinSalidaNiGraba;
  Presentacion.MouseMove = sinSalidaNiGraba;
  Mgris.MouseMove = [this](int, int, double, double) { hover(kHoverGris); };
  CmdDcha.MouseMove = [this](int, int, double, double) { hover(kHoverLado); };
  // The size knob.
  DeslizaTamano.MouseDown = [this](int, int, double x, double) {
    arrastreTamano = true;
    xArrastreTamano = x;
  };
  DeslizaTamano.MouseMove = [this](int, int, double x, double) {
    if (!arrastreTamano) return;
    const double s = LinTamano.width() / 1792.0;
    const double o = Redondea((LinTamano.left() * 1792 + LinTamano.width() * 768) / 1792.0) -
                     std::floor(Redondea(DeslizaTamano.width()) / 2);
    const double izquierda = DeslizaTamano.left() + (x - xArrastreTamano);
    // The reverse of PreparaTamano: the knob's wanted left edge is turned back into an offset. On
    // a bar of 2200 twips, a drag of 123 to the right from offset 0 gives 123 / 1.23, about 100.
    // The clamp holds a drag beyond the bar's ends at the extreme offsets.
    const double v = std::clamp((izquierda - o) / s, double(TamanoExtraMinimo), double(TamanoExtraMaximo));
    tamano(RedondeaEntero(v));
  };
  DeslizaTamano.MouseUp = [this](int, int, double, double) {
    arrastreTamano = false;
    OcultaDeslizador();
  };
  // Work screen.
  Selecc.Click = [this](int i) { CambiaModo(i); };
  FrmSeleccion.MouseDown = [this](int, int, double, double y) {
    // The frame's height is divided into nine equal bands, so a click beside a label works as
    // well. At two and a half bands down the result is 2, which is mode 1; band 0 is the heading
    // and does nothing.
    const int r = static_cast<int>(std::floor(9 * y / FrmSeleccion.height()));
    if (r >= 1) CambiaModo(r - 1);
  };
  const auto gris = [this] {
    e.filtroGris = !e.filtroGris;
    // On the work screen MuestraDatos is enough for the grey switch, because it also draws the
    // preview, which filters again in the modes that use filters.
    MuestraDatos();
  };
  Mgris.Click = gris;
  LblGris.Click = gris;
  Pizarra.Click = [this] { Pizarra.hide(); };
  CmdDcha.Click = [this] {
    e.controlesIzquierda = !e.controlesIzquierda;
    MuestraDatos();
  };
  CmdBorra.Click = [this] {
    CierraTodo();
    e.resultadosVisibles = false;
    BorraResultados();
  };
  CmdGraba.Click = [this] { CmdGraba_Click(); };
  CmdOKGraba.Click = [this] { CmdOKGraba_Click(); };
  CmdCancelaG.Click = [this] {
    FrmGraba.hide();
    DaFocoEntra();
  };
  CmdLee.Click = [this] { CmdLee_Click(); };
  FileBusca.KeyPress = [this](int& k) { TeclaCajaBusca(FileBusca, k); };
  CmdPrefe.Click = [this] {
    const bool abrir = !FrmPrefe.visible();
    CierraTodo();
    FrmPrefe.setVisible(abrir);
    if (abrir) FrmPrefe.zOrder(0);
  };
  CmdOKPrefe.Click = [this] { GrabaPreferencias(); };
  CmdCancelPrefe.Click = [this] { FrmPrefe.hide(); };
  CmdAyuda.Click = [this] { CmdAyuda_Click(); };
  Ayuda.Click = [this](int i) { Ayuda_Click(i); };
  // The right button puts away the slide it is pressed on, without moving on to another.
  Ayuda.MouseDown = [this](int i, int button, int, double, double) {
    if (button == 2 && Ayuda.exists(i)) Ayuda[i].hide();
  };
  Funciones.Click = [this] { Funciones.hide(); };
  CmdImprime.Click = [this] { CmdImprime_Click(); };
  CmdOKPrint.Click = [this] { CmdOKPrint_Click(); };
  CmdCancelP.Click = [this] { FrmImprime.hide(); };
  CmdVuelve.Click = [this] { CmdVuelve_Click(); };
  CmdSiF.Click = [this] { CmdSiF_Click(); };
  // Declining to save ends the program at once, and the pending measure is dropped.
  CmdNoF.Click = [this] { Termina(); };
  CmdCancelF.Click = [this] {
    CuadroFinal.hide();
    DaFocoEntra();
  };
}

}  // namespace veq
