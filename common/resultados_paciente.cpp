/*
 * Moves a patient's result files from one ID to another in two stages. PlaneaCambioID only looks
 * at the disk and lists the renames and the collisions; RenombraResultados carries out such a list
 * and, on a failure, hands the part already done to DeshaceRenombres.
 */
#include "common/resultados_paciente.h"

#include "common/lista_resultados.h"
#include "platform/files.h"

namespace veq {

namespace {

QString Ruta(const QString& carpeta, const QString& nombre) { return carpeta + QLatin1Char('/') + nombre; }

}  // namespace

bool EsFicheroDePaciente(const QString& nombre, const QString& id) {
  const qsizetype parentesis = nombre.indexOf(QLatin1Char('('));
  return parentesis >= 0 && QStringView(nombre).left(parentesis) == id;
}

QString NombreConID(const QString& nombre, const QString& idNuevo) {
  const qsizetype parentesis = nombre.indexOf(QLatin1Char('('));
  return idNuevo + (parentesis >= 0 ? nombre.mid(parentesis) : QString());
}

PlanCambioID PlaneaCambioID(const QString& raizResultados, const QString& idAnterior, const QString& idNuevo) {
  PlanCambioID plan;
  if (idAnterior.isEmpty() || idNuevo.isEmpty() || idAnterior == idNuevo) return plan;
  for (const QString& sub : platform::listFolders(raizResultados)) {
    const QString carpeta = Ruta(raizResultados, sub);
    for (const QString& nombre : FicherosConPrefijo(carpeta, idAnterior)) {
      // The listing goes by prefix, so a search for "A1" can also bring files of "A10"; the exact
      // test drops them.
      if (!EsFicheroDePaciente(nombre, idAnterior)) continue;
      RenombreResultado r{carpeta, nombre, NombreConID(nombre, idNuevo)};
      // A collision goes into both lists. It is copied here first, because the move on the next
      // line empties r.
      if (platform::exists(Ruta(carpeta, r.nuevo))) plan.choques.push_back(r);
      plan.renombres.push_back(std::move(r));
    }
  }
  return plan;
}

bool RenombraResultados(const std::vector<RenombreResultado>& renombres, QString* error) {
  for (std::size_t i = 0; i < renombres.size(); ++i) {
    const RenombreResultado& r = renombres[i];
    QString motivo;
    // Refuses a taken name even if it appeared after the plan was made.
    if (platform::renameNoReplace(Ruta(r.carpeta, r.actual), Ruta(r.carpeta, r.nuevo), &motivo)) continue;
    // Half a change would split the patient's sessions between two IDs: the ones done go back.
    const std::vector<RenombreResultado> hechos(renombres.begin(), renombres.begin() + static_cast<std::ptrdiff_t>(i));
    QString deshecho;
    DeshaceRenombres(hechos, &deshecho);
    if (error) {
      *error = Ruta(r.carpeta, r.actual) + QStringLiteral(": ") + motivo;
      if (!deshecho.isEmpty()) *error += QLatin1Char('\n') + deshecho;
    }
    return false;
  }
  return true;
}

bool DeshaceRenombres(const std::vector<RenombreResultado>& renombres, QString* error) {
  bool bien = true;
  // Backwards, because a later rename may have taken a name that an earlier one freed: after B to
  // C and A to B, B must become A again before C can return to B.
  for (auto it = renombres.rbegin(); it != renombres.rend(); ++it) {
    QString motivo;
    if (platform::renameNoReplace(Ruta(it->carpeta, it->nuevo), Ruta(it->carpeta, it->actual), &motivo)) continue;
    // Keeps the first failure only; the loop still tries the rest.
    if (error && bien) *error = Ruta(it->carpeta, it->nuevo) + QStringLiteral(": ") + motivo;
    bien = false;
  }
  return bien;
}

}  // namespace veq
