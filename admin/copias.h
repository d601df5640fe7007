#pragma once
// Backups of the whole results root: dated copies under <root>BackUp, and the restore of one
// of them in place of the results root. Both copy a few files at a time (CopiaPorPasos), so the
// panel's timer can drive them while the window keeps repainting its progress bar.
//
// A restore never removes the results root before the copy is safely beside it: the copy is
// checked, copied into a new folder next to the results root, the two are swapped by renames,
// and only then is the old root removed. Any failure before the swap leaves the results root
// as it was.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace veq {

// "Resul(yyyy-mm-dd)" for k = 0, then "Resul(yyyy-mm-dd)- k".
QString NombreCopia(const QDate& inicio, int k);
// The first name of the start date's series that is not among `copias` (exact comparison).
QString PropuestaCopia(const QStringList& copias, const QDate& inicio);

// A folder that can stand for the results root: it exists and its two stores are there and
// read whole. Otherwise *error names what is wrong.
bool EsCopiaValida(const QString& carpeta, QString* error = nullptr);

// A copy of a folder's whole tree into a folder that does not exist yet.
class CopiaPorPasos {
 public:
  enum class Estado { EnCurso, Terminada, Fallida };

  // Lists the tree of `origen` and creates `destino`, which must be new: an existing folder is
  // never merged into.
  bool empieza(const QString& origen, const QString& destino, QString* error = nullptr);
  // Copies up to `archivos` further files (the folders are made first, in the first step).
  Estado paso(int archivos);
  // Everything in one go (start-up and tests).
  Estado completa();

  int hechos() const { return hechos_; }
  int total() const { return static_cast<int>(archivos_.size()); }
  // 0 to 1; an empty tree is complete at once (no division by its size).
  double fraccion() const { return archivos_.empty() ? 1.0 : static_cast<double>(hechos_) / archivos_.size(); }
  QString error() const { return error_; }
  QString destino() const { return destino_; }

  // Called before each file is copied, with its path in the origin; false makes the copy fail
  // there (tests inject faults with it).
  std::function<bool(const QString&)> antesDeCopiar;

 private:
  QString origen_, destino_, error_;
  QStringList carpetas_;  // relative paths, parents first
  QStringList archivos_;  // relative paths
  int hechos_ = 0;
  bool carpetasHechas_ = false;
  Estado estado_ = Estado::Fallida;
};

// A restore: the copy into a new folder beside the results root, then the swap.
class RestauracionPorPasos {
 public:
  // Checks the copy and starts copying it beside `raizResultados`.
  bool empieza(const QString& copia, const QString& raizResultados, QString* error = nullptr);
  // Copies a few more files; when all are there, swaps the folders and removes the old root.
  CopiaPorPasos::Estado paso(int archivos);
  CopiaPorPasos::Estado completa();
  double fraccion() const { return copia_.fraccion(); }
  QString error() const { return error_; }
  // The old root could not be removed after the swap (the results are restored all the same);
  // it is left beside the new one under this name.
  QString restoAnterior() const { return restoAnterior_; }

  CopiaPorPasos& copia() { return copia_; }
  // Tests: called before the second rename of the swap; false makes it fail.
  std::function<bool()> antesDeCambiar;

 private:
  CopiaPorPasos::Estado termina();
  CopiaPorPasos copia_;
  QString raiz_, nueva_, error_, restoAnterior_;
};

// A name beside `ruta` that is not taken: `ruta` + `sufijo`, then with " 2", " 3", ...
QString NombreLibreJunto(const QString& ruta, const QString& sufijo);

}  // namespace veq
