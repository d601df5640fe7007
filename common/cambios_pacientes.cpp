/*
 * Carries out deletions, additions, new names and ID changes on a copy of the caller's table, and
 * hands that copy back only once the store is written. Log records come before GrabaPacientes, and
 * the first step that fails ends the change. An ID change takes two calls: PlaneaCambioPaciente
 * works out the table, renames and records, and CambiaIDPaciente carries them out, undoing the
 * renames if a later step fails.
 */
#include "common/cambios_pacientes.h"

namespace veq {

namespace {

// The list in a failed result stays empty, so a caller must look at the state before replacing its
// own table with it.
ResultadoCambio Fallo(EstadoCambio estado, const QString& error) {
  ResultadoCambio r;
  r.estado = estado;
  r.error = error;
  return r;
}

}  // namespace

ResultadoCambio BorraPaciente(const ListaPacientes& lista, std::size_t indice, const QString& rutaPacientes,
                              const DiarioCambio& diario, const QString& doctor) {
  if (indice >= lista.pacientes.size()) return Fallo(EstadoCambio::SinPaciente, QString());
  const FichaPaciente& f = lista.pacientes[indice];
  QString error;
  // The record goes first: a deletion the log could not hold is not made.
  const RegistroCambio registro = CambioBajaPaciente(static_cast<int>(indice) + 1, f.id, f.nombre, doctor);
  if (!AnotaCambio(diario.ruta, diario.inicio, diario.ahora, registro, &error))
    return Fallo(EstadoCambio::ErrorDiario, error);
  ResultadoCambio r;
  r.lista = lista;
  r.lista.pacientes.erase(r.lista.pacientes.begin() + static_cast<std::ptrdiff_t>(indice));
  if (!GrabaPacientes(rutaPacientes, r.lista, &error)) return Fallo(EstadoCambio::ErrorGrabacion, error);
  return r;
}

ResultadoCambio AnadePaciente(const ListaPacientes& lista, const FichaPaciente& ficha, const QString& rutaPacientes,
                              const DiarioCambio& diario) {
  ResultadoCambio r;
  r.lista = lista;
  r.lista.pacientes.push_back(ficha);
  OrdenaPacientes(r.lista);
  QString error;
  if (!PacientesAlmacenables(r.lista, &error)) return Fallo(EstadoCambio::NoAlmacenable, error);
  // The record carries the new size, not the place the patient sorted into: an eleventh patient is
  // logged as 11 even when its ID sorts first.
  const int cuenta = static_cast<int>(r.lista.pacientes.size());
  if (!AnotaCambio(diario.ruta, diario.inicio, diario.ahora, CambioAltaPaciente(cuenta, ficha.id, ficha.nombre), &error))
    return Fallo(EstadoCambio::ErrorDiario, error);
  if (!GrabaPacientes(rutaPacientes, r.lista, &error)) return Fallo(EstadoCambio::ErrorGrabacion, error);
  return r;
}

ResultadoCambio CambiaNombrePaciente(const ListaPacientes& lista, std::size_t indice, const QString& nombre,
                                     const QString& rutaPacientes, const DiarioCambio& diario) {
  if (indice >= lista.pacientes.size()) return Fallo(EstadoCambio::SinPaciente, QString());
  ResultadoCambio r;
  r.lista = lista;
  FichaPaciente& f = r.lista.pacientes[indice];
  f.nombre = nombre;
  QString error;
  // The whole table is tested before the log is touched, so a name that cannot be stored leaves no
  // record behind.
  if (!PacientesAlmacenables(r.lista, &error)) return Fallo(EstadoCambio::NoAlmacenable, error);
  if (!AnotaCambio(diario.ruta, diario.inicio, diario.ahora,
                   CambioNombrePaciente(static_cast<int>(indice) + 1, f.id, nombre), &error))
    return Fallo(EstadoCambio::ErrorDiario, error);
  if (!GrabaPacientes(rutaPacientes, r.lista, &error)) return Fallo(EstadoCambio::ErrorGrabacion, error);
  return r;
}

PlanCambioPaciente PlaneaCambioPaciente(const ListaPacientes& lista, const QString& anterior, const QString& nuevo,
                                        bool unir, const QString& raizResultados, const QString& doctor) {
  PlanCambioPaciente plan;
  plan.archivos = PlaneaCambioID(raizResultados, anterior, nuevo);
  plan.lista = lista;
  std::vector<std::size_t> unidos;  // the entries of the old ID, which a join removes
  for (std::size_t i = 0; i < plan.lista.pacientes.size(); ++i) {
    if (plan.lista.pacientes[i].id != anterior) continue;
    plan.lista.pacientes[i].id = nuevo;
    unidos.push_back(i);
  }
  if (unir) {
    // Last to first, so an erasure does not shift the places still to come: with entries at 1 and
    // 4, the log gets 5, then 2, both counted from 1 in the table before the join.
    for (auto it = unidos.rbegin(); it != unidos.rend(); ++it) {
      const FichaPaciente& f = plan.lista.pacientes[*it];
      // `anterior` is passed because the entry's own ID is already `nuevo`. The record must be
      // built before the erase, after which `f` no longer refers to this patient.
      if (plan.lista.forma == FormaPacientes::Codificada)
        plan.registros.push_back(CambioBajaPaciente(static_cast<int>(*it) + 1, anterior, f.nombre, doctor));
      plan.lista.pacientes.erase(plan.lista.pacientes.begin() + static_cast<std::ptrdiff_t>(*it));
    }
  }
  return plan;
}

ResultadoCambio CambiaIDPaciente(const PlanCambioPaciente& plan, const QString& rutaPacientes,
                                 const DiarioCambio& diario) {
  if (!plan.archivos.choques.empty()) {
    ResultadoCambio r;
    r.estado = EstadoCambio::Choques;
    r.choques = plan.archivos.choques;
    return r;
  }
  QString error;
  if (!PacientesAlmacenables(plan.lista, &error)) return Fallo(EstadoCambio::NoAlmacenable, error);
  if (!RenombraResultados(plan.archivos.renombres, &error)) return Fallo(EstadoCambio::ErrorRenombre, error);
  // Keeps the state of the step that failed; if the renames cannot be undone either, that reason
  // follows on a new line of the error.
  const auto deshaz = [&](EstadoCambio estado) {
    QString detalle;
    if (!DeshaceRenombres(plan.archivos.renombres, &detalle)) error += QLatin1Char('\n') + detalle;
    return Fallo(estado, error);
  };
  // PlaneaCambioPaciente fills the records only for a join in the scrambled form; with none, the
  // change goes straight on to the store.
  for (const RegistroCambio& r : plan.registros)
    if (!AnotaCambio(diario.ruta, diario.inicio, diario.ahora, r, &error)) return deshaz(EstadoCambio::ErrorDiario);
  if (!GrabaPacientes(rutaPacientes, plan.lista, &error)) return deshaz(EstadoCambio::ErrorGrabacion);
  ResultadoCambio r;
  r.lista = plan.lista;
  return r;
}

}  // namespace veq
