/*
 * Builds a throwaway program root on disk and runs one administration window in it. The
 * constructor lays down the folders, the common settings and a stand-alone hub program, and fixes
 * the decimal point. A test then writes its own files, calls arranca() and only after that
 * tecleaClave(), which needs a window.
 */
#include "admin/tests/support_raiz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/numeros.h"
#include "platform/files.h"

namespace veq::prueba {

RaizAdmin::RaizAdmin() {
  raiz_ = dir_.path() + QLatin1Char('/');
  QDir().mkpath(raiz_ + QStringLiteral("Pref"));
  QDir().mkpath(raiz_ + QStringLiteral("Prog/Exe"));
  QDir().mkpath(raiz_ + QStringLiteral("Prog/Sonidos"));
  QFile::copy(QStringLiteral(VEQ_DATA_DIR) + QStringLiteral("/root/Pref/Comunes"), pref(QStringLiteral("Comunes")));
  escribe(raiz_ + QStringLiteral("VEQ_Ovrin"), "program");
  FijaSeparadorDecimal(QLatin1Char('.'));
}

RaizAdmin::~RaizAdmin() {
  // The window goes first, while the fixed decimal separator still holds.
  admin_.reset();
  RestableceSeparadorDecimal();
}

// A missing file reads as empty bytes, so existe() is needed to tell the two apart.
QByteArray RaizAdmin::lee(const QString& ruta) const { return platform::readAll(ruta).value_or(QByteArray()); }

void RaizAdmin::escribe(const QString& ruta, const QByteArray& bytes) const {
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QFile f(ruta);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(bytes);
}

bool RaizAdmin::existe(const QString& ruta) const { return platform::exists(ruta); }

void RaizAdmin::escribeResultados(const QByteArray& pacientes, const QByteArray& doctores) const {
  escribe(res(QStringLiteral("Pacientes")), pacientes);
  escribe(res(QStringLiteral("Doctores")), doctores);
}

VentanaAdmin& RaizAdmin::arranca() {
  // The old window is gone before the new one opens the same root.
  admin_.reset();
  admin_ = std::make_unique<VentanaAdmin>(raiz_);
  admin_->load();
  reloj_.advance(20);
  return *admin_;
}

void RaizAdmin::tecleaClave(const QString& codigo) {
  // One character per box, and from the fourth on all go to box 3.
  for (int i = 0; i < codigo.size(); ++i) admin_->Clave[std::min(i, 3)].keyPress(codigo.at(i).unicode());
}

}  // namespace veq::prueba
