// The marking test's files: the fresh preference file byte for byte, older and short
// preference files, the result file written and read back, the older nine-digit result
// layout, the batch rewrite, the rows of the progress list and the chart's scale and layout.
#include "programs/gabor_mark/definicion_mg.h"
#include "programs/gabor_mark/preferencias_mg.h"
#include "programs/gabor_mark/resultados_mg.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stand in QString's own
// namespace, which these macros open when Qt is built with one. Failed comparisons then show
// readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace veq {
namespace {

using prueba::Arranque;

// The expected file with only the patient ID variable. The third line holds rows 5, 6, 7, 9 and 8,
// so "0.5" is the frequency and the closing "2" the final contrast. The comparison is exact, so
// the line ends and the last CRLF count too.
QByteArray PrefeFresca(const QString& id) {
  return "\"" + id.toLatin1() + "\",\"2024-01-15\"\r\n"
         "\"300\",\"20\",\"4\",\"3\",\"2\"\r\n"
         "\"20\",\"15\",\"0.01\",\"0.5\",\"2\"\r\n"
         "\"00010111\",\"11\",15,0,1,0\r\n"
         "0,0,0\r\n"
         "64,64,64\r\n224,224,224\r\n0,0,0\r\n44,0,140\r\n255,255,102\r\n0,0,0\r\n"
         "5000,0\r\n100,0\r\n100,1\r\n10,0.01\r\n30,0.01\r\n60,0\r\n90,2\r\n100,0.1\r\n"
         "100,0.1\r\n20,1\r\n100,10\r\n";
}

// Checks the defaults on screen first, then moves the test clock and compares the written file, so
// the two halves must stay in this order.
TEST(Preferencias, AFreshStartShowsTheDefaultsAndWritesThemOnce) {
  Arranque a(DefinicionMarcaGabor());
  VentanaPrueba& v = a.inicia();
  EXPECT_TRUE(v.flags.porDefecto);
  // Three boxes start below their lowest values.
  EXPECT_EQ(v.Dato[7].text(), QStringLiteral("0.01"));
  // The lowest value stored for this row is 1, and row 7 has 0.1 against its 0.01: defaults are
  // not raised to their bounds.
  EXPECT_EQ(v.Dato[9].text(), QStringLiteral("0.5"));
  // The file holds the fixation size as 15 twips and the box shows 1, which is under the row's
  // lowest value of 10.
  EXPECT_EQ(v.Dato[10].text(), QStringLiteral("1"));
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se toman preferencias por defecto"));
  // Side 2 is the one stored as "11".
  EXPECT_EQ(v.op.lado, 2);
  EXPECT_EQ(v.op.leyendas, 1);
  EXPECT_EQ(v.op.tipoFija, 1);
  // Both marking options are off; the sum checks them together.
  EXPECT_EQ(v.op.marcaPosicion + v.op.marcaOrientacion, 0);
  EXPECT_EQ(v.carpetaResultados.section(QLatin1Char('/'), -1), QStringLiteral("OvrinMG"));
  // Nothing may be written during the start itself. The file appears only after the clock has
  // moved 1100 ms.
  EXPECT_FALSE(a.inst.existe(QStringLiteral("Pref/PrefePatchmark")));
  a.reloj.advance(1100);
  ASSERT_TRUE(a.inst.existe(QStringLiteral("Pref/PrefePatchmark")));
  EXPECT_EQ(a.inst.lee(QStringLiteral("Pref/PrefePatchmark")), PrefeFresca(v.IDPaciente.text()));
}

// A colour table past its panel (last index 31 syntonic, 44 normal) or with a channel outside
// 0..255, or a media folder that is missing, stops the start-up with its stage's message and
// ends the program; nothing is written.
TEST(Arranque, AnUnreadableColourTableOrMediaFolderEndsTheStartUp) {
  // Builds a table headed by its last index, so it has ultimo + 1 rows. Row 3 alone takes `linea`,
  // which puts a bad channel among good rows.
  auto normal = [](int ultimo, const char* linea) {
    QByteArray b = QByteArray::number(ultimo) + ",\"2026-01-01\"\r\n";
    for (int i = 0; i <= ultimo; ++i) b += QByteArray(i == 3 ? linea : "10,20,30") + "\r\n";
    return b;
  };
  // The same shape as the normal table, except that a quoted name comes before the three channels.
  auto syntonic = [](int ultimo, const char* linea) {
    QByteArray b = QByteArray::number(ultimo) + ",\"2026-01-01\"\r\n";
    for (int i = 0; i <= ultimo; ++i) b += QByteArray(i == 3 ? linea : "\"a\",10,20,30") + "\r\n";
    return b;
  };
  struct Caso {
    const char* nombre;
    const char* archivo;  // written, or removed when bytes is empty
    QByteArray bytes;
    const char* mensaje;
  };
  // The cases with 45 and 32 contain valid colours throughout and fail by their count alone; the
  // two channel cases keep the permitted count and fail by one value, 256 or -1.
  const Caso casos[] = {
      {"normal past its panel", "Pref/ColorNormal", normal(45, "10,20,30"), "Error 0"},
      {"normal channel 256", "Pref/ColorNormal", normal(44, "10,256,30"), "Error 0"},
      {"syntonic past its panel", "Pref/ColorSyntonic", syntonic(32, "\"b\",1,2,3"), "Error 0"},
      {"syntonic channel -1", "Pref/ColorSyntonic", syntonic(31, "\"b\",1,-1,3"), "Error 0"},
      {"no music folder", "Music", {}, "Error 2"},
      {"no video folder", "Video", {}, "Error 3"},
  };
  // A new start for each case, so a file damaged or removed in one cannot affect the next.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Arranque a(DefinicionMarcaGabor());
    if (c.bytes.isEmpty())
      a.inst.borra(QString::fromLatin1(c.archivo));
    else
      a.inst.escribe(QString::fromLatin1(c.archivo), c.bytes);
    a.inicia();
    // 2000 ms is well past the 1100 ms after which a normal start has written its preferences, so
    // the missing file below means something.
    a.reloj.advance(2000);
    EXPECT_TRUE(a.terminado());
    // The stage's message first; the colour stage then names its file.
    ASSERT_EQ(a.textosCajas().size(), 1);
    // Only the first line of the box is compared; the text after it may differ from stage to
    // stage.
    EXPECT_EQ(a.textosCajas()[0].section(QLatin1Char('\n'), 0, 0), QString::fromLatin1(c.mensaje));
    EXPECT_FALSE(a.inst.existe(QStringLiteral("Pref/PrefePatchmark")));
  }
  // The tables as the hub writes them at their largest start the program.
  Arranque a(DefinicionMarcaGabor());
  // The accepted side of both limits: last indexes 44 and 31, with channels at 0 and at 255.
  a.inst.escribe(QStringLiteral("Pref/ColorNormal"), normal(44, "0,255,0"));
  a.inst.escribe(QStringLiteral("Pref/ColorSyntonic"), syntonic(31, "\"b\",255,0,255"));
  a.inicia();
  EXPECT_FALSE(a.terminado());
  EXPECT_TRUE(a.textosCajas().isEmpty());
}

// Both files carry the same settings and differ in the length of the option text and in whether
// bounds follow, so one set of expectations serves for both apart from the lowest value of row 7.
TEST(Preferencias, StoredFilesAreReadWithTheirOwnOrderAndLength) {
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    float minimo7;
  };
  const QByteArray cabeza =
      "\"P7\",\"2023-05-05\"\r\n\"250\",\"10\",\"5\",\"2.5\",\"1.5\"\r\n"
      "\"0\",\"20\",\"1\",\"3\",\"50\"\r\n";
  const QByteArray resto =
      "\"01\",240,1,2,2\r\n1,0,0\r\n10,10,10\r\n200,200,200\r\n1,2,3\r\n4,5,6\r\n7,8,9\r\n"
      "9,9,9\r\n";
  // The short file falls back on the built-in 0.1 for row 7. The long one stores 0.5 there, a
  // value unlike the built-in one, which shows that its bounds were really read.
  const Caso casos[] = {
      // Nine digits (an older file): the ninth is not read.
      {"nine digits, 11 lines", cabeza + "\"110100111\"," + resto, 0.1f},
      {"eight digits, 22 lines",
       cabeza + "\"11010011\"," + resto +
           "5000,0\r\n100,0\r\n100,1\r\n10,0.01\r\n30,0.01\r\n60,0\r\n90,2\r\n100,0.5\r\n"
           "100,0.1\r\n20,1\r\n100,10\r\n",
       0.5f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Arranque a(DefinicionMarcaGabor());
    a.inst.borra(QStringLiteral("Pref/Enlace"));
    a.inst.escribe(QStringLiteral("Pref/PrefePatchmark"), c.bytes);
    VentanaPrueba& v = a.inicia();
    EXPECT_FALSE(v.flags.porDefecto);
    EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("P7"));
    // The frequency is stored before the final contrast.
    EXPECT_EQ(v.Dato[8].text(), QStringLiteral("50"));
    EXPECT_EQ(v.Dato[9].text(), QStringLiteral("3"));
    EXPECT_EQ(v.Dato[10].text(), QStringLiteral("16"));
    // The digits 11010011 give position and tilt on, beeps off, legends on, pointer and flash off,
    // fixation and cross on.
    EXPECT_EQ(v.op.marcaPosicion, 1);
    EXPECT_EQ(v.op.marcaOrientacion, 1);
    EXPECT_EQ(v.op.leyendas, 1);
    EXPECT_EQ(v.op.puntero, 0);
    EXPECT_EQ(v.op.tipoFija, 1);
    // "01" is side 1. The rest of that line, 240,1,2,2, gives the fixation size shown as 16, the
    // colour set, the sound mode and the eye.
    EXPECT_EQ(v.op.lado, 1);
    EXPECT_EQ(v.op.conjuntoColor, 1);
    EXPECT_EQ(v.op.modoSonido, 2);
    EXPECT_EQ(v.op.ojo, 2);
    // The second index picks the fixation colour of the syntonic set, the last colour line; a slip
    // of one line in the reading would show here.
    EXPECT_EQ(v.conjuntos[1][2], (ColorRGB{9, 9, 9}));
    EXPECT_FLOAT_EQ(v.minimos[7], c.minimo7);
    // The next save writes eight digits.
    ASSERT_TRUE(v.GrabaPreferencias());
    const QByteArray escrito = a.inst.lee(QStringLiteral("Pref/PrefePatchmark"));
    EXPECT_TRUE(escrito.contains("\r\n\"11010011\",\"01\",240,1,2,2\r\n")) << escrito.toStdString();
  }
}

// A result file of this program in the current layout, with its parameter texts.
QByteArray Resultado(const QByteArray& id, const QByteArray& inicial, const QByteArray& final_,
                     int aciertos, int fallos, const QByteArray& tiempo,
                     const QByteArray& contraste, int cuenta) {
  // `inicial` goes to row 7 and `final_` to row 8, with the frequency fixed at 0.5 between them.
  // The report lines are fixed text and do not follow the counts passed in.
  return "\"" + id + "\",\"2023-03-04\",3\r\n\"Marca Gabor\"\r\n\"  Aciertos = 3\"\r\n"
         "\"  Fallos = 1\"\r\n\"300\",\"20\",\"4\",\"3\",\"2\"\r\n\"20\",\"15\",\"" + inicial +
         "\",\"0.5\",\"" + final_ + "\"\r\n\"10110101\",\"10\",\"240\",\"1\",\"3\",\"1\"\r\n"
         "0,0,2\r\n" + QByteArray::number(aciertos) + "," + QByteArray::number(fallos) + "," +
         tiempo + "," + contraste + "," + QByteArray::number(cuenta) + "\r\n"
         "64,64,64\r\n224,224,224\r\n0,0,0\r\n44,0,140\r\n255,255,102\r\n0,0,0\r\n";
}

// First the reader and writer alone, as a round trip of bytes, then the same file through the
// window.
TEST(Resultados, ACurrentFileReadsBackAndIsWrittenTheSame) {
  const QByteArray bytes = Resultado("A1", "0.5", "2", 3, 1, "1.25", "0.25", 3);
  const std::optional<ResultadoSesionMG> r = LeeResultadoMG(bytes);
  ASSERT_TRUE(r);
  // The file has 0.5 before 2, so these two lines fail if the rows are left in file order.
  EXPECT_EQ(r->datos[8], QStringLiteral("2"));
  EXPECT_EQ(r->datos[9], QStringLiteral("0.5"));
  EXPECT_FLOAT_EQ(r->contrasteMedio, 0.25f);
  EXPECT_EQ(r->binaural, 2);
  // 1.25 and 0.25 are exact in binary, so writing them back can give the same characters.
  EXPECT_EQ(EscribeResultadoMG(*r), bytes);

  Arranque a(DefinicionMarcaGabor());
  VentanaPrueba& v = a.inicia();
  // The file goes into the program's own results folder, and nombreResultado below names it
  // without the folder.
  a.inst.escribe(QStringLiteral("Resultados/OvrinMG/A1(2023-03-04)10h00m"), bytes);
  v.nombreResultado = QStringLiteral("A1(2023-03-04)10h00m");
  ASSERT_TRUE(v.LeeResultados(false));
  // A current file keeps a contrast of 1 % or less as it is.
  EXPECT_EQ(v.Dato[7].text(), QStringLiteral("0.5"));
  EXPECT_EQ(v.Dato[8].text(), QStringLiteral("2"));
  // Traced from 10110101: position on, tilt off, beeps on, pointer off, flash on. The side text
  // "10" is side 0.
  EXPECT_EQ(v.op.marcaPosicion, 1);
  EXPECT_EQ(v.op.marcaOrientacion, 0);
  EXPECT_EQ(v.op.sonido, 1);
  EXPECT_EQ(v.op.puntero, 0);
  EXPECT_EQ(v.op.flash, 1);
  EXPECT_EQ(v.op.lado, 0);
  EXPECT_EQ(v.Resul[5].text(), QStringLiteral("0.25"));
  EXPECT_EQ(v.Resul[4].text(), QStringLiteral("1.25"));
  // The last number of the results line, the count behind the means, returns to the session state.
  EXPECT_EQ(v.ses.respuestasMedia, 3);
}

TEST(Resultados, AnOlderNineDigitFileTakesItsOwnOptionOrder) {
  // Older: orientation, position, -, beeps, counters, fixation, cross, -, colour set; line 8
  // without the binaural index; contrasts as fractions.
  const QByteArray bytes =
      "\"A1\",\"2020-01-01\",3\r\n\"t\"\r\n\"h\"\r\n\"m\"\r\n"
      "\"300\",\"20\",\"4\",\"3\",\"2\"\r\n\"20\",\"15\",\"0.3\",\"0.5\",\"0.9\"\r\n"
      "\"010111101\",\"77\",\"240\",\"2x\",\"1\",\"z\"\r\n1,2\r\n5,5,1.5,0.4,10\r\n"
      "64,64,64\r\n224,224,224\r\n0,0,0\r\n44,0,140\r\n255,255,102\r\n0,0,0\r\n";
  Arranque a(DefinicionMarcaGabor());
  VentanaPrueba& v = a.inicia();
  // Values set beforehand so that "left as it was" can be told from "reset" in the last checks.
  v.op.indiceBinaural = 4;
  v.op.lado = 1;
  a.inst.escribe(QStringLiteral("Resultados/OvrinMG/A1(2020-01-01)10h00m"), bytes);
  v.nombreResultado = QStringLiteral("A1(2020-01-01)10h00m");
  ASSERT_TRUE(v.LeeResultados(false));
  // The fractions 0.3 and 0.9 become 30 and 90 per cent. A current file's 0.5 stays 0.5, so the
  // layout decides this and not the size of the number.
  EXPECT_EQ(v.Dato[7].text(), QStringLiteral("30"));
  EXPECT_EQ(v.Dato[8].text(), QStringLiteral("90"));
  // Digits 1 and 2 are 0 and 1: tilt off and position on, the reverse of the current order, so
  // reading them the current way would swap the two.
  EXPECT_EQ(v.op.marcaOrientacion, 0);
  EXPECT_EQ(v.op.marcaPosicion, 1);
  EXPECT_EQ(v.op.sonido, 1);
  EXPECT_EQ(v.op.leyendas, 1);
  EXPECT_EQ(v.op.fijacion, 1);
  EXPECT_EQ(v.op.tipoFija, 1);
  // The older digits carry neither pointer nor flash; these are the fixed values given to such a
  // file.
  EXPECT_EQ(v.op.puntero, 0);
  EXPECT_EQ(v.op.flash, 1);
  EXPECT_EQ(v.op.conjuntoColor, 1);
  // The sound mode comes from "2x", of which only the leading 2 counts.
  EXPECT_EQ(v.op.modoSonido, 2);
  // "z" is not a number, so the eye falls back to 0.
  EXPECT_EQ(v.op.ojo, 0);
  EXPECT_EQ(v.op.lado, 1);           // "77" leaves the side as it was
  EXPECT_EQ(v.op.indiceBinaural, 4); // no binaural item: the choice stays
  EXPECT_EQ(v.Resul[5].text(), QStringLiteral("0.40"));
}

// Two patients' files are stored while the window holds a third ID, Z9. A rewrite that took its
// heading from the window would put Z9 into them.
TEST(Resultados, TheBatchRewriteKeepsEachFilesOwnPatientAndDate) {
  Arranque a(DefinicionMarcaGabor());
  VentanaPrueba& v = a.inicia();
  a.inst.escribe(QStringLiteral("Resultados/OvrinMG/B2(2023-03-04)10h00m"),
                 Resultado("B2", "0.5", "2", 1, 1, "1", "0.1", 1));
  a.inst.escribe(QStringLiteral("Resultados/OvrinMG/C3(2023-03-04)11h00m"),
                 Resultado("C3", "5", "20", 2, 0, "1", "0.1", 2));
  v.IDPaciente.setText(QStringLiteral("Z9"));
  // Called once the patient box holds Z9 and before the search, so the state saved is the one the
  // last check expects.
  v.GuardaEstado();
  v.IDBusca.setText(QString());
  v.BuscaFicheros();
  for (const char* id : {"B2", "C3"}) {
    SCOPED_TRACE(id);
    const QString nombre = QString::fromLatin1(id) +
                           (QByteArray(id) == "B2" ? QStringLiteral("(2023-03-04)10h00m")
                                                   : QStringLiteral("(2023-03-04)11h00m"));
    const QByteArray escrito = a.inst.lee(QStringLiteral("Resultados/OvrinMG/") + nombre);
    // The heading must keep the file's own ID, date and the 3 that announces its report lines.
    EXPECT_TRUE(escrito.startsWith("\"" + QByteArray(id) + "\",\"2023-03-04\",3\r\n"));
    // A current file at 1 % or less is left as stored.
    if (QByteArray(id) == "B2") {
      EXPECT_TRUE(escrito.contains("\"20\",\"15\",\"0.5\",\"0.5\",\"2\"\r\n"));
    }
  }
  // Working through other patients' files must not leave one of their IDs in the window.
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("Z9"));
}

TEST(Progreso, RowsShowTheThreeMeasuresOldestFirst) {
  Arranque a(DefinicionMarcaGabor());
  VentanaPrueba& v = a.inicia();
  v.IDPaciente.setText(QStringLiteral("A1"));
  // The second of January is written before the first, so the order of the rows cannot come from
  // the order of writing.
  a.inst.escribe(QStringLiteral("Resultados/OvrinMG/A1(2024-01-02)10h15m"),
                 Resultado("A1", "5", "20", 3, 1, "1.25", "0.25", 3));
  a.inst.escribe(QStringLiteral("Resultados/OvrinMG/A1(2024-01-01)09h00m"),
                 Resultado("A1", "5", "20", 1, 1, "0.5", "0.125", 1));
  // Its count of 0 keeps this session out of the list: four files, three rows.
  a.inst.escribe(QStringLiteral("Resultados/OvrinMG/A1(2024-01-03)08h00m"),
                 Resultado("A1", "5", "20", 2, 0, "2", "0.9", 0));  // no timed answer
  a.inst.escribe(QStringLiteral("Resultados/OvrinMG/A1(2024-01-04)08h00m"),
                 Resultado("A1", "5", "20", 4, 0, "0.75", "0.5", 4));
  v.CmdProgreso_Click();
  ASSERT_TRUE(v.FrmProgreso.visible());
  // The contrast column's head in the face of the other heads.
  EXPECT_EQ(v.LblFicheros[3].font().name, v.LblFicheros[2].font().name);
  EXPECT_EQ(v.LblFicheros[3].font().points, v.LblFicheros[2].font().points);
  EXPECT_EQ(v.LblFicheros[3].font().bold, v.LblFicheros[2].font().bold);
  ASSERT_EQ(v.ListProg.listCount(), 3);
  // One hit and one miss give 50.0. The mean contrast 0.125 lies exactly halfway and shows as
  // 0.12.
  EXPECT_EQ(v.ListProg.list(0), QStringLiteral("\u2022  2024-01-01-09h00m      50.0    0.50    0.12"));
  // Three hits in four answers give 75.0.
  EXPECT_EQ(v.ListProg.list(1), QStringLiteral("\u2022  2024-01-02-10h15m      75.0    1.25    0.25"));
  EXPECT_EQ(v.ListProg.list(2), QStringLiteral("\u2022  2024-01-04-08h00m     100.0    0.75    0.50"));
  // The contrast measure: a scale from 0 to 1.
  v.ChkColor_Click(2);
  // Choosing the third measure clears the first, so the boxes act as alternatives.
  EXPECT_EQ(v.ChkColor[0].value(), 0);
  EXPECT_EQ(v.LabelV[1].text(), QStringLiteral("1"));
  v.CmdClose_Click();
  EXPECT_FALSE(v.FrmProgreso.visible());
}

TEST(Progreso, ALowContrastScaleAndASingleSessionStillChart) {
  Arranque a(DefinicionMarcaGabor());
  VentanaPrueba& v = a.inicia();
  v.IDPaciente.setText(QStringLiteral("A1"));
  const char* contrastes[] = {"0.04", "0.06", "0.08"};
  // Dates from the first to the third of February, so rows 0 to 2 follow the order of the
  // contrasts.
  for (int k = 0; k < 3; ++k)
    a.inst.escribe(QStringLiteral("Resultados/OvrinMG/A1(2024-02-0%1)10h00m").arg(k + 1),
                   Resultado("A1", "5", "20", 2, 1, "1", contrastes[k], 2));
  v.CmdProgreso_Click();
  ASSERT_TRUE(v.FrmProgreso.visible());
  // Every mean contrast under 0.1: the scale still reaches 1.
  v.ChkColor_Click(2);
  EXPECT_EQ(v.LabelV[1].text(), QStringLiteral("1"));
  // Counts pure red pixels with the alpha byte masked off, as a sign that session data is drawn. A
  // blended shade of red would not be counted.
  auto rojos = [&v] {
    const QImage& imagen = v.Grafico.canvas().image();
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
      for (int x = 0; x < imagen.width(); ++x)
        if ((imagen.pixel(x, y) & 0xFFFFFF) == 0xFF0000) ++n;
    return n;
  };
  EXPECT_GT(rojos(), 0);
  // Two sessions left out: the one left shows as a marker.
  for (int fila : {0, 1}) {
    // Selects the row and then calls the click handler directly, which takes that session out of
    // the chart.
    v.ListProg.setListIndex(fila);
    v.ListProg_Click();
  }
  // A session left out stays in the list, with a blank where its bullet was.
  EXPECT_TRUE(v.ListProg.list(0).startsWith(QStringLiteral("  ")));
  EXPECT_EQ(v.LabelV[1].text(), QStringLiteral("1"));
  EXPECT_GT(rojos(), 0);
  // None charted: the axes stay, with a scale of 1.
  v.ListProg.setListIndex(2);
  v.ListProg_Click();
  // No red remains once the last session is out, which also shows that the red counted earlier
  // came from the data and not from the axes.
  EXPECT_EQ(rojos(), 0);
  EXPECT_EQ(v.LabelV[1].text(), QStringLiteral("1"));
}

TEST(Progreso, AListWhoseCentredTopFallsUnder640TwipsFillsThePicture) {
  // The centred list would start between 480 and 640 twips from the top: this screen then
  // gives it the picture's height less 480, titles at 240.
  Arranque a(DefinicionMarcaGabor());
  VentanaPrueba& v = a.inicia();
  v.IDPaciente.setText(QStringLiteral("A1"));
  int escritos = 0;
  // `escritos` lives outside the lambda, so a later call adds only the missing files. The number
  // becomes two-digit minutes, 10h00m, 10h01m and so on, which keeps the names distinct.
  auto escribe = [&](int hasta) {
    for (; escritos < hasta; ++escritos)
      a.inst.escribe(QStringLiteral("Resultados/OvrinMG/A1(2024-01-01)10h%1m").arg(escritos, 2, 10,
                                                                                    QLatin1Char('0')),
                     Resultado("A1", "5", "20", 2, 1, "1", "0.2", 2));
  };
  escribe(3);
  v.CmdProgreso_Click();
  ASSERT_TRUE(v.FrmProgreso.visible());
  const double alto = v.Progreso.height();
  const double titulos = v.LblFicheros[0].height();
  // The height of one list row, measured with the picture's own font so that the test does not
  // depend on the fonts of the machine.
  const double fila = v.Progreso.canvas().textHeight(QStringLiteral("H")) + 2;
  // The expected top of the centred block: the sessions plus two more rows and the titles, with
  // the remaining height halved and cut to whole twips.
  auto arribaCentrada = [&](int sesiones) {
    return std::trunc((alto - (fila * (sesiones + 2) + titulos)) / 2);
  };
  // Three sessions: centred.
  ASSERT_GE(arribaCentrada(3), 640);
  EXPECT_DOUBLE_EQ(v.LblFicheros[0].top() - v.Progreso.top(), arribaCentrada(3));
  // Each added session lifts the top by half a row, so the loop ends at the first count under 640.
  int n = 3;
  while (arribaCentrada(n) >= 640) ++n;
  // Half a row of more than 160 twips could jump over the whole range; the test then stops here
  // instead of checking the wrong case.
  ASSERT_GE(arribaCentrada(n), 480) << "no count falls between 480 and 640";
  // The panel is closed and opened again so that the list is filled with the added files.
  v.CmdClose_Click();
  escribe(n);
  v.CmdProgreso_Click();
  ASSERT_EQ(v.ListProg.listCount(), n);
  EXPECT_DOUBLE_EQ(v.LblFicheros[0].top() - v.Progreso.top(), 240);
  // The 15 twips allowed are one pixel at the scale where 240 twips show as 16.
  EXPECT_NEAR(v.ListProg.height(), alto - 480, 15);
}

}  // namespace
}  // namespace veq
