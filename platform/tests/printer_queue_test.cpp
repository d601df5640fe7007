// Print jobs through a real print server: the default queue writes what it receives as a PDF
// file, which is rendered to see its pages; a stopped queue and one that takes no jobs keep the
// page as a PDF file and say why.
#include "platform/printer.h"
#include "platform/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/testing/servicios.h"

namespace platform {
namespace {

class PrintQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const QString why = PrintQueue::missing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    // A job that no printer takes lands in the documents folder: a temporary one here.
    ASSERT_TRUE(home_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
  }
  QTemporaryDir home_;
};

// Dark blue with a white band down its right third and a black bar across its top: which way
// it lies on the sheet shows.
QImage picture(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(QColor(30, 60, 160));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (y < h / 6)
        img.setPixel(x, y, qRgb(0, 0, 0));
      else if (x >= 2 * w / 3)
        img.setPixel(x, y, qRgb(255, 255, 255));
  return img;
}

TEST_F(PrintQueueTest, PagesReachTheDefaultQueueWithTheirOrientationAndInk) {
  // Stretched over the page: a landscape page comes out on its sheet turned a quarter.
  struct Case {
    PageOrientation orientation;
    int turn;
  };
  for (const Case& k : {Case{PageOrientation::Landscape, 90}, Case{PageOrientation::Portrait, 0}}) {
    const QImage shown = picture(400, 300);
    const PrintOutcome out = printPicture(shown, k.orientation, false, {QString(), QStringLiteral("Cola")});
    ASSERT_TRUE(out.ok) << out.error.toStdString();
    EXPECT_FALSE(out.toPdf);
    EXPECT_EQ(out.destination, QStringLiteral("VEQ_PDF"));
    EXPECT_TRUE(out.printerProblem.isEmpty());
    ASSERT_GT(out.jobId, 0);
    const QString pdf = PrintQueue::waitForJob(out.jobId);
    ASSERT_FALSE(pdf.isEmpty()) << "job " << out.jobId << " never came out of the queue";
    const std::vector<QImage> pages = renderPdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pictureTurn(pages[0], shown), k.turn);
    // Two thirds of the picture are ink, inside the printer's margins.
    EXPECT_GT(inkCoverage(pages[0]), 0.5);
    EXPECT_LT(meanGrey(pages[0]), 160);
  }
}

TEST_F(PrintQueueTest, TextRunsOntoThePagesItNeeds) {
  QStringList lines;
  for (int i = 1; i <= 100; ++i) lines << QStringLiteral("Linea %1 del listado de pacientes, con su nombre").arg(i);
  const PrintOutcome out = printLines(lines, {QStringLiteral("Courier New"), 10}, PageOrientation::Portrait,
                                      {QString(), QStringLiteral("Listado")});
  ASSERT_TRUE(out.ok) << out.error.toStdString();
  ASSERT_GT(out.jobId, 0);
  const std::vector<QImage> pages = renderPdfPages(PrintQueue::waitForJob(out.jobId));
  ASSERT_EQ(std::size_t(out.pages), pages.size());
  EXPECT_GE(pages.size(), 2u);
  for (const QImage& page : pages) {
    EXPECT_LT(page.width(), page.height());
    // Text: some ink on a white page.
    EXPECT_GT(inkCoverage(page), 0.005);
    EXPECT_GT(meanGrey(page), 200);
  }
}

// Why, in the words the program gave the platform (the operator's language).
TEST_F(PrintQueueTest, AStoppedOrRefusingPrinterKeepsThePageAsAPdfAndSaysWhy) {
  const PlatformTexts english = texts();
  PlatformTexts spanish;
  spanish.printerStopped = QStringLiteral("La impresora %1 está parada: se ha guardado como PDF en");
  spanish.printerDidNotTake = QStringLiteral("La impresora %1 no ha aceptado la página (%2): se ha guardado en");
  struct Case {
    const char* queue;
    const char* says;
    bool spanish;
  };
  for (const Case& k : {Case{"VEQ_STOPPED", "is stopped", false}, Case{"VEQ_REFUSING", "did not take the page", false},
                        Case{"VEQ_STOPPED", "está parada", true}, Case{"VEQ_REFUSING", "no ha aceptado la página", true}}) {
    SCOPED_TRACE(k.says);
    setTexts(k.spanish ? spanish : english);
    qputenv("PRINTER", k.queue);
    const QStringList before = PrintQueue::jobFiles();
    const PrintOutcome out = printPicture(picture(300, 200), PageOrientation::Landscape, false,
                                          {QString(), QStringLiteral("Parada")});
    qunsetenv("PRINTER");
    setTexts(english);
    ASSERT_TRUE(out.ok) << out.error.toStdString();
    EXPECT_TRUE(out.toPdf);
    EXPECT_EQ(out.jobId, 0);
    EXPECT_TRUE(out.printerProblem.contains(QLatin1String(k.queue))) << out.printerProblem.toStdString();
    EXPECT_TRUE(out.printerProblem.contains(QString::fromUtf8(k.says))) << out.printerProblem.toStdString();
    // Kept in the documents folder, whole.
    EXPECT_TRUE(out.destination.startsWith(home_.path())) << out.destination.toStdString();
    const std::vector<QImage> pages = renderPdfPages(out.destination);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(pages[0].width(), pages[0].height());
    EXPECT_EQ(pictureTurn(pages[0], picture(300, 200)), 0);
    EXPECT_GT(inkCoverage(pages[0]), 0.5);
    EXPECT_EQ(PrintQueue::jobFiles(), before) << "nothing came out of the default queue";
  }
}

}  // namespace
}  // namespace platform
