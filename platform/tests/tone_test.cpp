// Beeps: the samples of a tone, and the real generator without a device.
#include "platform/tone.h"

#include <QElapsedTimer>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

#include "platform/media.h"
#include "platform/testing/fake_media.h"

namespace platform {
namespace {

// Two bytes make one sample, so an odd trailing byte would be dropped by the division.
std::vector<int> samplesOf(const QByteArray& bytes) {
  std::vector<int> out(std::size_t(bytes.size() / 2));
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
  return out;
}

struct ToneCase {
  int pitch;
  int ms;
};

// gtest calls this to describe the parameter of a failing case; without it the struct would be
// shown as raw bytes.
void PrintTo(const ToneCase& c, std::ostream* os) { *os << c.pitch << " Hz " << c.ms << " ms"; }

class ToneSamples : public ::testing::TestWithParam<ToneCase> {};

TEST_P(ToneSamples, HaveTheLengthAndPitchAskedFor) {
  const auto [pitch, ms] = GetParam();
  const int rate = kToneSampleRate;
  const std::vector<int> s = samplesOf(makeToneSamples(pitch, ms, rate));
  // The division rounds down: 7 ms at 44100 Hz is 308.7, so 308 samples.
  ASSERT_EQ(s.size(), std::size_t(rate * ms / 1000));
  // Rising zero crossings count the cycles.
  int rises = 0;
  for (std::size_t i = 1; i < s.size(); ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++rises;
  // For 600 Hz and 7 ms this is 4.2 cycles with a tolerance of 1.042, so 4 or 5 rises pass. The
  // opening zero is not counted, as no negative sample precedes it.
  const double expected = pitch * ms / 1000.0;
  EXPECT_NEAR(rises, expected, 1.0 + expected * 0.01);
  // Soft ends, full swing in the middle, never clipped.
  EXPECT_EQ(s.front(), 0);
  EXPECT_LT(std::abs(s.back()), 1200);
  const auto [lo, hi] = std::minmax_element(s.begin(), s.end());
  // The peak is about 16383; the lower bound leaves room for samples that fall beside the crest.
  EXPECT_GT(*hi, 14000);
  EXPECT_LT(*lo, -14000);
  EXPECT_LT(*hi, 32767);
}

// 37 Hz is the lowest pitch accepted. The 7 ms tone is short enough that its fades shrink to a
// quarter of its length.
INSTANTIATE_TEST_SUITE_P(Table, ToneSamples,
                         ::testing::Values(ToneCase{900, 50}, ToneCase{500, 50},
                                           ToneCase{37, 1000}, ToneCase{3000, 200},
                                           ToneCase{600, 7}));

TEST(ToneSamples, RefuseWhatIsNoTone) {
  // 36 and 32768 lie just outside the accepted range on either side.
  EXPECT_TRUE(makeToneSamples(36, 50).isEmpty());
  EXPECT_TRUE(makeToneSamples(32768, 50).isEmpty());
  EXPECT_TRUE(makeToneSamples(900, 0).isEmpty());
  EXPECT_TRUE(makeToneSamples(900, -5).isEmpty());
  // 600000 ms is cut to 10000, which at 8000 Hz gives 80000 samples, or 160000 bytes.
  EXPECT_EQ(makeToneSamples(900, 600000, 8000).size(), 2 * 8000 * kToneMaxMs / 1000)
      << "an absurd length is cut, not allocated";
}

TEST(QtToneGenerator, NeverHoldsTheCallerAndFailsWithoutADevice) {
  QtToneGenerator tones;
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(tones.beep(10, 50)) << "pitch below the range";
  EXPECT_FALSE(tones.beep(40000, 50));
  // The length is checked before the device, so this holds on a machine without audio too.
  EXPECT_TRUE(tones.beep(900, 0)) << "nothing to sound is no failure";
  for (int i = 0; i < 20; ++i) {
    const bool ok = tones.beep(900, 1000);
    // With a device the answer is left open, because a full queue refuses further beeps.
    if (!hasAudioOutput()) {
      EXPECT_FALSE(ok);
    }
  }
  EXPECT_LT(clock.elapsed(), 1000) << "twenty one-second beeps came back at once";
  if (!hasAudioOutput()) {
    EXPECT_FALSE(tones.isSounding());
  }
}

TEST(FakeToneGenerator, RecordsEveryBeepInOrder) {
  FakeToneGenerator fake;
  EXPECT_TRUE(beep(900, 50));
  fake.setAnswer(false);
  EXPECT_FALSE(beep(500, 50));
  // The refused beep is recorded as well.
  EXPECT_EQ(fake.calls(), (std::vector<ToneCall>{{900, 50}, {500, 50}}));
}

}  // namespace
}  // namespace platform
