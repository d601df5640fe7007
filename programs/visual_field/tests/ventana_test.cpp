// The field test's window on a temporary installation: start-up with and without PrefeCampo,
// the hand-over, the language fallbacks, the theme switch and the preview's mark.
#include "programs/visual_field/ventana_campo.h"

#include "shell/testing/arnes_prueba.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace veq {
namespace {

class CampoPrueba : public ::testing::Test {
 protected:
  CampoPrueba() {
    ConfigComunes c;
    c.anchoPantalla = 40;
    c.altoPantalla = 30;
    c.idioma = 0;
    inst.escribeComunes(c);
    DatosEnlace e;
    e.paciente = QString();
    inst.escribeEnlace(e);
  }
  // A new window each time, started as the hub starts it.
  VentanaCampo& inicia() {
    a.crea();
    return a.inicia();
  }

  prueba::ArranqueDe<VentanaCampo> a{DefinicionCampo(), QSize(1920, 1080)};
  platform::VirtualClock& reloj = a.reloj;
  platform::ScriptedMessageBoxes& cajas = a.cajas;
  prueba::Instalacion& inst = a.inst;
};

TEST_F(CampoPrueba, SinPreferenciasTomaDefectosYLasGrabaAlSegundo) {
  QElapsedTimer t;
  t.start();
  VentanaCampo& v = inicia();
  EXPECT_LT(t.elapsed(), 500);
  ASSERT_EQ(a.vecesFin(), 0);
  EXPECT_TRUE(v.visible());
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("0"));
  EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Campo Visual"));
  EXPECT_EQ(v.Ojo.text(), QStringLiteral("O.D."));
  EXPECT_TRUE(v.Mensaje.visible());
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se toman preferencias por defecto"));
  EXPECT_FALSE(inst.existe(QStringLiteral("Pref/PrefeCampo")));
  // The maximum angle 40 is capped to the screen's 26.6 degrees.
  EXPECT_FLOAT_EQ(v.param.valor[FilaAnguloMaximo], 26.6f);
  EXPECT_EQ(v.Dato[FilaDistancia].text(), QStringLiteral("40"));
  EXPECT_EQ(v.DatoA[FilaBlanco].text(), QStringLiteral("3.5"));
  reloj.advance(1000);
  ASSERT_TRUE(inst.existe(QStringLiteral("Pref/PrefeCampo")));
  const QByteArray escrito = inst.lee(QStringLiteral("Pref/PrefeCampo"));
  EXPECT_TRUE(escrito.startsWith("\"40\",\"4\",\"4\",\"3.5\",\"3\",\"26.6\",\"5\"\r\n")) << escrito.constData();
  EXPECT_TRUE(escrito.contains("\"205-0-55\",255,255,255,1,2,3"));
  // Written once: the "saved" message that follows closes without writing again.
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se han grabado las preferencias"));
  inst.borra(QStringLiteral("Pref/PrefeCampo"));
  reloj.advance(1000);
  EXPECT_FALSE(inst.existe(QStringLiteral("Pref/PrefeCampo")));
}

TEST_F(CampoPrueba, PreferenciasLeidasYEnlace) {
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
  EXPECT_EQ(v.Dato[FilaDistancia].text(), QStringLiteral("50"));
  EXPECT_EQ(v.LabelO[0].text(), QStringLiteral("Campo Visual: Estático"));
  // The clock mark ticks every p7 seconds through its faces.
  EXPECT_TRUE(v.Fija.visible());
  EXPECT_EQ(v.Fija.text(), QString(QChar(183)));
  reloj.advance(1500);
  EXPECT_EQ(v.Fija.text(), QString(QChar(184)));
}

TEST_F(CampoPrueba, SinEnlaceTerminaConError) {
  inst.borra(QStringLiteral("Pref/Enlace"));
  inicia();
  EXPECT_EQ(a.vecesFin(), 1);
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
  EXPECT_EQ(w.CmdPrograma.text(), QStringLiteral("G156"));
  EXPECT_EQ(w.texto(QStringLiteral("grados")), QStringLiteral(" R123"));
  EXPECT_EQ(w.carpetaAyuda, w.rutas.carpetaPrograma + QStringLiteral("I2/VEQ_Campo"));

  const platform::Color oscuro = w.backColor();
  w.LabelID_Click();
  EXPECT_NE(w.backColor(), oscuro);
  w.LabelID_Click();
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
  const int hx = v.fijacion.hx;
  reloj.advance(75);
  EXPECT_EQ(v.ShC.width(), 2 * MitadMarca(hx, 35));
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < 100; ++i) reloj.advance(75);
  EXPECT_LT(t.nsecsElapsed() / 100, 2'000'000);
}

}  // namespace
}  // namespace veq
