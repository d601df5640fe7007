// The double-Gabor result file: the 17 lines written for a session, the older layout read from
// a fixture, the contrast rule of the older layout only, damaged files, and the progress rows.
#include "programs/gabor_double/definicion_gd.h"
#include "programs/gabor_double/resultados_gd.h"
#include "shell/testing/arnes_prueba.h"

#include <QFile>
#include <gtest/gtest.h>

namespace veq {
namespace {

using prueba::Arranque;

// EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. A file
// that does not open gives empty bytes, and the test that uses them then fails on its own checks.
QByteArray Fixture(const char* nombre) {
  QFile f(QStringLiteral(VEQ_FIXTURES "/") + QString::fromLatin1(nombre));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
  return f.readAll();
}

// A current file with the initial and final contrast given.
QByteArray Actual(const char* contraste, const char* final_, const char* opciones = "01101011",
                  const char* variacion = "1", int aciertos = 5, int fallos = 5, int cuenta = 4) {
  // Builds the 17 lines in order: heading, title, two report lines, three lines of rows, options,
  // sound with colour set and eye, one more line of numbers, the results and six colours. The text
  // cuts and replacements in the tests below depend on these exact bytes.
  QByteArray b =
      "\"C3\",\"2024-02-02\",3\r\n\"Gabor doble\"\r\n\"a\"\r\n\"b\"\r\n"
      "\"300\",\"20\",\"4\",\"0.2\",\"2\"\r\n";
  // The initial contrast is row 7, third on this line; the final one is row 10, second on the
  // next.
  b += QByteArray("\"4\",\"16\",\"") + contraste + "\",\"4\"\r\n";
  b += QByteArray("\"12\",\"") + final_ + "\",\"12\"\r\n";
  b += QByteArray("\"") + opciones + "\",\"" + variacion + "\",\"300\"\r\n";
  b += "\"1\",\"1\",\"1\"\r\n0,0,2\r\n";
  // Correct answers, wrong answers, mean time and the number of answers behind that mean. The last
  // is separate from the sum of the first two.
  b += QByteArray::number(aciertos) + "," + QByteArray::number(fallos) + ",0.5," +
       QByteArray::number(cuenta) + "\r\n";
  b += "0,0,0\r\n64,64,64\r\n224,224,224\r\n44,0,140\r\n255,255,102\r\n153,204,255\r\n";
  return b;
}

// Common start for the result tests, with a declared before v for the same reason of building
// order. Its clock is run on so that start-up messages do not mix with those a test counts.
struct Ventana {
  Arranque a{DefinicionGaborDoble()};
  VentanaPrueba& v;
  Ventana() : v(a.inicia()) { a.reloj.advance(3000); }
  QString carpeta() const { return QStringLiteral("Resultados/OvrinGD/"); }
  // Goes through a real file in the results folder and the window's own reader, so a test sees the
  // effect on the screen as well as the parsing.
  bool lee(const QString& nombre, const QByteArray& bytes) {
    a.inst.escribe(carpeta() + nombre, bytes);
    v.nombreResultado = nombre;
    return v.LeeResultados(true);
  }
};

TEST(ResultadosGD, ASessionIsWrittenInSeventeenLines) {
  Ventana w;
  VentanaPrueba& v = w.v;
  v.IDPaciente.setText(QStringLiteral("P9"));
  // Typed with a trailing zero, it must reach the file as 0.2, since the number is written and not
  // the text.
  v.Dato[3].setText(QStringLiteral("0.20"));  // stored as the single it holds
  v.op.simetria = 0;
  v.op.flash = 1;
  v.op.variacion = 2;
  v.op.modoSonido = 3;
  v.op.ojo = 2;
  v.ses.aciertos = 7;
  v.ses.fallos = 3;
  v.ses.respuestas = 6;
  v.ses.sumaTiempos = 3.0;
  v.MuestraResultados();
  v.nombreResultado = QStringLiteral("P9(2024-01-01)10h00m");
  ASSERT_TRUE(v.GrabaResultados());
  EXPECT_FALSE(v.flags.resultadosSinGrabar);
  const QByteArray esperado =
      "\"P9\",\"" + v.fechaInicio.toLatin1() + "\",3\r\n"
      "\"Gabor doble\"\r\n"
      "\"  Aciertos = 7 - 70 %\"\r\n"
      "\"  Fallos = 3 - 30 %\"\r\n"
      "\"300\",\"20\",\"4\",\"0.2\",\"2\"\r\n"
      "\"4\",\"16\",\"0.5\",\"4\"\r\n"
      "\"12\",\"1\",\"12\"\r\n"
      "\"00211011\",\"2\",\"300\"\r\n"
      "\"3\",\"1\",\"2\"\r\n"
      "0,0,0\r\n"
      "7,3,0.5,6\r\n"
      "0,0,0\r\n64,64,64\r\n224,224,224\r\n"
      "44,0,140\r\n255,255,102\r\n153,204,255\r\n";
  const QByteArray escrito = w.a.inst.lee(w.carpeta() + v.nombreResultado);
  // Seventeen lines, each with its line end, split into 18 pieces; the last piece is empty.
  EXPECT_EQ(escrito.split('\n').size(), 18);
  // The report lines depend on the headings' widths: compare the rest line by line.
  const QList<QByteArray> l = escrito.split('\n');
  const QList<QByteArray> e = esperado.split('\n');
  // value() gives an empty item past the end of the list, so a file that is too short fails the
  // comparison instead of reading outside it.
  for (int i = 0; i < e.size(); ++i)
    if (i != 2 && i != 3) {
      EXPECT_EQ(l.value(i), e[i]) << "line " << i + 1;
    }
  EXPECT_TRUE(l.value(2).contains("= 7 - 70 %"));
  EXPECT_TRUE(l.value(3).contains("= 3 - 30 %"));
}

TEST(ResultadosGD, ASavedSessionReadsBackWithEverythingInItsPlace) {
  Ventana w;
  VentanaPrueba& v = w.v;
  v.IDPaciente.setText(QStringLiteral("P9"));
  v.Dato[7].setText(QStringLiteral("0.5"));
  v.Dato[10].setText(QStringLiteral("0.3"));
  v.op.tactil = 1;
  v.op.variacion = 3;
  v.conjuntos[0] = {ColorRGB{1, 2, 3}, ColorRGB{4, 5, 6}, ColorRGB{7, 8, 9}};
  v.ses.aciertos = 4;
  v.ses.fallos = 1;
  v.nombreResultado = QStringLiteral("P9(2024-01-01)10h00m");
  ASSERT_TRUE(v.GrabaResultados());
  // Everything saved is now cleared or set to something else, so a value that matches after the
  // read can only have come from the file.
  v.BorraResultados();
  v.Dato[7].setText(QStringLiteral("9"));
  v.op.tactil = 0;
  v.op.variacion = 1;
  v.conjuntos[0] = {};
  ASSERT_TRUE(v.LeeResultados(true));
  EXPECT_EQ(v.Dato[7].text(), QStringLiteral("0.5"));  // a small contrast stays as it was
  EXPECT_EQ(v.Dato[10].text(), QStringLiteral("0.3"));
  EXPECT_EQ(v.op.tactil, 1);
  EXPECT_EQ(v.op.variacion, 3);
  EXPECT_EQ(v.conjuntos[0][1], (ColorRGB{4, 5, 6}));
  EXPECT_EQ(v.conjuntos[0][2], (ColorRGB{7, 8, 9}));
  EXPECT_EQ(v.Resul[0].text(), QStringLiteral("4"));
  // 4 correct out of 4 + 1 is 80 %.
  EXPECT_EQ(v.Resul[2].text(), QStringLiteral("80"));
}

// The shell sets its tilt back to +15 before the redraw of a read; the patch must still turn,
// from -15 as well as from +15.
TEST(ResultadosGD, EveryResultReadShowsThePreviewWithTheOtherTilt) {
  Ventana w;
  VentanaPrueba& v = w.v;
  v.IDPaciente.setText(QStringLiteral("P9"));
  v.ses.aciertos = 1;
  v.nombreResultado = QStringLiteral("P9(2024-01-01)10h00m");
  ASSERT_TRUE(v.GrabaResultados());
  // Four reads in a row start from each tilt twice, which a single read would not cover.
  for (int i = 0; i < 4; ++i) {
    const int antes = v.indiceInclinacion;
    ASSERT_TRUE(v.LeeResultados(true));
    EXPECT_NE(v.indiceInclinacion, antes) << "read " << i;
  }
}

TEST(ResultadosGD, AnOlderFileIsReadInItsOwnLayout) {
  Ventana w;
  VentanaPrueba& v = w.v;
  // None of these four holds the value expected of a reset, so the checks can tell items put back
  // to a fixed value from the binaural index, which must be left alone.
  v.op.indiceBinaural = 2;
  v.op.modoSonido = 3;
  v.op.conjuntoColor = 1;
  v.op.ojo = 2;
  ASSERT_TRUE(w.lee(QStringLiteral("B2(2019-11-20)10h00m"), Fixture("antiguo_gd")));
  EXPECT_EQ(v.op.modoSonido, 1);
  EXPECT_EQ(v.op.conjuntoColor, 0);
  EXPECT_EQ(v.op.ojo, 0);
  EXPECT_EQ(v.op.indiceBinaural, 2);  // the older layout has none: it stays
  EXPECT_EQ(v.op.variacion, 2);
  // Contrasts stored as fractions.
  EXPECT_EQ(v.Dato[7].text(), QStringLiteral("50"));
  EXPECT_EQ(v.Dato[10].text(), QStringLiteral("5"));
  EXPECT_EQ(v.conjuntos[0][0], (ColorRGB{10, 20, 30}));
  EXPECT_EQ(v.conjuntos[0][1], (ColorRGB{40, 50, 60}));
  // The older layout gives two colours for each set. The third of set 0 becomes black, not its
  // built-in 224, while the third of set 1 is the same as the built-in one.
  EXPECT_EQ(v.conjuntos[0][2], (ColorRGB{0, 0, 0}));
  EXPECT_EQ(v.conjuntos[1][0], (ColorRGB{70, 80, 90}));
  EXPECT_EQ(v.conjuntos[1][1], (ColorRGB{100, 110, 120}));
  EXPECT_EQ(v.conjuntos[1][2], (ColorRGB{153, 204, 255}));
  EXPECT_EQ(v.ses.aciertos, 12);
  EXPECT_EQ(v.ses.fallos, 8);
  EXPECT_FLOAT_EQ(static_cast<float>(v.ses.tiempoMedio), 0.75f);
  // The count behind the mean time is kept apart from the 12 + 8 answers and is smaller here.
  EXPECT_EQ(v.ses.respuestasMedia, 15);
}

TEST(ResultadosGD, TheContrastFractionRuleHoldsForTheOlderLayoutOnly) {
  struct Caso {
    const char* nombre;
    bool antiguo;
    const char* contraste;
    const char* inicial;
    const char* final_;
  };
  const Caso casos[] = {
      {"current 0.5", false, "0.5", "0.5", "0.2"},
      {"current 1", false, "1", "1", "0.2"},
      {"older 0.5", true, "0.5", "50", "20"},
      {"older 1", true, "1", "100", "20"},
      {"older 1.5", true, "1.5", "1.5", "0.2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ventana w;
    QByteArray b = Actual(c.contraste, "0.2");
    if (c.antiguo) {
      // Line 9 begins with a media file name; two media items and four colour lines follow.
      b = b.replace("\"1\",\"1\",\"1\"\r\n0,0,2\r\n", "\"a.mp3\",\"b.avi\",\"x\"\r\n0,0\r\n");
      // The cut leaves the first two colours of set 0, and the two added next are for set 1, which
      // makes the four lines of the older layout.
      b.truncate(b.indexOf("224,224,224"));
      b += "44,0,140\r\n255,255,102\r\n";
    }
    ASSERT_TRUE(w.lee(QStringLiteral("C3(2024-02-02)10h00m"), b));
    EXPECT_EQ(w.v.Dato[7].text(), QString::fromLatin1(c.inicial));
    EXPECT_EQ(w.v.Dato[10].text(), QString::fromLatin1(c.final_));
  }
}

TEST(ResultadosGD, TheVariationItemWinsOverTheThirdDigitAndDamagedFilesAreRefused) {
  Ventana w;
  // The option text has 3 as its third digit while the item says 0, so the result shows which of
  // them was used.
  ASSERT_TRUE(w.lee(QStringLiteral("C3(a)"), Actual("2", "1", "01301011", "0")));
  EXPECT_EQ(w.v.op.variacion, 0);
  struct Caso {
    const char* nombre;
    QByteArray bytes;
  };
  QByteArray corto = Actual("2", "1");
  // Leaves the three colours of the first set and none of the second.
  corto.truncate(corto.indexOf("44,0,140"));
  const Caso malos[] = {
      {"short option text", Actual("2", "1", "0110")},
      {"contrast not a number", Actual("x", "1")},
      {"ends inside the colours", corto},
      {"empty", QByteArray()},
  };
  for (const Caso& c : malos) {
    SCOPED_TRACE(c.nombre);
    // The parser is called on bare bytes, with no window, and reports a refusal as an empty
    // optional.
    EXPECT_FALSE(LeeResultadoGD(c.bytes).has_value());
  }
  w.a.cajas.clear();
  // Through the window the same refusal must also tell the operator, with exactly one message box.
  EXPECT_FALSE(w.lee(QStringLiteral("C3(b)"), malos[1].bytes));
  EXPECT_EQ(w.a.textosCajas().size(), 1);
}

TEST(ResultadosGD, TheProgressRowsChartFilesWithAnswersOlderOnesIncluded) {
  Ventana w;
  VentanaPrueba& v = w.v;
  v.IDPaciente.setText(QStringLiteral("B2"));
  w.a.inst.escribe(w.carpeta() + QStringLiteral("B2(2019-11-20)10h00m"), Fixture("antiguo_gd"));
  QByteArray actual = Actual("2", "1", "01101011", "1", 9, 1, 10);
  w.a.inst.escribe(w.carpeta() + QStringLiteral("B2(2020-01-01)09h30m"), actual);
  w.a.inst.escribe(w.carpeta() + QStringLiteral("B2(2020-02-01)09h30m"),
                   Actual("2", "1", "01101011", "1", 0, 0, 0));  // no answers: left out
  v.CmdProgreso_Click();
  ASSERT_TRUE(v.FrmProgreso.visible());
  // This is the index of the last charted file, so 1 means two files; the session without answers
  // takes no place, as it has no percentage to show.
  ASSERT_EQ(v.ultimoProg, 1);
  // The first index picks the measure, percentage or mean time, and the second the file. 12 of 20
  // correct gives 60 for the older file, and 9 of 10 gives 90 for the current one.
  EXPECT_FLOAT_EQ(v.medidaProg[0][0], 60);
  EXPECT_FLOAT_EQ(v.medidaProg[1][0], 0.75f);
  EXPECT_FLOAT_EQ(v.medidaProg[0][1], 90);
  // The label is made from the date and time in the file's name, without the patient.
  EXPECT_EQ(v.etiquetaProg[1], QStringLiteral(" 2020-01-01 - 09h30m"));
  EXPECT_EQ(v.LblTexProg.text(), QStringLiteral("Gabor doble"));
}

}  // namespace
}  // namespace veq
