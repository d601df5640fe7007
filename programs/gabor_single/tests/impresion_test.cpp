// Help slides, printing the window, and the shell's flood fill.
#include "programs/gabor_single/definicion_gs.h"
#include "platform/printer.h"
#include "shell/impresion.h"
#include "shell/testing/arnes_prueba.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/testing/servicios.h"

namespace veq {
namespace {

using prueba::Arranque;

QByteArray Jpeg(int ancho, int alto) {
  QImage img(ancho, alto, QImage::Format_RGB32);
  img.fill(Qt::white);
  QByteArray bytes;
  QBuffer b(&bytes);
  b.open(QIODevice::WriteOnly);
  img.save(&b, "JPG");
  return bytes;
}

void EscribeDiapositivas(Arranque& a, int n) {
  for (int k = 1; k <= n; ++k)
    a.inst.escribe(QStringLiteral("Prog/Ayuda/VEQ_OvrinGS/Diapositiva%1.jpg").arg(k), Jpeg(400, 300));
}

int Visible(VentanaPrueba& v) {
  int cual = -1, cuantas = 0;
  for (platform::Image* a : v.Ayuda.elements())
    if (a->visible()) {
      cual = a->index();
      ++cuantas;
    }
  return cuantas > 1 ? -2 : cual;
}

TEST(Ayuda, SevenSlidesArePagedInOrderAndMarkedKOfN) {
  Arranque a(DefinicionGaborSimple());
  EscribeDiapositivas(a, 7);
  VentanaPrueba& v = a.inicia();
  ASSERT_FALSE(a.terminado());
  EXPECT_EQ(v.ultimaDiapositiva, 7);
  ASSERT_EQ(v.Ayuda.count(), 7);
  // The number is printed in the top right corner of each slide: dark pixels there only.
  const QImage& img = v.Ayuda[6].picture();
  auto oscuros = [&img](int x0, int x1) {
    int n = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = x0; x < x1; ++x) n += qGray(img.pixel(x, y)) < 128;
    return n;
  };
  EXPECT_GT(oscuros(300, 400), 0);
  EXPECT_EQ(oscuros(0, 200), 0);
  EXPECT_DOUBLE_EQ(v.Ayuda[0].width(), 6000);
  EXPECT_DOUBLE_EQ(v.Ayuda[0].left(), (v.width() - 6000) / 2);

  v.CmdAyuda_Click();
  EXPECT_EQ(Visible(v), 0);
  for (int k = 1; k <= 6; ++k) {
    v.Ayuda_Click(k - 1);
    EXPECT_EQ(Visible(v), k);
  }
  v.Ayuda_Click(6);  // the seventh click closes the help
  EXPECT_EQ(Visible(v), -1);
  EXPECT_FALSE(v.ayudaVisible);
  v.CmdAyuda_Click();  // and it starts again at the first slide
  EXPECT_EQ(Visible(v), 0);
  v.Ayuda_MouseDown(0, 2, 0, 10, 10);  // the right button closes it
  EXPECT_EQ(Visible(v), -1);
  EXPECT_FALSE(v.ayudaVisible);
  v.CmdAyuda_Click();
  v.CmdAyuda_Click();  // the help button twice: shown, then hidden
  EXPECT_EQ(Visible(v), -1);
}

// What an operator's click at the centre of the slide reaches: the slide, not the preview or a
// panel under it.
bool SlideOnTop(VentanaPrueba& v, int k) {
  const platform::Image& d = v.Ayuda[k];
  const QPoint centro(platform::twipsToPixels(d.left() + d.width() / 2), platform::twipsToPixels(d.top() + d.height() / 2));
  return v.widget()->childAt(centro) == d.widget();
}

TEST(Ayuda, TheSlideLiesOverThePreviewAndThePanels) {
  Arranque a(DefinicionGaborSimple());
  EscribeDiapositivas(a, 2);
  VentanaPrueba& v = a.inicia();
  ASSERT_FALSE(a.terminado());
  v.CmdAyuda_Click();
  ASSERT_EQ(Visible(v), 0);
  EXPECT_TRUE(SlideOnTop(v, 0));
  v.Ayuda_Click(0);
  EXPECT_TRUE(SlideOnTop(v, 1));
  // A panel brought to the front afterwards stays under it.
  v.FrmOpciones.zOrder(0);
  v.Campo.zOrder(0);
  EXPECT_TRUE(SlideOnTop(v, 1));
}

TEST(Ayuda, ASlideCountedButMissingEndsTheProgram) {
  Arranque a(DefinicionGaborSimple());
  EscribeDiapositivas(a, 3);
  a.inst.escribe(QStringLiteral("Prog/Ayuda/VEQ_OvrinGS/Diapo notas.txt"), "x");
  a.inicia();
  EXPECT_TRUE(a.terminado());
  EXPECT_TRUE(a.textosCajas().contains(QStringLiteral("Error en idioma")));
}

TEST(Ayuda, WithoutSlidesTheHelpShowsNothing) {
  Arranque a(DefinicionGaborSimple());
  a.inst.creaCarpeta(QStringLiteral("Prog/Ayuda/VEQ_OvrinGS"));
  VentanaPrueba& v = a.inicia();
  EXPECT_FALSE(a.terminado());
  v.CmdAyuda_Click();
  EXPECT_EQ(Visible(v), -1);
  EXPECT_FALSE(v.ayudaVisible);
}

TEST(Imprime, WithoutAPrinterTheWindowGoesToAPdfAndTheMessageSaysWhere) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  QTemporaryDir carpeta;
  const platform::PrintSettings antes = platform::defaultPrintSettings();
  platform::PrintSettings ajustes;
  ajustes.pdfFolder = carpeta.path();
  platform::setDefaultPrintSettings(ajustes);

  v.CmdImprime_Click();
  EXPECT_TRUE(v.FrmImprime.visible());
  v.CmdCancelP_Click();
  EXPECT_FALSE(v.FrmImprime.visible());
  EXPECT_TRUE(QDir(carpeta.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());

  v.CmdImprime_Click();
  a.cajas.clear();
  v.CmdOKPrint_Click();
  platform::setDefaultPrintSettings(antes);
  EXPECT_FALSE(v.FrmImprime.visible());
  const QStringList pdf = QDir(carpeta.path()).entryList({QStringLiteral("*.pdf")});
  ASSERT_EQ(pdf.size(), 1);
  EXPECT_TRUE(pdf[0].startsWith(QStringLiteral("VEQ_OvrinGS")));
  EXPECT_TRUE(v.destinoImpresion.endsWith(pdf[0]));
  ASSERT_EQ(a.cajas.count(), 1);
  EXPECT_TRUE(a.cajas.last().text.contains(QDir::toNativeSeparators(v.destinoImpresion)));
  EXPECT_FALSE(a.terminado());
}

TEST(Imprime, AFailedPrintIsSaidAndTheProgramGoesOn) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  const platform::PrintSettings antes = platform::defaultPrintSettings();
  platform::PrintSettings ajustes;
  a.inst.escribe(QStringLiteral("bloqueo"), "x");
  ajustes.pdfFolder = a.inst.raiz() + QStringLiteral("bloqueo/dentro");  // below a file
  platform::setDefaultPrintSettings(ajustes);
  a.cajas.clear();
  v.CmdOKPrint_Click();
  platform::setDefaultPrintSettings(antes);
  ASSERT_EQ(a.cajas.count(), 1);
  EXPECT_TRUE(a.cajas.last().text.startsWith(QStringLiteral("No se ha podido imprimir")));
  EXPECT_TRUE(v.destinoImpresion.isEmpty());
  EXPECT_FALSE(a.terminado());
}

// Through the run's print server: the window comes out of the default printer as a landscape
// page (turned a quarter on its sheet) showing the window that was captured.
TEST(ImprimeEnLaCola, TheWindowComesOutOfThePrinterAsALandscapePage) {
  if (const QString why = platform::PrintQueue::missing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  const QStringList antes = platform::PrintQueue::jobFiles();
  a.cajas.clear();
  v.CmdOKPrint_Click();
  EXPECT_EQ(v.destinoImpresion, QStringLiteral("VEQ_PDF"));
  EXPECT_EQ(a.cajas.count(), 0) << "a page the printer took is said in the message panel";
  EXPECT_TRUE(v.Mensaje.visible());
  EXPECT_EQ(v.Linea[1].text(), v.mensaje(2));
  const QString pdf = platform::PrintQueue::waitForNewJob(antes);
  ASSERT_FALSE(pdf.isEmpty()) << "nothing came out of the printer";
  const std::vector<QImage> hojas = platform::renderPdfPages(pdf);
  ASSERT_EQ(hojas.size(), 1u);
  const QImage ventana = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(ventana.isNull());
  EXPECT_EQ(platform::pictureTurn(hojas[0], ventana), 90);
  EXPECT_LT(platform::meanGrey(hojas[0]), 250) << "a blank sheet";
  EXPECT_FALSE(a.terminado());
}

// A stopped printer: the operator is told, the page is kept as a PDF file in the documents
// folder and the program goes on.
TEST(ImprimeEnLaCola, AStoppedPrinterIsSaidAndThePageKeptAsAPdf) {
  if (const QString why = platform::PrintQueue::missing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  QTemporaryDir casa;
  qputenv("HOME", QFile::encodeName(casa.path()));
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  const QStringList antes = platform::PrintQueue::jobFiles();
  a.cajas.clear();
  qputenv("PRINTER", "VEQ_STOPPED");
  v.CmdOKPrint_Click();
  qunsetenv("PRINTER");
  ASSERT_EQ(a.cajas.count(), 1);
  const QString texto = a.cajas.last().text;
  EXPECT_TRUE(texto.contains(QStringLiteral("VEQ_STOPPED"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QDir::toNativeSeparators(v.destinoImpresion))) << texto.toStdString();
  EXPECT_TRUE(v.destinoImpresion.startsWith(casa.path())) << v.destinoImpresion.toStdString();
  EXPECT_EQ(platform::renderPdfPages(v.destinoImpresion).size(), 1u);
  EXPECT_EQ(platform::PrintQueue::jobFiles(), antes);
  EXPECT_FALSE(a.terminado());
}

TEST(RellenaCurva, SurfaceAndBorderFills) {
  platform::Canvas c(20, 20);
  c.setScaleMode(platform::ScaleMode::Pixels);
  c.setBackColor(Qt::white);
  c.box(5, 5, 14, 14, QColor(Qt::black));  // an outline
  c.setFillColor(QColor(Qt::green));
  RellenaCurva(c, 10, 10, platform::rgb(255, 0, 0), platform::rgb(0, 0, 0));
  EXPECT_EQ(c.pixel(10, 10) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(c.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);  // outside the border: untouched
  EXPECT_EQ(c.fillColor(), QColor(Qt::green));     // the canvas keeps its own fill
  RellenaCurva(c, 1, 1, platform::rgb(0, 0, 255));  // the white surface around
  EXPECT_EQ(c.pixel(1, 1) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(c.pixel(10, 10) & 0xFFFFFF, 0xFF0000u);
}

}  // namespace
}  // namespace veq
