#include "platform/process.h"

#include <QFileInfo>
#include <QProcess>

namespace platform {

bool QtProcessLauncher::startDetached(const QString& path, QString* error) {
  const QFileInfo info(path);
  QString why;
  if (path.isEmpty())
    why = QStringLiteral("No program named");
  else if (!info.exists())
    why = QStringLiteral("Program not found: %1").arg(path);
  else if (!info.isFile() || !info.isExecutable())
    why = QStringLiteral("Not an executable program: %1").arg(path);
  else if (!QProcess::startDetached(path, QStringList()))
    why = QStringLiteral("The program could not be started: %1").arg(path);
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
