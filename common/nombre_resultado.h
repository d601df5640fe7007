#pragma once
// Result files: their names <ID>(yyyy-mm-dd)HHhMMm<doctor ID>, the head every result file starts
// with, and the newest-first order of a listing.
//
// A name is a result name when it holds "(" and, from that first "(", the date and time stand
// in their places: four digits, "-", two, "-", two, ")", two, "h", two, "m", making a real date
// and a time of day. The ID is the text before the first "("; the doctor ID is what follows
// the "m", possibly empty.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

#include "common/archivo_secuencial.h"

namespace veq {

struct NombreResultado {
  QString id;
  QDate fecha;  // the day the program was started, not the day of saving
  int hora = 0;
  int minuto = 0;
  QString doctor;  // empty when no doctor was logged in
  friend bool operator==(const NombreResultado&, const NombreResultado&) = default;
};

// The session date as names and heads write it: "2024-01-05".
QString FechaSesion(const QDate& fecha);
// The session time as names write it: "09h07m".
QString HoraSesion(int hora, int minuto);

// The name of the parts. Nothing when the name could not be used as a file name: an ID that is
// empty or that NombreSeguro refuses, a doctor ID (when there is one) that it refuses, a date
// that is not a real day of years 1000 to 9999, an hour outside 0..23 or a minute outside 0..59.
std::optional<QString> ComponeNombreResultado(const NombreResultado& partes);

// The name of a session saved now: the start date, the hour and minute of `ahora`. A name made
// past midnight keeps the start date and takes the new hour.
std::optional<QString> NombraFichero(const QString& id, const QDate& fechaInicio, const QTime& ahora,
                                     const QString& doctor);

// The text before the first "("; nothing for a name without "(" (not a result file).
std::optional<QString> IdDeResultado(const QString& nombre);

// The parts of a result name; nothing for a name that is not one (see above).
std::optional<NombreResultado> LeeNombreResultado(const QString& nombre);

// "yyyymmddHHMM" of a result name, the key of the newest-first order; empty for other names.
QString ClaveResultado(const QString& nombre);

// The newest-first order of a listing, as positions into `nombres`: result names by year,
// month, day, hour and minute, newest first; names with the same date and time keep their
// order (that of the folder listing). Names that are not result names follow all the result
// names, in their own order, so an empty entry at the end of a list stays at the end.
std::vector<qsizetype> OrdenFicheros(const QStringList& nombres);

// Sorts the names newest first (OrdenFicheros).
void OrdenaFicheros(QStringList& nombres);

// Sorts the names and moves each entry of the parallel list (the IDs, the paths) with its
// name. A parallel list of another length is a fault of the caller: nothing is moved and the
// answer is false.
template <typename T>
bool OrdenaFicheros(QStringList& nombres, QList<T>& paralela) {
  if (paralela.size() != nombres.size()) return false;
  const std::vector<qsizetype> orden = OrdenFicheros(nombres);
  QStringList nombresOrdenados;
  QList<T> paralelaOrdenada;
  nombresOrdenados.reserve(nombres.size());
  paralelaOrdenada.reserve(paralela.size());
  for (const qsizetype i : orden) {
    nombresOrdenados.append(nombres[i]);
    paralelaOrdenada.append(paralela[i]);
  }
  nombres = std::move(nombresOrdenados);
  paralela = std::move(paralelaOrdenada);
  return true;
}

// The head of every result file: line 1 the patient ID, a second text (the session date, or
// the file's own name, as each program writes it) and k; then k report lines, the first of
// them the program's title.
struct CabeceraResultado {
  QString id;
  QString segundo;
  int cuenta = 0;       // k as line 1 gives it
  QStringList lineas;   // the report lines read (all k of them when the head is whole)
};

enum class EstadoCabecera {
  Completa,
  NoAbre,          // the file is missing or cannot be opened
  SinCabecera,     // line 1 does not hold an ID, a text and a whole number
  CuentaNegativa,  // k below 0: no report line is read
  Corta,           // the file ends before its k report lines: the lines present are kept
};

struct LecturaCabecera {
  CabeceraResultado cabecera;
  EstadoCabecera estado = EstadoCabecera::NoAbre;
  QString detalle;  // what failed and where, for the log
  bool completa() const { return estado == EstadoCabecera::Completa; }
};

// Reads the head at the reader's place and leaves the reader after it, where each program's own
// layout goes on. `lineasFijas`, when given, is the count of report lines whatever the third
// item says (the visual-field files keep a format number there and one report line). When the
// head is not Completa the rest of the file must not be applied.
LecturaCabecera LeeCabecera(LectorSecuencial& lector, std::optional<int> lineasFijas = std::nullopt);
LecturaCabecera LeeCabeceraResultado(const QString& ruta,
                                     std::optional<int> lineasFijas = std::nullopt);

// Writes the head: line 1 with the ID, the second text and the count of report lines, then one
// line per report line. The count written is always that of the lines given.
void EscribeCabecera(EscritorSecuencial& escritor, const QString& id, const QString& segundo,
                     const QStringList& lineas);

}  // namespace veq
