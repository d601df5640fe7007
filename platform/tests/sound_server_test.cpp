// Beeps through a real sound server: the null sink's monitor is recorded while they sound, and
// the recording gives each beep's pitch and length.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/media.h"
#include "platform/testing/servicios.h"
#include "platform/tone.h"

namespace platform {
namespace {

constexpr int kRate = SinkRecording::kRate;

struct Beep {
  int pitch;
  int ms;
};

void PrintTo(const Beep& b, std::ostream* os) { *os << b.pitch << " Hz " << b.ms << " ms"; }

// Records while the beeps are asked for one after the other, then as long again as they last.
std::vector<float> Record(const std::vector<Beep>& beeps) {
  SinkRecording recording;
  EXPECT_TRUE(recording.start());
  QtToneGenerator tones;
  int total = 0;
  for (const Beep& b : beeps) {
    EXPECT_TRUE(tones.beep(b.pitch, b.ms));
    total += b.ms;
  }
  serveEventsFor(total + 700);
  recording.stop();
  EXPECT_FALSE(tones.isSounding());
  return recording.left();
}

// The pitch of a burst, away from its soft ends.
double Pitch(const std::vector<float>& samples, const SoundBurst& burst) {
  const auto from = std::size_t((burst.startMs + 10) * kRate / 1000);
  const auto count = std::size_t((burst.lengthMs - 20) * kRate / 1000);
  return dominantFrequency(samples, kRate, from, count);
}

class SoundServerBeep : public ::testing::TestWithParam<Beep> {
 protected:
  void SetUp() override {
    if (const QString why = SinkRecording::missing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(hasAudioOutput()) << "the sound server's sink is the default output";
  }
};

TEST_P(SoundServerBeep, SoundsAtItsPitchForItsLength) {
  const Beep beep = GetParam();
  const std::vector<float> left = Record({beep});
  const std::vector<SoundBurst> bursts = soundBursts(left, kRate);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_NEAR(bursts[0].lengthMs, beep.ms, 20);
  EXPECT_NEAR(Pitch(left, bursts[0]), beep.pitch, beep.pitch * 0.02);
}

INSTANTIATE_TEST_SUITE_P(Table, SoundServerBeep,
                         ::testing::Values(Beep{900, 50}, Beep{500, 50}, Beep{440, 300}, Beep{2500, 120}));

// Asked for together, the second beep sounds once the first has ended: first the one pitch,
// then the other, both whole.
TEST_F(SoundServerBeep, ASecondBeepSoundsAfterTheFirst) {
  const std::vector<float> left = Record({{900, 100}, {500, 150}});
  const std::vector<SoundBurst> bursts = soundBursts(left, kRate);
  ASSERT_FALSE(bursts.empty());
  const double start = bursts.front().startMs, end = bursts.back().startMs + bursts.back().lengthMs;
  EXPECT_GE(end - start, 250 - 20);
  EXPECT_LE(end - start, 250 + 60) << "a gap between the two";
  EXPECT_NEAR(Pitch(left, {start, 100}), 900, 18);
  EXPECT_NEAR(Pitch(left, {end - 150, 150}), 500, 10);
}

}  // namespace
}  // namespace platform
