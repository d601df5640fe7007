// The grid test's files: the fresh preference file byte for byte, older, damaged and short
// preference files, the final contrast's highest value, the result file's lines, the older
// layout (a fixture) and its fractions, the results panel and report lines, and the progress
// chart's points, list lines and scale.
#include "programs/gabor_grid/preferencias_pg.h"
#include "programs/gabor_grid/resultados_pg.h"

#include "common/numeros.h"
#include "common/textos_plataforma.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so it must sit in QString's own
// namespace. The Qt macros open that namespace when Qt was built with one and expand to nothing
// otherwise. With it a failed comparison shows readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace veq {
namespace {

// The reference for the preference tests: identity, rows 0 to 4, rows 5 to 7 with two empty items,
// the option line, a line of three numbers, six colours, then eleven bounds, each as
// highest,lowest. The other tests make their variants by searching for exact pieces of this text,
// so a change here must be carried into their patterns.
const QByteArray kPrefeFresca =
    "\"A1\",\"2024-01-15\"\r\n"
    "\"300\",\"20\",\"4\",\"3\",\"2\"\r\n"
    "\"20\",\"15\",\"4\",,\r\n"
    "\"00010100\",,,0,1,0\r\n"
    "0,0,0\r\n"
    "64,64,64\r\n224,224,224\r\n0,0,0\r\n44,0,140\r\n255,255,102\r\n0,0,0\r\n"
    "5000,0\r\n100,0\r\n100,1\r\n10,0.01\r\n30,0.01\r\n60,0\r\n25,2\r\n100,0.1\r\n"
    "100,0.1\r\n20,1\r\n100,10\r\n";

// The fresh file cut after its colours (an older file without bounds).
QByteArray SinLimites() { return kPrefeFresca.left(kPrefeFresca.indexOf("5000,0")); }

TEST(Preferencias, AFreshFileHoldsTheBuiltInValues) {
  PreferenciasRejilla p = PreferenciasDefectoRejilla();
  p.id = QStringLiteral("A1");
  p.fecha = QStringLiteral("2024-01-15");
  const EscritorSecuencial e = EscritorPreferenciasRejilla(p);
  EXPECT_EQ(e.bytes(), kPrefeFresca);
  // The expected bytes show that empty items are written bare between commas here, unlike the
  // result file, which puts quotes around them.
  EXPECT_FALSE(e.alterado());
  // Beeps and pointer off, legends and flash on; the ninth built-in digit is never read.
  EXPECT_EQ(LeeOpcionesRejilla(p.opciones), (OpcionesRejilla{0, 0, 0, 1, 0, 1}));
  // Read back: the same values, the bounds included.
  const std::optional<PreferenciasRejilla> leida = LeePreferenciasRejilla(kPrefeFresca);
  // ASSERT rather than EXPECT: the lines below dereference the optional, so the test has to stop
  // here when nothing was read.
  ASSERT_TRUE(leida);
  EXPECT_TRUE(leida->conLimites);
  EXPECT_EQ(leida->datos, DatosDefectoRejilla());
  EXPECT_EQ(leida->modoSonido, 1);
  EXPECT_EQ(leida->normal[0], (ColorRGB{64, 64, 64}));
  EXPECT_EQ(EscritorPreferenciasRejilla(*leida).bytes(), kPrefeFresca);
}

TEST(Preferencias, AnOlderFileWithoutBoundsKeepsItsValuesAndTakesTheBuiltInBounds) {
  QByteArray viejo = SinLimites();
  // Fills the two row items that are empty in the fresh file and types a decimal comma in row 6,
  // while the test reads it with a point as the separator.
  viejo.replace("\"20\",\"15\",\"4\",,", "\"30\",\"12,5\",\"8\",\"2\",\"0.5\"");
  // Gives the two empty items of the option line contents as well; colour set, sound kind and eye
  // must still come from the fourth, fifth and sixth items.
  viejo.replace("\"00010100\",,,0,1,0", "\"11100011\",\"11\",24,1,2,2");
  const std::optional<PreferenciasRejilla> p = LeePreferenciasRejilla(viejo);
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->conLimites);
  EXPECT_EQ(p->datos[5], QStringLiteral("30"));
  EXPECT_FLOAT_EQ(Rdecimal(p->datos[6], u'.'), 12.5f);  // a comma file on a point machine
  EXPECT_EQ(p->conjuntoColor, 1);
  EXPECT_EQ(p->modoSonido, 2);
  EXPECT_EQ(p->ojo, 2);
  // The six options follow the first six digits in order; the ones in the seventh and eighth
  // places of "11100011" must not reach any of them.
  EXPECT_EQ(LeeOpcionesRejilla(p->opciones), (OpcionesRejilla{1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(p->maximos[0], 5000);
  EXPECT_EQ(p->minimos[7], 0.1f);
}

TEST(Preferencias, TheFinalContrastsHighestValueGoesBackTo25) {
  QByteArray b = kPrefeFresca;
  // The line end in the pattern ties it to the whole bound line of row 6.
  b.replace("25,2\r\n", "50,2\r\n");
  std::optional<PreferenciasRejilla> p = LeePreferenciasRejilla(b);
  ASSERT_TRUE(p);
  // Reading keeps the file's 50. Lowering it is a separate step that the caller has to make, and
  // it must leave the neighbouring bound of 60 alone.
  EXPECT_EQ(p->maximos[6], 50);
  AplicaTopeContrasteFinal(p->maximos);
  EXPECT_EQ(p->maximos[6], 25);
  EXPECT_EQ(p->maximos[5], 60);
}

TEST(Preferencias, ADamagedFileIsNotUsedAtAll) {
  // A pattern that is not found leaves the file intact. It would then be read, and the
  // EXPECT_FALSE below would fail, so an outdated pattern cannot pass unnoticed.
  auto cambia = [](const char* de, const char* a) {
    QByteArray b = kPrefeFresca;
    b.replace(de, a);
    return b;
  };
  struct Caso {
    const char* nombre;
    QByteArray bytes;
  };
  // Bounds are all or none: a file that ends right after its colours is accepted, as the
  // older-file test shows, but the one cut at "100,0.1" still holds seven of the eleven pairs and
  // must be refused.
  const Caso casos[] = {
      {"empty", QByteArray()},
      {"cut in line 3", kPrefeFresca.left(kPrefeFresca.indexOf("\"15\""))},
      {"cut before its last colour", kPrefeFresca.left(kPrefeFresca.indexOf("255,255,102"))},
      {"cut inside its bounds", kPrefeFresca.left(kPrefeFresca.indexOf("100,0.1"))},
      {"a row that is not a number", cambia("\"300\"", "\"abc\"")},
      {"an option letter", cambia("\"00010100\"", "\"000x0100\"")},
      {"sound kind 4", cambia(",,,0,1,0", ",,,0,4,0")},
      {"eye 3", cambia(",,,0,1,0", ",,,0,1,3")},
      {"a colour of 256", cambia("224,224,224", "224,256,224")},
      {"a word for a colour", cambia("64,64,64", "64,x,64")},
      {"a bound that is a word", cambia("30,0.01", "30,\"no\"")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString detalle;
    EXPECT_FALSE(LeePreferenciasRejilla(c.bytes, &detalle));
    EXPECT_FALSE(detalle.isEmpty());
  }
}

// What is wrong is said in the operator's language, naming the item.
TEST(Preferencias, WhatIsWrongIsSaidInTheOperatorsLanguage) {
  auto cambia = [](const char* de, const char* a) {
    QByteArray b = kPrefeFresca;
    b.replace(de, a);
    return b;
  };
  struct Caso {
    QByteArray bytes;
    const char* es;
    const char* en;  // the whole detail, or how it starts when it ends with ": "
  };
  // Rows are numbered from 0 but option digits from 1: the x in "000x0100" has index 3 and is
  // reported as digit 4. The first three details name a group of items and go on with text that is
  // not compared.
  const Caso casos[] = {
      {kPrefeFresca.left(kPrefeFresca.indexOf("\"15\"")), "líneas 1-5: ", "lines 1-5: "},
      {cambia("64,64,64", "64,x,64"), "colores: ", "colours: "},
      {cambia("30,0.01", "30,\"no\""), "límites: ", "bounds: "},
      {cambia("\"300\"", "\"abc\""), "la fila 0 no es un número", "row 0 is not a number"},
      {cambia("\"00010100\"", "\"000x0100\""), "la cifra de opción 4 está fuera de 0..1",
       "option digit 4 is outside 0..1"},
      {cambia(",,,0,1,0", ",,,0,4,0"), "el tipo de sonido está fuera de 0..3", "the sound kind is outside 0..3"},
      {cambia(",,,0,1,0", ",,,0,1,3"), "el ojo está fuera de 0..2", "the eye is outside 0..2"},
      {cambia(",,,0,1,0", ",,,2,1,0"), "el juego de colores está fuera de 0..1", "the colour set is outside 0..1"},
      {cambia("224,224,224", "224,256,224"), "un color está fuera de 0..255", "a colour is outside 0..255"},
  };
  // Index 0 selects the Spanish texts and 1 the English ones; each damaged file is read under
  // both.
  for (const int idioma : {0, 1}) {
    FijaTextosPlataforma(idioma);
    for (const Caso& c : casos) {
      const QString esperado = QString::fromUtf8(idioma == 0 ? c.es : c.en);
      SCOPED_TRACE(esperado.toStdString());
      QString detalle;
      EXPECT_FALSE(LeePreferenciasRejilla(c.bytes, &detalle));
      if (esperado.endsWith(QStringLiteral(": ")))
        EXPECT_TRUE(detalle.startsWith(esperado)) << detalle.toStdString();
      else
        EXPECT_EQ(detalle, esperado);
    }
  }
  // The language is state shared by the whole process, so the loop's setting would carry over into
  // later tests; English is set explicitly at the end.
  FijaTextosPlataforma(1);
}

// ---------------------------------------------------------------------------------------------

ResultadoRejilla Sesion() {
  ResultadoRejilla r;
  r.id = QStringLiteral("A1");
  r.fecha = QStringLiteral("2024-03-09");
  r.informe = {QStringLiteral("Patchgrid"), QStringLiteral("          Aciertos = 45 - 75 %"),
               QStringLiteral("            Fallos = 15 - 25 %")};
  r.datos = DatosDefectoRejilla();
  r.opciones = QStringLiteral("00010100");
  // Items 2, 3 and 4 are colour set, sound kind and eye; the first two stay empty in the current
  // layout.
  r.tras = {QString(), QString(), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")};
  r.binaural = 2;
  r.resultados = {45, 15, 62.5f, 20, 0.15937f};
  r.normal = {ColorRGB{64, 64, 64}, ColorRGB{224, 224, 224}, ColorRGB{}};
  r.syntonic = {ColorRGB{44, 0, 140}, ColorRGB{255, 255, 102}, ColorRGB{}};
  return r;
}

TEST(Resultado, TheSavedFilesLines) {
  const QByteArray bytes = EscribeResultadoRejilla(Sesion());
  const QList<QByteArray> lineas = bytes.split('\n');
  ASSERT_EQ(lineas.size(), 16);  // 15 lines and what follows the last line end
  const char* esperado[] = {
      "\"A1\",\"2024-03-09\",3",
      "\"Patchgrid\"",
      "\"          Aciertos = 45 - 75 %\"",
      "\"            Fallos = 15 - 25 %\"",
      "\"300\",\"20\",\"4\",\"3\",\"2\"",
      "\"20\",\"15\",\"4\",\"\",\"\"",
      "\"00010100\",\"\",\"\",\"0\",\"1\",\"0\"",
      "0,0,2",
      "45,15,62.5,20,0.15937",
      "64,64,64", "224,224,224", "0,0,0", "44,0,140", "255,255,102", "0,0,0",
  };
  // Splitting at the line feed leaves the carriage return on each piece, hence the added "\r";
  // this also checks the line ends.
  for (int i = 0; i < 15; ++i) EXPECT_EQ(lineas[i], QByteArray(esperado[i]) + "\r") << "line " << i + 1;
  // Read back whole.
  const std::optional<ResultadoRejilla> r = LeeResultadoRejilla(bytes);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->esAntiguo());
  EXPECT_EQ(r->binaural, 2);
  EXPECT_EQ(r->resultados.aciertos, 45);
  EXPECT_FLOAT_EQ(r->resultados.contrasteMinimo, 0.15937f);
  // Writing what was read must give the same bytes, which covers the items not compared one by one
  // above.
  EXPECT_EQ(EscribeResultadoRejilla(*r), bytes);
}

TEST(Resultado, AFileOfTheOlderLayoutIsReadAndBroughtToTheCurrentOne) {
  const std::optional<QByteArray> bytes =
      platform::readAll(QStringLiteral(VEQ_FIXTURES "/B2(2009-05-04)09h30m3"));
  ASSERT_TRUE(bytes);
  const std::optional<ResultadoRejilla> r = LeeResultadoRejilla(*bytes);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->esAntiguo());
  EXPECT_FALSE(r->binaural);
  EXPECT_EQ(r->musica, 1);
  EXPECT_EQ(r->video, 2);
  const ResultadoInterpretado x = InterpretaResultado(*r, u'.');
  EXPECT_FLOAT_EQ(x.valores[5], 20);  // fractions made per cent
  EXPECT_FLOAT_EQ(x.valores[6], 15);
  // "100110001": the first two swapped, beeps, legends; pointer off, flash on; colour set 1.
  EXPECT_EQ(x.opciones, (OpcionesRejilla{0, 1, 1, 1, 0, 1}));
  EXPECT_EQ(x.conjuntoColor, 1);
  EXPECT_EQ(x.modoSonido, 2);  // the first character of "2x"
  EXPECT_EQ(x.ojo, 1);

  const QByteArray actual = EscribeResultadoRejilla(ALayoutActual(*r, u'.'));
  const QList<QByteArray> lineas = actual.split('\n');
  EXPECT_EQ(lineas[0], "\"B2\",\"2009-05-04\",3\r");
  EXPECT_EQ(lineas[5], "\"20\",\"15\",\"4\",\"\",\"\"\r");
  // The swapped first pair now stands in its current order, and the colour set, formerly the ninth
  // option character, has become an item of its own beside sound kind 2 and eye 1.
  EXPECT_EQ(lineas[6], "\"01110100\",\"\",\"\",\"1\",\"2\",\"1\"\r");
  EXPECT_EQ(lineas[7], "1,2,0\r");
  // With eight digits the rewritten file is read as the current layout, so its options take the
  // other path through InterpretaResultado and must still come out equal.
  const std::optional<ResultadoRejilla> otraVez = LeeResultadoRejilla(actual);
  ASSERT_TRUE(otraVez);
  EXPECT_EQ(InterpretaResultado(*otraVez, u'.').opciones, x.opciones);
}

TEST(Resultado, OnlyOlderFilesHoldContrastsAsFractions) {
  struct Caso {
    const char* nombre;
    QString opciones, inicial;
    float esperado;
  };
  // In an older file a contrast up to and including 1 counts as a fraction, so 1 becomes 100 %,
  // while 20 is already per cent. The same "0.5" stays half a per cent in a current file.
  const Caso casos[] = {
      {"older, 0.5", QStringLiteral("000110000"), QStringLiteral("0.5"), 50},
      {"older, 1", QStringLiteral("000110000"), QStringLiteral("1"), 100},
      {"older, 20", QStringLiteral("000110000"), QStringLiteral("20"), 20},
      {"current, 0.5 %", QStringLiteral("00010100"), QStringLiteral("0.5"), 0.5f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ResultadoRejilla r = Sesion();
    // The length of this text alone decides the layout: nine characters make esAntiguo() true,
    // eight make it false.
    r.opciones = c.opciones;
    r.datos[5] = c.inicial;
    EXPECT_FLOAT_EQ(InterpretaResultado(r, u'.').valores[5], c.esperado);
  }
}

TEST(Resultado, AFileCutAnywhereOrWithAWordForANumberIsNotRead) {
  const QByteArray bytes = EscribeResultadoRejilla(Sesion());
  // Cut at every line end but the last.
  qsizetype desde = 0;
  for (int linea = 1; linea < 15; ++linea) {
    // Adding 2 steps past the line end just found, so the next search finds the following one and
    // each cut keeps whole lines only. What is refused is therefore a missing line, not a broken
    // item.
    desde = bytes.indexOf("\r\n", desde) + 2;
    EXPECT_FALSE(LeeResultadoRejilla(bytes.left(desde))) << "cut after line " << linea;
  }
  auto cambia = [&bytes](const char* de, const char* a) {
    QByteArray b = bytes;
    b.replace(de, a);
    return b;
  };
  EXPECT_FALSE(LeeResultadoRejilla(cambia("\"300\"", "\"far\"")));
  EXPECT_FALSE(LeeResultadoRejilla(cambia("45,15,", "45,x,")));
  // Four digits fit neither the eight of the current layout nor the nine of the older one.
  EXPECT_FALSE(LeeResultadoRejilla(cambia("\"00010100\"", "\"0001\"")));
  EXPECT_FALSE(LeeResultadoRejilla(cambia("\"1\",\"0\"\r", "\"one\",\"0\"\r")));
}

TEST(Resultado, ThePanelsValuesAndTheReportLines) {
  struct Caso {
    const char* nombre;
    ResultadosRejilla r;
    std::array<QString, 6> valores;
  };
  // The mean time drops trailing zeros, 5 s over 2 trials giving "2.5", while the contrast keeps
  // one decimal, "20.0". Without a timed trial the mean is "0" instead of a division by zero, and
  // the percentages are still worked out: 2 of 3 gives 67 and 33.
  const Caso casos[] = {
      {"no answer", {}, {"0", "0", "0", "0", "0", "0"}},
      // 62.5 s over 20 trials is 3.125 s, 3.12 to two decimals (half to even).
      {"45 and 15", {45, 15, 62.5f, 20, 0.15937f}, {"45", "15", "75", "25", "3.12", "15.9"}},
      // 1 of 8 is 12.5 %: halves go to the even neighbour, so the two need not add up to 100.
      {"halves to even", {1, 7, 5, 2, 0.2f}, {"1", "7", "12", "88", "2.5", "20.0"}},
      {"answers without a timed trial", {2, 1, 0, 0, 0.02f}, {"2", "1", "67", "33", "0", "2.0"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(ValoresResultados(c.r, u'.'), c.valores);
  }
  // The third line is two spaces plus a caption of 16 characters, so its " = " starts after 18.
  // "Aciertos", with 8, therefore gets 10 spaces and "Fallos", with 6, gets 12.
  const std::array<QString, 3> lineas =
      LineasInforme({QStringLiteral("Aciertos"), QStringLiteral("Fallos"), QStringLiteral("Tiempo medio (s)")},
                    ValoresResultados({45, 15, 62.5f, 20, 0.15937f}, u'.'));
  EXPECT_EQ(lineas[0], QStringLiteral("          Aciertos = 45 - 75 %"));
  EXPECT_EQ(lineas[1], QStringLiteral("            Fallos = 15 - 25 %"));
  EXPECT_EQ(lineas[2], QStringLiteral("  Tiempo medio (s) = 3.12 s; Cont min = 15.9"));
  // A caption longer than the mean time's gets no spaces.
  EXPECT_EQ(LineasInforme({QStringLiteral("Right answers given"), QStringLiteral("W"), QStringLiteral("T")},
                          ValoresResultados({1, 1, 1, 1, 0.1f}, u'.'))[0],
            QStringLiteral("Right answers given = 1 - 50 %"));
}

TEST(Progreso, PointsListLinesAndTheChartsTop) {
  ResultadoRejilla r = Sesion();
  // The label takes date and time from the file name: the patient ID in front and the digit after
  // the minutes are dropped, and a leading space is added.
  const std::optional<PuntoProgreso> p = PuntoDeResultado(QStringLiteral("A1(2024-03-09)10h05m7"), r);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->etiqueta, QStringLiteral(" 2024-03-09-10h05m"));
  EXPECT_DOUBLE_EQ(p->aciertos, 75);
  EXPECT_DOUBLE_EQ(p->contrasteMinimo, 15.94);
  // Bullet, space and the 18-character label fill 20 columns; ten more end the per cent at column
  // 30 and eight more the contrast at 38. An unmarked point has a space in the bullet's place, so
  // the columns stay aligned.
  EXPECT_EQ(LineaProgreso(*p, u'.'),
            QString(QChar(0x2022)) + QStringLiteral("  2024-03-09-10h05m      75.0   15.94"));
  PuntoProgreso sinMarca = *p;
  sinMarca.marcado = false;
  EXPECT_EQ(LineaProgreso(sinMarca, u','), QStringLiteral("   2024-03-09-10h05m      75,0   15,94"));
  // A session without answers, or without a timed trial, gives no point.
  r.resultados = {};
  EXPECT_FALSE(PuntoDeResultado(QStringLiteral("A1(2024-03-10)10h05m7"), r));
  // Three hits but no timed trial: the results panel would still show percentages for such a
  // session, but the chart takes no point from it.
  r.resultados = {3, 0, 0, 0, 0.1f};
  EXPECT_FALSE(PuntoDeResultado(QStringLiteral("A1(2024-03-10)10h05m7"), r));
  // The top: the largest drawn value rounded up; a point left out does not count.
  std::vector<PuntoProgreso> puntos(3);
  puntos[0].aciertos = 66.67;
  puntos[0].contrasteMinimo = 15.94;
  puntos[1].aciertos = 80;
  puntos[1].contrasteMinimo = 12;
  puntos[2].aciertos = 99.5;
  puntos[2].contrasteMinimo = 20;
  puntos[2].marcado = false;
  // int(80 + 0.9) is 80 and int(15.94 + 0.9) is 16. Were the unmarked third point counted, its
  // 99.5 and 20 would give 100 and 20.
  EXPECT_EQ(TopeProgreso(puntos, 0), 80);
  EXPECT_EQ(TopeProgreso(puntos, 1), 16);
}

}  // namespace
}  // namespace veq
