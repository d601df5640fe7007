#pragma once
// File and folder helpers used by every program. Paths use '/' as separator.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

bool exists(const QString& path);        // a file or a folder
bool isFolder(const QString& path);
bool isFile(const QString& path);
bool createFolder(const QString& path);  // with its parents; true when it exists afterwards

// Names (not paths) in a folder, sorted by case-insensitive name so that "the first" and
// "the last" match are the same on every machine. A missing folder lists nothing.
QStringList listFiles(const QString& folder, const QString& pattern = QStringLiteral("*"));
QStringList listFolders(const QString& folder);

std::optional<QByteArray> readAll(const QString& path);

// Writes a temporary file in the same folder, flushes it to disk and renames it over the
// target, so a reader sees either the old file or the new one. The old file is untouched on
// failure, and *error says why.
bool replaceAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Removes the temporary files that an interrupted replaceAtomically left in `folder` (the
// listings above never show them), those not changed for `olderThanSeconds`, so that a write
// of another program still under way keeps its file. Gives how many were removed.
int removeStaleTemporaryFiles(const QString& folder, int olderThanSeconds = 600);

// Renames a file or folder; never replaces an existing target (fails instead).
bool renameNoReplace(const QString& from, const QString& to, QString* error = nullptr);

bool copyFile(const QString& from, const QString& to, bool overwrite, QString* error = nullptr);
bool copyTree(const QString& from, const QString& to, QString* error = nullptr);
bool removeFile(const QString& path);
bool removeTree(const QString& path);

// The actual path of `name` inside `folder`, matched without regard to case (installed data
// was named on a case-insensitive system); empty when nothing matches.
QString findCaseInsensitive(const QString& folder, const QString& name);

}  // namespace platform
