// The cover's layout and theme, the message panel, the language, the calendar and the help
// pages.
#include <QImageReader>
#include <QTime>
#include <algorithm>
#include <cmath>

#include "common/calendario.h"
#include "common/textos_plataforma.h"
#include "hub/iconos_hub.h"
#include "hub/ventana_hub.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace veq {

namespace {
constexpr platform::Color kBlanco = platform::rgb(255, 255, 255);
constexpr platform::Color kNegro = platform::rgb(0, 0, 0);
constexpr platform::Color kRojo = platform::rgb(255, 0, 0);
constexpr platform::Color kAzul = platform::rgb(0, 0, 255);
constexpr platform::Color kAmarillo = platform::rgb(255, 255, 0);
}  // namespace

// Places the cover's controls in twips from the window's current size, connects their clicks, and
// then lets the other screens lay themselves out. Pictures are painted in pixels, so their twips
// are converted first and the image has the size of its control.
void VentanaHub::ColocaPortada() {
  const double W = width(), H = height();
  Portada.move(0, 0, W, H);
  Portada.setBorderStyle(0);
  // The emblem, scaled into a fifth of the height and a quarter of the width.
  const double lado = std::min(H / 5, W / 4);
  ImgEscudo.setStretch(true);
  ImgEscudo.setPicture(PintaImagenHub(ImagenHub::Escudo, QSize(platform::twipsToPixels(lado), platform::twipsToPixels(lado))));
  ImgEscudo.move((W - lado) / 2, H / 30, lado, lado);
  Titulin.setBackStyle(0);
  Titulin.setAlignment(2);
  Titulin.setFontName(QStringLiteral("Arial"));
  Titulin.setFontSize(28);
  Titulin.setFontBold(true);
  Titulin.move(0, H / 5 + 500, W, 800);
  Titulin.hide();
  // The current patient, top left.
  const double ladoPID = std::floor(H / 14);
  PID0.setStretch(true);
  PID0.setPicture(PintaImagenHub(ImagenHub::Paciente, QSize(platform::twipsToPixels(ladoPID), platform::twipsToPixels(ladoPID))));
  PID0.move(ladoPID / 2, ladoPID / 2, ladoPID, ladoPID);
  PID0.hide();
  TDNI.setBackStyle(0);
  TDNI.setFontName(QStringLiteral("Arial"));
  TDNI.setFontSize(16);
  TDNI.setFontBold(true);
  TDNI.move(PID0.left() + ladoPID * 1.3, PID0.top() + ladoPID / 4, 4000, 480);
  TDNI.Click = [this] { TDNI_Click(); };
  TDoctor.setBackStyle(0);
  TDoctor.setFontName(QStringLiteral("Arial"));
  TDoctor.setFontSize(12);
  // The date box, top right, with the help picture above it.
  CFecha.move(0, 0, 2400, 480);
  // The first move only gives the box its size, which this one reads back: the left edge lands at
  // W - 4800 and the top at 1440. The help picture below is placed from these, at a top of 1440 -
  // 720 - 120 = 600.
  CFecha.move(W - 2 * CFecha.width(), 3 * CFecha.height(), 2400, 480);
  CFecha.setBorderStyle(1);
  TFecha.setBackStyle(0);
  TFecha.setAlignment(2);
  TFecha.setFontName(QStringLiteral("Arial"));
  TFecha.setFontSize(14);
  TFecha.setFontBold(true);
  TFecha.move(0, 60, CFecha.width(), 420);
  TFecha.setCaption(fechaTexto_);
  TFecha.Click = [this] { MuestraAgenda(); };
  CFecha.Click = [this] { MuestraAgenda(); };
  const double ladoAyuda = 720;
  AyudaP.setStretch(true);
  AyudaP.setPicture(PintaImagenHub(ImagenHub::Ayuda, QSize(platform::twipsToPixels(ladoAyuda), platform::twipsToPixels(ladoAyuda))));
  AyudaP.move(CFecha.left() + (CFecha.width() - ladoAyuda) / 2, CFecha.top() - ladoAyuda - 120, ladoAyuda, ladoAyuda);
  AyudaP.Click = [this] { Interr_Click(); };
  Interr.hide();  // the picture above the date does its work
  Interr.setCaption(QStringLiteral("  ?  "));
  Interr.Click = [this] { Interr_Click(); };

  // The message panel, centred.
  Mensaje.move((W - 9000) / 2, (H - 1800) / 2, 9000, 1800);
  Mensaje.setBorderStyle(1);
  for (int i = 0; i < 3; ++i) {
    // An existing line is reused, so the layout can run again without adding an element twice. The
    // three lines start at 240, 690 and 1140 twips.
    platform::Label& l = Linea.exists(i) ? Linea[i] : Linea.add(i);
    l.setBackStyle(0);
    l.setAlignment(2);
    l.setFontName(QStringLiteral("Arial"));
    l.setFontSize(14);
    l.setFontBold(true);
    l.move(120, 240 + i * 450, 9000 - 240, 420);
    // A text wider than the panel wraps, and the line grows to show all of it.
    l.setWordWrap(true);
    l.setAutoSize(true);
  }
  Mensaje.hide();

  // The screens behind the code: their own Parts fill them; the title leaves them.
  for (platform::PictureBox* p : {&Gestion, &Preferen}) {
    // Both screens cover the whole window and start hidden, which leaves the cover in view.
    p->move(0, 0, W, H);
    p->hide();
  }
  for (platform::Label* l : {&Lab5, &Lab4}) {
    l->setBackStyle(0);
    l->setAlignment(2);
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(20);
    l->setFontBold(true);
    l->move(0, 360, W, 600);
    l->Click = [this] { VuelvePortada(); };
  }
  Ayuda.MouseDown = [this](int i, int b, int, double, double) { Ayuda_MouseDown(i, b); };
  // Comes last because Gestion and Preferen, which hold controls of those screens, must already
  // have their size.
  ColocaPantallas();
}

// Spreads the theme over the cover, the access code panel, the calendar and the messages: entry 1
// is the text, 2 the panels, 3 the cover and the input boxes. The other screens follow at the end,
// so one call repaints the whole interface.
void VentanaHub::ColoresInterfaz() {
  const platform::Color texto = ColoresTema[1], panel = ColoresTema[2], portada = ColoresTema[3];
  setBackColor(portada);
  Portada.setBackColor(portada);
  for (platform::Label* l : {&Titulin, &TDNI, &LblMes, &LblHora, &Lab5, &Lab4}) l->setForeColor(texto);
  CFecha.setBackColor(portada);
  TFecha.setForeColor(texto);
  Gestion.setBackColor(panel);
  Preferen.setBackColor(panel);
  FrmClave.setBackColor(panel);
  Teclado.setBackColor(panel);
  for (auto* l : LblClave.elements()) l->setForeColor(texto);
  for (auto* t : Clave.elements()) {
    t->setBackColor(portada);
    t->setForeColor(texto);
    t->setBorderStyle(0);
  }
  Mensaje.setBackColor(panel);
  for (auto* l : Linea.elements()) l->setForeColor(texto);
  Agenda.setBackColor(panel);
  ColoresPantallas();
}

// Shows up to three lines over everything else and starts the timer that takes them away. An empty
// text hides its line but leaves the others where they are: with only the middle text given, it
// stands at 690.
void VentanaHub::MuestraMensaje(const QString& linea0, const QString& linea1, const QString& linea2) {
  const std::array<const QString*, 3> lineas{&linea0, &linea1, &linea2};
  for (int i = 0; i < 3; ++i) {
    Linea[i].setCaption(*lineas[static_cast<size_t>(i)]);
    Linea[i].setVisible(!lineas[static_cast<size_t>(i)]->isEmpty());
  }
  // Each line keeps its place unless the one above it grew; the panel grows with them and
  // stays centred.
  double fin = 0;
  for (int i = 0; i < 3; ++i) {
    platform::Label& l = Linea[i];
    if (!l.visible()) continue;
    l.setTop(std::max(240.0 + i * 450, fin));
    fin = l.top() + l.height() + 30;
  }
  const double alto = std::max(1800.0, fin + 240);
  Mensaje.move(Mensaje.left(), std::floor((height() - alto) / 2), Mensaje.width(), alto);
  Mensaje.show();
  Mensaje.zOrder(0);
  // Turned off before it is turned on, so that a timer still running for an earlier message begins
  // its interval anew for this one.
  mensajero.setEnabled(false);
  mensajero.setEnabled(true);
}

// Runs once per message, as it switches its own timer off. When the hub has started on default
// preferences, the first message to time out also writes them to disk; porDefecto_ is cleared
// beforehand, so a failed write is reported but not tried again from here.
void VentanaHub::mensajero_Timer() {
  mensajero.setEnabled(false);
  Mensaje.hide();
  if (!porDefecto_) return;
  porDefecto_ = false;
  QString error;
  // The field test's file is the hub's to write only when it could not be read.
  if (campo_.porDefecto && !GrabaPrefeCampo(rutas_.carpetaPref + QLatin1String(ArchivoPrefeCampo), campo_, &error))
    AvisaEscritura(error);
  // The current patient goes into a copy, so gabor_ in memory stays as it was.
  PreferenciasGabor g = gabor_;
  g.paciente = paciente_;
  if (!GrabaPrefeOvrin(rutas_.carpetaPref + QLatin1String(ArchivoPrefeOvrin), g, &error)) AvisaEscritura(error);
}

// ---- language -----------------------------------------------------------------------------

bool VentanaHub::CargaIdioma() {
  // Reads the texts of prefe_.idioma. Without them the hub cannot go on: it reports the error,
  // asks to end with code 1 and returns false, and the caller must then do nothing more.
  std::optional<TextosHub> t = CargaTextosHub(rutas_.carpetaPref, prefe_.idioma);
  if (!t) {
    platform::messageBox(QStringLiteral("Error en idioma"), platform::MessageButtons::Ok, platform::MessageIcon::Critical);
    Termina(1);
    return false;
  }
  // The texts must be in place before the next steps: AplicaTextos writes them on the controls,
  // and CargaDiapositivas takes the name of the help folder from them.
  textos_ = *t;
  FijaTextosPlataforma(prefe_.idioma);
  AplicaTextos();
  CargaDiapositivas();
  // Tells the user that defaults are in use, with the damaged copy's name on the third line if
  // there is one. When this message times out, mensajero_Timer writes the files.
  if (porDefecto_)
    MuestraMensaje(QString(), textos_.mensajes[30],
                   copiaDanada_.isEmpty() ? QString() : textos_.carga.copia.arg(copiaDanada_));
  return true;
}

// The loops stop at the first control that does not exist yet, so texts can be applied before the
// menu, the code panel or the calendar has been built.
void VentanaHub::AplicaTextos() {
  for (int i = 0; i < NumeroBotonesMenu && TextoB.exists(i); ++i)
    TextoB[i].setCaption(textos_.menu[static_cast<size_t>(i)]);
  Titulin.setCaption(textos_.titulo);
  Titulin.show();
  for (int i = 0; i < 5 && LblClave.exists(i); ++i) LblClave[i].setCaption(textos_.clave[static_cast<size_t>(i)]);
  Lab5.setCaption(textos_.menu[0]);
  Lab4.setCaption(textos_.menu[1]);
  for (int i = 0; i < 7 && LblS.exists(i); ++i) LblS[i].setCaption(textos_.diasSemana[static_cast<size_t>(i)]);
  // An open calendar is drawn again because both its month name and the layout from DisponeMes
  // depend on the language.
  if (Agenda.visible()) DibujaMes();
  AplicaTextosPantallas();
}

// Ignores a negative index or the language already in use. The notice is still in the old
// language, since textos_ is replaced only by CargaIdioma; once loading is done the notice is
// removed at once instead of waiting for its timer.
void VentanaHub::cambiaIdioma(int idioma) {
  if (idioma == prefe_.idioma || idioma < 0) return;
  prefe_.idioma = idioma;
  MuestraMensaje(QString(), textos_.mensajes[33], QString());
  if (!CargaIdioma()) return;
  Mensaje.hide();
  mensajero.setEnabled(false);
}

// ---- help pages ---------------------------------------------------------------------------

// The slides of the language's help folder, numbered in their top right corner. A missing
// folder or slide leaves the hub without help pages instead of ending it.
void VentanaHub::CargaDiapositivas() {
  const QString carpeta = rutas_.carpetaPrograma + textos_.carpetaAyuda + QStringLiteral("/VEQOvrin4");
  int n = 0;
  // Counts the names that begin with "Diapo" in either case. This is the upper limit of the loop
  // below and the total shown in the page marks.
  for (const QString& f : platform::listFiles(carpeta))
    if (f.left(5).compare(QLatin1String("Diapo"), Qt::CaseInsensitive) == 0) ++n;
  for (auto* a : Ayuda.elements()) a->hide();
  int cargadas = 0;
  for (int k = 1; k <= n; ++k) {
    const QString archivo = platform::findCaseInsensitive(carpeta, QStringLiteral("Diapositiva%1.jpg").arg(k));
    QImage imagen;
    // Stops at the first slide that is missing or unreadable, so the page indexes run from 0
    // without gaps: if slide 3 is absent, pages 0 and 1 remain.
    if (archivo.isEmpty() || !imagen.load(archivo)) break;
    platform::PictureBox& p = Ayuda.exists(k - 1) ? Ayuda[k - 1] : Ayuda.add(k - 1);
    p.hide();
    const double w = platform::pixelsToTwips(imagen.width()), h = platform::pixelsToTwips(imagen.height());
    p.move((width() - w) / 2, (height() - h) / 2, w, h);
    p.setPicture(imagen);
    const QString marca = QStringLiteral("%1 / %2").arg(k).arg(n);
    p.canvas().setForeColor(Qt::black);
    // The mark's width is estimated at 140 twips per character, plus a margin of 120: "3 / 12" has
    // 6 characters and starts 960 twips from the right edge.
    p.canvas().moveTo(w - marca.size() * 140 - 120, 120);
    p.canvas().print(marca);
    p.zOrder(0);
    ++cargadas;
  }
  // Removes pages left from a language with more slides: after 8 pages, a set of 5 unloads indexes
  // 5 to 7.
  for (int k = cargadas; k <= Ayuda.ubound(); ++k) Ayuda.unload(k);
  numeroPaginas_ = cargadas;
  ayudaAbierta_ = false;
}

// Remembers the page and brings it to the front. It does not hide the page shown before;
// Ayuda_MouseDown does that first.
void VentanaHub::MuestraAyuda(int pagina) {
  if (!Ayuda.exists(pagina)) return;
  paginaAyuda_ = pagina;
  Ayuda[pagina].show();
  Ayuda[pagina].zOrder(0);
}

// Opens the given page or closes the help. When closing, the page to hide is the remembered one,
// as the user may have moved on from the page that was opened.
void VentanaHub::AlternaAyuda(int pagina) {
  ayudaAbierta_ = !ayudaAbierta_;
  if (ayudaAbierta_)
    MuestraAyuda(pagina);
  else if (Ayuda.exists(paginaAyuda_))
    Ayuda[paginaAyuda_].hide();
}

void VentanaHub::Interr_Click() {
  // Leaves before the toggle, so that ayudaAbierta_ does not become true with no page to show.
  if (numeroPaginas_ == 0) return;
  AlternaAyuda(0);
}

void VentanaHub::Ayuda_MouseDown(int index, int button) {
  // Left (1) and middle (4) go forward and wrap round: of 5 pages, index 4 is followed by 0. Right
  // (2) closes the help, and clearing the flag makes the next click on the help picture open it
  // again.
  if (button == 1 || button == 4) {
    if (Ayuda.exists(paginaAyuda_)) Ayuda[paginaAyuda_].hide();
    MuestraAyuda(paginaAyuda_ + 1 < numeroPaginas_ ? paginaAyuda_ + 1 : 0);
  } else if (button == 2) {
    if (Ayuda.exists(index)) Ayuda[index].hide();
    ayudaAbierta_ = false;
  }
}

// The "ID:" label switches the menu buttons between square and round.
void VentanaHub::TDNI_Click() {
  formaRedonda_ = !formaRedonda_;
  for (auto* b : Boton.elements())
    b->setPicture(PintaImagenHub(formaRedonda_ ? ImagenHub::BotonRedondo : ImagenHub::BotonCuadrado,
                                 QSize(platform::twipsToPixels(b->width()), platform::twipsToPixels(b->height()))));
  refresh();
}

// ---- calendar -----------------------------------------------------------------------------

void VentanaHub::PreparaAgenda() {
  // Seven day columns with a margin of 120 twips on each side, the same margin MesP is placed
  // with.
  const double ancho = 7 * AnchoColumnaDia + 240;
  Agenda.move(0, 0, ancho, 2700 + 1500);
  Agenda.setBorderStyle(1);
  Agenda.hide();
  CmdMesMenos.move(120, 120, 480, 420);
  CmdMesMenos.setCaption(QStringLiteral("<"));
  CmdMesMas.move(ancho - 600, 120, 480, 420);
  CmdMesMas.setCaption(QStringLiteral(">"));
  CmdMesMenos.Click = [this] { CmdMesMenos_Click(); };
  CmdMesMas.Click = [this] { CmdMesMas_Click(); };
  for (platform::Label* l : {&LblMes, &LblHora}) {
    l->setBackStyle(0);
    l->setAlignment(2);
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(11);
    l->setFontBold(true);
  }
  LblMes.move(600, 180, ancho - 1200, 360);
  MesP.move(120, 660, 7 * AnchoColumnaDia, 2300);
  MesP.setBackColor(kBlanco);
  for (int i = 0; i < 7; ++i) {
    platform::Label& l = LblS.exists(i) ? LblS[i] : LblS.add(i);
    l.move(i * AnchoColumnaDia, 0, AnchoColumnaDia, AltoFilaDia);
    l.setAlignment(2);
    l.setFontName(QStringLiteral("Arial"));
    l.setFontBold(true);
    l.setBackColor(platform::rgb(220, 220, 235));
  }
  // The index is the day of the month, so there is no element 0. The 31 labels are made once;
  // DibujaMes then places, colours and hides them for each month.
  Dias.add(1);
  Dias[1].setAlignment(2);
  Dias[1].setFontName(QStringLiteral("Arial"));
  Dias[1].setBackColor(kBlanco);
  Dias[1].setForeColor(kNegro);
  Dias[1].move(0, AltoFilaDia, AnchoColumnaDia, AltoFilaDia);
  for (int d = 2; d <= 31; ++d) Dias.load(d);
  LblHora.move(120, 660 + 2700 + 120, ancho - 240, 360);
}

// Opens or closes the calendar under the date box. Each opening goes back to the month of hoy_,
// whatever month was last browsed, and reads the clock once, so 9:05 shows as "09h05m" and does
// not advance while the calendar stays open.
void VentanaHub::MuestraAgenda() {
  Agenda.setVisible(!Agenda.visible());
  if (!Agenda.visible()) return;
  Agenda.move(CFecha.left() + (CFecha.width() - Agenda.width()) / 2, CFecha.top() + CFecha.height(), Agenda.width(),
              Agenda.height());
  Agenda.zOrder(0);
  anioAgenda_ = hoy_.year();
  mesAgenda_ = hoy_.month();
  DibujaMes();
  const QTime ahora = platform::clock().now().time();
  LblHora.setCaption(QStringLiteral("%1h%2m").arg(ahora.hour(), 2, 10, QLatin1Char('0')).arg(ahora.minute(), 2, 10, QLatin1Char('0')));
}

// Redraws the month in anioAgenda_ and mesAgenda_, which must be within 1 to 12 because it indexes
// the month names. DisponeMes works out the cells, and the labels past the month's last day are
// hidden.
void VentanaHub::DibujaMes() {
  const DisposicionMes mes = DisponeMes(anioAgenda_, mesAgenda_, prefe_.idioma == 1, hoy_.year(), hoy_.month(), hoy_.day());
  LblMes.setCaption(textos_.meses[static_cast<size_t>(mesAgenda_ - 1)] + QLatin1Char(' ') + QString::number(anioAgenda_));
  for (int i = 0; i < 7; ++i) LblS[i].setForeColor(i + 1 == mes.columnaDomingo ? kRojo : kNegro);
  for (int d = 1; d <= 31; ++d) {
    platform::Label& l = Dias[d];
    if (d > mes.dias) {
      l.hide();
      continue;
    }
    const CeldaDia& c = mes.celdas[static_cast<size_t>(d)];
    // Columns count from 1, and the top row belongs to the weekday names: a cell with columna 3
    // and fila 0 goes to x = 2 * AnchoColumnaDia, y = AltoFilaDia.
    l.move((c.columna - 1) * AnchoColumnaDia, (c.fila + 1) * AltoFilaDia, AnchoColumnaDia, AltoFilaDia);
    l.setCaption(QString::number(d));
    l.setBackColor(c.hoy ? kAmarillo : kBlanco);
    // Red takes precedence over the blue of today, which can still be told by its yellow
    // background.
    l.setForeColor(c.rojo ? kRojo : c.hoy ? kAzul : kNegro);
    l.show();
  }
  MesP.setHeight(mes.altoTwips);
}

void VentanaHub::CmdMesMas_Click() {
  // Wraps from December to January of the next year before drawing, which keeps mesAgenda_ a valid
  // index.
  if (++mesAgenda_ > 12) {
    mesAgenda_ = 1;
    ++anioAgenda_;
  }
  DibujaMes();
}

void VentanaHub::CmdMesMenos_Click() {
  if (--mesAgenda_ < 1) {
    mesAgenda_ = 12;
    --anioAgenda_;
  }
  DibujaMes();
}

}  // namespace veq
