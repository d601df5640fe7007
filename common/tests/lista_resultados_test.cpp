// The patient's files of one results folder, found in one pass by the name's prefix.
#include "common/lista_resultados.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace veq {
namespace {

class FicherosDePaciente : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  void Crea(const QString& nombre) {
    QFile f(dir.path() + u'/' + nombre);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << nombre.toStdString();
  }
  QTemporaryDir dir;
};

TEST_F(FicherosDePaciente, SoloLosDelIDExactoEnElOrdenDeLosListados) {
  for (const char* n : {"A1(2024-01-05)10h00m", "a1(2024-01-05)10h00m", "A10(2024-01-05)10h00m", "A1", "A1x(2",
                        "xA1(2024-01-05)10h00m", "A1(2023-12-31)08h00mDR2", "A1(nota).txt", "B2(2024-01-05)10h00m"})
    Crea(QString::fromLatin1(n));
  // A folder with a result's name is not a result; a link to a file is.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("A1(2024-02-01)09h00m")));
  ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/B2(2024-01-05)10h00m"),
                          dir.path() + QStringLiteral("/A1(2024-03-01)09h00m")));
  EXPECT_EQ(FicherosConPrefijo(dir.path(), QStringLiteral("A1")),
            (QStringList{"A1(2023-12-31)08h00mDR2", "A1(2024-01-05)10h00m", "A1(2024-03-01)09h00m", "A1(nota).txt"}));
  EXPECT_EQ(FicherosConPrefijo(dir.path(), QStringLiteral("a1")), QStringList{"a1(2024-01-05)10h00m"});
  EXPECT_TRUE(FicherosConPrefijo(dir.path(), QString()).isEmpty());
  EXPECT_TRUE(FicherosConPrefijo(dir.path() + QStringLiteral("/falta"), QStringLiteral("A1")).isEmpty());
  // The listings built on it take only result names of that ID.
  const std::vector<FechaPaciente> fechas = FechasDelPaciente({dir.path()}, QStringLiteral("A1"));
  ASSERT_EQ(fechas.size(), 3u);
  EXPECT_EQ(fechas[0].fecha, QStringLiteral("2024-03-01"));
  EXPECT_EQ(fechas[2].fecha, QStringLiteral("2023-12-31"));
}

}  // namespace
}  // namespace veq
