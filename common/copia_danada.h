#pragma once
// Where a program falls back to defaults and writes them over a settings file it could not
// read, it first keeps the damaged file beside it as "<name>.damaged" (replacing an older such
// copy), so the operator's settings can still be recovered by hand, and says so.

#include <QString>

namespace veq {

inline constexpr char ExtensionCopiaDanada[] = ".damaged";

// "<ruta>.damaged".
QString RutaCopiaDanada(const QString& ruta);

enum class CopiaDanada {
  SinArchivo,  // there is no file at `ruta`: nothing to keep
  Guardada,    // the copy holds the file's bytes
  Fallo,       // the copy could not be made: the caller must not write over the file
};

// Copies the file at `ruta` to RutaCopiaDanada(ruta), replacing an older copy. *error says why
// a copy failed.
CopiaDanada GuardaCopiaDanada(const QString& ruta, QString* error = nullptr);

// The built-in notice of a kept copy, Spanish or English, naming the copy's file name:
// "Se ha guardado una copia del fichero dañado: PrefeOvrinGS.damaged".
QString AvisoCopiaDanada(const QString& ruta, bool espanol);

}  // namespace veq
