/*
 * Brings stored patient IDs down to their permitted characters while keeping result files matched
 * to them. For each ID that changes, LimpiaIDsConResultados checks the cleaned form, plans the
 * file renames, carries them out and only then alters the list. A refusal at any of these steps
 * leaves that ID as it was and moves on to the next patient.
 */
#include "admin/limpieza_ids.h"

namespace veq {

QString IDLimpio(const QString& id) {
  QString limpio;
  for (QChar c : id)
    if (CaracterPermitidoID(c)) limpio += c;
  return limpio;
}

LimpiezaIDs LimpiaIDsConResultados(ListaPacientes& lista, const QString& raizResultados) {
  LimpiezaIDs r;
  auto& pacientes = lista.pacientes;
  const auto ocupado = [&pacientes](const QString& id, std::size_t salvo) {
    for (std::size_t j = 0; j < pacientes.size(); ++j)
      if (j != salvo && pacientes[j].id == id) return true;
    return false;
  };
  for (std::size_t i = 0; i < pacientes.size(); ++i) {
    const QString anterior = pacientes[i].id;
    const QString limpio = IDLimpio(anterior);
    if (limpio == anterior) continue;
    // The list already holds the IDs changed in earlier rounds. If rows 0 and 1 both clean to "AB"
    // and row 0 has taken it, row 1 keeps its old ID.
    if (limpio.isEmpty() || ocupado(limpio, i)) {
      r.sinLimpiar.append(anterior);
      continue;
    }
    const PlanCambioID plan = PlaneaCambioID(raizResultados, anterior, limpio);
    // A plan with clashes stops here before RenombraResultados is called, so no file is touched
    // for it.
    if (!plan.choques.empty() || !RenombraResultados(plan.renombres)) {
      r.sinLimpiar.append(anterior);
      continue;
    }
    r.renombres.insert(r.renombres.end(), plan.renombres.begin(), plan.renombres.end());
    pacientes[i].id = limpio;
    r.cambios.push_back({static_cast<int>(i), anterior});
  }
  return r;
}

}  // namespace veq
