// The figure tests' preference and result files: the bytes written, and what each kind of
// stored file (fresh, older, damaged) reads as.
#include "shell/archivos_figuras.h"

#include "common/numeros.h"
#include "common/textos_plataforma.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace veq {
namespace {

// Left at its defaults, which are the form that these tests read and write.
const FormaArchivosFiguras kSimple;  // the single-figure test's form

ConjuntoColores Normal() {
  return {{64, 64, 64}, {224, 224, 224}, {255, 255, 0}, {0, 0, 255}, {255, 0, 0}, {0, 255, 0}, {128, 255, 255}};
}
// Differs from Normal() only in the blue and the green, 204 instead of 255, so a reader that mixed
// up the two sets would be noticed.
ConjuntoColores Syntonic() {
  return {{64, 64, 64}, {224, 224, 224}, {255, 255, 0}, {0, 0, 204}, {255, 0, 0}, {0, 204, 0}, {128, 255, 255}};
}

// The single-figure test's built-in preferences, rows in row order.
PreferenciasPrueba Defecto() {
  PreferenciasPrueba p;
  p.id = QStringLiteral("W123456789");
  p.fecha = QStringLiteral("2024-03-01");
  // Row order is not file order: the 40 of the first row is the seventh value of the file's line,
  // and the 10 of the sixth row is its last.
  p.datos = {QStringLiteral("40"), QStringLiteral("20"), QStringLiteral("2"), QStringLiteral("0.2"),
             QStringLiteral("2"),  QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("5")};
  p.opciones = QStringLiteral("001111111110");
  p.tamanoFijacion = QStringLiteral("480");
  p.modoSonido = 3;
  p.musica = p.video = QStringLiteral("0");
  p.normal = Normal();
  p.syntonic = Syntonic();
  p.conLimites = true;
  // Nine maxima and nine minima, kept here as two lists but stored in pairs, maximum first: the
  // last of each become the row "100,15".
  p.maximos = {5000, 100, 100, 10, 30, 60, 90, 90, 100};
  p.minimos = {0, 0, 1, 0, 0, 0, 5, 5, 15};
  return p;
}

// After the identity come the eight values in file order, then the options with the program's own
// digits, fixation size, sound mode, music and video. Seven colours of the normal set precede
// seven of the syntonic one, and the bounds close the file, which is why it can be cut before them
// and still be read.
const char kFresco[] =
    "\"W123456789\",\"2024-03-01\"\r\n"
    "\"20\",\"2\",\"0.2\",\"20\",\"5\",\"2\",\"40\",\"10\"\r\n"
    "\"001111111110\",\"10000000\",480,3,0,0\r\n"
    "0,0,0\r\n"
    "64,64,64\r\n224,224,224\r\n255,255,0\r\n0,0,255\r\n255,0,0\r\n0,255,0\r\n128,255,255\r\n"
    "64,64,64\r\n224,224,224\r\n255,255,0\r\n0,0,204\r\n255,0,0\r\n0,204,0\r\n128,255,255\r\n"
    "5000,0\r\n100,0\r\n100,1\r\n10,0\r\n30,0\r\n60,0\r\n90,5\r\n90,5\r\n100,15\r\n";

// The folder is removed with this object, so a path from escribe is good only while its Carpeta
// lives.
struct Carpeta {
  QTemporaryDir dir;
  QString escribe(const QByteArray& bytes) {
    const QString ruta = dir.filePath(QStringLiteral("PrefeOvrinFS"));
    QFile f(ruta);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. The file is closed as the function returns, so its bytes are on disk before the
    // caller reads them.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return ruta;
  }
};

// Replaces every occurrence, and gives the bytes back unchanged when `antes` is not found; a case
// therefore needs a text that occurs in the file, long enough to hit only the place it means.
QByteArray Cambia(QByteArray bytes, const char* antes, const char* despues) {
  return bytes.replace(QByteArray(antes), QByteArray(despues));
}

TEST(PreferenciasFiguras, TheFreshFilesBytes) {
  // The program's own digits are not part of the preferences; they are passed apart and land as
  // the second text of the options line.
  const EscritorSecuencial e = EscritorPreferenciasFiguras(Defecto(), QStringLiteral("10000000"), kSimple);
  EXPECT_EQ(e.bytes(), QByteArray(kFresco));
}

TEST(PreferenciasFiguras, WhatEachStoredFormReadsAs) {
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    bool leida;
    // Left and right come from the ninth and tenth option digits: "001111111010" has 1 and 0 there
    // and reads as "10". With both at 0 the left side is taken.
    const char* lado;
    // The older values are translated on reading, 11 to 3 and 10 to 2, while a mode that is
    // neither current nor older, such as 7, refuses the whole file.
    int sonido;
    bool conLimites;
  };
  const QByteArray fresco(kFresco);
  // The bounds are all or nothing: without any of them the file is read with conLimites false. The
  // "a bound missing" case cuts seven of the eight bytes of "100,15" and its line end, leaving a
  // lone "1", and that file is refused.
  const QByteArray sinLimites = fresco.left(fresco.indexOf("5000,0"));
  const Caso casos[] = {
      {"fresh", fresco, true, "11", 3, true},
      {"without the bounds", sinLimites, true, "11", 3, false},
      {"eleven option digits", Cambia(fresco, "\"001111111110\"", "\"00111111111\""), true, "11", 3, true},
      {"ten option digits", Cambia(fresco, "\"001111111110\"", "\"0011111111\""), false, "", 0, false},
      {"a letter among the digits", Cambia(fresco, "\"001111111110\"", "\"00111111x110\""), false, "", 0, false},
      {"left only", Cambia(fresco, "\"001111111110\"", "\"001111111010\""), true, "10", 3, true},
      {"right only", Cambia(fresco, "\"001111111110\"", "\"001111110110\""), true, "01", 3, true},
      {"neither side: the left one", Cambia(fresco, "\"001111111110\"", "\"001111110010\""), true, "10", 3, true},
      {"older sound 11 is video", Cambia(fresco, ",480,3,", ",480,11,"), true, "11", 3, true},
      {"older sound 10 is music", Cambia(fresco, ",480,3,", ",480,10,"), true, "11", 2, true},
      {"a sound mode it does not have", Cambia(fresco, ",480,3,", ",480,7,"), false, "", 0, false},
      {"a colour out of range", Cambia(fresco, "0,0,204", "0,0,304"), false, "", 0, false},
      {"cut inside the colours", fresco.left(fresco.indexOf("0,255,0")), false, "", 0, false},
      {"a bound missing", fresco.left(fresco.size() - 7), false, "", 0, false},
      {"a row that is not a number", Cambia(fresco, "\"0.2\"", "\"rapido\""), false, "", 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Carpeta carpeta;
    PreferenciasPrueba p;
    // A marker no file contains, so that a refused read can be seen to have left the caller's
    // value alone.
    QString propio = QStringLiteral("sin tocar");
    const bool leida = LeePreferenciasFiguras(carpeta.escribe(c.bytes), kSimple, p, propio);
    ASSERT_EQ(leida, c.leida);
    if (!leida) {
      EXPECT_EQ(propio, QStringLiteral("sin tocar"));  // nothing half-taken
      continue;
    }
    EXPECT_EQ(p.lado, QString::fromLatin1(c.lado));
    EXPECT_EQ(p.modoSonido, c.sonido);
    EXPECT_EQ(p.conLimites, c.conLimites);
    EXPECT_EQ(propio, QStringLiteral("10000000"));
    EXPECT_EQ(p.datos, Defecto().datos);  // back in row order
    EXPECT_EQ(p.tamanoFijacion, QStringLiteral("480"));
    EXPECT_EQ(p.normal, Normal());
    EXPECT_EQ(p.syntonic, Syntonic());
    // A file without bounds says nothing about these lists, so they are compared only when it has
    // them.
    if (c.conLimites) {
      EXPECT_EQ(p.maximos, Defecto().maximos);
      EXPECT_EQ(p.minimos, Defecto().minimos);
    }
  }
}

TEST(PreferenciasFiguras, ADecimalCommaReadsAsANumber) {
  Carpeta carpeta;
  PreferenciasPrueba p;
  QString propio;
  ASSERT_TRUE(LeePreferenciasFiguras(carpeta.escribe(Cambia(QByteArray(kFresco), "\"0.2\"", "\"0,2\"")), kSimple, p, propio));
  // The fourth row is the third value of the file's line. The check is on the number, not on the
  // text, so it holds whichever separator the row keeps.
  EXPECT_FLOAT_EQ(Rdecimal(p.datos.at(3), QLatin1Char('.')), 0.2f);
}

// ---------------------------------------------------------------- result files

RegistroFiguras Registro() {
  RegistroFiguras r;
  r.id = QStringLiteral("P7");
  r.fecha = QStringLiteral("2024-03-01");
  // The number of these lines is written at the end of the file's head. The percentages follow
  // from the counts below: 15 of 20 is 75 %, 5 of 20 is 25 %.
  r.informe = {QStringLiteral("Figura simple"), QStringLiteral("          Aciertos = 15 - 75 %"),
               QStringLiteral("            Fallos = 5 - 25 %")};
  r.datos = {QStringLiteral("40"), QStringLiteral("20"), QStringLiteral("2"), QStringLiteral("0.2"),
             QStringLiteral("2"),  QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("5")};
  r.opciones = QStringLiteral("0011111111100");
  r.propio = QStringLiteral("10000000");
  // These fields are texts and are stored in quotes, unlike the fixation size and sound mode of
  // the preference file, which are bare numbers there.
  r.fijacion = QStringLiteral("480");
  r.modoSonido = QStringLiteral("3");
  r.conjuntoColor = QStringLiteral("0");
  r.ojo = QStringLiteral("1");
  r.musica = QStringLiteral("1");
  r.video = QStringLiteral("2");
  r.binaural = 0;
  r.aciertos = 15;
  r.fallos = 5;
  r.tiempoMedio = 0.75f;
  r.cuentaMedia = 12;
  r.normal = Normal();
  r.syntonic = Syntonic();
  // A result file keeps six colours per set, so the seventh, 128,255,255, is dropped from both.
  r.normal.resize(6);
  r.syntonic.resize(6);
  return r;
}

// The head's last number tells the reader how many report lines to take before the parameters
// begin. Further down, "1,2,0" is music, video and binaural, and "15,5,0.75,12" is hits, misses,
// mean time and mean count.
const char kResultado[] =
    "\"P7\",\"2024-03-01\",3\r\n"
    "\"Figura simple\"\r\n\"          Aciertos = 15 - 75 %\"\r\n\"            Fallos = 5 - 25 %\"\r\n"
    "\"20\",\"2\",\"0.2\",\"20\",\"5\",\"2\",\"40\",\"10\"\r\n"
    "\"0011111111100\",\"10000000\",\"480\",\"3\",\"0\",\"1\"\r\n"
    "1,2,0\r\n"
    "15,5,0.75,12\r\n"
    "64,64,64\r\n224,224,224\r\n255,255,0\r\n0,0,255\r\n255,0,0\r\n0,255,0\r\n"
    "64,64,64\r\n224,224,224\r\n255,255,0\r\n0,0,204\r\n255,0,0\r\n0,204,0\r\n";

TEST(ResultadoFiguras, TheSavedFilesLines) {
  EXPECT_EQ(EscribeRegistroFiguras(Registro(), kSimple), QByteArray(kResultado));
  const std::optional<RegistroFiguras> r = LeeRegistroFiguras(QByteArray(kResultado), kSimple);
  ASSERT_TRUE(r);
  // Writing back what was read must give the same bytes, which shows that reading loses nothing
  // and undoes the file order of the parameters.
  EXPECT_EQ(EscribeRegistroFiguras(*r, kSimple), QByteArray(kResultado));
  EXPECT_EQ(r->ModoSonido(), 3);
  EXPECT_EQ(r->Ojo(), 1);
  EXPECT_FALSE(r->medioAntiguo);
}

TEST(ResultadoFiguras, OlderAndDamagedForms) {
  const QByteArray actual(kResultado);
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    bool leido;
    int sonido, binaural, ojo, conjunto, informe;
  };
  // Some damage is tolerated and some is not. An eye of "x" reads as 0 and a colour set of "2" as
  // 0, and a media line with two items gives binaural 0. A missing part, a head without its count
  // or a colour of 999 refuses the file. The case with a count of 2 also removes the first report
  // line, so count and lines still agree.
  const Caso casos[] = {
      {"current", actual, true, 3, 0, 1, 0, 3},
      {"the older two-flag sound and two media items",
       Cambia(Cambia(actual, "\"480\",\"3\"", "\"480\",\"11\""), "1,2,0\r\n", "1,2\r\n"), true, 3, 0, 1, 0, 3},
      {"any count of report lines", Cambia(actual, ",3\r\n\"Figura simple\"\r\n", ",2\r\n"), true, 3, 0, 1, 0, 2},
      {"an eye that is not a number", Cambia(actual, ",\"0\",\"1\"\r\n", ",\"0\",\"x\"\r\n"), true, 3, 0, 0, 0, 3},
      {"a colour set above 1", Cambia(actual, ",\"0\",\"1\"\r\n", ",\"2\",\"1\"\r\n"), true, 3, 0, 1, 0, 3},
      {"a binaural index", Cambia(actual, "1,2,0\r\n", "1,2,4\r\n"), true, 3, 4, 1, 0, 3},
      {"cut in the colours", actual.left(actual.indexOf("0,204,0")), false, 0, 0, 0, 0, 0},
      {"no results line", actual.left(actual.indexOf("15,5")), false, 0, 0, 0, 0, 0},
      {"a head without its count", Cambia(actual, ",3\r\n", "\r\n"), false, 0, 0, 0, 0, 0},
      {"a colour out of range", Cambia(actual, "0,0,204", "0,0,999"), false, 0, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString detalle;
    const std::optional<RegistroFiguras> r = LeeRegistroFiguras(c.bytes, kSimple, &detalle);
    ASSERT_EQ(r.has_value(), c.leido) << detalle.toStdString();
    if (!r) continue;
    EXPECT_EQ(r->ModoSonido(), c.sonido);
    EXPECT_EQ(r->binaural, c.binaural);
    EXPECT_EQ(r->Ojo(), c.ojo);
    EXPECT_EQ(r->Conjunto(), c.conjunto);
    EXPECT_EQ(r->informe.size(), c.informe);
    EXPECT_EQ(r->aciertos, 15);
    // Blue is the fourth colour; finding it there shows that the reader kept its place after the
    // lines that vary in number or length.
    EXPECT_EQ(r->normal[3], (ColorRGB{0, 0, 255}));
  }
}

// Why a damaged result file is refused, in the operator's language.
TEST(ResultadoFiguras, TheFailureIsToldInSpanish) {
  const QByteArray actual(kResultado);
  const struct {
    QByteArray bytes;
    // A cut file is reported by the part being read when it ended: cut before "15,5" the media
    // line is still there, yet the message names media and results together. A bad value is quoted
    // in its message.
    const char* detalle;  // how it starts
  } casos[] = {
      {Cambia(actual, "\"0.2\"", "\"x\""), "un parámetro \"x\" no es un número"},
      {Cambia(actual, "\"480\"", "\"abc\""), "el tamaño de la fijación \"abc\" no es un número"},
      {actual.left(actual.indexOf("0,204,0")), "colores: "},
      {actual.left(actual.indexOf("15,5")), "medios y resultados: "},
      {actual.left(actual.indexOf("\"0011111111100\"")), "parámetros y opciones: "},
  };
  // The language is shared by the whole test program, so it is set to 1 again at the end. The
  // checks in between are EXPECTs, which do not leave the test early and so cannot skip that.
  FijaTextosPlataforma(0);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.detalle);
    QString detalle;
    EXPECT_FALSE(LeeRegistroFiguras(c.bytes, kSimple, &detalle));
    EXPECT_TRUE(detalle.startsWith(QString::fromUtf8(c.detalle))) << detalle.toStdString();
  }
  FijaTextosPlataforma(1);
}

}  // namespace
}  // namespace veq
