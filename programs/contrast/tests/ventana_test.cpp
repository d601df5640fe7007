// The contrast test's window on a temporary installation with the suite's own language texts:
// start-up on the defaults, the sample and manual gratings, the settings panel, a test run by
// keys with the panel between eyes, the automatic mode and the way out.
#include "programs/contrast/tests/support_csf.h"

#include "common/nombre_resultado.h"
#include "platform/capture.h"
#include "platform/frames.h"
#include "platform/printer.h"
#include "platform/testing/servicios.h"
#include "platform/keys.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veq {
namespace {

namespace key = platform::key;

class VentanaContraste : public prueba::ContrasteEnSuInstalacion {
 protected:
  // The grey of the figure's pixel at a share of its width and height.
  static int Gris(VentanaCSF& v, double x, double y) {
    const QImage& i = v.Figura.canvas().image();
    return qRed(i.pixel(static_cast<int>(x * (i.width() - 1)), static_cast<int>(y * (i.height() - 1))));
  }

  // The centre pixel, where the bright bar runs.
  static int Centro(VentanaCSF& v) {
    const QImage& i = v.Figura.canvas().image();
    return qRed(i.pixel(i.width() / 2, i.height() / 2));
  }

  // The right answer to the grating on the screen.
  static void Acierta(VentanaCSF& v) {
    const int o = v.actual.orientacion;
    v.keyDown(o == OrientacionIzquierda ? key::Left : o == OrientacionCentro ? key::Up : key::Right);
  }

  // The hand-over of the standard launcher "B" asking for the automatic mode.
  void EnlaceAutomatico() {
    DatosEnlace e;
    e.paciente = QStringLiteral("P7");
    e.lanzador = QStringLiteral("B");
    e.modoEstandar = true;
    e.automatico = true;
    inst.escribeEnlace(e);
  }
};

TEST_F(VentanaContraste, StartsOnTheDefaultsAndWritesThemOnce) {
  VentanaCSF& v = inicia();
  ASSERT_EQ(a.vecesFin(), 0);
  EXPECT_TRUE(v.visible());
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("P7"));
  EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Visión de contraste"));
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se toman preferencias por defecto"));
  EXPECT_EQ(v.LabelC[3].text(), QStringLiteral("Límite de Sensibilidad"));
  EXPECT_EQ(v.LblAviso[6].text(), QStringLiteral("Esc: termina la presentación"));
  EXPECT_EQ(v.Dato[FilaDistancia].text(), QStringLiteral("300"));
  // A sample grating: 100 mm of a 53 cm wide 1920-pixel screen are 362 pixels.
  EXPECT_EQ(v.geometria.figura.pixeles, 362);
  EXPECT_EQ(v.Figura.canvas().width(), 362);
  EXPECT_EQ(Centro(v), 180 + 29);  // the bright bar through the centre, 16 % of 180
  EXPECT_EQ(Gris(v, 0.0, 0.0), 180);
  EXPECT_FALSE(inst.existe(QStringLiteral("Pref/PrefeCSF")));
  a.reloj.advance(1000);
  ASSERT_TRUE(inst.existe(QStringLiteral("Pref/PrefeCSF")));
  PreferenciasCSF p;
  EXPECT_EQ(LeePreferenciasCSF(inst.pref() + QStringLiteral("PrefeCSF"), p), LecturaCSF::Completa);
  EXPECT_EQ(p.pixeles, 362);
}

TEST_F(VentanaContraste, ManualGratingsAndTheSettingsPanel) {
  VentanaCSF& v = inicia();
  v.CmdNada.click();
  EXPECT_EQ(Centro(v), 180);  // blank: the background only
  v.Dato[FilaContraste].setText(QStringLiteral("25"));
  v.Dato_LostFocus(FilaContraste);
  v.CmdCentro.click();
  EXPECT_EQ(Centro(v), 180 + 45);
  v.CmdAjustes.click();
  EXPECT_TRUE(v.FrmCalibra.visible());
  EXPECT_FALSE(v.FrmDatos.visible());
  EXPECT_EQ(v.LblCon[1].text(), QStringLiteral("29.41 %"));
  EXPECT_EQ(v.Pixeles.text(), QStringLiteral("362"));
  v.DatoC[FilaFondo].setText(QStringLiteral("240"));
  v.Dato_LostFocus(FilaFondo);
  EXPECT_EQ(v.LblCon[1].text(), QStringLiteral("5.88 %"));
  EXPECT_EQ(Centro(v), 255);  // 240 + 60 clips
  v.DatoC[FilaAjusteX].setText(QStringLiteral("1,1"));  // either separator
  v.Dato_LostFocus(FilaAjusteX);
  EXPECT_EQ(v.Pixeles.text(), QStringLiteral("398"));
  v.DatoC[FilaRelacionXY].setText(QStringLiteral("0"));  // refused: the ratio in force stays
  v.Dato_LostFocus(FilaRelacionXY);
  EXPECT_FLOAT_EQ(v.prefs.dato[FilaRelacionXY], 1);
  // A grating finer than 3 pixels a cycle is warned about.
  v.Dato[FilaFrecuencia].setText(QStringLiteral("18"));
  v.Dato_LostFocus(FilaFrecuencia);
  v.Dato[FilaDistancia].setText(QStringLiteral("40"));
  v.Dato_LostFocus(FilaDistancia);
  EXPECT_TRUE(v.Mensaje.visible());
  EXPECT_EQ(v.Linea[0].text(), QStringLiteral("Menos de 3 píxeles por ciclo:"));
  v.CmdAjustes.click();
  EXPECT_FALSE(v.FrmCalibra.visible());
  EXPECT_TRUE(v.FrmDatos.visible());
}

TEST_F(VentanaContraste, ATestByKeysWithThePanelBetweenEyes) {
  VentanaCSF& v = inicia();
  v.ChkOjo[0].click();  // O.D. and A.O.
  v.CmdInicio.click();
  EXPECT_TRUE(v.Aviso.visible());
  v.Aviso.click();
  EXPECT_FALSE(v.Aviso.visible());
  EXPECT_FALSE(v.FrmDatos.visible());
  EXPECT_TRUE(v.control.teclasActivas);
  EXPECT_EQ(v.Ojo.text(), QStringLiteral("O.D."));
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
  // The right answer to each grating seen: every frequency ends on its top value.
  for (int k = 0; k < 10; ++k) {
    a.tonos.clear();
    Acierta(v);
  }
  EXPECT_TRUE(v.Detencion.visible());
  EXPECT_EQ(v.Label8.text(), QStringLiteral("Medida terminada: O.D."));
  EXPECT_EQ(v.CmdSigue.text(), QStringLiteral("Mide A.O."));
  EXPECT_FLOAT_EQ(v.medidas.curva.sensibilidadDe(0, 3), 250);
  v.keyPress('5');  // nothing while the panel is up
  v.CmdSigue.click();
  EXPECT_EQ(v.Ojo.text(), QStringLiteral("A.O."));
  v.keyDown(key::Escape);
  EXPECT_FALSE(v.Detencion.visible());
  EXPECT_TRUE(v.FrmValores.visible());
  EXPECT_EQ(v.EdCurva[2].text(), QStringLiteral("250"));
  // Back with an unsaved result asks.
  v.CmdVuelve.click();
  EXPECT_TRUE(v.CuadroFinal.visible());
  EXPECT_TRUE(v.CmdSiF.visible());
  EXPECT_EQ(a.vecesFin(), 0);
  v.CmdCancelF.click();
  v.Marco[11].click();  // the frame asks the same
  EXPECT_TRUE(v.CuadroFinal.visible());
  v.CmdNoF.click();
  EXPECT_EQ(a.vecesFin(), 1);
}

TEST_F(VentanaContraste, InEnglishTheEyeComesFirst) {
  ConfigComunes c;
  c.anchoPantalla = 53;
  c.altoPantalla = 30;
  c.idioma = 1;
  inst.escribeComunes(c);
  VentanaCSF& v = inicia();
  v.ChkOjo[1].click();  // O.S. and O.U.
  v.CmdInicio.click();
  v.Aviso.click();
  EXPECT_EQ(v.Ojo.text(), QStringLiteral("O.S."));
  v.keyDown(key::Escape);
  EXPECT_EQ(v.Label8.text(), QStringLiteral("O.S. measurement done"));
  EXPECT_EQ(v.CmdSigue.text(), QStringLiteral("O.U. Measurement"));
  EXPECT_EQ(v.CmdRepite.text(), QStringLiteral("Repeat O.S."));
}

TEST_F(VentanaContraste, AutomaticModeMeasuresAtOnceAndEnds) {
  EnlaceAutomatico();
  VentanaCSF& v = inicia();
  EXPECT_TRUE(v.Aviso.visible());
  EXPECT_FALSE(v.LblAviso[6].visible());  // no "Esc" line
  EXPECT_EQ(v.arranque.rutaPreferencias, inst.pref() + QStringLiteral("Sta/StaCSFB"));
  v.Aviso.click();
  v.keyDown(key::Escape);
  // Nothing was seen: there is nothing to export or store, and the program ends.
  EXPECT_EQ(a.vecesFin(), 1);
  EXPECT_FALSE(inst.existe(QStringLiteral("Resultados/CSF")) && !QDir(inst.raiz() + QStringLiteral("Resultados/CSF")).isEmpty());
  EXPECT_FALSE(inst.existe(QStringLiteral("Resultados/Standard")));
}

TEST_F(VentanaContraste, AutomaticModeWritesTheExportAndTheResultThenEnds) {
  EnlaceAutomatico();
  a.reloj.setWallTime(QDateTime(QDate(2024, 3, 5), QTime(9, 5)));
  VentanaCSF& v = inicia();
  v.Aviso.click();
  Acierta(v);
  v.keyDown(key::Escape);
  EXPECT_EQ(a.vecesFin(), 1);
  const QByteArray exportado = inst.lee(QStringLiteral("Resultados/Standard/P7(2024-03-05)09h05mCSFB"));
  ASSERT_FALSE(exportado.isEmpty());
  EXPECT_TRUE(exportado.startsWith("\"P7\",\"2024-03-05\",\"B\",\"\"\r\n15\r\n\"CSF( 1.5)O.D.\",0\r\n"));
  const std::optional<ResultadoCSF> r =
      LeeResultadoCSF(inst.lee(QStringLiteral("Resultados/CSF/P7(2024-03-05)09h05m")), ValoresIniciales());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->curva.sensibilidadDe(2, 1), 34);  // A.O. saw the first grating, at the lower norm
}

// In automatic mode a write that fails is said, and the program stays with the results on the
// screen, still to be saved: a file stands where the export's folder, or the results', goes.
TEST_F(VentanaContraste, AutomaticModeStaysWhenAWriteFails) {
  for (const char* bloqueada : {"Resultados/Standard", "Resultados/CSF"}) {
    SCOPED_TRACE(bloqueada);
    EnlaceAutomatico();
    for (const char* carpeta : {"Resultados/Standard", "Resultados/CSF"}) inst.borra(QString::fromLatin1(carpeta));
    inst.escribe(QString::fromLatin1(bloqueada), "not a folder");
    VentanaCSF& v = inicia();
    v.Aviso.click();
    Acierta(v);
    v.keyDown(key::Escape);
    EXPECT_EQ(a.vecesFin(), 0);
    EXPECT_TRUE(v.flags.resultadosSinGrabar);
    EXPECT_TRUE(v.Mensaje.visible());
    EXPECT_EQ(v.Linea[0].text(), v.mensaje(6));
    EXPECT_TRUE(v.FrmValores.visible());
    EXPECT_TRUE(v.Botones.visible());
    inst.borra(QString::fromLatin1(bloqueada));
  }
}

TEST_F(VentanaContraste, SavingOpeningAndClearingAResult) {
  a.reloj.setWallTime(QDateTime(QDate(2024, 3, 5), QTime(10, 20)));
  VentanaCSF& v = inicia();
  v.CmdInicio.click();
  v.Aviso.click();
  for (int k = 0; k < 10; ++k) Acierta(v);
  ASSERT_FALSE(v.control.teclasActivas);
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
  // The results folder is made when missing.
  inst.borra(QStringLiteral("Resultados/CSF"));
  v.CmdGraba.click();
  ASSERT_TRUE(v.FrmGraba.visible());
  EXPECT_EQ(v.MensaG.text().section(QLatin1Char('\n'), 2), QStringLiteral("          P7(2024-03-05)10h20m ?"));
  v.CmdOKGraba.click();
  EXPECT_FALSE(v.flags.resultadosSinGrabar);
  EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Visión de contraste - P7(2024-03-05)10h20m"));
  const QString nombre = QStringLiteral("Resultados/CSF/P7(2024-03-05)10h20m");
  const std::optional<ResultadoCSF> r = LeeResultadoCSF(inst.lee(nombre), ValoresIniciales());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->informe[0], QStringLiteral("Visión de contraste"));
  EXPECT_EQ(r->curva.sensibilidadDe(2, 3), 250);
  // The hub's browser and reports read the common head of it: the patient and five report lines.
  const LecturaCabecera cabeza = LeeCabeceraResultado(inst.raiz() + nombre);
  ASSERT_TRUE(cabeza.completa()) << cabeza.detalle.toStdString();
  EXPECT_EQ(cabeza.cabecera.id, QStringLiteral("P7"));
  EXPECT_EQ(cabeza.cabecera.lineas, r->informe);
  EXPECT_EQ(cabeza.cabecera.lineas.size(), 5);
  // A failed write says so and keeps the result unsaved: a file stands where the folder goes.
  v.flags.resultadosSinGrabar = true;
  inst.borra(QStringLiteral("Resultados/CSF"));
  inst.escribe(QStringLiteral("Resultados/CSF"), "not a folder");
  v.CmdGraba.click();
  v.CmdOKGraba.click();
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
  EXPECT_TRUE(v.Mensaje.visible());
  v.CmdVuelve.click();
  v.CmdSiF.click();
  EXPECT_EQ(a.vecesFin(), 0);  // the program stays open
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
  inst.borra(QStringLiteral("Resultados/CSF"));
  // Clearing counts as saved; the handed-over file opens at the next start.
  v.CmdBorra.click();
  EXPECT_FALSE(v.flags.resultadosSinGrabar);
  EXPECT_EQ(v.medidas.curva.puntos, 0);
  EXPECT_EQ(v.EdCurva[2].text(), QStringLiteral("0"));
}

TEST_F(VentanaContraste, AHandedOverResultOpensWithItsSettings) {
  ResultadoCSF r;
  r.id = QStringLiteral("P7");
  r.fecha = QStringLiteral("2023-12-31");
  r.ajustes = ValoresIniciales();
  r.ajustes.dato[FilaFondo] = 128;
  r.curva.ponFrecuencia(1, 3);
  r.curva.ponSensibilidad(1, 1, 80);
  r.curva.puntos = 1;
  r.frecuencias = {3, 6};
  r.sensibilidades = {100, 50};
  r.contadores.suma(0, 1, 1, 1);
  r.informe = ComponeInformeCSF(r.curva, QStringLiteral("T"), QStringLiteral(" Sens."), {});
  inst.escribe(QStringLiteral("Resultados/CSF/P7(2023-12-31)23h59m"), BytesResultadoCSF(r, {}, QLatin1Char('.')));
  DatosEnlace e;
  e.paciente = QStringLiteral("P7");
  e.resultado = QStringLiteral("P7(2023-12-31)23h59m");
  e.abre = true;
  inst.escribeEnlace(e);
  VentanaCSF& v = inicia();
  EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Visión de contraste - P7(2023-12-31)23h59m"));
  EXPECT_EQ(v.fechaMostrada, QStringLiteral("2023-12-31"));
  EXPECT_FLOAT_EQ(v.prefs.dato[FilaFondo], 128);
  EXPECT_FLOAT_EQ(v.medidas.curva.sensibilidadDe(1, 1), 80);
  EXPECT_TRUE(v.medidas.contadores.vacio());  // the current layout's counters come back as zeros
  EXPECT_EQ(v.EdCurva[5].text(), QStringLiteral("80"));
}

TEST_F(VentanaContraste, AMissingHandOverEndsTheStart) {
  inst.borra(QStringLiteral("Pref/Enlace"));
  inicia();
  EXPECT_EQ(a.vecesFin(), 1);
  ASSERT_FALSE(a.textosCajas().isEmpty());
  EXPECT_TRUE(a.textosCajas().back().contains(QStringLiteral("Enlace")));
}

}  // namespace
}  // namespace veq

namespace veq {
namespace {

// Where there is a frame clock, each grating goes on the retrace after the one that showed the
// board as it stood, and every later grating is on the frames too.
TEST_F(VentanaContraste, GratingsGoOnTheFrameClock) {
  VentanaCSF& v = inicia();
  platform::VirtualFrameSource fuente(a.reloj);
  v.fotogramas.UsaFuente(fuente);
  v.CmdInicio.click();
  v.Aviso.click();
  a.reloj.advance(1000);  // the refresh rate measured
  for (int k = 0; k < 8; ++k) {
    const int antes = fuente.swaps();
    Acierta(v);
    a.reloj.advance(40 + 3 * k);  // answers in every phase of the retraces
    EXPECT_GE(fuente.swaps(), antes + 2) << "answer " << k;
    EXPECT_TRUE(fuente.visible());
    EXPECT_EQ(fuente.shown().convertToFormat(QImage::Format_RGB32),
              v.Figura.canvas().image().convertToFormat(QImage::Format_RGB32))
        << "answer " << k;
  }
  v.keyDown(key::Escape);
  EXPECT_FALSE(fuente.visible());  // the results show as widgets
}

}  // namespace
}  // namespace veq

namespace veq {
namespace {

// The graph box's pixel at a point of the graph's drawing scale.
QRgb EnGrafico(VentanaCSF& v, double x, double y) {
  const QImage& i = v.Grafico.canvas().image();
  const QPointF p = PixelGraficoCSF(i.size(), {}, x, y);
  return i.pixel(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

TEST_F(VentanaContraste, TheGraphAndItsTable) {
  VentanaCSF& v = inicia();
  EXPECT_FALSE(v.Grafico.visible());
  v.CmdGrafico.click();
  ASSERT_TRUE(v.Grafico.visible());
  EXPECT_FALSE(v.FrmDatos.visible());
  EXPECT_FALSE(v.Figura.visible());
  EXPECT_TRUE(v.FrmValores.visible());
  // 0.707 as wide as high, under the toolbar.
  EXPECT_NEAR(v.Grafico.width() / v.Grafico.height(), 0.707, 0.01);
  EXPECT_EQ(EnGrafico(v, XFrecuenciaCSF(4.5), YSensibilidadCSF(130)), ColorBandaCSF.rgb());
  // A value typed into a cell and Enter: the A.O. curve at 3 c/deg goes through it.
  v.EdCurva[11].setText(QStringLiteral("150"));
  int enter = key::Enter;
  v.EdCurva.KeyPress(11, enter);
  EXPECT_FLOAT_EQ(v.medidas.curva.sensibilidadDe(2, 2), 150);
  v.EdCurva[10].setText(QStringLiteral("150"));
  enter = key::Enter;
  v.EdCurva.KeyPress(10, enter);
  EXPECT_EQ(EnGrafico(v, XFrecuenciaCSF(2.2), YSensibilidadCSF(150)), qRgb(255, 0, 0));
  // An emptied cell is 0: the point leaves the curve.
  int espacio = ' ';
  v.EdCurva.KeyPress(10, espacio);
  EXPECT_TRUE(v.EdCurva[10].text().isEmpty());
  enter = key::Enter;
  v.EdCurva.KeyPress(10, enter);
  EXPECT_EQ(v.EdCurva[10].text(), QStringLiteral("0"));
  EXPECT_NE(EnGrafico(v, XFrecuenciaCSF(2.2), YSensibilidadCSF(150)), qRgb(255, 0, 0));
  v.CmdGrafico.click();
  EXPECT_FALSE(v.Grafico.visible());
  EXPECT_TRUE(v.FrmDatos.visible());
  EXPECT_TRUE(v.Figura.visible());
}

// A stored file of the older layout holds only its answer counters: looked at from the stored
// results panel, its graph and table show the curve they give.
TEST_F(VentanaContraste, AnOlderFileShowsTheCurveOfItsCounters) {
  // 3 and 6 c/deg against sensitivities 250 and 100: both eyes together saw 250 at 3, 100 at 6.
  inst.escribe(QStringLiteral("Resultados/CSF/P2(2019-11-02)10h00m"),
               "\"P2\",\"2019-11-02\",1\r\n\"CSF\"\r\n0\r\n2,2\r\n3\r\n6\r\n250\r\n100\r\n"
               "0,0,1\r\n0,0,0\r\n0,0,0\r\n0,0,1\r\n");
  VentanaCSF& v = inicia();
  v.CmdLee.click();
  v.IDBusca.setText(QStringLiteral("P2"));
  v.CmdIniciaBusca.click();
  ASSERT_EQ(v.ListaFichBusca.listCount(), 1);
  v.ListaFichBusca.setListIndex(0);
  v.ListaFichBusca_Click();
  ASSERT_TRUE(v.Grafico.visible());
  ASSERT_EQ(v.medidas.curva.puntos, 2);
  EXPECT_EQ(v.EdCurva[10].text(), QStringLiteral("250"));
  EXPECT_EQ(v.EdCurva[11].text(), QStringLiteral("100"));
  EXPECT_EQ(v.EdCurva[0].text(), QStringLiteral("0"));
  // The A.O. curve runs from the one point to the other.
  const QImage& i = v.Grafico.canvas().image();
  const QPointF a = PixelGraficoCSF(i.size(), {}, XFrecuenciaCSF(3), YSensibilidadCSF(250));
  const QPointF b = PixelGraficoCSF(i.size(), {}, XFrecuenciaCSF(6), YSensibilidadCSF(100));
  const QPointF m = (a + b) / 2;
  EXPECT_EQ(i.pixel(static_cast<int>(m.x()), static_cast<int>(m.y())), qRgb(255, 0, 0));
}

TEST_F(VentanaContraste, BackspaceShowsTheCurveMeasuredSoFar) {
  VentanaCSF& v = inicia();
  v.CmdInicio.click();
  v.Aviso.click();
  // The first grating seen at 1.5 c/deg: the curve holds its value.
  Acierta(v);
  const float visto = v.medidas.curva.sensibilidadDe(2, 1);
  ASSERT_GT(visto, 0);
  v.keyPress(key::Backspace);
  ASSERT_TRUE(v.Grafico.visible());
  EXPECT_EQ(v.medidas.curva.puntos, FrecuenciasTest);  // not rebuilt from the counters
  EXPECT_FLOAT_EQ(v.medidas.curva.sensibilidadDe(2, 1), visto);
  v.keyPress(key::Backspace);
  EXPECT_FALSE(v.Grafico.visible());
}

}  // namespace
}  // namespace veq

namespace veq {
namespace {

using prueba::CarpetaImpresion;

int Pdfs(const QString& carpeta) { return static_cast<int>(QDir(carpeta).entryList({QStringLiteral("*.pdf")}).size()); }

TEST_F(VentanaContraste, GraphOptionsClipboardAndPrints) {
  VentanaCSF& v = inicia();
  v.medidas.curva.ponSensibilidad(2, 1, 150);
  v.medidas.curva.ponSensibilidad(2, 3, 150);
  v.CmdGrafico.click();
  ASSERT_TRUE(v.FrmOpciones.visible());
  EXPECT_EQ(v.ChkColor.value(), 1);
  EXPECT_EQ(v.OptGojo[3].text(), QStringLiteral("Todos"));
  const double x = XFrecuenciaCSF(3), y = YSensibilidadCSF(150);
  EXPECT_EQ(EnGrafico(v, x, y), qRgb(255, 0, 0));
  v.ChkColor.click();  // black curves
  EXPECT_EQ(v.prefs.chkColor, 0);
  EXPECT_EQ(EnGrafico(v, x, y), qRgb(0, 0, 0));
  v.OptGojo[1].click();  // O.I. alone: the A.O. curve goes
  EXPECT_EQ(v.vistaOjos, 1);
  EXPECT_NE(EnGrafico(v, x, y), qRgb(0, 0, 0));
  v.OptGojo[3].click();
  // The clipboard holds the graph's picture.
  v.LblClipboard.click();
  EXPECT_EQ(platform::clipboardImage().convertToFormat(QImage::Format_RGB32),
            v.Grafico.canvas().image().convertToFormat(QImage::Format_RGB32));
  // The graph box and the whole screen print, here as PDF files, and the program goes on.
  QTemporaryDir carpeta;
  {
    CarpetaImpresion impresion(carpeta.path());
    v.LblImprimeGrafico.click();
    EXPECT_EQ(Pdfs(carpeta.path()), 1);
    // The graph box as shown, less 4 pixels each way, on the clipboard and over a landscape page.
    const QImage captura = platform::clipboardImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(captura.size(), QSize(v.Grafico.width() / 15 - 4, v.Grafico.height() / 15 - 4));
    EXPECT_EQ(captura, v.Grafico.canvas().image().convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, 0), captura.size())));
    const std::vector<QImage> hojas = platform::renderPdfPages(v.destinoImpresion);
    ASSERT_EQ(hojas.size(), 1u);
    EXPECT_GT(hojas[0].width(), hojas[0].height());
    v.CmdImprime.click();
    ASSERT_TRUE(v.FrmImprime.visible());
    v.CmdOKPrint.click();
    EXPECT_FALSE(v.FrmImprime.visible());
    EXPECT_EQ(Pdfs(carpeta.path()), 2);
  }
  // The print box closed the options panel with the other panels: the graph brings it back.
  v.CmdGrafico.click();
  v.CmdGrafico.click();
  ASSERT_TRUE(v.FrmOpciones.visible());
  // A print that cannot go anywhere is said, and nothing ends.
  {
    CarpetaImpresion impresion(inst.raiz() + QStringLiteral("Pref/Comunes/none"));
    const qsizetype cajas = a.textosCajas().size();
    v.LblImprimeGrafico.click();
    ASSERT_GT(a.textosCajas().size(), cajas);
    EXPECT_TRUE(a.textosCajas().back().startsWith(QStringLiteral("No se ha podido imprimir")));
    EXPECT_EQ(a.vecesFin(), 0);
  }
}

TEST_F(VentanaContraste, ThePrintPageWithTheLogo) {
  QImage logo(400, 100, QImage::Format_RGB32);
  logo.fill(qRgb(10, 20, 30));
  ASSERT_TRUE(logo.save(inst.raiz() + QStringLiteral("Prog/Logo.bmp"), "BMP"));
  VentanaCSF& v = inicia();
  v.CmdGrafico.click();
  v.Grafico.click();
  ASSERT_TRUE(v.FormDibujo.visible());
  const QImage& pagina = v.FormDibujo.canvas().image();
  ASSERT_EQ(pagina.size(), QSize(700, 990));
  EXPECT_EQ(pagina.pixel(110, 60), qRgb(10, 20, 30));
  EXPECT_TRUE(v.CmdPrint.visible());
  // The page's own controls at their places, in twips.
  const struct {
    const platform::Control* c;
    QRect sitio;  // an empty size: only the corner counts
  } sitios[] = {
      {&v.FormDibujo, {0, 0, 10500, 14850}},
      {&v.CmdPrint, {120, 0, 855, 855}},
      {&v.TexPrintG, {75, 840, 0, 0}},
      {&v.MensajePagina, {2880, 3600, 4815, 1815}},
  };
  for (const auto& s : sitios) {
    SCOPED_TRACE(s.c->name().toStdString());
    EXPECT_EQ(s.c->left(), s.sitio.left());
    EXPECT_EQ(s.c->top(), s.sitio.top());
    if (s.sitio.width() > 0) {
      EXPECT_EQ(s.c->width(), s.sitio.width());
      EXPECT_EQ(s.c->height(), s.sitio.height());
    }
  }
  QTemporaryDir carpeta;
  {
    CarpetaImpresion impresion(carpeta.path());
    v.CmdPrint.click();
  }
  EXPECT_EQ(Pdfs(carpeta.path()), 1);
  // The page says it went, and closes a second later with its box.
  EXPECT_TRUE(v.FormDibujo.visible());
  EXPECT_TRUE(v.MensajePagina.visible());
  EXPECT_EQ(v.LineaPagina.text(), QStringLiteral("Página enviada a la impresora."));
  EXPECT_FALSE(v.CmdPrint.visible());
  a.reloj.advance(999);
  EXPECT_TRUE(v.FormDibujo.visible());
  a.reloj.advance(1);
  EXPECT_FALSE(v.FormDibujo.visible());
  EXPECT_FALSE(v.MensajePagina.visible());
  EXPECT_TRUE(v.CmdPrint.visible());
  // Without the logo option the page has none, though the file is there.
  v.ChkLogo.click();
  v.Grafico.click();
  EXPECT_EQ(v.FormDibujo.canvas().image().pixel(110, 60), qRgb(255, 255, 255));
  // A page that cannot be printed is said and stays, to be printed again or closed.
  {
    CarpetaImpresion impresion(inst.raiz() + QStringLiteral("Pref/Comunes/none"));
    const qsizetype cajas = a.textosCajas().size();
    v.CmdPrint.click();
    EXPECT_GT(a.textosCajas().size(), cajas);
    EXPECT_TRUE(v.FormDibujo.visible());
    EXPECT_TRUE(v.CmdPrint.visible());
    EXPECT_FALSE(v.MensajePagina.visible());
    EXPECT_EQ(a.vecesFin(), 0);
  }
  v.FormDibujo.click();  // closed without printing
  EXPECT_FALSE(v.FormDibujo.visible());
}

}  // namespace
}  // namespace veq
