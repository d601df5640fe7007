/*
 * Checks the store of common settings in both directions: a ConfigComunes is turned into bytes or
 * saved, read back, and compared as a whole structure or byte by byte. The decimal separator is
 * state of the whole process, so tests that depend on it set it first and the fixture puts it back
 * afterwards. Files live in a temporary folder that belongs to each test, apart from the fixture
 * and installed files, which are only read. Refusals are checked on both sides: the reader must
 * name the kind of failure, and the writer must leave the previous file as it was.
 */
#include "common/config_comunes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/numeros.h"
#include "platform/files.h"

namespace veq {
namespace {

// A file that can't be read gives an empty array, the same as an empty file, so compare the result
// with content that isn't empty.
QByteArray Lee(const QString& ruta) { return platform::readAll(ruta).value_or(QByteArray()); }

class ConfigComunesTest : public ::testing::Test {
 protected:
  // Without this, a comma set by one test would still be in force for the next test in the same
  // process.
  void TearDown() override { RestableceSeparadorDecimal(); }
  // The name is fixed and the file is truncated, so a second call in one test replaces the first
  // file. The bytes reach the disk when `f` is destroyed on return, before the caller reads the
  // path.
  QString Escribe(const QByteArray& bytes) {
    const QString ruta = dir_.filePath(QStringLiteral("Comunes"));
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return ruta;
  }
  QTemporaryDir dir_;
};

// 14.5 and 8.25 are exact in binary, but 1.777778 is not: it comes back equal only if the written
// text keeps enough digits for a single.
ConfigComunes Ejemplo() {
  ConfigComunes c;
  c.anchoPantalla = 14.5f;
  c.altoPantalla = 8.25f;
  c.pulgadas = true;
  c.idioma = 2;
  c.doctor = QStringLiteral("D07");
  c.proporcion = 1.777778f;
  c.tempo = 72;
  c.pasoTempo = 5;
  c.duracionPitido = 80;
  c.tonoAlto = 1200;
  c.tonoBajo = 300;
  return c;
}

// Ties three things together: the defaults in the structure, the fixture's bytes and the installed
// file. Changing a default means changing both files too.
TEST_F(ConfigComunesTest, NewHubDefaultsAreByteExactAndInstalled) {
  const QByteArray esperado = platform::readAll(QStringLiteral(VEQ_FIXTURES "/Comunes_nuevo")).value();
  EXPECT_EQ(BytesConfigComunes(ConfigComunes{}, u'.'), esperado);
  // The installed file is the new hub's with language 0.
  const QString instalado = QStringLiteral(VEQ_DATA_DIR "/root/Pref/Comunes");
  EXPECT_EQ(Lee(instalado), esperado);
  EXPECT_EQ(LeeConfigComunes(instalado), ConfigComunes{});
}

TEST_F(ConfigComunesTest, NumberTextsUseTheWritersSeparatorAndReadOnEitherMachine) {
  // Sizes and proportion are quoted texts that carry the separator, while the tempo and the whole
  // numbers after it are bare.
  EXPECT_EQ(BytesConfigComunes(Ejemplo(), u','),
            QByteArray("\"14,5\",\"8,25\",#TRUE#,2,\"D07\"\r\n\"1,777778\",72,5,80,1200,300\r\n"));
  for (const QChar escritor : {QChar(u'.'), QChar(u',')}) {
    for (const QChar lector : {QChar(u'.'), QChar(u',')}) {
      FijaSeparadorDecimal(escritor);
      const QString ruta = dir_.filePath(QStringLiteral("Comunes"));
      QString error;
      ASSERT_TRUE(GrabaConfigComunes(ruta, Ejemplo(), &error)) << error.toStdString();
      // Proves that the separator really reached the file; otherwise the four writer and reader
      // pairs could all pass with a point.
      EXPECT_EQ(Lee(ruta).contains("\"14,5\""), escritor == u',');
      FijaSeparadorDecimal(lector);
      FalloLectura fallo;
      EXPECT_EQ(LeeConfigComunes(ruta, &fallo), Ejemplo()) << fallo.detalle.toStdString();
    }
  }
}

// Readers convert every flag item as text: bare and quoted mean the same; numbers as texts or
// bare read alike, and the tempo keeps its fraction (the test programs hold a single).
TEST_F(ConfigComunesTest, ItemsReadInEitherForm) {
  FijaSeparadorDecimal(u'.');
  // The text also ends its first line with a lone line feed, leaves the last line without an end
  // and writes 0.5 as ".5"; none of these may be refused.
  const auto leida = LeeConfigComunes(
      Escribe("102,\"57\",\"#TRUE#\",1,\"\"\n\".5\",60.5,1,50,900,500"));
  ASSERT_TRUE(leida);
  EXPECT_TRUE(leida->pulgadas);
  EXPECT_FLOAT_EQ(leida->anchoPantalla, 102);
  EXPECT_FLOAT_EQ(leida->proporcion, 0.5f);
  EXPECT_FLOAT_EQ(leida->tempo, 60.5f);
  EXPECT_EQ(leida->idioma, 1);
}

TEST_F(ConfigComunesTest, DamagedFilesAreRefused) {
  FijaSeparadorDecimal(u'.');
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    ErrorLectura esperado;
  };
  // Each row spoils one thing in a file that is otherwise well formed, except the empty one. An
  // item that can't be converted is TipoErroneo, and one that converts but lies outside its limits
  // is FueraDeRango: "wide" against 1e40, which no single can hold. The last row gives its length,
  // 44, because the zero byte would otherwise end the text early.
  const Caso casos[] = {
      {"second line missing", "\"102\",\"57\",#FALSE#,0,\"\"\r\n", ErrorLectura::FinDeArchivo},
      {"last item missing", "\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900\r\n", ErrorLectura::FinDeArchivo},
      {"empty file", "", ErrorLectura::FinDeArchivo},
      {"width not a number", "\"wide\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n", ErrorLectura::TipoErroneo},
      {"two separators", "\"1,234.5\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n", ErrorLectura::TipoErroneo},
      {"width beyond a single", "\"1e40\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n", ErrorLectura::FueraDeRango},
      {"flag not a flag", "\"102\",\"57\",maybe,0,\"\"\r\n\"1\",60,1,50,900,500\r\n", ErrorLectura::TipoErroneo},
      {"language in letters", "\"102\",\"57\",#FALSE#,es,\"\"\r\n\"1\",60,1,50,900,500\r\n", ErrorLectura::TipoErroneo},
      {"negative language", "\"102\",\"57\",#FALSE#,-1,\"\"\r\n\"1\",60,1,50,900,500\r\n", ErrorLectura::FueraDeRango},
      {"huge beep length", "\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,99999999999,900,500\r\n", ErrorLectura::FueraDeRango},
      {"pitch beyond 16 bits", "\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,40000,500\r\n", ErrorLectura::FueraDeRango},
      // Sizes no screen has: the stimuli would not show at all.
      {"width far too large", "\"999999999\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n", ErrorLectura::FueraDeRango},
      {"height 0", "\"102\",\"0\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n", ErrorLectura::FueraDeRango},
      {"negative width", "\"-102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n", ErrorLectura::FueraDeRango},
      {"doctor's ID a path", "\"102\",\"57\",#FALSE#,0,\"../D1\"\r\n\"1\",60,1,50,900,500\r\n", ErrorLectura::FueraDeRango},
      {"control byte", QByteArray("\"102\",\"5\x00\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n", 44), ErrorLectura::NoEsTexto},
  };
  for (const Caso& caso : casos) {
    FalloLectura fallo;
    EXPECT_FALSE(LeeConfigComunes(Escribe(caso.bytes), &fallo)) << caso.nombre;
    EXPECT_EQ(fallo.tipo, caso.esperado) << caso.nombre << ": " << fallo.detalle.toStdString();
    EXPECT_FALSE(fallo.detalle.isEmpty()) << caso.nombre;
  }
  // A missing file must be told apart from an empty one, which gives FinDeArchivo above.
  FalloLectura fallo;
  EXPECT_FALSE(LeeConfigComunes(dir_.filePath(QStringLiteral("missing")), &fallo));
  EXPECT_EQ(fallo.tipo, ErrorLectura::NoAbre);
}

TEST_F(ConfigComunesTest, WriterRefusesWhatCannotBeReadBackAndKeepsTheOldFile) {
  // This content isn't a valid settings file, so any write that got through would show in the
  // comparison further down.
  const QString ruta = Escribe("old");
  ConfigComunes comilla;
  // A quote would close the quoted item early when the file is read back.
  comilla.doctor = QStringLiteral("D\"1");
  ConfigComunes idioma;
  idioma.idioma = -3;
  ConfigComunes tono;
  tono.tonoBajo = 70000;
  QString error;
  EXPECT_FALSE(GrabaConfigComunes(ruta, comilla, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(GrabaConfigComunes(ruta, idioma));
  EXPECT_FALSE(GrabaConfigComunes(ruta, tono));
  ConfigComunes ajeno;
  ajeno.doctor = QStringLiteral("Ω");
  EXPECT_FALSE(GrabaConfigComunes(ruta, ajeno));
  ConfigComunes ruta_doctor;
  ruta_doctor.doctor = QStringLiteral("a/b");
  EXPECT_FALSE(GrabaConfigComunes(ruta, ruta_doctor));
  // One value below the lowest size and one above the highest. The message is checked as well, so
  // that a refusal for some other reason doesn't pass.
  for (const float tamano : {0.5f, 10001.0f}) {
    ConfigComunes pantalla;
    pantalla.altoPantalla = tamano;
    EXPECT_FALSE(GrabaConfigComunes(ruta, pantalla, &error)) << tamano;
    EXPECT_TRUE(error.contains(QStringLiteral("screen size"))) << error.toStdString();
  }
  // The edges themselves are sizes a screen may have.
  ConfigComunes bordes;
  // Both limits are inclusive. This file gets its own name so that `ruta` still holds the old
  // bytes for the next check.
  bordes.anchoPantalla = TamanoPantallaMinimo;
  bordes.altoPantalla = TamanoPantallaMaximo;
  EXPECT_TRUE(GrabaConfigComunes(dir_.filePath(QStringLiteral("bordes")), bordes));
  EXPECT_EQ(Lee(ruta), QByteArray("old"));
  // A folder that does not exist: reported, not silently skipped.
  EXPECT_FALSE(GrabaConfigComunes(dir_.filePath(QStringLiteral("no/such/Comunes")), ConfigComunes{}, &error));
}

}  // namespace
}  // namespace veq
