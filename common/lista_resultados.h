#pragma once
// The stored results of one patient as the hub's results browser lists them, found by name
// alone in the ten results folders: the session dates, the tests of one date, the tests that
// hold results and the sessions of one test. Every listing walks the folders anew, so a result
// saved by a program running beside the hub shows at the next listing.
//
// A file counts when its name is a result name (nombre_resultado.h) whose ID is the patient's
// exactly: the results of "A1" are never those of "A10", and a file whose name only holds a
// "(" is not a result.

#include <QString>
#include <QStringList>
#include <vector>

namespace veq {

struct FechaPaciente {
  QString fecha;    // "yyyy-mm-dd"
  QString clave;    // "yyyymmdd"
  QString fichero;  // the first file found with that date
};

struct PruebaDeFecha {
  QString hora;     // "HHhMMm"
  QString linea;    // "HHhMMm <short code>"
  QString fichero;
  int prueba = 0;   // 0..9
  bool campo = false;  // a visual-field result (test 0)
};

struct SesionDePrueba {
  QString linea;    // "yyyy-mm-dd/HHhMMm"
  QString clave;    // "yyyymmddHHMM"
  QString fichero;
  int prueba = 0;
};

// The names in `carpeta` of the files whose name begins with `id` followed by "(", in the order
// of the folder listing (case-insensitive name). One pass over the folder, looking at names
// only: the other patients' files are never looked at further. `id` is a checked patient ID
// (no "(", no path separator); an empty one finds nothing.
QStringList FicherosConPrefijo(const QString& carpeta, const QString& id);

// `carpetas`: the paths of the results folders in test order (index = test).

// The patient's session dates, newest first, each once.
std::vector<FechaPaciente> FechasDelPaciente(const QStringList& carpetas, const QString& id);

// The results of the patient on one date ("yyyy-mm-dd"), earliest first; results of the same
// time keep the order of the folders. `codigos` are the tests' short codes.
std::vector<PruebaDeFecha> PruebasDeFecha(const QStringList& carpetas, const QString& id, const QString& fecha,
                                          const QStringList& codigos);

// The tests (indexes into `carpetas`) that hold at least one result of the patient.
std::vector<int> PruebasDelPaciente(const QStringList& carpetas, const QString& id);

// The sessions of the patient in one test's folder, newest first; sessions of the same minute
// keep the order of the folder listing.
std::vector<SesionDePrueba> SesionesDePrueba(const QString& carpeta, int prueba, const QString& id);

}  // namespace veq
