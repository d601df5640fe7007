// The random source: seeding, the range of Rnd, scripting, Randomize on the virtual clock.
#include "platform/random.h"

#include "platform/clock.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <vector>

using platform::Random;

namespace {
// Takes the generator by reference, so each call moves the caller's sequence on by n values.
std::vector<float> draw(Random& r, int n) {
  std::vector<float> v;
  for (int i = 0; i < n; ++i) v.push_back(r.rnd());
  return v;
}
}  // namespace

TEST(Random, SameSeedSameSequenceAndReseedingRestartsIt) {
  Random a(42), b(42), c(43);
  const auto first = draw(a, 50);
  EXPECT_EQ(first, draw(b, 50));
  EXPECT_NE(first, draw(c, 50));
  // By now a has given 50 values, so matching the first list again shows that seeding resets the
  // position too.
  a.seed(42);
  EXPECT_EQ(draw(a, 50), first);
}

TEST(Random, RndStaysInTheHalfOpenUnitIntervalAndCoversIt) {
  Random r(7);
  double sum = 0;
  int low = 0, high = 0;
  // Enough draws to make the checks stable: about 2000 values are expected in each outer
  // hundredth, and the mean strays from 0.5 by far less than 0.01.
  const int n = 200000;
  for (int i = 0; i < n; ++i) {
    const float v = r.rnd();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    sum += v;
    low += v < 0.01f;
    high += v >= 0.99f;
  }
  EXPECT_NEAR(sum / n, 0.5, 0.01);
  // The designs' Int(n x Rnd) + 1 must reach both 1 and n.
  EXPECT_GT(low, 0);
  EXPECT_GT(high, 0);
}

TEST(Random, ScriptedValuesComeFirstAndLeaveTheSequenceWhereItWas) {
  Random scripted(5), plain(5);
  scripted.script({0.25f, 0.0f});
  // A second script is added behind the first, which makes 2 + 1 = 3 values waiting.
  scripted.script(QList<float>{0.999f});
  EXPECT_EQ(scripted.scriptedLeft(), 3);
  EXPECT_EQ(scripted.rnd(), 0.25f);
  EXPECT_EQ(scripted.rnd(), 0.0f);
  EXPECT_EQ(scripted.rnd(), 0.999f);
  EXPECT_EQ(scripted.scriptedLeft(), 0);
  // plain has drawn nothing so far, so equal lists mean the scripted values used up none of the
  // seeded sequence.
  EXPECT_EQ(draw(scripted, 20), draw(plain, 20));

  scripted.script({0.5f, 0.5f});
  scripted.clearScript();
  EXPECT_EQ(draw(scripted, 5), draw(plain, 5));
}

TEST(Random, ScriptedValuesOutsideTheRangeAreRefusedWhole) {
  Random r;
  // NaN needs its own case because each ordering comparison with it is false, so a test for "below
  // 0 or at least 1" would let it through.
  for (float bad : {1.0f, -0.1f, 2.0f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_THROW(r.script({0.5f, bad}), std::invalid_argument);
    // The valid 0.5 ahead of the bad value is not kept either.
    EXPECT_EQ(r.scriptedLeft(), 0);
  }
}

TEST(Random, RandomizeSeedsFromTheClock) {
  platform::VirtualClock clock;
  platform::ScopedClock use(clock);
  // Different seeds, so equal draws below can only come from the clock reading.
  Random a(1), b(99);
  a.randomize();
  b.randomize();
  const auto atStart = draw(a, 20);
  EXPECT_EQ(atStart, draw(b, 20));  // same clock reading, same sequence: reproducible in tests

  clock.advance(1);
  a.randomize();
  EXPECT_NE(draw(a, 20), atStart);
}

TEST(Random, TheProgramsSourceIsInjectable) {
  Random mine(3);
  mine.script({0.125f});
  {
    platform::ScopedRandom use(mine);
    EXPECT_EQ(&platform::random(), &mine);
    EXPECT_EQ(platform::random().rnd(), 0.125f);
  }
  EXPECT_NE(&platform::random(), &mine);
}
