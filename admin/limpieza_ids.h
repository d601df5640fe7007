#pragma once
// The start-up cleaning of the patient store: an ID keeps only the characters a typed ID may
// hold (the rule the hub types IDs with), and the patient's result files follow the new ID.
// Nothing is lost on the way: a patient whose ID would become empty or another patient's, or
// whose files cannot all take the new name, keeps the ID it has.

#include <QString>
#include <QStringList>
#include <vector>

#include "common/pacientes.h"
#include "common/resultados_paciente.h"

namespace veq {

// The ID as the rule leaves it: the allowed characters in their order, not cut to any length.
QString IDLimpio(const QString& id);

struct CambioIDLimpieza {
  int posicion = 0;  // 0-based, in the list as it was cleaned
  QString anterior;
  bool operator==(const CambioIDLimpieza&) const = default;
};

struct LimpiezaIDs {
  std::vector<CambioIDLimpieza> cambios;      // IDs changed, with their files renamed
  std::vector<RenombreResultado> renombres;   // every rename done, to be undone if need be
  QStringList sinLimpiar;                     // IDs kept as they were
};

// Cleans every ID of the list, renaming the result files in the subfolders of the results
// root (never replacing a file). The list is changed in place; nothing is written.
LimpiezaIDs LimpiaIDsConResultados(ListaPacientes& lista, const QString& raizResultados);

}  // namespace veq
