// The hub's own preference files: their bytes, their read-back and their older forms.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/numeros.h"
#include "hub/preferencias_hub.h"
#include "platform/files.h"

namespace veq {
namespace {

// The point is made the decimal separator before each test and the setting is undone afterwards,
// so numbers such as 40.2 have one known spelling whatever the machine's locale. The files live in
// a temporary folder that goes with the fixture.
class Preferencias : public ::testing::Test {
 protected:
  void SetUp() override { FijaSeparadorDecimal(QLatin1Char('.')); }
  void TearDown() override { RestableceSeparadorDecimal(); }
  QString ruta(const char* nombre) { return dir_.path() + QLatin1Char('/') + QLatin1String(nombre); }
  // A failed assertion here leaves only this helper: the failure is recorded, but the calling test
  // runs on.
  void escribe(const char* nombre, const QByteArray& b) { ASSERT_TRUE(platform::replaceAtomically(ruta(nombre), b)); }
  QTemporaryDir dir_;
};

TEST_F(Preferencias, PrefeVEQTIdaYVuelta) {
  PreferenciasHub p;
  p.ancho = 40.2f;
  p.pulgadas = true;
  p.idioma = 1;
  p.enterosGuardados = {17, 18, 0};
  p.cabecera = QStringLiteral("Clínica");
  ASSERT_TRUE(GrabaPrefeVEQT(ruta("PrefeVEQT"), p, QDate(2024, 3, 1)));
  EXPECT_TRUE(platform::readAll(ruta("PrefeVEQT"))->startsWith("\"40.2\",\"57\",#TRUE#,1,\"2024-03-01\"\r\n"));
  EXPECT_TRUE(platform::readAll(ruta("PrefeVEQT"))->contains("\"14.33\",17,18,0\r\n"));
  EXPECT_EQ(LeePrefeVEQT(ruta("PrefeVEQT")), p);
  // Written on a machine whose separator is the comma.
  EXPECT_TRUE(BytesPrefeVEQT(p, QDate(2024, 3, 1), QLatin1Char(',')).startsWith("\"40,2\",\"57\","));
  // The separator in force is still the point, so this read passes only if the reader takes "40,2"
  // and "40.2" as the same width.
  escribe("coma", BytesPrefeVEQT(p, QDate(2024, 3, 1), QLatin1Char(',')));
  EXPECT_EQ(LeePrefeVEQT(ruta("coma")), p);
}

TEST_F(Preferencias, PrefeVEQTDeCuatroLineasYDanado) {
  // The older form ends after the fourth line and has no limits, so those must come from a default
  // PreferenciasHub. The "x" where the date goes does not make the file unreadable.
  escribe("cuatro", "\"90\",\"50\",#FALSE#,0,\"x\"\r\n0,70,2,40,800,400\r\n\"14.33\",18,18,0\r\n\"VEQ Ovrin\"\r\n");
  const std::optional<PreferenciasHub> p = LeePrefeVEQT(ruta("cuatro"));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->ancho, 90.0f);
  EXPECT_EQ(p->pulsos, 70);
  EXPECT_EQ(p->limites, PreferenciasHub{}.limites);
  // Each entry departs from the accepted file above in one respect, for instance a width that is
  // no number, two lines instead of four, or extra lines that do not complete the newer form.
  const char* danados[] = {
      "\"ancho\",\"50\",#FALSE#,0,\"x\"\r\n0,70,2,40,800,400\r\n\"14.33\",18,18,0\r\n\"VEQ Ovrin\"\r\n",
      "\"90\",\"50\",#FALSE#,0,\"x\"\r\n0,70,2,40,800,400\r\n",
      "\"90\",\"50\",#FALSE#,0,\"x\"\r\n0,70,2,40,800,400\r\n\"14.33\",18,18,0\r\n\"VEQ Ovrin\"\r\n10,5000\r\n10\r\n",
      // Sizes no screen has, which Pref/Comunes could not take on.
      "\"999999999\",\"50\",#FALSE#,0,\"x\"\r\n0,70,2,40,800,400\r\n\"14.33\",18,18,0\r\n\"VEQ Ovrin\"\r\n",
      "\"90\",\"0\",#FALSE#,0,\"x\"\r\n0,70,2,40,800,400\r\n\"14.33\",18,18,0\r\n\"VEQ Ovrin\"\r\n",
      // A tempo step, pitch or beep length Pref/Comunes could not take on.
      "\"90\",\"50\",#FALSE#,0,\"x\"\r\n0,70,99999,40,800,400\r\n\"14.33\",18,18,0\r\n\"VEQ Ovrin\"\r\n",
      "\"90\",\"50\",#FALSE#,0,\"x\"\r\n0,70,2,40,800,-40000\r\n\"14.33\",18,18,0\r\n\"VEQ Ovrin\"\r\n",
      "\"90\",\"50\",#FALSE#,0,\"x\"\r\n0,70,2,-1,800,400\r\n\"14.33\",18,18,0\r\n\"VEQ Ovrin\"\r\n",
  };
  for (const char* d : danados) {
    escribe("danado", d);
    EXPECT_FALSE(LeePrefeVEQT(ruta("danado"))) << d;
  }
  // A missing file gives the same empty result as a damaged one.
  EXPECT_FALSE(LeePrefeVEQT(ruta("no existe")));
}

TEST_F(Preferencias, PrefeCampoGuardaLoLeido) {
  const QByteArray propio =
      "40,4,4,3.5,3,40,5\r\n0.1,1.5,1.3,0.4,2.5,\"1011\"\r\n\"11000\",0,0,0,1,1,3,15,1.5\r\n"
      "\"205-0-55\",200,210,220,3,1,2\r\n1,2,3,4,5\r\n";
  escribe("campo", propio);
  const std::optional<PreferenciasCampo> c = LePrefeCampo(ruta("campo"));
  ASSERT_TRUE(c);
  // The grey level is the first number of "205-0-55".
  EXPECT_EQ(c->nivelGris(), 205);
  EXPECT_EQ(c->niveles, (std::array<int, 3>{200, 210, 220}));
  // The comparison covers the whole file, so values that no expectation names, such as the last
  // row, must also survive reading and writing.
  EXPECT_EQ(BytesPrefeCampo(*c), propio);
  EXPECT_EQ(PreferenciasCampo{}.nivelGris(), 50);
  escribe("corto", "40,4,4,3.5,3,40,5\r\n");
  EXPECT_FALSE(LePrefeCampo(ruta("corto")));
}

TEST_F(Preferencias, CUE) { EXPECT_EQ(BytesCUE(), QByteArray("0,0\r\n")); }

}  // namespace
}  // namespace veq
