/*
 * Builds small folder trees under a temporary root and compares the exact paths that RutasDePrueba
 * and RutasDeRaiz derive from them. RutasDePrueba starts from the folder of the executable and
 * works back to the root, while RutasDeRaiz starts from the root and looks for the program folder
 * below it. The two fall back differently when folders are absent, so the order in which a test
 * creates and removes folders decides what it proves. The last test needs no disk and checks which
 * names may become part of a path.
 */
#include "common/rutas.h"

#include "platform/files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace veq;

class Rutas : public ::testing::Test {
 protected:
  // QTemporaryDir::path() has no separator at its end, so it is added here and the expected paths
  // can be made by plain joining.
  QString root() const { return dir_.path() + u'/'; }
  // A failed ASSERT leaves only this helper, not the test that called it. Nested names such as
  // "Prog/Exe" are made in one call.
  void folder(const QString& name) const { ASSERT_TRUE(platform::createFolder(root() + name)); }
  QTemporaryDir dir_;
};

TEST_F(Rutas, ATestProgramFindsItsRootInFrontOfProg) {
  folder("Prog/Exe");
  // The same folder with and without its final separator must give the same paths.
  for (const QString& exe : {root() + "Prog/Exe", root() + "Prog/Exe/"}) {
    const RutasPrueba r = RutasDePrueba(exe);
    EXPECT_TRUE(r.raizEncontrada);
    EXPECT_EQ(r.raiz, root());
    EXPECT_EQ(r.carpetaPrograma, root() + "Prog/");
    EXPECT_EQ(r.carpetaPref, root() + "Pref/");
    EXPECT_EQ(r.carpetaBinaural, root() + "Binaural");
    EXPECT_EQ(r.carpetaMusica, root() + "Music/");
    EXPECT_EQ(r.carpetaVideo, root() + "Video/");
    EXPECT_EQ(r.raizResultados, root() + "Resultados");  // neither exists yet
    EXPECT_EQ(r.carpetaResultados("OvrinGS"), root() + "Resultados/OvrinGS");
  }
}

TEST_F(Rutas, ATestProgramPrefersResulAndTheHubResultados) {
  folder("Prog/Exe");
  folder("Resultados");
  EXPECT_EQ(RutasDePrueba(root() + "Prog/Exe").raizResultados, root() + "Resultados");
  EXPECT_EQ(RutasDeRaiz(root()).raizResultados, root() + "Resultados");
  // With both folders present the two functions disagree on purpose: the test program moves to
  // Resul and the hub stays with Resultados. The hub turns to Resul only once Resultados is
  // removed below.
  folder("Resul");
  EXPECT_EQ(RutasDePrueba(root() + "Prog/Exe").raizResultados, root() + "Resul");
  EXPECT_EQ(RutasDeRaiz(root()).raizResultados, root() + "Resultados");
  ASSERT_TRUE(platform::removeTree(root() + "Resultados"));
  EXPECT_EQ(RutasDeRaiz(root()).raizResultados, root() + "Resul");
}

TEST_F(Rutas, OnlyAProgNearTheEndOfThePathCounts) {
  // "Prog" higher up (a folder of programs holding the installation) is not the root's.
  folder("Programs/veq/Prog/Exe");
  // "Programs" starts with "Prog" too, so a search from the front of the path would stop there and
  // give root() instead of root() + "Programs/veq/".
  const RutasPrueba r = RutasDePrueba(root() + "Programs/veq/Prog/Exe");
  EXPECT_EQ(r.raiz, root() + "Programs/veq/");
  EXPECT_EQ(r.carpetaPrograma, root() + "Programs/veq/Prog/");
}

TEST_F(Rutas, ShortPathsAreSearchedFromTheStart) {
  // Paths of 13 characters or fewer are searched from their first character.
  EXPECT_EQ(RutasDePrueba("/Prog/Exe").raiz, QStringLiteral("/"));
  EXPECT_EQ(RutasDePrueba("/ab/Prog/Exe").raiz, QStringLiteral("/ab/"));     // 12 characters
  EXPECT_EQ(RutasDePrueba("/abc/Prog/Exe").raiz, QStringLiteral("/abc/"));   // 13
  EXPECT_EQ(RutasDePrueba("/abcd/Prog/Exe").raiz, QStringLiteral("/abcd/"));  // 14
  // Any folder name starting with "Prog" marks the root; the program folder is its own.
  EXPECT_EQ(RutasDePrueba("/r/Programas/Exe").raiz, QStringLiteral("/r/"));
  EXPECT_EQ(RutasDePrueba("/r/Programas/Exe").carpetaPrograma, QStringLiteral("/r/Programas/"));
}

TEST_F(Rutas, WithoutProgTheRootIsNeverTheCurrentFolder) {
  folder("elsewhere/bin");
  const RutasPrueba r = RutasDePrueba(root() + "elsewhere/bin");
  EXPECT_FALSE(r.raizEncontrada);
  EXPECT_EQ(r.raiz, root());  // two levels up, where the normal layout puts it
  EXPECT_TRUE(QDir::isAbsolutePath(r.carpetaPref));
}

TEST_F(Rutas, TheHubTakesTheLastFolderHoldingProg) {
  folder("Prog");
  folder("Prog2");
  // In plain character-code order this name comes after "Prog2", yet it must not be the one
  // chosen.
  folder("aProgram");
  folder("prog3");  // the match is case-sensitive
  const RutasRaiz r = RutasDeRaiz(root());
  EXPECT_TRUE(r.programaEncontrado);
  EXPECT_EQ(r.raiz, root());
  EXPECT_EQ(r.carpetaPrograma, root() + "Prog2/");
  EXPECT_EQ(r.carpetaPref, root() + "Pref/");
  EXPECT_EQ(r.carpetaBinaural, root() + "Binaural");
  EXPECT_EQ(r.carpetaVideo, root() + "Video");
  // This path keeps the fixed name "Prog" even though the program folder found is Prog2.
  EXPECT_EQ(r.carpetaEstereoGabor, root() + "Prog/VEQ-stereoGabor/");
  EXPECT_EQ(r.carpetaCopias, root() + "BackUp");
  // With neither results folder on disk the hub falls back to Resul, whereas a test program falls
  // back to Resultados.
  EXPECT_EQ(r.carpetaResultados("Campo"), root() + "Resul/Campo");
}

TEST_F(Rutas, TheHubWithoutAProgFolderStillGivesAnAbsolutePath) {
  folder("Pref");
  const RutasRaiz r = RutasDeRaiz(dir_.path());
  EXPECT_FALSE(r.programaEncontrado);
  EXPECT_EQ(r.carpetaPrograma, root() + "Prog/");
}

TEST(NombreSeguro, RefusesWhatCouldLeaveTheFolder) {
  struct Case {
    QString name;
    bool safe;      // NombreSeguro: IDs and typed names
    bool safeFile;  // NombreArchivoSeguro: built file names
  };
  // NombreArchivoSeguro accepts whatever NombreSeguro does, plus parentheses and an inner "..", as
  // in "a..b". Both refuse separators of either kind, quotes, control characters, the empty name
  // and the names "." and "..".
  const Case cases[] = {
      {QStringLiteral("1234"), true, true},
      {QStringLiteral("Juan_Pérez-2"), true, true},
      {QStringLiteral("a b"), true, true},
      {QStringLiteral("1234(2024-01-05)09h07mDR1"), false, true},
      {QString(), false, false},
      {QStringLiteral("."), false, false},
      {QStringLiteral(".."), false, false},
      {QStringLiteral("a..b"), false, true},
      {QStringLiteral("../x"), false, false},
      {QStringLiteral("a/b"), false, false},
      {QStringLiteral("a\\b"), false, false},
      {QStringLiteral("say\"x"), false, false},
      {QStringLiteral("tab\there"), false, false},
      {QStringLiteral("nl\n"), false, false},
      {QString(QChar(0)), false, false},
      {QStringLiteral("\u0085"), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NombreSeguro(c.name), c.safe) << c.name.toStdString();
    EXPECT_EQ(NombreArchivoSeguro(c.name), c.safeFile) << c.name.toStdString();
  }
}

}  // namespace
