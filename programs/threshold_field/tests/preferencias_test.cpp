// Pref/PrefeUmbral: the fresh file's bytes, a read of a written file, files that fail or end
// early, option texts, and rows and limits held to what the test can run with.
#include "programs/threshold_field/preferencias_umbral.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace veq {
namespace {

const QByteArray kFresco =
    "\"\"\r\n"
    "\"300\",\"9\",\"3\",\"9\",\"5\",\"6\"\r\n"
    "\"20\",\"0011010\",0,0,0\r\n"
    "0,0,128\r\n192,192,192\r\n255,255,192\r\n255,255,0\r\n"        // mode 0
    "140,192,192\r\n192,200,200\r\n200,30,0\r\n0,0,0\r\n"           // mode 2
    "176,176,176\r\n180,82,82\r\n86,70,140\r\n70,140,140\r\n"       // mode 1
    "5000,0\r\n100,0\r\n100,1\r\n10,1\r\n100,1\r\n100,1\r\n30,3\r\n90,1\r\n0,0\r\n";

// The file does not exist until escribe runs, so a test that skips that call reads a missing file.
struct Carpeta {
  QTemporaryDir dir;
  QString ruta() const { return dir.filePath(QStringLiteral("PrefeUmbral")); }
  // The QFile closes when the helper returns, so the bytes are on disk before a test reads them. A
  // failed ASSERT here leaves only the helper; the test goes on.
  void escribe(const QByteArray& b) const {
    QFile f(ruta());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
};

TEST(PrefeUmbral, FreshFileBytesAndRoundTrip) {
  EXPECT_EQ(BytesPrefeUmbral(PreferenciasUmbral{}, QLatin1Char('.')), kFresco);

  Carpeta c;
  PreferenciasUmbral p;
  p.id = QStringLiteral("ANA1");
  p.valor = {250, 4.5f, 2, 3, 30, 12, 8, 0};
  p.opciones = {1, 0, 0, 1, 1, 0, 1};
  p.modoColor = 2;
  p.ojo = 1;
  // One colour changed in mode 1 and another in mode 2 catch a writer and a reader that disagree
  // on the order of the colour blocks.
  p.colores[1].marco = {1, 2, 3};
  p.colores[2].fijacion = {9, 8, 7};
  ASSERT_TRUE(GrabaPrefeUmbral(c.ruta(), p, QLatin1Char(','), nullptr));
  const QByteArray bytes = *platform::readAll(c.ruta());
  EXPECT_TRUE(bytes.startsWith("\"ANA1\"\r\n\"250\",\"4,5\",\"2\",\"12\",\"3\",\"8\"\r\n\"30\",\"1001101\",2,1,0\r\n"));
  // The reader is not told the decimal separator, yet "4,5" must come back as 4.5.
  const LecturaPrefeUmbral r = LeePrefeUmbral(c.ruta());
  EXPECT_FALSE(r.porDefecto);
  EXPECT_EQ(r.preferencias, p);
}

TEST(PrefeUmbral, MissingOrFailingFilesGiveTheDefaults) {
  Carpeta c;
  LecturaPrefeUmbral r = LeePrefeUmbral(c.ruta());
  EXPECT_TRUE(r.porDefecto);
  EXPECT_EQ(r.preferencias, PreferenciasUmbral{});

  // Short after line 3: the defaults, but the patient ID of line 1 stays.
  c.escribe("\"ANA1\"\r\n\"250\",\"4\",\"2\",\"12\",\"3\",\"8\"\r\n\"30\",\"1001101\",2,1,0\r\n0,0,0\r\n");
  r = LeePrefeUmbral(c.ruta());
  EXPECT_TRUE(r.porDefecto);
  PreferenciasUmbral defecto;
  defecto.id = QStringLiteral("ANA1");
  EXPECT_EQ(r.preferencias, defecto);

  // A letter where a colour channel stands.
  QByteArray malo = kFresco;
  malo.replace("0,0,128", "0,x,128");
  c.escribe(malo);
  EXPECT_TRUE(LeePrefeUmbral(c.ruta()).porDefecto);
}

TEST(PrefeUmbral, LimitLinesAreOptionalAndNeverTaken) {
  Carpeta c;
  // Ends after line 15.
  c.escribe(kFresco.left(kFresco.indexOf("5000,0")));
  LecturaPrefeUmbral r = LeePrefeUmbral(c.ruta());
  EXPECT_FALSE(r.porDefecto);
  EXPECT_EQ(r.preferencias.limites, LimitesUmbralDefecto());

  // Other limits in the file: the built-in ones hold; entry 8, which no row uses, is kept.
  QByteArray otros = kFresco;
  // The limits of entry 6 become 12 and 6 here, and both are ignored on reading; entry 8 becomes 7
  // and 2.
  otros.replace("30,3\r\n90,1\r\n0,0\r\n", "12,6\r\n90,1\r\n7,2\r\n");
  otros.replace("5000,0", "50,20");
  c.escribe(otros);
  r = LeePrefeUmbral(c.ruta());
  EXPECT_FALSE(r.porDefecto);
  auto limites = LimitesUmbralDefecto();
  limites[8] = {7, 2};
  EXPECT_EQ(r.preferencias.limites, limites);
}

TEST(PrefeUmbral, ValuesReadAreHeldToWhatTheTestCanRunWith) {
  struct Caso {
    const char* linea2;
    const char* linea3;
    std::array<float, 7> filas;
    int modo, ojo;
  };
  // Each value is held to its row's built-in limits: in the third case 9000 becomes 5000 and 60
  // becomes 10. Text that is no number counts as 0 and is then held too, so "x" gives 0 in row 0;
  // unlike a bad colour, it does not discard the file.
  const Caso casos[] = {
      {"\"300\",\"9\",\"3\",\"9\",\"5\",\"6\"", "\"20\",\"0011010\",0,0,0", {300, 9, 3, 5, 20, 9, 6}, 0, 0},
      // Row 6 of 0 or below, negative times, values over the top, a comma separator.
      {"\"-5\",\"-1\",\"-2\",\"0\",\"-3\",\"0\"", "\"0\",\"0011010\",0,0,0", {0, 0, 1, 1, 1, 1, 3}, 0, 0},
      {"\"9000\",\"2,5\",\"300\",\"500\",\"60\",\"-4\"", "\"200\",\"0011010\",7,-1,0", {5000, 2.5f, 100, 10, 100, 100, 3}, 2, 0},
      {"\"x\",\"\",\"3\",\"9\",\"5\",\"40\"", "\"20\",\"0011010\",1,2,0", {0, 0, 3, 5, 20, 9, 30}, 1, 2},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.linea2);
    Carpeta c;
    QByteArray b = kFresco;
    // The text searched for must match kFresco exactly. Otherwise replace changes nothing and the
    // case runs on the fresh values.
    b.replace("\"300\",\"9\",\"3\",\"9\",\"5\",\"6\"", caso.linea2);
    b.replace("\"20\",\"0011010\",0,0,0", caso.linea3);
    c.escribe(b);
    const LecturaPrefeUmbral r = LeePrefeUmbral(c.ruta());
    ASSERT_FALSE(r.porDefecto);
    for (int f = 0; f < 7; ++f) EXPECT_FLOAT_EQ(r.preferencias.valor[size_t(f)], caso.filas[size_t(f)]) << "row " << f;
    EXPECT_EQ(r.preferencias.modoColor, caso.modo);
    EXPECT_EQ(r.preferencias.ojo, caso.ojo);
  }
}

TEST(PrefeUmbral, OptionTexts) {
  struct Caso {
    const char* texto;
    std::array<int, 7> antes, despues;
  };
  // Digits go to the options by position. Any of the first six without a digit becomes 0, so "11"
  // clears options 2 to 5, while the seventh changes only when a seventh digit is there.
  const Caso casos[] = {
      {"0101011", {0, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 1, 0, 1, 1}},
      {"010101", {0, 0, 0, 0, 0, 0, 1}, {0, 1, 0, 1, 0, 1, 1}},  // six digits: the type stays
      {"11", {0, 0, 1, 1, 1, 1, 0}, {1, 1, 0, 0, 0, 0, 0}},
      {"", {1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 1}},
  };
  for (const Caso& caso : casos) {
    std::array<int, 7> o = caso.antes;
    LeeCadenaOpciones(QString::fromLatin1(caso.texto), o);
    EXPECT_EQ(o, caso.despues) << caso.texto;
  }
  EXPECT_EQ(CadenaOpciones({0, 0, 1, 1, 0, 1, 0}), QStringLiteral("0011010"));
}

TEST(PrefeUmbral, RowsAndLimitBoxes) {
  PreferenciasUmbral p;
  struct Fila {
    int fila;
    float escrito, queda;
  };
  const Fila filas[] = {{FilaFilas, 0, 3}, {FilaFilas, -2, 3}, {FilaFilas, 31, 30}, {FilaPresentacion, -1, 0},
                        {FilaPresentacion, 0, 0}, {FilaEspera, 0, 1}, {FilaEntreno, 12, 10}, {FilaDistancia, 310, 310}};
  for (const Fila& f : filas) {
    p.fija(f.fila, f.escrito);
    EXPECT_FLOAT_EQ(p.valor[size_t(f.fila)], f.queda) << f.fila << " " << f.escrito;
  }

  struct Limite {
    bool bajo;  // the lowest box, else the highest
    int fila;
    float escrito;
    bool aceptado;
    LimiteUmbral queda;
  };
  // The cases share one object and build on each other, so their order matters. Lowest 1.4 is
  // stored as 1, which is why highest 1 is then refused as equal and highest 2 leaves {2, 1}. A
  // refused entry leaves the pair untouched.
  const Limite limites[] = {
      {true, FilaFilas, 30, false, {30, 3}},   // equal bounds
      {true, FilaFilas, 0, false, {30, 3}},    // no grid row
      {true, FilaFilas, 1.4f, true, {30, 1}},
      {false, FilaFilas, 1, false, {30, 1}},   // equal bounds
      {false, FilaFilas, 2, true, {2, 1}},
      {true, FilaEspera, -1, false, {100, 1}}, // negative times
      {true, FilaEspera, 0, true, {100, 0}},
      {false, FilaDistancia, 40000, false, {5000, 0}},
  };
  for (const Limite& l : limites) {
    const bool hecho = l.bajo ? p.fijaBajo(l.fila, l.escrito) : p.fijaAlto(l.fila, l.escrito);
    EXPECT_EQ(hecho, l.aceptado) << l.fila << " " << l.escrito;
    EXPECT_EQ(p.limites[size_t(l.fila)], l.queda) << l.fila << " " << l.escrito;
  }
  // With the lowest divisions at 1 a typed 0 still leaves a row to test.
  p.fija(FilaFilas, 0);
  // The same typed 0 gave 3 in the first table; it gives 1 now because the limit cases lowered the
  // bound.
  EXPECT_FLOAT_EQ(p.valor[FilaFilas], 1);
}

TEST(PrefeUmbral, FailedWriteIsReportedAndKeepsTheOldFile) {
  Carpeta c;
  c.escribe(kFresco);
  PreferenciasUmbral p;
  // Texts stand between double quotes in the file, and an ID that contains one makes the write
  // fail.
  p.id = QStringLiteral("A\"B");
  QString error;
  EXPECT_FALSE(GrabaPrefeUmbral(c.ruta(), p, QLatin1Char('.'), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(*platform::readAll(c.ruta()), kFresco);
  // The missing folders are not created, unlike the result file's folder, so this write fails.
  EXPECT_FALSE(GrabaPrefeUmbral(c.dir.filePath(QStringLiteral("no/such/PrefeUmbral")), PreferenciasUmbral{},
                                QLatin1Char('.'), &error));
}

}  // namespace
}  // namespace veq
