/*
 * Builds a throwaway installation folder, runs the hub's window on it and types its access code.
 * The constructor lays out the folders and copies two installed preference files; a test then adds
 * its own files, and arranca() creates the window that loads them. abrePantalla() needs that
 * window, so it must come after arranca().
 */
#include "hub/tests/support_raiz.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include "common/codifica.h"
#include "common/numeros.h"
#include "platform/files.h"

namespace veq::prueba {

RaizHub::RaizHub() {
  raiz_ = dir_.path() + QLatin1Char('/');
  QDir().mkpath(raiz_ + QStringLiteral("Pref"));
  QDir().mkpath(raiz_ + QStringLiteral("Prog/Exe"));
  QDir().mkpath(raiz_ + QStringLiteral("Prog/Sonidos"));
  const QString instalado = QStringLiteral(VEQ_DATA_DIR) + QStringLiteral("/root/Pref/");
  for (const char* nombre : {"Comunes", "Color0"})
    QFile::copy(instalado + QLatin1String(nombre), pref(QLatin1String(nombre)));
  FijaSeparadorDecimal(QLatin1Char('.'));
}

RaizHub::~RaizHub() {
  // The window closes while the fixed decimal separator is still in force.
  hub_.reset();
  RestableceSeparadorDecimal();
}

// A missing file and an empty one look alike here; existe() tells them apart.
QByteArray RaizHub::lee(const QString& ruta) const { return platform::readAll(ruta).value_or(QByteArray()); }

void RaizHub::escribe(const QString& ruta, const QByteArray& bytes) const {
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QFile f(ruta);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(bytes);
}

bool RaizHub::existe(const QString& ruta) const { return platform::exists(ruta); }

void RaizHub::escribeIdioma(int idioma, int lineas) const {
  const std::array<std::pair<const char*, const char*>, 3> archivos{
      {{"General", "G"}, {"Grupos", "R"}, {"Idioma", "I"}}};
  for (const auto& [nombre, prefijo] : archivos) {
    QByteArray b = QByteArray::number(lineas) + "\r\n";
    for (int k = 1; k <= lineas; ++k) b += prefijo + QByteArray::number(idioma) + "-" + QByteArray::number(k) + "\r\n";
    escribe(pref(QLatin1String(nombre) + QString::number(idioma)), b);
  }
}

void RaizHub::escribeIdiomas(const QStringList& nombres) const {
  QByteArray b = QByteArray::number(nombres.size()) + "\r\n";
  for (const QString& n : nombres) b += n.toLatin1() + "\r\n";
  escribe(pref(QStringLiteral("Idiomas")), b);
}

VentanaHub& RaizHub::arranca() {
  // The old window goes before the new one is built, so two never share the root.
  hub_.reset();
  hub_ = std::make_unique<VentanaHub>(raiz_);
  hub_->fijaFuentesInstaladas(TodasInstaladas);
  hub_->load();
  // Lets the start timer fire on the virtual clock.
  reloj_.advance(20);
  return *hub_;
}

void RaizHub::abrePantalla(int boton) {
  hub_->Boton[boton].click();
  const QString codigo = ClaveAdministradorDefecto();
  // Characters after the fourth all go to the last of the four boxes.
  for (int i = 0; i < codigo.size(); ++i) hub_->Clave[std::min(i, 3)].keyPress(codigo.at(i).unicode());
}

bool TodasInstaladas(const QString&) { return true; }

}  // namespace veq::prueba
