// Printing the window and the progress screen, the help slides, and leaving the program.
#include "shell/impresion.h"

#include "common/numeros.h"
#include "common/rutas.h"
#include "platform/capture.h"
#include "platform/files.h"
#include "platform/media.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "shell/cajas.h"
#include "shell/ventana_prueba.h"

#include <QDebug>
#include <QDir>
#include <QImage>
#include <cmath>
#include <functional>

namespace veq {

using namespace platform;

void RellenaCurva(Canvas& lienzo, double x, double y, Color color, std::optional<Color> borde) {
  const int px = lienzo.pixelX(x);
  const int py = lienzo.pixelY(y);
  // The test runs on the converted pixel, so a point off the canvas paints nothing and the seed
  // colour read below comes from a real pixel.
  if (!lienzo.contains(px, py)) return;
  // Style and colour are saved here and put back after the fill, so shapes the caller draws next
  // keep their own fill.
  const FillStyle estilo = lienzo.fillStyle();
  const QColor relleno = lienzo.fillColor();
  lienzo.setFillStyle(FillStyle::Solid);
  lienzo.setFillColor(toQColor(color));
  if (borde)
    lienzo.floodFill(px, py, toQColor(*borde), FloodMode::Border);
  else
    lienzo.floodFill(px, py, QColor(lienzo.pixel(px, py)), FloodMode::Surface);
  lienzo.setFillStyle(estilo);
  lienzo.setFillColor(relleno);
}

QImage CapturaVentana(QWidget* ventana, int izquierda, int arriba, int ancho, int alto) {
  // Sizes of zero or less reach this point from CapturaAlPortapapeles, which takes 4 pixels off
  // each side: a panel 60 twips wide is 4 pixels, leaving 0. The null picture is then reported as
  // a failed print.
  if (!ventana || ancho <= 0 || alto <= 0) return {};
  return captureWidget(ventana, QRect(izquierda, arriba, ancho, alto));
}

namespace {

// Language 0 gives the Spanish text and every other value the English one.
QString Idiomatico(const VentanaBase& v, const char* espanol, const char* ingles) {
  return QString::fromUtf8(v.comunes.idioma == 0 ? espanol : ingles);
}

}  // namespace

namespace {

// One pixel counts as 15 twips, so 9600 twips give 640 pixels; halves round away from zero.
int Pixeles(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// A window's or panel's picture, less 4 pixels each way, left on the clipboard (it stays there).
QImage CapturaAlPortapapeles(QWidget* w, double anchoTwips, double altoTwips) {
  // Emptied before the capture, so that a failed one does not leave an earlier picture to be
  // pasted in its place.
  clearClipboard();
  const QImage captura = CapturaVentana(w, 0, 0, Pixeles(anchoTwips) - 4, Pixeles(altoTwips) - 4);
  if (!captura.isNull()) copyImageToClipboard(captura);
  return captura;
}

// Prints a captured picture on a landscape page named after the program, `coloca` setting the
// page's scale and painting it, and says where the page went.
void ImprimeEnPagina(VentanaBase& v, const QImage& captura, const std::function<void(PrintJob&)>& coloca) {
  // No print job is opened for a null picture: only the error text is filled in, and the result
  // still goes through InformaImpresion like that of a real page.
  PrintOutcome resultado;
  if (captura.isNull()) {
    resultado.error = QStringLiteral("the screen could not be captured");
  } else {
    PrintSettings ajustes = defaultPrintSettings();
    ajustes.documentName = v.def.programa;
    PrintJob trabajo(PageOrientation::Landscape, ajustes);
    // Runs once, while the job is open and before endDoc. It must set the scale before painting,
    // because the picture's place and size are given in that scale.
    coloca(trabajo);
    resultado = trabajo.endDoc();
  }
  InformaImpresion(v, resultado);
}

// Prints a captured picture over the whole landscape page, scaled from the captured area's
// size in twips.
void ImprimeCaptura(VentanaBase& v, const QImage& captura, double anchoTwips, double altoTwips) {
  // The picture is 4 pixels smaller each way than the area the scale stands for, so it is
  // stretched a little: for 9600 twips, 636 captured pixels cover the width of 640.
  ImprimeEnPagina(v, captura, [&](PrintJob& trabajo) {
    trabajo.setScale(0, 0, anchoTwips, altoTwips);
    trabajo.paintPicture(captura, 0, 0, anchoTwips, altoTwips);
  });
}

}  // namespace

// With W 12000, H 6000 and e 1.5 the window is wider than the page (2 > 1.5): the scale becomes
// 12000 by 8000, with 1000 above and below. With 9000 by 9000 the scale becomes 13500 by 9000,
// with 2250 at each side.
EncajePagina EncajeApaisado(double W, double H, double e) {
  EncajePagina r{W, H, 0, 0, W, H};
  if (W / H > e) {
    r.altoEscala = RedondeaEntero(W / e);
    r.arriba = std::floor((r.altoEscala - H) / 2);
  } else {
    r.anchoEscala = RedondeaEntero(H * e);
    r.izquierda = std::floor((r.anchoEscala - W) / 2);
  }
  // Size is taken from the margins rather than from W and H, so an odd remainder goes to the
  // picture: a scale height of 8001 for an H of 6000 gives margins of 1000 and a picture 6001
  // high.
  r.ancho = r.anchoEscala - 2 * r.izquierda;
  r.alto = r.altoEscala - 2 * r.arriba;
  return r;
}

void ImprimeVentanaApaisada(VentanaBase& v, ReglaEncaje encaje) {
  const QImage captura = CapturaAlPortapapeles(v.widget(), v.width(), v.height());
  ImprimeEnPagina(v, captura, [&](PrintJob& trabajo) {
    // A page that reports no height counts as square, which avoids a division by zero. The fit
    // gets the window's full size, without the 4 pixels trimmed from the capture.
    const double e = trabajo.pageHeightTwips() > 0 ? trabajo.pageWidthTwips() / trabajo.pageHeightTwips() : 1;
    const EncajePagina p = encaje(v.width(), v.height(), e);
    trabajo.setScale(0, 0, p.anchoEscala, p.altoEscala);
    trabajo.paintPicture(captura, p.izquierda, p.arriba, p.ancho, p.alto);
  });
}

void ImprimeCapturaApaisada(VentanaBase& v, QWidget* w, double ancho, double alto) {
  ImprimeCaptura(v, CapturaAlPortapapeles(w, ancho, alto), ancho, alto);
}

void InformaImpresion(VentanaBase& v, const PrintOutcome& resultado) {
  // Emptied on failure, so it does not go on naming the destination of an earlier page.
  v.destinoImpresion = resultado.ok ? resultado.destination : QString();
  if (!resultado.ok) {
    messageBox(Idiomatico(v, "No se ha podido imprimir la pantalla.", "The screen could not be printed.") +
                   QStringLiteral("\n") + resultado.error,
               MessageButtons::Ok, MessageIcon::Warning, v.def.programa, v.widget());
  } else if (resultado.toPdf) {
    // A problem reported by the printer replaces the general "no printer" sentence; either way the
    // file's path follows on its own line.
    messageBox((resultado.printerProblem.isEmpty()
                    ? Idiomatico(v, "No hay impresora: la página se ha guardado como PDF en",
                                 "No printer: the page was saved as a PDF file in")
                    : resultado.printerProblem) +
                   QStringLiteral("\n") + QDir::toNativeSeparators(resultado.destination),
               MessageButtons::Ok, MessageIcon::Information, v.def.programa, v.widget());
  } else {
    v.MuestraMensaje(v.mensaje(2));
  }
}


// ---- printing

void VentanaPrueba::CmdImprime_Click() {
  if (def.botonesCierranPaneles.contains(CmdImprime.name())) {
    // Read before CierraPaneles, which may itself hide this box: read afterwards, a second press
    // could open the box again instead of closing it.
    const bool mostrar = !FrmImprime.visible();
    CierraPaneles();
    if (mostrar) ColocaCajaImprime(*this);
    FrmImprime.setVisible(mostrar);
    if (mostrar) FrmImprime.zOrder(0);
    return;
  }
  // Programs that do not list this button close only these three panels, and the print box is
  // placed afresh each time it is about to appear.
  Binaurales.hide();
  const bool mostrar = !FrmImprime.visible();
  if (mostrar) ColocaCajaImprime(*this);
  FrmImprime.setVisible(mostrar);
  if (mostrar) FrmImprime.zOrder(0);
  FrmPrefe.hide();
  FrmGraba.hide();
}

void VentanaPrueba::CmdCancelP_Click() { FrmImprime.hide(); }

void VentanaPrueba::CmdOKPrint_Click() {
  // The print box and caption 6, where the window has one, are hidden and the window repainted
  // before the capture, or they would appear on the page.
  FrmImprime.hide();
  if (TexCmd.exists(6)) TexCmd[6].hide();
  refresh();
  ImprimeCapturaApaisada(*this, widget(), width(), height());
}

void VentanaPrueba::CmdPrintProg_Click() {
  // Neither the two buttons nor a hover caption belong on the printed chart.
  for (Control* c : std::initializer_list<Control*>{&CmdClose, &CmdPrintProg}) c->hide();
  for (Label* l : TexCmdProg.elements()) l->hide();
  FrmProgreso.refresh();
  const QImage captura = CapturaAlPortapapeles(FrmProgreso.widget(), FrmProgreso.width(), FrmProgreso.height());
  // Capture and printing are separate steps so that the buttons are back before the page is
  // printed and its outcome told, even when the capture failed. The hover captions stay hidden.
  CmdClose.show();
  CmdPrintProg.show();
  FrmProgreso.refresh();
  ImprimeCaptura(*this, captura, FrmProgreso.width(), FrmProgreso.height());
}

// ---- help slides

int CargaDiapositivasDe(VentanaBase& v, const QString& carpeta) {
  // Slides of an earlier load stay in the array, so a shorter new set leaves its surplus elements
  // hidden rather than on show.
  for (Image* a : v.Ayuda.elements()) a->hide();
  // Without a help folder the program still works: the help just shows nothing.
  if (!isFolder(carpeta)) {
    qWarning().noquote() << "no help slides in" << QDir::toNativeSeparators(carpeta);
    return 0;
  }
  // The count fixes which names must exist: with slides 1, 2 and 4 in the folder n is 3, and the
  // missing Diapositiva3.jpg makes the load return -1.
  int n = 0;
  for (const QString& archivo : listFiles(carpeta))
    if (archivo.left(5).compare(QLatin1String("Diapo"), Qt::CaseInsensitive) == 0) ++n;

  for (int k = 1; k <= n; ++k) {
    const QString ruta =
        findCaseInsensitive(carpeta, QStringLiteral("Diapositiva%1.jpg").arg(k));
    QImage imagen;
    if (ruta.isEmpty() || !imagen.load(ruta)) return -1;
    Canvas lienzo;
    lienzo.setImage(imagen);
    const QString numero = QStringLiteral("%1 / %2").arg(k).arg(n);
    lienzo.setFont(FontSpec{QStringLiteral("Arial"), 10, true});
    lienzo.setForeColor(QColor(0, 0, 0));
    // Allows 140 twips a character and a margin of 120: on a picture 800 pixels wide, "3 / 12" has
    // six characters and starts at 12000 - 840 - 120 = 11040.
    lienzo.moveTo(lienzo.width() * 15.0 - numero.size() * 140.0 - 120, 120);
    lienzo.print(numero);
    // Slide k lives in element k - 1. An element that already exists is reused, so the slides can
    // be loaded again over the old ones.
    Image& diapositiva = v.Ayuda.exists(k - 1) ? v.Ayuda[k - 1] : v.Ayuda.load(k - 1);
    diapositiva.setPicture(lienzo.image());
    const double ancho = lienzo.width() * 15.0;
    const double alto = lienzo.height() * 15.0;
    // A slide 12000 twips wide in a window of 15000 stands 1500 from the left; one larger than the
    // window gets a negative position and overhangs both sides equally.
    diapositiva.move(std::round((v.width() - ancho) / 2), std::round((v.height() - alto) / 2), ancho, alto);
    diapositiva.hide();
    // Above the preview, the panels and the session board, where a click pages it.
    diapositiva.setOnTop(true);
  }
  return n;
}

void VentanaPrueba::CargaDiapositivas() {
  // Cleared before loading, so that while slides load, or when none can be, the help button finds
  // nothing to show.
  ultimaDiapositiva = 0;
  siguienteDiapositiva = 0;
  ayudaVisible = false;
  const int n = CargaDiapositivasDe(*this, carpetaAyuda + QLatin1Char('/') + def.carpetaAyudaPrograma);
  // An unreadable slide ends the program, whereas a missing folder returns 0 and only leaves the
  // help empty. Slides loaded before the failure are hidden first.
  if (n < 0) {
    for (Image* a : Ayuda.elements()) a->hide();
    messageBox(QStringLiteral("Error en idioma"), MessageButtons::Ok, MessageIcon::None,
               def.programa, widget());
    Termina();
    return;
  }
  ultimaDiapositiva = n;
}

void VentanaPrueba::CmdAyuda_Click() {
  if (def.botonesCierranPaneles.contains(CmdAyuda.name())) CierraPaneles();
  Binaurales.hide();
  FrmPrefe.hide();
  for (Image* a : Ayuda.elements()) a->hide();
  // The button toggles the help: a press while a slide is up only hides it, and the next one
  // starts again from the first slide.
  ayudaVisible = !ayudaVisible;
  if (ultimaDiapositiva == 0) ayudaVisible = false;  // no slide to show
  if (!ayudaVisible) return;
  Ayuda[0].show();
  Ayuda[0].zOrder(0);
  siguienteDiapositiva = 1;
}

void VentanaPrueba::Ayuda_Click(int /*indice*/) {
  FrmPrefe.hide();
  for (Image* a : Ayuda.elements()) a->hide();
  // siguienteDiapositiva is the index of the slide to show next. With 3 slides the help button
  // shows 0, two clicks show 1 and 2, and the third finds 3 >= 3 and closes the help.
  if (siguienteDiapositiva >= ultimaDiapositiva || !Ayuda.exists(siguienteDiapositiva)) {
    ayudaVisible = false;
    siguienteDiapositiva = 0;
    return;
  }
  Ayuda[siguienteDiapositiva].show();
  Ayuda[siguienteDiapositiva].zOrder(0);
  ++siguienteDiapositiva;
}

void VentanaPrueba::Ayuda_MouseDown(int indice, int button, int, double, double) {
  // Button 2, the right one, closes the help from any slide; clearing ayudaVisible lets the next
  // press of the help button open it instead of closing it.
  if (button != 2 || !Ayuda.exists(indice)) return;
  Ayuda[indice].hide();
  ayudaVisible = false;
}

// ---- leaving

void VentanaPrueba::CmdVuelve_Click() {
  if (def.botonesCierranPaneles.contains(CmdVuelve.name())) CierraPaneles();
  Binaurales.hide();
  // Sound and video stop before anything is asked, so they stay closed even if the operator then
  // cancels.
  mediaChannels().closeAll();
  if (!flags.resultadosSinGrabar) {
    Termina();
    return;
  }
  const bool nombrado = NombraFichero();
  // The closing box asks about the result file by name, or shows just " ?" when NombraFichero
  // gives none.
  LineaFinal[5].setText((nombrado ? nombreResultado : QString()) + QStringLiteral(" ?"));
  ColocaCuadroFinal(*this);
  CuadroFinal.show();
  CuadroFinal.zOrder(0);
}

void VentanaPrueba::CmdSiF_Click() {
  // The program ends only once the results are on disk; otherwise the box stays, so the
  // operator can still choose "NO" or go back.
  if (!NombreSeguro(IDPaciente.text())) {
    messageBox(mensaje(1), MessageButtons::Ok, MessageIcon::None, def.programa, widget());
    return;
  }
  QString error;
  if (!GrabaResultados(&error)) {
    AvisaFalloGrabacion(error);
    return;
  }
  Termina();
}

void VentanaPrueba::CmdNoF_Click() { Termina(); }

void VentanaPrueba::CmdCancelF_Click() { CuadroFinal.hide(); }

}  // namespace veq
