/*
 * Checks how stored result files are moved from one patient ID to another by renaming them. A plan
 * is built first from the files on disk and changes nothing; it lists the renames and the new
 * names already taken. The rename step then works through that list as all or nothing, and the
 * same list serves to undo it. The tests build small folder trees under a temporary root, run
 * these steps and compare the file names, and where it matters the contents, with what should be
 * left.
 */
#include "common/resultados_paciente.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/files.h"

namespace veq {
namespace {

class ResultadosPaciente : public ::testing::Test {
 protected:
  // Creates the parent folders first, because opening a QFile for writing does not. A failed
  // ASSERT here leaves this helper only, and the test that called it goes on. The file is closed
  // when f goes out of scope, so its bytes are on disk before the code under test looks.
  void Escribe(const QString& relativa, const QByteArray& bytes = "x") {
    const QString ruta = raiz() + u'/' + relativa;
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  QString raiz() const { return dir_.path() + QStringLiteral("/Resul"); }
  QString carpeta(const char* sub) const { return raiz() + u'/' + QLatin1String(sub); }
  QStringList Lista(const char* sub) const { return platform::listFiles(carpeta(sub)); }
  QTemporaryDir dir_;
};

// The text before the first "(" is compared whole with the ID. An empty ID therefore matches a
// name that starts with "(", which is why the plan tests check separately that an empty ID plans
// nothing.
TEST(FicheroDePaciente, OnlyTheExactIDBeforeTheFirstParenthesis) {
  const struct {
    const char* nombre;
    const char* id;
    bool suyo;
  } casos[] = {
      {"A1(2024-01-05)09h07m", "A1", true},
      {"A1(2024-01-05)09h07mDR1", "A1", true},
      {"A10(2024-01-05)09h07m", "A1", false},   // a longer ID that begins with this one
      {"A1", "A1", false},                      // no "(": not a result
      {"a1(2024-01-05)09h07m", "A1", false},    // case matters
      {"XA1(2024-01-05)09h07m", "A1", false},
      {"A1(x)(y)", "A1", true},                 // the first "(" counts
      {"(2024-01-05)09h07m", "", true},
  };
  for (const auto& c : casos)
    EXPECT_EQ(EsFicheroDePaciente(QLatin1String(c.nombre), QLatin1String(c.id)), c.suyo) << c.nombre;
  EXPECT_EQ(NombreConID(QStringLiteral("A1(2024-01-05)09h07mDR1"), QStringLiteral("B22")),
            QStringLiteral("B22(2024-01-05)09h07mDR1"));
  // Everything from the first "(" on is kept as it was, later parentheses included.
  EXPECT_EQ(NombreConID(QStringLiteral("A1(x)(y)"), QStringLiteral("B")), QStringLiteral("B(x)(y)"));
}

TEST_F(ResultadosPaciente, PlansEveryFileOfTheIDInEverySubfolder) {
  Escribe("Campo/A1(2024-01-05)09h07m");
  Escribe("Campo/A10(2024-01-05)09h07m");
  Escribe("OvrinGS/A1(2024-02-01)11h30mDR1");
  Escribe("OvrinGS/A1");
  Escribe("CSF/Z(2024-02-01)11h30m");
  Escribe("A1(2024-02-01)11h30m");  // in the root itself: not a result folder
  const PlanCambioID plan = PlaneaCambioID(raiz(), QStringLiteral("A1"), QStringLiteral("B7"));
  // The vectors are compared in order, so Campo has to be planned before OvrinGS. The A10 file,
  // the bare A1 and the Z file are left out because their IDs do not match or they have no "(".
  const std::vector<RenombreResultado> esperado{
      {carpeta("Campo"), QStringLiteral("A1(2024-01-05)09h07m"), QStringLiteral("B7(2024-01-05)09h07m")},
      {carpeta("OvrinGS"), QStringLiteral("A1(2024-02-01)11h30mDR1"), QStringLiteral("B7(2024-02-01)11h30mDR1")},
  };
  EXPECT_EQ(plan.renombres, esperado);
  EXPECT_TRUE(plan.choques.empty());
  // Nothing moved yet.
  EXPECT_EQ(Lista("Campo"), QStringList({"A1(2024-01-05)09h07m", "A10(2024-01-05)09h07m"}));

  // The same ID, or none, plans nothing.
  EXPECT_TRUE(PlaneaCambioID(raiz(), QStringLiteral("A1"), QStringLiteral("A1")).renombres.empty());
  EXPECT_TRUE(PlaneaCambioID(raiz(), QString(), QStringLiteral("A1")).renombres.empty());
  EXPECT_TRUE(PlaneaCambioID(raiz(), QStringLiteral("A1"), QString()).renombres.empty());
}

TEST_F(ResultadosPaciente, RenamesKeepingTheContentsAndNeverTheOthers) {
  Escribe("Campo/A1(2024-01-05)09h07m", "campo A1");
  Escribe("Campo/A10(2024-01-05)09h07m", "campo A10");
  Escribe("OvrinGS/A1(2024-02-01)11h30mDR1", "gabor A1");
  const PlanCambioID plan = PlaneaCambioID(raiz(), QStringLiteral("A1"), QStringLiteral("B7"));
  QString error;
  ASSERT_TRUE(RenombraResultados(plan.renombres, &error)) << error.toStdString();
  EXPECT_EQ(Lista("Campo"), QStringList({"A10(2024-01-05)09h07m", "B7(2024-01-05)09h07m"}));
  EXPECT_EQ(Lista("OvrinGS"), QStringList({"B7(2024-02-01)11h30mDR1"}));
  // A missing file becomes an empty array here, which differs from the expected text, so the check
  // fails without touching an empty optional.
  EXPECT_EQ(platform::readAll(carpeta("Campo") + "/B7(2024-01-05)09h07m").value_or(""), QByteArray("campo A1"));
  EXPECT_EQ(platform::readAll(carpeta("Campo") + "/A10(2024-01-05)09h07m").value_or(""), QByteArray("campo A10"));

  // And back.
  ASSERT_TRUE(DeshaceRenombres(plan.renombres, &error));
  EXPECT_EQ(Lista("Campo"), QStringList({"A1(2024-01-05)09h07m", "A10(2024-01-05)09h07m"}));
  EXPECT_EQ(Lista("OvrinGS"), QStringList({"A1(2024-02-01)11h30mDR1"}));
}

TEST_F(ResultadosPaciente, ATakenNameIsACollisionAndIsNeverReplaced) {
  Escribe("OvrinGS/A1(2024-02-01)11h30mDR1", "de A1");
  Escribe("OvrinGS/B7(2024-02-01)11h30mDR1", "de B7");
  Escribe("OvrinGS/A1(2024-02-02)11h30m", "otra de A1");
  Escribe("Campo/A1(2024-02-03)08h00m");
  QDir().mkpath(carpeta("Campo") + "/B7(2024-02-03)08h00m");  // a folder takes the name too
  const PlanCambioID plan = PlaneaCambioID(raiz(), QStringLiteral("A1"), QStringLiteral("B7"));
  ASSERT_EQ(plan.choques.size(), 2u);
  EXPECT_EQ(plan.choques[0].nuevo, QStringLiteral("B7(2024-02-03)08h00m"));
  EXPECT_EQ(plan.choques[1].nuevo, QStringLiteral("B7(2024-02-01)11h30mDR1"));
  // Clashing files stay in renombres as well: two clashes and one free name make three. A caller
  // has to look at choques before it renames.
  EXPECT_EQ(plan.renombres.size(), 3u);

  // Asked to rename anyway, the rename refuses the taken name and undoes what it had done.
  QString error;
  EXPECT_FALSE(RenombraResultados(plan.renombres, &error));
  // Either clash may be the one reported, so the test does not depend on which is reached first.
  EXPECT_TRUE(error.contains(QStringLiteral("A1(2024-02-01)11h30mDR1")) ||
              error.contains(QStringLiteral("A1(2024-02-03)08h00m")))
      << error.toStdString();
  // The file of 2024-02-02 had a free new name, yet it must also end under its old one, since one
  // refusal cancels the whole list.
  EXPECT_EQ(Lista("OvrinGS"),
            QStringList({"A1(2024-02-01)11h30mDR1", "A1(2024-02-02)11h30m", "B7(2024-02-01)11h30mDR1"}));
  EXPECT_EQ(platform::readAll(carpeta("OvrinGS") + "/B7(2024-02-01)11h30mDR1").value_or(""), QByteArray("de B7"));
  // The folder that holds the B7 name is not listed, because the listing gives files only.
  EXPECT_EQ(Lista("Campo"), QStringList({"A1(2024-02-03)08h00m"}));
}

TEST_F(ResultadosPaciente, AFailedRenameHalfWayPutsTheFirstOnesBack) {
  Escribe("Campo/A1(2024-01-05)09h07m");
  Escribe("OvrinGS/A1(2024-02-01)11h30m");
  const PlanCambioID plan = PlaneaCambioID(raiz(), QStringLiteral("A1"), QStringLiteral("B7"));
  ASSERT_EQ(plan.renombres.size(), 2u);
  // The second file goes (another program deleted it) between the plan and the renames.
  ASSERT_TRUE(QFile::remove(carpeta("OvrinGS") + "/A1(2024-02-01)11h30m"));
  QString error;
  EXPECT_FALSE(RenombraResultados(plan.renombres, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("OvrinGS/A1(2024-02-01)11h30m"))) << error.toStdString();
  // The Campo file could be renamed without trouble, so finding it under A1 shows that the later
  // failure did not leave half the results under B7.
  EXPECT_EQ(Lista("Campo"), QStringList({"A1(2024-01-05)09h07m"}));
  EXPECT_TRUE(Lista("OvrinGS").isEmpty());
}

}  // namespace
}  // namespace veq
