// The contrast test's result files in both layouts, the batch rewrite and the standard export.
#include "programs/contrast/resultado_csf.h"

#include "common/numeros.h"
#include "common/textos_plataforma.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

// The position in this array is the eye number used throughout: 0 for O.D., 1 for O.I., 2 for A.O.
// Curves, counters, report rows and export lines are all checked by that number, so reordering the
// labels would put values under the wrong eye.
const std::array<QString, OjosCSF> kOjos{QStringLiteral("O.D."), QStringLiteral("O.I."), QStringLiteral("A.O.")};
const QString kTitulo = QStringLiteral("Sensibilidad al contraste");
const QString kSens = QStringLiteral(" Sens.");
// These three values end the settings line that carries the eye switches, as "53,1","29,9",#FALSE#
// when the separator passed is a comma.
const PantallaCSF kPantalla{53.1f, 29.9f, false};

class ResultadoCSFTest : public ::testing::Test {
 protected:
  // The expected texts contain decimals such as 1.5, so the separator is pinned before each test
  // and restored after it, whatever a test did in between.
  void SetUp() override { FijaSeparadorDecimal('.'); }
  void TearDown() override { RestableceSeparadorDecimal(); }
};

// Builds a curve from rows of frequency, O.D., O.I., A.O. Points are numbered from 1, so the first
// row becomes point 1, and an empty list leaves puntos at 0.
CurvaCSF Curva(std::initializer_list<std::array<float, 4>> puntos) {
  CurvaCSF c;
  int i = 0;
  for (const auto& p : puntos) {
    ++i;
    c.ponFrecuencia(i, p[0]);
    // The + 1 skips the frequency held in p[0]: eye 2 takes p[3].
    for (int ojo = 0; ojo < OjosCSF; ++ojo) c.ponSensibilidad(ojo, i, p[static_cast<size_t>(ojo + 1)]);
  }
  c.puntos = i;
  return c;
}

// A measured test as the program holds it when it saves.
ResultadoCSF Medido() {
  ResultadoCSF r;
  r.id = QStringLiteral("P7");
  r.fecha = QStringLiteral("2024-03-05");
  r.curva = Curva({{1.5f, 71, 0, 34}, {3, 150, 80, 99}, {6, 0, 0, 250}, {12, 25, 26, 27}, {18, 7, 0, 9}});
  // The report is made from the curve, so it has to follow it; otherwise the saved lines and the
  // saved points would disagree.
  r.informe = ComponeInformeCSF(r.curva, kTitulo, kSens, kOjos);
  r.ajustes = ValoresIniciales();
  r.ajustes.dato[FilaFondo] = 128;
  r.ajustes.dato[FilaAjusteX] = 1.125f;
  r.ajustes.ojos = {1, 0, 1};
  // Settings count frequencies and contrasts from 1 while the record's vectors count from 0, so
  // frequency 1 lands in frecuencias[0]. The lists are copied only after the settings are
  // complete.
  for (int i = 1; i <= r.ajustes.numFrecuencias(); ++i) r.frecuencias.push_back(r.ajustes.frecuenciaLista(i));
  for (int i = 1; i <= r.ajustes.numContrastes(); ++i)
    r.sensibilidades.push_back(r.ajustes.contrastes[static_cast<size_t>(i)].sensibilidad);
  // The arguments are eye, contrast level, frequency and amount. This adds 2 for O.D. at level 1
  // of frequency 3; a negative amount, as in the next call, records misses.
  r.contadores.suma(0, 1, 3, 2);
  r.contadores.suma(2, 8, 1, -1);
  return r;
}

TEST_F(ResultadoCSFTest, ReportLines) {
  // Each value is right-aligned in eight characters, so 12 follows six blanks. The long value
  // further down keeps one blank before it, nine characters in all, and is neither cut nor padded.
  const QStringList l = ComponeInformeCSF(Curva({{1.5f, 71, 0, 34}, {12, 150, 0, 2}}), kTitulo, kSens, kOjos);
  // ASSERT leaves the test on a wrong line count, so the indexing below cannot run past the list.
  ASSERT_EQ(l.size(), LineasInformeCSF);
  EXPECT_EQ(l[0], kTitulo);
  EXPECT_EQ(l[1], QStringLiteral("    Sens.     1.5      12"));
  EXPECT_EQ(l[2], QStringLiteral("     O.D.      71     150"));
  EXPECT_EQ(l[3], QStringLiteral("     O.I.       0       0"));
  EXPECT_EQ(l[4], QStringLiteral("     A.O.      34       2"));
  // A text longer than 8 characters stands without blanks.
  EXPECT_EQ(ComponeInformeCSF(Curva({{1.234567f, 0, 0, 0}}), kTitulo, kSens, kOjos)[1],
            QStringLiteral("    Sens. 1.234567"));
}

TEST_F(ResultadoCSFTest, TheCurrentLayoutByteForByte) {
  ResultadoCSF r;
  r.id = QStringLiteral("P7");
  r.fecha = QStringLiteral("2024-03-05");
  r.curva = Curva({{1.5f, 71, 0, 34}});
  r.informe = QStringList{QStringLiteral("T"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                          QStringLiteral("d")};
  // The two sizes give the "-2,2" line of the file, where the frequency count is negated. The
  // older layout has a plain "3,4" in the same place.
  r.frecuencias = {1.5f, 3};
  r.sensibilidades = {1000, 62.5f};
  // The counters are written frequency by frequency, one line per level with the three eyes
  // across. This one is therefore the 1 in "1,0,0", second line of the first pair, and the next is
  // the -2 in "0,0,-2", first line of the second pair.
  r.contadores.suma(0, 2, 1, 1);
  r.contadores.suma(2, 1, 2, -2);
  r.ajustes = ValoresIniciales();
  // The comma shows which numbers follow the separator: only the quoted ones do, such as "53,1",
  // while 1.5 and 62.5 keep their point and so cannot be mistaken for two fields.
  const QByteArray bytes = BytesResultadoCSF(r, kPantalla, QLatin1Char(','));
  const QByteArray cabeza =
      "\"P7\",\"2024-03-05\",5\r\n\"T\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n"
      "1\r\n1.5,71,0,34\r\n"
      "-2,2\r\n1.5\r\n3\r\n1000\r\n62.5\r\n"
      "0,0,0\r\n1,0,0\r\n0,0,-2\r\n0,0,0\r\n"
      "300,9,10,3,0,2\r\n100,180,30,133\r\n\"1\",\"0\",\"1\",\"53,1\",\"29,9\",#FALSE#\r\n"
      "1,0,1,0,1,1,0,0,1,1,1\r\n20,20\r\n0.5\r\n";
  // Only the front of the file is compared here, and its last block below. The values of the
  // blocks in between are checked by the round trip test.
  EXPECT_EQ(bytes.left(cabeza.size()), cabeza);
  // The blocks close it: frequency and norms, then 20 ladder levels, as plain numbers.
  EXPECT_TRUE(bytes.endsWith("18,100,50,7,5\r\n1\r\n1.4\r\n3\r\n4\r\n7\r\n10\r\n13\r\n30\r\n"
                             "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"))
      << bytes.right(200).toStdString();
}

TEST_F(ResultadoCSFTest, ARecordWithoutListsStaysInTheCurrentLayout) {
  ResultadoCSF r = Medido();
  // A count of 0 cannot carry the minus sign that the current layout puts before its frequency
  // count. The record must still read as current, and it comes back with 20 frequencies instead of
  // empty lists.
  r.frecuencias.clear();
  r.sensibilidades.clear();
  const std::optional<ResultadoCSF> leido = LeeResultadoCSF(BytesResultadoCSF(r, kPantalla, '.'), ValoresIniciales());
  ASSERT_TRUE(leido);
  EXPECT_TRUE(leido->actual);
  EXPECT_EQ(leido->frecuencias.size(), 20u);
  EXPECT_EQ(leido->ajustes.dato[FilaFondo], 128);
}

TEST_F(ResultadoCSFTest, RoundTripOfTheCurrentLayout) {
  const ResultadoCSF r = Medido();
  const QByteArray bytes = BytesResultadoCSF(r, kPantalla, QLatin1Char('.'));
  QString detalle;
  const std::optional<ResultadoCSF> leido = LeeResultadoCSF(bytes, ValoresIniciales(), &detalle);
  ASSERT_TRUE(leido) << detalle.toStdString();
  EXPECT_TRUE(leido->actual);
  EXPECT_EQ(leido->id, r.id);
  EXPECT_EQ(leido->fecha, r.fecha);
  EXPECT_EQ(leido->informe, r.informe);
  EXPECT_EQ(leido->curva.puntos, 5);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(leido->curva.frecuenciaDe(i), r.curva.frecuenciaDe(i));
    for (int ojo = 0; ojo < OjosCSF; ++ojo) EXPECT_EQ(leido->curva.sensibilidadDe(ojo, i), r.curva.sensibilidadDe(ojo, i));
  }
  EXPECT_EQ(leido->contadores.valor(0, 1, 3), 2);
  EXPECT_EQ(leido->contadores.valor(2, 8, 1), -1);
  EXPECT_EQ(leido->ajustes.dato[FilaFondo], 128);
  // 1.125 is exact in binary, so the float can be compared without a tolerance after its trip
  // through text.
  EXPECT_EQ(leido->ajustes.dato[FilaAjusteX], 1.125f);
  EXPECT_EQ(leido->ajustes.ojos, r.ajustes.ojos);
  for (int i = 1; i <= FrecuenciasTest; ++i) {
    EXPECT_EQ(leido->ajustes.bloque(i).sensibilidad, r.ajustes.bloque(i).sensibilidad);
    EXPECT_EQ(leido->ajustes.bloque(i).escalera, r.ajustes.bloque(i).escalera);
  }
  // Written again from what was read, and read and written once more: the same bytes (the
  // first read recomputes the sensitivities beside the contrast list, as every read does).
  const QByteArray otraVez = BytesResultadoCSF(*leido, kPantalla, QLatin1Char('.'));
  EXPECT_EQ(leido->ajustes.contrastes[3].sensibilidad, 188);  // Int(100 / 0.53), built in 250
  EXPECT_EQ(BytesResultadoCSF(*LeeResultadoCSF(otraVez, ValoresIniciales()), kPantalla, QLatin1Char('.')), otraVez);
  // The file holds no ranges: a read one brings the built-in ranges and every frequency on.
  PreferenciasCSF base = ValoresIniciales();
  // Both values differ from the built-in ones on purpose: getting 255 and an active block 2 back
  // proves that they come from the built-in settings and not from the base passed in.
  base.maximos[FilaFondo] = 200;
  base.bloque(2).activa = false;
  const std::optional<ResultadoCSF> otro = LeeResultadoCSF(bytes, base);
  ASSERT_TRUE(otro);
  EXPECT_EQ(otro->ajustes.maximos[FilaFondo], 255);
  EXPECT_TRUE(otro->ajustes.bloque(2).activa);
}

// An older file: its point count 0, lists of three frequencies and four contrasts, counters.
const QByteArray kAntiguo =
    "\"P2\",\"2019-11-02\",2\r\n\"CSF\"\r\n\"old\"\r\n"
    "0\r\n"
    "3,4\r\n3\r\n6\r\n12\r\n250\r\n100\r\n40\r\n10\r\n"
    // frequency 1: O.D. seen at level 3, A.O. missed at 1 and seen at 2
    "0,0,-1\r\n0,0,1\r\n1,0,0\r\n0,0,0\r\n"
    // frequency 2: nothing seen
    "-1,-1,-1\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n"
    // frequency 3: O.I. seen at levels 1 and 4 (the lowest counts)
    "0,1,0\r\n0,0,0\r\n0,0,0\r\n0,2,0\r\n";

TEST_F(ResultadoCSFTest, AnOlderFileDerivesItsCurveFromTheCounters) {
  const std::optional<ResultadoCSF> r = LeeResultadoCSF(kAntiguo, ValoresIniciales());
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->actual);
  // Reading keeps the file's own point count of 0. The curve comes only from the separate call to
  // CurvaDeContadores.
  EXPECT_EQ(r->curva.puntos, 0);
  EXPECT_EQ(r->informe.size(), 2);
  const CurvaCSF c = CurvaDeContadores(r->frecuencias, r->sensibilidades, r->contadores);
  // Three frequencies give two points, because 6 has no positive counter for any eye and is left
  // out. Point 2 is therefore 12.
  ASSERT_EQ(c.puntos, 2);
  EXPECT_EQ(c.frecuenciaDe(1), 3);
  EXPECT_EQ(c.sensibilidadDe(0, 1), 40);
  EXPECT_EQ(c.sensibilidadDe(1, 1), 0);
  // Level 1 holds -1, a miss, and level 2 holds 1, so the second sensitivity of 250, 100, 40, 10
  // is taken.
  EXPECT_EQ(c.sensibilidadDe(2, 1), 100);
  EXPECT_EQ(c.frecuenciaDe(2), 12);
  // O.I. has 1 at level 1 and 2 at level 4. The first level with a positive count decides, not the
  // largest count, which gives 250 and not 10.
  EXPECT_EQ(c.sensibilidadDe(1, 2), 250);
}

TEST_F(ResultadoCSFTest, TheBatchRewrite) {
  PreferenciasCSF ajustes = ValoresIniciales();
  // The older file has no settings block, so the rewrite takes the settings passed in. 250 differs
  // from the default 300 and shows at the end which of them was written.
  ajustes.dato[FilaDistancia] = 250;
  const ReescrituraCSF nueva = ReescribeResultadoCSF(kAntiguo, ajustes, kPantalla, QLatin1Char('.'), kTitulo, kSens, kOjos);
  ASSERT_EQ(nueva.estado, ReescrituraCSF::Estado::Reescrita) << nueva.detalle.toStdString();
  const std::optional<ResultadoCSF> r = LeeResultadoCSF(nueva.bytes, ValoresIniciales());
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->actual);
  EXPECT_EQ(r->id, QStringLiteral("P2"));
  EXPECT_EQ(r->fecha, QStringLiteral("2019-11-02"));
  // The derived points are written, with report lines made from them.
  ASSERT_EQ(r->curva.puntos, 2);
  EXPECT_EQ(r->curva.sensibilidadDe(2, 1), 100);
  EXPECT_EQ(r->informe[1], QStringLiteral("    Sens.       3      12"));
  // O.D. was never seen at 12, yet the point exists because O.I. was, so its cell is 0.
  EXPECT_EQ(r->informe[2], QStringLiteral("     O.D.      40       0"));
  // Every counter and both lists stay.
  EXPECT_EQ(r->frecuencias, (std::vector<float>{3, 6, 12}));
  // The lists keep what the curve drops: frequency 6 stays in the file although it gives no point,
  // and the counters stay matched to their frequencies and levels.
  EXPECT_EQ(r->sensibilidades, (std::vector<float>{250, 100, 40, 10}));
  EXPECT_EQ(r->contadores.valor(2, 1, 1), -1);
  EXPECT_EQ(r->contadores.valor(1, 4, 3), 2);
  EXPECT_EQ(r->contadores.valor(0, 1, 2), -1);
  EXPECT_EQ(r->ajustes.dato[FilaDistancia], 250);
  // A second pass leaves the file as it is, and so it does a current file.
  EXPECT_EQ(ReescribeResultadoCSF(nueva.bytes, ajustes, kPantalla, QLatin1Char('.'), kTitulo, kSens, kOjos).estado,
            ReescrituraCSF::Estado::Actual);
}

TEST_F(ResultadoCSFTest, DamagedFilesAreRefusedWhole) {
  const QByteArray actual = BytesResultadoCSF(Medido(), kPantalla, QLatin1Char('.'));
  // Each case breaks a different part of the file, in file order. In the huge list the minus sign
  // is legitimate and the size 5000 is what is refused, being over the limit of 1000.
  const struct Caso {
    const char* que;
    QByteArray bytes;
  } casos[] = {
      {"empty", ""},
      {"head only", "\"P\",\"2024-01-01\",0\r\n"},
      {"short curve", "\"P\",\"2024-01-01\",0\r\n2\r\n1.5,1,2,3\r\n"},
      {"negative point count", "\"P\",\"2024-01-01\",0\r\n-1\r\n"},
      {"letters in the curve", "\"P\",\"2024-01-01\",0\r\n1\r\n1.5,x,2,3\r\n0,0\r\n"},
      {"huge list", "\"P\",\"2024-01-01\",0\r\n0\r\n-5000,2\r\n"},
      {"counters cut", kAntiguo.left(kAntiguo.size() - 10)},
      {"settings cut", actual.left(actual.size() * 2 / 3)},
  };
  for (const Caso& c : casos) {
    QString detalle;
    EXPECT_FALSE(LeeResultadoCSF(c.bytes, ValoresIniciales(), &detalle)) << c.que;
    const ReescrituraCSF r = ReescribeResultadoCSF(c.bytes, ValoresIniciales(), kPantalla, QLatin1Char('.'), kTitulo,
                                                   kSens, kOjos);
    EXPECT_EQ(r.estado, ReescrituraCSF::Estado::Ilegible) << c.que;
    // An unreadable file yields no bytes at all, so a caller has nothing partial to write over the
    // original.
    EXPECT_TRUE(r.bytes.isEmpty()) << c.que;
  }
}

// Why a damaged file is refused, in the operator's language: the part of the file and what is
// wrong there, also inside the settings block.
TEST_F(ResultadoCSFTest, TheFailureIsToldInTheOperatorsLanguage) {
  const QByteArray actual = BytesResultadoCSF(Medido(), kPantalla, QLatin1Char('.'));
  // The cases below damage the file by replacing this text. If it were missing, replace would
  // change nothing and they would read an intact file.
  ASSERT_TRUE(actual.contains("\"1.125\","));
  // idioma 0 expects Spanish and 1 English. An empty termina matches any ending, for cases where
  // only the start of the message is fixed.
  const struct Caso {
    QByteArray bytes;
    int idioma;
    const char* empieza;
    const char* termina;
  } casos[] = {
      {"\"P\",\"2024-01-01\",0\r\n-1\r\n", 0, "la cuenta de puntos \"-1\" está fuera de 0..1000", ""},
      {"\"P\",\"2024-01-01\",0\r\n-1\r\n", 1, "the point count \"-1\" is outside 0..1000", ""},
      {"\"P\",\"2024-01-01\",0\r\n1\r\n1.5,x,2,3\r\n0,0\r\n", 0, "la curva: ", ""},
      {"\"P\",\"2024-01-01\",0\r\n1\r\n1.5,x,2,3\r\n0,0\r\n", 1, "the curve: ", ""},
      {"\"P\",\"2024-01-01\",0\r\n0\r\n-5000,2\r\n", 0, "una cuenta de lista \"-5000\" está fuera de 0..1000", ""},
      {kAntiguo.left(kAntiguo.size() - 10), 1, "the answer counters: ", ""},
      {QByteArray(actual).replace("\"1.125\",", "\"x\","), 0, "los ajustes: ", "el ajuste X \"x\" no es un número"},
      {QByteArray(actual).replace("\"1.125\",", "\"x\","), 1, "the settings: ", "the X adjustment \"x\" is not a number"},
      {actual.left(actual.size() - 40), 1, "the settings: ", "the file ends before all its items"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.empieza);
    // The language has to be set before the read, since the reader composes the message.
    FijaTextosPlataforma(c.idioma);
    QString detalle;
    EXPECT_FALSE(LeeResultadoCSF(c.bytes, ValoresIniciales(), &detalle));
    EXPECT_TRUE(detalle.startsWith(QString::fromUtf8(c.empieza))) << detalle.toStdString();
    EXPECT_TRUE(detalle.endsWith(QString::fromUtf8(c.termina))) << detalle.toStdString();
    // A part named is followed by what is wrong in it.
    const QString empieza = QString::fromUtf8(c.empieza);
    if (empieza.endsWith(QStringLiteral(": "))) {
      // Asks for at least three characters after the part's name, so a bare "the curve: " fails.
      EXPECT_GT(detalle.size(), empieza.size() + 2) << detalle.toStdString();
    }
  }
  // The loop uses only EXPECT, so this line is reached even after a failure, and English is left
  // in force whichever case ran last.
  FijaTextosPlataforma(1);
}

TEST_F(ResultadoCSFTest, TheStandardExport) {
  const std::optional<EstandarCSF> e = ComponeEstandarCSF(QStringLiteral("P7"), QStringLiteral("2024-03-05"), 9, 5,
                                                          QStringLiteral("O"), QStringLiteral("DR1"),
                                                          Curva({{1.5f, 71, 0, 34}, {12, 0, 3.5f, 0}}), kOjos);
  ASSERT_TRUE(e);
  // Hour 9 and minute 5 are padded to 09h05m, and the launcher "O" closes the name after CSF.
  EXPECT_EQ(e->nombre, QStringLiteral("P7(2024-03-05)09h05mCSFO"));
  // Lines go eye by eye with the frequencies inside each eye, and the count before them is 2
  // frequencies by 3 eyes, 6. Zeros are written too, as long as some value is above zero.
  EXPECT_EQ(e->bytes,
            "\"P7\",\"2024-03-05\",\"O\",\"DR1\"\r\n6\r\n"
            "\"CSF( 1.5)O.D.\",71\r\n\"CSF( 12)O.D.\",0\r\n"
            "\"CSF( 1.5)O.I.\",0\r\n\"CSF( 12)O.I.\",3.5\r\n"
            "\"CSF( 1.5)A.O.\",34\r\n\"CSF( 12)A.O.\",0\r\n");
  // The five default frequencies and three eyes: 15 data lines.
  const ResultadoCSF medido = Medido();
  const std::optional<EstandarCSF> cinco = ComponeEstandarCSF(QStringLiteral("P7"), QStringLiteral("2024-03-05"), 9, 5,
                                                              QStringLiteral("O"), QString(), medido.curva, kOjos);
  ASSERT_TRUE(cinco);
  // Splitting at the line feed leaves the carriage return on each piece, hence "15\r" for the
  // second line.
  EXPECT_EQ(cinco->bytes.split('\n')[1], QByteArray("15\r"));
  // Nothing seen anywhere: no export.
  EXPECT_FALSE(ComponeEstandarCSF(QStringLiteral("P7"), QStringLiteral("2024-03-05"), 9, 5, QStringLiteral("O"),
                                  QString(), Curva({{1.5f, 0, 0, 0}, {3, 0, 0, 0}}), kOjos));
}

}  // namespace
}  // namespace veq
