/*
 * Takes the place of the process launcher and logs the requested paths without running them.
 */
#include "platform/testing/fake_process.h"

namespace platform {

RecordingLauncher::RecordingLauncher() : previous_(setProcessLauncher(this)) {}

RecordingLauncher::~RecordingLauncher() { setProcessLauncher(previous_); }

bool RecordingLauncher::startDetached(const QString& path, QString* error) {
  attempted_.push_back(path);
  if (failing_.contains(path)) {
    // The caller may pass null for error; a successful start leaves its text unchanged.
    if (error) *error = QStringLiteral("Program not found: %1").arg(path);
    return false;
  }
  started_.push_back(path);
  return true;
}

}  // namespace platform
