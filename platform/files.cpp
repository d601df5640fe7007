/*
 * Reads, lists, writes, copies, renames and removes files and folders on top of Qt and POSIX
 * calls. A write or copy goes through one path: a TempFile is created beside the target, filled,
 * flushed and closed, then put in place by a rename, so the target name shows either its old
 * contents or the complete new ones. The steps must run in that order, and a return before the
 * rename leaves the cleanup to the TempFile destructor. Failures come back as false, an empty
 * result or nullopt, and the functions that take an error pointer also fill in a message. Listings
 * are sorted and leave out the temporary files of writes in progress.
 */
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/texts.h"

namespace platform {

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

void setError(QString* error, const QString& text) {
  if (error) *error = text;
}

QString errnoText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Case-insensitive order, ties broken by the exact name so the order never depends on the
// order the file system happens to return.
void sortNames(QStringList& names) {
  // For example "b", "A", "B" come out as "A", "B", "b": the letters decide first, and the exact
  // comparison puts "B" before "b".
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
}

// Wildcards as the designs use them: '*' and '?', without regard to case. "*.*" matched
// every name on the systems the data came from, with or without a dot.
QRegularExpression patternExpression(const QString& pattern) {
  QString p = pattern.isEmpty() ? QStringLiteral("*") : pattern;
  if (p == QLatin1String("*.*")) p = QStringLiteral("*");
  return QRegularExpression(QRegularExpression::wildcardToRegularExpression(
                                p, QRegularExpression::UnanchoredWildcardConversion),
                            QRegularExpression::CaseInsensitiveOption);
}

// The name every temporary file of replaceAtomically starts with.
const QLatin1String kTempPrefix(".veq-tmp-");

QStringList listEntries(const QString& folder, QDir::Filters kind, const QString& pattern) {
  if (folder.isEmpty()) return {};
  QDir dir(folder);
  if (!dir.exists()) return {};
  const QRegularExpression re = patternExpression(pattern);
  QStringList names;
  // NoSort because sortNames orders the result afterwards. Hidden files are included, which is why
  // the temporary names, starting with a dot, have to be skipped by hand.
  const QStringList all = dir.entryList(kind | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort);
  for (const QString& name : all) {
    if (name.startsWith(kTempPrefix)) continue;  // a write in progress
    const QRegularExpressionMatch m = re.match(name);
    // The expression is unanchored, so a match counts only if it covers the whole name. With
    // "*.png", "A.PNG" matches 5 of 5 characters and is kept, while "a.png.bak" matches only 5 of
    // 9 and is dropped.
    if (m.hasMatch() && m.capturedStart() == 0 && m.capturedLength() == name.size())
      names.append(name);
  }
  sortNames(names);
  return names;
}

// The path is made absolute first, so a bare "a.txt" gives the current folder rather than an empty
// string.
QString parentOf(const QString& path) {
  const QFileInfo info(path);
  return info.absolutePath();
}

// write() may take fewer bytes than asked, so the loop advances by what was taken until nothing is
// left. On failure errno is still that of the write, and callers read it for their message. A size
// of 0 succeeds without writing.
bool writeAllFd(int fd, const char* data, qsizetype size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= n;
  }
  return true;
}

// Flushes the folder entry itself, so that a rename just done in it survives a crash. This is best
// effort: the file is already in place, so a failure is not reported.
void syncFolder(const QString& folder) {
  const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// A temporary file beside `path`, so the final rename never crosses file systems.
struct TempFile {
  // These two fields say what the destructor still has to do: a non-empty name is a file to
  // delete, an fd of 0 or more is a descriptor to close.
  QByteArray name;
  int fd = -1;
  ~TempFile() {
    if (fd >= 0) ::close(fd);
    if (!name.isEmpty()) ::unlink(name.constData());
  }
  bool create(const QString& path, mode_t mode, QString* error) {
    const QString folder = parentOf(path);
    // Short on purpose: a target name near the length limit must still be replaceable.
    name = native(folder + QLatin1Char('/') + kTempPrefix + QStringLiteral("XXXXXX"));
    // mkostemp replaces the six X in the buffer of name with the characters it chose, so
    // afterwards name is the real path.
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
      const int code = errno;
      // No file was created, so the destructor must have nothing to unlink. errno is saved before
      // this because later calls may change it.
      name.clear();
      setError(error, texts().cannotCreateFileIn.arg(folder, errnoText(code)));
      return false;
    }
    ::fchmod(fd, mode);
    return true;
  }
  // Must succeed before the rename: the contents reach the disk first, so the target name cannot
  // end up pointing at data that was never written.
  bool finish(QString* error) {
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
      const int code = errno;
      fd = -1;
      setError(error, texts().cannotWriteToDisk.arg(errnoText(code)));
      return false;
    }
    // The destructor would otherwise close the same number again, which by then may belong to
    // another open file.
    fd = -1;
    return true;
  }
  void release() { name.clear(); }  // renamed into place: nothing to clean up
};

// umask can only be read by setting it, so it is set to 0 and put back at once. A mask of 022
// gives 0666 & ~022 = 0644.
mode_t defaultMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Moves the finished temporary file to `to`, replacing or not.
bool placeFile(TempFile& temp, const QString& to, bool replace, QString* error) {
  if (replace) {
    if (::rename(temp.name.constData(), native(to).constData()) != 0) {
      setError(error, texts().cannotReplace.arg(to, errnoText(errno)));
      return false;
    }
    temp.release();
  } else {
    if (!renameNoReplace(QFile::decodeName(temp.name), to, error)) return false;
    temp.release();
  }
  syncFolder(parentOf(to));
  return true;
}

bool copyOne(const QString& from, const QString& to, bool overwrite, QString* error) {
  const int in = ::open(native(from).constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    setError(error, texts().cannotOpen.arg(from, errnoText(errno)));
    return false;
  }
  struct stat st {};
  // The check is made on the open descriptor, so it concerns the very file that will be read, even
  // if the path is changed meanwhile.
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(in);
    setError(error, texts().notAFile.arg(from));
    return false;
  }
  // Refuses early, before any data is copied. A target that appears during the copy is still
  // caught by renameNoReplace in placeFile.
  if (!overwrite && exists(to)) {
    ::close(in);
    setError(error, texts().existsAlready.arg(to));
    return false;
  }
  if (isFolder(to)) {
    ::close(in);
    setError(error, texts().isAFolder.arg(to));
    return false;
  }
  TempFile temp;
  if (!temp.create(to, st.st_mode & 07777, error)) {
    ::close(in);
    return false;
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // At the end of the file n is 0: writeAllFd then does nothing and returns true, and the loop
    // ends below.
    if (n < 0 || !writeAllFd(temp.fd, buffer, n)) {
      const int code = errno;
      ::close(in);
      setError(error, texts().cannotCopy.arg(from, errnoText(code)));
      return false;
    }
    if (n == 0) break;
  }
  ::close(in);
  if (!temp.finish(error)) return false;
  return placeFile(temp, to, overwrite, error);
}

}  // namespace

bool exists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

bool isFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

bool createFolder(const QString& path) {
  if (path.isEmpty()) return false;
  if (isFolder(path)) return true;
  QDir().mkpath(path);
  // The outcome is judged by what exists now, not by the result of mkpath, so a folder that
  // someone else created in the meantime counts as success.
  return isFolder(path);
}

QStringList listFiles(const QString& folder, const QString& pattern) {
  return listEntries(folder, QDir::Files, pattern);
}

QStringList listFolders(const QString& folder) {
  return listEntries(folder, QDir::Dirs, QStringLiteral("*"));
}

// An empty file gives an empty array, while nullopt means that the path is not a file or could not
// be read.
std::optional<QByteArray> readAll(const QString& path) {
  if (!isFile(path)) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

bool replaceAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  if (path.isEmpty()) {
    setError(error, texts().noFileName);
    return false;
  }
  if (isFolder(path)) {
    setError(error, texts().isAFolder.arg(path));
    return false;
  }
  const QString folder = parentOf(path);
  if (!isFolder(folder)) {
    setError(error, texts().folderDoesNotExist.arg(folder));
    return false;
  }
  // Keep the permissions of the file being replaced; a new file gets the usual ones.
  mode_t mode = defaultMode();
  struct stat st {};
  // stat fails for a path that does not exist yet, and the default mode stays. A file with mode
  // 0600 keeps 0600 after it is replaced.
  if (::stat(native(path).constData(), &st) == 0) mode = st.st_mode & 07777;

  TempFile temp;
  if (!temp.create(path, mode, error)) return false;
  if (!writeAllFd(temp.fd, bytes.constData(), bytes.size())) {
    setError(error, texts().cannotWrite.arg(path, errnoText(errno)));
    return false;
  }
  if (!temp.finish(error)) return false;
  return placeFile(temp, path, true, error);
}

int removeStaleTemporaryFiles(const QString& folder, int olderThanSeconds) {
  if (folder.isEmpty() || !isFolder(folder)) return 0;
  const QStringList names =
      QDir(folder).entryList({kTempPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
  const time_t now = ::time(nullptr);
  int removed = 0;
  for (const QString& name : names) {
    const QByteArray path = native(folder + QLatin1Char('/') + name);
    struct stat st {};
    // A write takes milliseconds: a temporary file this old is no write in progress.
    if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || now - st.st_mtime < olderThanSeconds) continue;
    if (::unlink(path.constData()) == 0) ++removed;
  }
  return removed;
}

bool renameNoReplace(const QString& from, const QString& to, QString* error) {
  if (from.isEmpty() || to.isEmpty()) {
    setError(error, texts().noFileName);
    return false;
  }
  const QByteArray f = native(from);
  const QByteArray t = native(to);
  // The kernel checks for the target and renames in one step, so no other process can slip a file
  // in between.
  if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
    return true;
  int code = errno;
  if (code == EINVAL || code == ENOSYS || code == ENOTSUP) {
    // The file system cannot rename without replacing: a hard link fails on an existing
    // target, so link then unlink gives the same guarantee for files.
    struct stat st {};
    if (::lstat(f.constData(), &st) == 0 && !S_ISDIR(st.st_mode)) {
      if (::link(f.constData(), t.constData()) == 0) {
        ::unlink(f.constData());
        return true;
      }
      code = errno;
    } else if (::lstat(t.constData(), &st) != 0 && errno == ENOENT) {
      if (::rename(f.constData(), t.constData()) == 0) return true;
      code = errno;
    } else {
      code = EEXIST;
    }
  }
  if (code == EEXIST)
    setError(error, texts().existsAlready.arg(to));
  else
    setError(error, texts().cannotRename.arg(from, to, errnoText(code)));
  return false;
}

bool copyFile(const QString& from, const QString& to, bool overwrite, QString* error) {
  if (from.isEmpty() || to.isEmpty()) {
    setError(error, texts().noFileName);
    return false;
  }
  // canonicalFilePath is empty for a missing file, so two missing paths compare equal. The exists
  // check keeps that case from being reported as a copy onto itself.
  if (QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath() && exists(to)) {
    setError(error, texts().isTheFileItself.arg(to));
    return false;
  }
  if (!isFolder(parentOf(to))) {
    setError(error, texts().folderDoesNotExist.arg(parentOf(to)));
    return false;
  }
  return copyOne(from, to, overwrite, error);
}

// Merges into an existing target folder and overwrites files of the same name. The first failure
// stops the copy, and what was copied until then stays.
bool copyTree(const QString& from, const QString& to, QString* error) {
  if (!isFolder(from)) {
    setError(error, texts().notAFolder.arg(from));
    return false;
  }
  if (to.isEmpty()) {
    setError(error, texts().noFolderName);
    return false;
  }
  // Copying a folder into itself would never end.
  const QString source = QFileInfo(from).canonicalFilePath() + QLatin1Char('/');
  // The trailing slashes make whole folder names compare: "/a/bc/" does not start with "/a/b/",
  // though "/a/bc" does start with "/a/b". The target may not exist yet, so its path is only
  // cleaned, not resolved.
  const QString target = QDir::cleanPath(QFileInfo(to).absoluteFilePath()) + QLatin1Char('/');
  if (target.startsWith(source)) {
    setError(error, texts().liesInside.arg(to, from));
    return false;
  }
  if (!createFolder(to)) {
    setError(error, texts().cannotCreateFolder.arg(to));
    return false;
  }
  for (const QString& name : listFiles(from))
    if (!copyOne(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name, true, error))
      return false;
  for (const QString& name : listFolders(from))
    if (!copyTree(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name, error)) return false;
  return true;
}

// A file that is already gone counts as removed. A symbolic link is removed itself, even if it
// points to a folder or to nothing; a real folder is refused.
bool removeFile(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  if (info.isDir() && !info.isSymLink()) return false;
  if (!info.exists() && !info.isSymLink()) return true;
  return ::unlink(native(path).constData()) == 0 || errno == ENOENT;
}

bool removeTree(const QString& path) {
  // An empty path would mean the current folder: never remove that by accident.
  if (path.isEmpty() || QDir::cleanPath(path) == QLatin1String("/")) return false;
  const QFileInfo info(path);
  if (!info.exists()) return true;
  // A link to a folder is refused, so the contents of the folder it points to are not deleted
  // through it.
  if (!info.isDir() || info.isSymLink()) return false;
  return QDir(path).removeRecursively();
}

// Resolves the name part by part, taking an exact match first. In "/d", "Img/A.png" finds
// "/d/img/a.PNG" if those are the names on disk. The result is empty as soon as one part has no
// match.
QString findCaseInsensitive(const QString& folder, const QString& name) {
  if (folder.isEmpty() || name.isEmpty()) return {};
  QString current = folder;
  const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  if (parts.isEmpty()) return {};
  for (const QString& part : parts) {
    // Dot parts are refused, so a name cannot climb out of the folder with "..".
    if (part == QLatin1String(".") || part == QLatin1String("..")) return {};
    const QString exact = current + QLatin1Char('/') + part;
    if (exists(exact)) {
      current = exact;
      continue;
    }
    QDir dir(current);
    if (!dir.exists()) return {};
    QStringList all = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                    QDir::NoSort);
    // Several entries may differ from the part only in case. Sorting makes the first match the
    // same one on every run.
    sortNames(all);
    QString found;
    for (const QString& entry : all) {
      if (QString::compare(entry, part, Qt::CaseInsensitive) == 0) {
        found = entry;
        break;
      }
    }
    if (found.isEmpty()) return {};
    current += QLatin1Char('/') + found;
  }
  return current;
}

}  // namespace platform
