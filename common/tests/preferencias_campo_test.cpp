#include "common/preferencias_campo.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/files.h"

namespace veq {
namespace {

QString Fixture(const char* nombre) {
  return QStringLiteral(VEQ_FIXTURES "/campo/") + QString::fromLatin1(nombre);
}
QByteArray Lee(const QString& ruta) { return platform::readAll(ruta).value_or(QByteArray()); }

class PreferenciasCampoTest : public ::testing::Test {
 protected:
  QString Escribe(const QByteArray& bytes) {
    QFile f(ruta_);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return ruta_;
  }
  QTemporaryDir dir_;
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
  EXPECT_DOUBLE_EQ(p.linea1[3], 3.5);  // "3,5" from a machine with a decimal comma
  EXPECT_EQ(p.colores[2], 8421631);
  EXPECT_EQ(Lee(ruta_), original);
  // The editing limits after the fifth line go back unchanged with the record.
  EXPECT_TRUE(BytesPrefeCampo(p).endsWith(original.mid(original.indexOf("20,1"))));
}

TEST_F(PreferenciasCampoTest, HubsOlderFormReadsWithABareGrey) {
  Escribe(kDefectos);
  const std::optional<PreferenciasCampo> p = LePrefeCampo(ruta_);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->nivelGris(), 50);
  EXPECT_EQ(BytesPrefeCampo(*p), kDefectos);
}

TEST_F(PreferenciasCampoTest, MissingFileIsWrittenWithTheDefaults) {
  const PreferenciasCampo p = CargaPrefeCampo(ruta_);
  EXPECT_TRUE(p.porDefecto);
  EXPECT_EQ(Lee(ruta_), kDefectos);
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
    const PreferenciasCampo p = CargaPrefeCampo(ruta_);
    EXPECT_TRUE(p.porDefecto) << c.nombre;
    EXPECT_EQ(Lee(ruta_), kDefectos + c.resto) << c.nombre;
  }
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
