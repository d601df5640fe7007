#pragma once
// A patient's files in the results folders, found by name alone: a file belongs to the patient
// whose ID is the text before the first "(" of its name, exactly (case matters), so the files of
// "A1" are never those of "A10". A change of a patient's ID renames them all: every subfolder
// of the results root, each file taking the new ID followed by its old name from the first "("
// on. Renames never replace a file: a name that is taken already is a collision, found before
// anything is renamed.

#include <QString>
#include <vector>

namespace veq {

// True when `nombre` holds "(" and the text before the first one is exactly `id`.
bool EsFicheroDePaciente(const QString& nombre, const QString& id);

// The name a file of the patient takes under the new ID: `idNuevo` followed by `nombre` from
// its first "(" on. `nombre` must hold "(".
QString NombreConID(const QString& nombre, const QString& idNuevo);

// One file and the name it is to take, both inside `carpeta` (no final '/').
struct RenombreResultado {
  QString carpeta;
  QString actual;
  QString nuevo;
  bool operator==(const RenombreResultado&) const = default;
};

struct PlanCambioID {
  // Every file of the old ID, subfolder by subfolder in the order of the folder listing.
  std::vector<RenombreResultado> renombres;
  // Those whose new name is taken already in their folder (a file or a folder of that name).
  std::vector<RenombreResultado> choques;
};

// What a change from `idAnterior` to `idNuevo` would rename in the subfolders of
// `raizResultados` (files directly in the root are not results: the stores and logs lie
// there). Nothing when the two IDs are equal or either is empty. Nothing is touched on disk.
PlanCambioID PlaneaCambioID(const QString& raizResultados, const QString& idAnterior, const QString& idNuevo);

// Renames each file of the list, never replacing one. When a rename fails, the files already
// renamed take their old names back, *error names the file that failed, and the answer is false.
bool RenombraResultados(const std::vector<RenombreResultado>& renombres, QString* error = nullptr);

// Gives the files of a list that was renamed whole their old names back (the change could not
// be finished). Goes through the whole list; false when any of them could not be renamed back.
bool DeshaceRenombres(const std::vector<RenombreResultado>& renombres, QString* error = nullptr);

}  // namespace veq
