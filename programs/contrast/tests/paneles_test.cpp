// The contrast test's stored results panel, its help slides and its norm editor, driven as an
// operator does on a temporary installation.
#include "programs/contrast/tests/support_csf.h"

#include "platform/keys.h"

#include <QFile>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace veq {
namespace {

namespace key = platform::key;

// Starts the window on an installation that holds the defaults file and whatever results a test
// stores through Guarda. Files have to be in place before inicia() or before the click that reads
// them, so each test writes first and drives the window afterwards.
class PanelesContraste : public prueba::ContrasteEnSuInstalacion {
 protected:
  // The installed CSFdefecto is copied in so that the defaults buttons have a file to read.
  // EXPECT_TRUE is used because the ASSERT macros return from the function and cannot stand in a
  // constructor.
  PanelesContraste() {
    QFile defecto(QStringLiteral(VEQ_DATA_DIR "/root/Pref/CSFdefecto"));
    EXPECT_TRUE(defecto.open(QIODevice::ReadOnly));
    inst.escribe(QStringLiteral("Pref/CSFdefecto"), defecto.readAll());
  }
  // A stored result of the current layout with one value.
  void Guarda(const QString& nombre, float sensibilidad) {
    // The ID and the date come from the file name, so the two cannot disagree:
    // "P7(2024-03-05)09h05m" splits at the bracket into "P7" and "2024-03-05)09h05m", whose first
    // ten characters are the date.
    ResultadoCSF r;
    r.id = nombre.section(QLatin1Char('('), 0, 0);
    r.fecha = nombre.section(QLatin1Char('('), 1).left(10);
    r.ajustes = ValoresIniciales();
    // Points count from 1 and eyes from 0, so this is the first point, for the third eye, at 6
    // c/deg. The point count is set separately below.
    r.curva.ponFrecuencia(1, 6);
    r.curva.ponSensibilidad(2, 1, sensibilidad);
    r.curva.puntos = 1;
    r.informe = QStringList{QStringLiteral("T")};
    inst.escribe(QStringLiteral("Resultados/CSF/") + nombre, BytesResultadoCSF(r, {}, QLatin1Char('.')));
  }
};

// Keeps the order in which the rows are shown, so a comparison with the result checks the sorting
// as well as the contents.
QStringList Lista(VentanaCSF& v) {
  QStringList l;
  for (int i = 0; i < v.ListaFichBusca.listCount(); ++i) l.append(v.ListaFichBusca.list(i));
  return l;
}

// Each stored result has its own sensitivity (40, 50, 60, 70), so the value on the screen tells
// which file was read. The files are written out of date order, and two share a day, so the list
// has to sort by time as well.
TEST_F(PanelesContraste, StoredResultsNewestFirstLookedAtOpenedAndCancelled) {
  Guarda(QStringLiteral("P7(2024-03-05)09h05m"), 40);
  Guarda(QStringLiteral("P7(2023-12-31)23h59m"), 50);
  Guarda(QStringLiteral("P7(2024-03-05)10h20m"), 60);
  Guarda(QStringLiteral("p7(2024-06-01)10h00m"), 70);  // another patient: small letters differ
  VentanaCSF& v = inicia();
  // 99 is in none of the files, so finding it again after Cancela proves that the test itself came
  // back and not a stored result.
  v.medidas.curva.ponSensibilidad(2, 1, 99);  // the test on the screen
  v.CmdLee.click();
  ASSERT_TRUE(v.FrmBusca.visible());
  EXPECT_EQ(v.IDBusca.text(), QStringLiteral("P7"));
  EXPECT_EQ(Lista(v), (QStringList{QStringLiteral("P7(2024-03-05)10h20m"), QStringLiteral("P7(2024-03-05)09h05m"),
                                   QStringLiteral("P7(2023-12-31)23h59m")}));
  // Looking at one shows its values; Cancela gives the test back.
  v.ListaFichBusca.setListIndex(2);
  // The handler is called directly after the index is set, as an operator's click would do both.
  // Row 2 is the oldest file, the one with 50.
  v.ListaFichBusca_Click();
  EXPECT_FLOAT_EQ(v.medidas.curva.sensibilidadDe(2, 1), 50);
  EXPECT_EQ(v.fechaMostrada, QStringLiteral("2023-12-31"));
  EXPECT_TRUE(v.CmdOKLee.enabled());
  // A second result is looked at before cancelling. The test must be kept from when the panel
  // opened: if each look kept what was then on the screen, Cancela would bring back 50 instead of
  // 99.
  v.ListaFichBusca.setListIndex(0);
  v.ListaFichBusca_Click();
  v.CmdCancelaBusca.click();
  EXPECT_FALSE(v.FrmBusca.visible());
  EXPECT_FLOAT_EQ(v.medidas.curva.sensibilidadDe(2, 1), 99);
  // OK opens the chosen file.
  v.CmdLee.click();
  // Row 1 is the 09h05m file, since 10h20m of the same day comes first; hence the 40 and the name
  // in the title below.
  v.ListaFichBusca.setListIndex(1);
  v.ListaFichBusca_Click();
  v.CmdOKLee.click();
  EXPECT_FALSE(v.FrmBusca.visible());
  EXPECT_FLOAT_EQ(v.medidas.curva.sensibilidadDe(2, 1), 40);
  EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Visión de contraste - P7(2024-03-05)09h05m"));
  // Deleting asks first; Cancel keeps the file, OK deletes it.
  v.CmdLee.click();
  v.ListaFichBusca.setListIndex(0);
  v.ListaFichBusca_Click();
  // The answer is queued before the click because the question is asked and answered while
  // CmdBasura.click() runs.
  a.cajas.answerNext(platform::MessageAnswer::Cancel);
  v.CmdBasura.click();
  EXPECT_TRUE(inst.existe(QStringLiteral("Resultados/CSF/P7(2024-03-05)10h20m")));
  // The row is chosen again so that the second deletion does not depend on what selection the
  // refused one leaves.
  v.ListaFichBusca.setListIndex(0);
  v.ListaFichBusca_Click();
  a.cajas.answerNext(platform::MessageAnswer::Ok);
  v.CmdBasura.click();
  EXPECT_FALSE(inst.existe(QStringLiteral("Resultados/CSF/P7(2024-03-05)10h20m")));
  EXPECT_EQ(Lista(v).size(), 2);
}

// Three files cover the three outcomes of a listing: P2 in an older layout is rewritten, P7 in the
// current one is left alone, and P3, which is damaged, is left alone and reported.
TEST_F(PanelesContraste, ListingEveryoneRewritesOnlyOlderFiles) {
  // Only one counter is not zero, the third number of the first counter row. It is expected back
  // as valor(2, 1, 1), and the curve derived from it has a single point, at 250.
  const QByteArray antiguo =
      "\"P2\",\"2019-11-02\",1\r\n\"CSF\"\r\n0\r\n2,2\r\n3\r\n6\r\n250\r\n100\r\n"
      "0,0,1\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
  inst.escribe(QStringLiteral("Resultados/CSF/P2(2019-11-02)10h00m"), antiguo);
  Guarda(QStringLiteral("P7(2024-03-05)09h05m"), 40);
  const QByteArray actual = inst.lee(QStringLiteral("Resultados/CSF/P7(2024-03-05)09h05m"));
  // Eight bytes are the last row with its line end (seven) and the line feed before it, so the
  // file lacks its last counter row.
  const QByteArray danado = antiguo.left(antiguo.size() - 8);
  inst.escribe(QStringLiteral("Resultados/CSF/P3(2020-01-01)10h00m"), danado);
  VentanaCSF& v = inicia();
  v.CmdLee.click();
  // The panel opens on the current patient's ID. With the box emptied the search takes in
  // everyone, the damaged file included, which makes three rows.
  v.IDBusca.setText(QString());
  v.CmdIniciaBusca.click();
  EXPECT_EQ(Lista(v).size(), 3);
  // The older file now in the current layout, its own ID, date, counters and derived point kept.
  const std::optional<ResultadoCSF> r =
      LeeResultadoCSF(inst.lee(QStringLiteral("Resultados/CSF/P2(2019-11-02)10h00m")), ValoresIniciales());
  // ASSERT, because the lines below dereference r; the same goes for the list of message texts,
  // whose back() needs at least one element.
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->actual);
  EXPECT_EQ(r->id, QStringLiteral("P2"));
  EXPECT_EQ(r->fecha, QStringLiteral("2019-11-02"));
  EXPECT_EQ(r->contadores.valor(2, 1, 1), 1);
  ASSERT_EQ(r->curva.puntos, 1);
  EXPECT_FLOAT_EQ(r->curva.sensibilidadDe(2, 1), 250);
  // The current file and the damaged one stay byte for byte; the damaged one is named.
  EXPECT_EQ(inst.lee(QStringLiteral("Resultados/CSF/P7(2024-03-05)09h05m")), actual);
  EXPECT_EQ(inst.lee(QStringLiteral("Resultados/CSF/P3(2020-01-01)10h00m")), danado);
  ASSERT_FALSE(a.textosCajas().isEmpty());
  EXPECT_TRUE(a.textosCajas().back().contains(QStringLiteral("P3(2020-01-01)10h00m")));
  // A second pass changes nothing.
  const QByteArray reescrito = inst.lee(QStringLiteral("Resultados/CSF/P2(2019-11-02)10h00m"));
  // P2 is already in the current layout by now, so this search must leave its bytes as they are. A
  // rewrite that altered the file each time would show here.
  v.CmdIniciaBusca.click();
  EXPECT_EQ(inst.lee(QStringLiteral("Resultados/CSF/P2(2019-11-02)10h00m")), reescrito);
  // The panel's test comes back.
  v.CmdCancelaBusca.click();
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("P7"));
}

// The slides are written before inicia() because the window already knows their number when it has
// started. Files count from 1 and controls from 0: Diapositiva1.jpg belongs to Ayuda[0].
TEST_F(PanelesContraste, HelpSlidesAndTheF1Overlay) {
  inst.creaCarpeta(QStringLiteral("Prog/Ayuda/VEQ_CSF"));
  for (int k = 1; k <= 3; ++k) {
    QImage diapositiva(300, 200, QImage::Format_RGB32);
    diapositiva.fill(qRgb(10 * k, 20, 30));
    ASSERT_TRUE(diapositiva.save(inst.raiz() + QStringLiteral("Prog/Ayuda/VEQ_CSF/Diapositiva%1.jpg").arg(k), "JPEG"));
  }
  VentanaCSF& v = inicia();
  ASSERT_EQ(v.ultimaDiapositiva, 3);
  v.CmdAyuda.click();
  EXPECT_TRUE(v.Ayuda[0].visible());
  // A click on a slide brings up the next one, and a click on the last closes the help, so after
  // clicks on 0, 1 and 2 none is visible.
  v.Ayuda.Click(0);
  EXPECT_TRUE(v.Ayuda[1].visible());
  v.Ayuda.Click(1);
  v.Ayuda.Click(2);
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(v.Ayuda[k].visible());
  // F1 over a running test shows the last slide; a click hides it.
  v.CmdInicio.click();
  // CmdInicio only brings up the instruction screen; the click on Aviso starts the test, which is
  // the state F1 is tried in.
  v.Aviso.click();
  v.keyDown(key::F1);
  EXPECT_TRUE(v.TextoCSF.visible());
  v.TextoCSF.click();
  EXPECT_FALSE(v.TextoCSF.visible());
}

// Boxes count from 0 and blocks from 1: Inferior[2] and Superior[2] edit bloque(3), the one at 6
// c/deg, and FrEd.Click(1) switches bloque(2).
TEST_F(PanelesContraste, TheNormEditor) {
  VentanaCSF& v = inicia();
  v.CmdAjustes.click();
  v.LblVerTablas.click();
  ASSERT_TRUE(v.FrmEditor2.visible());
  EXPECT_TRUE(v.Grafico.visible());
  EXPECT_FALSE(v.Figura.visible());
  EXPECT_EQ(v.Inferior[2].text(), QStringLiteral("80"));
  // In the sensitivity view 50 typed into "normal inferior" at 6 c/deg is a contrast of 2 %.
  v.Inferior[2].setText(QStringLiteral("50"));
  int enter = key::Enter;
  v.Inferior.KeyPress(2, enter);
  // The other quantity is derived on entry as 100 / value: 100 / 50 = 2. After the switch to
  // contrasts the same box therefore reads "2.00".
  EXPECT_FLOAT_EQ(v.prefs.bloque(3).contraste[NormalInferior], 2);
  v.LblSoC.click();
  EXPECT_EQ(v.prefs.opcionSoC, 1);
  EXPECT_EQ(v.Inferior[2].text(), QStringLiteral("2.00"));
  // 0 is refused: the box shows the stored value again.
  v.Superior[2].setText(QStringLiteral("0"));
  // Leaving the box enters its text as Enter does. The stored sensitivity stays at 250, and since
  // the view is now in contrasts the box goes back to 100 / 250 = 0.40.
  v.Superior.LostFocus(2);
  EXPECT_FLOAT_EQ(v.prefs.bloque(3).sensibilidad[NormalSuperior], 250);
  EXPECT_EQ(v.Superior[2].text(), QStringLiteral("0.40"));
  // A click on a frequency switches it off and on again.
  v.FrEd.Click(1);
  EXPECT_FALSE(v.prefs.bloque(2).activa);
  v.FrEd.Click(1);
  EXPECT_TRUE(v.prefs.bloque(2).activa);
  // The installed defaults come back.
  v.LblDefecto.click();
  // The 50 typed earlier is gone: 80 is the value in the CSFdefecto copied by the fixture.
  EXPECT_FLOAT_EQ(v.prefs.bloque(3).sensibilidad[NormalInferior], 80);
  // A click on the editor closes it; the next click on the label opens it again.
  v.FrmEditor2.click();
  EXPECT_FALSE(v.FrmEditor2.visible());
  EXPECT_TRUE(v.Figura.visible());
  v.LblVerTablas.click();
  EXPECT_TRUE(v.FrmEditor2.visible());
  v.CmdAjustes.click();  // closing the settings panel closes the editor
  EXPECT_FALSE(v.FrmEditor2.visible());
}

// The editor's view switch and the settings panel's table and defaults buttons are picture
// buttons that do what their captions do.
TEST_F(PanelesContraste, ThePictureButtonsOfTheEditor) {
  VentanaCSF& v = inicia();
  v.CmdAjustes.click();
  for (platform::PictureButton* b : {&v.CmdVerTablas, &v.CmdDefecto}) EXPECT_FALSE(b->picture().isNull());
  EXPECT_FALSE(v.CmdDefecto.enabled());  // until the editor is open
  v.CmdVerTablas.click();
  ASSERT_TRUE(v.FrmEditor2.visible());
  EXPECT_FALSE(v.CmdCambiaSoC.picture().isNull());
  EXPECT_TRUE(v.CmdDefecto.enabled());
  v.CmdCambiaSoC.click();
  EXPECT_EQ(v.prefs.opcionSoC, 1);
  EXPECT_EQ(v.LblSoC.text(), QStringLiteral("Ver Sensibilidad"));
  v.CmdCambiaSoC.click();
  EXPECT_EQ(v.prefs.opcionSoC, 0);
  // Written straight into the preferences, past the edit boxes, so that the 80 below can only come
  // from the defaults button.
  v.prefs.bloque(3).sensibilidad[NormalInferior] = 55;
  v.CmdDefecto.click();
  EXPECT_FLOAT_EQ(v.prefs.bloque(3).sensibilidad[NormalInferior], 80);
  v.CmdVerTablas.click();
  EXPECT_FALSE(v.FrmEditor2.visible());
}

// Which panels each button leaves on the screen, starting with the graph shown with its options
// panel and results table (every button first closes the floating panels).
TEST_F(PanelesContraste, WhatEachButtonLeavesOnTheScreen) {
  inst.creaCarpeta(QStringLiteral("Prog/Ayuda/VEQ_CSF"));
  QImage diapositiva(300, 200, QImage::Format_RGB32);
  diapositiva.fill(qRgb(10, 20, 30));
  ASSERT_TRUE(diapositiva.save(inst.raiz() + QStringLiteral("Prog/Ayuda/VEQ_CSF/Diapositiva1.jpg"), "JPEG"));
  Guarda(QStringLiteral("P7(2024-03-05)09h05m"), 40);
  using Paso = std::function<void(VentanaCSF&)>;
  // Opening steps shared by the cases below. Each one expects a window that has just started,
  // because CmdGrafico and CmdAjustes are toggles and a second click would undo the first.
  const Paso graficoVisto = [](VentanaCSF& v) { v.CmdGrafico.click(); };
  const Paso resultadoVisto = [](VentanaCSF& v) {
    v.CmdLee.click();
    v.ListaFichBusca.setListIndex(0);
    v.ListaFichBusca_Click();
  };
  const Paso editorAbierto = [](VentanaCSF& v) {
    v.CmdAjustes.click();
    v.LblVerTablas.click();
  };
  const Paso pruebaEnCurso = [](VentanaCSF& v) {
    v.CmdGrafico.click();
    v.CmdInicio.click();
    v.Aviso.click();
  };
  const Paso dosOjosEnCurso = [](VentanaCSF& v) {
    // Two of the three eyes are chosen, so that when the first is left there is a next one to go
    // on to. This has to be set before the test starts.
    v.prefs.ojos = {1, 0, 1};
    v.CmdInicio.click();
    v.Aviso.click();
  };
  // A case is an opening state, the action under test and the names of the panels that must
  // remain, in any order. Panels that are not named must be hidden.
  const struct {
    const char* caso;
    Paso antes, paso;
    QStringList visibles;
  } casos[] = {
      {"graph button: the graph goes", graficoVisto, [](VentanaCSF& v) { v.CmdGrafico.click(); },
       {"FrmDatos", "Figura"}},
      {"graph button twice: the graph with both", graficoVisto,
       [](VentanaCSF& v) {
         v.CmdGrafico.click();
         v.CmdGrafico.click();
       },
       {"Grafico", "FrmOpciones", "FrmValores"}},
      {"search", graficoVisto, [](VentanaCSF& v) { v.CmdLee.click(); }, {"FrmBusca", "FrmDatos"}},
      {"save box", graficoVisto, [](VentanaCSF& v) { v.CmdGraba.click(); }, {"Grafico", "FrmGraba"}},
      {"print box", graficoVisto, [](VentanaCSF& v) { v.CmdImprime.click(); }, {"Grafico", "FrmImprime"}},
      {"preference box", graficoVisto, [](VentanaCSF& v) { v.CmdPrefe.click(); }, {"Grafico", "FrmPrefe"}},
      {"preference box twice", graficoVisto,
       [](VentanaCSF& v) {
         v.CmdPrefe.click();
         v.CmdPrefe.click();
       },
       {"Grafico"}},
      {"help", graficoVisto, [](VentanaCSF& v) { v.CmdAyuda.click(); }, {"Grafico", "Ayuda"}},
      {"clear", graficoVisto, [](VentanaCSF& v) { v.CmdBorra.click(); }, {"FrmDatos", "Figura"}},
      {"settings", graficoVisto, [](VentanaCSF& v) { v.CmdAjustes.click(); }, {"FrmCalibra", "Figura"}},
      {"quit box", graficoVisto,
       [](VentanaCSF& v) {
         // The flag is set by hand so that there are unsaved results to ask about without running
         // a test.
         v.flags.resultadosSinGrabar = true;
         v.CmdVuelve.click();
       },
       {"Grafico", "CuadroFinal"}},
      {"start: the instruction screen over all", graficoVisto, [](VentanaCSF& v) { v.CmdInicio.click(); },
       {"Grafico", "Aviso"}},
      {"start: the test screen", graficoVisto,
       [](VentanaCSF& v) {
         v.CmdInicio.click();
         v.Aviso.click();
       },
       {"Figura"}},
      {"re-measure a cell", graficoVisto,
       [](VentanaCSF& v) {
         v.EdCurva.Click(2);
         v.LblComprueba.click();
       },
       {"Figura"}},
      {"a manual grating over a stored result", resultadoVisto, [](VentanaCSF& v) { v.CmdIzda.click(); },
       {"FrmBusca", "FrmDatos", "Figura"}},
      {"graph button beside the editor", editorAbierto, [](VentanaCSF& v) { v.CmdGrafico.click(); },
       {"FrmCalibra", "Figura"}},
      {"a test started beside the editor", editorAbierto,
       [](VentanaCSF& v) {
         v.CmdInicio.click();
         v.Aviso.click();
       },
       {"Figura"}},
      {"search over the settings panel: the data panel takes its place",
       [](VentanaCSF& v) { v.CmdAjustes.click(); }, [](VentanaCSF& v) { v.CmdLee.click(); },
       {"FrmBusca", "FrmDatos", "Figura"}},
      {"search beside the editor", editorAbierto, [](VentanaCSF& v) { v.CmdLee.click(); }, {"FrmBusca", "FrmDatos"}},
      {"search beside the editor, a stored result looked at", editorAbierto,
       [](VentanaCSF& v) {
         // Looking at a stored result brings up the graph and its values table, but not the
         // options panel that the graph button would add.
         v.CmdLee.click();
         v.ListaFichBusca.setListIndex(0);
         v.ListaFichBusca_Click();
       },
       {"FrmBusca", "FrmDatos", "Grafico", "FrmValores", "Figura"}},
      {"Backspace during a test: the graph with its options", pruebaEnCurso,
       [](VentanaCSF& v) { v.keyPress(key::Backspace); }, {"Figura", "Grafico", "FrmOpciones"}},
      {"Backspace twice during a test: the grating alone", pruebaEnCurso,
       [](VentanaCSF& v) {
         v.keyPress(key::Backspace);
         v.keyPress(key::Backspace);
       },
       {"Figura"}},
      {"Backspace, then the next eye at once: the grating alone", dosOjosEnCurso,
       [](VentanaCSF& v) {
         // Backspace has put the graph over the running test. Going on to the next eye must take
         // it away again, or it would cover that eye's gratings.
         v.keyPress(key::Backspace);
         v.keyPress('=');
       },
       {"Figura"}},
      {"Backspace, then the next eye from the panel between eyes: the grating alone", dosOjosEnCurso,
       [](VentanaCSF& v) {
         // The same rule by the other way: Escape ends the first eye and leads to the panel
         // between eyes, whose CmdSigue starts the second.
         v.keyPress(key::Backspace);
         v.keyDown(key::Escape);
         v.CmdSigue.click();
       },
       {"Figura"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    VentanaCSF& v = inicia();
    c.antes(v);
    c.paso(v);
    // Only the panels in this array are compared, so a new panel has to be added here before the
    // table can notice it.
    const platform::Control* paneles[] = {&v.Grafico,   &v.FrmOpciones, &v.FrmValores,   &v.FrmDatos, &v.FrmCalibra,
                                          &v.Figura,    &v.FrmBusca,    &v.FrmGraba,     &v.FrmImprime,
                                          &v.FrmPrefe,  &v.CuadroFinal, &v.Aviso,        &v.FrmEditor2};
    QStringList visibles;
    for (const platform::Control* p : paneles)
      if (p->visible()) visibles.append(p->name());
    // Ayuda is a control array whose elements may not exist, so the element is checked before it
    // is used. It adds the array's plain name, as the table does.
    if (v.Ayuda.exists(0) && v.Ayuda[0].visible()) visibles.append(QStringLiteral("Ayuda"));
    // The settings panel's instruction and preview go with that panel, never without it.
    if (!v.FrmCalibra.visible())
      for (const platform::Control* p : std::initializer_list<const platform::Control*>{&v.Leyenda, &v.FrmCuadro, &v.Franja,
                                                                                         &v.LabelFranja})
        if (p->visible()) visibles.append(p->name());
    // Both lists are sorted because the table names panels in reading order and the array above
    // has its own. Joined into one text, a failure prints the complete sets.
    QStringList esperados = c.visibles;
    visibles.sort();
    esperados.sort();
    EXPECT_EQ(visibles.join(QLatin1Char(' ')), esperados.join(QLatin1Char(' ')));
  }
}

}  // namespace
}  // namespace veq
