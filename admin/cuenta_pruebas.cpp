#include "admin/cuenta_pruebas.h"

#include <QFileInfo>

#include "platform/files.h"

namespace veq {

namespace {

// This suite's list: folders and converters each in their own order, as the installed
// spreadsheet converters expect them.
struct FilaLista {
  const char* carpeta;
  const char* conversor;
  int rotulo;
};
constexpr FilaLista kListaD[] = {
    {"Campo", "LeeCampo", 37},     {"OvrinFD", "LeeUmbral", 38},  {"OvrinFS", "LeeOvrinMG", 39},
    {"OvrinMG", "LeeOvrinFS", 40}, {"OvrinGD", "LeeOvrinFD", 41}, {"OvrinGS", "LeeOvrinGS", 42},
    {"OvrinUM", "LeeOvrinGD", 44}};

QString RutaConversor(const QString& carpetaExe, const QString& archivo) { return carpetaExe + u'/' + archivo; }

// The converter's program file: the name itself, a plain file with the execute bit (as
// programs are installed here), else, in installations carried over, the name with ".exe".
// Names are matched exactly (the listing itself ignores case). Empty when there is none.
QString ArchivoConversor(const QString& carpetaExe, const QStringList& archivos, const QString& nombre) {
  if (archivos.contains(nombre, Qt::CaseSensitive)) {
    const QFileInfo f(carpetaExe + u'/' + nombre);
    if (f.isFile() && f.isExecutable()) return nombre;
  }
  const QString conExe = nombre + QStringLiteral(".exe");
  return archivos.contains(conExe, Qt::CaseSensitive) ? conExe : QString();
}

}  // namespace

bool EsProgramaDe(const QString& archivo, const QString& nombre) {
  if (nombre.isEmpty()) return false;
  return archivo == nombre ||
         (archivo.startsWith(nombre, Qt::CaseSensitive) && archivo.contains(QLatin1String(".exe"), Qt::CaseSensitive));
}

std::array<bool, NumeroProductos> ProductosInstalados(const QStringList& archivosRaiz) {
  std::array<bool, NumeroProductos> instalados{};
  for (int j = 0; j < NumeroProductos; ++j)
    for (const QString& a : archivosRaiz)
      if (EsProgramaDe(a, QLatin1String(NombreProducto[static_cast<std::size_t>(j)]))) instalados[static_cast<std::size_t>(j)] = true;
  return instalados;
}

std::vector<CarpetaGestionada> PreparaCarpetas(const QString& raizResultados,
                                               const std::array<bool, NumeroProductos>& instalados,
                                               const QString& carpetaExe) {
  // The other suites' lists are not part of this system: with their positions empty only this
  // suite's list, or its first row for position 3, can be taken.
  int filas = 0;
  if (instalados[ProductoHub])
    filas = static_cast<int>(std::size(kListaD));
  else if (instalados[3])
    filas = 1;
  const QStringList archivos = platform::listFiles(carpetaExe);
  std::vector<CarpetaGestionada> lista;
  for (int i = 0; i < filas; ++i) {
    const FilaLista& f = kListaD[i];
    lista.push_back({raizResultados + u'/' + QLatin1String(f.carpeta),
                     ArchivoConversor(carpetaExe, archivos, QLatin1String(f.conversor)), f.rotulo});
  }
  return lista;
}

std::vector<Conversor> ListaConversores(const std::vector<CarpetaGestionada>& carpetas, const QString& carpetaExe) {
  std::vector<Conversor> lista;
  for (const CarpetaGestionada& c : carpetas)
    if (!c.conversor.isEmpty()) lista.push_back({RutaConversor(carpetaExe, c.conversor), c.rotulo});
  return lista;
}

bool CuentaResultados(const std::vector<CarpetaGestionada>& carpetas, QHash<QString, int>& cuentas, QString* error) {
  QHash<QString, int> nuevas;
  for (const CarpetaGestionada& c : carpetas) {
    if (c.carpeta.isEmpty()) continue;
    if (!platform::isFolder(c.carpeta)) {
      if (!platform::createFolder(c.carpeta)) {
        if (error) *error = c.carpeta + QStringLiteral(": cannot create the folder");
        return false;
      }
      continue;
    }
    // One listing per folder: the counts come from the names alone.
    for (const QString& nombre : platform::listFiles(c.carpeta)) {
      const qsizetype parentesis = nombre.indexOf(u'(');
      if (parentesis >= 0) {
        ++nuevas[nombre.left(parentesis)];
        continue;
      }
      // Not a result: a plain file only; a link is left alone, whatever it points to.
      const QString ruta = c.carpeta + u'/' + nombre;
      const QFileInfo info(ruta);
      if (info.isFile() && !info.isSymLink()) platform::removeFile(ruta);
    }
  }
  cuentas = std::move(nuevas);
  return true;
}

}  // namespace veq
