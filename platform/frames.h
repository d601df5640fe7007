#pragma once
// Stimuli on the display's frame clock.
//
// A FrameSource shows one picture per display frame and reports when the swap of each frame
// completed: the instant the picture was handed to the display on its retrace. A
// FramePresenter puts a stimulus on the next frame, keeps it for a whole number of frames and
// replaces it, reporting its onset and offset as swap-completion times, the frames it
// actually lasted and the frames missed on the way.
//
// Two sources exist: the OpenGL surface over the board (platform/gl_frames.h) and, for tests,
// VirtualFrameSource, whose retraces fall every 16.667 ms of a VirtualClock. Where neither
// exists the board shows stimuli as widgets and takes the onset when the paint has been handed
// to the window system (see noteNoFrameClock).

#include "platform/clock.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace platform {

inline constexpr double k60HzPeriodMs = 1000.0 / 60.0;

class FrameSource {
 public:
  virtual ~FrameSource() = default;
  // What paces the frames, for the log and the benchmarks.
  virtual QString name() const = 0;
  // The frame period the display claims, in ms: the measured one is checked against it.
  virtual double nominalPeriodMs() const = 0;
  // Shows the surface over the board (false: the widgets beneath show again).
  virtual void setVisible(bool visible) = 0;
  // Requests the next frame: `picture` (null: the one already shown) is uploaded and swapped on
  // the retrace; onSwapped gets the instant on the program's clock (preciseMsecs) at which the
  // swap completed. The call returns at once; the frame comes from the event loop, so input
  // is served between frames. One request at a time.
  virtual void requestFrame(const QImage* picture, std::function<void(double swappedMs)> onSwapped) = 0;
  // The same frame at once: holds the thread until its swap has completed (a wait that serves
  // no events; input meanwhile stays queued with its own timestamps) and returns the instant.
  virtual double swapNow(const QImage* picture) = 0;
  // Whether the surface is on the screen, so that a frame swapped now is seen.
  virtual bool onScreen() const = 0;
};

// Frames on a VirtualClock: retrace k falls at k * period ms; a requested frame completes at
// the first retrace after the request, or a later one when a miss has been injected. Nothing
// is drawn: the picture of each frame is kept for the test to read. A nominal period other
// than the retraces' stands for a display whose swaps nothing paces.
class VirtualFrameSource final : public FrameSource {
 public:
  explicit VirtualFrameSource(VirtualClock& clock, double periodMs = k60HzPeriodMs,
                              double nominalPeriodMs = 0);
  ~VirtualFrameSource() override;

  QString name() const override { return QStringLiteral("virtual frames"); }
  double nominalPeriodMs() const override { return nominal_; }
  void setVisible(bool visible) override { visible_ = visible; }
  void requestFrame(const QImage* picture, std::function<void(double)> onSwapped) override;
  // The clock moves on to the retrace as in a blocking wait: no timer fires on the way.
  double swapNow(const QImage* picture) override;
  bool onScreen() const override { return visible_; }

  // The n-th frame requested from now on (1: the next) misses its retrace by `retraces`.
  void missFrame(int n, int retraces = 1);
  bool visible() const { return visible_; }
  int swaps() const { return swaps_; }
  const QImage& shown() const { return shown_; }
  // The swap-completion instants so far.
  const std::vector<double>& swapTimes() const { return swapTimes_; }

 private:
  double nextSwapAt();
  void swapped(const QImage* picture, double at);

  VirtualClock& clock_;
  double period_;
  double nominal_;
  bool visible_ = false;
  int swaps_ = 0;
  int requests_ = 0;
  qint64 lastRetrace_ = 0;
  std::vector<std::pair<int, int>> misses_;  // (request number, retraces late)
  QImage shown_;
  std::vector<double> swapTimes_;
  std::unique_ptr<ClockTimer> timer_;
};

// What a presentation achieved: every instant is a swap completion on the program's clock.
struct PresentationTimes {
  double onsetMs = 0;
  double offsetMs = 0;
  int framesRequested = 0;  // 0: until withdrawn
  int framesShown = 0;      // retraces from onset to offset
  double achievedMs = 0;    // offset - onset
  int missedFrames = 0;     // retraces that passed without the swap asked for
};

// The whole number of frames nearest to ms at the given period (at least 1 for ms > 0).
int framesFor(double ms, double periodMs);
// The median of the intervals between successive instants (0 with fewer than two).
double medianInterval(const std::vector<double>& instants);
// Whether successive swap completions look paced by a display retrace: their median interval
// within 15% of the display's nominal period and their middle half within 10% of it. Swaps
// that nothing paces come as fast as the frames are drawn, and unevenly.
bool pacedByDisplay(const std::vector<double>& instants, double nominalPeriodMs);

class FramePresenter {
 public:
  explicit FramePresenter(FrameSource& source);
  ~FramePresenter();
  FramePresenter(const FramePresenter&) = delete;
  FramePresenter& operator=(const FramePresenter&) = delete;

  FrameSource& source() const { return source_; }

  // Measures the refresh rate: `frames` swaps of `picture` on the surface, the median interval
  // taken as the frame period and logged. The frame clock is only trusted (ready()) when the
  // swaps were paced by the display (pacedByDisplay): swaps that nothing paces are not a frame
  // clock, and then the fallback is noted in the log. `done` gets ready().
  void measure(const QImage& picture, int frames, std::function<void(bool ready)> done = {});
  bool measured() const { return measured_; }
  bool ready() const { return ready_; }
  double framePeriodMs() const { return period_; }
  // The measured burst's swap-completion instants.
  const std::vector<double>& burst() const { return burst_; }

  // Shows `stimulus` from the next frame for durationMs rounded to whole frames (0 or less:
  // until withdraw), then `after`, and hides the surface. onOnset gets the swap completion of
  // the first frame holding the stimulus, onOffset the times once the frame without it has
  // swapped. Needs ready().
  void present(const QImage& stimulus, const QImage& after, double durationMs,
               std::function<void(double onsetMs)> onOnset,
               std::function<void(const PresentationTimes&)> onOffset);
  // The same presentation for a caller that keeps its time with a timer of its own: showNow
  // puts the stimulus on the next retrace and returns its onset once the swap has completed;
  // endNow, called endAfterMs(frames) after the onset (half a frame before the retrace that
  // completes them), puts `after` on that retrace and returns the times, a late swap counted
  // as missed frames. Both hold the thread for at most a frame or so. Need ready().
  double showNow(const QImage& stimulus, int frames);
  PresentationTimes endNow(const QImage& after);
  double endAfterMs(int frames) const { return (frames - 0.5) * period_; }
  // Takes the surface away without a frame (the caller moved on: an answer, a pause), ending a
  // presentation of the synchronous form unrecorded. A measurement or a presentation driven by
  // frames goes on.
  void abandon();

  // Replaces the stimulus on the next frame (an answer came first, the session stopped);
  // `after` (when given) replaces the picture that follows it.
  void withdraw(const QImage* after = nullptr);
  bool presenting() const { return state_ != State::Idle; }
  bool shown() const { return state_ == State::Showing || state_ == State::Ending || state_ == State::ShownNow; }
  // The last presentation that ended.
  const PresentationTimes& last() const { return last_; }

 private:
  enum class State { Idle, Measuring, Starting, Showing, Ending, ShownNow };
  void ended(double t);
  void ask(const QImage* picture, void (FramePresenter::*next)(double));
  void measuredFrame(double t);
  void onsetFrame(double t);
  void heldFrame(double t);
  void offsetFrame(double t);
  void countMisses(double t);

  FrameSource& source_;
  State state_ = State::Idle;
  bool measured_ = false;
  bool ready_ = false;
  double period_ = 0;
  int burstLeft_ = 0;
  std::vector<double> burst_;
  QImage burstPicture_;
  std::function<void(bool)> measuredDone_;
  QImage stimulus_;
  QImage after_;
  bool withdrawn_ = false;
  double previous_ = 0;
  PresentationTimes times_;
  PresentationTimes last_;
  std::function<void(double)> onOnset_;
  std::function<void(const PresentationTimes&)> onOffset_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The input event being handled, on the program's clock: an application-wide filter keeps the
// own timestamp of the last press (mouse, key, touch) mapped by Clock::inputEventMsecs, so
// a handler that runs later still knows when the operator pressed.
class InputTimes : public QObject {
 public:
  // Installs the filter once on the running application (idempotent).
  static void install();
  // The press being handled: the last one seen, or the clock's present instant when none has
  // been delivered within the last 100 ms (the handler was not called by a press).
  static double lastPressMsecs();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Says once per program in the log that stimuli are shown without a frame clock, and why.
void noteNoFrameClock(const QString& reason);
// Whether noteNoFrameClock has spoken (tests).
bool noFrameClockNoted();

}  // namespace platform
