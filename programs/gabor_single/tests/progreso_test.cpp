// The progress screen on single-Gabor result files: which sessions it charts, the list rows,
// the chart's scale and line, leaving sessions out, and giving the state back.
#include "programs/gabor_single/definicion_gs.h"
#include "shell/testing/arnes_prueba.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/printer.h"
#include "platform/testing/servicios.h"

#include <QClipboard>
#include <QGuiApplication>

namespace veq {
namespace {

using prueba::Arranque;

// Builds the bytes of one result file, fifteen CRLF-ended lines, of which just the ninth varies
// between sessions. For example, Archivo(15, 5, "1.2", 18) writes 15,5,1.2,18 there. The mean is
// passed as text so that it reaches the file exactly as written, with a point whatever the
// machine's separator.
QByteArray Archivo(int aciertos, int fallos, const char* media, int cuenta) {
  QByteArray b =
      "\"A1\",\"2024-01-05\",3\r\n\"Gabor simple\"\r\n\"x\"\r\n\"y\"\r\n"
      "\"300\",\"20\",\"4\",\"0.2\",\"2\"\r\n\"12\",\"20\",\"80\",\"4\",\"12\",\"20\"\r\n"
      "\"2\",\"010111110\",\"11\",\"240\",\"1\",\"1\",\"0\"\r\n0,0,0\r\n";
  b += QByteArray::number(aciertos) + ',' + QByteArray::number(fallos) + ',' + media + ',' +
       QByteArray::number(cuenta) + "\r\n";
  b += "224,224,224\r\n0,0,0\r\n64,64,64\r\n44,0,140\r\n255,255,102\r\n153,204,255\r\n";
  return b;
}

// A started program with subject A1 already typed in, one per test. The ID has to match the "A1("
// that Guarda puts in the file names. Member order matters: a is built first, because v is bound
// to the window that a.inicia() returns.
struct Pantalla {
  Arranque a{DefinicionGaborSimple()};
  VentanaPrueba& v;
  Pantalla() : v(a.inicia()) { v.IDPaciente.setText(QStringLiteral("A1")); }
  // The argument closes the parenthesis opened here: "2024-01-01)10h00m" gives the name
  // A1(2024-01-01)10h00m.
  void Guarda(const char* cuando, const QByteArray& bytes) {
    a.inst.escribe(QStringLiteral("Resultados/OvrinGS/A1(") + QString::fromLatin1(cuando), bytes);
  }
  QStringList Filas() const {
    QStringList l;
    for (int i = 0; i < v.ListProg.listCount(); ++i) l << v.ListProg.list(i);
    return l;
  }
  // Pixels of the chart in a colour.
  int Pixeles(platform::Color color) const {
    const QImage& img = v.Grafico.canvas().image();
    const QRgb buscado = platform::toQColor(color).rgb();
    int n = 0;
    // The mask drops the alpha byte, so two pixels match on red, green and blue alone. The match
    // is exact: a blended shade of the colour is not counted.
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (buscado & 0xFFFFFF);
    return n;
  }
};

TEST(Progreso, FewerThanThreeFilesGiveTheMessageAndNoScreen) {
  Pantalla p;
  p.Guarda("2024-01-01)10h00m", Archivo(10, 10, "0.5", 10));
  p.Guarda("2024-01-02)10h00m", Archivo(10, 10, "0.5", 10));
  // Two files are one short of the minimum. The next test opens the screen with five files of
  // which two can be charted, so the minimum applies to files found, not to usable sessions.
  p.v.CmdProgreso_Click();
  EXPECT_FALSE(p.v.FrmProgreso.visible());
  EXPECT_TRUE(p.v.Mensaje.visible());
  EXPECT_EQ(p.v.Linea[0].text(), QStringLiteral("No hay suficientes resultados "));
  EXPECT_EQ(p.v.Linea[2].text(), QStringLiteral("para crear el fichero de progreso"));
}

TEST(Progreso, SessionsAreListedOldestFirstWithTheirOwnValues) {
  Pantalla p;
  // The May session is saved before the April one, so the row order checked below cannot come from
  // the order of writing.
  p.Guarda("2023-05-02)10h15m", Archivo(20, 0, "0.6", 20));
  p.Guarda("2023-04-01)09h00m", Archivo(15, 5, "1.2", 18));
  p.Guarda("2023-06-01)09h00m", Archivo(0, 0, "0", 0));    // no answers: left out
  p.Guarda("2023-07-01)09h00m", Archivo(5, 5, "0.9", 0));  // no timed answer: left out
  p.Guarda("2023-08-01)09h00m", "damaged");                // unreadable: left out
  // Results held in memory and not saved, 3 right and 1 wrong. Reading the session files for the
  // chart must not replace them, which is checked after closing.
  p.v.ses.aciertos = 3;
  p.v.ses.fallos = 1;
  p.v.MuestraResultados();
  p.v.CmdProgreso_Click();
  ASSERT_TRUE(p.v.FrmProgreso.visible());
  // This is the index of the last session, not a count: two sessions give 1.
  ASSERT_EQ(p.v.ultimoProg, 1);
  const QStringList filas = p.Filas();
  ASSERT_EQ(filas.size(), 2);
  // The percentage is right answers over all answers: 15 of 20 gives 75.0. It is padded to end at
  // column 30, so 75.0 and 100.0 line up.
  EXPECT_EQ(filas[0], QStringLiteral("\u2022  2023-04-01 - 09h00m    75.0    1.20"));
  EXPECT_EQ(filas[1], QStringLiteral("\u2022  2023-05-02 - 10h15m   100.0    0.60"));
  EXPECT_EQ(filas[1].size(), 38);
  EXPECT_EQ(filas[1].indexOf(QStringLiteral("100.0")) + 5, 30);
  EXPECT_EQ(p.v.LblIDProg.text(), QStringLiteral("ID: A1    (2024-01-15)"));
  EXPECT_EQ(p.v.LblTexProg.text(), QStringLiteral("Gabor simple"));

  // The mean time is charted first: 1.2 s gives a top of 2; the percentage 100 gives 100.
  EXPECT_EQ(p.v.ChkColor[1].value(), 1);
  EXPECT_EQ(p.v.LabelV[1].text(), QStringLiteral("2"));
  EXPECT_EQ(p.v.LabelV[0].text(), QStringLiteral("0"));
  EXPECT_GT(p.Pixeles(platform::rgb(0, 0, 192)), 0);
  // Choosing one quantity clears the other, so the blue of the mean time must vanish when the
  // green of the percentage appears.
  p.v.ChkColor_Click(0);
  EXPECT_EQ(p.v.ChkColor[1].value(), 0);
  EXPECT_EQ(p.v.LabelV[1].text(), QStringLiteral("100"));
  EXPECT_GT(p.Pixeles(platform::rgb(0, 128, 0)), 0);
  EXPECT_EQ(p.Pixeles(platform::rgb(0, 0, 192)), 0);

  // Leaving out the 100 % session rescales to 75 -> 75; clicking it again brings it back.
  p.v.ListProg.setListIndex(1);
  // Each call toggles the row at the list index, so the index has to be set first. A row left out
  // shows spaces in place of its bullet and keeps its columns.
  p.v.ListProg_Click();
  EXPECT_TRUE(p.Filas()[1].startsWith(QStringLiteral("   2023-05-02")));
  EXPECT_EQ(p.v.LabelV[1].text(), QStringLiteral("75"));
  EXPECT_GT(p.Pixeles(platform::rgb(0, 128, 0)), 0);  // one point still shows
  p.v.ListProg.setListIndex(0);
  p.v.ListProg_Click();
  EXPECT_EQ(p.v.LabelV[1].text(), QStringLiteral("1"));  // nothing charted: empty axes
  EXPECT_EQ(p.Pixeles(platform::rgb(0, 128, 0)), 0);
  p.v.ListProg.setListIndex(1);
  // Row 0 is still left out here, so the top of 100 comes from the 100 % session alone.
  p.v.ListProg_Click();
  EXPECT_EQ(p.v.LabelV[1].text(), QStringLiteral("100"));

  // Closing gives back the state, unsaved results included.
  p.v.CmdClose_Click();
  EXPECT_FALSE(p.v.FrmProgreso.visible());
  EXPECT_EQ(p.v.ses.aciertos, 3);
  EXPECT_TRUE(p.v.flags.resultadosSinGrabar);
}

TEST(Progreso, ManySessionsAllChartedAndTheListScrolls) {
  Pantalla p;
  for (int i = 0; i < 40; ++i) {
    // Days run from 01 to 28 and then repeat, so i is added at the end to keep the names distinct.
    // Without it, files 28 to 39 would overwrite the first twelve.
    const QByteArray cuando = QStringLiteral("2023-01-%1)10h00m").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).toLatin1() +
                              QByteArray::number(i);
    p.Guarda(cuando.constData(), Archivo(i + 1, 1, "0.5", 3));
  }
  p.v.CmdProgreso_Click();
  ASSERT_TRUE(p.v.FrmProgreso.visible());
  EXPECT_EQ(p.v.ultimoProg, 39);
  EXPECT_EQ(p.Filas().size(), 40);
  // The height follows the panel, not the number of rows, so forty rows have to scroll.
  EXPECT_DOUBLE_EQ(p.v.ListProg.height(), p.v.Progreso.height() - 480);
  EXPECT_DOUBLE_EQ(p.v.ListProg.top(), 240 + p.v.LblFicheros[0].height());
  EXPECT_EQ(p.v.LabelV[1].text(), QStringLiteral("1"));  // 0.5 s + 0.9
  EXPECT_GT(p.Pixeles(platform::rgb(0, 0, 192)), 0);
}

TEST(Progreso, ThePrintedScreenGoesToAPdfWithoutItsButtons) {
  Pantalla p;
  for (const char* c : {"2023-01-01)10h00m", "2023-01-02)10h00m", "2023-01-03)10h00m"})
    p.Guarda(c, Archivo(5, 5, "0.5", 3));
  QTemporaryDir carpeta;
  // The print settings are shared by the whole process. They are put back before the first ASSERT,
  // which would leave the test early on failure and pass the temporary folder on to later tests.
  const platform::PrintSettings antes = platform::defaultPrintSettings();
  platform::PrintSettings ajustes;
  ajustes.pdfFolder = carpeta.path();
  platform::setDefaultPrintSettings(ajustes);
  p.v.CmdProgreso_Click();
  p.a.cajas.clear();
  p.v.CmdPrintProg_Click();
  platform::setDefaultPrintSettings(antes);
  const QStringList pdf = QDir(carpeta.path()).entryList({QStringLiteral("*.pdf")});
  ASSERT_EQ(pdf.size(), 1);
  ASSERT_EQ(p.a.cajas.count(), 1);
  EXPECT_TRUE(p.a.cajas.last().text.contains(QDir::toNativeSeparators(carpeta.path())));
  EXPECT_TRUE(p.v.CmdClose.visible());
  EXPECT_TRUE(p.v.CmdPrintProg.visible());
  EXPECT_TRUE(p.v.FrmProgreso.visible());
}

// Through the run's print server: the progress screen comes out of the default printer as a
// landscape page showing the chart that was captured.
TEST(Progreso, ThePrintedScreenComesOutOfThePrinterAsALandscapePage) {
  if (const QString why = platform::PrintQueue::missing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  Pantalla p;
  for (const char* c : {"2023-01-01)10h00m", "2023-01-02)10h00m", "2023-01-03)10h00m"})
    p.Guarda(c, Archivo(5, 5, "0.5", 3));
  p.v.CmdProgreso_Click();
  // The jobs already present are noted before printing, so that the wait below can tell the new
  // one apart.
  const QStringList antes = platform::PrintQueue::jobFiles();
  p.a.cajas.clear();
  p.v.CmdPrintProg_Click();
  EXPECT_EQ(p.v.destinoImpresion, QStringLiteral("VEQ_PDF"));
  EXPECT_EQ(p.a.cajas.count(), 0);
  const QString pdf = platform::PrintQueue::waitForNewJob(antes);
  ASSERT_FALSE(pdf.isEmpty()) << "nothing came out of the printer";
  const std::vector<QImage> hojas = platform::renderPdfPages(pdf);
  ASSERT_EQ(hojas.size(), 1u);
  // The clipboard holds the captured screen, which serves as the reference for finding how far the
  // picture is turned on the page.
  const QImage pantalla = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(pantalla.isNull());
  EXPECT_EQ(platform::pictureTurn(hojas[0], pantalla), 90);
  // Pure white is 255, so a mean below 250 requires some ink on the page.
  EXPECT_LT(platform::meanGrey(hojas[0]), 250) << "a blank sheet";
}

}  // namespace
}  // namespace veq
