/*
 * Prints pictures, text lines and hand-built jobs to real PDF files and reads the raw bytes back
 * to check pages, sizes and contents. Each test gets its own temporary folder from the fixture, so
 * the number and names of the files in it can be checked exactly. Pages are counted twice over,
 * once from the outcome the printing call reports and once from the file itself. The later tests
 * cover failures, where no file may stay behind, and the choice of folder when the caller gives
 * none.
 */
#include "platform/printer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::FontSpec;
using platform::PageOrientation;
using platform::PrintJob;
using platform::PrintOutcome;
using platform::PrintSettings;

namespace {

// A file that cannot be opened gives an empty array, so the callers' checks fail on the content:
// no "%PDF-" start and a page count of 0.
QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int pageCount(const QByteArray& pdf) {
  // Page objects, not the page tree ("/Type /Pages").
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s])"));
  // Latin-1 turns each byte into one character, so the binary streams inside a PDF cannot upset
  // the search.
  return int(QString::fromLatin1(pdf).count(page));
}

// The MediaBox of the first page: width and height in points.
QSizeF mediaBox(const QByteArray& pdf) {
  // Matches only a box whose origin is 0 0; "/MediaBox [0 0 595 842]" gives a size of 595 x 842.
  static const QRegularExpression box(
      QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
  const auto m = box.match(QString::fromLatin1(pdf));
  return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// The constructor leaves the pixels uninitialised, so the fill is what makes the picture the same
// on every run.
QImage testPicture() {
  QImage img(300, 200, QImage::Format_RGB32);
  img.fill(QColor(10, 120, 200));
  return img;
}

class PrinterTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test prints into a folder
  // that was not created.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  PrintSettings settings(const QString& name = QStringLiteral("Pantalla")) const {
    return {dir_.path(), name};
  }
  // Builds a new QDir on each call, so the listing reflects the files present at that moment and
  // not a cached one.
  QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files); }
  QTemporaryDir dir_;
};

}  // namespace

TEST_F(PrinterTest, PictureGoesToAPdfInTheSettingsFolder) {
  struct Case {
    PageOrientation orientation;
    bool keep;
    bool landscape;
  };
  // Both cases print into the same folder one right after the other; the count of two files after
  // the loop depends on that.
  for (const Case& k : {Case{PageOrientation::Landscape, false, true},
                        Case{PageOrientation::Portrait, true, false}}) {
    const PrintOutcome out = platform::printPicture(testPicture(), k.orientation, k.keep, settings());
    // Stops the test here on failure, because everything below reads the file named in the
    // outcome.
    ASSERT_TRUE(out.ok) << out.error.toStdString();
    EXPECT_TRUE(out.toPdf);
    EXPECT_EQ(out.pages, 1);
    // Both sides go through QFileInfo, so only the folder is compared and not the way its path was
    // written.
    EXPECT_EQ(QFileInfo(out.destination).absolutePath(), QFileInfo(dir_.path()).absoluteFilePath());
    EXPECT_TRUE(out.destination.endsWith(QLatin1String(".pdf")));
    // The trailing space shows that the file name goes on after the document name.
    EXPECT_TRUE(QFileInfo(out.destination).fileName().startsWith(QLatin1String("Pantalla ")));
    const QByteArray pdf = readFile(out.destination);
    ASSERT_TRUE(pdf.startsWith("%PDF-")) << "a PDF file";
    EXPECT_EQ(pageCount(pdf), 1);
    const QSizeF page = mediaBox(pdf);
    // Without this an unreadable page size could pass as portrait: the empty QSizeF is -1 x -1,
    // and -1 > -1 is false, just what the portrait case expects.
    ASSERT_FALSE(page.isEmpty());
    EXPECT_EQ(page.width() > page.height(), k.landscape);
    // The picture is in it: an image XObject.
    EXPECT_TRUE(pdf.contains("/Subtype /Image") || pdf.contains("/Subtype/Image"));
  }
  // Two jobs in the same second do not overwrite each other; no temporary file is left.
  EXPECT_EQ(files().size(), 2);
  for (const QString& f : files()) EXPECT_TRUE(f.endsWith(QLatin1String(".pdf"))) << f.toStdString();
}

TEST_F(PrinterTest, TextLinesFlowOntoNewPages) {
  QStringList lines;
  for (int i = 1; i <= 150; ++i) lines << QStringLiteral("Linea %1 del listado de pacientes").arg(i);
  const FontSpec courier{QStringLiteral("Courier New"), 10};
  const PrintOutcome out = platform::printLines(lines, courier, PageOrientation::Portrait,
                                                settings(QStringLiteral("Listado")));
  ASSERT_TRUE(out.ok) << out.error.toStdString();
  // 10 pt lines on an A4 page: about 70 a page, so 150 lines take three pages.
  EXPECT_EQ(out.pages, 3);
  // The file is counted as well, so a right number in the outcome cannot hide a wrong document. At
  // 70 lines a page, 150 lines fill two pages and put 10 lines on the third.
  EXPECT_EQ(pageCount(readFile(out.destination)), 3);

  // A form feed line starts a new page.
  const PrintOutcome two = platform::printLines({QStringLiteral("uno"), QStringLiteral("\f"), QStringLiteral("dos")},
                                                courier, PageOrientation::Portrait, settings());
  ASSERT_TRUE(two.ok);
  // The form feed is a list element of its own, so "uno" and "dos" land on separate pages.
  EXPECT_EQ(pageCount(readFile(two.destination)), 2);
}

TEST_F(PrinterTest, JobWithUserScaleFontsAndPicture) {
  PrintJob job(PageOrientation::Portrait, settings(QStringLiteral("Informe")));
  ASSERT_TRUE(job.isOpen()) << job.error().toStdString();
  // A4 portrait in twips: 8.27 x 11.69 inches.
  EXPECT_NEAR(job.pageWidthTwips(), 11906, 20);
  // A twip is 1/1440 inch, so 11.69 inches is about 16834; the tolerance of 20 takes up the
  // rounding of the paper size.
  EXPECT_NEAR(job.pageHeightTwips(), 16838, 20);
  // From here on positions and text sizes are in units of a page 60 wide and 80 high, no longer in
  // twips.
  job.setScale(0, 0, 60, 80);
  EXPECT_DOUBLE_EQ(job.scaleWidth(), 60);
  job.paintPicture(testPicture(), 2, 2, 10, 7);
  job.setFont({QStringLiteral("Tahoma"), 12, true});
  const double w = job.textWidth(QStringLiteral("Informe de resultados"));
  // The bounds are loose because the width depends on the fonts installed; they only show that the
  // result is in user units, under half of the 60.
  EXPECT_GT(w, 5);
  EXPECT_LT(w, 30);
  // Centres the title: half its width to the left of the middle, so a width of 20 would start at
  // 20 and end at 40.
  job.moveTo(30 - w / 2, 5);
  job.print(QStringLiteral("Informe de resultados"));
  // A plain print ends the line: x goes back to 0 and y moves down by one text height from the 5
  // set above.
  EXPECT_DOUBLE_EQ(job.currentX(), 0);
  EXPECT_NEAR(job.currentY(), 5 + job.textHeight(), 1e-9);
  job.setFont({QStringLiteral("Symbol"), 10});
  // With false the line stays open, so x remains after the text instead of returning to 0.
  job.print(QStringLiteral("aw"), false);
  EXPECT_GT(job.currentX(), 0);
  job.moveTo(5, 40);
  job.printRotated(QStringLiteral("Sensibilidad"), 90);
  const PrintOutcome out = job.endDoc();
  ASSERT_TRUE(out.ok) << out.error.toStdString();
  EXPECT_EQ(pageCount(readFile(out.destination)), 1);
  // Ending twice is an error, not a second file.
  EXPECT_FALSE(job.endDoc().ok);
  EXPECT_EQ(files().size(), 1);
}

TEST_F(PrinterTest, FailuresAreReportedAndLeaveNoFile) {
  // An abandoned job (or one destroyed unfinished) leaves nothing behind.
  {
    // Goes out of scope without endDoc, so the destructor has to do the cleaning up.
    PrintJob job(PageOrientation::Landscape, settings());
    ASSERT_TRUE(job.isOpen());
    job.print(QStringLiteral("a medias"));
  }
  {
    PrintJob job(PageOrientation::Landscape, settings());
    job.abandon();
    EXPECT_FALSE(job.isOpen());
    EXPECT_FALSE(job.endDoc().ok);
  }
  // Has to come before the blocker is created, since that file would be listed too.
  EXPECT_TRUE(files().isEmpty());

  // A folder that cannot exist: the job says so instead of reporting success.
  QFile blocker(dir_.filePath(QStringLiteral("ocupado")));
  // Opening for writing creates a plain file; a folder "ocupado/sub" cannot be made beneath
  // something that is not a folder.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const PrintSettings bad{dir_.filePath(QStringLiteral("ocupado/sub")), QStringLiteral("x")};
  const PrintOutcome out = platform::printPicture(testPicture(), PageOrientation::Landscape, false, bad);
  EXPECT_FALSE(out.ok);
  EXPECT_FALSE(out.error.isEmpty());

  // A document name with a path in it stays inside the folder.
  const PrintOutcome sneaky =
      platform::printPicture(testPicture(), PageOrientation::Portrait, false,
                             settings(QStringLiteral("../fuera/pantalla")));
  ASSERT_TRUE(sneaky.ok);
  EXPECT_EQ(QFileInfo(sneaky.destination).absolutePath(), QFileInfo(dir_.path()).absoluteFilePath());
}

TEST_F(PrinterTest, DefaultSettingsAndEnvironmentFolder) {
  // The defaults belong to the whole program, so they are kept here and put back after the one
  // print.
  const PrintSettings before = platform::defaultPrintSettings();
  platform::setDefaultPrintSettings(settings(QStringLiteral("Defecto")));
  const PrintOutcome out = platform::printPicture(testPicture(), PageOrientation::Landscape);
  // Restored before the assertion, which returns on failure and would leave later tests printing
  // to a folder that no longer exists.
  platform::setDefaultPrintSettings(before);
  ASSERT_TRUE(out.ok);
  EXPECT_TRUE(QFileInfo(out.destination).fileName().startsWith(QLatin1String("Defecto")));

  // A second folder, different from the fixture's, so the destination shows which source the
  // folder came from.
  QTemporaryDir envDir;
  qputenv("VEQ_PRINT_FOLDER", envDir.path().toLocal8Bit());
  const PrintOutcome viaEnv =
      platform::printPicture(testPicture(), PageOrientation::Landscape, false, {QString(), QStringLiteral("Env")});
  // Removed before the assertion for the same reason as the defaults above: the variable holds for
  // the whole process.
  qunsetenv("VEQ_PRINT_FOLDER");
  ASSERT_TRUE(viaEnv.ok);
  EXPECT_TRUE(viaEnv.toPdf);
  EXPECT_EQ(QFileInfo(viaEnv.destination).absolutePath(), QFileInfo(envDir.path()).absoluteFilePath());
}
