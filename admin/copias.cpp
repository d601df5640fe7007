#include "admin/copias.h"

#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "common/almacenes_iniciales.h"
#include "common/doctores.h"
#include "common/pacientes.h"
#include "platform/files.h"
#include "platform/texts.h"

namespace veq {

QString NombreCopia(const QDate& inicio, int k) {
  const QString base = QStringLiteral("Resul(") + inicio.toString(QStringLiteral("yyyy-MM-dd")) + u')';
  return k == 0 ? base : base + QStringLiteral("- ") + QString::number(k);
}

QString PropuestaCopia(const QStringList& copias, const QDate& inicio) {
  for (int k = 0;; ++k) {
    const QString nombre = NombreCopia(inicio, k);
    if (!copias.contains(nombre, Qt::CaseSensitive)) return nombre;
  }
}

// The platform's sentence for a failure (in the operator's language) when the system gave no
// reason of its own: without the empty reason's ": " at its end.
static QString SinMotivo(QString texto) {
  if (texto.endsWith(QStringLiteral(": "))) texto.chop(2);
  return texto;
}

bool EsCopiaValida(const QString& carpeta, QString* error) {
  const auto falla = [error](const QString& e) {
    if (error) *error = e;
    return false;
  };
  if (!platform::isFolder(carpeta)) return falla(platform::texts().folderDoesNotExist.arg(carpeta));
  const QString pacientes = carpeta + u'/' + QLatin1String(ArchivoPacientes);
  const QString doctores = carpeta + u'/' + QLatin1String(ArchivoDoctores);
  FalloLectura fallo;
  if (!platform::isFile(pacientes) || !LeePacientes(pacientes, &fallo))
    return falla(fallo.detalle.isEmpty() ? platform::texts().notAFile.arg(pacientes) : pacientes + QStringLiteral(": ") + fallo.detalle);
  if (!platform::isFile(doctores) || !LeeDoctores(doctores, &fallo))
    return falla(fallo.detalle.isEmpty() ? platform::texts().notAFile.arg(doctores) : doctores + QStringLiteral(": ") + fallo.detalle);
  return true;
}

QString NombreLibreJunto(const QString& ruta, const QString& sufijo) {
  QString nombre = ruta + sufijo;
  for (int n = 2; platform::exists(nombre) || QFileInfo(nombre).isSymLink(); ++n)
    nombre = ruta + sufijo + u' ' + QString::number(n);
  return nombre;
}

bool CopiaPorPasos::empieza(const QString& origen, const QString& destino, QString* error) {
  origen_ = origen;
  destino_ = destino;
  carpetas_.clear();
  archivos_.clear();
  hechos_ = 0;
  carpetasHechas_ = false;
  error_.clear();
  estado_ = Estado::Fallida;
  const auto falla = [&](const QString& e) {
    error_ = e;
    if (error) *error = e;
    return false;
  };
  if (!platform::isFolder(origen)) return falla(platform::texts().folderDoesNotExist.arg(origen));
  // A new folder only: mkdir refuses a name that is taken, so a copy never lands in another.
  const QFileInfo info(destino);
  if (info.exists() || info.isSymLink()) return falla(platform::texts().existsAlready.arg(destino));
  if (!QDir().mkdir(destino)) return falla(platform::texts().cannotCreateFolder.arg(destino));
  const QDir base(origen);
  QDirIterator it(origen, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QFileInfo f = it.fileInfo();
    const QString relativa = base.relativeFilePath(f.filePath());
    if (f.isSymLink()) {
      // A link is copied as the file it points at; a link to a folder is not followed (it could
      // lead back into the tree).
      if (f.isFile()) archivos_.append(relativa);
    } else if (f.isDir()) {
      carpetas_.append(relativa);
    } else {
      archivos_.append(relativa);
    }
  }
  // Parents before their subfolders.
  std::sort(carpetas_.begin(), carpetas_.end(),
            [](const QString& a, const QString& b) { return a.count(u'/') < b.count(u'/'); });
  // The two stores go last: a copy cut off before its end lacks them, so it is never taken
  // for a whole one (EsCopiaValida refuses it).
  std::stable_partition(archivos_.begin(), archivos_.end(), [](const QString& f) {
    return f != QLatin1String(ArchivoPacientes) && f != QLatin1String(ArchivoDoctores);
  });
  estado_ = Estado::EnCurso;
  return true;
}

CopiaPorPasos::Estado CopiaPorPasos::paso(int archivos) {
  if (estado_ != Estado::EnCurso) return estado_;
  if (!carpetasHechas_) {
    for (const QString& c : carpetas_)
      if (!QDir().mkpath(destino_ + u'/' + c)) {
        error_ = platform::texts().cannotCreateFolder.arg(destino_ + u'/' + c);
        return estado_ = Estado::Fallida;
      }
    carpetasHechas_ = true;
  }
  for (int n = 0; n < archivos && hechos_ < total(); ++n) {
    const QString& relativa = archivos_[hechos_];
    const QString desde = origen_ + u'/' + relativa;
    if (antesDeCopiar && !antesDeCopiar(desde)) {
      error_ = SinMotivo(platform::texts().cannotCopy.arg(desde, QString()));
      return estado_ = Estado::Fallida;
    }
    QString e;
    if (!platform::copyFile(desde, destino_ + u'/' + relativa, false, &e)) {
      error_ = e.isEmpty() ? SinMotivo(platform::texts().cannotCopy.arg(desde, QString())) : e;
      return estado_ = Estado::Fallida;
    }
    ++hechos_;
  }
  if (hechos_ >= total()) estado_ = Estado::Terminada;
  return estado_;
}

CopiaPorPasos::Estado CopiaPorPasos::completa() {
  Estado e = estado_;
  while ((e = paso(1000)) == Estado::EnCurso) {
  }
  return e;
}

bool RestauracionPorPasos::empieza(const QString& copia, const QString& raizResultados, QString* error) {
  raiz_ = raizResultados;
  error_.clear();
  restoAnterior_.clear();
  if (!EsCopiaValida(copia, &error_)) {
    if (error) *error = error_;
    return false;
  }
  nueva_ = NombreLibreJunto(raizResultados, QStringLiteral(".nueva"));
  if (!copia_.empieza(copia, nueva_, &error_)) {
    if (error) *error = error_;
    return false;
  }
  return true;
}

CopiaPorPasos::Estado RestauracionPorPasos::paso(int archivos) {
  const CopiaPorPasos::Estado e = copia_.paso(archivos);
  if (e == CopiaPorPasos::Estado::Fallida) {
    error_ = copia_.error();
    platform::removeTree(nueva_);
    return e;
  }
  if (e == CopiaPorPasos::Estado::Terminada) return termina();
  return e;
}

CopiaPorPasos::Estado RestauracionPorPasos::completa() {
  CopiaPorPasos::Estado e;
  while ((e = paso(1000)) == CopiaPorPasos::Estado::EnCurso) {
  }
  return e;
}

// The swap: the old root steps aside, the new one takes its name; the old one goes last.
CopiaPorPasos::Estado RestauracionPorPasos::termina() {
  QString e;
  // No results root to step aside (removed meanwhile): the copy simply takes its name.
  if (!platform::exists(raiz_) && !QFileInfo(raiz_).isSymLink()) {
    if (platform::renameNoReplace(nueva_, raiz_, &e)) return CopiaPorPasos::Estado::Terminada;
    error_ = e;
    platform::removeTree(nueva_);
    return CopiaPorPasos::Estado::Fallida;
  }
  const QString anterior = NombreLibreJunto(raiz_, QLatin1String(SufijoRaizApartada));
  if (!platform::renameNoReplace(raiz_, anterior, &e)) {
    error_ = e;
    platform::removeTree(nueva_);
    return CopiaPorPasos::Estado::Fallida;
  }
  if ((antesDeCambiar && !antesDeCambiar()) || !platform::renameNoReplace(nueva_, raiz_, &e)) {
    error_ = e.isEmpty() ? SinMotivo(platform::texts().cannotRename.arg(nueva_, raiz_, QString())) : e;
    QString vuelta;
    if (!platform::renameNoReplace(anterior, raiz_, &vuelta)) error_ += u'\n' + vuelta;
    platform::removeTree(nueva_);
    return CopiaPorPasos::Estado::Fallida;
  }
  if (!platform::removeTree(anterior)) restoAnterior_ = anterior;
  return CopiaPorPasos::Estado::Terminada;
}

}  // namespace veq
