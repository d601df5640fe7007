// The command strings of the programs, read into calls on the channels (recorded by the fake).
#include "platform/media.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>

#include "media_files.h"
#include "platform/testing/fake_media.h"

namespace platform {
namespace {

// One row of the table: what is sent, the code send() must return, and the calls that must have
// reached the fake. A row with an empty list demands that the command touched no channel.
struct CommandCase {
  const char* command;
  int code;
  QStringList calls;  // what reached the channels, status queries left out
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter of a
// failing case. Without it the struct would be printed as raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << '"' << c.command << '"'; }

class MediaCommandStrings : public ::testing::TestWithParam<CommandCase> {};

// Opens music1 without a widget and video1 inside the board, so the same command can succeed on
// one and be refused on the other: "put video1 window at ..." works, while "put music1 window at
// ..." gives MediaFailed.
TEST_P(MediaCommandStrings, ReachTheChannelsAsTypedCalls) {
  const CommandCase& c = GetParam();
  FakeMediaChannels fake;
  QWidget board;
  board.resize(800, 600);
  ASSERT_TRUE(fake.open("music1", "/r/Music/a.mp3"));
  ASSERT_TRUE(fake.open("video1", "/r/Video/v.avi", &board));
  // Gives pause, resume and stop a running channel. video1 is left unplayed on purpose, which is
  // why the row "resume video1" expects MediaFailed.
  fake.play("music1", true);
  // Drops the two opens and the play from the record but leaves the channels as they are, so the
  // table lists just what the tested command caused.
  fake.clear();

  // Handles are numbered 1, 2, ... per process; name this board's number in the table as #.
  QString command = QString::fromUtf8(c.command);
  command.replace('#', QString::number(windowHandle(&board)));
  MediaCommands commands(fake);
  EXPECT_EQ(commands.send(command), c.code) << c.command;
  // Comparing joined strings makes a mismatch readable in the output. An empty list joins to an
  // empty string, so it fails as soon as one call was recorded.
  EXPECT_EQ(fake.texts({}, false).join(" | ").toStdString(), c.calls.join(" | ").toStdString())
      << c.command;
}

// The 40 blanks and the one before TYPE put 41 blanks after the path. The row using this expects
// the path back without them.
const QString padded = QStringLiteral("open /r/Music/b.mp3") + QString(40, ' ') +
                       QStringLiteral(" TYPE MPEGVideo alias music2 ");
// CommandCase keeps a bare pointer, so the bytes behind constData() need an owner that lives as
// long as the table. A temporary QByteArray in the row would leave the pointer dangling.
const QByteArray paddedBytes = padded.toUtf8();

// A command that parses but is refused by its channel gives MediaFailed and still lists the call,
// as "set music1 volume to 1300" does. A command that fails to parse gives its own code and an
// empty list. Keywords match in either case, while the alias is passed on as typed: "play Music1"
// is recorded with its capital.
INSTANTIATE_TEST_SUITE_P(
    Table, MediaCommandStrings,
    ::testing::Values(
        // open, as the programs send it
        CommandCase{"open /r/Music/b.mp3 TYPE MPEGVideo alias music2 ", MediaOk,
                    {"open music2 /r/Music/b.mp3"}},
        CommandCase{paddedBytes.constData(), MediaOk, {"open music2 /r/Music/b.mp3"}},
        CommandCase{"open /r/Video/w.avi type mpegvideo alias video2 parent # style child ",
                    MediaOk, {"open video2 /r/Video/w.avi window"}},
        CommandCase{"open \"/r/My Music/b c.mp3\" type mpegvideo alias music2", MediaOk,
                    {"open music2 /r/My Music/b c.mp3"}},
        CommandCase{"OPEN /r/b.mp3 Alias MUSIC2", MediaOk, {"open MUSIC2 /r/b.mp3"}},
        CommandCase{"open /r/b.mp3 alias music1", MediaFailed, {"open music1 /r/b.mp3"}},
        CommandCase{"open /r/b.mp3 type mpegvideo", MediaMissingParameter, {}},
        CommandCase{"open", MediaMissingParameter, {}},
        CommandCase{"open /r/b.mp3", MediaMissingParameter, {}},
        CommandCase{"open \"/r/b.mp3 alias music2", MediaMissingParameter, {}},
        CommandCase{"open /r/b.mp3 alias music2 volume 3", MediaUnknownKeyword, {}},
        CommandCase{"open /r/b.mp3 alias music2 parent 987654321", MediaBadWindow, {}},
        CommandCase{"open /r/b.mp3 alias music2 parent x1", MediaBadNumber, {}},
        // play and its relatives
        CommandCase{"play music1 repeat", MediaOk, {"play music1 repeat"}},
        CommandCase{"play Music1", MediaOk, {"play Music1"}},
        CommandCase{"play music1 twice", MediaUnknownKeyword, {}},
        CommandCase{"pause music1", MediaOk, {"pause music1"}},
        CommandCase{"pause video1 ", MediaOk, {"pause video1"}},
        CommandCase{"resume music1", MediaOk, {"resume music1"}},
        CommandCase{"resume video1", MediaFailed, {"resume video1"}},  // never played
        CommandCase{"stop music1", MediaOk, {"stop music1"}},
        CommandCase{"stop music1 now", MediaUnknownKeyword, {}},
        // volume and sound
        CommandCase{"set music1 volume to 300", MediaOk, {"volume music1 300"}},
        CommandCase{"set video1 volume to 100", MediaOk, {"volume video1 100"}},
        CommandCase{"set music1 volume to loud", MediaBadNumber, {}},
        CommandCase{"set music1 volume to", MediaMissingParameter, {}},
        CommandCase{"set music1 volume 300", MediaMissingParameter, {}},
        CommandCase{"set music1 volume to 1300", MediaFailed, {"volume music1 1300"}},
        CommandCase{"set video1 audio all off", MediaOk, {"audio video1 off"}},
        CommandCase{"set video1 audio all on", MediaOk, {"audio video1 on"}},
        CommandCase{"set video1 audio left off", MediaUnknownKeyword, {}},
        CommandCase{"set video1 speed 2", MediaUnknownKeyword, {}},
        CommandCase{"setaudio video1 off", MediaOk, {"audio video1 off"}},
        CommandCase{"setaudio video1 volume to 100", MediaOk, {"volume video1 100"}},
        // window placement
        CommandCase{"put video1 window at 0 0 800 600", MediaOk, {"window video1 0 0 800 600"}},
        CommandCase{"put video1 window at 0 0 800", MediaMissingParameter, {}},
        CommandCase{"put video1 window at 0 0 -5 600", MediaBadNumber, {}},
        CommandCase{"put video1 window at 0 0 8x0 600", MediaBadNumber, {}},
        CommandCase{"put video1 destination at 0 0 8 6", MediaUnknownKeyword, {}},
        CommandCase{"put music1 window at 0 0 8 6", MediaFailed, {"window music1 0 0 8 6"}},
        // close
        CommandCase{"close music1 ", MediaOk, {"close music1"}},
        CommandCase{"close all", MediaOk, {"close all"}},
        CommandCase{"CLOSE ALL", MediaOk, {"close all"}},
        // what does not parse or names nothing open changes nothing
        CommandCase{"pause music2", MediaNotOpen, {}},
        CommandCase{"close music2", MediaNotOpen, {}},
        CommandCase{"set music2 volume to 300", MediaNotOpen, {}},
        CommandCase{"fly music1", MediaUnknownCommand, {}},
        CommandCase{"", MediaUnknownCommand, {}},
        CommandCase{"play", MediaMissingParameter, {}},
        CommandCase{"status music1 volume", MediaUnknownKeyword, {}}));

TEST(MediaCommandStatus, AnswersTheModeTextAndStoppedForAnAliasNotOpen) {
  FakeMediaChannels fake;
  MediaCommands commands(fake);
  // Starts with text in it, so the next check shows that the answer is written even though the
  // command returns MediaNotOpen.
  QString reply = "left over";
  EXPECT_EQ(commands.send("status music1 mode", &reply), MediaNotOpen);
  EXPECT_EQ(reply, "stopped");

  ASSERT_EQ(commands.send("open /r/a.mp3 TYPE MPEGVideo alias music1 "), MediaOk);
  EXPECT_EQ(commands.send("status music1 mode", &reply), MediaOk);
  EXPECT_EQ(reply, "stopped");
  commands.send("play music1 repeat");
  // The channel was opened as music1, so this also shows that aliases are matched without regard
  // to case.
  EXPECT_EQ(commands.send("STATUS MUSIC1 MODE", &reply), MediaOk);
  EXPECT_EQ(reply, "playing");
  commands.send("pause music1");
  commands.send("status music1 mode", &reply);
  EXPECT_EQ(reply, "paused");

  // Scripts the mode the fake reports, whatever its channel is really doing: it was paused a
  // moment ago, yet the answer becomes "not ready".
  fake.answerModes("music1", {MediaMode::NotReady});
  commands.send("status music1 mode", &reply);
  EXPECT_EQ(reply, "not ready");
  // Status queries are recorded too, together with their answer. The table test leaves them out by
  // passing false to texts().
  EXPECT_EQ(fake.texts("music1").last(), "status music1 not ready");
  EXPECT_EQ(commands.send("bogus", &reply), MediaUnknownCommand);
  EXPECT_TRUE(reply.isEmpty()) << "a failed command leaves no answer behind";
}

// The path contains both " alias " and " type ", the words that normally follow a path. Cutting at
// the first keyword would leave a path ending in "My" and take "music/song" as the alias.
TEST(MediaCommandOpen, AnUnquotedPathMayHoldBlanksAndKeywords) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("My alias music"));
  const QString file = dir.filePath("My alias music/song type b.wav");
  ASSERT_TRUE(testfiles::writeBytes(file, testfiles::makeWav(10)));
  FakeMediaChannels fake;
  MediaCommands commands(fake);
  EXPECT_EQ(commands.send("open " + file + "      TYPE MPEGVideo alias music1 "), MediaOk);
  EXPECT_EQ(fake.path("music1"), file);
}

TEST(MediaCommandOpen, AFailedOpenAnswersNonZeroSoTheProgramCanFallBack) {
  FakeMediaChannels fake;
  fake.failOpen("/r/Binaural/alfa.wav");
  EXPECT_NE(sendMediaCommand("open /r/Binaural/alfa.wav TYPE MPEGVideo alias music1 "), MediaOk);
  EXPECT_FALSE(fake.isOpen("music1"));
  // The failed open left no channel under this alias, so a program that ignores the first code
  // gets another failure here.
  EXPECT_NE(sendMediaCommand("play music1 repeat"), MediaOk);
}

TEST(MediaCommandOpen, TheParentHandleGivesTheVideoItsWidget) {
  FakeMediaChannels fake;
  QWidget pvideo;
  pvideo.resize(1024, 768);
  const QString open = "open /r/Video/v.avi type mpegvideo alias video1 parent " +
                       QString::number(windowHandle(&pvideo)) + " style child ";
  // No channels are passed to sendMediaCommand, yet the result shows up in the fake: while it
  // lives, the fake stands in for the shared channels.
  ASSERT_EQ(sendMediaCommand(open), MediaOk);
  EXPECT_EQ(fake.parent("video1"), &pvideo);
  // Without a put command the video fills its parent, here the full 1024 by 768.
  EXPECT_EQ(fake.window("video1"), QRect(0, 0, 1024, 768));
  ASSERT_EQ(sendMediaCommand("put video1 window at 0 0 640 480"), MediaOk);
  EXPECT_EQ(fake.window("video1"), QRect(0, 0, 640, 480));
}

}  // namespace
}  // namespace platform
