#pragma once
// A process launcher for tests: records every program started, in order, and starts nothing.
// Installs itself while it lives. Paths marked with failFor() fail with an error text.

#include "platform/process.h"

#include <QSet>
#include <QStringList>

namespace platform {

class RecordingLauncher final : public ProcessLauncher {
 public:
  RecordingLauncher();
  ~RecordingLauncher() override;
  RecordingLauncher(const RecordingLauncher&) = delete;
  RecordingLauncher& operator=(const RecordingLauncher&) = delete;

  // Every attempt, started or not, in order.
  const QStringList& attempted() const { return attempted_; }
  // The programs that were started, in order.
  const QStringList& started() const { return started_; }
  void failFor(const QString& path) { failing_.insert(path); }
  void clear() { attempted_.clear(); started_.clear(); }

  bool startDetached(const QString& path, QString* error) override;

 private:
  ProcessLauncher* previous_;
  QStringList attempted_;
  QStringList started_;
  QSet<QString> failing_;
};

}  // namespace platform
