#include "platform/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>
#include <thread>

namespace platform {

double Clock::secondsSinceMidnight() const {
  return now().time().msecsSinceStartOfDay() / 1000.0;
}

void flushPendingPaints() {
  if (!QCoreApplication::instance()) return;
  // Only the posted repaint requests: input, queued calls and deferred deletes stay queued.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// ---------------------------------------------------------------------------------------
// Real clock

namespace {

class RealTimer final : public ClockTimer {
 public:
  explicit RealTimer(std::function<void()> onFire) : onFire_(std::move(onFire)) {
    timer_ = new QTimer();
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, [this] {
      // The callback may destroy this object: keep what is needed on the stack.
      std::shared_ptr<bool> alive = alive_;
      auto fire = onFire_;
      ++firing_;
      fire();
      if (*alive) --firing_;
    });
  }
  ~RealTimer() override {
    *alive_ = false;
    timer_->stop();
    if (firing_ > 0) {
      // Destroyed from inside its own timeout: the QTimer is still emitting.
      QObject::disconnect(timer_, nullptr, nullptr, nullptr);
      timer_->deleteLater();
    } else {
      delete timer_;
    }
  }
  void start(qint64 intervalMs, bool repeating) override {
    if (repeating && intervalMs <= 0) {
      timer_->stop();
      return;
    }
    timer_->setSingleShot(!repeating);
    timer_->start(static_cast<int>(std::clamp<qint64>(intervalMs, 0, INT_MAX)));
  }
  void stop() override { timer_->stop(); }
  bool isActive() const override { return timer_->isActive(); }

 private:
  std::function<void()> onFire_;
  QTimer* timer_ = nullptr;
  int firing_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

struct RealClock::State {
  QElapsedTimer elapsed;
  // Stamps on an unknown base: the smallest (delivery - stamp) seen, or none yet.
  mutable std::optional<double> offset;
};

RealClock::RealClock() : state_(std::make_unique<State>()) { state_->elapsed.start(); }
RealClock::~RealClock() = default;

qint64 RealClock::msecs() const { return state_->elapsed.elapsed(); }

double RealClock::preciseMsecs() const { return state_->elapsed.nsecsElapsed() / 1e6; }

double RealClock::inputEventMsecs(quint64 timestamp) const {
  const double now = preciseMsecs();
  // The system's monotonic clock now, in the stamps' 32 bits (QElapsedTimer is that clock).
  QElapsedTimer probe;
  probe.start();
  const quint32 monotonic = static_cast<quint32>(probe.msecsSinceReference());
  const quint32 lag = monotonic - static_cast<quint32>(timestamp);
  constexpr quint32 kRecentMs = 10000;
  if (lag <= kRecentMs) return now - lag;
  const double offset = now - static_cast<double>(timestamp);
  if (!state_->offset || offset < *state_->offset) state_->offset = offset;
  return static_cast<double>(timestamp) + *state_->offset;
}

QDateTime RealClock::now() const { return QDateTime::currentDateTime(); }

void RealClock::waitBlocking(qint64 ms) {
  const qint64 end = msecs() + std::max<qint64>(ms, 0);
  flushPendingPaints();
  // Hold the thread without an event loop: the window system keeps the input queued.
  for (qint64 left = end - msecs(); left > 0; left = end - msecs())
    std::this_thread::sleep_for(std::chrono::milliseconds(left));
}

std::unique_ptr<ClockTimer> RealClock::createTimer(std::function<void()> onFire) {
  return std::make_unique<RealTimer>(std::move(onFire));
}

// ---------------------------------------------------------------------------------------
// Virtual clock

class VirtualTimer;

struct VirtualClock::Core {
  qint64 now = 0;
  QDateTime wallBase;
  qint64 wallBaseMs = 0;
  std::vector<VirtualTimer*> timers;  // in creation order
  qint64 blocked = 0;
  int waits = 0;
  std::function<void(qint64)> waitObserver;

  VirtualTimer* nextDue(qint64 limit) const;
};

class VirtualTimer final : public ClockTimer {
 public:
  VirtualTimer(std::shared_ptr<VirtualClock::Core> core, std::function<void()> onFire)
      : core_(std::move(core)), onFire_(std::move(onFire)) {
    core_->timers.push_back(this);
  }
  ~VirtualTimer() override {
    auto& v = core_->timers;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  void start(qint64 intervalMs, bool repeating) override {
    if (repeating && intervalMs <= 0) {
      active_ = false;
      return;
    }
    interval_ = std::max<qint64>(intervalMs, 0);
    repeating_ = repeating;
    deadline_ = core_->now + interval_;
    active_ = true;
  }
  void stop() override { active_ = false; }
  bool isActive() const override { return active_; }

  qint64 deadline() const { return deadline_; }

  // Fires once at the clock's present instant. May destroy this object.
  void fire() {
    if (repeating_) {
      deadline_ += interval_;
      // A timer that fell behind (a blocking wait) fires once and keeps its interval from
      // now, as Qt's precise timers do.
      if (deadline_ <= core_->now) deadline_ = core_->now + interval_;
    } else {
      active_ = false;
    }
    auto fire = onFire_;
    fire();
  }

 private:
  std::shared_ptr<VirtualClock::Core> core_;
  std::function<void()> onFire_;
  qint64 interval_ = 0;
  qint64 deadline_ = 0;
  bool repeating_ = true;
  bool active_ = false;
};

VirtualTimer* VirtualClock::Core::nextDue(qint64 limit) const {
  VirtualTimer* best = nullptr;
  for (VirtualTimer* t : timers)  // creation order: the first of equal deadlines wins
    if (t->isActive() && t->deadline() <= limit && (!best || t->deadline() < best->deadline()))
      best = t;
  return best;
}

VirtualClock::VirtualClock(const QDateTime& wall) : core_(std::make_shared<Core>()) {
  core_->wallBase = wall.isValid() ? wall : QDateTime(QDate(2024, 1, 15), QTime(10, 0));
}

VirtualClock::~VirtualClock() = default;

qint64 VirtualClock::msecs() const { return core_->now; }

QDateTime VirtualClock::now() const {
  return core_->wallBase.addMSecs(core_->now - core_->wallBaseMs);
}

void VirtualClock::setWallTime(const QDateTime& wall) {
  core_->wallBase = wall;
  core_->wallBaseMs = core_->now;
}

void VirtualClock::waitBlocking(qint64 ms) {
  ms = std::max<qint64>(ms, 0);
  flushPendingPaints();
  ++core_->waits;
  if (core_->waitObserver) {
    auto observer = core_->waitObserver;
    observer(ms);
  }
  // Time passes; nothing fires until the test serves the event loop again (advance).
  core_->now += ms;
  core_->blocked += ms;
}

std::unique_ptr<ClockTimer> VirtualClock::createTimer(std::function<void()> onFire) {
  return std::make_unique<VirtualTimer>(core_, std::move(onFire));
}

void VirtualClock::advance(qint64 ms) { advanceTo(core_->now + std::max<qint64>(ms, 0)); }

void VirtualClock::advanceTo(qint64 ms) {
  // Keep the core alive even if the clock itself goes away inside a handler.
  std::shared_ptr<Core> core = core_;
  // A blocking wait inside a handler moves now past the target: what fell due meanwhile
  // fires too, as a real event loop would fire it when the handler returns.
  while (VirtualTimer* t = core->nextDue(std::max(ms, core->now))) {
    core->now = std::max(core->now, t->deadline());
    t->fire();
  }
  core->now = std::max(core->now, ms);
}

qint64 VirtualClock::nextDeadline() const {
  qint64 best = -1;
  for (VirtualTimer* t : core_->timers)
    if (t->isActive() && (best < 0 || t->deadline() < best)) best = t->deadline();
  return best;
}

int VirtualClock::activeTimerCount() const {
  return static_cast<int>(std::count_if(core_->timers.begin(), core_->timers.end(),
                                        [](VirtualTimer* t) { return t->isActive(); }));
}

qint64 VirtualClock::blockedMsecs() const { return core_->blocked; }
int VirtualClock::blockingWaitCount() const { return core_->waits; }

void VirtualClock::setWaitObserver(std::function<void(qint64)> observer) {
  core_->waitObserver = std::move(observer);
}

// ---------------------------------------------------------------------------------------

namespace {
Clock* installedClock = nullptr;
}

Clock& clock() {
  if (installedClock) return *installedClock;
  static RealClock real;
  return real;
}

Clock* setClock(Clock* c) {
  Clock* previous = installedClock;
  installedClock = c;
  return previous;
}

}  // namespace platform
