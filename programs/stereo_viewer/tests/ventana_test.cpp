// The stereo viewer's window on a temporary installation with the suite's own language texts
// and a small picture library: start-up on the defaults, the presentation screen driven by keys
// and its panel, the result taken, saved, listed and read back, the kept state given back on
// "Cancela", and the way out.
#include "programs/stereo_viewer/ventana_3d.h"

#include "common/numeros.h"
#include "programs/stereo_viewer/botones_teclado.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "shell/testing/arnes_prueba.h"
#include "tools/textos/fuente_textos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace veq {
namespace {

namespace key = platform::key;

QImage Uniforme(int w, int h, QRgb c) {
  QImage im(w, h, QImage::Format_RGB32);
  im.fill(c);
  return im;
}

class VentanaVisor : public ::testing::Test {
 protected:
  VentanaVisor() {
    FijaSeparadorDecimal('.');
    ConfigComunes c;
    c.anchoPantalla = 40;
    c.altoPantalla = 32;
    c.doctor = QStringLiteral("DR");
    inst.escribeComunes(c);
    enlace.paciente = QStringLiteral("P7");
    enlace.lanzador = QStringLiteral("A");
    inst.escribeEnlace(enlace);
    QString error;
    const std::optional<textos::FuentesTextos> fuentes =
        textos::LeeFuentes(QStringLiteral(VEQ_DATA_DIR "/textos"), &error);
    EXPECT_TRUE(fuentes && textos::GeneraTextos(*fuentes, inst.pref(), &error)) << error.toStdString();
    // A library of two levels: 01-01 to 01-03 and 02-01, white cards with a coloured middle.
    inst.creaCarpeta("Resul");
    const QString lib = inst.raiz() + QStringLiteral("Prog/VEQ-stereo/");
    QDir().mkpath(lib);
    for (const char* n : {"01-01", "01-02", "01-03", "02-01"}) {
      QImage i = Uniforme(80, 60, qRgb(255, 255, 255)), d = Uniforme(80, 60, qRgb(255, 255, 255));
      for (int y = 20; y < 40; ++y)
        for (int x = 30; x < 50; ++x) {
          i.setPixel(x, y, qRgb(0, 0, 255));
          d.setPixel(x, y, qRgb(255, 0, 0));
        }
      EXPECT_TRUE(i.save(lib + n + "i.jpg", "JPG", 100));
      EXPECT_TRUE(d.save(lib + n + "d.jpg", "JPG", 100));
    }
    // The control panel's pictures, one colour each.
    const QString botones = inst.raiz() + QStringLiteral("Prog/Botones3D/");
    QDir().mkpath(botones);
    int n = 0;
    for (const char* b : BotonesTeclado3D)
      EXPECT_TRUE(Uniforme(32, 32, qRgb(10 * ++n, 40, 60)).save(botones + b + ".png", "PNG"));
    const QString ayuda = inst.raiz() + QStringLiteral("Prog/Ayuda/VEQ_3D/");
    QDir().mkpath(ayuda);
    for (int k = 1; k <= 4; ++k) Uniforme(200, 150, qRgb(40 * k, 40, 40)).save(ayuda + QString("Diapositiva%1.jpg").arg(k), "JPG");
  }
  ~VentanaVisor() override { RestableceSeparadorDecimal(); }

  VentanaEstereo& inicia() {
    a.crea();
    VentanaEstereo& v = a.inicia();
    a.reloj.advance(500);   // the loading stage
    a.reloj.advance(1000);  // the last stage: the pair, the work screen
    return v;
  }
  QString carpetaResultados() const { return inst.raiz() + QStringLiteral("Resul/Depthview/"); }

  prueba::ArranqueDe<VentanaEstereo> a{DefinicionEstereo(), QSize(1280, 1024)};
  prueba::Instalacion& inst = a.inst;
  DatosEnlace enlace;
};

TEST_F(VentanaVisor, ArrancaConLosValoresDeFabricaYLosGrabaUnaVez) {
  ASSERT_FALSE(inst.existe("Pref/Prefe3D"));
  VentanaEstereo& v = inicia();
  ASSERT_EQ(a.vecesFin(), 0);
  EXPECT_FALSE(v.Portada.visible());
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("P7"));
  EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Visión estereoscópica"));
  EXPECT_EQ(v.e.nivelMaximo, 2);
  EXPECT_EQ(v.e.figuras[1], 3);
  EXPECT_EQ(v.e.modo, 3);
  EXPECT_EQ(v.Selecc[3].foreColor(), v.colores[5]);  // "Rojo - Azul" marked
  EXPECT_EQ(v.Selecc[3].text(), QStringLiteral("Rojo - Azul"));
  EXPECT_TRUE(v.Pizarra.visible());
  // The first message ("Se toman preferencias por defecto") closes with the last stage and the
  // defaults are written.
  EXPECT_EQ(inst.lee("Pref/Prefe3D"), QByteArray("\"A0\"\r\n\"100\",\"3\",\"1\",\"1\",\"192\",\"000\"\r\n"));
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se han grabado las preferencias"));
}

TEST_F(VentanaVisor, SinEnlaceNoHayPacientePeroLaBibliotecaSeExplora) {
  inst.borra("Pref/Enlace");
  VentanaEstereo& v = inicia();
  ASSERT_EQ(a.vecesFin(), 0);
  EXPECT_TRUE(v.IDPaciente.text().isEmpty());
  EXPECT_EQ(v.e.nivelMaximo, 2);
  EXPECT_EQ(v.imagenI.width(), 80);
}

TEST_F(VentanaVisor, LaPresentacionSeMueveConLasTeclasYTomaLaDisparidad) {
  inst.escribe("Pref/Prefe3D", "\"A0\"\r\n\"100\",\"1\",\"1\",\"1\",\"0\",\"000\"\r\n");
  VentanaEstereo& v = inicia();
  ASSERT_TRUE(v.CmdInicio.click());
  EXPECT_TRUE(v.e.pantallaPresentacion);
  EXPECT_TRUE(v.Presentacion.visible());
  EXPECT_TRUE(v.Teclado.visible());
  // Centred and over each other: the red and cyan halves of the middle square give white... the
  // right picture's red square OR the left's cyan-filtered blue square.
  const QImage& p = v.Presentacion.canvas().image();
  EXPECT_EQ(p.size(), QSize(1280, 1024));
  for (int k = 0; k < 3; ++k) v.Tecla(key::Left);
  EXPECT_EQ(v.e.desplazaX, -12);
  EXPECT_FLOAT_EQ(v.e.disparidadX, -25.8f);
  EXPECT_EQ(v.Disparidad.text(), QStringLiteral("Disparidad X = -25.8'"));
  EXPECT_TRUE(v.Disparidad.visible());
  v.Tecla(key::Down);
  EXPECT_EQ(v.e.desplazaY, 4);
  EXPECT_TRUE(v.Disparidad.text().contains(QStringLiteral("Disparidad Y = ")));
  v.Tecla('D');
  EXPECT_FALSE(v.Disparidad.visible());
  // Size steps of 16; mode keys; the eye order with the top-row 8 only.
  v.Tecla(key::Add);
  EXPECT_EQ(v.e.tamanoExtra, 16);
  v.Tecla('H');
  EXPECT_EQ(v.e.modo, 4);
  v.Tecla('8');
  EXPECT_FALSE(v.e.ordenOjos);
  v.Tecla(key::Numpad0 + 8);
  EXPECT_FALSE(v.e.ordenOjos);
  // Next pair with Space, round past the last level.
  v.Tecla(key::Space);
  EXPECT_EQ(v.e.figura, 2);
  v.Tecla(key::Space);
  v.Tecla(key::Space);
  EXPECT_EQ(v.e.nivel, 2);
  EXPECT_EQ(v.e.figura, 1);
  v.Tecla(key::Space);
  EXPECT_EQ(v.e.nivel, 1);
  // The panel's own hover captions.
  ASSERT_TRUE(v.CmdExit.mouseMove(0, 0, 10, 10));
  EXPECT_TRUE(v.TexTeclado[0].visible());
  EXPECT_EQ(v.TexTeclado[0].text(), QStringLiteral(" Salir "));
  ASSERT_TRUE(v.NivelMas.mouseMove(0, 0, 10, 10));
  EXPECT_FALSE(v.TexTeclado[0].visible());
  ASSERT_TRUE(v.CmdBina.mouseMove(0, 0, 10, 10));
  ASSERT_TRUE(v.Presentacion.mouseMove(0, 0, 10, 10));
  EXPECT_TRUE(v.TexTeclado[2].visible());
  // M takes the values; leaving shows them in the results panel.
  v.Tecla('M');
  EXPECT_TRUE(v.e.medidaPendiente);
  ASSERT_TRUE(v.CmdExit.click());
  EXPECT_FALSE(v.Presentacion.visible());
  EXPECT_EQ(v.Resul[1].text(), QStringLiteral("-25.8"));
  EXPECT_EQ(v.Resul[0].text(), QStringLiteral("100"));
}

TEST_F(VentanaVisor, GrabaLeeYSeNiegaSinPaciente) {
  VentanaEstereo& v = inicia();
  v.e.desplazaX = -12;
  v.e.disparidadX = -25.8f;
  v.e.resultadosVisibles = true;
  ASSERT_TRUE(v.CmdGraba.click());
  ASSERT_TRUE(v.FrmGraba.visible());
  const QString nombre = v.nombreResultado;
  EXPECT_TRUE(nombre.startsWith(QStringLiteral("P7(")));
  EXPECT_TRUE(nombre.endsWith(QStringLiteral("DR")));
  ASSERT_TRUE(v.CmdOKGraba.click());
  const QByteArray bytes = inst.lee("Resul/Depthview/" + nombre);
  EXPECT_TRUE(bytes.contains("100,3,1,1,-12,0,192,0\r\n-25.8,0,")) << bytes.toStdString();
  EXPECT_TRUE(bytes.startsWith("\"P7\",\"" + nombre.toLatin1() + "\",3\r\n"));
  EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Visión estereoscópica - ") + nombre);
  // Without a patient nothing is saved, from the save box or from the quit box.
  v.IDPaciente.setText(QString());
  const int cajas = static_cast<int>(a.cajas.shown().size());
  ASSERT_TRUE(v.CmdGraba.click());
  EXPECT_FALSE(v.FrmGraba.visible());
  ASSERT_EQ(static_cast<int>(a.cajas.shown().size()), cajas + 1);
  EXPECT_EQ(a.cajas.shown().back().text, QStringLiteral("Debe dar un I.D. del paciente"));
  v.e.medidaPendiente = true;
  ASSERT_TRUE(v.CmdVuelve.click());
  ASSERT_TRUE(v.CuadroFinal.visible());
  ASSERT_TRUE(v.CmdSiF.click());
  a.reloj.advance(2000);
  EXPECT_EQ(a.vecesFin(), 0);
  EXPECT_EQ(QDir(carpetaResultados()).entryList(QDir::Files).size(), 1);
}

TEST_F(VentanaVisor, UnResultadoEntregadoSeAbreConSuModoMarcado) {
  QDir().mkpath(carpetaResultados());
  inst.escribe("Resul/Depthview/P7(2026-01-02)10h00mDR",
               "\"P7\",\"P7(2026-01-02)10h00mDR\",3\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n40,7,2,5,-8,4,0,1\r\n-17.2,8.6,100\r\n");
  enlace.resultado = QStringLiteral("P7(2026-01-02)10h00mDR");
  enlace.abre = true;
  inst.escribeEnlace(enlace);
  VentanaEstereo& v = inicia();
  ASSERT_EQ(a.vecesFin(), 0);
  EXPECT_EQ(v.Selecc[7].foreColor(), v.colores[5]);  // "Cruzados" marked
  EXPECT_EQ(v.e.modo, 0);                            // shown as "Original"
  EXPECT_EQ(v.e.nivel, 2);
  EXPECT_EQ(v.e.figura, 1);  // level 2 has one figure
  EXPECT_TRUE(v.e.filtroGris);
  EXPECT_FLOAT_EQ(v.e.medida.disparidadX, -17.2f);
  EXPECT_EQ(v.Resul[1].text(), QStringLiteral("-17.2"));
  EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Visión estereoscópica - P7(2026-01-02)10h00mDR"));
  // A handed-over name that would leave the results folder is not opened.
  enlace.resultado = QStringLiteral("../P7(2026-01-02)10h00mDR");
  inst.escribeEnlace(enlace);
  VentanaEstereo& w = inicia();
  EXPECT_EQ(w.CmdPrograma.text(), QStringLiteral("Visión estereoscópica"));
}

TEST_F(VentanaVisor, CancelaDevuelveLosDecimales) {
  QDir().mkpath(carpetaResultados());
  inst.escribe("Resul/Depthview/P7(2026-01-02)10h00mDR",
               "\"P7\",\"P7(2026-01-02)10h00mDR\",3\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n40,1,1,2,8,0,0,0\r\n3.4,0,100\r\n");
  VentanaEstereo& v = inicia();
  v.e.disparidadX = -25.8f;
  v.e.disparidadY = 12.4f;
  v.e.desplazaX = -12;
  v.TomaMedida();
  ASSERT_TRUE(v.CmdLee.click());
  ASSERT_TRUE(v.FrmBusca.visible());
  ASSERT_EQ(v.ListaFichBusca.listCount(), 1);
  ASSERT_TRUE(v.ListaFichBusca.clickItem(0));
  EXPECT_FLOAT_EQ(v.e.medida.disparidadX, 3.4f);
  EXPECT_EQ(v.e.nivel, 1);
  EXPECT_EQ(v.e.figura, 2);
  ASSERT_TRUE(v.CmdCancelaBusca.click());
  EXPECT_FALSE(v.FrmBusca.visible());
  EXPECT_FLOAT_EQ(v.e.medida.disparidadX, -25.8f);
  EXPECT_FLOAT_EQ(v.e.disparidadY, 12.4f);
  EXPECT_EQ(v.e.desplazaX, -12);
  EXPECT_EQ(v.e.figura, 1);
}

TEST_F(VentanaVisor, ElMensajeRedibujaLaVistaDelModoActual) {
  inst.escribe("Pref/Prefe3D", "\"A0\"\r\n\"100\",\"0\",\"1\",\"1\",\"0\",\"000\"\r\n");
  VentanaEstereo& v = inicia();
  ASSERT_EQ(v.e.modo, 0);
  v.MuestraMensaje(QStringLiteral("x"));
  v.mensajero.setEnabled(true);
  v.Pizarra.canvas().setImage(Uniforme(10, 10, qRgb(1, 2, 3)));
  a.reloj.advance(1000);
  // "Original": the left picture AND the right one, white around, black where blue meets red.
  const QImage& c = v.Pizarra.canvas().image();
  ASSERT_GT(c.width(), 10);
  EXPECT_EQ(c.pixel(2, 2), qRgb(255, 255, 255));
  const QRgb medio = c.pixel(c.width() / 2, c.height() / 2);
  EXPECT_LT(qRed(medio) + qGreen(medio) + qBlue(medio), 60);
}

TEST_F(VentanaVisor, SalirSinNadaPendienteTermina) {
  VentanaEstereo& v = inicia();
  ASSERT_TRUE(v.CmdVuelve.click());
  EXPECT_EQ(a.vecesFin(), 1);
}

TEST_F(VentanaVisor, LasParejasGaborDelHubSeLeenPorSuContenido) {
  const QString gabor = inst.raiz() + QStringLiteral("Prog/VEQ-stereoGabor/");
  QDir().mkpath(gabor);
  ASSERT_TRUE(Uniforme(50, 40, qRgb(10, 20, 30)).save(gabor + "01-01i", "BMP"));
  ASSERT_TRUE(Uniforme(50, 40, qRgb(30, 20, 10)).save(gabor + "01-01d", "BMP"));
  enlace.lanzador = QStringLiteral("O");
  inst.escribeEnlace(enlace);
  VentanaEstereo& v = inicia();
  ASSERT_EQ(a.vecesFin(), 0);
  EXPECT_TRUE(v.biblioteca.gabor);
  EXPECT_EQ(v.imagenI.width(), 50);
  EXPECT_EQ(v.imagenD.pixel(3, 3), qRgb(30, 20, 10));
  // Four slides: the help cycle is the first three, the third is also the key chart, and the
  // first shows the last one (its grey 160).
  ASSERT_EQ(v.ultimaAyuda, 2);
  EXPECT_NEAR(qRed(v.Ayuda[0].picture().pixel(10, 100)), 160, 3);
  EXPECT_NEAR(qRed(v.Funciones.picture().pixel(10, 100)), 120, 3);
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(v.CmdAyuda.click());
    EXPECT_TRUE(v.Ayuda[k].visible());
  }
  ASSERT_TRUE(v.CmdAyuda.click());  // past the last: the help closes
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(v.Ayuda[k].visible());
}

TEST_F(VentanaVisor, LaListaDeModos) {
  VentanaEstereo& v = inicia();
  // The heading row changes nothing; the rows below it choose their mode.
  ASSERT_TRUE(v.FrmSeleccion.mouseDown(1, 0, 100, v.FrmSeleccion.height() / 18));
  EXPECT_EQ(v.e.modo, 3);
  ASSERT_TRUE(v.Selecc[7].click());
  EXPECT_EQ(v.e.modo, 7);
  EXPECT_FALSE(v.e.ordenOjos);
  EXPECT_EQ(v.Selecc[7].foreColor(), v.colores[5]);
  EXPECT_NE(v.Selecc[3].foreColor(), v.colores[5]);
  // Side by side: the right picture (red square) on the left half.
  const QImage& c = v.Pizarra.canvas().image();
  EXPECT_GT(qRed(c.pixel(c.width() / 4, c.height() / 2)), 200);
  EXPECT_LT(qRed(c.pixel(3 * c.width() / 4, c.height() / 2)), 60);
  ASSERT_TRUE(v.Selecc[6].click());
  EXPECT_TRUE(v.e.ordenOjos);
  // "Gris" in "Original" leaves the preview as it was.
  ASSERT_TRUE(v.Selecc[0].click());
  const QImage antes = v.Pizarra.canvas().image();
  ASSERT_TRUE(v.LblGris.click());
  EXPECT_TRUE(v.e.filtroGris);
  EXPECT_EQ(v.Pizarra.canvas().image(), antes);
}

TEST_F(VentanaVisor, SinParejasGaborSeMuestraLaBibliotecaInstalada) {
  enlace.lanzador = QStringLiteral("O");
  inst.escribeEnlace(enlace);
  VentanaEstereo& v = inicia();
  ASSERT_EQ(a.vecesFin(), 0);
  EXPECT_FALSE(v.biblioteca.gabor);
  EXPECT_TRUE(v.biblioteca.carpeta.endsWith(QStringLiteral("VEQ-stereo")));
  EXPECT_EQ(v.e.nivelMaximo, 2);
  EXPECT_EQ(v.imagenI.width(), 80);
}


// ---- start-up failures ----------------------------------------------------------------------

TEST_F(VentanaVisor, LosBotonesDelPanelLlevanSusImagenesInstaladas) {
  VentanaEstereo& v = inicia();
  ASSERT_EQ(a.vecesFin(), 0);
  EXPECT_EQ(v.CmdUp.picture().pixel(5, 5), qRgb(10, 40, 60));
  EXPECT_EQ(v.CmdBina.picture().pixel(5, 5), qRgb(120, 40, 60));
  EXPECT_EQ(a.cajas.count(), 0);
}

TEST_F(VentanaVisor, UnaImagenDelPanelQueFaltaParaElInicio) {
  // Cancel ends at once; OK lays the window out again, and when the picture is still missing
  // that is said and the program ends.
  const struct {
    platform::MessageAnswer respuesta;
    int cajas;
  } casos[] = {{platform::MessageAnswer::Cancel, 1}, {platform::MessageAnswer::Ok, 2}};
  inst.borra("Prog/Botones3D/CmdSwap.png");
  for (const auto& c : casos) {
    a.cajas.clear();
    a.cajas.answerNext(c.respuesta);
    const int fines = a.vecesFin();
    inicia();
    ASSERT_EQ(a.cajas.count(), c.cajas);
    EXPECT_TRUE(a.cajas.shown()[0].text.startsWith(QStringLiteral("Error al colocar menu 4\n")));
    EXPECT_TRUE(a.cajas.shown()[0].text.endsWith(QStringLiteral("CmdSwap.png")));
    if (c.cajas == 2) {
      EXPECT_TRUE(a.cajas.last().text.startsWith(QStringLiteral("No se puede leer el fichero\n")));
    }
    EXPECT_EQ(a.vecesFin(), fines + 1);
  }
}

TEST_F(VentanaVisor, ErrorDeTamanoAlInicio) {
  // A size offset the 80-pixel pair cannot be drawn at: OK starts on the first pair at its size.
  inst.escribe("Pref/Prefe3D", "\"A0\"\r\n\"100\",\"3\",\"2\",\"1\",\"-768\",\"000\"\r\n");
  a.cajas.answerNext(platform::MessageAnswer::Ok);
  VentanaEstereo& v = inicia();
  ASSERT_EQ(a.cajas.count(), 1);
  EXPECT_EQ(a.cajas.last().text, QStringLiteral("Size error -768"));
  EXPECT_EQ(a.vecesFin(), 0);
  EXPECT_EQ(v.e.tamanoExtra, 0);
  EXPECT_EQ(v.e.nivel, 1);
  EXPECT_FALSE(v.Portada.visible());
  // Cancel ends the program.
  a.cajas.clear();
  a.cajas.answerNext(platform::MessageAnswer::Cancel);
  inicia();
  EXPECT_EQ(a.cajas.count(), 1);
  EXPECT_EQ(a.vecesFin(), 1);
}

TEST_F(VentanaVisor, SinLaParejaDeReservaElInicioTermina) {
  for (const char* n : {"01-01i.jpg", "01-02i.jpg", "01-03i.jpg", "02-01i.jpg"}) inst.borra(QString("Prog/VEQ-stereo/") + n);
  a.cajas.answerNext(platform::MessageAnswer::Ok);
  inicia();
  ASSERT_EQ(a.cajas.count(), 2);
  EXPECT_EQ(a.cajas.shown()[0].text, QStringLiteral("Size error 192"));
  EXPECT_TRUE(a.cajas.last().text.startsWith(QStringLiteral("No se puede leer el fichero\n")));
  EXPECT_TRUE(a.cajas.last().text.endsWith(QStringLiteral("01-01i.jpg")));
  EXPECT_EQ(a.vecesFin(), 1);
}

TEST_F(VentanaVisor, Color0SeLeeYSeCompruebaSinDetenerElInicio) {
  const struct {
    const char* nombre;
    const char* contenido;  // nullptr: no file
    bool aviso;
  } casos[] = {{"three lines", "1,2,3\r\n4,5,6\r\n7,8,9\r\n", false},
               {"as installed", "32,32,32\r\n48,48,48\r\n80,80,80\r\n255,0,0\r\n0,255,255\r\n128,128,128\r\n", false},
               {"missing", nullptr, true},
               {"not numbers", "1,2,3\r\nrojo,verde,azul\r\n", true}};
  for (const auto& c : casos) {
    if (c.contenido)
      inst.escribe("Pref/Color0", c.contenido);
    else
      inst.borra("Pref/Color0");
    a.cajas.clear();
    VentanaEstereo& v = inicia();
    ASSERT_EQ(a.cajas.count(), c.aviso ? 1 : 0) << c.nombre;
    if (c.aviso) {
      EXPECT_TRUE(a.cajas.last().text.startsWith(QStringLiteral("Error en lectura\n"))) << c.nombre;
    }
    // The rest of the loading went on: the hand-over and the library.
    EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("P7")) << c.nombre;
    EXPECT_EQ(v.e.nivelMaximo, 2) << c.nombre;
    EXPECT_EQ(a.vecesFin(), 0) << c.nombre;
  }
}

// ---- the presentation screen's pair, size knob and keys --------------------------------------

TEST_F(VentanaVisor, UnaParejaQueNoSePuedeLeerDejaLaQueHay) {
  VentanaEstereo& v = inicia();
  ASSERT_TRUE(v.CmdInicio.click());
  inst.borra("Prog/VEQ-stereo/02-01i.jpg");
  inst.borra("Prog/VEQ-stereo/01-01i.jpg");
  ASSERT_TRUE(v.NivelMas.click());
  EXPECT_EQ(v.e.nivel, 1);  // what is taken is what is shown
  EXPECT_EQ(v.e.figura, 1);
  EXPECT_TRUE(v.Mensaje.visible());
  EXPECT_EQ(v.Linea[0].text(), QStringLiteral("No se puede leer el fichero"));
  EXPECT_TRUE(v.Linea[2].text().endsWith(QStringLiteral("01-01i.jpg")));
  EXPECT_EQ(v.imagenI.width(), 80);
  EXPECT_EQ(a.vecesFin(), 0);
  // The same from the work screen's level row: the row shows the level on display again.
  ASSERT_TRUE(v.CmdExit.click());
  ASSERT_TRUE(v.Dato[1].click());
  ASSERT_TRUE(v.DatMas.click());
  EXPECT_EQ(v.e.nivel, 1);
  EXPECT_EQ(v.Dato[1].text(), QStringLiteral("1"));
}

TEST_F(VentanaVisor, ElDeslizadorDeTamano) {
  VentanaEstereo& v = inicia();
  ASSERT_TRUE(v.CmdInicio.click());
  ASSERT_EQ(v.e.tamanoExtra, 0);
  const double s = v.LinTamano.width() / 1792.0;  // twips per pixel of size
  const double o = v.DeslizaTamano.left();        // the knob at size 0
  const double y = 100;
  ASSERT_TRUE(v.DeslizaTamano.mouseDown(1, 0, 100, y));
  // Each move puts the knob by the pointer's way since the press.
  const struct {
    double x;
    int tamano;
  } pasos[] = {{100 + 160 * s, 160}, {100 + 160 * s, 320}, {100 - 48 * s, 272}, {100 + 5000, 1024}};
  for (const auto& p : pasos) {
    ASSERT_TRUE(v.DeslizaTamano.mouseMove(1, 0, p.x, y));
    EXPECT_EQ(v.e.tamanoExtra, p.tamano);
  }
  // At the upper bound the knob stands at the bound's place; the pair is drawn at that size.
  EXPECT_NEAR(v.DeslizaTamano.left(), 1024 * s + o, 0.5);
  EXPECT_EQ(v.e.tamanoFigura, 1380.0f);  // (80 + 1024) / 80
  // Down to a size that would draw nothing: not taken, the knob stays with the size.
  ASSERT_TRUE(v.DeslizaTamano.mouseMove(1, 0, 100 - 1e6, y));
  EXPECT_EQ(v.e.tamanoExtra, 1024);
  // Released, the knob no longer follows.
  ASSERT_TRUE(v.DeslizaTamano.mouseUp(1, 0, 100, y));
  ASSERT_TRUE(v.DeslizaTamano.mouseMove(1, 0, 100 - 160 * s, y));
  EXPECT_EQ(v.e.tamanoExtra, 1024);
  // The size keys and "100%" step by 16 and back to 0.
  v.Tecla(key::Subtract);
  EXPECT_EQ(v.e.tamanoExtra, 1008);
  ASSERT_TRUE(v.CmdCien.click());
  EXPECT_EQ(v.e.tamanoExtra, 0);
  EXPECT_NEAR(v.DeslizaTamano.left(), o, 0.5);
}

TEST_F(VentanaVisor, LasTeclasLlegaAlVisorDesdeLaCajaDeTeclas) {
  VentanaEstereo& v = inicia();
  // After the start-up the key box holds the focus: a mode key on the work screen chooses the
  // mode, marks its row and redraws the preview.
  ASSERT_TRUE(v.Entra.hasFocus());
  EXPECT_GE(v.Entra.left(), v.width());  // out of sight
  const QImage antes = v.Pizarra.canvas().image();
  ASSERT_TRUE(v.Entra.keyDown('C', 0));
  EXPECT_EQ(v.e.modo, 1);
  EXPECT_EQ(v.Selecc[1].foreColor(), v.colores[5]);
  EXPECT_NE(v.Pizarra.canvas().image(), antes);
  EXPECT_TRUE(v.Entra.text().isEmpty());
  // Esc's control panel stays with the presentation.
  ASSERT_TRUE(v.Entra.keyDown(key::Escape, 0));
  EXPECT_FALSE(v.Teclado.visible());
  // A box of the operator's keeps its keys.
  ASSERT_TRUE(v.Dato[0].setFocus());
  ASSERT_TRUE(v.Dato[0].keyDown(key::Left, 0));
  ASSERT_TRUE(v.Dato[0].keyDown('V', 0));
  EXPECT_EQ(v.e.desplazaX, 0);
  EXPECT_EQ(v.e.modo, 1);
  // In the presentation every key reaches the key table, also after a click on a panel button,
  // and the focus goes back to the key box.
  ASSERT_TRUE(v.CmdInicio.click());
  ASSERT_TRUE(v.CmdCentro.click());
  EXPECT_TRUE(v.Entra.hasFocus());
  ASSERT_TRUE(v.CmdCentro.keyDown(key::Left, 0));
  EXPECT_EQ(v.e.desplazaX, -4);
  ASSERT_TRUE(v.CmdUp.click());
  EXPECT_EQ(v.e.desplazaY, -4);
  ASSERT_TRUE(v.Entra.keyDown(key::Escape, 0));
  EXPECT_FALSE(v.Teclado.visible());
}

// ---- the parameter panel's bound boxes -------------------------------------------------------

TEST_F(VentanaVisor, LasCajasDeLimites) {
  VentanaEstereo& v = inicia();
  const auto limite = [&v](bool minimo, const char* texto) {
    minimo ? v.LblMin_Click() : v.LblMax_Click();
    platform::TextBox& caja = minimo ? v.MinValor : v.MaxValor;
    caja.setText(QString::fromLatin1(texto));
    int k = key::Enter;
    minimo ? v.MinValor_KeyPress(k) : v.MaxValor_KeyPress(k);
  };
  const auto teclea = [&v](const char* texto) {
    v.Dato[0].setText(QString::fromLatin1(texto));
    int k = key::Enter;
    v.Dato_KeyPress(0, k);
  };
  ASSERT_TRUE(v.Dato[0].click());
  limite(false, "200");
  EXPECT_FLOAT_EQ(v.LimiteDeFila(0, Limite::Maximo), 200);
  EXPECT_EQ(v.LblMax.text(), QStringLiteral("max 200"));
  // A typed distance keeps to the bound in force.
  teclea("600");
  EXPECT_FLOAT_EQ(v.e.distancia, 200);
  // Bounds are whole numbers; a lowest bound equal to the highest is refused and said.
  limite(true, "20.6");
  EXPECT_FLOAT_EQ(v.LimiteDeFila(0, Limite::Minimo), 21);
  limite(true, "200");
  EXPECT_FLOAT_EQ(v.LimiteDeFila(0, Limite::Minimo), 21);
  EXPECT_EQ(v.Linea[0].text(), QStringLiteral("Valor mínimo rechazado:"));
  teclea("5");
  EXPECT_FLOAT_EQ(v.e.distancia, 21);
  // The bounds of the table come back with the next redraw of the rows.
  v.MuestraDatos();
  EXPECT_FLOAT_EQ(v.LimiteDeFila(0, Limite::Maximo), 500);
}

// ---- stored results, sounds and print --------------------------------------------------------

TEST_F(VentanaVisor, BorrarUnResultadoDesdeLaBusqueda) {
  QDir().mkpath(carpetaResultados());
  const char* nombres[] = {"P7(2026-01-02)10h00mDR", "P7(2026-01-03)10h00mDR"};
  for (const char* n : nombres)
    inst.escribe(QString("Resul/Depthview/") + n, QByteArray("\"P7\",\"") + n + "\",3\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n40,1,1,2,8,0,0,0\r\n3.4,0,100\r\n");
  VentanaEstereo& v = inicia();
  ASSERT_TRUE(v.CmdLee.click());
  ASSERT_EQ(v.ListaFichBusca.listCount(), 2);
  ASSERT_TRUE(v.ListaFichBusca.clickItem(1));  // newest first: the older one
  ASSERT_TRUE(v.CmdBasura.enabled());
  // Cancel keeps it.
  a.cajas.answerNext(platform::MessageAnswer::Cancel);
  ASSERT_TRUE(v.CmdBasura.click());
  EXPECT_EQ(a.cajas.last().text, QStringLiteral("¿Desea borrar el fichero\nP7(2026-01-02)10h00mDR?"));
  EXPECT_TRUE(inst.existe("Resul/Depthview/P7(2026-01-02)10h00mDR"));
  // OK deletes it and lists again.
  ASSERT_TRUE(v.ListaFichBusca.clickItem(1));
  a.cajas.answerNext(platform::MessageAnswer::Ok);
  ASSERT_TRUE(v.CmdBasura.click());
  EXPECT_FALSE(inst.existe("Resul/Depthview/P7(2026-01-02)10h00mDR"));
  ASSERT_EQ(v.ListaFichBusca.listCount(), 1);
  EXPECT_EQ(v.ListaFichBusca.list(0), QStringLiteral("P7(2026-01-03)10h00mDR"));
  EXPECT_FALSE(v.CmdBasura.enabled());
  // A name that cannot be deleted (here a folder has taken its place since it was listed) is
  // said, and the program goes on.
  ASSERT_TRUE(v.ListaFichBusca.clickItem(0));
  inst.borra("Resul/Depthview/P7(2026-01-03)10h00mDR");
  inst.escribe("Resul/Depthview/P7(2026-01-03)10h00mDR/dentro", "x");
  a.cajas.answerNext(platform::MessageAnswer::Ok);
  ASSERT_TRUE(v.CmdBasura.click());
  EXPECT_TRUE(v.Mensaje.visible());
  EXPECT_EQ(v.Linea[0].text(), QStringLiteral("Error en grabación de datos"));
  EXPECT_EQ(v.Linea[2].text(), QStringLiteral("P7(2026-01-03)10h00mDR"));
  EXPECT_TRUE(inst.existe("Resul/Depthview/P7(2026-01-03)10h00mDR/dentro"));
  EXPECT_EQ(a.vecesFin(), 0);
}

TEST_F(VentanaVisor, ListarTodosReescribeSoloLosAntiguos) {
  VentanaEstereo& v = inicia();
  ASSERT_TRUE(v.CmdGraba.click());
  ASSERT_TRUE(v.CmdOKGraba.click());
  const QString actual = QStringLiteral("Resul/Depthview/") + v.nombreResultado;
  const QByteArray bytes = inst.lee(actual);
  inst.escribe("Resul/Depthview/Q1(2020-01-02)10h00m", "\"Q1\",\"Q1(2020-01-02)10h00m\",1\r\n\"viejo\"\r\n40,2,1,3\r\n");
  ASSERT_TRUE(v.CmdLee.click());
  v.IDBusca.setText(QString());
  int k = key::Enter;
  v.IDBusca.KeyPress(k);
  ASSERT_EQ(v.ListaFichBusca.listCount(), 2);
  EXPECT_EQ(inst.lee(actual), bytes);  // current: byte for byte
  const QByteArray viejo = inst.lee("Resul/Depthview/Q1(2020-01-02)10h00m");
  EXPECT_TRUE(viejo.startsWith("\"Q1\",\"Q1(2020-01-02)10h00m\",3\r\n")) << viejo.toStdString();
  // The stored level, figure and old size offset stay; the figure size from its pair's width.
  EXPECT_TRUE(viejo.endsWith("40,2,1,3,0,0,100,0\r\n0,0,225\r\n")) << viejo.toStdString();
  EXPECT_EQ(v.Linea[1].text(), v.mensaje(30));
}

TEST_F(VentanaVisor, SonidosBinaurales) {
  inst.escribe("Binaural/Theta 6 Hz.wav", "RIFF");
  inst.escribe("Binaural/Ruido", "RIFF");
  VentanaEstereo& v = inicia();
  ASSERT_EQ(v.BinauralTrabajo.listCount(), 2);
  EXPECT_EQ(v.BinauralTrabajo.list(0), QStringLiteral("Ruido"));  // a name without "." whole
  EXPECT_EQ(v.BinauralTrabajo.list(1), QStringLiteral("Theta 6 Hz"));
  // Chosen on the work screen: played in a loop on the music channel.
  ASSERT_TRUE(v.CmdBinaural.click());
  ASSERT_TRUE(v.BinauralTrabajo.visible());
  ASSERT_TRUE(v.BinauralTrabajo.clickItem(1));
  EXPECT_FALSE(v.BinauralTrabajo.visible());
  EXPECT_TRUE(a.medios.isPlaying(QStringLiteral("music1")));
  EXPECT_TRUE(a.medios.path(QStringLiteral("music1")).endsWith(QStringLiteral("Binaural/Theta 6 Hz.wav")));
  EXPECT_EQ(a.medios.volume(QStringLiteral("music1")), 300);
  // The button again stops it and leaves the list closed.
  ASSERT_TRUE(v.CmdBinaural.click());
  EXPECT_FALSE(a.medios.isPlaying(QStringLiteral("music1")));
  EXPECT_FALSE(v.BinauralTrabajo.visible());
  // From the control panel, a file the music channel cannot open goes to the sound player.
  a.medios.failEveryOpen();
  ASSERT_TRUE(v.CmdInicio.click());
  ASSERT_TRUE(v.CmdBina.click());
  ASSERT_TRUE(v.BinauralPanel.visible());
  ASSERT_TRUE(v.BinauralPanel.clickItem(0));
  EXPECT_TRUE(a.sonidos.current().endsWith(QStringLiteral("Binaural/Ruido")));
  EXPECT_TRUE(a.sonidos.looping());
  ASSERT_TRUE(v.CmdBina.click());
  EXPECT_TRUE(a.sonidos.current().isEmpty());
}

TEST_F(VentanaVisor, ImprimeLaPantallaApaisada) {
  VentanaEstereo& v = inicia();
  QTemporaryDir carpeta;
  struct Restaura {  // the settings come back however the test ends
    platform::PrintSettings antes = platform::defaultPrintSettings();
    ~Restaura() { platform::setDefaultPrintSettings(antes); }
  } restaura;
  platform::PrintSettings ajustes;
  ajustes.pdfFolder = carpeta.path();
  platform::setDefaultPrintSettings(ajustes);
  ASSERT_TRUE(v.CmdImprime.click());
  ASSERT_TRUE(v.FrmImprime.visible());
  ASSERT_TRUE(v.CmdOKPrint.click());
  EXPECT_FALSE(v.FrmImprime.visible());
  const QStringList pdfs = QDir(carpeta.path()).entryList({QStringLiteral("*.pdf")});
  ASSERT_EQ(pdfs.size(), 1);
  QFile pdf(carpeta.path() + QLatin1Char('/') + pdfs[0]);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  const qsizetype caja = bytes.indexOf("/MediaBox");
  ASSERT_GE(caja, 0);
  const QList<QByteArray> n = bytes.mid(caja, 60).split('[').value(1).split(']').value(0).simplified().split(' ');
  ASSERT_EQ(n.size(), 4);
  EXPECT_GT(n[2].toDouble(), n[3].toDouble());  // wider than high
  // A print that cannot go anywhere is said, and the program goes on.
  ajustes.pdfFolder = inst.raiz() + QStringLiteral("Pref/Comunes/none");
  platform::setDefaultPrintSettings(ajustes);
  const int cajas = a.cajas.count();
  ASSERT_TRUE(v.CmdImprime.click());
  ASSERT_TRUE(v.CmdOKPrint.click());
  ASSERT_EQ(a.cajas.count(), cajas + 1);
  EXPECT_TRUE(a.cajas.last().text.startsWith(QStringLiteral("No se ha podido imprimir")));
  EXPECT_EQ(a.vecesFin(), 0);
}

}  // namespace
}  // namespace veq
