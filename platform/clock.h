#pragma once
// The one clock of a program: monotonic milliseconds for onsets and response times, the wall
// date and time for names and reports, the blocking wait, and the timer service that the
// Timer control (platform/timer.h) runs on.
//
// Programs reach it through platform::clock(). It is the real clock unless a test installs a
// VirtualClock (ScopedClock), which must happen before the program's window is created.
//
// Two kinds of wait exist in the designs:
//  (a) A wait that serves no events ("the screen holds still"): Clock::waitBlocking(ms). What
//      was drawn before it is shown first; then the thread holds for ms on the monotonic clock
//      (so midnight never shortens or stretches it). Input that arrives meanwhile stays queued
//      and is delivered afterwards, in order; timers that fall due meanwhile fire afterwards,
//      in deadline order, each once. It never runs a nested event loop.
//  (b) A wait that serves events: never a nested event loop either. It is a timed state of the
//      caller, written with a Timer or a Delay (platform/timer.h); see the pattern there.

#include <QDate>
#include <QDateTime>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// One timer registered with a clock. Destroying it stops it (also from inside its own
// callback). Created stopped.
class ClockTimer {
 public:
  virtual ~ClockTimer() = default;
  // (Re)arms the timer: the first firing is intervalMs from now, then every intervalMs while
  // repeating. A repeating timer with an interval of 0 (or less) is never armed and stays
  // silent; a one-shot with 0 fires on the next turn of the event loop.
  virtual void start(qint64 intervalMs, bool repeating = true) = 0;
  virtual void stop() = 0;
  virtual bool isActive() const = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;

  // Monotonic milliseconds since the clock began: for onsets and response times, never the
  // time of day.
  virtual qint64 msecs() const = 0;
  // The same instant with its fraction of a millisecond: frame swaps are timed to it.
  virtual double preciseMsecs() const { return static_cast<double>(msecs()); }
  // An input event's own timestamp (QInputEvent::timestamp()) as an instant of msecs():
  // response times run to the moment the operator pressed, not to when the handler ran.
  virtual double inputEventMsecs(quint64 timestamp) const = 0;
  // The wall date and time (local).
  virtual QDateTime now() const = 0;

  QDate today() const { return now().date(); }
  int hour() const { return now().time().hour(); }
  int minute() const { return now().time().minute(); }
  // Seconds since midnight with the fraction, the designs' time-of-day clock.
  double secondsSinceMidnight() const;

  // The wait that serves no events (see above). ms <= 0 returns at once (after the repaint).
  virtual void waitBlocking(qint64 ms) = 0;

  // A timer on this clock that calls onFire each time it fires.
  virtual std::unique_ptr<ClockTimer> createTimer(std::function<void()> onFire) = 0;
};

// The clock of a running program: QElapsedTimer, QDateTime and precise Qt timers.
class RealClock final : public Clock {
 public:
  RealClock();
  ~RealClock() override;
  qint64 msecs() const override;
  double preciseMsecs() const override;
  // The window systems stamp input in milliseconds of the system's monotonic clock (X keeps
  // only 32 bits of it): a stamp that reads as a recent instant of that clock is taken as
  // such. Stamps on another base are placed by the smallest delay seen between a stamp and
  // its delivery.
  double inputEventMsecs(quint64 timestamp) const override;
  QDateTime now() const override;
  void waitBlocking(qint64 ms) override;
  std::unique_ptr<ClockTimer> createTimer(std::function<void()> onFire) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A clock for tests: time moves only when the test says so. advance()/advanceTo() fire the
// timers that fall due, in deadline order (equal deadlines in the order the timers were
// created), with timers created, stopped or re-armed from inside a firing timer taken into
// account at once. A blocking wait moves the time forward without firing anything; the
// timers that fell due during it fire at the next advance (advance(0) serves them), as the
// real clock fires them when the handler returns to the event loop.
class VirtualClock final : public Clock {
 public:
  // The wall clock starts at `wall` (default 2024-01-15 10:00:00) with msecs() = 0.
  explicit VirtualClock(const QDateTime& wall = QDateTime());
  ~VirtualClock() override;

  qint64 msecs() const override;
  // Tests stamp the input they inject in the clock's own milliseconds.
  double inputEventMsecs(quint64 timestamp) const override { return static_cast<double>(timestamp); }
  QDateTime now() const override;
  void waitBlocking(qint64 ms) override;
  std::unique_ptr<ClockTimer> createTimer(std::function<void()> onFire) override;

  // Moves time forward by ms (negative counts as 0), firing what falls due on the way.
  void advance(qint64 ms);
  // Moves time forward to the monotonic instant ms; an instant in the past only serves the
  // timers already due.
  void advanceTo(qint64 ms);
  // Sets the wall date and time at the present instant; it moves on with msecs() from here.
  void setWallTime(const QDateTime& wall);

  // The next deadline of an armed timer, or -1 when none is armed.
  qint64 nextDeadline() const;
  int activeTimerCount() const;
  // Total milliseconds spent in blocking waits, and how many there were.
  qint64 blockedMsecs() const;
  int blockingWaitCount() const;
  // Called at the start of each blocking wait with its length: a test posts the input that
  // "arrives meanwhile" from here (it is delivered afterwards, when the test serves events).
  void setWaitObserver(std::function<void(qint64 ms)> observer);

  struct Core;

 private:
  std::shared_ptr<Core> core_;
};

// The program's clock. A RealClock is made on first use unless one has been installed.
Clock& clock();
// Installs a clock (nullptr: back to the real one) and returns the previous installed one.
Clock* setClock(Clock* clock);

// Installs a clock for the lifetime of the guard.
class ScopedClock {
 public:
  explicit ScopedClock(Clock& clock) : previous_(setClock(&clock)) {}
  ~ScopedClock() { setClock(previous_); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  Clock* previous_;
};

// Shows what has been drawn but not yet painted, without delivering input or timers: the
// screen a blocking wait holds still must be the one the program just drew.
void flushPendingPaints();

}  // namespace platform
