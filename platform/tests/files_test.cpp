/*
 * Runs the platform file functions on a real temporary folder and checks both what they return and
 * what they leave on disk. Each test gets its own fixture, and so its own folder, filled with
 * plain Qt calls rather than with the functions under test. Contents are mostly read back through
 * platform::readAll, so a fault there shows up in many tests at once. Two tests change state of
 * the whole process, the file size limit with its signal and the current folder, and must put it
 * back before they go on to their last checks.
 */
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <ctime>
#include <fcntl.h>

namespace {

class Files : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.path() + u'/' + name; }
  // Makes missing parent folders first, so tests can name nested files directly. ASSERT_TRUE
  // returns from this helper only, which is why it must return void; the calling test still goes
  // on. The file is closed when f goes out of scope, so the bytes are on disk for the next step.
  void write(const QString& name, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(path(name)).absolutePath());
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray read(const QString& name) const { return platform::readAll(path(name)).value_or("<missing>"); }
  // Everything in the folder, hidden files too: catches temporary files left behind.
  QStringList everything(const QString& folder = {}) const {
    return QDir(folder.isEmpty() ? dir_.path() : path(folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }
  // Its destructor deletes the folder with everything in it, so tests need no clean-up of their
  // own.
  QTemporaryDir dir_;
};

TEST_F(Files, ExistsTellsFilesFromFolders) {
  write("a.txt", "x");
  EXPECT_TRUE(platform::exists(path("a.txt")));
  EXPECT_TRUE(platform::isFile(path("a.txt")));
  EXPECT_FALSE(platform::isFolder(path("a.txt")));
  EXPECT_TRUE(platform::isFolder(dir_.path()));
  EXPECT_FALSE(platform::isFile(dir_.path()));
  EXPECT_FALSE(platform::exists(path("missing")));
  EXPECT_FALSE(platform::exists(QString()));  // never "the current folder"
  EXPECT_FALSE(platform::isFolder(QString()));
}

TEST_F(Files, CreateFolderMakesParentsAndRefusesAFile) {
  EXPECT_TRUE(platform::createFolder(path("a/b/c")));
  EXPECT_TRUE(platform::isFolder(path("a/b/c")));
  EXPECT_TRUE(platform::createFolder(path("a/b/c")));  // already there
  write("f", "x");
  // An existing folder counts as success, but a file under that name does not, nor does a file
  // used as a parent.
  EXPECT_FALSE(platform::createFolder(path("f")));
  EXPECT_FALSE(platform::createFolder(path("f/sub")));
  EXPECT_FALSE(platform::createFolder(QString()));
}

TEST_F(Files, ListingsAreSortedWithoutRegardToCase) {
  for (const char* name : {"b.txt", "A.txt", "a.TXT", "c", "B.dat", ".hidden"}) write(name, "x");
  platform::createFolder(path("Zeta"));
  platform::createFolder(path("alpha"));
  platform::createFolder(path("Beta"));

  // Names that differ only in case still need a fixed order: "A.txt" comes before "a.TXT". Hidden
  // files are listed, folders are not.
  EXPECT_EQ(platform::listFiles(dir_.path()),
            (QStringList{".hidden", "A.txt", "a.TXT", "B.dat", "b.txt", "c"}));
  EXPECT_EQ(platform::listFolders(dir_.path()), (QStringList{"alpha", "Beta", "Zeta"}));
  EXPECT_TRUE(platform::listFiles(path("missing")).isEmpty());
  EXPECT_TRUE(platform::listFiles(QString()).isEmpty());
}

TEST_F(Files, WildcardsMatchWithoutRegardToCase) {
  for (const char* name : {"one.txt", "TWO.TXT", "three.dat", "noext", "x1.txt", "x22.txt"})
    write(name, "x");
  platform::createFolder(path("folder.txt"));  // a folder never appears among files

  struct Case {
    const char* pattern;
    QStringList expected;
  };
  // Expected names are in listing order, since the lists are compared whole. "*.*" takes in
  // "noext" too, so its dot is not required, unlike the one in "*.txt".
  const Case cases[] = {
      {"*.txt", {"one.txt", "TWO.TXT", "x1.txt", "x22.txt"}},
      {"*.TXT", {"one.txt", "TWO.TXT", "x1.txt", "x22.txt"}},
      {"x?.txt", {"x1.txt"}},
      {"*.*", {"noext", "one.txt", "three.dat", "TWO.TXT", "x1.txt", "x22.txt"}},
      {"*", {"noext", "one.txt", "three.dat", "TWO.TXT", "x1.txt", "x22.txt"}},
      {"two.txt", {"TWO.TXT"}},
      {"*.bmp", {}},
      {"one", {}},  // the whole name must match
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::listFiles(dir_.path(), QString::fromLatin1(c.pattern)), c.expected) << c.pattern;
}

TEST_F(Files, ReadAllGivesNothingForMissingFilesAndFolders) {
  // The explicit length keeps the zero byte and the "b" after it; without it the array would end
  // at "a".
  write("f", QByteArray("a\0b", 3));
  EXPECT_EQ(platform::readAll(path("f")), QByteArray("a\0b", 3));
  write("empty", "");
  // An optional without a value never equals a QByteArray, so this passes only if the empty file
  // was read and gave zero bytes.
  EXPECT_EQ(platform::readAll(path("empty")), QByteArray());
  EXPECT_FALSE(platform::readAll(path("missing")).has_value());
  EXPECT_FALSE(platform::readAll(dir_.path()).has_value());
}

TEST_F(Files, ReplaceAtomicallyWritesNewAndReplacesOldLeavingNoTemporaryFile) {
  ASSERT_TRUE(platform::replaceAtomically(path("f"), "first"));
  EXPECT_EQ(read("f"), "first");
  ASSERT_TRUE(platform::replaceAtomically(path("f"), "second, longer"));
  EXPECT_EQ(read("f"), "second, longer");
  ASSERT_TRUE(platform::replaceAtomically(path("f"), ""));
  EXPECT_EQ(read("f"), "");
  EXPECT_EQ(everything(), QStringList{"f"});
}

// A write killed halfway leaves its temporary file: the listings never show it, and the
// clean-up removes it once it is old enough to be no write in progress.
TEST_F(Files, StaleTemporaryFilesAreIgnoredAndCleared) {
  write("Pacientes", "x");
  write(".veq-tmp-Ab12Cd", "half a store");
  write(".veq-tmp-Ef34Gh", "a write under way");
  write(".otro", "y");
  const QByteArray viejo = QFile::encodeName(path(".veq-tmp-Ab12Cd"));
  // Sets access and modification time one hour back. With the limit of 600 seconds, the file aged
  // 3600 is removed and the one just written stays, so the count is 1.
  struct timespec tiempos[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, viejo.constData(), tiempos, 0), 0);
  EXPECT_EQ(platform::listFiles(dir_.path()), QStringList({".otro", "Pacientes"}));
  EXPECT_EQ(platform::removeStaleTemporaryFiles(dir_.path(), 600), 1);
  EXPECT_EQ(everything(), QStringList({".otro", ".veq-tmp-Ef34Gh", "Pacientes"}));
  EXPECT_EQ(platform::removeStaleTemporaryFiles(path("missing")), 0);
}

TEST_F(Files, ReplaceAtomicallyKeepsThePermissionsOfTheReplacedFile) {
  write("script", "old");
  // 0750 is an unlikely mode for a newly created file, so finding it afterwards shows it was
  // carried over from the old one.
  ASSERT_EQ(::chmod(QFile::encodeName(path("script")).constData(), 0750), 0);
  ASSERT_TRUE(platform::replaceAtomically(path("script"), "new"));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path("script")).constData(), &st), 0);
  // The mask drops the file type bits and keeps the permissions together with the setuid, setgid
  // and sticky bits.
  EXPECT_EQ(st.st_mode & 07777, 0750u);
}

TEST_F(Files, ReplaceAtomicallyHandlesANameAtTheLengthLimit) {
  // A temporary name made by adding to this one would be too long to create. The second call
  // covers the case where the target already exists.
  const QString name(255, u'n');  // the longest name a folder entry may have
  ASSERT_TRUE(platform::replaceAtomically(path(name), "x"));
  ASSERT_TRUE(platform::replaceAtomically(path(name), "y"));
  EXPECT_EQ(read(name), "y");
  EXPECT_EQ(everything(), QStringList{name});
}

TEST_F(Files, ReplaceAtomicallyFailsCleanly) {
  write("f", "old");
  QString error;
  EXPECT_FALSE(platform::replaceAtomically(path("missing/f"), "x", &error));
  EXPECT_FALSE(error.isEmpty());
  error.clear();
  // The target is an existing folder, which must not be replaced by a file.
  EXPECT_FALSE(platform::replaceAtomically(dir_.path(), "x", &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(platform::replaceAtomically(QString(), "x"));
  EXPECT_EQ(read("f"), "old");
}

TEST_F(Files, ReplaceAtomicallyLeavesTheOldFileWhenTheDiskRefusesTheData) {
  write("f", "old contents");
  // A file size limit makes the write itself fail halfway, as a full disk would.
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Going over the limit raises SIGXFSZ, which by default ends the process. When it is ignored,
  // the write returns an error instead, and that is the path under test.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Copying the old limits keeps the hard limit as it was, so the soft one can be raised again
  // afterwards. With 8 bytes allowed, the 100 byte write cannot complete. The 12 bytes of "old
  // contents" had to be written before this point.
  struct rlimit small = old;
  small.rlim_cur = 8;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  QString error;
  const bool written = platform::replaceAtomically(path("f"), QByteArray(100, 'n'), &error);
  ::setrlimit(RLIMIT_FSIZE, &old);
  // Limit and handler are restored before any check, because they hold for the whole process,
  // including a report the test program may write to a file.
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(read("f"), "old contents");
  EXPECT_EQ(everything(), QStringList{"f"});
}

TEST_F(Files, RenameNoReplaceNeverReplaces) {
  write("a", "A");
  write("b", "B");
  QString error;
  EXPECT_FALSE(platform::renameNoReplace(path("a"), path("b"), &error));
  EXPECT_FALSE(error.isEmpty());
  // A refusal must leave both sides as they were, not just the target.
  EXPECT_EQ(read("a"), "A");
  EXPECT_EQ(read("b"), "B");

  EXPECT_TRUE(platform::renameNoReplace(path("a"), path("c")));
  EXPECT_FALSE(platform::exists(path("a")));
  EXPECT_EQ(read("c"), "A");

  EXPECT_FALSE(platform::renameNoReplace(path("missing"), path("d")));
  EXPECT_FALSE(platform::exists(path("d")));
}

TEST_F(Files, RenameNoReplaceMovesFoldersAndRefusesAnExistingOne) {
  write("one/x", "1");
  platform::createFolder(path("two"));
  // POSIX rename() replaces an empty folder without complaint, so a bare call to it would not pass
  // here.
  EXPECT_FALSE(platform::renameNoReplace(path("one"), path("two")));  // even an empty one
  EXPECT_EQ(read("one/x"), "1");
  EXPECT_TRUE(platform::renameNoReplace(path("one"), path("three")));
  EXPECT_EQ(read("three/x"), "1");
}

TEST_F(Files, CopyFileHonoursOverwriteAndKeepsTheMode) {
  write("src", "source");
  ASSERT_EQ(::chmod(QFile::encodeName(path("src")).constData(), 0755), 0);
  write("dst", "target");
  QString error;
  EXPECT_FALSE(platform::copyFile(path("src"), path("dst"), false, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(read("dst"), "target");

  EXPECT_TRUE(platform::copyFile(path("src"), path("dst"), true));
  EXPECT_EQ(read("dst"), "source");
  // Refusing to overwrite matters only when the target exists; a new name is copied either way.
  EXPECT_TRUE(platform::copyFile(path("src"), path("new"), false));
  EXPECT_EQ(read("new"), "source");
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path("new")).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0755u);  // copied programs stay runnable
  EXPECT_EQ(everything(), (QStringList{"dst", "new", "src"}));
}

TEST_F(Files, CopyFileRefusesBadSourcesAndTargets) {
  write("src", "source");
  EXPECT_FALSE(platform::copyFile(path("missing"), path("x"), true));
  EXPECT_FALSE(platform::copyFile(dir_.path(), path("x"), true));
  EXPECT_FALSE(platform::copyFile(path("src"), path("no/such/folder"), true));
  EXPECT_FALSE(platform::exists(path("x")));
  // Copying a file onto itself must not empty it.
  EXPECT_FALSE(platform::copyFile(path("src"), path("src"), true));
  // The same file under another spelling: comparing the two path strings would not notice it.
  EXPECT_FALSE(platform::copyFile(path("src"), path("./src"), true));
  EXPECT_EQ(read("src"), "source");
  platform::createFolder(path("folder"));
  EXPECT_FALSE(platform::copyFile(path("src"), path("folder"), true));
  EXPECT_TRUE(platform::isFolder(path("folder")));
}

TEST_F(Files, CopyTreeCopiesEverythingAndRefusesToCopyIntoItself) {
  write("from/a", "a");
  write("from/sub/b", "b");
  write("from/sub/deeper/c", "c");
  platform::createFolder(path("from/empty"));
  // The target already exists, so this is a merge: "a" is replaced, while "keep", which the source
  // lacks, survives.
  write("to/a", "old");
  write("to/keep", "k");

  ASSERT_TRUE(platform::copyTree(path("from"), path("to")));
  EXPECT_EQ(read("to/a"), "a");
  EXPECT_EQ(read("to/sub/b"), "b");
  EXPECT_EQ(read("to/sub/deeper/c"), "c");
  EXPECT_TRUE(platform::isFolder(path("to/empty")));
  EXPECT_EQ(read("to/keep"), "k");

  QString error;
  // The target lies inside the source, so the copy could run into its own output. It must be
  // refused before the target folder is made.
  EXPECT_FALSE(platform::copyTree(path("from"), path("from/sub/inside"), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(platform::exists(path("from/sub/inside")));
  EXPECT_FALSE(platform::copyTree(path("missing"), path("x")));
}

TEST_F(Files, RemoveFileAndTree) {
  write("f", "x");
  write("t/a/b", "x");
  EXPECT_FALSE(platform::removeFile(path("t")));  // a folder is not a file
  EXPECT_TRUE(platform::removeFile(path("f")));
  EXPECT_FALSE(platform::exists(path("f")));
  EXPECT_TRUE(platform::removeFile(path("f")));  // nothing left there: fine
  EXPECT_FALSE(platform::removeFile(QString()));

  write("g", "x");
  EXPECT_FALSE(platform::removeTree(path("g")));  // a file is not a tree
  EXPECT_TRUE(platform::exists(path("g")));
  EXPECT_TRUE(platform::removeTree(path("t")));
  EXPECT_FALSE(platform::exists(path("t")));
  // As with removeFile, a path that is already gone counts as success.
  EXPECT_TRUE(platform::removeTree(path("t")));
}

TEST_F(Files, RemoveTreeNeverTakesTheCurrentFolder) {
  write("here/keep", "x");
  const QString before = QDir::currentPath();
  // Qt takes an empty path as the current folder, so that folder is set to one whose loss the last
  // check would notice.
  ASSERT_TRUE(QDir::setCurrent(path("here")));
  EXPECT_FALSE(platform::removeTree(QString()));
  EXPECT_FALSE(platform::removeTree(QStringLiteral("/")));
  // The current folder belongs to the process, so it is put back before later tests run.
  QDir::setCurrent(before);
  EXPECT_EQ(read("here/keep"), "x");
}

TEST_F(Files, FindCaseInsensitive) {
  write("Pref/ColorNormal", "x");
  write("Prog/Sonidos/Metro1.WAV", "x");
  const QString root = dir_.path();
  struct Case {
    const char* name;
    // The spelling on disk, which may differ from the one asked for in any part of the path:
    // "PREF/colornormal" gives "Pref/ColorNormal".
    const char* found;  // relative to the root, empty when nothing matches
  };
  const Case cases[] = {
      {"Pref", "Pref"},
      {"pref", "Pref"},
      {"PREF/colornormal", "Pref/ColorNormal"},
      {"prog/sonidos/metro1.wav", "Prog/Sonidos/Metro1.WAV"},
      {"Prog/Sonidos/Metro2.wav", ""},
      {"../x", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    // A match is expected as a full path under the root, no match as an empty string.
    const QString expected = *c.found ? root + u'/' + QString::fromLatin1(c.found) : QString();
    EXPECT_EQ(platform::findCaseInsensitive(root, QString::fromLatin1(c.name)), expected) << c.name;
  }
}

}  // namespace
