#pragma once
// Pref/Fuentes, the suite's font list: 16 lines, one font name each as a quoted text. The hub
// writes it only when a preferred font had to be replaced (so the file may be missing); the
// administration program reads it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/fallo_lectura.h"

namespace veq {

inline constexpr char ArchivoFuentes[] = "Fuentes";
inline constexpr int NumeroFuentes = 16;

QStringList FuentesDefecto();
// A font name counts as installed when the predicate says so (the hub asks the screen's font
// list; tests pass their own).
using FuenteInstalada = std::function<bool(const QString&)>;
// Replaces every name that is not installed by "Arial"; true when any was replaced.
bool CompruebaFuentes(QStringList& fuentes, const FuenteInstalada& instalada);
// The 16 names in order, or nothing when the file is missing, short or damaged.
std::optional<QStringList> LeeFuentes(const QString& ruta, FalloLectura* fallo = nullptr);
QByteArray BytesFuentes(const QStringList& fuentes);
// Refuses, writing nothing, a name that cannot be stored.
bool GrabaFuentes(const QString& ruta, const QStringList& fuentes, QString* error = nullptr);

}  // namespace veq
