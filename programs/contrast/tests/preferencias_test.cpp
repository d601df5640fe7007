// Pref/PrefeCSF as the contrast test reads and writes it, and the installed CSFdefecto tables.
#include "programs/contrast/preferencias_csf.h"

#include "common/numeros.h"
#include "common/textos_plataforma.h"
#include "platform/files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veq {
namespace {

// Sets the decimal separator for the process, so it is fixed before each test and restored
// afterwards; otherwise results would depend on the machine and later tests would inherit the
// change.
class PrefeCSF : public ::testing::Test {
 protected:
  void SetUp() override { FijaSeparadorDecimal('.'); }
  void TearDown() override { RestableceSeparadorDecimal(); }
  // Every call writes the same path, so a returned path holds only the bytes of the latest call.
  // Read it before writing the next file.
  QString escribe(const QByteArray& bytes) {
    const QString ruta = dir_.path() + QStringLiteral("/PrefeCSF");
    EXPECT_TRUE(platform::replaceAtomically(ruta, bytes, nullptr));
    return ruta;
  }
  // The built-in values as GrabaPreferencias writes them, with a few items changed.
  static QByteArray Archivo(const PreferenciasCSF& p) {
    // The texts are written with a comma while the fixture sets the process to a point, so each
    // test that reads this file back also checks that the reader accepts the other separator.
    return BytesPreferenciasCSF(QStringLiteral("P1"), p, {53.1f, 29.9f, false}, QLatin1Char(','));
  }
  QTemporaryDir dir_;
};

// Cuts a file after its n-th line (CR LF ended).
QByteArray Lineas(const QByteArray& bytes, int n) {
  // Each turn moves pos just past the next line end, so the cut falls between lines and n = 0
  // gives an empty file. The file must have at least n lines.
  qsizetype pos = 0;
  for (int i = 0; i < n; ++i) pos = bytes.indexOf("\r\n", pos) + 2;
  return bytes.left(pos);
}

// Lines: 1 ID, 2..5 settings, 6 counts, 20 + 20 list lines, 5 × 21 block lines, 11 ranges, flags.
constexpr int kHastaBloques = 6 + 20 + 20 + 5 * 21;

TEST_F(PrefeCSF, BuiltInValuesOfTheTables) {
  const PreferenciasCSF p = ValoresIniciales();
  EXPECT_EQ(p.dato, (std::array<float, FilasCSF>{300, 6, 16, 3, 100, 180, 30, 1, 1}));
  EXPECT_EQ(p.numFrecuencias(), 20);
  EXPECT_EQ(p.numContrastes(), 20);
  EXPECT_FLOAT_EQ(p.frecuenciaLista(9), 6);
  EXPECT_FLOAT_EQ(p.contrasteLista(10), 4);
  EXPECT_FLOAT_EQ(p.contrastes[8].sensibilidad, 62.5f);  // as listed until a file is read
  EXPECT_FLOAT_EQ(p.bloque(1).contraste[ValorArriba], 0.67f);
  EXPECT_FLOAT_EQ(p.bloque(5).sensibilidad[NormalInferior], 7);
  EXPECT_FLOAT_EQ(p.bloque(3).nivel(NivelTrasFallo), 20);
  EXPECT_FLOAT_EQ(p.bloque(3).nivel(9), 0);
  EXPECT_FLOAT_EQ(p.maximos[10], 1000);
  EXPECT_FLOAT_EQ(p.pasos[FilaAjusteX], 0.001f);
}

// Values are changed away from the built-in ones and read into a fresh object, so whatever matches
// below must have come through the file.
TEST_F(PrefeCSF, WrittenAndReadBack) {
  PreferenciasCSF p = ValoresIniciales();
  p.dato[FilaDistancia] = 250;
  p.dato[FilaAjusteX] = 1.125f;
  p.dato[FilaRelacionXY] = 1.3f;  // never kept: the ratio starts at 1
  p.opcionSoC = 1;
  p.ojos = {1, 0, 0};
  p.opcionSonido = 0;
  p.opcionLeyenda = 1;
  p.contrastes[5].contraste = 0.8f;
  // Contradicts the contrast on purpose. The reader must ignore the 7 and derive 100 / 0.8 = 125.
  p.contrastes[5].sensibilidad = 7;  // recomputed on reading
  // The blocks go the other way round: the sensitivity is what counts and the contrast is derived
  // from it, 100 / 150.
  p.bloque(2).sensibilidad[ValorArriba] = 150;
  p.bloque(1).activa = false;
  p.maximos[FilaFondo] = 200;
  const QByteArray bytes = Archivo(p);
  EXPECT_TRUE(bytes.contains("\"1,125\""));  // number texts in the machine's separator
  // The character at position i is the flag of bloque(i): position 1 is the 0 of the block
  // switched off above, and positions 2 to 5 are the blocks still on.
  EXPECT_TRUE(bytes.endsWith("\"101111\"\r\n"));  // flag 0 belongs to no frequency

  PreferenciasCSF q = ValoresIniciales();
  EXPECT_EQ(LeePreferenciasCSF(escribe(bytes), q), LecturaCSF::Completa);
  EXPECT_FLOAT_EQ(q.dato[FilaDistancia], 250);
  EXPECT_FLOAT_EQ(q.dato[FilaAjusteX], 1.125f);
  EXPECT_FLOAT_EQ(q.dato[FilaRelacionXY], 1);
  EXPECT_EQ(q.opcionSoC, 1);
  EXPECT_EQ(q.ojos, (std::array<int, 3>{1, 0, 0}));
  EXPECT_EQ(q.opcionSonido, 0);
  EXPECT_EQ(q.opcionLeyenda, 1);
  EXPECT_FLOAT_EQ(q.contrastes[5].sensibilidad, 125);
  EXPECT_FLOAT_EQ(q.bloque(2).contraste[ValorArriba], static_cast<float>(100.0 / 150));
  EXPECT_FALSE(q.bloque(1).activa);
  EXPECT_TRUE(q.bloque(2).activa);
  EXPECT_FLOAT_EQ(q.maximos[FilaFondo], 200);
  EXPECT_FLOAT_EQ(q.dato[FilaFrecuencia], 6);  // from the list at the stored index
}

// What the reader makes of files that are not whole.
TEST_F(PrefeCSF, OutcomesOfDamagedAndShortFiles) {
  PreferenciasCSF base = ValoresIniciales();
  base.dato[FilaFondo] = 120;
  const QByteArray entero = Archivo(base);
  // Only the first range is bad; the others are valid rows of 10 and 1. The built-in 255 must
  // still be in force for the background afterwards, so one bad row rejects the whole set, while
  // the flags after it are still read.
  QByteArray iguales = Lineas(entero, kHastaBloques) + "25,25\r\n";
  for (int i = 1; i < RangosCSF; ++i) iguales += "10,1\r\n";
  iguales += "\"101111\"\r\n";
  QByteArray cuenta = entero;
  cuenta.replace("\r\n20,20\r\n", "\r\n-3,20\r\n");
  QByteArray letras = entero;
  letras.replace("\r\n\"1\",\"0\",", "\r\n\"x\",\"0\",");  // the X adjustment is no number
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    LecturaCSF lectura;
    // The file says 120 and the built-in value is 180, so this tells whether the settings were
    // kept or the file was given up entirely.
    float fondo;           // what Dato(5) becomes
    float maximoFondo;     // the range in force
    bool primeraActiva;
  };
  // Where a file stops decides the outcome. Ending right after the blocks keeps its settings with
  // built-in ranges, but three lines further on, inside the ranges, it is unreadable, and even the
  // settings already read fall back to the built-in values.
  const Caso casos[] = {
      {"ends after the blocks", Lineas(entero, kHastaBloques), LecturaCSF::Corta, 120, 255, true},
      {"a maximum equal to its minimum", iguales, LecturaCSF::RangosMalos, 120, 255, false},
      {"cut inside the ranges", Lineas(entero, kHastaBloques + 3), LecturaCSF::Ilegible, 180, 255, true},
      {"a negative list count", cuenta, LecturaCSF::Ilegible, 180, 255, true},
      {"a number text with letters", letras, LecturaCSF::Ilegible, 180, 255, true},
      {"cut inside line 5", Lineas(entero, 4) + "1,0,1", LecturaCSF::Ilegible, 180, 255, true},
      {"empty", QByteArray(), LecturaCSF::Ilegible, 180, 255, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    PreferenciasCSF p = ValoresIniciales();
    EXPECT_EQ(LeePreferenciasCSF(escribe(c.bytes), p), c.lectura);
    EXPECT_FLOAT_EQ(p.dato[FilaFondo], c.fondo);
    EXPECT_FLOAT_EQ(p.maximos[FilaFondo], c.maximoFondo);
    EXPECT_EQ(p.bloque(1).activa, c.primeraActiva);
    EXPECT_FLOAT_EQ(p.pasos[FilaDistancia], 10);
  }
  PreferenciasCSF p = ValoresIniciales();
  // Neither the built-in value nor one from a file, so the 180 below shows that a missing file
  // resets the object instead of leaving it as it was.
  p.dato[FilaFondo] = 7;
  EXPECT_EQ(LeePreferenciasCSF(dir_.path() + QStringLiteral("/none"), p), LecturaCSF::Falta);
  EXPECT_FLOAT_EQ(p.dato[FilaFondo], 180);
  EXPECT_TRUE(PorDefecto(LecturaCSF::Falta));
}

// Why a damaged file is not read, in the operator's language.
TEST_F(PrefeCSF, TheFailureIsToldInSpanish) {
  const QByteArray entero = Archivo(ValoresIniciales());
  const struct {
    const char* antes;
    const char* despues;
    const char* detalle;
  } casos[] = {
      {"\r\n20,20\r\n", "\r\n-3,20\r\n", "una cuenta de lista \"-3\" está fuera de 0..1000"},
      {"\r\n\"1\",\"0\",", "\r\n\"x\",\"0\",", "el ajuste X \"x\" no es un número"},
  };
  // The language is shared by the whole process and is set to 1 at the end. The checks in between
  // are EXPECTs, since an ASSERT would return early and leave Spanish on for later tests.
  FijaTextosPlataforma(0);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.detalle);
    // replace() edits in place, so it works on a copy and entero stays whole for the next case.
    LectorSecuencial l(QByteArray(entero).replace(c.antes, c.despues));
    PreferenciasCSF p = ValoresIniciales();
    QString detalle;
    EXPECT_EQ(LeePreferenciasCSF(l, true, p, &detalle), LecturaCSF::Ilegible);
    EXPECT_TRUE(detalle.startsWith(QStringLiteral("línea "))) << detalle.toStdString();
    EXPECT_TRUE(detalle.endsWith(QString::fromUtf8(c.detalle))) << detalle.toStdString();
  }
  FijaTextosPlataforma(1);
}

// Line 5's last item: sound then legend; one digit is the sound alone and the legend is on.
TEST_F(PrefeCSF, TheSoundAndLegendText) {
  struct Caso {
    const char* texto;
    int sonido, leyenda;
  };
  const Caso casos[] = {{"\"10\"", 1, 0}, {"\"01\"", 0, 1}, {"\"1\"", 1, 1}, {"\"0\"", 0, 1}, {"11", 1, 1}};
  PreferenciasCSF base = ValoresIniciales();
  base.opcionSonido = 1;
  base.opcionLeyenda = 1;
  const QByteArray entero = Archivo(base);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    QByteArray bytes = entero;
    bytes.replace(",1,\"11\"\r\n", QByteArray(",1,") + c.texto + "\r\n");
    PreferenciasCSF p = ValoresIniciales();
    ASSERT_EQ(LeePreferenciasCSF(escribe(bytes), p), LecturaCSF::Completa);
    EXPECT_EQ(p.opcionSonido, c.sonido);
    EXPECT_EQ(p.opcionLeyenda, c.leyenda);
  }
}

// A value outside its range does not make the file damaged: the reading is still complete, and
// each value moves to the nearest limit, 100000 down to 300 and 5 up to 40.
TEST_F(PrefeCSF, RowsOutOfRangeAreHeldToIt) {
  PreferenciasCSF base = ValoresIniciales();
  base.dato[FilaLado] = 100000;
  base.dato[FilaDistancia] = 5;
  PreferenciasCSF p = ValoresIniciales();
  ASSERT_EQ(LeePreferenciasCSF(escribe(Archivo(base)), p), LecturaCSF::Completa);
  EXPECT_FLOAT_EQ(p.dato[FilaLado], 300);
  EXPECT_FLOAT_EQ(p.dato[FilaDistancia], 40);
}

// Each quantity is 100 divided by the other, so zero has no counterpart. Both directions are
// tried, contrast to sensitivity in the list and sensitivity to contrast in a block, and both must
// give 0.
TEST_F(PrefeCSF, AZeroContrastHasNoSensitivity) {
  PreferenciasCSF base = ValoresIniciales();
  base.contrastes[3].contraste = 0;
  base.bloque(4).sensibilidad[ValorAbajo] = 0;
  PreferenciasCSF p = ValoresIniciales();
  ASSERT_EQ(LeePreferenciasCSF(escribe(Archivo(base)), p), LecturaCSF::Completa);
  EXPECT_FLOAT_EQ(p.contrastes[3].sensibilidad, 0);
  EXPECT_FLOAT_EQ(p.bloque(4).contraste[ValorAbajo], 0);
}

TEST_F(PrefeCSF, TheSettingsBlockOfAResultFile) {
  // A result file holds the block without line 1, after its own data.
  PreferenciasCSF base = ValoresIniciales();
  base.dato[FilaLado] = 80;
  EscritorSecuencial w;
  w.texto(QStringLiteral("data")).finRegistro();
  EscribePreferenciasCSF(w, QString(), base, {}, QLatin1Char('.'), FormaAjustes::Resultado);
  // The reader goes through the file in order, so the result's own data must be consumed before
  // the settings are read from where it stands.
  LectorSecuencial l(w.bytes());
  EXPECT_EQ(l.texto(), QStringLiteral("data"));
  PreferenciasCSF p = ValoresIniciales();
  // It holds no ranges: the built-in ones, every frequency enabled.
  EXPECT_EQ(LeePreferenciasCSF(l, false, p), LecturaCSF::Corta);
  EXPECT_FLOAT_EQ(p.dato[FilaLado], 80);
}

TEST_F(PrefeCSF, TheInstalledDefaults) {
  const QString ruta = QStringLiteral(VEQ_DATA_DIR "/root/Pref/CSFdefecto");
  PreferenciasCSF p = ValoresIniciales();
  p.dato[FilaFondo] = 99;
  // Spoils one table value and one setting: the first must be replaced by the file, the second
  // must survive, because the defaults file only brings back the tables.
  p.bloque(1).sensibilidad[ValorArriba] = 1;
  ASSERT_TRUE(LeeDefectoCSF(ruta, p));
  const PreferenciasCSF d = ValoresIniciales();
  EXPECT_FLOAT_EQ(p.dato[FilaFondo], 99);  // the other settings stay
  EXPECT_EQ(p.numFrecuencias(), d.numFrecuencias());
  for (int i = 1; i <= FrecuenciasTest; ++i) {
    EXPECT_EQ(p.bloque(i).sensibilidad, d.bloque(i).sensibilidad);
    EXPECT_EQ(p.bloque(i).escalera, d.bloque(i).escalera);
  }
  EXPECT_FLOAT_EQ(p.contrastes[5].sensibilidad, 125);  // recomputed from 0.8 %
  PreferenciasCSF q = d;
  EXPECT_FALSE(LeeDefectoCSF(dir_.path() + QStringLiteral("/none"), q));
  // A file that breaks off early must fail without touching q, which the comparison with d below
  // confirms for the first block.
  EXPECT_FALSE(LeeDefectoCSF(escribe("1,2,3\r\n"), q));
  EXPECT_EQ(q.bloque(1).sensibilidad, d.bloque(1).sensibilidad);
}

}  // namespace
}  // namespace veq
