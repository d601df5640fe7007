#pragma once
// The hand-over files: Pref/Enlace tells a starting program which patient it serves, which
// stored result it opens and who started it; Pref/Programa carries the current patient and
// doctor between the hub and the administration program. Both are overwritten whole by each
// writer and never deleted.
//
// Pref/Enlace: line 1 patient ID, result file name (or empty), open flag; line 2 launcher
// letter, standard-mode flag, automatic flag. Every item is written as text ("#TRUE#").
// Pref/Programa: patient ID, doctor's ID, take-over flag; the hub writes the flag as text, the
// administration program bare. Flags read alike in both forms.

#include <QString>
#include <optional>

#include "common/fallo_lectura.h"

namespace veq {

inline constexpr char ArchivoEnlace[] = "Enlace";
inline constexpr char ArchivoPrograma[] = "Programa";

// Launcher letters: who started the program.
inline const QString LanzadorMenu = QStringLiteral("O");            // the hub's menu, results browser, start, exit
inline const QString LanzadorLogo = QStringLiteral("T");            // the hub, from a program logo of its cover
inline const QString LanzadorBotonAdmin = QStringLiteral("Q");      // the hub's administration button
inline const QString LanzadorAdministracion = QStringLiteral("A");  // the administration program

struct DatosEnlace {
  QString paciente;   // patient ID the started program takes as current
  QString resultado;  // a result file name, without folder, to open at once; or empty
  bool abre = false;  // true when `resultado` is to be opened
  QString lanzador = LanzadorMenu;
  bool modoEstandar = false;
  bool automatico = false;
};

enum class LineasEnlace {
  Ambas,    // both lines, as the contrast program and the stereo viewer need them
  Primera,  // line 1 only: programs that never look at line 2 do not fail on its damage
};

// The whole record or nothing. With LineasEnlace::Primera the line-2 fields keep their defaults.
// Every line read must hold its three items exactly (a quoted item with more after its closing
// quote is damage, not a shorter ID), and the patient ID must be empty or a valid ID
// (IDPacienteValido). The result name is handed on as read: the caller checks it (a name, not
// a path) before it opens anything.
std::optional<DatosEnlace> LeeDatosEnlace(const QString& ruta,
                                          LineasEnlace lineas = LineasEnlace::Ambas,
                                          FalloLectura* fallo = nullptr);
QByteArray BytesDatosEnlace(const DatosEnlace& datos);
// Refuses, writing nothing, a patient ID that is neither empty nor valid, and a text that cannot
// be stored (a quote, a line end, or a character the code page lacks).
bool GrabaDatosEnlace(const QString& ruta, const DatosEnlace& datos, QString* error = nullptr);

struct DatosPrograma {
  QString paciente;
  QString doctor;      // empty for the administrator or nobody
  bool toma = false;   // true when the reader is to adopt patient and doctor
};

enum class FormaBandera {
  Texto,    // "#TRUE#", as the hub writes it
  Desnuda,  // #TRUE#, as the administration program writes it
};

// The same rules as the hand-over's line 1. The doctor's ID is handed on as read: the reader
// decides what an unusable one means (IDDoctorValido); the writer refuses one.
std::optional<DatosPrograma> LeeDatosPrograma(const QString& ruta, FalloLectura* fallo = nullptr);
QByteArray BytesDatosPrograma(const DatosPrograma& datos, FormaBandera forma);
bool GrabaDatosPrograma(const QString& ruta, const DatosPrograma& datos, FormaBandera forma,
                        QString* error = nullptr);

}  // namespace veq
