// The field test's window on a temporary installation: start-up with and without PrefeCampo,
// the hand-over, the language fallbacks, the theme switch and the preview's mark.
#include "programs/visual_field/ventana_campo.h"

#include "common/numeros.h"
#include "platform/keys.h"
#include "shell/testing/arnes_prueba.h"

#include <QElapsedTimer>
#include <cmath>
#include <gtest/gtest.h>

namespace veq {
namespace {

using platform::TextBox;
namespace key = platform::key;

// The constructor writes the common settings and a patient link before a test body runs, so a test
// that needs other files overwrites or deletes them before calling inicia().
class CampoPrueba : public ::testing::Test {
 protected:
  CampoPrueba() {
    // Screen of 40 by 30 with language 0. Half the width, 20, seen from the default distance of 40
    // gives atan(20/40) = 26.57 degrees, which matches the 26.6 cap checked in the first test.
    ConfigComunes c;
    c.anchoPantalla = 40;
    c.altoPantalla = 30;
    c.idioma = 0;
    inst.escribeComunes(c);
    DatosEnlace e;
    // A null patient in the link shows up as "0" in IDPaciente.
    e.paciente = QString();
    inst.escribeEnlace(e);
  }
  // A new window each time, started as the hub starts it.
  VentanaCampo& inicia() {
    // crea() comes first so that a second inicia() within one test starts over with the files as
    // they are then; TextosIncorporadosYTema depends on this.
    a.crea();
    return a.inicia();
  }

  // Must stay declared before the three references below: members are initialised in declaration
  // order, and those references bind to parts of this object.
  prueba::ArranqueDe<VentanaCampo> a{DefinicionCampo(), QSize(1920, 1080)};
  platform::VirtualClock& reloj = a.reloj;
  platform::ScriptedMessageBoxes& cajas = a.cajas;
  prueba::Instalacion& inst = a.inst;
};

TEST_F(CampoPrueba, SinPreferenciasTomaDefectosYLasGrabaAlSegundo) {
  QElapsedTimer t;
  t.start();
  VentanaCampo& v = inicia();
  // QElapsedTimer measures real time, while the preference write and the messages follow the
  // virtual clock, which stands still until advance().
  EXPECT_LT(t.elapsed(), 500);
  ASSERT_EQ(a.vecesFin(), 0);
  EXPECT_TRUE(v.visible());
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("0"));
  EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Campo Visual"));
  EXPECT_EQ(v.Ojo.text(), QStringLiteral("O.D."));
  EXPECT_TRUE(v.Mensaje.visible());
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se toman preferencias por defecto"));
  // The write waits for the clock, so nothing may be on disk straight after start-up.
  EXPECT_FALSE(inst.existe(QStringLiteral("Pref/PrefeCampo")));
  // The maximum angle 40 is capped to the screen's 26.6 degrees.
  EXPECT_FLOAT_EQ(v.param.valor[FilaAnguloMaximo], 26.6f);
  EXPECT_EQ(v.Dato1[FilaDistancia].text(), QStringLiteral("40"));
  EXPECT_EQ(v.DatoA[FilaBlanco].text(), QStringLiteral("3.5"));
  reloj.advance(1000);
  ASSERT_TRUE(inst.existe(QStringLiteral("Pref/PrefeCampo")));
  const QByteArray escrito = inst.lee(QStringLiteral("Pref/PrefeCampo"));
  // The first field is the distance and the sixth the maximum angle: the capped 26.6 is what gets
  // saved, not the default 40.
  EXPECT_TRUE(escrito.startsWith("\"40\",\"4\",\"4\",\"3.5\",\"3\",\"26.6\",\"5\"\r\n")) << escrito.constData();
  EXPECT_TRUE(escrito.contains("\"205-0-55\",255,255,255,1,2,3"));
  // Written once: the "saved" message that follows closes without writing again.
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se han grabado las preferencias"));
  // With the file deleted, a second write would make it appear again during the next second.
  inst.borra(QStringLiteral("Pref/PrefeCampo"));
  reloj.advance(1000);
  EXPECT_FALSE(inst.existe(QStringLiteral("Pref/PrefeCampo")));
}

TEST_F(CampoPrueba, PreferenciasLeidasYEnlace) {
  // The last of the six unquoted numbers in the third line picks the fixation mark: 0 here gives
  // the clock, and MarcaLatidoAnimaSinPasarDeDosMs uses 2 for the beat.
  inst.escribe(QStringLiteral("Pref/PrefeCampo"),
               "\"50\",\"6\",\"4\",\"3.5\",\"3\",\"20\",\"5\"\r\n\"0.1\",\"1.5\",\"1.3\",\"0.4\",\"2.5\",\"1011\"\r\n"
               "\"11000\",1,0,0,1,1,0,\"15\",\"1.5\"\r\n\"205-0-55\",255,255,255,1,2,3\r\n"
               "12632256,8454016,8421631,16744576,8421504\r\n");
  DatosEnlace e;
  e.paciente = QStringLiteral("PAC7");
  inst.escribeEnlace(e);
  VentanaCampo& v = inicia();
  ASSERT_EQ(a.vecesFin(), 0);
  EXPECT_FALSE(v.Mensaje.visible());
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("PAC7"));
  EXPECT_EQ(v.Dato1[FilaDistancia].text(), QStringLiteral("50"));
  EXPECT_EQ(v.LabelO[0].text(), QStringLiteral("Campo Visual: Estático"));
  // The clock mark ticks every p7 seconds through its faces.
  EXPECT_TRUE(v.Fija.visible());
  EXPECT_EQ(v.Fija.text(), QString(QChar(183)));
  // One full interval of 1.5 s, so the character code moves on by exactly one, from 183 to 184.
  reloj.advance(1500);
  EXPECT_EQ(v.Fija.text(), QString(QChar(184)));
}

TEST_F(CampoPrueba, SinEnlaceTerminaConError) {
  inst.borra(QStringLiteral("Pref/Enlace"));
  inicia();
  EXPECT_EQ(a.vecesFin(), 1);
  // ASSERT rather than EXPECT, because back() on an empty container is undefined behaviour.
  ASSERT_FALSE(cajas.shown().empty());
  EXPECT_EQ(cajas.shown().back().text, QStringLiteral("Error"));
}

TEST_F(CampoPrueba, TextosIncorporadosYTema) {
  ConfigComunes c;
  c.anchoPantalla = 40;
  c.altoPantalla = 30;
  c.idioma = 1;
  inst.escribeComunes(c);
  // Language files with every line but without the help folder: the built-in English texts.
  inst.escribeTextos(1, 400, 300, 720);
  VentanaCampo& v = inicia();
  ASSERT_EQ(a.vecesFin(), 0);
  EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Visual Field"));
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Default preferences applied"));
  EXPECT_EQ(v.carpetaAyuda, v.rutas.carpetaPrograma + QStringLiteral("Help/VEQ_Rokvane/VEQ_Campo"));
  // With the help folder the files' texts are taken.
  inst.creaCarpeta(QStringLiteral("Prog/I2"));
  VentanaCampo& w = inicia();
  // The map gives titulo the piece G(156), and mensaje 29 the piece R(123); the blank before R123
  // below is not in the map entry.
  EXPECT_EQ(w.CmdPrograma.text(), QStringLiteral("G156"));
  EXPECT_EQ(w.texto(QStringLiteral("grados")), QStringLiteral(" R123"));
  EXPECT_EQ(w.carpetaAyuda, w.rutas.carpetaPrograma + QStringLiteral("I2/VEQ_Campo"));

  // Two clicks must lead back to the starting colour, so the theme has to be a two-state switch.
  const platform::Color oscuro = w.backColor();
  w.LblID_Click();
  EXPECT_NE(w.backColor(), oscuro);
  w.LblID_Click();
  EXPECT_EQ(w.backColor(), oscuro);
}

TEST_F(CampoPrueba, MarcaLatidoAnimaSinPasarDeDosMs) {
  inst.escribe(QStringLiteral("Pref/PrefeCampo"),
               "\"40\",\"6\",\"4\",\"3.5\",\"3\",\"20\",\"5\"\r\n\"0.1\",\"1.5\",\"1.3\",\"0.4\",\"2.5\",\"1011\"\r\n"
               "\"11000\",0,0,0,1,1,2,\"15\",\"1.5\"\r\n\"205-0-55\",255,255,255,1,2,3\r\n"
               "12632256,8454016,8421631,16744576,8421504\r\n");
  VentanaCampo& v = inicia();
  ASSERT_EQ(a.vecesFin(), 0);
  ASSERT_TRUE(v.Rabre.running());
  EXPECT_EQ(v.Rabre.interval(), 75);
  // Half-size reference for the mark; the width after the first 75 ms frame is compared with twice
  // MitadMarca() of it.
  const int hx = v.fijacion.hx;
  reloj.advance(75);
  EXPECT_EQ(v.ShC.width(), 2 * MitadMarca(hx, 35));
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < 100; ++i) reloj.advance(75);
  // Average real time per frame over 100 frames, in nanoseconds: 2'000'000 is 2 ms, so the whole
  // loop has 200 ms.
  EXPECT_LT(t.nsecsElapsed() / 100, 2'000'000);
}

TEST_F(CampoPrueba, ValorTecleadoSeRecortaALosLimitesDeLaFila) {
  VentanaCampo& v = inicia();
  ASSERT_EQ(a.vecesFin(), 0);
  // Each case gives the typed text, the stored value and the text put back in the box. Meridians
  // end between 3 and 12 (25 becomes 12, 1 becomes 3), a comma counts as a decimal point, and text
  // that is no number ends at 1 in the FilaCentral row.
  struct Caso {
    int fila;
    const char* tecleado;
    float valor;
    const char* mostrado;
  } casos[] = {
      {FilaMeridianos, "25", 12, "12"},  {FilaMeridianos, "1", 3, "3"},
      {FilaBlanco, "3,5", 3.5f, "3.5"},  {FilaCentral, "abc", 1, "1"},
      {FilaCiegoY, "-5", -2, "-2"},      {FilaDistancia, "150", 100, "100"},
      {FilaDistancia, "57.5", 57.5f, "57.5"},
  };
  for (const Caso& c : casos) {
    // cajaDato() finds the box from the row, since some rows keep theirs in Dato1 and others in
    // DatoA.
    TextBox& caja = *v.cajaDato(c.fila);
    caja.setText(QString::fromLatin1(c.tecleado));
    int tecla = key::Enter;
    v.Dato1_KeyPress(c.fila, tecla);
    EXPECT_FLOAT_EQ(v.param.valorDe(c.fila), c.valor) << c.tecleado;
    EXPECT_EQ(caja.text(), QString::fromLatin1(c.mostrado)) << c.tecleado;
  }
  // Leaving the box takes the value as Enter does.
  v.DatoA[FilaBlanco].setText(QStringLiteral("2.5"));
  v.Dato1_LostFocus(FilaBlanco);
  EXPECT_FLOAT_EQ(v.param.valor[FilaBlanco], 2.5f);
}

TEST_F(CampoPrueba, DistanciaMenorDeUnCmSeRechazaConMensaje) {
  // Having a preferences file avoids the start-up message about defaults, so the Mensaje seen
  // below can only come from the rejection.
  inst.escribe(QStringLiteral("Pref/PrefeCampo"),
               "\"40\",\"4\",\"4\",\"3.5\",\"3\",\"20\",\"5\"\r\n\"0.1\",\"1.5\",\"1.3\",\"0.4\",\"2.5\",\"1011\"\r\n"
               "\"11000\",0,0,0,1,1,3,\"15\",\"1.5\"\r\n\"205-0-55\",255,255,255,1,2,3\r\n"
               "12632256,8454016,8421631,16744576,8421504\r\n");
  VentanaCampo& v = inicia();
  ASSERT_EQ(a.vecesFin(), 0);
  // Too small a distance is refused and the old 40 restored, whereas one that is too large, such
  // as 150 in the previous test, is cut to 100.
  for (const char* tecleado : {"0", "0,5", "texto"}) {
    v.Dato1[FilaDistancia].setText(QString::fromLatin1(tecleado));
    int tecla = key::Enter;
    v.Dato1_KeyPress(FilaDistancia, tecla);
    EXPECT_FLOAT_EQ(v.param.distancia, 40) << tecleado;
    EXPECT_EQ(v.Dato1[FilaDistancia].text(), QStringLiteral("40")) << tecleado;
    EXPECT_TRUE(v.Mensaje.visible()) << tecleado;
    EXPECT_EQ(v.Linea[0].text(), QStringLiteral("Distancia de trabajo rechazada:"));
    // Closing the message before the next round lets each round prove that its own rejection
    // opened it.
    reloj.advance(1000);
    EXPECT_FALSE(v.Mensaje.visible());
  }
  // The preview kept its mark: the angles still have a distance to work with.
  EXPECT_TRUE(v.angulos.has_value());
}

TEST_F(CampoPrueba, BandasDeLosPanelesEligenFilaOCambianInterruptor) {
  VentanaCampo& v = inicia();
  ASSERT_EQ(a.vecesFin(), 0);
  // Five equal bands: the title, two value rows and two switch rows. Adding 0.5 to the band number
  // aims at its middle, away from rounding at the borders.
  const double banda = v.FrmDatos.height() / 5.0;
  v.FrmDatos_MouseDown(0.5 * banda);  // the title
  EXPECT_EQ(v.filaElegida, -1);
  v.FrmDatos_MouseDown(1.5 * banda);
  EXPECT_EQ(v.filaElegida, FilaDistancia);
  EXPECT_EQ(v.LabelD[FilaDistancia].foreColor(), v.colores[5]);
  // A press on the panel itself reaches its bands.
  ASSERT_TRUE(v.FrmDatos.mouseDown(1, 0, 40, 2.5 * banda));
  EXPECT_EQ(v.filaElegida, FilaMeridianos);
  EXPECT_EQ(v.LabelD[FilaDistancia].foreColor(), v.colores[3]);
  const double bandaA = v.FrmAngulos.height() / 5.0;
  v.FrmAngulos_MouseDown(0.5 * bandaA);
  // The title band of the angles panel leaves the earlier choice in place instead of clearing it.
  EXPECT_EQ(v.filaElegida, FilaMeridianos);
  // Band k, counted from 1 below the title, selects filas[k - 1].
  const int filas[] = {FilaCentral, FilaBlanco, FilaCiegoX, FilaCiegoY};
  for (int k = 1; k <= 4; ++k) {
    v.FrmAngulos_MouseDown((k + 0.5) * bandaA);
    EXPECT_EQ(v.filaElegida, filas[k - 1]);
  }
  // The switch rows toggle and their captions follow at once.
  const QString tipo = v.LabelO[0].text(), falsos = v.LabelO[1].text();
  v.FrmDatos_MouseDown(3.5 * banda);
  EXPECT_EQ(v.param.estatico, 1);
  EXPECT_EQ(v.LabelO[0].text(), QStringLiteral("Campo Visual: Estático"));
  v.FrmDatos_MouseDown(4.5 * banda);
  EXPECT_EQ(v.param.opciones[OpcionFalsos], 0);
  EXPECT_EQ(v.LabelO[1].text(), QStringLiteral("No se presentan puntos falsos"));
  // Clicking the captions flips the same two switches back, so both texts return to those saved
  // before the presses.
  v.LabelO_Click(0);
  v.LabelO_Click(1);
  EXPECT_EQ(v.LabelO[0].text(), tipo);
  EXPECT_EQ(v.LabelO[1].text(), falsos);
}

TEST(CampoPantalla, PantallaDe768PixelesCentraLaFilaDe13Celdas) {
  prueba::ArranqueDe<VentanaCampo> a(DefinicionCampo(), QSize(1024, 768));
  DatosEnlace e;
  a.inst.escribeEnlace(e);
  VentanaCampo& v = a.inicia();
  ASSERT_EQ(a.vecesFin(), 0);
  EXPECT_EQ(v.Cabeza.height(), 691);
  EXPECT_EQ(v.CmdVuelve.width(), 830);
  EXPECT_EQ(v.Marco[0].width(), 1037);
  // 13 cells of 1037 twips, 13481 in all, centred on the 15360-twip screen.
  const double izquierda = v.Botones.left() + v.Marco[0].left();
  const double derecha = v.Botones.left() + v.Marco[12].left() + v.Marco[12].width();
  EXPECT_EQ(derecha - izquierda, 13481);
  // The spare width is 15360 - 13481 = 1879, an odd number, so the margins can only be 939 and
  // 940; hence the tolerance of 1.
  EXPECT_LE(std::abs((15360 - derecha) - izquierda), 1);
  EXPECT_GT(v.Campo.width(), 0);
  EXPECT_TRUE(v.Campo.visible());
}

TEST(CampoPantalla, TextoDeLaPantallaConLaComaDeLaMaquina) {
  prueba::ArranqueDe<VentanaCampo> a(DefinicionCampo(), QSize(1920, 1080));
  FijaSeparadorDecimal(',');
  ConfigComunes c;
  // 15.75 by 11.81 inches is about 40 by 30 cm, the fixture's screen given in the other unit.
  c.anchoPantalla = 15.75f;
  c.altoPantalla = 11.81f;
  c.pulgadas = true;
  a.inst.escribeComunes(c);  // written with "." as every installation writes it
  // Start-up needs a link file, or it ends with an error as in SinEnlaceTerminaConError.
  a.inst.escribeEnlace(DatosEnlace{});
  VentanaCampo& v = a.inicia();
  ASSERT_EQ(a.vecesFin(), 0);
  EXPECT_EQ(v.textoPantalla, QStringLiteral("Pantalla de 15,75 X 11,81 pulgadas"));
  ASSERT_TRUE(v.escala.has_value());
  // 1920 pixels at 15 twips are 28800; divided by 400.05 mm (15.75 inches) that is 71.99, so the
  // inches must have been converted before the scale was computed.
  EXPECT_NEAR(v.escala->kx, 72, 0.1);
}

}  // namespace
}  // namespace veq
