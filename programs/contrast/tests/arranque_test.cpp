// The start-up decisions from the hand-over: the preference file of each mode, the template
// a standard-mode launcher gets, and what enters a file name or is opened.
#include "programs/contrast/arranque_csf.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veq {
namespace {

class ArranqueContraste : public ::testing::Test {
 protected:
  QString pref() const { return dir_.path() + QStringLiteral("/Pref/"); }
  void crea(const QString& relativo, const QByteArray& bytes = "x") {
    const QString ruta = pref() + relativo;
    QDir().mkpath(QFileInfo(ruta).path());
    ASSERT_TRUE(platform::replaceAtomically(ruta, bytes, nullptr));
  }
  static QByteArray lee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir dir_;
};

TEST_F(ArranqueContraste, TheFlagsOfEachMode) {
  struct Caso {
    const char* nombre;
    DatosEnlace enlace;
    bool estandar, automatico, abre;
    QString preferencias;
  };
  const Caso casos[] = {
      {"ordinary, opening a result", {"P1", "P1(2026-01-02)10h00m", true, "O", false, false}, false, false, true,
       "PrefeCSF"},
      {"automatic without standard is ignored", {"P1", "", false, "O", false, true}, false, false, false, "PrefeCSF"},
      {"standard opens nothing", {"P1", "P1(2026-01-02)10h00m", true, "O", true, true}, true, true, false,
       "Sta/StaCSFO"},
      {"a result name that is a path is not opened", {"P1", "../x", true, "O", false, false}, false, false, false,
       "PrefeCSF"},
      {"the launcher enters the name as letters and digits", {"P1", "", false, "../B-7", true, false}, true, false,
       false, "Sta/StaCSFB7"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ArranqueCSF a = DecideArranque(c.enlace, pref());
    EXPECT_EQ(a.estandar, c.estandar);
    EXPECT_EQ(a.automatico, c.automatico);
    EXPECT_EQ(a.abre, c.abre);
    EXPECT_EQ(a.rutaPreferencias, pref() + c.preferencias);
  }
}

TEST_F(ArranqueContraste, TheTemplateOfAStandardLauncher) {
  crea(QStringLiteral("PrefeCSF"), "ordinary");
  DatosEnlace enlace{"P1", "", false, "O", true, false};
  const ArranqueCSF a = DecideArranque(enlace, pref());
  // No template at all: the ordinary preferences are copied.
  EXPECT_EQ(PreparaPreferenciasEstandar(a, pref()), pref() + "PrefeCSF");
  EXPECT_EQ(lee(a.rutaPreferencias), "ordinary");
  QFile::remove(a.rutaPreferencias);
  // The launcher's own letter first, whatever number; then A..Z.
  crea(QStringLiteral("Sta/StaCSFB1"), "B1");
  crea(QStringLiteral("Sta/StaCSFO3"), "O3");
  EXPECT_EQ(PreparaPreferenciasEstandar(a, pref()), pref() + "Sta/StaCSFO3");
  EXPECT_EQ(lee(a.rutaPreferencias), "O3");
  EXPECT_EQ(EligePlantillaCSF(pref() + "Sta", "Q"), pref() + "Sta/StaCSFB1");
  // An existing file is never replaced.
  EXPECT_EQ(PreparaPreferenciasEstandar(a, pref()), QString());
  EXPECT_EQ(lee(a.rutaPreferencias), "O3");
  // Nothing to copy: nothing is made but the folder.
  QTemporaryDir vacio;
  const QString otra = vacio.path() + QStringLiteral("/Pref/");
  const ArranqueCSF b = DecideArranque(enlace, otra);
  EXPECT_EQ(PreparaPreferenciasEstandar(b, otra), QString());
  EXPECT_TRUE(QDir(otra + "Sta").exists());
  EXPECT_FALSE(QFileInfo::exists(b.rutaPreferencias));
}

}  // namespace
}  // namespace veq
