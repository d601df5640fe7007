// The form's timer control and the one-shot Delay, driven by a virtual clock.
#include "platform/timer.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

using platform::Delay;
using platform::Timer;
using platform::VirtualClock;

namespace {

// One step of a scripted timeline: at `at` ms, apply `op` with `value`.
struct Step {
  qint64 at;
  enum Op { Enable, Disable, Interval } op;
  int value = 0;
};

struct Case {
  const char* name;
  std::vector<Step> steps;
  qint64 until;
  std::vector<qint64> firesAt;
};

}  // namespace

TEST(Timer, EnabledAndIntervalBehaveLikeAFormsTimerControl) {
  const std::vector<Case> cases{
      {"fires every interval while enabled",
       {{0, Step::Interval, 100}, {0, Step::Enable}}, 350, {100, 200, 300}},
      {"interval changed while enabled re-arms from the change",
       {{0, Step::Interval, 100}, {0, Step::Enable}, {50, Step::Interval, 30}}, 150,
       {80, 110, 140}},
      {"the same interval again leaves the count running",
       {{0, Step::Interval, 100}, {0, Step::Enable}, {50, Step::Interval, 100}}, 150, {100}},
      {"enabling an enabled timer changes nothing",
       {{0, Step::Interval, 100}, {0, Step::Enable}, {50, Step::Enable}}, 150, {100}},
      {"disabled and enabled again starts a fresh count",
       {{0, Step::Interval, 100}, {0, Step::Enable}, {50, Step::Disable}, {70, Step::Enable}},
       300, {170, 270}},
      {"enabled with interval 0 is silent until an interval is given",
       {{0, Step::Enable}, {500, Step::Interval, 40}}, 590, {540, 580}},
      {"interval 0 while running silences it",
       {{0, Step::Interval, 10}, {0, Step::Enable}, {25, Step::Interval, 0}}, 100, {10, 20}},
      {"a negative interval counts as 0",
       {{0, Step::Interval, -5}, {0, Step::Enable}}, 100, {}},
      {"an interval set while disabled does not start it",
       {{0, Step::Interval, 10}, {20, Step::Interval, 15}}, 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VirtualClock clock;
    Timer timer(&clock);
    std::vector<qint64> fired;
    timer.onTimer = [&] { fired.push_back(clock.msecs()); };
    for (const Step& s : c.steps) {
      clock.advanceTo(s.at);
      if (s.op == Step::Enable) timer.setEnabled(true);
      if (s.op == Step::Disable) timer.setEnabled(false);
      if (s.op == Step::Interval) timer.setInterval(s.value);
    }
    clock.advanceTo(c.until);
    EXPECT_EQ(fired, c.firesAt);
  }
}

TEST(Timer, CreatedDisabledWithIntervalZero) {
  VirtualClock clock;
  Timer timer(&clock);
  EXPECT_FALSE(timer.enabled());
  EXPECT_EQ(timer.interval(), 0);
  EXPECT_FALSE(timer.running());
  timer.setEnabled(true);
  EXPECT_TRUE(timer.enabled());
  EXPECT_FALSE(timer.running());  // enabled with interval 0: legal and silent
  EXPECT_EQ(clock.activeTimerCount(), 0);
}

TEST(Timer, HandlerThatDisablesItselfFiresOnce) {
  // The start-up timer: 20 ms after the window is created, once.
  VirtualClock clock;
  platform::ScopedClock use(clock);  // a timer without a clock takes the program's clock
  Timer start;
  int loads = 0;
  start.onTimer = [&] {
    start.setEnabled(false);
    ++loads;
  };
  start.setInterval(20);
  start.setEnabled(true);
  clock.advance(19);
  EXPECT_EQ(loads, 0);
  clock.advance(1000);
  EXPECT_EQ(loads, 1);
}

TEST(Timer, HandlerMayReArmOrDestroyItsTimer) {
  VirtualClock clock;
  // Re-armed from inside: a metronome whose tempo changes on a tick.
  Timer metro(&clock);
  std::vector<qint64> ticks;
  metro.onTimer = [&] {
    ticks.push_back(clock.msecs());
    if (ticks.size() == 2) metro.setInterval(250);
  };
  metro.setInterval(500);
  metro.setEnabled(true);

  // Destroyed from inside: a window unloaded by its own timer.
  auto doomed = std::make_unique<Timer>(&clock);
  int doomedFired = 0;
  doomed->onTimer = [&] {
    ++doomedFired;
    doomed.reset();
  };
  doomed->setInterval(300);
  doomed->setEnabled(true);

  clock.advance(1600);
  EXPECT_EQ(ticks, (std::vector<qint64>{500, 1000, 1250, 1500}));
  EXPECT_EQ(doomedFired, 1);
  EXPECT_EQ(doomed, nullptr);
}

TEST(Timer, RunsOnTheRealClockWithAnEventLoop) {
  platform::RealClock clock;
  Timer timer(&clock);
  int fired = 0;
  timer.onTimer = [&] { ++fired; };
  timer.setInterval(15);
  timer.setEnabled(true);
  QEventLoop loop;
  QTimer::singleShot(100, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_GE(fired, 2);
}

TEST(Delay, FiresOnceAfterItsLength) {
  VirtualClock clock;
  Delay delay(&clock);
  std::vector<qint64> fired;
  delay.start(1500, [&] { fired.push_back(clock.msecs()); });
  EXPECT_TRUE(delay.pending());
  clock.advance(1499);
  EXPECT_TRUE(fired.empty());
  clock.advance(10000);
  EXPECT_EQ(fired, (std::vector<qint64>{1500}));
  EXPECT_FALSE(delay.pending());
}

TEST(Delay, StartingAgainReplacesThePendingAction) {
  // Two clicks during a wait that serves events: only one next step is ever pending.
  VirtualClock clock;
  Delay delay(&clock);
  std::vector<QString> ran;
  delay.start(1000, [&] { ran.push_back("first"); });
  clock.advance(400);
  delay.start(1000, [&] { ran.push_back("second"); });
  clock.advance(5000);
  EXPECT_EQ(ran, (std::vector<QString>{"second"}));
  EXPECT_EQ(clock.msecs(), 5400);
}

TEST(Delay, CancelAndZeroLength) {
  VirtualClock clock;
  Delay delay(&clock);
  int ran = 0;
  delay.start(100, [&] { ++ran; });
  delay.cancel();
  EXPECT_FALSE(delay.pending());
  clock.advance(500);
  EXPECT_EQ(ran, 0);

  delay.start(0, [&] { ++ran; });  // the next turn of the event loop, not at once
  EXPECT_EQ(ran, 0);
  clock.advance(0);
  EXPECT_EQ(ran, 1);
}

TEST(Delay, ActionMayStartTheNextStep) {
  // A chain of timed states: Preparado, then the delay before the stimulus, then the onset.
  VirtualClock clock;
  Delay delay(&clock);
  std::vector<std::pair<QString, qint64>> steps;
  delay.start(1500, [&] {
    steps.push_back({"delay", clock.msecs()});
    delay.start(2000, [&] { steps.push_back({"onset", clock.msecs()}); });
  });
  clock.advance(10000);
  EXPECT_EQ(steps, (std::vector<std::pair<QString, qint64>>{{"delay", 1500}, {"onset", 3500}}));
  EXPECT_FALSE(delay.pending());
}

TEST(Delay, DestroyedWhilePendingNeverRuns) {
  VirtualClock clock;
  int ran = 0;
  {
    Delay delay(&clock);
    delay.start(10, [&] { ++ran; });
  }
  clock.advance(100);
  EXPECT_EQ(ran, 0);
}
