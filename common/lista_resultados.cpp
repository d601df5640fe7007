#include "common/lista_resultados.h"

#include <QSet>
#include <algorithm>
#include <optional>

#include "common/nombre_resultado.h"
#include "platform/files.h"

namespace veq {

namespace {

// The parts of `nombre` when it is a result of patient `id`.
std::optional<NombreResultado> DelPaciente(const QString& nombre, const QString& id) {
  // The cheap test first: most files of a busy folder belong to other patients.
  if (!nombre.startsWith(id) || nombre.size() <= id.size() || nombre[id.size()] != u'(') return std::nullopt;
  std::optional<NombreResultado> n = LeeNombreResultado(nombre);
  if (!n || n->id != id) return std::nullopt;
  return n;
}

QString Hora(const NombreResultado& n) {
  return QStringLiteral("%1h%2m").arg(n.hora, 2, 10, QLatin1Char('0')).arg(n.minuto, 2, 10, QLatin1Char('0'));
}

}  // namespace

std::vector<FechaPaciente> FechasDelPaciente(const QStringList& carpetas, const QString& id) {
  std::vector<FechaPaciente> fechas;
  if (id.isEmpty()) return fechas;
  fechas.reserve(100);
  QSet<QString> vistas;
  for (const QString& carpeta : carpetas)
    for (const QString& nombre : platform::listFiles(carpeta)) {
      const std::optional<NombreResultado> n = DelPaciente(nombre, id);
      if (!n) continue;
      const QString clave = n->fecha.toString(QStringLiteral("yyyyMMdd"));
      if (vistas.contains(clave)) continue;
      vistas.insert(clave);
      fechas.push_back({FechaSesion(n->fecha), clave, nombre});
    }
  std::stable_sort(fechas.begin(), fechas.end(),
                   [](const FechaPaciente& a, const FechaPaciente& b) { return a.clave > b.clave; });
  return fechas;
}

std::vector<PruebaDeFecha> PruebasDeFecha(const QStringList& carpetas, const QString& id, const QString& fecha,
                                          const QStringList& codigos) {
  std::vector<PruebaDeFecha> pruebas;
  if (id.isEmpty()) return pruebas;
  for (int j = 0; j < carpetas.size(); ++j)
    for (const QString& nombre : platform::listFiles(carpetas[j])) {
      const std::optional<NombreResultado> n = DelPaciente(nombre, id);
      if (!n || FechaSesion(n->fecha) != fecha) continue;
      const QString hora = Hora(*n);
      pruebas.push_back({hora, hora + u' ' + codigos.value(j), nombre, j, j == 0});
    }
  std::stable_sort(pruebas.begin(), pruebas.end(),
                   [](const PruebaDeFecha& a, const PruebaDeFecha& b) { return a.hora < b.hora; });
  return pruebas;
}

std::vector<int> PruebasDelPaciente(const QStringList& carpetas, const QString& id) {
  std::vector<int> pruebas;
  if (id.isEmpty()) return pruebas;
  for (int j = 0; j < carpetas.size(); ++j) {
    const QStringList nombres = platform::listFiles(carpetas[j]);
    if (std::any_of(nombres.begin(), nombres.end(), [&](const QString& n) { return DelPaciente(n, id).has_value(); }))
      pruebas.push_back(j);
  }
  return pruebas;
}

std::vector<SesionDePrueba> SesionesDePrueba(const QString& carpeta, int prueba, const QString& id) {
  std::vector<SesionDePrueba> sesiones;
  if (id.isEmpty()) return sesiones;
  sesiones.reserve(100);
  for (const QString& nombre : platform::listFiles(carpeta)) {
    const std::optional<NombreResultado> n = DelPaciente(nombre, id);
    if (!n) continue;
    sesiones.push_back({FechaSesion(n->fecha) + u'/' + Hora(*n), ClaveResultado(nombre), nombre, prueba});
  }
  std::stable_sort(sesiones.begin(), sesiones.end(),
                   [](const SesionDePrueba& a, const SesionDePrueba& b) { return a.clave > b.clave; });
  return sesiones;
}

}  // namespace veq
