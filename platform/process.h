#pragma once
// Starting another program of the suite: by path, with no arguments, detached (the caller does
// not wait and keeps running). Programs call platform::startProgram(); tests install a
// RecordingLauncher (platform/testing/fake_process.h) that records what was started, in order.

#include <QString>

namespace platform {

class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // True when the program was started; otherwise *error (when given) says why.
  virtual bool startDetached(const QString& path, QString* error) = 0;
};

// QProcess::startDetached with no arguments, in the caller's working folder. A path that is
// not an executable file is refused before anything is tried.
class QtProcessLauncher final : public ProcessLauncher {
 public:
  bool startDetached(const QString& path, QString* error) override;
};

bool startProgram(const QString& path, QString* error = nullptr);

// Installs a launcher (nullptr: back to QtProcessLauncher) and returns the previous one.
ProcessLauncher* setProcessLauncher(ProcessLauncher* launcher);

}  // namespace platform
