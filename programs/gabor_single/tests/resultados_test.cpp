// The single-Gabor result file: the 15-line layout byte for byte, the older layouts, damaged
// files, and saving and reading through the window (names, refused IDs, failed saves).
#include "programs/gabor_single/definicion_gs.h"
#include "programs/gabor_single/resultados_gs.h"
#include "shell/testing/arnes_prueba.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace veq {
namespace {

using prueba::Arranque;

// A current file as this program writes it, CR LF and all.
const char kActual[] =
    "\"1234\",\"2024-01-05\",3\r\n"
    "\"Gabor simple\"\r\n"
    "\"          Aciertos = 12 - 60 %\"\r\n"
    "\"            Fallos = 8 - 40 %\"\r\n"
    "\"300\",\"20\",\"4\",\"0.2\",\"2\"\r\n"
    "\"12\",\"20\",\"80\",\"4\",\"12\",\"20\"\r\n"
    "\"2\",\"010111110\",\"11\",\"240\",\"1\",\"1\",\"0\"\r\n"
    "2,1,3\r\n"
    "12,8,0.6,5\r\n"
    "224,224,224\r\n0,0,0\r\n64,64,64\r\n44,0,140\r\n255,255,102\r\n153,204,255\r\n";

// Pins reader and writer to one text: the fields are checked first, so a wrong one is named, then
// the whole file is rebuilt from the parsed result. The rebuild also covers what the single checks
// skip, such as which values are quoted and the first five colours.
TEST(ResultadoGS, TheCurrentLayoutReadsAndWritesBackByteForByte) {
  QString detalle;
  const std::optional<ResultadoSesionGS> r = LeeResultadoGS(QByteArray(kActual), &detalle);
  ASSERT_TRUE(r) << detalle.toStdString();
  EXPECT_EQ(r->id, QStringLiteral("1234"));
  EXPECT_EQ(r->fecha, QStringLiteral("2024-01-05"));
  EXPECT_EQ(r->informe.size(), 3);
  EXPECT_EQ(r->datos.size(), 12);
  EXPECT_EQ(r->datos[3], QStringLiteral("0.2"));
  EXPECT_EQ(r->opciones, QStringLiteral("010111110"));
  EXPECT_EQ(r->musica, QStringLiteral("2"));
  // The media line "2,1,3" holds music, video and binaural in that order.
  EXPECT_EQ(r->binaural, 3);
  EXPECT_EQ(r->aciertos, 12);
  EXPECT_EQ(r->fallos, 8);
  EXPECT_FLOAT_EQ(r->tiempoMedio, 0.6f);
  EXPECT_EQ(r->cuentaMedia, 5);
  EXPECT_EQ(r->syntonic[2], (ColorRGB{153, 204, 255}));
  EXPECT_FALSE(r->esAntiguo());
  EXPECT_EQ(EscribeResultadoGS(*r), QByteArray(kActual));
}

TEST(ResultadoGS, OlderLayoutsAreRecognisedOnlyByWhatTheFileShows) {
  // Two media items after a long option text.
  QByteArray medio(kActual);
  // The two changes go together: a tenth option digit and a media line without its third value,
  // which leaves binaural at 0.
  medio.replace("\"010111110\"", "\"0101111100\"").replace("2,1,3\r\n", "2,1\r\n");
  std::optional<ResultadoSesionGS> r = LeeResultadoGS(medio);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->medioAntiguo);
  EXPECT_EQ(r->binaural, 0);
  EXPECT_EQ(r->video, QStringLiteral("1"));
  // The line after the shortened media line must still be read as the results.
  EXPECT_EQ(r->aciertos, 12);

  // Four colour lines: flash, syntonic background, background, syntonic flash.
  QByteArray cuatro(kActual);
  // Cutting at the first colour leaves the nine lines above intact, so the colour count alone
  // makes this file old.
  cuatro.truncate(cuatro.indexOf("224,224,224"));
  cuatro += "1,2,3\r\n4,5,6\r\n7,8,9\r\n10,11,12\r\n";
  r = LeeResultadoGS(cuatro);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->coloresAntiguos);
  EXPECT_EQ(r->normal[0], (ColorRGB{7, 8, 9}));
  EXPECT_EQ(r->normal[1], (ColorRGB{1, 2, 3}));
  // Four lines cannot fill six places. The third colour of each set comes from the reader's own
  // values, here black, not the 64,64,64 that was cut off.
  EXPECT_EQ(r->normal[2], (ColorRGB{0, 0, 0}));
  EXPECT_EQ(r->syntonic[0], (ColorRGB{4, 5, 6}));
  EXPECT_EQ(r->syntonic[1], (ColorRGB{10, 11, 12}));
  EXPECT_EQ(r->syntonic[2], (ColorRGB{153, 204, 255}));
}

// Each case spoils one thing in a file that otherwise reads, so a refusal can be traced to that
// one damage. A refusal returns no result at all and has to give a reason in detalle.
TEST(ResultadoGS, DamagedFilesAreRefusedWhole) {
  struct Caso {
    const char* nombre;
    QByteArray bytes;
  };
  QByteArray corto(kActual);
  corto.truncate(corto.indexOf("12,8,0.6"));  // ends inside the results
  QByteArray cortoColor(kActual);
  cortoColor.truncate(cortoColor.indexOf("153,204"));  // five colour lines
  QByteArray enLinea(kActual);
  // The last line becomes a bare "153": six colour lines are present, but the sixth has one
  // component instead of three.
  enLinea.truncate(enLinea.indexOf(",204,255"));  // inside the sixth colour line
  QByteArray digito(kActual);
  // The text keeps its nine characters, so the letter is what must be caught, not the length.
  digito.replace("\"010111110\"", "\"01011x110\"");
  QByteArray contraste(kActual);
  contraste.replace("\"12\",\"20\",\"80\"", "\"12\",\"20\",\"alto\"");
  QByteArray color(kActual);
  // A colour component ends at 255, so 256 is the first value too high.
  color.replace("255,255,102", "255,256,102");
  QByteArray opcionesCortas(kActual);
  opcionesCortas.replace("\"010111110\"", "\"0101\"");
  const Caso casos[] = {{"empty", QByteArray()},          {"cut in line 9", corto},
                        {"five colour lines", cortoColor}, {"cut inside a line", enLinea},
                        {"option letter", digito},         {"contrast text", contraste},
                        {"colour 256", color},             {"four options", opcionesCortas}};
  for (const Caso& c : casos) {
    // Declared inside the loop so that a reason left by an earlier case cannot pass for this
    // one's.
    QString detalle;
    EXPECT_FALSE(LeeResultadoGS(c.bytes, &detalle)) << c.nombre;
    EXPECT_FALSE(detalle.isEmpty()) << c.nombre;
  }
}

// ---- through the window

struct Ventana {
  // Must stay declared before v: members are initialised in declaration order, and v refers to the
  // window that a.inicia() returns.
  Arranque a{DefinicionGaborSimple()};
  VentanaPrueba& v;
  Ventana() : v(a.inicia()) { v.IDPaciente.setText(QStringLiteral("1234")); }

  // A finished session: 12 hits, 8 misses, five timed answers of 0.6 s on average.
  void Sesion(int aciertos = 12, int fallos = 8, int respuestas = 5, double suma = 3.0) {
    // Hits and misses add to the totals, while the answer count and the time sum are replaced.
    // With the defaults the mean is 3.0 / 5 = 0.6 s and the hits are 12 of 20, or 60 %, as in
    // kActual.
    v.ses.aciertos += aciertos;
    v.ses.fallos += fallos;
    v.ses.respuestas = respuestas;
    v.ses.sumaTiempos = suma;
    v.MuestraResultados();
  }
  // Presses save and then the confirmation, whatever the first click did. The name comes back even
  // when the save failed, so a caller that cares must check the file or the flags.
  QString Graba() {
    v.CmdGraba_Click();
    v.CmdOKGraba_Click();
    return v.nombreResultado;
  }
  QByteArray Archivo(const QString& nombre) const {
    return a.inst.lee(QStringLiteral("Resultados/OvrinGS/") + nombre);
  }
};

TEST(ResultadosVentana, ASavedSessionReadsBackAndSavesAgainByteForByte) {
  Ventana w;
  w.Sesion();
  ASSERT_TRUE(w.v.flags.resultadosSinGrabar);
  w.v.CmdGraba_Click();
  ASSERT_TRUE(w.v.FrmGraba.visible());
  EXPECT_TRUE(w.v.MensaG.text().contains(QStringLiteral("1234(2024-01-15)10h00m ?")));
  w.v.CmdOKGraba_Click();
  const QString nombre = QStringLiteral("1234(2024-01-15)10h00m");
  EXPECT_EQ(w.v.nombreResultado, nombre);
  EXPECT_FALSE(w.v.flags.resultadosSinGrabar);
  EXPECT_FALSE(w.v.FrmGraba.visible());
  EXPECT_EQ(w.v.CmdPrograma.text(), QStringLiteral("Gabor simple - ") + nombre);
  EXPECT_TRUE(w.v.Mensaje.visible());
  EXPECT_EQ(w.v.Linea[0].text(), QStringLiteral("Resultados grabados en"));
  EXPECT_EQ(w.v.Linea[2].text(), nombre);
  const QByteArray primero = w.Archivo(nombre);
  QByteArray esperado(kActual);
  // The window's starting settings equal those in kActual, so the expected file differs in two
  // places: the date of the virtual clock and a media line of zeros.
  esperado.replace("2024-01-05", "2024-01-15").replace("2,1,3", "0,0,0");
  EXPECT_EQ(primero, esperado);

  // Cleared, read back: the panels hold the file again, and saving writes the same bytes.
  w.v.BorraResultados();
  // A value the file does not hold, so the 300 below can only come from reading it.
  w.v.Dato[0].setText(QStringLiteral("555"));
  w.v.nombreResultado = nombre;
  ASSERT_TRUE(w.v.LeeResultados(true));
  EXPECT_EQ(w.v.Dato[0].text(), QStringLiteral("300"));
  EXPECT_EQ(w.v.Resul[0].text(), QStringLiteral("12"));
  EXPECT_EQ(w.v.Resul[4].text(), QStringLiteral("0.60"));  // the file's mean, nothing mixed in
  EXPECT_FALSE(w.v.flags.resultadosSinGrabar);
  EXPECT_EQ(w.v.IDPaciente.text(), QStringLiteral("1234"));
  // Saves under the name already set, without the question box. Identical bytes show that no value
  // was lost or reformatted on the way through the panels.
  ASSERT_TRUE(w.v.GrabaResultados());
  EXPECT_EQ(w.Archivo(nombre), primero);
}

TEST(ResultadosVentana, NamesCarryTheStartDateTheTimeOfSavingAndTheDoctor) {
  {
    Ventana w;
    w.v.comunes.doctor = QStringLiteral("DR1");
    // The clock moves after the window has started: the name keeps the 15th as its date but takes
    // 00h30m from the moment of saving.
    w.a.reloj.setWallTime(QDateTime(QDate(2024, 1, 16), QTime(0, 30)));  // past midnight
    w.Sesion();
    EXPECT_EQ(w.Graba(), QStringLiteral("1234(2024-01-15)00h30mDR1"));
    EXPECT_FALSE(w.Archivo(QStringLiteral("1234(2024-01-15)00h30mDR1")).isEmpty());
  }
  {
    Ventana w;
    // Hour and minute are padded to two digits: 9:07 gives 09h07m.
    w.a.reloj.setWallTime(QDateTime(QDate(2024, 1, 15), QTime(9, 7)));
    w.Sesion();
    EXPECT_EQ(w.Graba(), QStringLiteral("1234(2024-01-15)09h07m"));
  }
  {
    // A doctor ID that could lead out of the folder is left out of the name.
    Ventana w;
    w.v.comunes.doctor = QStringLiteral("../x");
    w.Sesion();
    EXPECT_EQ(w.Graba(), QStringLiteral("1234(2024-01-15)10h00m"));
  }
}

// Besides path characters, the list has an opening parenthesis, which starts the date part of a
// name, and a double quote, which encloses fields in the file.
TEST(ResultadosVentana, AnIdThatCannotBeAFileNameIsRefusedBeforeAnythingIsWritten) {
  for (const char* id : {"", "a/b", "a\\b", "..", "A(1", "say \"x\"", "tab\there"}) {
    SCOPED_TRACE(id);
    Ventana w;
    w.Sesion();
    // Changed after the session, so the save is the first step to meet the bad ID.
    w.v.IDPaciente.setText(QString::fromLatin1(id));
    w.a.cajas.clear();
    w.v.CmdGraba_Click();
    ASSERT_EQ(w.a.cajas.count(), 1);
    EXPECT_EQ(w.a.cajas.last().text, QStringLiteral("Debe dar un I.D. del paciente"));
    EXPECT_FALSE(w.v.FrmGraba.visible());
    EXPECT_TRUE(w.v.flags.resultadosSinGrabar);
    // Even the folder must be absent: the ID is checked before any directory is made.
    EXPECT_FALSE(w.a.inst.existe(QStringLiteral("Resultados/OvrinGS")));
  }
}

TEST(ResultadosVentana, AFailedSaveIsReportedAndKeepsTheResultsUnsaved) {
  Ventana w;
  w.Sesion();
  // Something that is not a folder stands where the results folder goes.
  w.a.inst.escribe(QStringLiteral("Resultados/OvrinGS"), "not a folder");
  w.a.cajas.clear();
  w.Graba();
  ASSERT_EQ(w.a.cajas.count(), 1);
  EXPECT_TRUE(w.a.cajas.last().text.startsWith(QStringLiteral("No se han podido grabar")));
  EXPECT_TRUE(w.v.flags.resultadosSinGrabar);
  // A successful save appends the file name to this caption, so the bare title shows that none was
  // taken over.
  EXPECT_EQ(w.v.CmdPrograma.text(), QStringLiteral("Gabor simple"));

  // Leaving: "SI" cannot save either, so the program goes on and the box stays.
  w.v.CmdVuelve_Click();
  ASSERT_TRUE(w.v.CuadroFinal.visible());
  w.v.CmdSiF_Click();
  // The boxes were not cleared in between: one is from the first save, the second from "SI".
  EXPECT_EQ(w.a.cajas.count(), 2);
  EXPECT_FALSE(w.a.terminado());
  EXPECT_TRUE(w.v.CuadroFinal.visible());
  EXPECT_TRUE(w.v.flags.resultadosSinGrabar);
}

TEST(ResultadosVentana, TheResultsFolderIsCreatedWhenMissing) {
  Ventana w;
  ASSERT_FALSE(w.a.inst.existe(QStringLiteral("Resultados")));
  w.Sesion();
  const QString nombre = w.Graba();
  EXPECT_FALSE(w.Archivo(nombre).isEmpty());
}

TEST(ResultadosVentana, OlderFilesAreAppliedWithTheirRules) {
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    const char* contrasteInicial;
    const char* contrasteFinal;
  };
  QByteArray actualBajo(kActual);  // a current file with a contrast of 0.5 %
  // In the current layout 0.5 means half a percent and must not be scaled, although it looks like
  // a fraction.
  actualBajo.replace("\"12\",\"20\",\"80\"", "\"12\",\"20\",\"0.5\"");
  QByteArray fraccion(kActual);  // an older file: long options, two media, contrast as fraction
  // Both contrasts become fractions. The old layout makes the reader multiply by 100: 0.8 gives 80
  // and 0.2 gives 20.
  fraccion.replace("\"12\",\"20\",\"80\",\"4\",\"12\",\"20\"", "\"12\",\"20\",\"0.8\",\"4\",\"12\",\"0.2\"")
      .replace("\"010111110\"", "\"0101111100\"")
      .replace("2,1,3\r\n", "2,1\r\n");
  QByteArray coma(kActual);  // written on a machine with a decimal comma
  coma.replace("\"0.2\"", "\"0,2\"");
  const Caso casos[] = {{"current 0.5 %", actualBajo, "0.5", "20"},
                        {"older fraction", fraccion, "80", "20"},
                        {"decimal comma", coma, "80", "20"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ventana w;
    w.a.inst.escribe(QStringLiteral("Resultados/OvrinGS/1234(2024-01-05)10h00m"), c.bytes);
    w.v.nombreResultado = QStringLiteral("1234(2024-01-05)10h00m");
    ASSERT_TRUE(w.v.LeeResultados(true));
    EXPECT_EQ(w.v.Dato[7].text(), QString::fromLatin1(c.contrasteInicial));
    EXPECT_EQ(w.v.Dato[10].text(), QString::fromLatin1(c.contrasteFinal));
    // The comma case must show a point here too, so "0,2" is normalised on reading.
    EXPECT_EQ(w.v.Dato[3].text(), QStringLiteral("0.2"));
    // No field of these files holds 16, and datos ends at index 11, so the window supplies this
    // value itself.
    EXPECT_EQ(w.v.Dato[12].text(), QStringLiteral("16"));
    EXPECT_EQ(w.v.ses.aciertos, 12);
  }
}

TEST(ResultadosVentana, AFileThatCannotBeReadChangesNothing) {
  Ventana w;
  // Totals of 3 and 1 differ from the file's 12 and 8, so a partly applied file would show.
  w.Sesion(3, 1, 1, 0.5);
  QByteArray malo(kActual);
  malo.replace("\"010111110\"", "\"01011x110\"");
  w.a.inst.escribe(QStringLiteral("Resultados/OvrinGS/1234(2024-01-05)10h00m"), malo);
  w.v.nombreResultado = QStringLiteral("1234(2024-01-05)10h00m");
  w.v.Dato[0].setText(QStringLiteral("450"));
  w.a.cajas.clear();
  // With true a failure opens a message box; the call without an argument further down fails
  // silently.
  EXPECT_FALSE(w.v.LeeResultados(true));
  ASSERT_EQ(w.a.cajas.count(), 1);
  EXPECT_TRUE(w.a.cajas.last().text.contains(QStringLiteral("1234(2024-01-05)10h00m")));
  EXPECT_EQ(w.v.Dato[0].text(), QStringLiteral("450"));
  EXPECT_EQ(w.v.ses.aciertos, 3);
  EXPECT_TRUE(w.v.flags.resultadosSinGrabar);
  // A missing file at start (the hand-over) says nothing.
  w.a.cajas.clear();
  w.v.nombreResultado = QStringLiteral("1234(2024-01-05)11h00m");
  EXPECT_FALSE(w.v.LeeResultados());
  EXPECT_EQ(w.a.cajas.count(), 0);
}

TEST(ResultadosVentana, TheQuitQuestion) {
  {
    // Nothing unsaved: the program ends at once.
    Ventana w;
    w.v.CmdVuelve_Click();
    EXPECT_TRUE(w.a.terminado());
    EXPECT_FALSE(w.v.CuadroFinal.visible());
  }
  {
    // Right after a save: no question either.
    Ventana w;
    w.Sesion();
    w.Graba();
    w.v.CmdVuelve_Click();
    EXPECT_TRUE(w.a.terminado());
  }
  {
    Ventana w;
    w.Sesion();
    w.v.CmdVuelve_Click();
    EXPECT_FALSE(w.a.terminado());
    ASSERT_TRUE(w.v.CuadroFinal.visible());
    EXPECT_EQ(w.v.LineaFinal[5].text(), QStringLiteral("1234(2024-01-15)10h00m ?"));
    w.v.CmdCancelF_Click();  // the program goes on, the media stay closed
    EXPECT_FALSE(w.v.CuadroFinal.visible());
    EXPECT_FALSE(w.a.terminado());
    // Cancelling saved nothing, so leaving asks again; "NO" then ends the program and writes no
    // file.
    w.v.CmdVuelve_Click();
    w.v.CmdNoF_Click();
    EXPECT_TRUE(w.a.terminado());
    EXPECT_FALSE(w.a.inst.existe(QStringLiteral("Resultados/OvrinGS/1234(2024-01-15)10h00m")));
  }
  {
    Ventana w;
    w.Sesion();
    w.v.CmdVuelve_Click();
    // Saves under the proposed name without going through the save box, then ends.
    w.v.CmdSiF_Click();
    EXPECT_TRUE(w.a.terminado());
    EXPECT_FALSE(w.Archivo(QStringLiteral("1234(2024-01-15)10h00m")).isEmpty());
  }
  {
    // An empty ID: "SI" asks for one and the program stays.
    Ventana w;
    w.Sesion();
    // Emptied after the session, so there are unsaved results but no valid name for them.
    w.v.IDPaciente.setText(QString());
    w.v.CmdVuelve_Click();
    w.a.cajas.clear();
    w.v.CmdSiF_Click();
    EXPECT_FALSE(w.a.terminado());
    ASSERT_EQ(w.a.cajas.count(), 1);
    EXPECT_EQ(w.a.cajas.last().text, QStringLiteral("Debe dar un I.D. del paciente"));
  }
}

}  // namespace
}  // namespace veq
