// Starting programs detached, and the recording launcher for tests.
#include "platform/process.h"

#include "platform/testing/fake_process.h"
#include "platform/texts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

namespace {

// The body runs under /bin/sh; with executable false the file is complete but lacks the execute
// bit.
QString writeScript(const QString& folder, const QString& name, const QByteArray& body,
                    bool executable = true) {
  const QString path = folder + "/" + name;
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write("#!/bin/sh\n" + body);
  // Closing flushes the buffered text, so the script is whole before a test runs it.
  f.close();
  // setPermissions replaces the full set, so the file ends up with owner rights alone.
  QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
  if (executable) p |= QFile::ExeOwner;
  f.setPermissions(p);
  return path;
}

bool waitForFile(const QString& path, int ms) {
  QElapsedTimer t;
  t.start();
  // Looks again every 20 ms until the file is there or the time is up.
  while (!QFile::exists(path) && t.elapsed() < ms)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Checked once more after the loop, so a file that appeared during the last sleep still counts.
  return QFile::exists(path);
}

}  // namespace

TEST(QtProcessLauncher, StartsTheProgramWithNoArgumentsAndDoesNotWaitForIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The program takes a while and then writes how many arguments it got.
  const QString program = writeScript(dir.path(), "VEQ_OvrinGS",
                                      "sleep 2\necho $# > \"$(dirname \"$0\")/ran.tmp\"\n"
                                      "mv \"$(dirname \"$0\")/ran.tmp\" \"$(dirname \"$0\")/ran\"\n");
  QElapsedTimer t;
  t.start();
  QString error;
  EXPECT_TRUE(platform::startProgram(program, &error)) << error.toStdString();
  // The script sleeps 2 seconds, so returning within 1.5 proves that the call did not wait for it
  // to end.
  EXPECT_LT(t.elapsed(), 1500);
  EXPECT_FALSE(QFile::exists(dir.path() + "/ran"));
  ASSERT_TRUE(waitForFile(dir.path() + "/ran", 10000));
  QFile ran(dir.path() + "/ran");
  ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
  // echo adds a newline, which trimmed() takes off; the "0" is the script's own count of its
  // arguments.
  EXPECT_EQ(ran.readAll().trimmed(), "0");
}

TEST(QtProcessLauncher, ReportsWhatCannotBeStarted) {
  QTemporaryDir dir;
  const QString plain = writeScript(dir.path(), "notExecutable", "exit 0\n", false);
  struct Case {
    QString path;
    const char* why;
  };
  // A folder and a file without the execute bit exist but share one message, apart from a path
  // that is missing and one that is empty.
  const std::vector<Case> cases{
      {dir.path() + "/VEQ_Missing", "not found"},
      {dir.path(), "Not an executable"},
      {plain, "Not an executable"},
      {QString(), "No program"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    QString error;
    EXPECT_FALSE(platform::startProgram(c.path, &error));
    EXPECT_TRUE(error.contains(c.why)) << error.toStdString();
    EXPECT_FALSE(platform::startProgram(c.path));  // the error text is optional
  }
  // In the words the program set for its operator.
  const platform::PlatformTexts before = platform::texts();
  platform::PlatformTexts spanish;
  spanish.programNotFound = "No se encuentra el programa: %1";
  platform::setTexts(spanish);
  QString error;
  EXPECT_FALSE(platform::startProgram(dir.path() + "/VEQ_Missing", &error));
  platform::setTexts(before);
  EXPECT_EQ(error, "No se encuentra el programa: " + dir.path() + "/VEQ_Missing");
}

TEST(RecordingLauncher, RecordsWhatWasStartedInOrderAndScriptsFailures) {
  // Constructing the launcher is enough to divert startProgram to it; none of the paths below has
  // to exist.
  platform::RecordingLauncher launcher;
  launcher.failFor("/root/Prog/Exe/VEQ_Campo");
  QString error;
  EXPECT_TRUE(platform::startProgram("/root/Prog/Exe/VEQ_OvrinGS"));
  EXPECT_FALSE(platform::startProgram("/root/Prog/Exe/VEQ_Campo", &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(platform::startProgram("/root/Prog/Exe/VEQ_OvrinGS"));  // twice: two instances
  // Holds the successful starts only, with repeats kept: three attempts, two started.
  EXPECT_EQ(launcher.started(),
            QStringList({"/root/Prog/Exe/VEQ_OvrinGS", "/root/Prog/Exe/VEQ_OvrinGS"}));
  EXPECT_EQ(launcher.attempted().size(), 3);
  // The refused start keeps its place in the order, between the two that succeeded.
  EXPECT_EQ(launcher.attempted()[1], "/root/Prog/Exe/VEQ_Campo");
}
