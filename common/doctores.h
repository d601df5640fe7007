#pragma once
// The doctor store, <res>/Doctores, the access-code file of the plain mode, Pref/Clave, and the
// login rule. The administration program manages the doctors and the administrator code; the
// hub only reads them (and creates a missing store at its first start).
//
// <res>/Doctores: line 1 the count and the administrator code as a ClaveOculta; then one line
// per doctor: the ID scrambled with CodificaTexto, the doctor's code as a ClaveOculta, the name
// scrambled. Pref/Clave: one text, the access code in plain text.
//
// Codes are secrets: nothing here logs them, and the error texts never quote them.

#include <QString>
#include <optional>
#include <vector>

#include "common/codifica.h"
#include "common/fallo_lectura.h"

namespace veq {

inline constexpr char ArchivoDoctores[] = "Doctores";
inline constexpr char ArchivoClave[] = "Clave";
inline constexpr int CapacidadDoctores = 100;
inline constexpr int LargoClave = 4;
inline constexpr int LargoMaximoIDDoctor = 5;  // what the administration program lets type

struct FichaDoctor {
  QString id;      // written into result names
  QString clave;   // the doctor's four-character access code
  QString nombre;  // shown as "Dr. " and the name
  bool operator==(const FichaDoctor&) const = default;
};

struct ListaDoctores {
  // The stored administrator code. Empty in the table of the plain mode: the master code,
  // which that mode's administrator uses, is checked by the login rule itself and never kept
  // in a table that could be written out.
  QString administrador;
  std::vector<FichaDoctor> doctores;  // doctor k of the designs is doctores[k - 1]
  bool operator==(const ListaDoctores&) const = default;
};

// Reads the whole store, or nothing when any part is damaged: a missing count, a count below 0
// or above 100, a hidden code whose marker names no position, fewer records than the count,
// items left after them.
std::optional<ListaDoctores> LeeDoctores(const QString& ruta, FalloLectura* fallo = nullptr);

// A code that a ClaveOculta gives back exactly as it is: four characters that scramble and
// unscramble to themselves, into a text that can be stored. A shorter code would come back
// padded with filler, another code; such a table is refused by the writer.
bool ClaveGuardable(const QString& codigo);

// A doctor's code that may be set: storable, and neither the table's administrator code nor the
// master code, which the login rule takes for the administrator before any doctor.
bool ClaveDoctorAdmisible(const QString& codigo, const ListaDoctores& lista);

// A new administrator code that may be set: four code characters that the store keeps exactly,
// neither the master code nor any doctor's code (a doctor could then open the administration).
bool ClaveAdministradorAdmisible(const QString& codigo, const ListaDoctores& lista);

// True when the table can be written and read back the same, and no doctor's code would log in
// as the administrator; otherwise *error says which item (never quoting a code).
bool DoctoresAlmacenables(const ListaDoctores& lista, QString* error = nullptr);

// The file's bytes, with the draws of `sorteo` for the hidden codes (tests pass their own).
// Nothing is checked here.
QByteArray BytesDoctores(const ListaDoctores& lista, const SorteoEntero& sorteo);

// Writes the whole store atomically, with new random filler in every hidden code; refuses,
// writing nothing, a table DoctoresAlmacenables refuses.
bool GrabaDoctores(const QString& ruta, const ListaDoctores& lista, QString* error = nullptr);

// A new store: no doctors and the default administrator code (set when the suite is built).
ListaDoctores DoctoresNuevos();

enum class ResultadoCreacion { Creado, YaExiste, Fallo };
// Writes DoctoresNuevos() when the store is missing; an existing store is never touched.
ResultadoCreacion CreaDoctoresSiFalta(const QString& ruta, QString* error = nullptr);

// Sorts the doctors by ID in code order, equal IDs keeping their order (the administration
// program, after reading).
void OrdenaDoctores(ListaDoctores& lista);

// Pref/Clave: the code read as it stands, or nothing when the file is missing or empty of items.
std::optional<QString> LeeClave(const QString& ruta, FalloLectura* fallo = nullptr);
// The table of the plain mode built from that code: one doctor, ID "0", named "General".
ListaDoctores DoctoresDeClave(const QString& codigo);
// Writes the code; refuses a code that is not four code characters (it could never be typed),
// and the master code, which would log doctor "0" in as the administrator.
bool GrabaClave(const QString& ruta, const QString& codigo, QString* error = nullptr);

// The characters a code may be typed with: '0'..'9', 'A'..'Z', 'a'..'z', 'Ñ' and 'ñ'.
bool CaracterDeClave(QChar c);
// Four such characters.
bool ClaveTecleable(const QString& codigo);

// Who a code opens the hub for.
struct Acceso {
  enum class Quien { Nadie, Administrador, Doctor };
  Quien quien = Quien::Nadie;
  int doctor = 0;        // 1-based index of the doctor; 0 for the administrator or nobody
  QString idDoctor;      // empty for the administrator or nobody
  QString nombre;        // the doctor's name; empty for the administrator or nobody
  bool aceptado() const { return quien != Quien::Nadie; }
};

// The hub's login rule on the four characters entered, compared exactly (case matters): the
// stored administrator code or the master code is the administrator; otherwise the doctor whose
// code it is, the last of them when several share it; otherwise nobody. A text that is not
// four characters long matches nothing.
Acceso CompruebaClave(const QString& texto, const ListaDoctores& lista);

// The administration program's login: only the stored administrator code and the master code.
bool EsClaveAdministrador(const QString& texto, const ListaDoctores& lista);

// A doctor's ID that may go into a result name and so into a path: empty (the administrator)
// or a safe name (NombreSeguro) that the store keeps exactly. Its length is the typing box's
// business: stores written elsewhere may hold longer IDs.
bool IDDoctorValido(const QString& id);

}  // namespace veq
