#pragma once
// The printer object of the designs: a page in twips (or a user scale), text at a current
// position in named fonts, pictures painted at a place and size, new pages, end of document.
//
// Where a print job goes, in this order:
//  1. PrintSettings::pdfFolder, when set: the job is written there as a PDF file;
//  2. the folder named by the environment variable VEQ_PRINT_FOLDER, when set: the same;
//  3. the system's default printer, when one is installed;
//  4. with no printer: a PDF file in the user's documents folder (QStandardPaths'
//     DocumentsLocation, created when missing; the home folder when there is none).
// A job for a printer that is stopped, or that does not take it (removed meanwhile, refusing
// jobs, its server gone), is kept the same way as a PDF file, and the outcome says why.
// A PDF is named "<documentName> yyyy-MM-dd HH.mm.ss.pdf" (with " (2)", " (3)" ... when that
// name is taken), written under a temporary name and renamed when complete, so a failed job
// never leaves half a file. Every job reports where it went.
//
// Programs take the process-wide settings (setDefaultPrintSettings, done once by the shell);
// tests always pass a temporary folder.

#include "platform/fonts.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

namespace platform {

enum class PageOrientation { Portrait = 1, Landscape = 2 };

struct PrintSettings {
  QString pdfFolder;                          // empty: see the order above
  QString documentName = QStringLiteral("VEQ");  // the job's title and the PDF's name
};

void setDefaultPrintSettings(const PrintSettings& settings);
const PrintSettings& defaultPrintSettings();

// What became of a job.
struct PrintOutcome {
  bool ok = false;
  bool toPdf = false;
  QString destination;  // the printer's name, or the PDF file's path
  QString error;        // why it failed, for the operator
  int pages = 0;
  int jobId = 0;           // the print server's number for a job it took
  QString printerProblem;  // why a job for the printer went to a PDF file instead, for the
                           // operator, ending "... saved as a PDF file in" (the path follows)
};

// True when the system has a default printer.
bool hasDefaultPrinter();

class PrintJob {
 public:
  explicit PrintJob(PageOrientation orientation = PageOrientation::Portrait,
                    const PrintSettings& settings = defaultPrintSettings());
  ~PrintJob();  // an unfinished job is abandoned: nothing is printed, no file is left
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // False when the job could not start (no folder, printer refused); every drawing call is then
  // ignored and endDoc reports the error.
  bool isOpen() const;
  QString error() const;

  // The printable page in twips.
  double pageWidthTwips() const;
  double pageHeightTwips() const;

  // Scale (x1, y1)-(x2, y2) over the printable page; setScaleTwips goes back to twips.
  void setScale(double x1, double y1, double x2, double y2);
  void setScaleTwips();
  double scaleWidth() const;
  double scaleHeight() const;

  double currentX() const { return currentX_; }
  double currentY() const { return currentY_; }
  void moveTo(double x, double y) {
    currentX_ = x;
    currentY_ = y;
  }

  void setFont(const FontSpec& font) { font_ = font; }
  const FontSpec& font() const { return font_; }
  double textWidth(const QString& text) const;   // scale units
  double textHeight() const;                     // one line, scale units

  // Print text at the current position (its top left corner). With newLine the position goes
  // to the left edge of the next line; a line that would pass the bottom of the page starts a
  // new page first, as the printer object does.
  void print(const QString& text, bool newLine = true);
  // Text rotated anticlockwise by an angle in degrees around the current position.
  void printRotated(const QString& text, double angleDegrees);
  // The picture at (x, y) with width w and height h in scale units, smoothly scaled.
  void paintPicture(const QImage& picture, double x, double y, double w, double h);

  void newPage();
  int pages() const { return pages_; }
  // Ends the document: prints it or completes the PDF file.
  PrintOutcome endDoc();
  // Drops the job: nothing printed, no file left.
  void abandon();

 private:
  struct State;
  double toDeviceX(double x) const;
  double toDeviceY(double y) const;
  double deviceLineHeight() const;

  std::unique_ptr<State> d_;
  FontSpec font_{QStringLiteral("Arial"), 10};
  double scaleLeft_ = 0, scaleTop_ = 0, scaleW_ = 0, scaleH_ = 0;  // 0 size: twips
  double currentX_ = 0, currentY_ = 0;
  int pages_ = 1;
};

// The picture over the whole printable page (stretched), or as large as fits keeping its
// proportions and centred.
PrintOutcome printPicture(const QImage& picture, PageOrientation orientation,
                          bool keepProportions = false,
                          const PrintSettings& settings = defaultPrintSettings());

// Lines of text from the top of the page in one font, on as many pages as they need; a line
// holding only "\f" starts a new page.
PrintOutcome printLines(const QStringList& lines, const FontSpec& font,
                        PageOrientation orientation = PageOrientation::Portrait,
                        const PrintSettings& settings = defaultPrintSettings());

}  // namespace platform
