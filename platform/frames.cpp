/*
 * Times pictures by counting display retraces. FramePresenter first runs a burst of swaps through
 * measure to learn the real frame period; until that succeeds, present and showNow show nothing.
 * After that, present is driven by swap callbacks from onset to offset, while showNow and endNow
 * do the same with blocking swaps; both end in ended, and one state field keeps them from
 * overlapping. VirtualFrameSource supplies swaps computed from a virtual clock, with misses
 * injected on request. InputTimes separately remembers when the latest key, mouse or touch press
 * happened.
 */
#include "platform/frames.h"

#include <QCoreApplication>
#include <QInputEvent>
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

namespace platform {

Q_LOGGING_CATEGORY(lcFrames, "veq.frames")

int framesFor(double ms, double periodMs) {
  // Zero frames is not an error for the presenter: it means the picture is held until withdrawn.
  if (ms <= 0 || periodMs <= 0) return 0;
  // At a period of 16.67 ms, 100 ms gives 6 frames; 5 ms would round to 0 and is raised to 1, so a
  // short stimulus is not taken for a held one.
  return std::max(1, static_cast<int>(std::lround(ms / periodMs)));
}

// The median keeps a single late frame from shifting the result: instants 0, 10, 20, 50 give
// intervals 10, 10, 30 and so 10. An even number of intervals averages the middle two.
double medianInterval(const std::vector<double>& instants) {
  if (instants.size() < 2) return 0;
  std::vector<double> d;
  for (size_t i = 1; i < instants.size(); ++i) d.push_back(instants[i] - instants[i - 1]);
  std::sort(d.begin(), d.end());
  const size_t n = d.size();
  return n % 2 ? d[n / 2] : (d[n / 2 - 1] + d[n / 2]) / 2;
}

// Both tests must hold: the median shows the rate is right, the spread of the middle half shows
// the swaps are regular. For a nominal 16 ms, the median must lie within 13.6 to 18.4 and the
// spread be at most 1.6. With just three instants the spread is the difference of the two
// intervals.
bool pacedByDisplay(const std::vector<double>& instants, double nominalPeriodMs) {
  if (instants.size() < 3 || nominalPeriodMs <= 0) return false;
  std::vector<double> d;
  for (size_t i = 1; i < instants.size(); ++i) d.push_back(instants[i] - instants[i - 1]);
  std::sort(d.begin(), d.end());
  const double median = medianInterval(instants);
  const double spread = d[d.size() * 3 / 4] - d[d.size() / 4];
  return std::abs(median - nominalPeriodMs) <= 0.15 * nominalPeriodMs && spread <= 0.10 * nominalPeriodMs;
}

// ---------------------------------------------------------------------------------------
// Virtual frames

VirtualFrameSource::VirtualFrameSource(VirtualClock& clock, double periodMs, double nominalPeriodMs)
    : clock_(clock), period_(periodMs), nominal_(nominalPeriodMs > 0 ? nominalPeriodMs : periodMs) {}

VirtualFrameSource::~VirtualFrameSource() = default;

// n counts from the next request, which is 1. Several misses set for the same request add up.
void VirtualFrameSource::missFrame(int n, int retraces) {
  if (n >= 1 && retraces >= 1) misses_.emplace_back(requests_ + n, retraces);
}

// The retrace the next swap completes on: the first strictly after now (a swap asked for now
// waits for the next one), later when a miss was injected for it.
double VirtualFrameSource::nextSwapAt() {
  const int request = ++requests_;
  const double now = static_cast<double>(clock_.msecs());
  // (A retrace that falls on a whole millisecond must not be taken again for rounding.)
  qint64 k = std::max(static_cast<qint64>(std::floor(now / period_ + 1e-9)) + 1, lastRetrace_ + 1);
  // Taking at least lastRetrace_ + 1 above gives two requests made at the same instant different
  // retraces; an injected miss then pushes this one further.
  for (auto it = misses_.begin(); it != misses_.end();) {
    if (it->first == request) {
      k += it->second;
      it = misses_.erase(it);
    } else {
      ++it;
    }
  }
  // Stored with the misses included, so the following request cannot land before a delayed one.
  lastRetrace_ = k;
  return static_cast<double>(k) * period_;
}

void VirtualFrameSource::swapped(const QImage* picture, double at) {
  if (picture) shown_ = *picture;
  ++swaps_;
  swapTimes_.push_back(at);
}

// The retrace is fixed when the frame is asked for, not when the timer fires. The picture is
// copied because the caller's may be gone by then; null keeps the one shown.
void VirtualFrameSource::requestFrame(const QImage* picture, std::function<void(double)> onSwapped) {
  const double at = nextSwapAt();
  QImage next = picture ? *picture : QImage();
  const bool replace = picture != nullptr;
  timer_ = clock_.createTimer([this, at, next, replace, onSwapped] {
    swapped(replace ? &next : nullptr, at);
    onSwapped(at);
  });
  // The timer takes whole milliseconds, so it is rounded up and never fires before the retrace.
  // From 0, a swap due at 16.67 fires at 17 but still reports 16.67.
  timer_->start(static_cast<qint64>(std::ceil(at)) - clock_.msecs(), false);
}

double VirtualFrameSource::swapNow(const QImage* picture) {
  const double at = nextSwapAt();
  clock_.waitBlocking(static_cast<qint64>(std::ceil(at)) - clock_.msecs());
  swapped(picture, at);
  return at;
}

// ---------------------------------------------------------------------------------------
// Presenter

FramePresenter::FramePresenter(FrameSource& source) : source_(source) {}

// Pending callbacks test whether alive_ has expired, not its value, so nothing else may keep a
// strong reference to it.
FramePresenter::~FramePresenter() { *alive_ = false; }

// The next frame, whose swap goes to `next` unless the presenter has gone meanwhile.
void FramePresenter::ask(const QImage* picture, void (FramePresenter::*next)(double)) {
  std::weak_ptr<bool> alive = alive_;
  source_.requestFrame(picture, [this, alive, next](double t) {
    if (!alive.expired()) (this->*next)(t);
  });
}

// Ignored unless idle, and then done is not called. At least 3 swaps are taken because
// pacedByDisplay rejects fewer.
void FramePresenter::measure(const QImage& picture, int frames, std::function<void(bool)> done) {
  if (state_ != State::Idle) return;
  state_ = State::Measuring;
  burst_.clear();
  burstLeft_ = std::max(frames, 3);
  burstPicture_ = picture;
  measuredDone_ = std::move(done);
  source_.setVisible(true);
  ask(&burstPicture_, &FramePresenter::measuredFrame);
}

void FramePresenter::measuredFrame(double t) {
  burst_.push_back(t);
  if (--burstLeft_ > 0) {
    // Only the first swap carries the picture; the others repeat it just to obtain their times.
    ask(nullptr, &FramePresenter::measuredFrame);
    return;
  }
  source_.setVisible(false);
  state_ = State::Idle;
  measured_ = true;
  const double median = medianInterval(burst_);
  const double nominal = source_.nominalPeriodMs();
  ready_ = pacedByDisplay(burst_, nominal);
  // The measured median, not the nominal period, becomes the unit for all later frame counts.
  period_ = ready_ ? median : 0;
  const int intervals = static_cast<int>(burst_.size()) - 1;
  if (ready_) {
    qCInfo(lcFrames).noquote() << QStringLiteral(
        "frame clock: %1; refresh rate %2 Hz measured (median frame interval %3 ms over %4 frames)")
        .arg(source_.name()).arg(1000.0 / median, 0, 'f', 2).arg(median, 0, 'f', 3).arg(intervals);
  } else {
    noteNoFrameClock(QStringLiteral("the swaps of %1 are not paced by the display: median interval %2 ms "
                                    "over %3 frames against %4 ms expected")
                         .arg(source_.name()).arg(median, 0, 'f', 3).arg(intervals)
                         .arg(nominal, 0, 'f', 3));
  }
  // Moved out and called last, with the state already idle, so that done may start a presentation
  // or another measurement.
  auto done = std::move(measuredDone_);
  measuredDone_ = {};
  burstPicture_ = QImage();
  if (done) done(ready_);
}

void FramePresenter::present(const QImage& stimulus, const QImage& after, double durationMs,
                             std::function<void(double)> onOnset,
                             std::function<void(const PresentationTimes&)> onOffset) {
  // A refused call drops its callbacks: neither onset nor offset is reported.
  if (state_ != State::Idle || !ready_) return;
  state_ = State::Starting;
  stimulus_ = stimulus;
  after_ = after;
  withdrawn_ = false;
  times_ = PresentationTimes();
  times_.framesRequested = framesFor(durationMs, period_);
  onOnset_ = std::move(onOnset);
  onOffset_ = std::move(onOffset);
  source_.setVisible(true);
  ask(&stimulus_, &FramePresenter::onsetFrame);
}

// With a period of 16.7, a step from 100 to 133.4 is two retraces, hence one missed.
void FramePresenter::countMisses(double t) {
  const long retraces = std::max(1L, std::lround((t - previous_) / period_));
  times_.missedFrames += static_cast<int>(retraces - 1);
  previous_ = t;
}

void FramePresenter::onsetFrame(double t) {
  times_.onsetMs = t;
  previous_ = t;
  state_ = State::Showing;
  if (onOnset_) {
    std::weak_ptr<bool> alive = alive_;
    // A local copy keeps the function alive while it runs, even if it destroys the presenter.
    auto onset = onOnset_;
    onset(t);
    if (alive.expired()) return;
  }
  // If the onset callback withdrew a held presentation, the state is already Ending and this call
  // does nothing.
  heldFrame(t);
}

// After each swap that still holds the stimulus: the next frame holds it too, or is the one
// without it when the retrace after it completes the frames asked for. Retraces are counted
// from the onset, so a frame missed in the middle does not lengthen the presentation; one
// missed at the offset does, and is counted.
void FramePresenter::heldFrame(double t) {
  if (state_ != State::Showing) return;
  if (t != times_.onsetMs) countMisses(t);
  const long shown = std::lround((t - times_.onsetMs) / period_);
  const int n = times_.framesRequested;
  // The swap asked for now lands one retrace later, hence the + 1. For 3 frames, the swaps at
  // retraces 0, 1 and 2 hold the stimulus; at 2 the picture without it is requested, to appear at
  // 3.
  if (withdrawn_ || (n > 0 && shown + 1 >= n)) {
    state_ = State::Ending;
    ask(&after_, &FramePresenter::offsetFrame);
    return;
  }
  if (n == 0) return;  // held until withdrawn: the picture stays without new frames
  ask(nullptr, &FramePresenter::heldFrame);
}

void FramePresenter::withdraw(const QImage* after) {
  if (after) after_ = *after;
  if (state_ == State::Starting) {
    withdrawn_ = true;  // the onset frame is on its way: it ends on the next one
  } else if (state_ == State::Showing) {
    // A timed presentation has a frame on its way, and heldFrame sees the flag when it arrives.
    withdrawn_ = true;
    // A presentation held until withdrawn has no frame on its way: ask for the last one.
    if (times_.framesRequested == 0) heldFrame(previous_);
  }
}

// Blocks until the swap. The state then stays ShownNow, refusing other presentations, until endNow
// or abandon. When refused, it returns the current time and shows nothing.
double FramePresenter::showNow(const QImage& stimulus, int frames) {
  if (state_ != State::Idle || !ready_) return clock().preciseMsecs();
  times_ = PresentationTimes();
  times_.framesRequested = std::max(frames, 0);
  source_.setVisible(true);
  times_.onsetMs = source_.swapNow(&stimulus);
  state_ = State::ShownNow;
  return times_.onsetMs;
}

PresentationTimes FramePresenter::endNow(const QImage& after) {
  if (state_ != State::ShownNow) return last_;
  const double t = source_.swapNow(&after);
  // Nothing is swapped in between: the frames missed are those by which the last swap was late.
  const int shown = static_cast<int>(std::lround((t - times_.onsetMs) / period_));
  // 6 frames asked for and 8 elapsed gives 2 missed; ending early gives 0.
  if (times_.framesRequested > 0) times_.missedFrames = std::max(0, shown - times_.framesRequested);
  ended(t);
  return last_;
}

// Drops a blocking presentation without recording times. One started by present is left to run its
// course.
void FramePresenter::abandon() {
  if (state_ == State::ShownNow) state_ = State::Idle;
  if (state_ == State::Idle) source_.setVisible(false);
}

void FramePresenter::offsetFrame(double t) {
  // A held presentation has no frames in between: its swaps are not retraces missed.
  if (times_.framesRequested > 0) countMisses(t);
  ended(t);
}

void FramePresenter::ended(double t) {
  times_.offsetMs = t;
  times_.achievedMs = t - times_.onsetMs;
  times_.framesShown = static_cast<int>(std::lround(times_.achievedMs / period_));
  state_ = State::Idle;
  source_.setVisible(false);
  last_ = times_;
  if (times_.missedFrames > 0)
    qCInfo(lcFrames).noquote() << QStringLiteral(
        "presentation: %1 frames asked for, %2 shown (%3 ms), %4 missed")
        .arg(times_.framesRequested).arg(times_.framesShown)
        .arg(times_.achievedMs, 0, 'f', 1).arg(times_.missedFrames);
  // The callbacks are cleared before the call, since done may start a new presentation whose own
  // callbacks must not be wiped.
  auto done = std::move(onOffset_);
  onOffset_ = {};
  onOnset_ = {};
  if (done) done(last_);
}

// ---------------------------------------------------------------------------------------
// Input times

namespace {
InputTimes* inputTimes = nullptr;
bool lastSeen = false;
double lastPress = 0;
double lastDelivered = 0;
constexpr double kPressCurrentMs = 100;
bool noted = false;
}  // namespace

void InputTimes::install() {
  if (inputTimes || !QCoreApplication::instance()) return;
  inputTimes = new InputTimes();
  inputTimes->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(inputTimes);
}

// Age is counted from delivery, not from the press itself. A press delivered at 1000 is returned
// when asked at 1040; at 1200 it is stale and the current time is given.
double InputTimes::lastPressMsecs() {
  const double now = clock().preciseMsecs();
  return lastSeen && now - lastDelivered <= kPressCurrentMs ? lastPress : now;
}

bool InputTimes::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
      // The cast relies on each of the four types above being a QInputEvent; a type added here
      // must be one too.
      lastPress = clock().inputEventMsecs(static_cast<QInputEvent*>(event)->timestamp());
      lastDelivered = clock().preciseMsecs();
      lastSeen = true;
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void noteNoFrameClock(const QString& reason) {
  // Only the first reason is logged; the flag stays set for the rest of the process.
  if (noted) return;
  noted = true;
  qCInfo(lcFrames).noquote() << QStringLiteral(
      "no frame clock (%1): stimuli are shown as widgets and their onset is taken when the "
      "board's paint has been handed to the window system").arg(reason);
}

bool noFrameClockNoted() { return noted; }

}  // namespace platform
