#pragma once
// One-way conversions of stored results, run at every start before the stores are read: result
// names still dated day first take the year-first form, and the marker file <res>/Carac is
// written.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace veq {

// This suite's result folders whose names may still be dated day first (exact names).
inline constexpr std::array<const char*, 9> CarpetasMigracion{"CSF",     "Depthview", "Campo",
                                                              "OvrinFS", "OvrinFD",   "OvrinGS",
                                                              "OvrinGD", "OvrinMG",   "OvrinUM"};
inline constexpr char ArchivoCarac[] = "Carac";

// The year-first name of a day-first result name, <ID>(dd-mm-yyyy)HHhMMm: the ID as it stands
// (only what follows the first "(" is looked at), the date turned round; characters after the
// time are not carried over. Nothing for any other name: already year first, no "(", or not
// exactly that pattern (a digit missing, a date that does not exist, a wrong separator).
std::optional<QString> NombreAnioPrimero(const QString& nombre);

struct ResultadoFechas {
  int renombrados = 0;
  QStringList dejados;  // day-first names left as they were: the new name is taken
  QStringList fallos;   // names that could not be changed
};

// Gives every day-first file of the listed folders of the results root its year-first name,
// never replacing a file: when the new name is taken the old file stays as it is.
ResultadoFechas FechaResultados(const QString& raizResultados);

// The old combined character-test folders belong to the family's other suites and are never
// found here, so there is nothing to convert: the marker reads two false flags.
bool CreaResultadosCaracteres(const QString& raizResultados, QString* error = nullptr);

}  // namespace veq
