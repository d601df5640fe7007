// The search panel on single-Gabor result files: the listing order, looking at stored
// sessions and giving the state back, deleting, opening, and the batch rewrite.
#include "programs/gabor_single/definicion_gs.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

using prueba::Arranque;

// A stored session of patient `id` in the current layout, its values told apart by `n`.
QByteArray Archivo(const char* id, int n, const char* fecha = "2024-01-05") {
  // Fifteen lines in the current layout, written exactly as the program writes them, since the
  // batch test compares whole files byte by byte. The figures agree with each other: 12 right and
  // 8 wrong make 60 % and 40 %.
  QByteArray b =
      "\"ID\",\"FECHA\",3\r\n"
      "\"Gabor simple\"\r\n"
      "\"          Aciertos = 12 - 60 %\"\r\n"
      "\"            Fallos = 8 - 40 %\"\r\n"
      "\"3N0\",\"20\",\"4\",\"0.2\",\"2\"\r\n"
      "\"12\",\"20\",\"80\",\"4\",\"12\",\"20\"\r\n"
      "\"2\",\"110111110\",\"10\",\"300\",\"2\",\"0\",\"1\"\r\n"
      "1,2,3\r\n"
      "12,8,0.6,5\r\n"
      "N,1,1\r\n0,0,0\r\n64,64,64\r\n44,0,140\r\n255,255,102\r\n153,204,255\r\n";
  // Replacement covers all occurrences and N goes last, so an ID with a capital N would be altered
  // as well. With n = 1 the first parameter "3N0" becomes "310" and the first colour "N,1,1"
  // becomes 1,1,1; these are the two places where the tests recognise a session.
  b.replace("ID", id).replace("FECHA", fecha).replace("N", QByteArray::number(n));
  return b;
}

// Starts the program on its real definition as soon as it is built. The order of the members
// matters: v is bound to the window returned by a.inicia(), so a must be declared first. Files
// stored through Guarda arrive after start-up, which suits results, as they are listed on demand,
// but not media, which are loaded at the start.
struct Panel {
  Arranque a{DefinicionGaborSimple()};
  VentanaPrueba& v;
  Panel() : v(a.inicia()) {}
  void Guarda(const QString& nombre, const QByteArray& bytes) {
    a.inst.escribe(QStringLiteral("Resultados/OvrinGS/") + nombre, bytes);
  }
  QByteArray Lee(const QString& nombre) const {
    return a.inst.lee(QStringLiteral("Resultados/OvrinGS/") + nombre);
  }
  QStringList Lista() const {
    QStringList l;
    for (int i = 0; i < v.ListaFichBusca.listCount(); ++i) l << v.ListaFichBusca.list(i);
    return l;
  }
  // Does what a click does in two steps: the row is selected first, then the handler runs and
  // loads the file of that row.
  void Elige(int fila) {
    v.ListaFichBusca.setListIndex(fila);
    v.ListaFichBusca_Click();
  }
};

// The names differ in one respect at a time, so the order can be traced: date first, then hour and
// minute, both descending, and for the same minute the rest of the name ascending, "7" before "B".
// The file of B2 and the name without a parenthesis must not appear.
TEST(Busqueda, APatientsFilesAreListedNewestFirst) {
  Panel p;
  p.Guarda(QStringLiteral("A1(2022-12-31)23h00m7"), Archivo("A1", 1));
  p.Guarda(QStringLiteral("A1(2023-05-02)09h59m7"), Archivo("A1", 2));
  p.Guarda(QStringLiteral("A1(2023-05-02)10h15m7"), Archivo("A1", 3));
  p.Guarda(QStringLiteral("A1(2023-05-02)10h15mB"), Archivo("A1", 4));  // same minute, listed after
  p.Guarda(QStringLiteral("B2(2024-01-01)10h00m"), Archivo("B2", 5));
  p.Guarda(QStringLiteral("A1 sin parentesis"), "x");
  p.v.IDPaciente.setText(QStringLiteral("A1"));
  p.v.CmdLee_Click();
  ASSERT_TRUE(p.v.FrmBusca.visible());
  EXPECT_EQ(p.v.IDBusca.text(), QStringLiteral("A1"));
  EXPECT_FALSE(p.v.CmdOKLee.enabled());
  EXPECT_FALSE(p.v.CmdBasura.enabled());
  EXPECT_EQ(p.Lista(), (QStringList{QStringLiteral("A1(2023-05-02)10h15m7"),
                                    QStringLiteral("A1(2023-05-02)10h15mB"),
                                    QStringLiteral("A1(2023-05-02)09h59m7"),
                                    QStringLiteral("A1(2022-12-31)23h00m7")}));
  // The list of IDs runs parallel to the visible list, with one entry for each row.
  EXPECT_EQ(p.v.idsFicheros, QStringList(4, QStringLiteral("A1")));

  // Another patient with no file: an empty list, nothing to choose.
  p.v.IDBusca.setText(QStringLiteral("C3"));
  p.v.CmdIniciaBusca_Click();
  EXPECT_TRUE(p.Lista().isEmpty());
  EXPECT_FALSE(p.v.CmdOKLee.enabled());
  // Esc empties the ID box and is swallowed.
  int tecla = 27;
  p.v.IDBusca_KeyPress(tecla);
  EXPECT_EQ(tecla, 0);
  EXPECT_EQ(p.v.IDBusca.text(), QString());
}

// Looking at a session overwrites boxes, options, colours, results and report lines. Cancelling
// must restore what stood there when the panel was opened, not the session looked at before the
// last one.
TEST(Busqueda, CancelaAfterLookingAtThreeSessionsGivesBackEveryValue) {
  Panel p;
  for (int n = 1; n <= 3; ++n)
    p.Guarda(QStringLiteral("A1(2024-01-0%1)10h00m").arg(n), Archivo("A1", n));
  VentanaPrueba& v = p.v;
  v.IDPaciente.setText(QStringLiteral("A1"));
  // The state before: a session with unsaved results, its own options, colours and media.
  v.op.puntero = 1;
  v.op.musica = QStringLiteral("0");
  v.op.indiceMusica = 0;
  v.op.indiceVideo = 0;
  v.op.ojo = 2;
  v.Ojo.setText(v.texto(QStringLiteral("ojo"), 2));
  v.conjuntos[0][2] = ColorRGB{9, 8, 7};
  v.conjuntos[1][0] = ColorRGB{1, 2, 3};
  v.Dato[0].setText(QStringLiteral("450"));
  v.ses.aciertos = 5;
  v.ses.fallos = 5;
  v.ses.respuestas = 2;
  v.ses.sumaTiempos = 2.5;
  // Works out the average from the figures above, 2.5 over 2 answers or 1.25, builds the report
  // lines and marks the results as unsaved. The copies below have to be taken after this call, or
  // they would lack those values.
  v.MuestraResultados();
  ASSERT_TRUE(v.flags.resultadosSinGrabar);
  const QStringList datos = [&] {
    QStringList d;
    for (platform::TextBox* t : v.Dato.elements()) d << t->text();
    return d;
  }();
  const EstadoOpciones op = v.op;
  const auto conjuntos = v.conjuntos;
  const auto informe = v.ses.informe;
  QStringList resul;
  for (platform::Label* l : v.Resul.elements()) resul << l->text();
  const QString ojo = v.Ojo.text();

  v.CmdLee_Click();
  ASSERT_EQ(p.Lista().size(), 3);
  for (int fila = 0; fila < 3; ++fila) p.Elige(fila);
  // The stored session stands in the panels.
  EXPECT_EQ(v.Dato[0].text(), QStringLiteral("310"));
  EXPECT_EQ(v.op.tactil, 1);
  EXPECT_EQ(v.op.lado, 0);
  EXPECT_EQ(v.conjuntos[0][0], (ColorRGB{1, 1, 1}));
  EXPECT_EQ(v.ses.aciertos, 12);
  EXPECT_TRUE(v.CmdOKLee.enabled());
  EXPECT_EQ(v.FileBusca.text(), QStringLiteral("A1(2024-01-01)10h00m"));

  v.CmdCancelaBusca_Click();
  EXPECT_FALSE(v.FrmBusca.visible());
  QStringList ahora;
  for (platform::TextBox* t : v.Dato.elements()) ahora << t->text();
  EXPECT_EQ(ahora, datos);
  EXPECT_EQ(v.op.puntero, op.puntero);
  EXPECT_EQ(v.op.tactil, op.tactil);
  EXPECT_EQ(v.op.marcaPosicion, op.marcaPosicion);
  EXPECT_EQ(v.op.lado, op.lado);
  EXPECT_EQ(v.op.tamanoFijacion, op.tamanoFijacion);
  EXPECT_EQ(v.op.modoSonido, op.modoSonido);
  EXPECT_EQ(v.op.conjuntoColor, op.conjuntoColor);
  EXPECT_EQ(v.op.ojo, 2);
  EXPECT_EQ(v.Ojo.text(), ojo);
  EXPECT_EQ(v.op.musica, op.musica);
  EXPECT_EQ(v.op.indiceMusica, op.indiceMusica);
  EXPECT_EQ(v.op.indiceVideo, op.indiceVideo);
  EXPECT_EQ(v.op.indiceBinaural, op.indiceBinaural);
  EXPECT_EQ(v.conjuntos, conjuntos);
  EXPECT_EQ(v.ses.aciertos, 5);
  EXPECT_EQ(v.ses.fallos, 5);
  EXPECT_DOUBLE_EQ(v.ses.tiempoMedio, 1.25);
  EXPECT_EQ(v.ses.respuestasMedia, 2);
  EXPECT_EQ(v.ses.informe, informe);
  QStringList resulAhora;
  for (platform::Label* l : v.Resul.elements()) resulAhora << l->text();
  EXPECT_EQ(resulAhora, resul);
  // Still unsaved: leaving asks.
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
  // The unsaved mark has to survive the visit to the panel. If it were lost, leaving would end the
  // program and drop the results without the question.
  v.CmdVuelve_Click();
  EXPECT_TRUE(v.CuadroFinal.visible());
  EXPECT_FALSE(p.a.terminado());
}

TEST(Busqueda, CancelaGivesBackMusicAndVideoChosenFromTheLists) {
  // Built without Panel because the media files must be on disk before inicia() reads the folders.
  Arranque a(DefinicionGaborSimple());
  for (const char* m : {"Music/a.mp3", "Music/b.mp3", "Music/c.mp3", "Video/x.mp4", "Video/y.mp4"})
    a.inst.escribe(QString::fromLatin1(m), "x");
  // The stored session chose music 1 and video 2 (an index past the list: video 0).
  a.inst.escribe(QStringLiteral("Resultados/OvrinGS/A1(2024-01-01)10h00m"), Archivo("A1", 1));
  VentanaPrueba& v = a.inicia();
  ASSERT_EQ(v.musicas.size(), 3u);
  v.IDPaciente.setText(QStringLiteral("A1"));
  v.ListaMusic.setListIndex(2);
  v.ListaMusic_Click();
  v.ListaVideo.setListIndex(1);
  v.ListaVideo_Click();
  ASSERT_EQ(v.Tmusic.text(), QStringLiteral("c"));

  v.CmdLee_Click();
  v.ListaFichBusca.setListIndex(0);
  v.ListaFichBusca_Click();
  // Index 1 in the stored session is "b", while the operator had chosen "c". The test needs this
  // difference, as otherwise the return to "c" after cancelling would prove nothing.
  EXPECT_EQ(v.op.indiceMusica, 1);
  EXPECT_EQ(v.Tmusic.text(), QStringLiteral("b"));
  v.CmdCancelaBusca_Click();
  EXPECT_EQ(v.op.indiceMusica, 2);
  EXPECT_EQ(v.op.indiceVideo, 1);
  EXPECT_EQ(v.Tmusic.text(), QStringLiteral("c"));
  EXPECT_EQ(v.Tvideo.text(), QStringLiteral("y"));
}

TEST(Busqueda, ClosingWithTheToolbarButtonOrElegirKeepsTheStoredSession) {
  Panel p;
  p.Guarda(QStringLiteral("A1(2024-01-01)10h00m"), Archivo("A1", 4));
  p.v.IDPaciente.setText(QStringLiteral("A1"));
  p.v.CmdLee_Click();
  p.Elige(0);
  // The same button opens and closes the panel. Closing this way leaves the session in the window,
  // in contrast to CmdCancelaBusca_Click.
  p.v.CmdLee_Click();  // the toolbar button again
  EXPECT_FALSE(p.v.FrmBusca.visible());
  EXPECT_EQ(p.v.Dato[0].text(), QStringLiteral("340"));

  p.v.CmdLee_Click();
  p.Elige(0);
  p.v.CmdOKLee_Click();
  EXPECT_FALSE(p.v.FrmBusca.visible());
  EXPECT_EQ(p.v.CmdPrograma.text(), QStringLiteral("Gabor simple - A1(2024-01-01)10h00m"));
  EXPECT_EQ(p.v.Dato[0].text(), QStringLiteral("340"));
  EXPECT_FALSE(p.v.flags.resultadosSinGrabar);

  // A typed name is only opened inside the results folder.
  p.a.inst.escribe(QStringLiteral("Resultados/fuera(2024-01-01)10h00m"), Archivo("A1", 9));
  p.v.CmdLee_Click();
  p.v.FileBusca.setText(QStringLiteral("../fuera(2024-01-01)10h00m"));
  p.a.cajas.clear();
  p.v.CmdOKLee_Click();
  EXPECT_EQ(p.a.cajas.count(), 1);
  EXPECT_EQ(p.v.Dato[0].text(), QStringLiteral("340"));
}

TEST(Busqueda, DeletingAsksFirst) {
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si);
    Panel p;
    p.Guarda(QStringLiteral("A1(2024-01-01)10h00m"), Archivo("A1", 1));
    p.Guarda(QStringLiteral("A1(2024-01-02)10h00m"), Archivo("A1", 2));
    p.v.IDPaciente.setText(QStringLiteral("A1"));
    p.v.CmdLee_Click();
    // Row 1 is the older of the two files, because the newest is listed first. That is why the
    // question names the session of 2024-01-01.
    p.Elige(1);
    ASSERT_TRUE(p.v.CmdBasura.enabled());
    p.a.cajas.clear();
    // The answer has to be queued before the click, as the box is answered while the handler is
    // still running.
    p.a.cajas.answerNext(si ? platform::MessageAnswer::Ok : platform::MessageAnswer::Cancel);
    p.v.CmdBasura_Click();
    ASSERT_EQ(p.a.cajas.count(), 1);
    EXPECT_EQ(p.a.cajas.last().title, QStringLiteral("Borra fichero"));
    EXPECT_EQ(p.a.cajas.last().text,
              QStringLiteral("¿Desea borrar el fichero\nA1(2024-01-01)10h00m?"));
    EXPECT_EQ(p.a.cajas.last().buttons, platform::MessageButtons::OkCancel);
    EXPECT_EQ(p.a.inst.existe(QStringLiteral("Resultados/OvrinGS/A1(2024-01-01)10h00m")), !si);
    // Listed anew either way.
    EXPECT_EQ(p.Lista().size(), si ? 1 : 2);
    // The new listing has no chosen row, so there is nothing the button could delete, even when
    // the file was kept.
    EXPECT_FALSE(p.v.CmdBasura.enabled());
  }
}

TEST(Busqueda, AnEmptyIdListsEveryFileAndRewritesThemInTheCurrentLayout) {
  Panel p;
  const QByteArray actual1 = Archivo("A1", 1, "2023-01-01");
  const QByteArray actual2 = Archivo("B2", 2, "2023-02-02");
  QByteArray viejo = Archivo("C3", 3, "2023-03-03");
  // Turns a current file into an older one in two places: a tenth option character, and a media
  // line with music and video only.
  viejo.replace("\"110111110\"", "\"1101111100\"").replace("1,2,3\r\n", "1,2\r\n");
  QByteArray cortado = Archivo("D4", 4);
  // Cuts the file before the results line, which leaves eight lines, not a complete result in
  // either layout.
  cortado.truncate(cortado.indexOf("12,8,0.6"));
  p.Guarda(QStringLiteral("A1(2023-01-01)10h00m"), actual1);
  p.Guarda(QStringLiteral("B2(2023-02-02)10h00m"), actual2);
  p.Guarda(QStringLiteral("C3(2023-03-03)10h00m"), viejo);
  p.Guarda(QStringLiteral("D4(2023-04-04)10h00m"), cortado);
  p.v.IDPaciente.setText(QStringLiteral("PAC"));
  // Values that occur in none of the files, so whatever the batch run leaves behind in the window
  // would be noticed afterwards.
  p.v.Dato[0].setText(QStringLiteral("999"));
  p.v.ses.aciertos = 1;
  p.v.ses.fallos = 0;
  p.v.MuestraResultados();
  p.v.CmdLee_Click();
  p.v.IDBusca.setText(QString());
  p.a.cajas.clear();
  // The empty ID is what starts the batch: all files are listed, and each is read through the
  // window and rewritten if it can be read.
  p.v.CmdIniciaBusca_Click();

  EXPECT_EQ(p.Lista().size(), 4);
  // Current files stay byte-identical; the older one takes the current layout with its own
  // ID and date; the damaged one is left as it was, and said.
  EXPECT_EQ(p.Lee(QStringLiteral("A1(2023-01-01)10h00m")), actual1);
  EXPECT_EQ(p.Lee(QStringLiteral("B2(2023-02-02)10h00m")), actual2);
  QByteArray esperado = Archivo("C3", 3, "2023-03-03");
  // The binaural index missing from the older media line is written as 0, and the options come
  // back with nine characters. Everything else must match the original file.
  esperado.replace("1,2,3\r\n", "1,2,0\r\n");
  EXPECT_EQ(p.Lee(QStringLiteral("C3(2023-03-03)10h00m")), esperado);
  EXPECT_EQ(p.Lee(QStringLiteral("D4(2023-04-04)10h00m")), cortado);
  EXPECT_EQ(p.v.omitidosLote, QStringList{QStringLiteral("D4(2023-04-04)10h00m")});
  ASSERT_EQ(p.a.cajas.count(), 1);
  EXPECT_TRUE(p.a.cajas.last().text.contains(QStringLiteral("D4(2023-04-04)10h00m")));
  // The operator's state is back, unsaved results included.
  EXPECT_FALSE(p.v.flags.lecturaLote);
  EXPECT_EQ(p.v.IDPaciente.text(), QStringLiteral("PAC"));
  EXPECT_EQ(p.v.Dato[0].text(), QStringLiteral("999"));
  EXPECT_EQ(p.v.ses.aciertos, 1);
  EXPECT_TRUE(p.v.flags.resultadosSinGrabar);

  // Each click shows that file's own ID.
  p.Elige(2);
  EXPECT_EQ(p.v.IDBusca.text(), QStringLiteral("B2"));
}

TEST(Busqueda, TheListsGrowByAHundred) {
  Panel p;
  EXPECT_EQ(p.v.capacidadFicheros, 201);
  // Padded to three digits, 000 to 200, so that all 201 names are distinct. The content can be a
  // bare "x" because listing one patient's files goes by their names.
  for (int i = 0; i < 201; ++i)
    p.Guarda(QStringLiteral("A1(2024-01-01)10h00m%1").arg(i, 3, 10, QLatin1Char('0')), "x");
  p.v.IDPaciente.setText(QStringLiteral("A1"));
  p.v.CmdLee_Click();
  // The last index, not the number of files. The 201 files fill all 201 places exactly, and the
  // lists have already grown to 301 at that point, so one free place is there before it is needed.
  EXPECT_EQ(p.v.ultimoFichero, 200);
  EXPECT_EQ(p.v.capacidadFicheros, 301);
  EXPECT_EQ(p.Lista().size(), 201);
  EXPECT_GE(p.v.etiquetaProg.size(), 301u);
}

}  // namespace
}  // namespace veq
