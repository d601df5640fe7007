/*
 * Lets tests check real printing and sound from the outside. One part waits for the PDF files of a
 * print queue and turns them into grey images to measure; another records a sound sink and finds
 * bursts, frequencies and levels in the samples. External tools, run as child processes, do the
 * outside work. The missing() functions return a reason for skipping, or an empty text when what
 * they look for is there, so they belong before waitForJob() or SinkRecording::start(). Recorded
 * samples are split into channels in stop(), so they are analysed after it.
 */
#include "platform/testing/servicios.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/printer.h"

namespace platform {

namespace {

void serveEvents(int ms) { serveEventsFor(ms); }

// Runs a tool to its end (at most 20 s); its standard output, or empty when it failed.
QByteArray runTool(const QString& program, const QStringList& arguments, bool* ok = nullptr) {
  QProcess p;
  p.start(program, arguments);
  // A tool that cannot be started also gives false here, so it counts as failed just like one that
  // runs out of time.
  const bool done = p.waitForFinished(20000);
  if (!done) p.kill();
  const bool good = done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  // An empty result alone is ambiguous, since a successful tool may print nothing; ok tells the
  // two apart.
  if (ok) *ok = good;
  return good ? p.readAllStandardOutput() : QByteArray();
}

constexpr const char* kRunThroughScript =
    " (scripts/test starts one for the run; these tests need it and are skipped without it)";

}  // namespace

void serveEventsFor(int ms) {
  const QDeadlineTimer until(ms);
  while (!until.hasExpired()) {
    // Events get up to 5 ms a round, and the short sleep keeps the loop from taking a whole
    // processor core. With ms at 0 no events are served.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
}

// Takes raw 16-bit little-endian samples per channel. An empty right channel makes a mono file.
QByteArray wavFile(const QByteArray& left, const QByteArray& right, int rate) {
  const int channels = right.isEmpty() ? 1 : 2;
  // The longer channel sets the length, and an odd last byte is dropped: 5 bytes make 2 frames.
  const qsizetype frames = std::max(left.size(), right.size()) / 2;
  QByteArray data(frames * 2 * channels, '\0');
  for (qsizetype i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) {
      const QByteArray& from = c == 0 ? left : right;
      // Past the end of the shorter channel the zero bytes stay, which is silence.
      if (2 * i + 1 < from.size()) {
        // Channels alternate sample by sample: in stereo, the right sample of frame 3 starts at
        // byte (3 * 2 + 1) * 2 = 14.
        data[(i * channels + c) * 2] = from[2 * i];
        data[(i * channels + c) * 2 + 1] = from[2 * i + 1];
      }
    }
  QByteArray out;
  auto u32 = [&out](quint32 v) {
    char b[4];
    qToLittleEndian<quint32>(v, b);
    out.append(b, 4);
  };
  auto u16 = [&out](quint16 v) {
    char b[2];
    qToLittleEndian<quint16>(v, b);
    out.append(b, 2);
  };
  out += "RIFF";
  // The size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36.
  u32(quint32(36 + data.size()));
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(quint16(channels));
  u32(quint32(rate));
  u32(quint32(rate * channels * 2));
  u16(quint16(channels * 2));
  u16(16);
  out += "data";
  u32(quint32(data.size()));
  return out + data;
}

namespace PrintQueue {

QString outputFolder() { return qEnvironmentVariable("VEQ_TEST_PDF_OUT"); }

QString missing() {
  if (outputFolder().isEmpty() || !QFileInfo(outputFolder()).isDir())
    return QStringLiteral("no private print server with a PDF queue") + QLatin1String(kRunThroughScript);
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    return QStringLiteral("pdftoppm is not installed (scripts/setup installs it)");
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  // A machine whose default is another printer counts as lacking the service.
  if (printer.isNull() || printer.printerName() != QLatin1String("VEQ_PDF"))
    return QStringLiteral("the private print server does not answer, or VEQ_PDF is not its default printer");
  return {};
}

QStringList jobFiles() {
  // The order is by name, not by job number: "x-job_10.pdf" comes before "x-job_9.pdf".
  return QDir(outputFolder()).entryList({QStringLiteral("*-job_*.pdf")}, QDir::Files, QDir::Name);
}

namespace {

int jobOf(const QString& file) {
  static const QRegularExpression re(QStringLiteral("-job_(\\d+)\\.pdf$"));
  const auto m = re.match(file);
  // "report-job_42.pdf" gives 42. A name that passes the file filter without digits there gives 0.
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// True once the server lists the job among its completed ones.
bool completed(int jobId) {
  bool ok = false;
  const QByteArray list =
      runTool(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")}, &ok);
  // The space after the number makes it match whole: job 4 is not found in a line starting
  // "VEQ_PDF-42 ". The multiline option lets ^ match at the start of each line.
  const QRegularExpression line(QStringLiteral("^\\S+-%1\\s").arg(jobId), QRegularExpression::MultilineOption);
  return ok && line.match(QString::fromLocal8Bit(list)).hasMatch();
}

QString waitFor(const std::function<QString()>& find, int timeoutMs) {
  const QDeadlineTimer until(timeoutMs);
  while (!until.hasExpired()) {
    const QString file = find();
    // Finding the file is not enough: the server must also list the job as completed, or a file
    // still being written could be returned. The deadline is checked between rounds only, so a
    // slow lpstat can stretch the wait beyond timeoutMs.
    if (!file.isEmpty() && completed(jobOf(file))) return QDir(outputFolder()).filePath(file);
    serveEvents(100);
  }
  return {};
}

}  // namespace

QString waitForJob(int jobId, int timeoutMs) {
  return waitFor(
      [jobId] {
        for (const QString& f : jobFiles())
          if (jobOf(f) == jobId) return f;
        return QString();
      },
      timeoutMs);
}

// The list must be taken before printing; taken later it could already hold the new file, and the
// wait would run out. Of several new files, the first by name is considered.
QString waitForNewJob(const QStringList& before, int timeoutMs) {
  return waitFor(
      [&before] {
        for (const QString& f : jobFiles())
          if (!before.contains(f)) return f;
        return QString();
      },
      timeoutMs);
}

}  // namespace PrintQueue

std::vector<QImage> renderPdfPages(const QString& pdf, int dpi) {
  // The folder vanishes on return, so the pages are loaded into memory before that.
  QTemporaryDir dir;
  bool ok = false;
  runTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), pdf, dir.filePath(QStringLiteral("p"))},
          &ok);
  std::vector<QImage> pages;
  if (!ok) return pages;
  // p-1.pgm ... or p-01.pgm ... : the same width for every number, so the names sort.
  for (const QString& f : QDir(dir.path()).entryList({QStringLiteral("p-*.pgm")}, QDir::Files, QDir::Name))
    pages.push_back(QImage(dir.filePath(f)).convertToFormat(QImage::Format_Grayscale8));
  return pages;
}

int pictureTurn(const QImage& sheet, const QImage& picture) {
  if (sheet.isNull() || picture.isNull()) return -1;
  const QImage grey = sheet.convertToFormat(QImage::Format_Grayscale8);
  auto difference = [&](int degrees) {
    // The picture is turned and stretched to the sheet's exact size, ignoring its proportions, so
    // the two can be compared pixel by pixel.
    const QImage laid = picture.transformed(QTransform().rotate(degrees))
                            .scaled(grey.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < grey.height(); ++y) {
      const uchar* a = grey.constScanLine(y);
      const uchar* b = laid.constScanLine(y);
      for (int x = 0; x < grey.width(); ++x) sum += std::abs(int(a[x]) - int(b[x]));
    }
    return sum / (double(grey.width()) * grey.height());
  };
  const double upright = difference(0);
  // A turn either way counts, so a picture lying at 270 degrees is reported as 90 too.
  const double turned = std::min(difference(90), difference(270));
  // One position must beat the other clearly. Differences of 40 upright and 20 turned give 90, as
  // 20 < 28; 40 and 35 are too close and give -1.
  if (turned < 0.7 * upright) return 90;
  if (upright < 0.7 * turned) return 0;
  return -1;
}

double meanGrey(const QImage& page) {
  // A null page counts as blank white. The loop reads one byte per pixel, so the page must be
  // 8-bit grey, as renderPdfPages() returns it.
  if (page.isNull()) return 255;
  double sum = 0;
  for (int y = 0; y < page.height(); ++y) {
    const uchar* line = page.constScanLine(y);
    for (int x = 0; x < page.width(); ++x) sum += line[x];
  }
  return sum / (double(page.width()) * page.height());
}

double inkCoverage(const QImage& page) {
  if (page.isNull()) return 0;
  qint64 dark = 0;
  for (int y = 0; y < page.height(); ++y) {
    const uchar* line = page.constScanLine(y);
    // A pixel counts as ink below 128, so 128 itself does not. This too needs an 8-bit grey page.
    for (int x = 0; x < page.width(); ++x) dark += line[x] < 128;
  }
  return double(dark) / (double(page.width()) * page.height());
}

// ---------------------------------------------------------------------------------------------

QString SinkRecording::missing() {
  if (qEnvironmentVariable("VEQ_TEST_SINK_MONITOR").isEmpty())
    return QStringLiteral("no private sound server with a null sink") + QLatin1String(kRunThroughScript);
  if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
    return QStringLiteral("parec is not installed (scripts/setup installs it)");
  bool ok = false;
  // Only the tool's success matters here; its output is ignored.
  runTool(QStringLiteral("pactl"), {QStringLiteral("info")}, &ok);
  if (!ok) return QStringLiteral("the private sound server does not answer");
  return {};
}

SinkRecording::SinkRecording() = default;

SinkRecording::~SinkRecording() {
  if (parec_) stop();
}

bool SinkRecording::start() {
  parec_ = std::make_unique<QProcess>();
  QObject::connect(parec_.get(), &QProcess::readyReadStandardOutput,
                   [this] { raw_ += parec_->readAllStandardOutput(); });
  parec_->start(QStringLiteral("parec"),
                {QStringLiteral("--device=") + qEnvironmentVariable("VEQ_TEST_SINK_MONITOR"),
                 QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
                 QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=10"), QStringLiteral("--raw")});
  if (!parec_->waitForStarted(5000)) return false;
  // Waits for the first 20 ms of sound, at 4 bytes per stereo frame, so that a sound played right
  // after start() is not lost while the recorder gets going. The events served meanwhile deliver
  // the data to raw_.
  const QDeadlineTimer until(5000);
  while (raw_.size() < 4 * kRate / 50 && !until.hasExpired()) serveEvents(10);
  return raw_.size() >= 4 * kRate / 50;
}

std::size_t SinkRecording::samplesSoFar() {
  // Fetches what has arrived but not been delivered yet. The result counts stereo frames, so it
  // serves as an index into the two channels once stop() has split them.
  if (parec_) raw_ += parec_->readAllStandardOutput();
  return std::size_t(raw_.size() / 4);
}

void SinkRecording::stop() {
  if (!parec_) return;
  raw_ += parec_->readAllStandardOutput();
  parec_->terminate();
  // The recorder gets 3 s to end by itself before it is killed. Its output is read once more
  // afterwards, before the process object goes, to keep the last samples.
  if (!parec_->waitForFinished(3000)) parec_->kill();
  parec_->waitForFinished(1000);
  raw_ += parec_->readAllStandardOutput();
  parec_.reset();
  const std::size_t frames = std::size_t(raw_.size() / 4);
  left_.resize(frames);
  right_.resize(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    // Left and right alternate every 2 bytes. Scaling gives -1 up to just under 1: 16384 becomes
    // 0.5 and -32768 becomes -1.
    left_[i] = float(qFromLittleEndian<qint16>(raw_.constData() + 4 * i)) / 32768.0f;
    right_[i] = float(qFromLittleEndian<qint16>(raw_.constData() + 4 * i + 2)) / 32768.0f;
  }
}

std::vector<SoundBurst> soundBursts(const std::vector<float>& samples, int rate, double threshold,
                                    double bridgeMs) {
  std::vector<SoundBurst> bursts;
  // The longest distance between loud samples within one burst: 5 ms at 48000 Hz is 240 samples.
  // It matters because a tone dips below the threshold at each zero crossing.
  const std::size_t bridge = std::size_t(bridgeMs * rate / 1000.0);
  std::size_t first = 0, last = 0;
  bool open = false;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(samples[i]) <= threshold) continue;
    if (open && i - last > bridge) {
      // Start and length in ms, both end samples included: samples 4800 to 9599 at 48000 Hz give a
      // start of 100 and a length of 100.
      bursts.push_back({1000.0 * double(first) / rate, 1000.0 * double(last + 1 - first) / rate});
      open = false;
    }
    if (!open) {
      first = i;
      open = true;
    }
    last = i;
  }
  // A burst still sounding at the end of the samples is closed at its last loud one.
  if (open) bursts.push_back({1000.0 * double(first) / rate, 1000.0 * double(last + 1 - first) / rate});
  return bursts;
}

namespace {

// The power of one frequency in a windowed stretch (Goertzel).
double power(const std::vector<double>& s, int rate, double hz) {
  // One pass per frequency, which need not be a whole multiple of the stretch's resolution. The
  // final formula gives the squared magnitude, so phase has no influence.
  const double c = 2.0 * std::cos(2.0 * std::numbers::pi * hz / rate);
  double q1 = 0, q2 = 0;
  for (const double x : s) {
    const double q0 = c * q1 - q2 + x;
    q2 = q1;
    q1 = q0;
  }
  return q1 * q1 + q2 * q2 - c * q1 * q2;
}

}  // namespace

double dominantFrequency(const std::vector<float>& samples, int rate, std::size_t from, std::size_t count,
                         double lowHz, double highHz) {
  if (from >= samples.size()) return 0;
  count = std::min(count, samples.size() - from);
  // Too short a stretch gives 0; this also keeps the divisor count - 1 below from being zero.
  if (count < 16) return 0;
  std::vector<double> windowed(count);
  // The window fades both ends to zero, so the cut edges do not smear power over neighbouring
  // frequencies.
  for (std::size_t i = 0; i < count; ++i)
    windowed[i] = (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(count - 1))) * samples[from + i];
  // A scan in steps of about a third of the stretch's resolution, then a fine one around its peak.
  const double step = std::max(0.5, rate / double(count) / 3);
  auto scan = [&](double lo, double hi, double by) {
    double best = lo, bestPower = -1;
    for (double hz = lo; hz <= hi; hz += by) {
      const double p = power(windowed, rate, hz);
      // Ties keep the lower frequency, so pure silence yields lowHz, not 0.
      if (p > bestPower) {
        bestPower = p;
        best = hz;
      }
    }
    return best;
  };
  const double coarse = scan(lowHz, highHz, step);
  return scan(std::max(lowHz, coarse - step), std::min(highHz, coarse + step), step / 20);
}

double rms(const std::vector<float>& samples, std::size_t from, std::size_t count) {
  if (from >= samples.size()) return 0;
  // A stretch running past the end is cut short, and the mean covers just the samples that exist.
  count = std::min(count, samples.size() - from);
  if (count == 0) return 0;
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += double(samples[i]) * samples[i];
  return std::sqrt(sum / double(count));
}

}  // namespace platform
