// Day-first result names turned year first, and the marker file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "admin/migraciones.h"
#include "platform/files.h"

namespace veq {
namespace {

TEST(Migraciones, NombresDiaPrimero) {
  struct Caso {
    const char* nombre;
    const char* nuevo;  // nullptr: left alone
  };
  const Caso casos[] = {
      {"A12(07-12-2017)10h05m", "A12(2017-12-07)10h05m"},
      {"A-1(07-12-2017)10h05m", "A-1(2017-12-07)10h05m"},
      {"A12(07-12-2017)10h05m3", "A12(2017-12-07)10h05m"},  // what follows the time is not carried over
      {"A12(2017-12-07)10h05m", nullptr},                   // year first already
      {"A12", nullptr},
      {"A12(7-12-2017)10h05m", nullptr},    // a digit missing
      {"A12(07-12-17)10h05m", nullptr},
      {"A12(07/12/2017)10h05m", nullptr},   // another separator
      {"A12(31-02-2017)10h05m", nullptr},   // no such day
      {"A12(07-12-2017)25h05m", nullptr},
      {"A12(07-12-2017)10h05", nullptr},    // cut short
      {"A12(07-12-2017)", nullptr},
      {"A(1)(07-12-2017)10h05m", nullptr},  // only what follows the first "(" is looked at
  };
  for (const Caso& c : casos) {
    const std::optional<QString> nuevo = NombreAnioPrimero(QString::fromLatin1(c.nombre));
    if (c.nuevo)
      EXPECT_EQ(nuevo, QString::fromLatin1(c.nuevo)) << c.nombre;
    else
      EXPECT_FALSE(nuevo) << c.nombre;
  }
}

class MigracionesEnDisco : public ::testing::Test {
 protected:
  void Escribe(const QString& nombre, const QByteArray& bytes = "x") {
    const QString ruta = dir_.filePath(nombre);
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  bool Existe(const QString& nombre) const { return platform::exists(dir_.filePath(nombre)); }
  QTemporaryDir dir_;
};

TEST_F(MigracionesEnDisco, SoloLasCarpetasListadasYSinReemplazar) {
  Escribe("Campo/A12(07-12-2017)10h05m");
  Escribe("OvrinGS/B1(01-02-2020)09h00m", "viejo");
  Escribe("OvrinGS/B1(2020-02-01)09h00m", "nuevo");
  Escribe("Patchgrid/C1(01-02-2020)09h00m");  // not in the list
  Escribe("campo/D1(01-02-2020)09h00m");      // the list's names are exact
  Escribe("E1(01-02-2020)09h00m");            // directly in the root
  Escribe("Campo/sub/F1(01-02-2020)09h00m");  // below a listed folder
  const ResultadoFechas r = FechaResultados(dir_.path());
  EXPECT_EQ(r.renombrados, 1);
  EXPECT_TRUE(Existe("Campo/A12(2017-12-07)10h05m"));
  EXPECT_FALSE(Existe("Campo/A12(07-12-2017)10h05m"));
  // Both stay: the year-first name is taken.
  EXPECT_EQ(platform::readAll(dir_.filePath("OvrinGS/B1(01-02-2020)09h00m")), QByteArray("viejo"));
  EXPECT_EQ(platform::readAll(dir_.filePath("OvrinGS/B1(2020-02-01)09h00m")), QByteArray("nuevo"));
  EXPECT_EQ(r.dejados, QStringList{"OvrinGS/B1(01-02-2020)09h00m"});
  for (const char* intacto : {"Patchgrid/C1(01-02-2020)09h00m", "campo/D1(01-02-2020)09h00m",
                              "E1(01-02-2020)09h00m", "Campo/sub/F1(01-02-2020)09h00m"})
    EXPECT_TRUE(Existe(QLatin1String(intacto))) << intacto;
  EXPECT_TRUE(r.fallos.isEmpty());
}

TEST_F(MigracionesEnDisco, LaMarcaLlevaDosFalsos) {
  ASSERT_TRUE(CreaResultadosCaracteres(dir_.path()));
  EXPECT_EQ(platform::readAll(dir_.filePath("Carac")), QByteArray("#FALSE#,#FALSE#\r\n"));
}

}  // namespace
}  // namespace veq
