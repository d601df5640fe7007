#pragma once
// The monthly change log, Cam-yyyy-mm: every change of the patient store, the doctor store and
// the administrator code. The hub appends its patient deletions to <res>/Cam-yyyy-mm; the
// administration program keeps its own logs in <res>/Cambio/, gathers the hub's into them at
// its start, and is the only program that lists them.
//
// Line 1: one text, the date the file was created ("yyyy-mm-dd"). Then one record a line:
// the writing program's start date, the time "HHhMMm", the change code, the 1-based index of the
// patient or doctor, and three texts whose meaning depends on the code (names and IDs
// scrambled with CodificaTexto). Access codes are never written into a log.

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

#include "common/fallo_lectura.h"

namespace veq {

inline constexpr char CarpetaCambios[] = "Cambio";

enum class CodigoCambio : int {
  ClaveAdministrador = 0,  // the administrator code changed; no fields
  AltaPaciente = 1,
  BajaPaciente = 2,        // the only kind the hub writes
  AltaDoctor = 3,
  BajaDoctor = 4,
  NombrePaciente = 5,
  DatosDoctor = 6,
  ClaveDoctor = 7,         // written by nobody
  IDPaciente = 8,          // an ID changed, or two patients joined
};

struct RegistroCambio {
  QString fecha;  // "yyyy-mm-dd": the start date of the program that wrote it
  QString hora;   // "HHhMMm"
  int codigo = 0;  // a CodigoCambio; any number read is kept
  int indice = 0;
  QString s1, s2, s3;  // as stored: scrambled where the code says so
  bool operator==(const RegistroCambio&) const = default;
};

struct DiarioCambios {
  QString creado;  // the header: the date the file was created
  std::vector<RegistroCambio> registros;
  // Lines after the header that are not records of this layout (a torn write, a hand edit).
  // They are left out of `registros`, so one bad line does not hide the rest of the month.
  int lineasDanadas = 0;
};

// "Cam-yyyy-mm" of the given day.
QString NombreDiario(const QDate& fecha);

enum class LugarDiario {
  Hub,             // <res>/Cam-yyyy-mm
  Administracion,  // <res>/Cambio/Cam-yyyy-mm
};
QString RutaDiario(const QString& raizResultados, const QDate& fecha, LugarDiario lugar);

// "yyyy-mm-dd" and "HHhMMm", as the records and the header write them.
QString FechaCambio(const QDate& fecha);
QString HoraCambio(const QTime& hora);

// The records each change writes, their texts already scrambled or plain as the layout asks.
// `posicion` is the 1-based position in the table at the moment of the change. Date and time
// are filled in by AnotaCambio.
RegistroCambio CambioClaveAdministrador();
RegistroCambio CambioAltaPaciente(int posicion, const QString& id, const QString& nombre);
// `doctor`: the ID of the doctor logged in at the hub (empty for the administrator and for the
// administration program).
RegistroCambio CambioBajaPaciente(int posicion, const QString& id, const QString& nombre,
                                  const QString& doctor);
RegistroCambio CambioAltaDoctor(int posicion, const QString& id, const QString& nombre);
RegistroCambio CambioBajaDoctor(int posicion, const QString& id, const QString& nombre);
RegistroCambio CambioNombrePaciente(int posicion, const QString& id, const QString& nombreNuevo);
RegistroCambio CambioDatosDoctor(int posicion, const QString& id, const QString& nombre);
// `anterior`: the old ID on an ID change, the ID joined to on a join; kept plain.
RegistroCambio CambioIDPaciente(int posicion, const QString& idNuevo, const QString& nombre,
                                const QString& anterior);

// The bytes of one record line (CR LF ended); the fields of codes 0 and 7 are written empty
// whatever they hold, so no code ever reaches a log.
QByteArray BytesRegistroCambio(const RegistroCambio& registro);

// Creates the log holding its header alone when it does not exist; an existing log is left as
// it is. The folder must exist.
bool AbreDiario(const QString& ruta, const QDate& inicio, QString* error = nullptr);

// Appends one record dated with the program's start date and the time of the write. A missing
// log is created with its header first (so the first record is never taken for the header).
// The whole file is replaced atomically: a failed append leaves the log as it was. Refuses,
// writing nothing, texts that would not read back the same.
bool AnotaCambio(const QString& ruta, const QDate& inicio, const QTime& ahora,
                 RegistroCambio registro, QString* error = nullptr);

// Reads a whole log: nothing when it is missing or has no header line; otherwise every line
// that is a record of seven items (texts, then two whole numbers of 16 bits, then three texts).
std::optional<DiarioCambios> LeeDiarioCambios(const QString& ruta, FalloLectura* fallo = nullptr);

// The administration program's gathering at its start: creates <res>/Cambio when missing, then
// takes every file directly in <res> whose name begins with "Cam-" (case matters): moved there
// unchanged when Cambio holds no file of that name, else renamed into Cambio first (so the hub
// appends nothing more to it), its lines after the header appended to that file, and only then
// deleted. A log taken but not finished (a crash between the steps) is finished at the next
// gathering. Stops at the first failure, with *error saying which file; files already gathered
// stay gathered, and a log whose append failed is put back.
bool ReuneDiarios(const QString& raizResultados, QString* error = nullptr);

// What a listing shows of a record after its date, time and change name: the ID and name
// (codes 1, 2, 5, 8: s1 and s2), the doctor's ID and name (codes 3, 4, 6: s1 and s3), each
// unscrambled and joined by " - "; nothing for the other codes, whose fields could only ever
// hold an access code.
QString DetalleCambio(const RegistroCambio& registro);

}  // namespace veq
