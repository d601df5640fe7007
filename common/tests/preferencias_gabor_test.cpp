// Pref/PrefeOvrin and Pref/Fuentes: their bytes, their read-back and their older forms.
#include "common/preferencias_gabor.h"

#include <gtest/gtest.h>

#include "common/fuentes.h"
#include "common/numeros.h"
#include "common/tests/support_archivos.h"
#include "platform/files.h"

namespace veq {
namespace {

// The edge fraction is stored as text, so the decimal separator is pinned to a point before each
// test. It is shared state, and TearDown restores it even after a failed ASSERT, so later tests
// are unaffected.
class PreferenciasGaborTest : public prueba::CarpetaTemporalTest {
 protected:
  void SetUp() override { FijaSeparadorDecimal(QLatin1Char('.')); }
  void TearDown() override { RestableceSeparadorDecimal(); }
  QString ruta(const char* nombre) { return dir_.filePath(QLatin1String(nombre)); }
  void escribe(const char* nombre, const QByteArray& b) { Escribe(nombre, b); }
};

TEST_F(PreferenciasGaborTest, PrefeOvrinYSuFormaAntigua) {
  PreferenciasGabor g;
  g.paciente = QStringLiteral("P7");
  g.borde = 0.25f;
  g.fondo = {90, 80, 70};
  ASSERT_TRUE(GrabaPrefeOvrin(ruta("PrefeOvrin"), g));
  // An empty optional never equals a value, so this also fails if the file cannot be read.
  EXPECT_EQ(LePrefeOvrin(ruta("PrefeOvrin")), g);
  // The older form ends after three rows of three numbers, which fill the first anaglyph in file
  // order. The second anaglyph, the background and the limits then take their defaults. The
  // fraction may lack its leading zero.
  escribe("antiguo", "\"A1\",\".2\",20\r\n1,2,3\r\n4,5,6\r\n7,8,9\r\n");
  const std::optional<PreferenciasGabor> a = LePrefeOvrin(ruta("antiguo"));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->paciente, QStringLiteral("A1"));
  EXPECT_EQ(a->borde, 0.2f);
  EXPECT_EQ(a->anaglifo[0], (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(a->anaglifo[1], (std::array<int, 9>{180, 10, 40, 0, 255, 102, 255, 204, 102}));
  EXPECT_EQ(a->fondo, (ColorRGB{100, 100, 100}));
  EXPECT_EQ(a->limites, PreferenciasGabor{}.limites);
  // Text is stored between quotes, so an ID holding one is refused before a file is created.
  g.paciente = QStringLiteral("a\"b");
  EXPECT_FALSE(GrabaPrefeOvrin(ruta("comilla"), g));
  EXPECT_FALSE(platform::exists(ruta("comilla")));
}

// The patient ID goes on into the hand-over and the edge fraction into every Gabor patch: a
// file holding what no screen sets is damaged, and nothing of the kind is written.
TEST_F(PreferenciasGaborTest, PrefeOvrinFueraDeSusLimites) {
  // A valid tail, so in the first four cases the fault can lie only in the first line.
  const QByteArray resto = "1,2,3\r\n4,5,6\r\n7,8,9\r\n";
  // An overlong ID, an ID with a slash, a fraction above and one below the range, and a colour
  // value of 600. They parse as text and numbers, hence a range error and not a type error.
  const QByteArray danados[] = {
      "\"" + QByteArray(10000, '7') + "\",\".2\",20\r\n" + resto,
      "\"1/2\",\".2\",20\r\n" + resto,
      "\"A1\",\"1.5\",20\r\n" + resto,
      "\"A1\",\"-0.1\",20\r\n" + resto,
      "\"A1\",\".2\",20\r\n1,2,3\r\n4,5,600\r\n7,8,9\r\n",
  };
  for (const QByteArray& d : danados) {
    escribe("danado", d);
    FalloLectura fallo;
    EXPECT_FALSE(LePrefeOvrin(ruta("danado"), &fallo)) << d.left(30).constData();
    EXPECT_EQ(fallo.tipo, ErrorLectura::FueraDeRango) << fallo.detalle.toStdString();
  }
  escribe("vacio", "\"\",\".2\",20\r\n" + resto);  // nobody was current
  EXPECT_TRUE(LePrefeOvrin(ruta("vacio")));

  PreferenciasGabor g;
  g.paciente = QString(10000, u'7');
  QString error;
  EXPECT_FALSE(GrabaPrefeOvrin(ruta("largo"), g, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("patient ID"))) << error.toStdString();
  g.paciente = QStringLiteral("7");
  // The ID is valid again here, which leaves the fraction as the sole reason for refusal.
  g.borde = 2;
  EXPECT_FALSE(GrabaPrefeOvrin(ruta("largo"), g));
  EXPECT_FALSE(platform::exists(ruta("largo")));
}

TEST_F(PreferenciasGaborTest, Fuentes) {
  QStringList f = FuentesDefecto();
  ASSERT_EQ(f.size(), NumeroFuentes);
  // The callback tells whether a font is installed. The result is false when all are found and
  // true once one default, here Georgia, is missing.
  EXPECT_FALSE(CompruebaFuentes(f, [](const QString&) { return true; }));
  EXPECT_TRUE(CompruebaFuentes(f, [](const QString& n) { return n != QStringLiteral("Georgia"); }));
  EXPECT_EQ(f[6], QStringLiteral("Arial"));
  EXPECT_TRUE(BytesFuentes(FuentesDefecto()).startsWith("\"Arial\"\r\n\"Courier New\"\r\n"));
  // One line per font, the last one ended too.
  EXPECT_EQ(BytesFuentes(FuentesDefecto()).count("\r\n"), 16);
  // Read back in order; a short list is refused whole.
  ASSERT_TRUE(GrabaFuentes(ruta("Fuentes"), f));
  EXPECT_EQ(LeeFuentes(ruta("Fuentes")), f);
  // The count of fonts is fixed and not stored, so two names run into the end of the file.
  escribe("corto", "\"Arial\"\r\n\"Tahoma\"\r\n");
  FalloLectura fallo;
  EXPECT_FALSE(LeeFuentes(ruta("corto"), &fallo));
  EXPECT_EQ(fallo.tipo, ErrorLectura::FinDeArchivo);
  EXPECT_FALSE(LeeFuentes(ruta("no existe")));
  f[0] = QStringLiteral("A\"rial");
  EXPECT_FALSE(GrabaFuentes(ruta("comilla"), f));
  EXPECT_FALSE(platform::exists(ruta("comilla")));
}

}  // namespace
}  // namespace veq
