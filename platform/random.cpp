/*
 * Draws from the scripted queue first and from the generator only when the queue is empty, so
 * scripted values do not advance the generated sequence. random() returns the installed source, or
 * a built-in one created on first use.
 */
#include "platform/random.h"

#include "platform/clock.h"

#include <stdexcept>

namespace platform {

Random::Random(quint32 seed) : engine_(seed) {}

float Random::rnd() {
  if (!scripted_.empty()) {
    const float v = scripted_.front();
    scripted_.pop_front();
    return v;
  }
  // 24 random bits: every value is exact as a single, and 1.0 can never come out.
  return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

void Random::randomize() {
  Clock& c = clock();
  const quint64 wall = static_cast<quint64>(c.now().toMSecsSinceEpoch());
  const quint64 mono = static_cast<quint64>(c.msecs());
  // A seed_seq keeps only 32 bits of each value, so both counters are passed as two halves.
  std::seed_seq seq{static_cast<quint32>(wall), static_cast<quint32>(wall >> 32),
                    static_cast<quint32>(mono), static_cast<quint32>(mono >> 32)};
  engine_.seed(seq);
}

void Random::seed(quint32 seed) { engine_.seed(seed); }

void Random::script(std::initializer_list<float> values) {
  script(QList<float>(values.begin(), values.end()));
}

void Random::script(const QList<float>& values) {
  // The negated test also rejects NaN, and the whole list is checked before any of it is queued.
  for (float v : values)
    if (!(v >= 0.0f && v < 1.0f))
      throw std::invalid_argument("a scripted random value must lie in [0, 1)");
  scripted_.insert(scripted_.end(), values.begin(), values.end());
}

namespace {
Random* installedRandom = nullptr;
}

Random& random() {
  if (installedRandom) return *installedRandom;
  static Random builtIn;
  return builtIn;
}

Random* setRandom(Random* source) {
  Random* previous = installedRandom;
  installedRandom = source;
  return previous;
}

}  // namespace platform
