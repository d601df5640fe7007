#pragma once
// The changes of the patient store that touch more than the store: a deletion, which the month's
// change log records, and an ID change, which renames the patient's result files. Each runs as
// one transaction and gives back what happened; the caller shows the messages. Nothing is
// changed unless the whole change could be made: the log takes its record before the store is
// written, and renamed files take their old names back when the store could not be written.

#include <QDate>
#include <QString>
#include <QTime>
#include <cstddef>
#include <vector>

#include "common/diario_cambios.h"
#include "common/pacientes.h"
#include "common/resultados_paciente.h"

namespace veq {

// The change log a change is recorded in.
struct DiarioCambio {
  QString ruta;   // the log file (RutaDiario)
  QDate inicio;   // the program's start date, which dates the records
  QTime ahora;    // the time of the change
};

enum class EstadoCambio {
  Hecho,
  SinPaciente,     // no patient at that place
  Choques,         // an ID change whose new file names are taken: `choques` lists them
  NoAlmacenable,   // the new table could not be stored as it is
  ErrorRenombre,   // a result file could not be renamed (the renamed ones have their names back)
  ErrorDiario,     // the change log could not take a record
  ErrorGrabacion,  // the store could not be written
};

struct ResultadoCambio {
  EstadoCambio estado = EstadoCambio::Hecho;
  ListaPacientes lista;                   // the table as the store now holds it, when Hecho
  std::vector<RenombreResultado> choques;  // Choques: the files whose new names are taken
  QString error;                          // what failed, for the message (never a code)
  bool hecho() const { return estado == EstadoCambio::Hecho; }
};

// Deletes the patient at `indice` (0-based) of `lista`: records it in the log (code 2, with
// the ID of the doctor logged in, empty for the administrator), then writes the store without
// it. The patient's result files stay where they are.
ResultadoCambio BorraPaciente(const ListaPacientes& lista, std::size_t indice, const QString& rutaPacientes,
                              const DiarioCambio& diario, const QString& doctor);

// Adds `ficha` to `lista`, which is then sorted by ID: records it (code 1, at the count after the
// addition) and writes the store. The caller has checked that the ID is free.
ResultadoCambio AnadePaciente(const ListaPacientes& lista, const FichaPaciente& ficha, const QString& rutaPacientes,
                              const DiarioCambio& diario);

// Gives the patient at `indice` a new name: records it (code 5) and writes the store.
ResultadoCambio CambiaNombrePaciente(const ListaPacientes& lista, std::size_t indice, const QString& nombre,
                                     const QString& rutaPacientes, const DiarioCambio& diario);

// What an ID change would do, worked out without touching the disk.
struct PlanCambioPaciente {
  ListaPacientes lista;                    // the table after the change
  PlanCambioID archivos;                   // the result files to rename, and the collisions
  std::vector<RegistroCambio> registros;   // the log records the change writes
};

// Every entry of `anterior` takes `nuevo`. `unir`: `nuevo` is a patient of the table already
// and the operator confirmed the join: the entries of `anterior` then go and the existing one
// stays, and in the scrambled mode each entry that goes is recorded as a deletion (code 2) by
// `doctor`, as the hub records a join. A caller with another rule edits the plan's table and
// records before carrying it out.
PlanCambioPaciente PlaneaCambioPaciente(const ListaPacientes& lista, const QString& anterior, const QString& nuevo,
                                        bool unir, const QString& raizResultados, const QString& doctor);

// Carries a plan out: refuses any collision before a file is touched, renames the files, writes
// the records, writes the store; a failure after the renames puts the files back.
ResultadoCambio CambiaIDPaciente(const PlanCambioPaciente& plan, const QString& rutaPacientes,
                                 const DiarioCambio& diario);

}  // namespace veq
