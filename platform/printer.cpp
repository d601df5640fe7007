/*
 * Draws pages with a QPainter on a QPrinter that writes a PDF file on both routes, then either
 * renames that file into place or hands it to the print server. The constructor picks the route;
 * when it fails, the job stays closed and endDoc reports the stored error. The drawing methods
 * take twips or a user scale and convert through toDeviceX and toDeviceY, sharing the font, the
 * scale and the current position. A job is completed by endDoc, and one still open at destruction
 * is abandoned. printPicture and printLines each run one whole job on top of PrintJob.
 */
#include "platform/printer.h"

#include "platform/clock.h"
#include "platform/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLibrary>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <vector>

namespace platform {

namespace {

constexpr double kTwipsPerInch = 1440.0;

// Built on the first call, so code running during static initialisation does not depend on the
// order of source files.
PrintSettings& globalSettings() {
  static PrintSettings settings;
  return settings;
}

// Where a job that no printer takes is kept.
QString documentsFolder() {
  QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (docs.isEmpty()) docs = QDir::homePath();
  return docs;
}

// The folder a PDF goes to, or empty when the job goes to the printer.
QString pdfFolderFor(const PrintSettings& settings, bool* printerAvailable) {
  *printerAvailable = false;
  // The flag means that the job goes to the printer, not that a printer exists: with a folder set
  // here or in the environment it stays false even when a default printer is installed.
  if (!settings.pdfFolder.isEmpty()) return settings.pdfFolder;
  const QString fromEnv = qEnvironmentVariable("VEQ_PRINT_FOLDER");
  if (!fromEnv.isEmpty()) return fromEnv;
  if (hasDefaultPrinter()) {
    *printerAvailable = true;
    return {};
  }
  return documentsFolder();
}

// The print server's own call to hand it a file, taken from its library at run time (the
// library Qt's printer support loads too): Qt's printer engine drops its answer, and a job the
// server refuses would be lost without a word.
struct CupsOption {
  char* name;
  char* value;
};
using CupsPrintFile = int (*)(const char*, const char*, const char*, int, CupsOption*);
using CupsLastErrorString = const char* (*)();

// Hands the PDF file to the printer; the job's number, or 0 and why not.
int submitToPrinter(const QString& printer, const QString& file, const QString& title,
                    const QPageLayout& layout, QString* why) {
  static QLibrary cups(QStringLiteral("cups"), 2);
  // resolve() loads the library on first use and gives null when the library or the symbol is
  // absent, so both pointers are tested before either is called.
  const auto printFile = reinterpret_cast<CupsPrintFile>(cups.resolve("cupsPrintFile"));
  const auto lastError = reinterpret_cast<CupsLastErrorString>(cups.resolve("cupsLastErrorString"));
  if (!printFile || !lastError) {
    *why = texts().printServerMissing;
    return 0;
  }
  QByteArray media = layout.pageSize().key().toLatin1();
  // The options hold bare pointers into these arrays, so the arrays have to stay alive and
  // unchanged until printFile returns.
  QByteArray mediaKey("media"), landscapeKey("landscape"), empty("");
  std::vector<CupsOption> options{{mediaKey.data(), media.data()}};
  if (layout.orientation() == QPageLayout::Landscape) options.push_back({landscapeKey.data(), empty.data()});
  // An instance ("printer/instance") is a set of options on the client; the server knows the
  // printer by its own name.
  const int job = printFile(printer.section(QLatin1Char('/'), 0, 0).toLocal8Bit().constData(),
                            QFile::encodeName(file).constData(), title.toUtf8().constData(),
                            int(options.size()), options.data());
  // Read straight after the failed call, since the text describes the library's most recent error.
  if (job <= 0) *why = QString::fromUtf8(lastError());
  return job;
}

// A name not yet taken in the folder: "<name> <stamp>.pdf", then " (2)", " (3)" ...
QString freePdfPath(const QString& folder, const QString& name) {
  // A blank name becomes "VEQ". Separators and control characters turn into underscores, so "A/B:
  // left" gives the stem "A_B_ left" before the stamp is added.
  QString stem = name.trimmed().isEmpty() ? QStringLiteral("VEQ") : name.trimmed();
  // The title comes from the program; keep it a plain file name.
  for (QChar& c : stem)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
      c = QLatin1Char('_');
  stem += QLatin1Char(' ') + clock().now().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
  const QDir dir(folder);
  QString path = dir.filePath(stem + QStringLiteral(".pdf"));
  // The ".part" name is tested too, because a job still being drawn has only that file and its
  // final name would otherwise look free.
  for (int n = 2; QFileInfo::exists(path) || QFileInfo::exists(path + QStringLiteral(".part")); ++n)
    path = dir.filePath(stem + QStringLiteral(" (%1).pdf").arg(n));
  return path;
}

}  // namespace

void setDefaultPrintSettings(const PrintSettings& settings) { globalSettings() = settings; }
const PrintSettings& defaultPrintSettings() { return globalSettings(); }

bool hasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

// The painter is declared after the printer and is therefore destroyed before it; a QPainter must
// not outlive the device it paints on. The spool file is deleted together with this state.
struct PrintJob::State {
  std::unique_ptr<QPrinter> printer;
  QPainter painter;
  bool open = false;
  bool finished = false;
  bool toPdf = false;
  QString finalPath;
  QString partPath;
  QString printerName;
  QString error;
  QString printerProblem;
  QString documentName;
  std::unique_ptr<QTemporaryFile> spool;  // the printer's job, written before it is handed over
};

PrintJob::PrintJob(PageOrientation orientation, const PrintSettings& settings)
    : d_(std::make_unique<State>()) {
  bool printerAvailable = false;
  QString folder = pdfFolderFor(settings, &printerAvailable);
  d_->documentName = settings.documentName;
  const QPrinterInfo info = printerAvailable ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
  if (printerAvailable && info.state() == QPrinter::Error) {
    // Stopped: the page would wait in its queue unseen.
    d_->printerProblem = texts().printerStopped.arg(info.printerName());
    printerAvailable = false;
    folder = documentsFolder();
  }
  if (printerAvailable) {
    d_->printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    d_->printerName = info.printerName();
    // The page is drawn into a PDF file on the printer's own paper and margins, then handed to
    // the print server, whose answer says whether the job was taken.
    d_->spool = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("veq-print-XXXXXX.pdf")));
    // Opening creates the file and gives it its unique name; fileName() is empty before that. It
    // is closed again because the printer opens the file itself by name.
    if (!d_->spool->open()) {
      d_->error = texts().printJobCannotBeWritten.arg(d_->printerName);
      return;
    }
    d_->spool->close();
    d_->printer->setOutputFormat(QPrinter::PdfFormat);
    d_->printer->setOutputFileName(d_->spool->fileName());
  } else {
    d_->toPdf = true;
    // On this failure no printer object is created, which is why the measuring and conversion
    // methods test for null and answer 0.
    if (!QDir().mkpath(folder)) {
      d_->error = texts().printFolderCannotBeCreated.arg(folder);
      return;
    }
    d_->finalPath = freePdfPath(folder, settings.documentName);
    d_->partPath = d_->finalPath + QStringLiteral(".part");
    d_->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    d_->printer->setOutputFileName(d_->partPath);
    // The format has to be set explicitly: QPrinter infers PDF only from a name ending in ".pdf",
    // and this one ends in ".part".
    d_->printer->setOutputFormat(QPrinter::PdfFormat);
    d_->printer->setPageSize(QPageSize(QPageSize::A4));
    // A file has no unprintable border: the page is the whole sheet.
    d_->printer->setFullPage(true);
    d_->printer->setPageMargins(QMarginsF(0, 0, 0, 0));
  }
  // Title and orientation are set before the painter begins, so that they already apply to the
  // first page.
  d_->printer->setDocName(settings.documentName);
  d_->printer->setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait);
  if (!d_->painter.begin(d_->printer.get())) {
    d_->error = d_->toPdf ? texts().printFileCannotBeWritten.arg(d_->finalPath)
                          : texts().printerDoesNotAnswer.arg(d_->printerName);
    QFile::remove(d_->partPath);
    return;
  }
  d_->painter.setRenderHint(QPainter::Antialiasing, true);
  d_->painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  d_->open = true;
}

PrintJob::~PrintJob() {
  if (d_ && d_->open && !d_->finished) abandon();
}

bool PrintJob::isOpen() const { return d_->open && !d_->finished; }
QString PrintJob::error() const { return d_->error; }

double PrintJob::pageWidthTwips() const {
  // Device dots to twips: 9600 dots at 1200 dots per inch are 9600 * 1440 / 1200 = 11520 twips.
  return d_->printer ? d_->printer->width() * kTwipsPerInch / d_->printer->resolution() : 0;
}
double PrintJob::pageHeightTwips() const {
  return d_->printer ? d_->printer->height() * kTwipsPerInch / d_->printer->resolution() : 0;
}

void PrintJob::setScale(double x1, double y1, double x2, double y2) {
  // A zero extent would be a division by zero in the conversions, and 0 is also the mark for
  // twips, so such a call leaves the old scale in force. An axis may run backwards (y1 > y2),
  // which makes its extent negative. The current position keeps its numbers and is read in the new
  // scale from then on.
  if (x1 == x2 || y1 == y2) return;
  scaleLeft_ = x1;
  scaleTop_ = y1;
  scaleW_ = x2 - x1;
  scaleH_ = y2 - y1;
}

void PrintJob::setScaleTwips() { scaleLeft_ = scaleTop_ = scaleW_ = scaleH_ = 0; }

double PrintJob::scaleWidth() const { return scaleW_ != 0 ? scaleW_ : pageWidthTwips(); }
double PrintJob::scaleHeight() const { return scaleH_ != 0 ? scaleH_ : pageHeightTwips(); }

double PrintJob::toDeviceX(double x) const {
  if (!d_->printer) return 0;
  if (scaleW_ == 0) return x * d_->printer->resolution() / kTwipsPerInch;
  // With a scale from 10 to 30 on a page 4000 dots wide, x = 15 lands at (15 - 10) * 4000 / 20 =
  // 1000 dots.
  return (x - scaleLeft_) * d_->printer->width() / scaleW_;
}

double PrintJob::toDeviceY(double y) const {
  if (!d_->printer) return 0;
  if (scaleH_ == 0) return y * d_->printer->resolution() / kTwipsPerInch;
  return (y - scaleTop_) * d_->printer->height() / scaleH_;
}

namespace {

// The font at its size in points on the printer's resolution, smooth (paper is not a
// stimulus).
QFont printerFont(const FontSpec& font) {
  QFont f = makeFont(font, true);
  // Qt accepts only point sizes above 0, so zero or less becomes 1. The size turns into dots only
  // through the printer passed to QFontMetricsF: 12 points at 1200 dots per inch are 200 dots.
  f.setPointSizeF(font.points > 0 ? font.points : 1);
  return f;
}

}  // namespace

double PrintJob::deviceLineHeight() const {
  if (!d_->printer) return 0;
  return QFontMetricsF(printerFont(font_), d_->printer.get()).height();
}

double PrintJob::textWidth(const QString& text) const {
  if (!d_->printer) return 0;
  // Measured after mapGlyphs, as print draws it, so the width matches what appears on paper. The
  // absolute value keeps widths positive on a backwards scale: 600 of 3000 dots on a scale from
  // 100 to 0 are 20 units.
  const double dev =
      QFontMetricsF(printerFont(font_), d_->printer.get()).horizontalAdvance(mapGlyphs(font_.name, text));
  return dev * std::abs(scaleWidth()) / d_->printer->width();
}

double PrintJob::textHeight() const {
  if (!d_->printer) return 0;
  return deviceLineHeight() * std::abs(scaleHeight()) / d_->printer->height();
}

void PrintJob::print(const QString& text, bool newLine) {
  if (!isOpen()) return;
  const double lineH = deviceLineHeight();
  const double top = toDeviceY(currentY_);
  // A line that would run off the sheet goes to the top of a new one.
  if (top + lineH > d_->printer->height() + 0.5 && top > lineH) {
    newPage();
  }
  const QFont f = printerFont(font_);
  d_->painter.setFont(f);
  d_->painter.setPen(Qt::black);
  const QFontMetricsF fm(f, d_->printer.get());
  const QString shown = mapGlyphs(font_.name, text);
  // The position is converted again because newPage may have moved it. drawText places the
  // baseline, so the ascent is added to make the current position the top of the text.
  d_->painter.drawText(QPointF(toDeviceX(currentX_), toDeviceY(currentY_) + fm.ascent()), shown);
  // The sign of the scale is kept here, unlike in textHeight: when y runs from 100 up the page to
  // 0, a step of 50 dots on a page of 1000 changes y by -5, which is still down the paper.
  const double unitsPerDevY = scaleHeight() / d_->printer->height();
  if (newLine) {
    currentX_ = scaleW_ == 0 ? 0 : scaleLeft_;
    currentY_ += lineH * unitsPerDevY;
  } else {
    currentX_ += fm.horizontalAdvance(shown) * scaleWidth() / d_->printer->width();
  }
}

void PrintJob::printRotated(const QString& text, double angleDegrees) {
  if (!isOpen()) return;
  const QFont f = printerFont(font_);
  const QFontMetricsF fm(f, d_->printer.get());
  d_->painter.save();
  d_->painter.setFont(f);
  d_->painter.setPen(Qt::black);
  d_->painter.translate(toDeviceX(currentX_), toDeviceY(currentY_));
  // QPainter turns clockwise for positive angles, hence the minus sign. save and restore keep the
  // translation and rotation from affecting later drawing.
  d_->painter.rotate(-angleDegrees);
  d_->painter.drawText(QPointF(0, fm.ascent()), mapGlyphs(font_.name, text));
  d_->painter.restore();
  currentX_ = scaleW_ == 0 ? 0 : scaleLeft_;
  // The step is one unrotated line height whatever the angle, and no page break is tested here.
  currentY_ += fm.height() * scaleHeight() / d_->printer->height();
}

void PrintJob::paintPicture(const QImage& picture, double x, double y, double w, double h) {
  if (!isOpen() || picture.isNull()) return;
  const QPointF a(toDeviceX(x), toDeviceY(y)), b(toDeviceX(x + w), toDeviceY(y + h));
  // On a backwards scale the converted corners come out swapped; normalizing gives the rectangle a
  // positive size.
  d_->painter.drawImage(QRectF(a, b).normalized(), picture);
}

void PrintJob::newPage() {
  if (!isOpen()) return;
  if (!d_->printer->newPage()) {
    d_->error = texts().printerRefusedPage;
    return;
  }
  // The count starts at 1 for the page the constructor opened, and it moves on only once the
  // printer has accepted the new page.
  ++pages_;
  currentX_ = scaleW_ == 0 ? 0 : scaleLeft_;
  currentY_ = scaleH_ == 0 ? 0 : scaleTop_;
}

PrintOutcome PrintJob::endDoc() {
  PrintOutcome out;
  out.toPdf = d_->toPdf;
  out.destination = d_->toPdf ? d_->finalPath : d_->printerName;
  out.pages = pages_;
  // A second call, or one after abandon, also ends here and reports failure without touching the
  // file again.
  if (!d_->open || d_->finished) {
    out.error = d_->error.isEmpty() ? texts().printJobNotOpen : d_->error;
    return out;
  }
  // Set before anything can fail, so the destructor does not abandon a job that was already dealt
  // with here.
  d_->finished = true;
  // Ending the painter is what completes the PDF, so it comes before the rename or the handover.
  const bool painted = d_->painter.end();
  if (!painted || d_->printer->printerState() == QPrinter::Error) {
    out.error = d_->error.isEmpty() ? texts().pageNotPrinted : d_->error;
    if (d_->toPdf) QFile::remove(d_->partPath);
    return out;
  }
  if (d_->toPdf) {
    // QFile::rename does not replace an existing file: if the final name was taken meanwhile, the
    // job fails and the other file is kept.
    if (!QFile::rename(d_->partPath, d_->finalPath)) {
      QFile::remove(d_->partPath);
      out.error = texts().printFileCannotBeWritten.arg(d_->finalPath);
      return out;
    }
    out.printerProblem = d_->printerProblem;
    out.ok = true;
    return out;
  }
  QString why;
  out.jobId = submitToPrinter(d_->printerName, d_->spool->fileName(), d_->documentName,
                              d_->printer->pageLayout(), &why);
  if (out.jobId > 0) {
    out.ok = true;
    return out;
  }
  // Not taken: the page is kept where a job with no printer goes.
  const QString folder = documentsFolder();
  const QString kept = QDir().mkpath(folder) ? freePdfPath(folder, d_->documentName) : QString();
  // Copied rather than renamed, since the spool file belongs to the QTemporaryFile and is deleted
  // with the job.
  if (kept.isEmpty() || !QFile::copy(d_->spool->fileName(), kept)) {
    out.error = texts().printerDidNotTakeNotKept.arg(d_->printerName, why, folder);
    return out;
  }
  // A refused job that was kept counts as a success; the caller learns of the detour from toPdf
  // and printerProblem.
  out.ok = true;
  out.toPdf = true;
  out.destination = kept;
  out.printerProblem = texts().printerDidNotTake.arg(d_->printerName, why);
  return out;
}

void PrintJob::abandon() {
  if (!d_->open || d_->finished) return;
  d_->finished = true;
  // On the printer route the server has received nothing yet, and the spool file goes away with
  // the state.
  if (!d_->toPdf) d_->printer->abort();
  d_->painter.end();
  if (d_->toPdf) QFile::remove(d_->partPath);
}

PrintOutcome printPicture(const QImage& picture, PageOrientation orientation, bool keepProportions,
                          const PrintSettings& settings) {
  PrintJob job(orientation, settings);
  if (!job.isOpen()) return job.endDoc();
  const double pw = job.pageWidthTwips(), ph = job.pageHeightTwips();
  double x = 0, y = 0, w = pw, h = ph;
  if (keepProportions && !picture.isNull() && picture.height() > 0 && ph > 0) {
    const double pictureRatio = double(picture.width()) / picture.height();
    // A picture of 800 by 400 has ratio 2; on a page of 11000 by 16000 twips the width limits it,
    // giving h = 5500 and y = 5250. One of 500 by 1000 is limited by the height: w = 8000 and x =
    // 1500.
    if (pictureRatio > pw / ph) {
      h = pw / pictureRatio;
      y = (ph - h) / 2;
    } else {
      w = ph * pictureRatio;
      x = (pw - w) / 2;
    }
  }
  job.paintPicture(picture, x, y, w, h);
  return job.endDoc();
}

PrintOutcome printLines(const QStringList& lines, const FontSpec& font, PageOrientation orientation,
                        const PrintSettings& settings) {
  PrintJob job(orientation, settings);
  job.setFont(font);
  // An empty string still advances by one line. An empty list gives one blank page, and on a job
  // that did not open these calls do nothing until endDoc returns the error.
  for (const QString& line : lines) {
    if (line == QLatin1String("\f"))
      job.newPage();
    else
      job.print(line);
  }
  return job.endDoc();
}

}  // namespace platform
