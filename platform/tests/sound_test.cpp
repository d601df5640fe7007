// The one-channel sound player: the designs' flags, and the real player without a device.
#include "platform/sound.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "media_files.h"
#include "platform/media.h"
#include "platform/testing/fake_media.h"

namespace platform {
namespace {

// One row of the table: a call to sndPlaySound, whether a sound is already playing, and the return
// value and player calls expected from it.
struct FlagCase {
  const char* name;
  unsigned flags;
  bool playingBefore;
  bool result;
  QStringList calls;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FlagCase; failed rows then show their name and flags.
void PrintTo(const FlagCase& c, std::ostream* os) { *os << '"' << c.name << "\" " << c.flags; }

class SoundFlagsCase : public ::testing::TestWithParam<FlagCase> {};

TEST_P(SoundFlagsCase, ActAsTheDesignsUseThem) {
  const FlagCase& c = GetParam();
  FakeSoundPlayer fake;
  if (c.playingBefore) {
    fake.play("/s/Plop.wav", true);
    // Empties the log but leaves the sound playing, so only calls made by the function under test
    // are compared; the SoundNoStop row depends on both.
    fake.clear();
  }
  EXPECT_EQ(sndPlaySound(QString::fromUtf8(c.name), c.flags), c.result);
  // Joined into one string for a readable failure message; a row without expected calls compares
  // as empty text.
  EXPECT_EQ(fake.texts().join(" | ").toStdString(), c.calls.join(" | ").toStdString());
}

// An empty name stops the sound whatever the flags. SoundNoStop gives way to a sound in progress,
// returning false without touching the player, and SoundMemory is refused outright.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundFlagsCase,
    ::testing::Values(
        FlagCase{"/s/Metro2.wav", SoundAsync, false, true, {"play /s/Metro2.wav"}},
        FlagCase{"/b/alfa.wav", SoundAsync | SoundLoop, false, true, {"loop /b/alfa.wav"}},
        FlagCase{"/b/alfa.wav", 9, true, true, {"loop /b/alfa.wav"}},
        // never waited for, even when asked to
        FlagCase{"/s/Metro1.wav", 0, false, true, {"play /s/Metro1.wav"}},
        FlagCase{"", SoundAsync, true, true, {"stop"}},
        FlagCase{"", 0, false, true, {"stop"}},
        FlagCase{"/s/Plop.wav", SoundAsync | SoundNoStop, true, false, {}},
        FlagCase{"/s/Plop.wav", SoundAsync | SoundNoStop, false, true, {"play /s/Plop.wav"}},
        FlagCase{"/s/Plop.wav", SoundAsync | SoundMemory, false, false, {}}));

TEST(FakeSoundPlayer, ANewSoundReplacesTheCurrentOneAndAOnceSoundCanFinish) {
  // The fake takes over as the program's player on construction, which the next line confirms.
  FakeSoundPlayer fake;
  EXPECT_EQ(&soundPlayer(), &fake);
  sndPlaySound("/b/alfa.wav", 9);
  EXPECT_TRUE(fake.isPlaying());
  EXPECT_TRUE(fake.looping());
  fake.finish();
  EXPECT_EQ(fake.current(), "/b/alfa.wav") << "a loop never finishes";
  sndPlaySound("/s/Metro2.wav", 1);
  EXPECT_EQ(fake.current(), "/s/Metro2.wav");
  fake.finish();
  EXPECT_FALSE(fake.isPlaying());
  fake.failFor("/s/bad.wav");
  EXPECT_FALSE(sndPlaySound("/s/bad.wav", 1));
  // A refused sound is logged all the same, marked as not played.
  EXPECT_FALSE(fake.calls().back().played);
}

TEST(FakeSoundPlayer, PutsBackThePlayerItReplaced) {
  // Remembered by address before any fake exists, so the last check can tell that the very same
  // player is back.
  SoundPlayer* real = &soundPlayer();
  {
    FakeSoundPlayer outer;
    {
      FakeSoundPlayer inner;
      EXPECT_EQ(&soundPlayer(), &inner);
    }
    EXPECT_EQ(&soundPlayer(), &outer);
  }
  EXPECT_EQ(&soundPlayer(), real);
}

TEST(WavCheck, KnowsAWaveFileByItsHeader) {
  QTemporaryDir dir;
  const QString wav = dir.filePath("a.wav"), mp3 = dir.filePath("a.mp3"),
                tiny = dir.filePath("t.wav");
  ASSERT_TRUE(testfiles::writeBytes(wav, testfiles::makeWav(20)));
  // The length is given because the bytes contain zeros, at which a plain C string would end.
  ASSERT_TRUE(testfiles::writeBytes(mp3, QByteArray("ID3\x03\x00\x00\x00\x00\x00\x00 abcdef", 17)));
  // Starts with the right tag but is too short to hold the rest of a wave header.
  ASSERT_TRUE(testfiles::writeBytes(tiny, "RIFF"));
  EXPECT_TRUE(looksLikeWav(wav));
  EXPECT_FALSE(looksLikeWav(mp3));
  EXPECT_FALSE(looksLikeWav(tiny));
  EXPECT_FALSE(looksLikeWav(dir.filePath("missing.wav")));
}

TEST(QtSoundPlayer, FailsAtOnceForWhatItCannotPlay) {
  QTemporaryDir dir;
  const QString wav = dir.filePath("Metro1.wav"), mp3 = dir.filePath("song.mp3");
  ASSERT_TRUE(testfiles::writeBytes(wav, testfiles::makeWav(100)));
  ASSERT_TRUE(testfiles::writeBytes(mp3, QByteArray(512, 'x')));
  QtSoundPlayer player;
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(player.play(dir.filePath("missing.wav"), false));
  EXPECT_FALSE(player.play(mp3, true));
  EXPECT_FALSE(player.isPlaying());
  // Stopping succeeds even when nothing is playing.
  EXPECT_TRUE(sndPlaySound(player, QString(), 0));
  // The machine running the test may or may not have an audio device, and each branch checks what
  // must hold there.
  if (!hasAudioOutput()) {
    // Repeated, looped and once in turn, so that even a small wait per failed call would add up
    // against the time limit below.
    for (int i = 0; i < 50; ++i) {
      EXPECT_FALSE(player.play(wav, i % 2 == 0));
    }
    EXPECT_FALSE(player.isPlaying());
  } else {
    // Played as a loop, so the 100 ms sound cannot run out before isPlaying is asked.
    EXPECT_TRUE(player.play(wav, true));
    EXPECT_TRUE(player.isPlaying());
    player.stop();
    EXPECT_FALSE(player.isPlaying());
  }
  EXPECT_LT(clock.elapsed(), 2000) << "a sound call never holds the caller";
}

}  // namespace
}  // namespace platform
