// The real channels on Qt Multimedia's GStreamer backend, on a machine that may have no audio
// device: nothing may hang, crash or pretend to play.
#include "platform/media.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

#include "media_files.h"

namespace platform {
namespace {

// The backend is chosen when the first media object is made, so this is early enough.
const bool backendChosen = [] {
  prepareMediaBackend();
  // The value exists just so that the call can run as an initialiser, before main. SetUp checks
  // it.
  return true;
}();

// Aborts the binary when a test hangs, so a stuck pipeline shows as a failure, not a stall.
class Watchdog {
 public:
  // The thread starts counting as soon as the object is built and waits on the condition variable,
  // so a test that ends early does not have to sit out the full time.
  explicit Watchdog(int seconds)
      : thread_([this, seconds] {
          std::unique_lock lock(mutex_);
          // The predicate covers both a spurious wake-up and a notification sent before the wait
          // began. The result is false when the time has run out and done_ is still unset.
          if (!done_cv_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
            std::fprintf(stderr, "media test hung for %d s\n", seconds);
            // A stuck main thread cannot be made to fail from here, so the whole process ends,
            // along with the tests still to come.
            std::abort();
          }
        }) {}
  ~Watchdog() {
    {
      // The flag is set under the lock because otherwise the change could fall between the
      // thread's check and its sleep. The notification would then be lost and the join would last
      // until the timeout.
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    done_cv_.notify_all();
    // Destroying a std::thread that is still joinable calls std::terminate, and the thread uses
    // the members that are about to go.
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_cv_;
  bool done_ = false;
  // Must stay the last member: members are built in order of declaration, and the thread uses the
  // mutex, the condition variable and the flag as soon as it runs.
  std::thread thread_;
};

// GoogleTest builds a new fixture for each test, so each one gets its own time limit, folder and
// tone file. Channels made in a test body are destroyed before the fixture, while their files
// still exist.
class RealChannels : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backendChosen);
    ASSERT_TRUE(dir_.isValid());
    wav_ = dir_.filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(testfiles::writeBytes(wav_, testfiles::makeWav(300)));
  }

  // Runs the event loop until the alias reaches `mode` or `ms` pass.
  static bool waitForMode(MediaChannels& channels, const QString& alias, MediaMode mode,
                          int ms) {
    // Sleeping would not do: the players report their changes through the event loop, which
    // qWaitFor keeps running between checks. It gives false if the mode is not reached in time.
    return QTest::qWaitFor([&] { return channels.mode(alias) == mode; }, ms);
  }

  // Declared first and so destroyed last, which keeps the removal of the folder under the time
  // limit as well.
  Watchdog watchdog_{90};
  QTemporaryDir dir_;
  QString wav_;
};

// Every call on the real channels comes back at once.
template <typename F>
qint64 timed(F call) {
  QElapsedTimer clock;
  clock.start();
  call();
  return clock.elapsed();
}

TEST_F(RealChannels, SoundOnlyWithoutAnAudioDeviceFailsAtOnce) {
  if (hasAudioOutput()) GTEST_SKIP() << "this machine has an audio device";
  QtMediaChannels channels;
  MediaCommands commands(channels);
  // Sums the four timed calls, two made directly and two as commands. Together they must stay
  // under 2000 ms.
  qint64 spent = 0;
  spent += timed([&] { EXPECT_FALSE(channels.open("music1", wav_)); });
  spent += timed([&] { EXPECT_FALSE(channels.play("music1", true)); });
  EXPECT_EQ(channels.mode("music1"), MediaMode::Stopped);
  QString reply;
  spent += timed([&] {
    EXPECT_NE(commands.send("open " + wav_ + " TYPE MPEGVideo alias music1 "), MediaOk);
    EXPECT_NE(commands.send("status music1 mode", &reply), MediaOk);
  });
  // The answer is filled in although the command fails, because nothing is open under the alias.
  EXPECT_EQ(reply.left(7), "stopped");
  EXPECT_NE(commands.send("pause music1"), MediaOk);
  EXPECT_NE(commands.send("resume music1"), MediaOk);
  EXPECT_NE(commands.send("set music1 volume to 300"), MediaOk);
  // Closing everything succeeds even when nothing is open.
  EXPECT_EQ(commands.send("close all"), MediaOk);
  EXPECT_LT(spent, 2000);
}

TEST_F(RealChannels, OpenRefusesWhatCannotBePlayed) {
  // With this option a sound file opens even on a machine without an audio device, so the test
  // gives the same result on both kinds of machine.
  QtMediaChannels channels({.audioWithoutDevice = true});
  EXPECT_FALSE(channels.open("music1", dir_.filePath("missing.wav")));
  EXPECT_FALSE(channels.open("music1", dir_.path()));  // a folder
  EXPECT_FALSE(channels.open("", wav_));
  // "all" is the word that "close all" uses for every channel, so it cannot name a single one.
  EXPECT_FALSE(channels.open("all", wav_));
  EXPECT_FALSE(channels.isOpen("music1"));
  ASSERT_TRUE(channels.open("music1", wav_));
  EXPECT_FALSE(channels.open("MUSIC1", wav_)) << "an alias in use stays with its file";
  EXPECT_TRUE(channels.isOpen("Music1"));
  EXPECT_FALSE(channels.putWindow("music1", QRect(0, 0, 10, 10))) << "no video window";
  // 1001 and -1 lie just outside the range 0 to 1000. A value outside is refused, not clamped.
  EXPECT_FALSE(channels.setVolume("music1", 1001));
  EXPECT_FALSE(channels.setVolume("music1", -1));
  EXPECT_TRUE(channels.setVolume("music1", 300));
}

TEST_F(RealChannels, PlaysPausesLoopsAndStopsThroughGStreamer) {
  QtMediaChannels channels({.audioWithoutDevice = true});
  ASSERT_TRUE(channels.open("music1", wav_));
  EXPECT_EQ(channels.mode("music1"), MediaMode::Stopped);

  // Once through: the 300 ms file ends by itself.
  ASSERT_TRUE(channels.play("music1", false));
  EXPECT_TRUE(waitForMode(channels, "music1", MediaMode::Stopped, 5000));

  // With repeat it is still playing well after its length.
  ASSERT_TRUE(channels.play("music1", true));
  EXPECT_TRUE(waitForMode(channels, "music1", MediaMode::Playing, 2000));
  // Three times the length of the 300 ms tone, so a player that did not loop would have ended by
  // now.
  QTest::qWait(900);
  EXPECT_EQ(channels.mode("music1"), MediaMode::Playing);

  EXPECT_TRUE(channels.pause("music1"));
  EXPECT_TRUE(waitForMode(channels, "music1", MediaMode::Paused, 2000));
  EXPECT_TRUE(channels.pause("music1")) << "pausing twice is harmless";
  EXPECT_TRUE(channels.resume("music1"));
  EXPECT_TRUE(waitForMode(channels, "music1", MediaMode::Playing, 2000));
  EXPECT_TRUE(channels.stop("music1"));
  // Read without waiting, unlike the pause and play checks above: stop must show in the mode by
  // the time it returns.
  EXPECT_EQ(channels.mode("music1"), MediaMode::Stopped);
  EXPECT_FALSE(channels.resume("music1")) << "resume needs a pause";

  EXPECT_TRUE(channels.close("music1"));
  EXPECT_FALSE(channels.isOpen("music1"));
  // An alias that is no longer open answers Stopped, the same as one that is open and idle. isOpen
  // tells the two apart.
  EXPECT_EQ(channels.mode("music1"), MediaMode::Stopped);
  EXPECT_FALSE(channels.close("music1"));
}

TEST_F(RealChannels, AFileThatDoesNotDecodeEndsStopped) {
  const QString bad = dir_.filePath("noise.mp3");
  // The same byte repeated contains no MP3 frame header, so there is nothing to decode.
  ASSERT_TRUE(testfiles::writeBytes(bad, QByteArray(4096, '\x5a')));
  QtMediaChannels channels({.audioWithoutDevice = true});
  ASSERT_TRUE(channels.open("music1", bad));  // found and readable; decoding is found out later
  // The result is not checked, since the decoding error may come to light before or after this
  // call returns.
  channels.play("music1", true);
  EXPECT_TRUE(waitForMode(channels, "music1", MediaMode::Stopped, 5000));
  // Repeat was asked for, so this leaves time for a wrong restart of the broken file to show.
  QTest::qWait(300);
  EXPECT_EQ(channels.mode("music1"), MediaMode::Stopped) << "and it stays so";
  EXPECT_FALSE(channels.play("music1", true)) << "a channel that failed stays failed";
  EXPECT_TRUE(channels.close("music1"));
}

TEST_F(RealChannels, VideoFramesArePaintedInOurOwnWidget) {
  const QString avi = dir_.filePath("rest.avi");
  const QColor colour(200, 40, 60);
  // Ten frames at 10 per second make a video of 1 s, without a sound track.
  ASSERT_TRUE(testfiles::writeBytes(avi, testfiles::makeAvi(64, 48, 10, 10, colour)));
  QWidget board;
  board.resize(320, 240);
  board.show();

  QtMediaChannels channels;
  MediaCommands commands(channels);
  const QString open = "open " + avi + "    type mpegvideo alias video1 parent " +
                       QString::number(windowHandle(&board)) + " style child ";
  ASSERT_EQ(commands.send(open), MediaOk);
  // QPointer becomes null when the widget is deleted, which the last check of this test relies on.
  // A plain pointer would dangle there.
  QPointer<VideoFrameWidget> video = channels.videoWidget("video1");
  ASSERT_TRUE(video);
  EXPECT_EQ(video->parentWidget(), &board);
  EXPECT_EQ(video->geometry(), board.rect());
  EXPECT_EQ(commands.send("put video1 window at 0 0 160 120"), MediaOk);
  EXPECT_EQ(video->geometry(), QRect(0, 0, 160, 120));
  EXPECT_EQ(commands.send("set video1 audio all off"), MediaOk);
  EXPECT_EQ(commands.send("play video1 repeat"), MediaOk);

  ASSERT_TRUE(QTest::qWaitFor([&] { return video->framesShown() > 0; }, 5000))
      << "no frame reached the widget";
  // Grabs what the widget really paints, not the decoded frame. Width and pixel position are both
  // in device pixels, so the centre is right on a scaled display too.
  const QImage shot = video->grab().toImage();
  const QColor centre = shot.pixelColor(shot.width() / 2, shot.height() / 2);
  // The tolerance allows for small changes on the way through the decoder and painter: a red of
  // 200 may come back as 188 to 212.
  EXPECT_NEAR(centre.red(), colour.red(), 12);
  EXPECT_NEAR(centre.green(), colour.green(), 12);
  EXPECT_NEAR(centre.blue(), colour.blue(), 12);

  // Looping: still playing after the 1 s video has run out.
  QTest::qWait(1300);
  QString reply;
  EXPECT_EQ(commands.send("status video1 mode", &reply), MediaOk);
  EXPECT_EQ(reply, "playing");
  EXPECT_EQ(commands.send("pause video1 "), MediaOk);
  EXPECT_TRUE(waitForMode(channels, "video1", MediaMode::Paused, 2000));

  EXPECT_EQ(commands.send("close all"), MediaOk);
  EXPECT_FALSE(video) << "closing removes the video window";
}

TEST_F(RealChannels, AVideoWithASoundTrackShowsItsPictureWithoutAnAudioDevice) {
  const QString avi = dir_.filePath("rest.avi");
  const QColor colour(30, 90, 220);
  ASSERT_TRUE(testfiles::writeBytes(avi, testfiles::makeAvi(64, 48, 10, 10, colour, 8000)));
  QWidget board;
  board.resize(160, 120);
  board.show();
  QtMediaChannels channels;
  ASSERT_TRUE(channels.open("video1", avi, &board));
  // The sound goes nowhere without a device, and says so; the picture plays all the same.
  EXPECT_EQ(channels.setVolume("video1", 100), hasAudioOutput());
  ASSERT_TRUE(channels.play("video1", true));
  VideoFrameWidget* video = channels.videoWidget("video1");
  ASSERT_TRUE(video);
  ASSERT_TRUE(QTest::qWaitFor([&] { return video->framesShown() > 0; }, 5000));
  // The frame has one solid colour, so the choice of pixel does not matter.
  EXPECT_NEAR(video->currentImage().pixelColor(5, 5).blue(), colour.blue(), 12);
  QTest::qWait(1300);
  EXPECT_EQ(channels.mode("video1"), MediaMode::Playing);
  channels.closeAll();
  EXPECT_FALSE(channels.isOpen("video1"));
}

TEST_F(RealChannels, ABoardDestroyedUnderAPlayingVideoIsHarmless) {
  const QString avi = dir_.filePath("rest.avi");
  ASSERT_TRUE(testfiles::writeBytes(avi, testfiles::makeAvi(32, 16, 5, 10, Qt::green)));
  QtMediaChannels channels;
  auto board = std::make_unique<QWidget>();
  board->resize(100, 80);
  ASSERT_TRUE(channels.open("video1", avi, board.get()));
  ASSERT_TRUE(channels.play("video1", true));
  QTest::qWait(300);
  // Deleting the board also deletes the video widget, its child, while the player is still
  // looping. The wait that follows lets further frames arrive with no widget to show them.
  board.reset();
  QTest::qWait(300);
  EXPECT_EQ(channels.videoWidget("video1"), nullptr);
  EXPECT_FALSE(channels.putWindow("video1", QRect(0, 0, 10, 10)));
  // The channel outlives its widget and still has to be closed.
  EXPECT_TRUE(channels.close("video1"));
}

TEST(MediaWindowHandles, AreStableAndNeverPointAtADeadWidget) {
  auto a = std::make_unique<QWidget>();
  QWidget b;
  const qint64 ha = windowHandle(a.get());
  const qint64 hb = windowHandle(&b);
  EXPECT_NE(ha, 0);
  EXPECT_NE(ha, hb);
  EXPECT_EQ(windowHandle(a.get()), ha);
  EXPECT_EQ(widgetForHandle(ha), a.get());
  a.reset();
  EXPECT_EQ(widgetForHandle(ha), nullptr);
  EXPECT_EQ(widgetForHandle(12345678), nullptr);
  EXPECT_EQ(windowHandle(nullptr), 0);
  // The new widget may get the memory address that the deleted one had, so a handle derived from
  // the address could fail here.
  EXPECT_NE(windowHandle(std::make_unique<QWidget>().get()), ha) << "numbers are not reused";
}

// Left open on purpose: the shared channels must close their players when the application
// ends, before Qt Multimedia goes, or the binary crashes on its way out.
TEST(SharedRealChannels, MayBeLeftPlayingWhenTheProgramEnds) {
  // Static because the video is still playing from this folder when the test returns. A local one
  // would delete the file under the player.
  static QTemporaryDir dir;
  const QString avi = dir.filePath("rest.avi");
  ASSERT_TRUE(testfiles::writeBytes(avi, testfiles::makeAvi(32, 16, 5, 10, Qt::blue)));
  QWidget board;  // goes first, as a program window does
  board.resize(64, 32);
  ASSERT_EQ(sendMediaCommand("open " + avi + " type mpegvideo alias video1 parent " +
                             QString::number(windowHandle(&board)) + " style child "),
            MediaOk);
  EXPECT_EQ(sendMediaCommand("play video1 repeat"), MediaOk);
  QTest::qWait(200);
}

}  // namespace
}  // namespace platform
