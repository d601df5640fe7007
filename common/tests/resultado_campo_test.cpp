/*
 * Checks that stored field test results are read, written, centred on another screen and measured
 * as expected. Most cases start from a fixture file and compare the parsed fields with known
 * values. Cases that need altered input take the bytes of a fixture, change them, write them to a
 * temporary folder and read that copy. The writer is checked through the reader: what was saved
 * must parse back to an equal result, and a refused save must leave no file. Contour area and the
 * date inside a result name are tested on literals alone.
 */
#include "common/resultado_campo.h"

#include <gtest/gtest.h>

#include "common/numeros.h"
#include "common/tests/support_archivos.h"
#include "platform/files.h"

namespace veq {
namespace {

QString Fixture(const char* nombre) {
  // VEQ_FIXTURES has to be a string literal macro, because it is joined to "/campo/" at compile
  // time inside QStringLiteral.
  return QStringLiteral(VEQ_FIXTURES "/campo/") + QString::fromLatin1(nombre);
}
using prueba::Lee;

class ResultadoCampoTest : public prueba::CarpetaTemporalTest {};

TEST_F(ResultadoCampoTest, CurrentFormatReadsEveryItem) {
  FalloLectura fallo;
  const std::optional<ResultadoCampo> r = LeeResultadoCampo(Fixture("formato3"), &fallo);
  // This has to be a fatal check: the lines below dereference r, which is empty when the read
  // fails.
  ASSERT_TRUE(r) << fallo.detalle.toStdString();
  EXPECT_EQ(r->paciente, QStringLiteral("12345"));
  EXPECT_EQ(r->formato, 3);
  EXPECT_DOUBLE_EQ(r->distancia, 40);
  EXPECT_DOUBLE_EQ(r->parametro(0), 4);
  EXPECT_DOUBLE_EQ(r->tamanoGrados(1), 4);  // degrees already
  EXPECT_DOUBLE_EQ(r->tamanoGrados(2), 3.5);
  EXPECT_DOUBLE_EQ(r->parametro(6), 0.1);
  EXPECT_TRUE(r->estatico());
  EXPECT_DOUBLE_EQ(r->puntoCiegoX(), 15);
  EXPECT_DOUBLE_EQ(r->puntoCiegoY(), 1.5);  // written with a decimal comma
  EXPECT_EQ(r->nivelGris(), 205);
  EXPECT_EQ(r->niveles, (std::array<int, 3>{255, 200, 255}));
  EXPECT_EQ(r->meridianos, 4);
  EXPECT_EQ(r->anchoPantalla, 28800);
  EXPECT_EQ(r->altoPantalla, 21600);
  const ContornoCampo& gris = r->contornos[0][0];
  EXPECT_TRUE(gris.hecho);
  // 8421504 is 128 in each of the three low bytes (128 * 65793), and 65280 further down is 255 in
  // the middle byte alone.
  EXPECT_EQ(gris.color, 8421504);
  ASSERT_EQ(gris.puntos.size(), 4u);
  // Three quarters of the 28800 by 21600 screen on both axes, so points use the same units as
  // anchoPantalla and altoPantalla.
  EXPECT_EQ(gris.puntos[2], QPoint(21600, 16200));
  EXPECT_TRUE(r->contornos[0][1].hecho);
  EXPECT_EQ(r->contornos[0][1].color, 65280);
  EXPECT_FALSE(r->contornos[1][1].hecho);
  EXPECT_TRUE(r->ciego[0].hecho);
  EXPECT_EQ(r->ciego[0].limites[2], QPoint(19000, 9000));
  EXPECT_FALSE(r->ciego[1].hecho);
  EXPECT_EQ(r->contadores[0][0], (ContadoresCampo{1, 2, 3}));
  EXPECT_EQ(r->contadores[1][3], (ContadoresCampo{0, 0, 5}));
  // Static: colour and fixation errors count as false answers.
  EXPECT_EQ(r->erroresFalsos(), 9);
  EXPECT_EQ(r->presentadosFalsos(), 15);
}

TEST_F(ResultadoCampoTest, OldestFormatHasTwoCountersAndSizesInCentimetres) {
  const std::optional<ResultadoCampo> r = LeeResultadoCampo(Fixture("formato1"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->formato, 1);
  EXPECT_EQ(r->nivelGris(), 50);  // a bare grey number
  // Records of this format carry two numbers, so the third counter has to come out as 0 and not
  // take a number from the next record.
  EXPECT_EQ(r->contadores[0][0], (ContadoresCampo{1, 2, 0}));
  EXPECT_EQ(r->contadores[1][0], (ContadoresCampo{3, 0, 0}));
  // 100 and 150 hundredths of a centimetre at 40 cm.
  EXPECT_DOUBLE_EQ(r->tamanoGrados(1), 1.4);
  // 1 cm seen from 40 cm spans about 1.43 degrees and 1.5 cm about 2.15. The exact comparison with
  // 1.4 and 2.1 means the result is held to one decimal.
  EXPECT_DOUBLE_EQ(r->tamanoGrados(2), 2.1);
}

TEST_F(ResultadoCampoTest, FileEndingBeforeTheCountersCountsZero) {
  const std::optional<ResultadoCampo> r = LeeResultadoCampo(Fixture("formato2_sin_contadores"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->nivelGris(), 120);
  // Format 2 still holds the sizes in hundredths of a centimetre.
  EXPECT_DOUBLE_EQ(r->tamanoGrados(1), 1.4);
  EXPECT_DOUBLE_EQ(r->tamanoGrados(2), 2.1);
  EXPECT_EQ(r->erroresFalsos(), 0);
  EXPECT_EQ(r->presentadosFalsos(), 0);

  // Two whole records, then the end: the rest are 0.
  QByteArray bytes = Lee(Fixture("formato2_sin_contadores"));
  // Ending between records is accepted, while the damaged case that loses its last three bytes
  // ends inside a record and must be refused.
  bytes += "4,5,6\r\n7,8,9\r\n";
  const std::optional<ResultadoCampo> parcial = LeeResultadoCampo(Escribe("parcial", bytes));
  ASSERT_TRUE(parcial);
  EXPECT_EQ(parcial->contadores[0][0], (ContadoresCampo{4, 5, 6}));
  EXPECT_EQ(parcial->contadores[0][1], (ContadoresCampo{7, 8, 9}));
  EXPECT_EQ(parcial->contadores[0][2], ContadoresCampo{});
}

TEST_F(ResultadoCampoTest, DamagedFilesGiveNothing) {
  const QByteArray bueno = Lee(Fixture("formato3"));
  struct Caso {
    const char* nombre;
    QByteArray bytes;
  };
  QByteArray muchos = bueno;
  // The fixture must contain this exact text. If it did not, replace would change nothing, the
  // file would still read well and the case would fail.
  muchos.replace("4,28800,21600", "24,28800,21600");
  QByteArray negativo = bueno;
  negativo.replace("4,28800,21600", "-1,28800,21600");
  QByteArray letras = bueno;
  letras.replace("21600,5400", "abc,5400");
  const Caso casos[] = {
      {"cortado en los puntos", bueno.left(bueno.indexOf("21600,16200"))},
      {"24 meridianos", muchos},
      {"meridianos negativos", negativo},
      {"letras en un punto", letras},
      {"cortado a media cuenta", bueno.left(bueno.size() - 3)},
      {"vacio", QByteArray()},
  };
  for (const Caso& c : casos) {
    // A new object for each case, so that an error left by one file cannot satisfy the check for
    // the next.
    FalloLectura fallo;
    EXPECT_FALSE(LeeResultadoCampo(Escribe("danado", c.bytes), &fallo)) << c.nombre;
    EXPECT_NE(fallo.tipo, ErrorLectura::Ninguno) << c.nombre;
  }
  EXPECT_FALSE(LeeResultadoCampo(dir_.filePath(QStringLiteral("no_existe"))));
}

TEST_F(ResultadoCampoTest, WrittenResultReadsBackTheSame) {
  for (const char* nombre : {"formato3", "formato1"}) {
    const std::optional<ResultadoCampo> r = LeeResultadoCampo(Fixture(nombre));
    ASSERT_TRUE(r) << nombre;
    // Both passes use the same path, so the second save also has to replace a file that already
    // exists.
    const QString ruta = dir_.filePath(QStringLiteral("copia"));
    QString error;
    ASSERT_TRUE(GrabaResultadoCampo(ruta, *r, &error)) << error.toStdString();
    const std::optional<ResultadoCampo> otra = LeeResultadoCampo(ruta);
    ASSERT_TRUE(otra) << nombre;
    EXPECT_EQ(*otra, *r) << nombre;
  }
  // The current layout as the field test writes it is given back byte for byte.
  EXPECT_EQ(BytesResultadoCampo(*LeeResultadoCampo(Fixture("formato3"))), Lee(Fixture("formato3")));
}

TEST_F(ResultadoCampoTest, TextsThatCannotBeStoredAreRefusedWithoutWriting) {
  ResultadoCampo r = *LeeResultadoCampo(Fixture("formato3"));
  r.p[1] = QStringLiteral("4\"5");
  const QString ruta = dir_.filePath(QStringLiteral("nuevo"));
  QString error;
  // One double quote inside a parameter is enough to refuse the whole result. The caller must get
  // a message, and no file, not even a partial one, may remain.
  EXPECT_FALSE(GrabaResultadoCampo(ruta, r, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(platform::exists(ruta));
  // A patient ID the code page cannot hold would be stored as another ID.
  ResultadoCampo otro = *LeeResultadoCampo(Fixture("formato3"));
  otro.paciente = QStringLiteral("\u0141ukasz");
  EXPECT_FALSE(GrabaResultadoCampo(ruta, otro, &error));
  EXPECT_FALSE(platform::exists(ruta));
}

TEST_F(ResultadoCampoTest, ResultFromANarrowerScreenIsCentred) {
  ResultadoCampo r = *LeeResultadoCampo(Fixture("formato3"));
  // The screen grows by 600 in width, so half of that, 300, is added to x: 7200 becomes 7500 and
  // 21600 becomes 21900. The height is unchanged, so y stays.
  CentraResultadoCampo(r, 28800 + 600, 21600);
  EXPECT_EQ(r.contornos[0][0].puntos[0], QPoint(7500, 5400));
  EXPECT_EQ(r.contornos[0][1].puntos[1], QPoint(21900, 16200));
  EXPECT_EQ(r.ciego[0].limites[0], QPoint(20300, 10000));
  EXPECT_EQ(r.ciego[1].limites[0], QPoint(0, 0));  // not measured: stays 0
  EXPECT_EQ(r.anchoPantalla, 29400);

  ResultadoCampo alto = *LeeResultadoCampo(Fixture("formato3"));
  // A lower screen moves points the other way: 1200 less height shifts y by -600, from 5400 to
  // 4800.
  CentraResultadoCampo(alto, 28800, 21600 - 1200);
  EXPECT_EQ(alto.contornos[0][0].puntos[0], QPoint(7200, 4800));
}

TEST(AreaContornoTest, PolygonsAsPercentOfTheScreen) {
  struct Caso {
    const char* nombre;
    std::vector<QPoint> puntos;
    double ancho, alto;
    float area;
  };
  // The square covers 14400 * 10800 of 28800 * 21600, which is 25 percent; the triangle covers
  // 500000 of 100000000, which is 0.5. The direction of the turn must not change the sign, and a
  // screen of size 0 must give 0 instead of a division by zero.
  const Caso casos[] = {
      {"square at the quarter points", {{7200, 5400}, {21600, 5400}, {21600, 16200}, {7200, 16200}}, 28800, 21600, 25.0f},
      {"same square, other turn", {{7200, 16200}, {21600, 16200}, {21600, 5400}, {7200, 5400}}, 28800, 21600, 25.0f},
      {"triangle", {{0, 0}, {1000, 0}, {0, 1000}}, 10000, 10000, 0.5f},
      {"one point", {{500, 500}}, 10000, 10000, 0.0f},
      {"nothing", {}, 10000, 10000, 0.0f},
      {"no screen", {{0, 0}, {1000, 0}, {0, 1000}}, 0, 0, 0.0f},
  };
  for (const Caso& c : casos) EXPECT_FLOAT_EQ(AreaContorno(c.puntos, c.ancho, c.alto), c.area) << c.nombre;
  EXPECT_EQ(Formato(AreaContorno(casos[0].puntos, 28800, 21600), QStringLiteral("##0.00"), QLatin1Char('.')),
            QStringLiteral("25.00"));
}

TEST(FechaCampoTest, DateOfTheName) {
  EXPECT_EQ(FechaDeNombreCampo(QStringLiteral("12345(2025-03-07)09h05mDR1")), QStringLiteral("(2025-03-07)"));
  // A name without a date gives an empty string. QString compares null and empty as equal, so
  // callers should not rely on which of the two it is.
  EXPECT_EQ(FechaDeNombreCampo(QStringLiteral("sin fecha")), QString());
}

}  // namespace
}  // namespace veq
