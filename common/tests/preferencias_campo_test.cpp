#include "common/preferencias_campo.h"

#include <gtest/gtest.h>

#include <QDir>

#include "common/numeros.h"
#include "common/tests/support_archivos.h"
#include "platform/files.h"

namespace veq {
namespace {

QString Fixture(const char* nombre) {
  return QStringLiteral(VEQ_FIXTURES "/campo/") + QString::fromLatin1(nombre);
}
using prueba::Lee;

class PreferenciasCampoTest : public prueba::CarpetaTemporalTest {
 protected:
  QString Escribe(const QByteArray& bytes) { return CarpetaTemporalTest::Escribe(QStringLiteral("PrefeCampo"), bytes); }
  QString ruta_ = dir_.filePath(QStringLiteral("PrefeCampo"));
};

const QByteArray kDefectos =
    "40,4,4,3.5,3,40,5\r\n"
    "0.1,1.5,1.3,0.4,2.5,\"1011\"\r\n"
    "\"11000\",0,0,0,1,1,3,15,1.5\r\n"
    "50,255,255,255,1,2,3\r\n"
    "12632256,8454016,8421631,16744576,8421504\r\n";

TEST_F(PreferenciasCampoTest, FieldTestsFileIsReadAndNeverRewritten) {
  const QByteArray original = Lee(Fixture("PrefeCampo_prueba"));
  Escribe(original);
  QString error;
  const PreferenciasCampo p = CargaPrefeCampo(ruta_, &error);
  EXPECT_TRUE(error.isEmpty());
  EXPECT_FALSE(p.porDefecto);
  EXPECT_EQ(p.modeloGris, QStringLiteral("205-0-55"));
  EXPECT_EQ(p.nivelGris(), 205);
  EXPECT_EQ(p.linea1[3], QStringLiteral("3,5"));  // from a machine with a decimal comma
  EXPECT_EQ(LeeNumero(p.linea1[3]), 3.5);
  EXPECT_EQ(p.colores[2], 8421631);
  EXPECT_EQ(Lee(ruta_), original);
  // The editing limits after the fifth line go back unchanged with the record.
  EXPECT_TRUE(BytesPrefeCampo(p).endsWith(original.mid(original.indexOf("20,1"))));
}

// Lines 1 to 3 are the field test's to judge: a text there (an empty working distance, which
// the field test takes as 40 cm) never makes the hub replace the file.
TEST_F(PreferenciasCampoTest, TextsInTheFirstThreeLinesKeepTheFile) {
  QByteArray propio = Lee(Fixture("PrefeCampo_prueba"));
  propio.replace("\"40\",\"4\",\"4\"", "\"\",\"4\",\"4\"");
  propio.replace("\"15\",\"1.5\"", "\"lejos\",\"1.5\"");
  Escribe(propio);
  const PreferenciasCampo p = CargaPrefeCampo(ruta_);
  EXPECT_FALSE(p.porDefecto);
  EXPECT_EQ(p.linea1[0], QString());
  EXPECT_EQ(p.linea3[6], QStringLiteral("lejos"));
  EXPECT_EQ(Lee(ruta_), propio);
}

// The field test writes its own form: lines 1 and 2, the measurement digits, the blind-spot
// centre and the grey model quoted, p13 to p18 bare; its file comes back byte for byte.
TEST_F(PreferenciasCampoTest, FieldTestsFormComesBackByteForByte) {
  const QByteArray original = Lee(Fixture("PrefeCampo_prueba"));
  const std::optional<PreferenciasCampo> p = LePrefeCampo(Escribe(original));
  ASSERT_TRUE(p);
  EXPECT_EQ(BytesPrefeCampo(*p, FormaPrefeCampo::Prueba), original);
  // Without the limit lines the test writes five lines only.
  PreferenciasCampo sinLimites = *p;
  sinLimites.resto.clear();
  EXPECT_EQ(BytesPrefeCampo(sinLimites, FormaPrefeCampo::Prueba), original.left(original.indexOf("20,1")));
  // The hub's defaults in the test's form.
  EXPECT_EQ(BytesPrefeCampo(PreferenciasCampo{}, FormaPrefeCampo::Prueba),
            QByteArray("\"40\",\"4\",\"4\",\"3.5\",\"3\",\"40\",\"5\"\r\n"
                       "\"0.1\",\"1.5\",\"1.3\",\"0.4\",\"2.5\",\"1011\"\r\n"
                       "\"11000\",0,0,0,1,1,3,\"15\",\"1.5\"\r\n"
                       "\"50\",255,255,255,1,2,3\r\n"
                       "12632256,8454016,8421631,16744576,8421504\r\n"));
}

TEST_F(PreferenciasCampoTest, TextsThatCannotBeStoredAreRefusedWithoutWriting) {
  for (const QString& t : {QStringLiteral("1\"0"), QStringLiteral("\u0141")}) {
    PreferenciasCampo p;
    p.linea1[0] = t;
    QString error;
    EXPECT_FALSE(GrabaPrefeCampo(ruta_, p, &error)) << t.toStdString();
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(platform::exists(ruta_));
  }
}

TEST_F(PreferenciasCampoTest, EditingLimitsOfTheFirstElevenRows) {
  LimitesPrefeCampo limites;
  // None in the file: the built-in limits.
  EXPECT_EQ(LeeLimitesPrefeCampo(PreferenciasCampo{}, limites), EstadoLimitesCampo::Ninguno);
  EXPECT_EQ(limites[0], (LimiteFilaCampo{12, 3}));
  EXPECT_EQ(limites[5], (LimiteFilaCampo{10, 0}));
  EXPECT_EQ(limites[10], (LimiteFilaCampo{20, 1}));
  EXPECT_EQ(LimiteCampoDefecto(11), (LimiteFilaCampo{20, 1}));
  EXPECT_EQ(LimiteCampoDefecto(12), (LimiteFilaCampo{10, -2}));
  EXPECT_EQ(LimiteCampoDefecto(21), (LimiteFilaCampo{100, 0}));

  // Eleven pairs after the fifth line replace rows 0 to 10.
  std::optional<PreferenciasCampo> p = LePrefeCampo(Escribe(Lee(Fixture("PrefeCampo_prueba"))));
  ASSERT_TRUE(p);
  EXPECT_EQ(LeeLimitesPrefeCampo(*p, limites), EstadoLimitesCampo::Leidos);
  EXPECT_EQ(limites[0], (LimiteFilaCampo{20, 1}));
  EXPECT_EQ(limites[10], (LimiteFilaCampo{10, 1}));

  // Row 0 holds at most 23 meridians.
  PreferenciasCampo muchos = *p;
  muchos.resto.replace(0, 4, "30,3");
  EXPECT_EQ(LeeLimitesPrefeCampo(muchos, limites), EstadoLimitesCampo::Leidos);
  EXPECT_EQ(limites[0], (LimiteFilaCampo{23, 3}));

  // A short or lettered list is damaged and gives the built-in limits.
  for (const QByteArray& resto : {QByteArray("20,1\r\n19,1\r\n"), QByteArray(p->resto).replace("15,1", "15,x")}) {
    PreferenciasCampo danado = *p;
    danado.resto = resto;
    EXPECT_EQ(LeeLimitesPrefeCampo(danado, limites), EstadoLimitesCampo::Danados) << resto.constData();
    EXPECT_EQ(limites[0], (LimiteFilaCampo{12, 3}));
  }
}

TEST_F(PreferenciasCampoTest, HubsOlderFormReadsWithABareGrey) {
  Escribe(kDefectos);
  const std::optional<PreferenciasCampo> p = LePrefeCampo(ruta_);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->nivelGris(), 50);
  EXPECT_EQ(BytesPrefeCampo(*p), kDefectos);
}

TEST_F(PreferenciasCampoTest, MissingFileIsWrittenWithTheDefaults) {
  CopiaDanada copia = CopiaDanada::Fallo;
  const PreferenciasCampo p = CargaPrefeCampo(ruta_, nullptr, &copia);
  EXPECT_TRUE(p.porDefecto);
  EXPECT_EQ(Lee(ruta_), kDefectos);
  EXPECT_EQ(copia, CopiaDanada::SinArchivo);
  EXPECT_FALSE(platform::exists(RutaCopiaDanada(ruta_)));
}

TEST_F(PreferenciasCampoTest, UnreadableFileIsReplacedKeepingItsLaterLines) {
  const QByteArray limites = "12,3\r\n20,1\r\n";
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    QByteArray resto;
  };
  QByteArray letras = kDefectos;
  letras.replace("50,255,255,255", "50,abc,255,255");
  const Caso casos[] = {
      {"only four lines", kDefectos.left(kDefectos.lastIndexOf("1263")), QByteArray()},
      {"a text where a level stands", letras + limites, limites},
      {"empty", QByteArray(), QByteArray()},
  };
  for (const Caso& c : casos) {
    Escribe(c.bytes);
    CopiaDanada copia = CopiaDanada::Fallo;
    const PreferenciasCampo p = CargaPrefeCampo(ruta_, nullptr, &copia);
    EXPECT_TRUE(p.porDefecto) << c.nombre;
    EXPECT_EQ(Lee(ruta_), kDefectos + c.resto) << c.nombre;
    // The damaged file is kept beside it, replacing the copy of the case before.
    EXPECT_EQ(copia, CopiaDanada::Guardada) << c.nombre;
    EXPECT_EQ(Lee(RutaCopiaDanada(ruta_)), c.bytes) << c.nombre;
  }
}

// A damaged file whose copy cannot be kept stays as it is: the defaults are not written.
TEST_F(PreferenciasCampoTest, WithoutItsCopyADamagedFileIsNotReplaced) {
  Escribe(QByteArray("dañado"));
  ASSERT_TRUE(QDir().mkdir(RutaCopiaDanada(ruta_)));  // a folder where the copy would go
  QString error;
  CopiaDanada copia = CopiaDanada::Guardada;
  const PreferenciasCampo p = CargaPrefeCampo(ruta_, &error, &copia);
  EXPECT_EQ(copia, CopiaDanada::Fallo);
  EXPECT_FALSE(p.porDefecto);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(Lee(ruta_), QByteArray("dañado"));
}

TEST_F(PreferenciasCampoTest, GreyLevelIsTheFirstNumberOfTheModel) {
  struct Caso {
    const char* modelo;
    int gris;
  };
  for (const Caso& c : {Caso{"205-0-55", 205}, Caso{"120-30", 120}, Caso{"50", 50}, Caso{"x", 0}, Caso{"", 0}}) {
    PreferenciasCampo p;
    p.modeloGris = QString::fromLatin1(c.modelo);
    EXPECT_EQ(p.nivelGris(), c.gris) << c.modelo;
  }
}

}  // namespace
}  // namespace veq
