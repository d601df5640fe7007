// The recording channels that every folder's tests use in place of the real ones.
#include "platform/testing/fake_media.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace platform {
namespace {

// The inner block sets the fake's lifetime: its constructor makes mediaChannels() return it, and
// the closing brace destroys it, which must put the earlier channels back. The address taken
// before the block is what the last check compares with.
TEST(FakeMediaChannels, StandsInForTheRealChannelsWhileItLives) {
  MediaChannels* real = &mediaChannels();
  {
    FakeMediaChannels fake;
    EXPECT_EQ(&mediaChannels(), &fake);
    EXPECT_EQ(sendMediaCommand("close all"), MediaOk);
    EXPECT_EQ(fake.texts(), QStringList{"close all"});
  }
  EXPECT_EQ(&mediaChannels(), real);
}

TEST(FakeMediaChannels, KeepsTheStateADeviceWouldAndRecordsInOrder) {
  FakeMediaChannels fake;
  QWidget pvideo;
  pvideo.resize(300, 200);
  ASSERT_TRUE(fake.open("music1", "/r/Music/a.mp3"));
  ASSERT_TRUE(fake.open("video1", "/r/Video/v.avi", &pvideo));
  EXPECT_EQ(fake.mode("music1"), MediaMode::Stopped);
  fake.play("music1", false);
  // Opened as "music1" and asked for as "Music1": device names match without regard to case.
  EXPECT_EQ(fake.mode("Music1"), MediaMode::Playing);
  fake.finish("music1");
  EXPECT_EQ(fake.mode("music1"), MediaMode::Stopped) << "played once and ended";
  fake.play("music1", true);
  fake.finish("music1");
  EXPECT_TRUE(fake.isPlaying("music1")) << "a repeat never ends";
  fake.pause("music1");
  EXPECT_TRUE(fake.isPaused("music1"));
  // video1 was opened but never played or paused, so there is nothing to resume. The refused call
  // is still recorded, as the list below shows.
  EXPECT_FALSE(fake.resume("video1")) << "nothing to resume";

  fake.setAudio("video1", false);
  EXPECT_FALSE(fake.audioOn("video1"));
  fake.setVolume("video1", 100);
  EXPECT_TRUE(fake.audioOn("video1")) << "a volume turns the sound back on";
  EXPECT_EQ(fake.volume("video1"), 100);
  // music1 was opened without a widget, so it has no window to place.
  EXPECT_FALSE(fake.putWindow("music1", QRect(0, 0, 5, 5)));

  EXPECT_EQ(fake.texts("video1", false),
            (QStringList{"open video1 /r/Video/v.avi window", "resume video1", "audio video1 off",
                         "volume video1 100"}));
  // A status entry carries the answer given at that moment, here "stopped", because mode() was
  // asked before play. Only the first three entries are compared; the later calls on music1 are
  // left out.
  EXPECT_EQ(fake.texts("music1").mid(0, 3),
            (QStringList{"open music1 /r/Music/a.mp3", "status music1 stopped",
                         "play music1"}));
  fake.closeAll();
  EXPECT_FALSE(fake.isOpen("music1"));
  EXPECT_FALSE(fake.isOpen("video1"));
  // Asking a closed device for its mode gives Stopped.
  EXPECT_EQ(fake.mode("music1"), MediaMode::Stopped);
}

TEST(FakeMediaChannels, ScriptedAnswersComeFirstThenTheChannelsOwnState) {
  FakeMediaChannels fake;
  fake.open("music1", "/b/alfa.wav");
  fake.play("music1", true);
  // Each mode() call uses up one scripted answer, in order. Two are queued, so the third call
  // falls through to the real state, Playing, which the script left untouched.
  fake.answerModes("music1", {MediaMode::Stopped, MediaMode::Paused});
  EXPECT_EQ(fake.mode("music1"), MediaMode::Stopped);
  EXPECT_EQ(fake.mode("music1"), MediaMode::Paused);
  EXPECT_EQ(fake.mode("music1"), MediaMode::Playing);

  // This failure is tied to the path, not to the device name; failEveryOpen below needs neither.
  fake.failOpen("/b/beta.wav");
  EXPECT_FALSE(fake.open("music2", "/b/beta.wav"));
  fake.failEveryOpen();
  EXPECT_FALSE(fake.open("music3", "/b/gamma.wav"));
  EXPECT_FALSE(fake.open("music1", "/b/alfa.wav")) << "already open";
  EXPECT_EQ(fake.calls().back().operation, "open") << "failed calls are recorded too";
}

}  // namespace
}  // namespace platform
