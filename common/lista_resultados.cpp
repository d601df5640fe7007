/*
 * Builds a patient's result lists from folder entries alone, without opening a result file. Each
 * of the four listings takes candidate names from FicherosConPrefijo and passes them through
 * DelPaciente, which parses the name and compares the ID; what is left becomes display text, sort
 * keys or a folder index. No state is kept between calls. An empty ID gives an empty list, and a
 * folder that cannot be opened counts as one without results.
 */
#include "common/lista_resultados.h"

#include <QFile>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <optional>

#include <dirent.h>
#include <sys/stat.h>

#include "common/nombre_resultado.h"

namespace veq {

QStringList FicherosConPrefijo(const QString& carpeta, const QString& id) {
  QStringList nombres;
  if (carpeta.isEmpty() || id.isEmpty()) return nombres;
  const QByteArray ruta = QFile::encodeName(carpeta);
  // The "(" ends the ID inside the prefix: "A1(" matches "A1(2024-01-05)09h07m" but not
  // "A10(2024-01-05)09h07m".
  const QByteArray prefijo = QFile::encodeName(id + QLatin1Char('('));
  DIR* d = ::opendir(ruta.constData());
  if (!d) return nombres;
  // A busy folder holds thousands of other patients' files: their names are compared as bytes
  // and nothing else; only the few that match are decoded and, when the folder cannot say, checked
  // for being a file.
  while (const dirent* e = ::readdir(d)) {
    if (std::strncmp(e->d_name, prefijo.constData(), static_cast<size_t>(prefijo.size())) != 0) continue;
    if (e->d_type != DT_REG) {
      if (e->d_type != DT_LNK && e->d_type != DT_UNKNOWN) continue;
      struct stat st;
      // stat follows links, so a link to a regular file counts and a broken one is dropped. d_name
      // is relative to the folder, hence the joined path.
      if (::stat((ruta + '/' + e->d_name).constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    }
    nombres.append(QFile::decodeName(e->d_name));
  }
  ::closedir(d);
  // The order of every listing of the suite (platform/files.h).
  std::sort(nombres.begin(), nombres.end(), [](const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    // Names that differ only in case tie above; the exact comparison settles them, so the order
    // never depends on readdir.
    return c != 0 ? c < 0 : a < b;
  });
  return nombres;
}

namespace {

// The parts of `nombre` when it is a result of patient `id`.
std::optional<NombreResultado> DelPaciente(const QString& nombre, const QString& id) {
  std::optional<NombreResultado> n = LeeNombreResultado(nombre);
  // The prefix alone would let through a name such as "A1(copy)"; it has no date and time and
  // fails the parse.
  if (!n || n->id != id) return std::nullopt;
  return n;
}

}  // namespace

std::vector<FechaPaciente> FechasDelPaciente(const QStringList& carpetas, const QString& id) {
  std::vector<FechaPaciente> fechas;
  if (id.isEmpty()) return fechas;
  fechas.reserve(100);
  QSet<QString> vistas;
  for (const QString& carpeta : carpetas)
    for (const QString& nombre : FicherosConPrefijo(carpeta, id)) {
      const std::optional<NombreResultado> n = DelPaciente(nombre, id);
      if (!n) continue;
      const QString clave = n->fecha.toString(QStringLiteral("yyyyMMdd"));
      // The first name found wins, so fichero comes from the lowest folder index that has the
      // date.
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
    for (const QString& nombre : FicherosConPrefijo(carpetas[j], id)) {
      const std::optional<NombreResultado> n = DelPaciente(nombre, id);
      // Dates are compared as text: `fecha` must be padded as FechaSesion writes it, or nothing
      // matches.
      if (!n || FechaSesion(n->fecha) != fecha) continue;
      const QString hora = HoraSesion(n->hora, n->minuto);
      // value(j) gives an empty code when `codigos` is shorter than `carpetas`, instead of reading
      // past its end.
      pruebas.push_back({hora, hora + u' ' + codigos.value(j), nombre, j, j == 0});
    }
  // Hours are zero-padded, so text order is time order: "09h07m" comes before "10h00m".
  std::stable_sort(pruebas.begin(), pruebas.end(),
                   [](const PruebaDeFecha& a, const PruebaDeFecha& b) { return a.hora < b.hora; });
  return pruebas;
}

std::vector<int> PruebasDelPaciente(const QStringList& carpetas, const QString& id) {
  std::vector<int> pruebas;
  if (id.isEmpty()) return pruebas;
  for (int j = 0; j < carpetas.size(); ++j) {
    const QStringList nombres = FicherosConPrefijo(carpetas[j], id);
    if (std::any_of(nombres.begin(), nombres.end(), [&](const QString& n) { return DelPaciente(n, id).has_value(); }))
      pruebas.push_back(j);
  }
  return pruebas;
}

std::vector<SesionDePrueba> SesionesDePrueba(const QString& carpeta, int prueba, const QString& id) {
  std::vector<SesionDePrueba> sesiones;
  if (id.isEmpty()) return sesiones;
  sesiones.reserve(100);
  for (const QString& nombre : FicherosConPrefijo(carpeta, id)) {
    const std::optional<NombreResultado> n = DelPaciente(nombre, id);
    if (!n) continue;
    // ClaveResultado cannot be empty here, because DelPaciente has already parsed the same name.
    sesiones.push_back(
        {FechaSesion(n->fecha) + u'/' + HoraSesion(n->hora, n->minuto), ClaveResultado(nombre), nombre, prueba});
  }
  std::stable_sort(sesiones.begin(), sesiones.end(),
                   [](const SesionDePrueba& a, const SesionDePrueba& b) { return a.clave > b.clave; });
  return sesiones;
}

}  // namespace veq
