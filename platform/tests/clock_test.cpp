// The clock: virtual time and its timers, the blocking wait in both modes, the wall clock.
#include "platform/clock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using platform::ClockTimer;
using platform::RealClock;
using platform::VirtualClock;

namespace {

struct Firing {
  // The name handed to Log::add, which tells the timers of one test apart in the expected lists.
  QString name;
  // The clock's msecs() when the callback ran, not the deadline: a timer held up by a blocking
  // wait shows the later time.
  qint64 at;
  // Lets a test compare a whole vector of firings at once, so order, count and times are checked
  // together.
  bool operator==(const Firing&) const = default;
};

// GoogleTest picks this up to print a failed comparison as, say, B@20 instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Firing& f) {
  return os << f.name.toStdString() << "@" << f.at;
}

// A few named timers on a clock that log their firings.
struct Log {
  // Held by reference, so each test declares the clock before its Log.
  platform::Clock& clock;
  std::vector<Firing> firings;
  // In creation order, so tests reach a timer by index. Resetting a slot leaves a null pointer in
  // place and the other indexes keep their meaning.
  std::vector<std::unique_ptr<ClockTimer>> timers;

  // Creates a timer without starting it; the caller chains start(). The callback captures this, so
  // a Log must stay where it was built once a timer has been added.
  ClockTimer& add(const QString& name, std::function<void()> extra = nullptr) {
    timers.push_back(clock.createTimer([this, name, extra] {
      // Logged before extra runs, so the time is that of the firing itself: a handler that then
      // waits 1500 ms from 10 is still logged at 10, not at 1510.
      firings.push_back({name, clock.msecs()});
      if (extra) extra();
    }));
    // The reference is to the timer on the heap, so it stays good when the vector grows.
    return *timers.back();
  }
};

// Records mouse presses with their x coordinate, to check what reached the window and when.
class PressRecorder : public QWidget {
 public:
  // One x per press in order of arrival; the tests give each press its own x to see the order.
  std::vector<int> presses;

 protected:
  void mousePressEvent(QMouseEvent* e) override { presses.push_back(e->position().toPoint().x()); }
};

// Queues a left press instead of delivering it, so it reaches the widget when its thread next
// serves posted events. Qt takes ownership of the event, and postEvent may be called from another
// thread, which the real clock's input test relies on.
void postPress(QWidget* w, int x) {
  QCoreApplication::postEvent(
      w, new QMouseEvent(QEvent::MouseButtonPress, QPointF(x, 1), QPointF(x, 1), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier));
}

class PaintCounter : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    // Counts paints that really happened; update() alone only asks for one.
    ++paints;
    QPainter(this).fillRect(rect(), Qt::red);
  }
};

}  // namespace

TEST(VirtualClock, FiresDueTimersInDeadlineOrderWithTiesInCreationOrder) {
  VirtualClock clock;
  Log log{clock, {}, {}};
  log.add("A").start(30);
  log.add("B").start(20);
  log.add("C").start(20);
  log.add("D").start(50);
  log.add("E").start(0);  // interval 0: never fires

  // B and C repeat at 20, 40 and 60, A at 30 and 60, D at 50. At 60 three of them tie, and A comes
  // first because it was created first, although B and C had fired more recently.
  clock.advance(60);

  const std::vector<Firing> expected{{"B", 20}, {"C", 20}, {"A", 30}, {"B", 40}, {"C", 40},
                                     {"D", 50}, {"A", 60}, {"B", 60}, {"C", 60}};
  EXPECT_EQ(log.firings, expected);
  EXPECT_EQ(clock.msecs(), 60);
  // A, B, C and D; a repeating timer started with interval 0 does not count as active.
  EXPECT_EQ(clock.activeTimerCount(), 4);
  EXPECT_FALSE(log.timers[4]->isActive());
}

TEST(VirtualClock, OneShotsAndIntervalZero) {
  VirtualClock clock;
  Log log{clock, {}, {}};
  log.add("once").start(25, false);
  log.add("now").start(0, false);  // a one-shot of 0 fires at the next turn
  // The same interval as "now", but repeating: this one stays inactive, while the one-shot is due
  // at once.
  log.add("silent").start(0, true);
  // The deadline is a time on the clock, here 0 + 0 from "now", ahead of the 25 of "once".
  EXPECT_EQ(clock.nextDeadline(), 0);

  // Moves no time but still serves what is due, so "now" is logged at 0.
  clock.advance(0);
  clock.advance(100);

  const std::vector<Firing> expected{{"now", 0}, {"once", 25}};
  EXPECT_EQ(log.firings, expected);
  EXPECT_EQ(clock.activeTimerCount(), 0);
  // With no timer left to fire, -1 stands for no deadline, since 0 is a real one.
  EXPECT_EQ(clock.nextDeadline(), -1);
}

TEST(VirtualClock, TimerStoppedByAnEarlierHandlerAtTheSameInstantDoesNotFire) {
  VirtualClock clock;
  Log log{clock, {}, {}};
  // The handler looks up timers[1] when it runs, by which time "second" exists. Both are due at 10
  // and "first" was created first, so the stop comes before its neighbour's turn.
  log.add("first", [&] { log.timers[1]->stop(); }).start(10, false);
  log.add("second").start(10, false);
  clock.advance(100);
  EXPECT_EQ(log.firings, (std::vector<Firing>{{"first", 10}}));
}

TEST(VirtualClock, TimerCreatedInsideAHandlerFiresWithinTheSameAdvance) {
  VirtualClock clock;
  Log log{clock, {}, {}};
  log.add("maker", [&] {
       // Growing the list from inside a handler must not disturb the clock's bookkeeping.
       log.add("child").start(15);
     })
      .start(40, false);
  // The child's 15 counts from the moment it was started, 40, so it fires at 55 and 70; its next
  // deadline, 85, lies beyond 75.
  clock.advance(75);
  const std::vector<Firing> expected{{"maker", 40}, {"child", 55}, {"child", 70}};
  EXPECT_EQ(log.firings, expected);
}

TEST(VirtualClock, TimerReArmedInsideItsHandlerTakesTheNewInterval) {
  VirtualClock clock;
  Log log{clock, {}, {}};
  int n = 0;
  log.add("t", [&] {
       // Restarts on the first firing only. The new interval counts from 10, giving 15 and 20, and
       // 25 is past the advance to 22.
       if (++n == 1) log.timers[0]->start(5);
     })
      .start(10);
  clock.advance(22);
  const std::vector<Firing> expected{{"t", 10}, {"t", 15}, {"t", 20}};
  EXPECT_EQ(log.firings, expected);
}

TEST(VirtualClock, TimerDestroyedInsideItsHandlerFiresNoMore) {
  VirtualClock clock;
  Log log{clock, {}, {}};
  // Destroys the timer whose callback is running. The clock has to drop it without scheduling 20,
  // and go on to serve "other" at 25 and 50.
  log.add("doomed", [&] { log.timers[0].reset(); }).start(10);
  log.add("other").start(25);
  clock.advance(60);
  const std::vector<Firing> expected{{"doomed", 10}, {"other", 25}, {"other", 50}};
  EXPECT_EQ(log.firings, expected);
}

TEST(VirtualClock, TimersOutliveTheClockHarmlessly) {
  // Declared outside the inner block so that the clock is destroyed first.
  std::unique_ptr<ClockTimer> timer;
  {
    VirtualClock clock;
    timer = clock.createTimer([] {});
    timer->start(10);
  }
  // Losing the clock does not stop the timer; both this query and the destruction below have to
  // work without it.
  EXPECT_TRUE(timer->isActive());
  timer.reset();
}

TEST(VirtualClock, BlockingWaitInsideAHandlerFiresNothingUntilItEndsThenServesDueTimersInOrder) {
  VirtualClock clock;
  Log log{clock, {}, {}};
  bool waiting = false;
  int firedDuringWait = 0;
  log.add("waiter", [&] {
       waiting = true;
       clock.waitBlocking(1500);
       waiting = false;
     })
      .start(10, false);
  // Adds one if the callback runs while the waiter is inside its wait; the sum must stay 0.
  log.add("late", [&] { firedDuringWait += waiting; }).start(500, false);
  log.add("tick", [&] { firedDuringWait += waiting; }).start(100);

  // The target is 20, but the wait inside the first handler carries the clock on to 1510, and this
  // same call then serves all that has become due by that time.
  clock.advance(20);

  // The wait ran from 10 to 1510; the tick fell behind 15 times but fires once, before the
  // one-shot whose deadline (500) was later than the tick's first (100).
  const std::vector<Firing> expected{{"waiter", 10}, {"tick", 1510}, {"late", 1510}};
  EXPECT_EQ(log.firings, expected);
  EXPECT_EQ(firedDuringWait, 0);
  EXPECT_EQ(clock.msecs(), 1510);
  EXPECT_EQ(clock.nextDeadline(), 1610);  // the tick keeps its interval from when it fired
  EXPECT_EQ(clock.blockedMsecs(), 1500);
  EXPECT_EQ(clock.blockingWaitCount(), 1);
}

TEST(VirtualClock, BlockingWaitOutsideAnyHandlerLeavesDueTimersForTheNextAdvance) {
  VirtualClock clock;
  Log log{clock, {}, {}};
  log.add("b").start(300, false);
  log.add("a").start(200, false);
  // Takes the clock to 500, past both deadlines, without firing anything.
  clock.waitBlocking(500);
  EXPECT_TRUE(log.firings.empty());
  clock.advance(0);
  // Deadline order decides, so "a" (200) precedes "b" (300) although it was created later; both
  // are logged at 500, when they were served.
  const std::vector<Firing> expected{{"a", 500}, {"b", 500}};
  EXPECT_EQ(log.firings, expected);
}

TEST(VirtualClock, InputArrivingDuringABlockingWaitIsDeliveredAfterwardsInOrder) {
  VirtualClock clock;
  PressRecorder window;
  window.resize(100, 20);
  // The observer runs during the wait and gets its length, which lets a single-threaded test put
  // input in the queue in the middle of it.
  clock.setWaitObserver([&](qint64 ms) {
    EXPECT_EQ(ms, 500);
    postPress(&window, 3);
    postPress(&window, 7);
  });
  clock.waitBlocking(500);
  // Copied before the queue is served, so that presses delivered too early would show up here.
  const std::vector<int> seenDuringWait = window.presses;
  QCoreApplication::sendPostedEvents(&window);
  EXPECT_TRUE(seenDuringWait.empty());
  EXPECT_EQ(window.presses, (std::vector<int>{3, 7}));
}

TEST(VirtualClock, WallClockIsSettableAndAWaitAcrossMidnightLastsItsOwnLength) {
  VirtualClock clock(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)));
  clock.advance(250);
  EXPECT_EQ(clock.hour(), 23);
  EXPECT_EQ(clock.minute(), 59);
  // 23:59:59 is second 86399 of the day, and the 250 ms advanced add the quarter.
  EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 86399.25);

  const qint64 before = clock.msecs();
  clock.waitBlocking(1500);
  EXPECT_EQ(clock.msecs() - before, 1500);
  EXPECT_EQ(clock.today(), QDate(2024, 1, 1));
  // The wait starts 0.75 s before midnight and lasts 1.5 s, so it ends 0.75 s into the new day.
  EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 0.75);

  clock.setWallTime(QDateTime(QDate(2024, 2, 29), QTime(8, 30)));
  clock.advance(61000);
  EXPECT_EQ(clock.today(), QDate(2024, 2, 29));
  EXPECT_EQ(clock.hour(), 8);
  EXPECT_EQ(clock.minute(), 31);
  // 250 + 1500 + 61000 = 62750, whatever the date set in between.
  EXPECT_EQ(clock.msecs(), before + 1500 + 61000);  // monotonic time never jumps with the wall
}

TEST(VirtualClock, AdvanceToThePastOnlyServesDueTimers) {
  VirtualClock clock;
  clock.advance(100);
  Log log{clock, {}, {}};
  log.add("x").start(0, false);
  // The target lies behind the clock's 100, so time stays put, but the one-shot due at 100 is
  // still served.
  clock.advanceTo(50);
  EXPECT_EQ(clock.msecs(), 100);
  EXPECT_EQ(log.firings, (std::vector<Firing>{{"x", 100}}));
}

TEST(ClockInstall, ScopedClockInstallsAndRestores) {
  platform::Clock& real = platform::clock();
  {
    VirtualClock virt;
    // Declared after the clock it installs, so it is destroyed first and the previous clock is
    // back before virt goes away. The nested pair below unwinds the same way.
    platform::ScopedClock use(virt);
    EXPECT_EQ(&platform::clock(), &virt);
    {
      VirtualClock inner;
      platform::ScopedClock useInner(inner);
      EXPECT_EQ(&platform::clock(), &inner);
    }
    EXPECT_EQ(&platform::clock(), &virt);
  }
  EXPECT_EQ(&platform::clock(), &real);
}

// ---------------------------------------------------------------------------------------
// The real clock

namespace {
// Serves events for ms without blocking (the test's own event loop).
void serveEvents(int ms) {
  // The real timers need a running event loop to fire; this one lasts until the single shot quits
  // it.
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}
}  // namespace

TEST(RealClock, MonotonicMillisecondsAndWallTime) {
  RealClock clock;
  const qint64 a = clock.msecs();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const qint64 b = clock.msecs();
  EXPECT_GE(b - a, 30);
  // A loose upper bound, since a busy machine may wake the thread late.
  EXPECT_LT(b - a, 1000);
  EXPECT_LE(std::llabs(clock.now().msecsTo(QDateTime::currentDateTime())), 1000);
  EXPECT_EQ(clock.today(), QDate::currentDate());
}

TEST(RealClock, BlockingWaitHoldsItsLengthAndTimersDueMeanwhileFireAfterwardsInDeadlineOrder) {
  RealClock clock;
  std::vector<QString> order;
  bool waiting = false;
  int firedDuringWait = 0;
  // Created first but due last, so creation order and deadline order would give different results.
  auto late = clock.createTimer([&] {
    order.push_back("late");
    firedDuringWait += waiting;
  });
  auto early = clock.createTimer([&] {
    order.push_back("early");
    firedDuringWait += waiting;
  });
  late->start(120, false);
  early->start(40, false);

  QElapsedTimer measured;
  measured.start();
  waiting = true;
  clock.waitBlocking(250);
  waiting = false;
  EXPECT_GE(measured.elapsed(), 250);
  EXPECT_TRUE(order.empty());

  // Both deadlines, 40 and 120, passed during the 250 ms wait, so a short turn of the event loop
  // is enough.
  serveEvents(50);
  EXPECT_EQ(order, (std::vector<QString>{"early", "late"}));
  EXPECT_EQ(firedDuringWait, 0);
}

TEST(RealClock, InputArrivingDuringABlockingWaitIsDeliveredAfterwardsInOrder) {
  RealClock clock;
  PressRecorder window;
  window.resize(100, 20);
  std::atomic<bool> posted{false};
  // Input arrives from outside while the user-interface thread holds still.
  std::thread input([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    postPress(&window, 1);
    postPress(&window, 2);
    postPress(&window, 3);
    posted = true;
  });
  // Longer than the 40 ms the input thread sleeps, so the presses are posted while this thread is
  // held.
  clock.waitBlocking(200);
  const std::vector<int> seenDuringWait = window.presses;
  // Joined before events are served, so all three presses are certain to be in the queue.
  input.join();
  ASSERT_TRUE(posted);
  QCoreApplication::processEvents();
  EXPECT_TRUE(seenDuringWait.empty());
  EXPECT_EQ(window.presses, (std::vector<int>{1, 2, 3}));
}

TEST(RealClock, BlockingWaitShowsWhatWasDrawnBeforeHolding) {
  RealClock clock;
  PaintCounter window;
  window.resize(60, 40);
  window.show();
  // Lets the paints caused by showing the window finish, so they are not counted as the one under
  // test.
  serveEvents(50);
  const int before = window.paints;
  window.update();
  // No event loop runs between update() and the check, so the wait itself has to carry out the
  // pending paint.
  clock.waitBlocking(10);
  EXPECT_GT(window.paints, before);
}

TEST(RealClock, PreciseRepeatingTimerAndIntervalZero) {
  RealClock clock;
  int ticks = 0, silent = 0, once = 0;
  auto tick = clock.createTimer([&] { ++ticks; });
  auto zero = clock.createTimer([&] { ++silent; });
  auto shot = clock.createTimer([&] { ++once; });
  tick->start(20);
  zero->start(0);
  shot->start(0, false);
  EXPECT_FALSE(zero->isActive());
  serveEvents(150);
  // About seven ticks fit into 150 ms; asking for two leaves room for a slow machine.
  EXPECT_GE(ticks, 2);
  EXPECT_EQ(silent, 0);
  EXPECT_EQ(once, 1);
  tick->stop();
  const int stopped = ticks;
  serveEvents(60);
  EXPECT_EQ(ticks, stopped);
}

TEST(RealClock, TimerDestroyedInsideItsOwnCallback) {
  RealClock clock;
  int fired = 0;
  std::unique_ptr<ClockTimer> timer;
  // Captures timer by reference, so the callback can clear the pointer that owns it. The timer
  // repeats every 10 ms, and a survivor would fire several times in the 80 ms served below.
  timer = clock.createTimer([&] {
    ++fired;
    timer.reset();
  });
  timer->start(10);
  serveEvents(80);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timer, nullptr);
}
