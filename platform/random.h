#pragma once
// The one source of randomness of a program: the designs' Rnd (a single in [0, 1)) and
// Randomize (reseed from the clock). Seedable, so the same seed gives the same sequence, and
// scriptable in tests: values queued with script() come out first, in order.
//
// Programs use platform::random(). Without Randomize the sequence is the same at every start,
// as the designs expect of their generator.

#include <QList>
#include <QtGlobal>
#include <deque>
#include <initializer_list>
#include <random>

namespace platform {

class Random {
 public:
  explicit Random(quint32 seed = 1);

  // The next number in [0, 1): the next scripted value when one is queued, else the
  // generator's next. Generated values are multiples of 2^-24, exact in single precision.
  float rnd();
  // Reseeds the generator from platform::clock() (wall time and monotonic milliseconds), so a
  // VirtualClock makes it reproducible too. Scripted values are kept.
  void randomize();
  // Restarts the generator's sequence from seed. Scripted values are kept.
  void seed(quint32 seed);

  // Queues values to return next, in order. Each must lie in [0, 1): anything else is a fault
  // in the test and throws std::invalid_argument (nothing is queued then).
  void script(std::initializer_list<float> values);
  void script(const QList<float>& values);
  int scriptedLeft() const { return static_cast<int>(scripted_.size()); }
  void clearScript() { scripted_.clear(); }

 private:
  std::mt19937 engine_;
  std::deque<float> scripted_;
};

// The program's random source: a Random with the default seed unless one has been installed.
Random& random();
// Installs a source (nullptr: back to the built-in one) and returns the previous installed one.
Random* setRandom(Random* source);

class ScopedRandom {
 public:
  explicit ScopedRandom(Random& source) : previous_(setRandom(&source)) {}
  ~ScopedRandom() { setRandom(previous_); }
  ScopedRandom(const ScopedRandom&) = delete;
  ScopedRandom& operator=(const ScopedRandom&) = delete;

 private:
  Random* previous_;
};

}  // namespace platform
