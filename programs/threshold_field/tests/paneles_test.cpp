// The threshold test's window beside its run: pause and resume by Space and by F1 with the last
// help slide, the F5 dark screen, paging through the help slides, the binaural sounds, printing
// the screen to a PDF file and a print that fails, a stored result handed over by the hub, the
// rewrite of every stored file when the search has no ID, and deleting a stored file.
#include "programs/threshold_field/ventana_umbral.h"

#include "platform/capture.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "programs/threshold_field/tests/support_umbral.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veq {
namespace {

namespace key = platform::key;

QByteArray Jpeg(QRgb color) {
  QImage imagen(300, 200, QImage::Format_RGB32);
  imagen.fill(color);
  QByteArray bytes;
  QBuffer b(&bytes);
  b.open(QIODevice::WriteOnly);
  imagen.save(&b, "JPEG");
  return bytes;
}

using prueba::CarpetaImpresion;

int Pdfs(const QString& carpeta) { return static_cast<int>(QDir(carpeta).entryList({QStringLiteral("*.pdf")}).size()); }

// A stored result of patient B7 on a 2 x 3 grid, point 1 seen at level 5.
RegistroUmbral Guardado(const QString& nombre) {
  RegistroUmbral r;
  r.id = QStringLiteral("B7");
  r.nombre = nombre;
  Cuadricula g;
  g.columnas = 2;
  g.filas = 3;
  r.ajustes.valor[FilaFilas] = 3;
  r.ajustes.valor[FilaDistancia] = 120;
  r.medidas.Redimensiona(g);
  r.medidas.nivel[0] = 5;
  r.medidas.presentado[0] = true;
  return r;
}

class UmbralPaneles : public prueba::UmbralEnSuInstalacion {
 protected:
  VentanaUmbral& inicia() {
    VentanaUmbral& v = a.inicia();
    reloj.advance(1000);
    return v;
  }
  void Diapositivas(int n) {
    for (int k = 1; k <= n; ++k)
      inst.escribe(QStringLiteral("Prog/Ayuda/VEQ_Umbral/Diapositiva%1.jpg").arg(k), Jpeg(qRgb(10 * k, 20, 30)));
  }
  // A measurement run on the default 10 x 6 grid, up to level 1 of its first point.
  void Arranca(VentanaUmbral& v) {
    v.opciones[OpcionModoEntreno] = 0;
    ASSERT_TRUE(v.CmdInicio.click());
    ASSERT_TRUE(v.motor.tablero());
    reloj.advance(v.motor.intervaloPulso());
    ASSERT_EQ(v.motor.nivel(), 1);
  }
  QString Carpeta() const { return QStringLiteral("Resul/OvrinUM/"); }
};

TEST_F(UmbralPaneles, SpacePausesAndResumesTheRun) {
  VentanaUmbral& v = inicia();
  Arranca(v);
  const int punto = v.motor.puntoActual();
  v.Campo.keyDown(key::Space);
  EXPECT_TRUE(v.motor.pausada());
  EXPECT_TRUE(v.Pulse.visible());
  EXPECT_FALSE(v.motor.esperaRespuesta());
  EXPECT_FALSE(v.motor.Pulso.running());
  // Nothing moves while paused, and a click is ignored.
  reloj.advance(5000);
  EXPECT_EQ(v.motor.nivel(), 1);
  v.Campo.mouseDown(1, 0, 100, 100);
  EXPECT_EQ(v.medidas.nivel[size_t(punto - 1)], 0);
  // Resumed: another, later point starts its ramp from the beginning.
  v.Campo.keyDown(key::Space);
  EXPECT_FALSE(v.motor.pausada());
  EXPECT_FALSE(v.Pulse.visible());
  EXPECT_EQ(v.motor.nivel(), 0);
  EXPECT_EQ(v.motor.posicion(), 1);
  EXPECT_NE(v.motor.puntoActual(), punto);
  reloj.advance(v.motor.intervaloPulso());
  EXPECT_EQ(v.motor.nivel(), 1);
}

TEST_F(UmbralPaneles, F1ShowsTheLastSlideAndPausesUntilItGoes) {
  Diapositivas(3);
  VentanaUmbral& v = inicia();
  ASSERT_EQ(v.ultimaDiapositiva, 3);
  Arranca(v);
  v.Campo.keyDown(key::F1);
  EXPECT_TRUE(v.Ayuda[2].visible());
  EXPECT_FALSE(v.Ayuda[0].visible());
  EXPECT_TRUE(v.motor.pausada());
  EXPECT_FALSE(v.Pulse.visible());
  v.Campo.keyDown(key::F1);
  EXPECT_FALSE(v.Ayuda[2].visible());
  EXPECT_FALSE(v.motor.pausada());
  EXPECT_TRUE(v.motor.Pulso.running());
  // Esc stops the run; the help button starts again at the first slide.
  v.Campo.keyDown(key::Escape);
  ASSERT_FALSE(v.motor.tablero());
  ASSERT_TRUE(v.CmdAyuda.click());
  EXPECT_FALSE(v.Ayuda[0].visible());  // the cursor stood past the last slide: the help closes
  ASSERT_TRUE(v.CmdAyuda.click());
  EXPECT_TRUE(v.Ayuda[0].visible());
}

TEST_F(UmbralPaneles, F5DarkensTheScreenWhileTheRunGoesOn) {
  VentanaUmbral& v = inicia();
  Arranca(v);
  v.Campo.keyDown(key::F5);
  ASSERT_TRUE(v.Syntonic.visible());
  EXPECT_EQ(v.Syntonic.backColor(), platform::rgb(50, 50, 50));
  EXPECT_DOUBLE_EQ(v.Syntonic.width(), v.width());
  const QImage& oscura = v.Syntonic.canvas().image();
  EXPECT_EQ(oscura.pixel(oscura.width() / 2, oscura.height() / 2), qRgb(100, 100, 100));
  EXPECT_EQ(oscura.pixel(2, 2), qRgb(50, 50, 50));
  reloj.advance(2 * v.motor.intervaloPulso());
  EXPECT_EQ(v.motor.nivel(), 3);  // the ramp climbs beneath
  EXPECT_FALSE(v.motor.pausada());
  v.Campo.keyDown(key::F5);
  EXPECT_FALSE(v.Syntonic.visible());
  // On again, a click on it closes it.
  v.Campo.keyDown(key::F5);
  ASSERT_TRUE(v.Syntonic.visible());
  ASSERT_TRUE(v.Syntonic.click());
  EXPECT_FALSE(v.Syntonic.visible());
  EXPECT_TRUE(v.motor.tablero());
}

TEST_F(UmbralPaneles, HelpSlidesPageForwardAndClose) {
  Diapositivas(3);
  VentanaUmbral& v = inicia();
  auto mostrada = [&v]() {
    int vista = -1;
    for (int k = 0; k < 3; ++k)
      if (v.Ayuda[k].visible()) vista = k;
    return vista;
  };
  // The help button: slides 1, 2, 3, then closed, then slide 1 again.
  const int porBoton[] = {0, 1, 2, -1, 0};
  for (int esperada : porBoton) {
    ASSERT_TRUE(v.CmdAyuda.click());
    EXPECT_EQ(mostrada(), esperada);
  }
  // A click on a slide pages on; a click on the window's background hides it and the next
  // press shows the same slide again.
  v.Ayuda.Click(0);
  EXPECT_EQ(mostrada(), 1);
  v.Click();
  EXPECT_EQ(mostrada(), -1);
  ASSERT_TRUE(v.CmdAyuda.click());
  EXPECT_EQ(mostrada(), 1);
  // The right button on a slide hides it.
  v.Ayuda.MouseDown(1, 2, 0, 10, 10);
  EXPECT_EQ(mostrada(), -1);
}

TEST_F(UmbralPaneles, BinauralSoundsChosenPlayInALoopAndTheButtonStopsThem) {
  inst.escribe(QStringLiteral("Binaural/Alfa 10 Hz.mp3"), "ID3");
  inst.escribe(QStringLiteral("Binaural/Theta.wav"), "RIFF");
  VentanaUmbral& v = inicia();
  ASSERT_EQ(v.Binaurales.listCount(), 2);
  EXPECT_EQ(v.Binaurales.list(0), QStringLiteral("Alfa 10 Hz"));
  EXPECT_EQ(v.Binaurales.list(1), QStringLiteral("Theta"));
  ASSERT_TRUE(v.CmdBinaural.click());
  ASSERT_TRUE(v.Binaurales.visible());
  ASSERT_TRUE(v.Binaurales.clickItem(0));
  EXPECT_FALSE(v.Binaurales.visible());
  EXPECT_TRUE(a.medios.isPlaying(QStringLiteral("music1")));
  EXPECT_TRUE(a.medios.path(QStringLiteral("music1")).endsWith(QStringLiteral("Binaural/Alfa 10 Hz.mp3")));
  EXPECT_EQ(a.medios.volume(QStringLiteral("music1")), 300);
  // While it plays, the button stops it and shows no list; the next press shows the list.
  ASSERT_TRUE(v.CmdBinaural.click());
  EXPECT_FALSE(a.medios.isPlaying(QStringLiteral("music1")));
  EXPECT_FALSE(v.Binaurales.visible());
  ASSERT_TRUE(v.CmdBinaural.click());
  EXPECT_TRUE(v.Binaurales.visible());
  // A file the music channel cannot open loops on the sound player; the button stops it too.
  a.medios.failEveryOpen();
  ASSERT_TRUE(v.Binaurales.clickItem(1));
  EXPECT_TRUE(a.sonidos.current().endsWith(QStringLiteral("Binaural/Theta.wav")));
  EXPECT_TRUE(a.sonidos.looping());
  ASSERT_TRUE(v.CmdBinaural.click());
  EXPECT_TRUE(a.sonidos.current().isEmpty());
  // Leaving the program closes every channel.
  ASSERT_TRUE(v.CmdVuelve.click());
  EXPECT_EQ(a.medios.texts(QStringLiteral("all")).back(), QStringLiteral("close all"));
}

TEST_F(UmbralPaneles, TheScreenPrintsToAPdfWithoutAPrinterAndAFailedPrintIsSaid) {
  VentanaUmbral& v = inicia();
  QTemporaryDir carpeta;
  {
    CarpetaImpresion impresion(carpeta.path());
    ASSERT_TRUE(v.CmdImprime.click());
    ASSERT_TRUE(v.FrmImprime.visible());
    ASSERT_TRUE(v.CmdOKPrint.click());
    EXPECT_FALSE(v.FrmImprime.visible());
    EXPECT_EQ(Pdfs(carpeta.path()), 1);
    ASSERT_FALSE(a.textosCajas().isEmpty());
    EXPECT_TRUE(a.textosCajas().back().startsWith(QStringLiteral("No hay impresora"))) << a.textosCajas().back().toStdString();
    // The window's picture stays on the clipboard.
    EXPECT_EQ(platform::clipboardImage().width(), 1920 - 4);
    // The map's own print button prints the map.
    ASSERT_TRUE(v.CmdAjustes.click());
    ASSERT_TRUE(v.Command5.click());
    EXPECT_EQ(Pdfs(carpeta.path()), 2);
    v.CierraMapa();
    // "Cancela" prints nothing.
    ASSERT_TRUE(v.CmdImprime.click());
    ASSERT_TRUE(v.CmdCancelP.click());
    EXPECT_FALSE(v.FrmImprime.visible());
    EXPECT_EQ(Pdfs(carpeta.path()), 2);
  }
  // A page that cannot go anywhere (a file stands where the folder should be): said, and the
  // program goes on.
  {
    CarpetaImpresion impresion(inst.raiz() + QStringLiteral("Pref/Comunes/nada"));
    const qsizetype cajas = a.textosCajas().size();
    ASSERT_TRUE(v.CmdImprime.click());
    ASSERT_TRUE(v.CmdOKPrint.click());
    ASSERT_GT(a.textosCajas().size(), cajas);
    EXPECT_TRUE(a.textosCajas().back().startsWith(QStringLiteral("No se ha podido imprimir")))
        << a.textosCajas().back().toStdString();
    EXPECT_EQ(a.vecesFin(), 0);
    EXPECT_TRUE(v.visible());
  }
}

TEST_F(UmbralPaneles, AResultHandedOverWithTheOpenFlagOpensAtStart) {
  const QString nombre = QStringLiteral("B7(2024-01-02)09h00m");
  ASSERT_TRUE(GrabaResultadoUmbral(inst.raiz() + QStringLiteral("Resul/OvrinUM"), Guardado(nombre), RotulosUmbral{},
                                   QLatin1Char('.')));
  struct Caso {
    bool abre;
    const char* titulo;
    int columnas;
  } casos[] = {{false, "Umbrales de campo", 10}, {true, "Umbrales de campo - B7(2024-01-02)09h00m", 2}};
  for (const Caso& c : casos) {
    DatosEnlace e;
    e.paciente = QStringLiteral("B7");
    e.resultado = nombre;
    e.abre = c.abre;
    inst.escribeEnlace(e);
    a.crea();
    VentanaUmbral& v = inicia();
    EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("B7")) << c.abre;
    EXPECT_EQ(v.CmdPrograma.text(), QString::fromLatin1(c.titulo)) << c.abre;
    EXPECT_EQ(v.medidas.cuadricula.columnas, c.columnas) << c.abre;
    EXPECT_EQ(v.Resul[0].text(), c.abre ? QStringLiteral("1") : QString()) << c.abre;
    if (c.abre) {
      EXPECT_EQ(v.Dato[FilaDistancia].text(), QStringLiteral("120"));
      EXPECT_FALSE(v.flags.resultadosSinGrabar);
    }
  }
}

// With the ID box emptied the list holds every stored file, newest first, and every file is
// written again: the older layouts in the current one, a current file byte for byte as it was,
// and a file that does not read is left as it is and named.
TEST_F(UmbralPaneles, AListingWithoutAnIDRewritesEveryFile) {
  const QString actual = QStringLiteral("B7(2024-01-02)09h00m");
  ASSERT_TRUE(GrabaResultadoUmbral(inst.raiz() + QStringLiteral("Resul/OvrinUM"), Guardado(actual), RotulosUmbral{},
                                   QLatin1Char('.')));
  const QByteArray bytesActual = inst.lee(Carpeta() + actual);
  QByteArray viejo =
      "\"C3\",\"C3(2019-01-02)09h00m\",1\r\n"
      "\"Umbral   2 x 3\"\r\n"
      "0,200,250,30,#TRUE#,0\r\n"
      "\"250\",\"8\",\"2\",\"7\",\"4\",\"3\"\r\n"
      "\"1101\",\"16\",1,2,0\r\n"
      "1,2,3\r\n4,5,6\r\n7,8,9\r\n"
      "10,11,12\r\n13,14,15\r\n16,17,18\r\n"
      "19,20,21\r\n22,23,24\r\n25,26,27\r\n";
  for (int p = 1; p <= 6; ++p) viejo += (p == 1 ? "5,#TRUE#\r\n" : "0,#FALSE#\r\n");
  inst.escribe(Carpeta() + QStringLiteral("C3(2019-01-02)09h00m"), viejo);
  inst.escribe(Carpeta() + QStringLiteral("D4(2020-05-06)11h30m"), "\"D4\",\"D4(2020-05-06)11h30m\",3\r\n");
  inst.escribe(Carpeta() + QStringLiteral("sin parentesis"), "x");
  VentanaUmbral& v = inicia();
  ASSERT_TRUE(v.CmdLee.click());
  v.IDBusca.setText(QString());
  ASSERT_TRUE(v.CmdIniciaBusca.click());
  ASSERT_EQ(v.ListaFichBusca.listCount(), 3);
  EXPECT_EQ(v.ListaFichBusca.list(0), actual);
  EXPECT_EQ(v.ListaFichBusca.list(1), QStringLiteral("D4(2020-05-06)11h30m"));
  EXPECT_EQ(v.ListaFichBusca.list(2), QStringLiteral("C3(2019-01-02)09h00m"));
  // The current file as it was; the damaged one untouched and named.
  EXPECT_EQ(inst.lee(Carpeta() + actual), bytesActual);
  EXPECT_EQ(inst.lee(Carpeta() + QStringLiteral("D4(2020-05-06)11h30m")), "\"D4\",\"D4(2020-05-06)11h30m\",3\r\n");
  EXPECT_EQ(v.fallidosLote, QStringList{QStringLiteral("D4(2020-05-06)11h30m")});
  EXPECT_EQ(v.Linea[0].text(), QStringLiteral("Error en lectura de datos"));
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("D4(2020-05-06)11h30m"));
  // The older file in the current layout, with its own ID, name, calibration and values.
  const QByteArray nuevo = inst.lee(Carpeta() + QStringLiteral("C3(2019-01-02)09h00m"));
  EXPECT_TRUE(nuevo.startsWith("\"C3\",\"C3(2019-01-02)09h00m\",3\r\n\"Umbral   2 x 3\"\r\n")) << nuevo.toStdString();
  EXPECT_TRUE(nuevo.contains("\r\n0,200,250,30,#TRUE#,0\r\n"));
  EXPECT_TRUE(nuevo.contains("\r\n\"16\",\"1101110\",1,2,0\r\n")) << nuevo.toStdString();
  EXPECT_TRUE(nuevo.contains("\r\n5,#TRUE#,#TRUE#\r\n"));
  EXPECT_TRUE(nuevo.endsWith("0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n"));
  const LecturaUmbral l = LeeResultadoUmbral(nuevo, v.width(), v.height());
  ASSERT_TRUE(l.registro);
  EXPECT_EQ(l.registro->medidas.cuadricula.columnas, 2);
  EXPECT_EQ(l.registro->ajustes.colores[2].fijacion, (ColorRGB{22, 23, 24}));
  // Rewritten once more, nothing changes; the run in memory is the one kept.
  ASSERT_TRUE(v.CmdIniciaBusca.click());
  EXPECT_EQ(inst.lee(Carpeta() + QStringLiteral("C3(2019-01-02)09h00m")), nuevo);
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("ANA1"));
  EXPECT_EQ(v.medidas.cuadricula.columnas, 10);
}

TEST_F(UmbralPaneles, AStoredFileIsDeletedFromTheSearchPanelAfterItsQuestion) {
  const QString nombres[] = {QStringLiteral("B7(2024-01-02)09h00m"), QStringLiteral("B7(2024-02-03)10h00m")};
  for (const QString& n : nombres)
    ASSERT_TRUE(GrabaResultadoUmbral(inst.raiz() + QStringLiteral("Resul/OvrinUM"), Guardado(n), RotulosUmbral{},
                                     QLatin1Char('.')));
  VentanaUmbral& v = inicia();
  ASSERT_TRUE(v.CmdLee.click());
  v.IDBusca.setText(QStringLiteral("B7"));
  ASSERT_TRUE(v.CmdIniciaBusca.click());
  ASSERT_EQ(v.ListaFichBusca.listCount(), 2);
  EXPECT_FALSE(v.CmdBasura.enabled());
  ASSERT_TRUE(v.ListaFichBusca.clickItem(1));  // the older one
  ASSERT_TRUE(v.CmdBasura.enabled());
  // Cancel keeps it.
  a.cajas.answerNext(platform::MessageAnswer::Cancel);
  ASSERT_TRUE(v.CmdBasura.click());
  EXPECT_EQ(a.cajas.last().text, QStringLiteral("¿Desea borrar el fichero\rB7(2024-01-02)09h00m?"));
  EXPECT_TRUE(inst.existe(Carpeta() + nombres[0]));
  EXPECT_EQ(v.ListaFichBusca.listCount(), 2);
  // OK deletes it and lists again.
  ASSERT_TRUE(v.ListaFichBusca.clickItem(1));
  a.cajas.answerNext(platform::MessageAnswer::Ok);
  ASSERT_TRUE(v.CmdBasura.click());
  EXPECT_FALSE(inst.existe(Carpeta() + nombres[0]));
  EXPECT_TRUE(inst.existe(Carpeta() + nombres[1]));
  ASSERT_EQ(v.ListaFichBusca.listCount(), 1);
  EXPECT_EQ(v.ListaFichBusca.list(0), nombres[1]);
  EXPECT_FALSE(v.CmdBasura.enabled());
}

}  // namespace
}  // namespace veq
