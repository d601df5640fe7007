#pragma once
// The patient store, <res>/Pacientes, shared by the hub and the administration program, and its
// monthly copy <res>/Copy-yyyy-mm. Both programs rewrite it whole after every change.
//
// Two forms on disk:
//  - current: line 1 the negated count (-n); then n lines: the ID (plain text) and the name
//    scrambled with CodificaTexto. An empty store is the single line 0.
//  - old plain: line 1 the count n (0 or more); then n + 1 lines for indexes 0..n of the ID and
//    the name, both plain; index 0 is an empty placeholder, not a patient.
// A line 0 with nothing after it is the empty current form; 0 followed by a record is the
// empty plain form.
//
// Indexes here are 0-based (`pacientes[0]` is the first patient); the change log counts
// patients from 1.

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "common/fallo_lectura.h"

namespace veq {

inline constexpr char ArchivoPacientes[] = "Pacientes";
inline constexpr int LargoMaximoIDPaciente = 9;
// The count is a 16-bit number in both programs.
inline constexpr int MaximoPacientes = 32767;

struct FichaPaciente {
  QString id;
  QString nombre;  // plain in memory, whatever the form on disk
  bool operator==(const FichaPaciente&) const = default;
};

enum class FormaPacientes {
  Codificada,  // current form: negative count, names scrambled (the "scrambled mode")
  Plana,       // old form: count, placeholder, plain names (the "plain mode", Pref/Clave)
};

struct ListaPacientes {
  FormaPacientes forma = FormaPacientes::Codificada;
  std::vector<FichaPaciente> pacientes;
  // The old form's record of index 0, kept as read so that a plain store is written back
  // unchanged; empty in the current form.
  FichaPaciente marcador;
  bool operator==(const ListaPacientes&) const = default;
};

// Reads the whole store into a new list, or nothing when any part is damaged: a missing or
// non-numeric count, fewer records than the count says, records left over after them, a count
// beyond 16 bits. The count is checked against the records, never used to reserve memory. IDs
// come back exactly as stored; each program then applies its own rule (RecortaIDs for the hub,
// ConviertePacientes and LimpiaIDs for the administration program).
std::optional<ListaPacientes> LeePacientes(const QString& ruta, FalloLectura* fallo = nullptr);

// The hub's rule at reading: an ID longer than 9 characters keeps its first 9.
void RecortaIDs(ListaPacientes& lista);

// The administration program's conversion of an old plain store: the current form, with the
// records of indexes 0..n as patients 1..n+1 (the placeholder included, so that LimpiaIDs drops
// it when its ID is empty, as a read-back of the converted file does).
ListaPacientes ConviertePacientes(const ListaPacientes& plana);

// The administration program's rule after reading: every ID keeps only its allowed characters,
// in order, not cut to any length; patients whose ID keeps none are dropped with their names.
void LimpiaIDs(ListaPacientes& lista);

// The file's bytes, in the list's form. Nothing is checked here; see PacientesAlmacenables.
QByteArray BytesPacientes(const ListaPacientes& lista);

// True when every ID and name reads back from the file exactly as it is (no quote, line end or
// control character where it would break the file, nothing outside Windows-1252, a scrambled
// name that unscrambles to itself) and the count fits; otherwise *error names the first culprit.
bool PacientesAlmacenables(const ListaPacientes& lista, QString* error = nullptr);

// Writes the whole store atomically; refuses, writing nothing, a list that would not read back
// the same. A failed write leaves the old file in place.
bool GrabaPacientes(const QString& ruta, const ListaPacientes& lista, QString* error = nullptr);

// "Copy-yyyy-mm" of the given day.
QString NombreCopiaPacientes(const QDate& fecha);

enum class ResultadoCopia { Escrita, YaExiste, Fallo };

// The monthly copy in the results root: written exactly as GrabaPacientes writes the store when
// this month's copy is missing, left alone when it exists, so it keeps the list of the month's
// first start.
ResultadoCopia CopiaPacientes(const QString& raizResultados, const ListaPacientes& lista,
                              const QDate& hoy, QString* error = nullptr);

// The first store of a new results root: the one patient "0" with the given name.
ListaPacientes PacientesIniciales(const QString& nombre);
// The name each program gives that first patient.
inline const QString NombrePacienteInicialHub = QStringLiteral("Pruebas");
inline const QString NombrePacienteInicialAdministracion = QStringLiteral("Test");

// Sorts by ID, ascending in Windows-1252 code order (digits, capitals, small letters), equal IDs
// keeping their order.
void OrdenaPacientes(ListaPacientes& lista);
// The same by name (the administration program's list).
void OrdenaNombres(ListaPacientes& lista);

// The last patient whose ID is exactly `id` (case matters), as the hub's screens pick it.
std::optional<std::size_t> BuscaPaciente(const ListaPacientes& lista, const QString& id);

// The characters a typed patient ID may hold: '-', '0'..'9', 'A'..'Z', '_', 'a'..'z'.
bool CaracterPermitidoID(QChar c);

// A typed ID cleaned as both programs clean it: the allowed characters in their order, cut to
// the first 9. Empty when nothing is left (the ID is refused).
QString FiltraID(const QString& texto);

// Texts of the stores and the change log. Plain: stored as a quoted item, it reads back the
// same (no quote, no line end or control character, nothing outside Windows-1252). Scrambled:
// CodificaTexto of it is such a text and DecodificaTexto gives the text back. Weaker than
// TextoCodificable, which typed input must pass: names read from an old store may hold
// characters nobody types, and they still go back to disk as they came.
bool TextoGuardable(const QString& texto);
bool TextoGuardableCodificado(const QString& texto);

// An ID that may be used to build a path: 1 to 9 allowed characters (so it is also a safe
// name: no separator, "..", "(", quote or control character).
bool IDPacienteValido(const QString& id);

}  // namespace veq
