#pragma once
// The result folders this program manages, and what it does with them at every start: it
// creates those that are missing, counts each patient's results (a file is a result of the
// patient whose ID stands before the first "(" of its name) and clears them of plain files that
// are not results. The same list names each test's outside spreadsheet converter, which the
// converters panel offers when its program lies in <prog>Exe.

#include <QHash>
#include <QString>
#include <array>
#include <vector>

#include "common/programas_suite.h"

namespace veq {

// The programs of the product family that may lie in the root beside this one. Only position 2,
// the hub, belongs to this suite; the other positions stay empty and match no file.
inline constexpr int NumeroProductos = 5;
inline constexpr int ProductoHub = 2;
inline constexpr std::array<const char*, NumeroProductos> NombreProducto{"", "", ProgramaHub, "", ""};

// True when a file of the root stands for the program `nombre`: the program file itself (named
// without extension), or, as in installations carried over, a name beginning with it that
// holds ".exe" (both exact, case-sensitive). An empty name never matches.
bool EsProgramaDe(const QString& archivo, const QString& nombre);
// Which positions of NombreProducto have a program in the root folder's listing.
std::array<bool, NumeroProductos> ProductosInstalados(const QStringList& archivosRaiz);

struct CarpetaGestionada {
  QString carpeta;    // <res>/<name>
  QString conversor;  // the converter's program file in <prog>Exe; empty when there is none
  int rotulo = 0;     // index into NombresExcel
};

// The managed list for the installed suites: this suite's seven folders when the hub is
// installed (the first one alone for position 3), nothing otherwise. A converter is kept when
// <carpetaExe>/<name> is a program file (execute bit, no extension) or <name>.exe is there,
// with exactly that name.
std::vector<CarpetaGestionada> PreparaCarpetas(const QString& raizResultados,
                                               const std::array<bool, NumeroProductos>& instalados,
                                               const QString& carpetaExe);

struct Conversor {
  QString ruta;
  int rotulo = 0;
  bool operator==(const Conversor&) const = default;
};
std::vector<Conversor> ListaConversores(const std::vector<CarpetaGestionada>& carpetas, const QString& carpetaExe);

// One pass over the managed folders: each missing one is created; in each existing one every
// file holding "(" counts for its ID, and every plain file without "(" is deleted (subfolders
// are never touched). Answers the count per ID, or false (and *error) when a folder cannot be
// created or read, in which case no count is kept.
bool CuentaResultados(const std::vector<CarpetaGestionada>& carpetas, QHash<QString, int>& cuentas,
                      QString* error = nullptr);

}  // namespace veq
