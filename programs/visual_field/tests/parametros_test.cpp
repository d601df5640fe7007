// Pref/PrefeCampo as the field test reads and writes it, and its parameter rows.
#include "programs/visual_field/parametros_campo.h"

#include "common/numeros.h"
#include "common/rutas.h"
#include "platform/files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veq {
namespace {

// Fixes the decimal separator to "." before each test, so a comma in a file has to be understood
// from the file itself and not from the machine's setting. The setting is reached through free
// functions and outlives the fixture, so TearDown has to restore it for the tests that follow.
class PrefeCampoPrueba : public ::testing::Test {
 protected:
  void SetUp() override { FijaSeparadorDecimal('.'); }
  void TearDown() override { RestableceSeparadorDecimal(); }
  // Writes to the same name on each call, so a later file in one test replaces the earlier one.
  // The check is an EXPECT because gtest's ASSERT macros can't be used in a function that returns
  // a value.
  QString escribe(const QByteArray& bytes) {
    const QString ruta = dir_.path() + QStringLiteral("/PrefeCampo");
    EXPECT_TRUE(platform::replaceAtomically(ruta, bytes, nullptr));
    return ruta;
  }
  QTemporaryDir dir_;
};

// The part shared by several files. It ends in a line break so that a test can append its own
// fourth line, the one with the grey model, then kLinea5.
const QByteArray kLineas1a3 =
    "\"40\",\"6\",\"4\",\"3,5\",\"3\",\"25\",\"5\"\r\n"
    "\"0,1\",\"1,5\",\"1,3\",\"0,4\",\"2,5\",\"0110\"\r\n"
    "\"10100\",1,7,2,0,0,4,\"12\",\"2,5\"\r\n";
// The fifth line is required: a file that stops after four is taken as damaged.
const QByteArray kLinea5 = "12632256,8454016,8421631,16744576,8421504\r\n";

TEST_F(PrefeCampoPrueba, LeeElArchivoDelTestConComa) {
  const QString ruta = escribe(kLineas1a3 + "\"120-30\",200,150,100,3,1,2\r\n" + kLinea5);
  const LecturaParametros l = LeeParametrosCampo(ruta);
  ASSERT_FALSE(l.porDefecto);
  const ParametrosCampo& p = l.parametros;
  EXPECT_FLOAT_EQ(p.distancia, 40);
  EXPECT_FLOAT_EQ(p.valor[FilaMeridianos], 6);
  EXPECT_FLOAT_EQ(p.valor[FilaBlanco], 3.5f);  // written with "," and read on a "." machine
  EXPECT_FLOAT_EQ(p.valor[FilaVelocidad], 0.1f);
  // One digit per option, in order: "0110" gives 0, 1, 1, 0. The five measurement flags come from
  // "10100" in the same way.
  EXPECT_EQ(p.opciones, (std::array<int, 4>{0, 1, 1, 0}));
  EXPECT_EQ(p.medida, (std::array<int, 5>{1, 0, 1, 0, 0}));
  EXPECT_EQ(p.estatico, 1);
  EXPECT_EQ(p.p14, 7);
  EXPECT_EQ(p.filaColor, 2);
  EXPECT_EQ(p.color.fondo, 0);
  EXPECT_EQ(p.flash, 0);
  EXPECT_EQ(p.fijacion, 4);
  EXPECT_FLOAT_EQ(p.valor[FilaCiegoX], 12);
  EXPECT_FLOAT_EQ(p.valor[FilaCiegoY], 2.5f);
  // Two numbers are enough for a grey model; the third is worked out, here 135.
  EXPECT_EQ(p.color.gris, (ModeloGris{120, 30, 135}));
  EXPECT_EQ(p.color.niveles, (std::array<int, 3>{200, 150, 100}));
  EXPECT_EQ(p.color.ordenes, (std::array<int, 3>{3, 1, 2}));
  EXPECT_EQ(p.limites[0], LimiteCampoDefecto(0));  // no limit lines: the built-in limits
}

TEST_F(PrefeCampoPrueba, FormaDelHubYModelosDeGris) {
  // The hub's older form: every number bare, one grey number.
  const QString ruta = escribe(
      "40,4,4,3.5,3,40,5\r\n0.1,1.5,1.3,0.4,2.5,1011\r\n11000,0,0,0,1,1,3,15,1.5\r\n"
      "50,255,255,255,1,2,3\r\n" + kLinea5);
  const LecturaParametros l = LeeParametrosCampo(ruta);
  ASSERT_FALSE(l.porDefecto);
  EXPECT_EQ(l.parametros.color.gris, (ModeloGris{50, 0, 0}));
  EXPECT_EQ(l.parametros.opciones, (std::array<int, 4>{1, 0, 1, 1}));

  struct Caso {
    const char* texto;
    int cAntes;
    std::optional<ModeloGris> modelo;
  };
  // The second column is the third grey level held beforehand. Only the single-number form takes
  // it: "50" with 77 gives 50-0-77, while "120-30" with 9 still gives 135. Four parts, letters or
  // an empty text give no model.
  const Caso casos[] = {
      {"205-0-55", 0, ModeloGris{205, 0, 55}}, {"120-30", 9, ModeloGris{120, 30, 135}},
      {"50", 77, ModeloGris{50, 0, 77}},       {"1-2-3-4", 0, std::nullopt},
      {"a-0-55", 0, std::nullopt},             {"", 0, std::nullopt},
  };
  for (const Caso& c : casos) EXPECT_EQ(PartirModeloGris(QString::fromLatin1(c.texto), c.cAntes), c.modelo) << c.texto;
  EXPECT_EQ(TextoModeloGris({205, 0, 55}), QStringLiteral("205-0-55"));
}

TEST_F(PrefeCampoPrueba, DefectosCuandoNoSePuedeUsar) {
  struct Caso {
    const char* que;
    QByteArray bytes;
  };
  // Each case spoils one thing in an otherwise readable file. The second drops the first line of
  // kLineas1a3, up to its line break, and puts one with "x" as the third number in its place.
  const Caso casos[] = {
      {"four lines", kLineas1a3 + "\"205-0-55\",255,255,255,1,2,3\r\n"},
      {"letters for a size", "\"40\",\"6\",\"x\",\"3,5\",\"3\",\"25\",\"5\"\r\n" + kLineas1a3.mid(kLineas1a3.indexOf('\n') + 1) +
                                 "\"205-0-55\",255,255,255,1,2,3\r\n" + kLinea5},
      {"damaged grey model", kLineas1a3 + "\"205-x\",255,255,255,1,2,3\r\n" + kLinea5},
      {"a short limit line", kLineas1a3 + "\"205-0-55\",255,255,255,1,2,3\r\n" + kLinea5 + "12,3\r\n20\r\n"},
  };
  for (const Caso& c : casos) {
    const LecturaParametros l = LeeParametrosCampo(escribe(c.bytes));
    EXPECT_TRUE(l.porDefecto) << c.que;
    EXPECT_TRUE(l.danado) << c.que;
    EXPECT_EQ(l.parametros.color.gris, (ModeloGris{205, 0, 55})) << c.que;
    // The file says 6 meridians, so getting 4 shows that nothing read before the damage is kept.
    EXPECT_FLOAT_EQ(l.parametros.valor[FilaMeridianos], 4) << c.que;
  }
  const LecturaParametros falta = LeeParametrosCampo(dir_.path() + QStringLiteral("/Falta"));
  EXPECT_TRUE(falta.porDefecto);
  // A missing file also gives the defaults, but isn't reported as damaged.
  EXPECT_FALSE(falta.danado);
}

TEST_F(PrefeCampoPrueba, LimitesCentroYDistancia) {
  QByteArray limites;
  // Limit lines for rows 0 to 10, upper limit first: "30,0", "31,1" up to "40,10".
  for (int i = 0; i <= 10; ++i) limites += QByteArray::number(30 + i) + "," + QByteArray::number(i) + "\r\n";
  limites.replace("32,2", "5,5");  // equal limits of row 2: its built-in ones instead
  const QString ruta = escribe(
      "\"0,5\",\"6\",\"4\",\"3,5\",\"3\",\"25\",\"5\"\r\n\"0,1\",\"1,5\",\"1,3\",\"0,4\",\"2,5\",\"0110\"\r\n"
      "\"10100\",1,7,2,0,0,4,\"12\",\"0\"\r\n\"205-0-55\",255,255,255,1,2,3\r\n" + kLinea5 + limites);
  const LecturaParametros l = LeeParametrosCampo(ruta);
  ASSERT_FALSE(l.porDefecto);
  const ParametrosCampo& p = l.parametros;
  EXPECT_FLOAT_EQ(p.distancia, 40);  // below 1 cm: the default distance
  // The file has 12 and 0 for the blind spot's centre; the zero in Y brings back both default
  // coordinates, not just Y.
  EXPECT_FLOAT_EQ(p.valor[FilaCiegoX], 15);
  EXPECT_FLOAT_EQ(p.valor[FilaCiegoY], 1.5f);
  EXPECT_EQ(p.limites[0], (LimiteFilaCampo{23, 0}));  // more meridians than a result holds: 23
  EXPECT_EQ(p.limites[1], (LimiteFilaCampo{31, 1}));
  EXPECT_EQ(p.limites[2], LimiteCampoDefecto(2));
  EXPECT_EQ(p.limites[10], (LimiteFilaCampo{40, 10}));
  // The file's limit lines end at row 10, so the limits from here on don't come from it.
  EXPECT_EQ(p.limites[11], (LimiteFilaCampo{20, 1}));
  EXPECT_EQ(p.limites[12], (LimiteFilaCampo{10, -2}));
  EXPECT_EQ(p.limites[FilaDistancia], (LimiteFilaCampo{100, 0}));
}

TEST_F(PrefeCampoPrueba, GrabaEnSuFormaYVuelveALeer) {
  ParametrosCampo p;
  p.valor[FilaBlanco] = 2.5f;
  // Text kept from after the fifth line; it has to come out unchanged at the end of the file.
  p.resto = "12,3\r\n";
  const QString ruta = dir_.path() + QStringLiteral("/PrefeCampo");
  ASSERT_TRUE(GrabaParametrosCampo(ruta, p, ',', nullptr));
  const QByteArray bytes = *platform::readAll(ruta);
  // Decimal values are quoted, so that the comma in "2,5" can't be taken for a field separator.
  EXPECT_EQ(bytes,
            "\"40\",\"4\",\"4\",\"2,5\",\"3\",\"40\",\"5\"\r\n"
            "\"0,1\",\"1,5\",\"1,3\",\"0,4\",\"2,5\",\"1011\"\r\n"
            "\"11000\",0,0,0,1,1,3,\"15\",\"1,5\"\r\n"
            "\"205-0-55\",255,255,255,1,2,3\r\n"
            "12632256,8454016,8421631,16744576,8421504\r\n12,3\r\n");
  // The hub's reader takes the test's file as it stands, with its grey level.
  const std::optional<PreferenciasCampo> hub = LePrefeCampo(ruta);
  ASSERT_TRUE(hub);
  EXPECT_EQ(hub->nivelGris(), 205);
}

TEST(ParametrosCampo, RecorteYPasos) {
  ParametrosCampo p;
  EXPECT_FLOAT_EQ(RecortaFila(p, FilaMeridianos, 25), 12);
  EXPECT_FLOAT_EQ(RecortaFila(p, FilaMeridianos, 1), 3);
  EXPECT_FLOAT_EQ(RecortaFila(p, FilaCiegoY, -5), -2);
  float v = 0.4f;
  // 0.4 - 1 would be -0.6, so the row's lower limit, 0, is returned. The result isn't stored: v is
  // still 0.4 when the loop starts.
  EXPECT_FLOAT_EQ(PasoFila(p, FilaPresentacion, v, -1), 0);
  // Steps of 1 from 0.4 keep the fraction until 4.4 + 1 = 5.4 passes the upper limit and is held
  // at 5.
  for (float esperado : {1.4f, 2.4f, 3.4f, 4.4f, 5.0f}) {
    v = PasoFila(p, FilaPresentacion, v, 1);
    EXPECT_FLOAT_EQ(v, esperado);
  }
  EXPECT_FLOAT_EQ(PasoFila(p, FilaDistancia, 95, 1), 100);
  // The button's defaults differ from those of a new ParametrosCampo, whose third grey level is
  // 55.
  EXPECT_FLOAT_EQ(ParametrosDefectoBoton().color.gris.c, 50);
}

TEST(RutasCampo, CarpetasDelPrograma) {
  QTemporaryDir dir;
  const QString raiz = dir.path() + QStringLiteral("/Clinica/");
  ASSERT_TRUE(QDir().mkpath(raiz + QStringLiteral("Prog/Exe")));
  RutasPrueba r = RutasDePrueba(raiz + QStringLiteral("Prog/Exe"));
  EXPECT_EQ(r.raiz, raiz);
  EXPECT_EQ(r.carpetaPrograma, raiz + QStringLiteral("Prog/"));
  EXPECT_EQ(r.carpetaPref, raiz + QStringLiteral("Pref/"));
  // Neither results folder exists yet, and the name used is then Resultados.
  EXPECT_EQ(r.carpetaResultados(QStringLiteral("Campo")), raiz + QStringLiteral("Resultados/Campo"));
  // Both results roots: Resul is used.
  ASSERT_TRUE(QDir().mkpath(raiz + QStringLiteral("Resul")));
  ASSERT_TRUE(QDir().mkpath(raiz + QStringLiteral("Resultados")));
  // The paths are worked out again now that both folders exist, this time from a program folder
  // with a trailing slash, which must not change the root.
  r = RutasDePrueba(raiz + QStringLiteral("Prog/Exe/"));
  EXPECT_EQ(r.carpetaResultados(QStringLiteral("Campo")), raiz + QStringLiteral("Resul/Campo"));
}

}  // namespace
}  // namespace veq
