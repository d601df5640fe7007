/*
 * Checks a path before handing it to QProcess, so that different failures get different messages,
 * and lets startProgram use an installed launcher instead of the real one.
 */
#include "platform/process.h"

#include <QFileInfo>
#include <QProcess>

#include "platform/texts.h"

namespace platform {

bool QtProcessLauncher::startDetached(const QString& path, QString* error) {
  const QFileInfo info(path);
  // The first test that fails decides the message. Starting comes last, so it is tried only for an
  // existing executable file; on success *error is left untouched.
  QString why;
  if (path.isEmpty())
    why = texts().noProgramNamed;
  else if (!info.exists())
    why = texts().programNotFound.arg(path);
  else if (!info.isFile() || !info.isExecutable())
    why = texts().notExecutable.arg(path);
  else if (!QProcess::startDetached(path, QStringList()))
    why = texts().cannotStart.arg(path);
  if (why.isEmpty()) return true;
  if (error) *error = why;
  return false;
}

namespace {
ProcessLauncher* installedLauncher = nullptr;
}

ProcessLauncher* setProcessLauncher(ProcessLauncher* launcher) {
  ProcessLauncher* previous = installedLauncher;
  installedLauncher = launcher;
  return previous;
}

bool startProgram(const QString& path, QString* error) {
  static QtProcessLauncher qtLauncher;
  ProcessLauncher& launcher = installedLauncher ? *installedLauncher : qtLauncher;
  return launcher.startDetached(path, error);
}

}  // namespace platform
