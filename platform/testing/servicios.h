#pragma once
// The print server and the sound server that scripts/test starts for the run, as the tests that
// use them see them: the PDF-writing queue's output folder and what it printed, and the null
// sink's monitor recorded while the code under test plays.
//
// A test that needs a server starts with
//     if (const QString why = PrintQueue::missing(); !why.isEmpty()) GTEST_SKIP() << why;
// so that a run without it says so instead of passing. Only the test files named as SERVICES
// in their folder's veq_tests see the servers (one such test at a time).

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace platform {

// The queue "VEQ_PDF", the default printer, writes each job as "<title>-job_<number>.pdf" in
// the folder VEQ_TEST_PDF_OUT names. Beside it, "VEQ_STOPPED" is stopped and "VEQ_REFUSING"
// takes no jobs.
namespace PrintQueue {
// Empty when the server and its queue answer; else why not.
QString missing();
QString outputFolder();
// The PDF written for job `jobId`, once its job is complete; empty after `timeoutMs`.
QString waitForJob(int jobId, int timeoutMs = 60000);
// The PDF of a job that was not in `before` (the folder's files then), once complete.
QString waitForNewJob(const QStringList& before, int timeoutMs = 60000);
QStringList jobFiles();
}  // namespace PrintQueue

// The pages of a PDF file as pdftoppm renders them, in grey, at `dpi`; none when it cannot.
std::vector<QImage> renderPdfPages(const QString& pdf, int dpi = 30);
// How a picture lies on a printed sheet: 0 upright, 90 turned a quarter either way (a landscape
// page comes out of a printer fed portrait sheets so), -1 when the sheet resembles neither.
// The picture is compared stretched over the whole sheet, in grey.
int pictureTurn(const QImage& sheet, const QImage& picture);
// The mean grey (0 black .. 255 white) and the share of pixels darker than mid-grey.
double meanGrey(const QImage& page);
double inkCoverage(const QImage& page);

// A 16-bit PCM WAV file of samples as makeToneSamples gives them (signed, little-endian):
// mono, or stereo when `right` is given (the shorter channel is padded with silence).
QByteArray wavFile(const QByteArray& left, const QByteArray& right = {}, int rate = 44100);

// Serves events for ms of real time: players and recorders run on the event loop.
void serveEventsFor(int ms);

// Records the sink's monitor (44100 Hz, two channels) from start() to stop().
class SinkRecording {
 public:
  static constexpr int kRate = 44100;
  // Empty when the sound server answers and parec is there; else why not.
  static QString missing();

  SinkRecording();
  ~SinkRecording();
  // True once samples are coming in.
  bool start();
  // Samples a channel holds so far: marks a moment of the test in the recording.
  std::size_t samplesSoFar();
  // Ends the recording; left and right, as -1..1.
  void stop();
  const std::vector<float>& left() const { return left_; }
  const std::vector<float>& right() const { return right_; }

 private:
  std::unique_ptr<QProcess> parec_;
  QByteArray raw_;
  std::vector<float> left_, right_;
};

// A stretch of sound louder than `threshold` (peak of 5 ms blocks), gaps shorter than
// `bridgeMs` joined.
struct SoundBurst {
  double startMs = 0;
  double lengthMs = 0;
};
std::vector<SoundBurst> soundBursts(const std::vector<float>& samples, int rate, double threshold = 0.02,
                                    double bridgeMs = 20);
// The pitch with the most energy between lowHz and highHz over samples [from, from + count).
double dominantFrequency(const std::vector<float>& samples, int rate, std::size_t from, std::size_t count,
                         double lowHz = 30, double highHz = 8000);
// The root mean square of samples [from, from + count).
double rms(const std::vector<float>& samples, std::size_t from, std::size_t count);

}  // namespace platform
