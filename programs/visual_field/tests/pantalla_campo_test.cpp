// The field test's screens in the window on a temporary installation: the start button puts the
// board over the whole screen with the target drawn in its colour, the keys reach the run, Esc
// gives the main screen back; the blind-spot position screen with its captions stores p11, p12;
// the limits screen comes first when the blind-spot box is ticked.
#include "programs/visual_field/pantalla_campo.h"
#include "programs/visual_field/ventana_campo.h"

#include "platform/keys.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

namespace key = platform::key;

class PantallaCampoPrueba : public ::testing::Test {
 protected:
  PantallaCampoPrueba() {
    ConfigComunes c;
    c.anchoPantalla = 40;
    c.altoPantalla = 30;
    c.idioma = 0;
    inst.escribeComunes(c);
    inst.escribeEnlace(DatosEnlace{});
    a.crea();
    a.inicia();
    reloj.advance(1000);  // the defaults' message closes
  }
  VentanaCampo& v() { return a.ventana(); }
  PantallaCampo& p() { return static_cast<PantallaCampo&>(*v().sesion); }
  QRgb pixel(const platform::Control& c, double x, double y) {
    return c.grab().pixel(static_cast<int>(x / 15), static_cast<int>(y / 15));
  }

  prueba::ArranqueDe<VentanaCampo> a{DefinicionCampo(), QSize(1920, 1080)};
  platform::VirtualClock& reloj = a.reloj;
  prueba::Instalacion& inst = a.inst;
};

TEST_F(PantallaCampoPrueba, TheBoardCoversTheScreenAndShowsTheTarget) {
  PantallaCampo& s = p();
  a.azar.script({0, 0, 0, 0, 0, 0, 0, 0, 0});  // the identity order, a 1 s wait
  ASSERT_TRUE(v().CmdInicio.click());
  EXPECT_TRUE(s.Activa());
  EXPECT_EQ(v().Campo.left(), 0);
  EXPECT_EQ(v().Campo.width(), v().width());
  EXPECT_EQ(v().Campo.height(), v().height());
  EXPECT_TRUE(s.Entra.isShown());
  EXPECT_TRUE(s.Entra.hasFocus());
  reloj.advance(500 + 2000 + 2000 + 1000);
  ASSERT_TRUE(s.Blanco.isShown());
  const int rx = v().fijacion.rx;
  const double cx = s.Blanco.left() + rx, cy = s.Blanco.top() + rx;
  EXPECT_EQ(QPoint(qRound(cx), qRound(cy)), QPoint(s.motor.estado().x, s.motor.estado().y));
  EXPECT_EQ(pixel(v().Campo, cx, cy), qRgb(205, 205, 205));  // colour 0 on the grey 55 board
  EXPECT_EQ(pixel(v().Campo, cx + 2 * rx, cy), qRgb(55, 55, 55));
  // Space pauses: the pause line; again, the run goes on.
  ASSERT_TRUE(s.Entra.keyDown(key::Space));
  EXPECT_TRUE(s.Pulse.isShown());
  EXPECT_EQ(s.Pulse.text(), QStringLiteral("Pulse espacio para continuar"));
  s.Entra.keyDown(key::Space);
  EXPECT_FALSE(s.Pulse.isShown());
  // Esc: the main screen and its preview are back, the keys no longer reach the run.
  s.Entra.keyDown(key::Escape);
  EXPECT_FALSE(s.Activa());
  EXPECT_FALSE(s.Entra.isShown());
  EXPECT_FALSE(s.Blanco.isShown());
  EXPECT_LT(v().Campo.width(), v().width());
  EXPECT_TRUE(v().ShR.isShown());
  reloj.advance(10000);
  EXPECT_FALSE(s.Blanco.isShown());
}

TEST_F(PantallaCampoPrueba, APressOnTheTargetAnswersIt) {
  PantallaCampo& s = p();
  a.azar.script({0, 0, 0, 0, 0, 0, 0, 0, 0});
  v().CmdInicio.click();
  reloj.advance(500 + 2000 + 2000 + 1000 + 600);
  ASSERT_TRUE(s.Blanco.isShown());
  ASSERT_TRUE(s.Blanco.mouseDown(1, 0, 30, 30));
  EXPECT_EQ(s.motor.estado().k, 2);
  EXPECT_NE(s.medidas.contornos[0][0].puntos[0],
            QPoint(s.motor.meridianos()[0].mx, s.motor.meridianos()[0].my));
  EXPECT_FALSE(a.tonos.calls().empty());  // the sound option is on by default
  s.Entra.keyDown(key::Escape);
}

TEST_F(PantallaCampoPrueba, ThePositionScreenShowsMillimetresAndDegreesAndStoresTheCentre) {
  PantallaCampo& s = p();
  ASSERT_TRUE(v().CmdCiego.click());
  ASSERT_TRUE(s.Syntonic.isShown());
  EXPECT_TRUE(s.AvisoCiego.isShown());
  // 1920 x 1080 pixels on 40 x 30 cm: Kx 72, Ky 54 twips a millimetre; right eye, 15 and 1.5.
  EXPECT_EQ(s.SalCiegoX.text(), QStringLiteral("X =107 mm 15.0º"));
  EXPECT_EQ(s.SalCiegoY.text(), QStringLiteral("Y =10 mm 1.5º"));
  ASSERT_TRUE(s.AvisoCiego.mouseDown(1, 0, 100, 100));
  EXPECT_FALSE(s.AvisoCiego.isShown());
  for (int i = 0; i < 10; ++i) s.EntraS.keyDown(key::Right);
  EXPECT_EQ(s.SalCiegoX.text(), QStringLiteral("X =108 mm 15.2º"));
  s.EntraS.keyDown(key::Enter);
  EXPECT_FALSE(s.Syntonic.isShown());
  EXPECT_FLOAT_EQ(v().param.valor[FilaCiegoX], 15.2f);
  EXPECT_FLOAT_EQ(v().param.valor[FilaCiegoY], 1.5f);
  EXPECT_EQ(v().DatoA[FilaCiegoX].text(), QStringLiteral("15.2"));
  // Esc leaves the centre as it was.
  v().CmdCiego.click();
  s.Syntonic.mouseDown(1, 0, 100, 100);
  s.EntraS.keyDown(key::Up);
  s.EntraS.keyDown(key::Escape);
  EXPECT_FALSE(s.Syntonic.isShown());
  EXPECT_FLOAT_EQ(v().param.valor[FilaCiegoY], 1.5f);
}

TEST_F(PantallaCampoPrueba, TheEyeAndTheMeasurementBoxesAreChosenOnTheMainScreen) {
  VentanaCampo& w = v();
  ASSERT_TRUE(w.Ojo.click());
  EXPECT_EQ(w.ojo, 1);
  EXPECT_EQ(w.Ojo.text(), QStringLiteral("O.I."));
  ASSERT_TRUE(w.ColMed[2].click());
  EXPECT_EQ(w.ChkMedida[2].value(), 1);
  EXPECT_EQ(w.param.medida[2], 1);
  w.ColMed[0].click();
  EXPECT_EQ(w.param.medida[0], 0);
  ASSERT_TRUE(w.LbCiego.click());
  EXPECT_EQ(w.param.medida[4], 1);
  // The test measures the left eye, colours 1 and 2, after the blind spot.
  w.CmdInicio.click();
  EXPECT_EQ(p().motor.estado().fase, FaseCampo::Limites);
  EXPECT_EQ(p().motor.estado().ojo, 1);
  p().Entra.keyDown(key::Escape);  // leaves the limits screen (message 14): the field starts
  EXPECT_EQ(p().motor.estado().color, 1);
  p().Entra.keyDown(key::Escape);
  EXPECT_FALSE(p().Activa());
}

TEST_F(PantallaCampoPrueba, TheLimitsScreenComesFirstWithTheBlindSpotBox) {
  PantallaCampo& s = p();
  v().param.medida[4] = 1;
  v().CmdInicio.click();
  EXPECT_EQ(s.motor.estado().fase, FaseCampo::Limites);
  EXPECT_TRUE(s.AvisoMancha.isShown());
  EXPECT_EQ(s.LblCiego[5].text(), QStringLiteral("Límites de la mancha ciega"));
  s.AvisoMancha.mouseDown(1, 0, 10, 10);
  EXPECT_FALSE(s.AvisoMancha.isShown());
  const int teclas[] = {key::Right, key::Enter, key::Left, key::Enter, key::Up, key::Enter, key::Down, key::Enter};
  for (int k : teclas) s.Entra.keyDown(k);
  for (int j = 0; j < 4; ++j) EXPECT_TRUE(s.Line1[j].isShown()) << j;
  EXPECT_TRUE(s.Shape1.isShown());
  EXPECT_TRUE(s.Ovalo[0].isShown());
  s.Entra.keyDown(key::Space);
  EXPECT_TRUE(s.medidas.ciego[0].hecho);
  EXPECT_FALSE(s.AvisoMancha.isShown());
  EXPECT_FALSE(s.Shape1.isShown());
  EXPECT_EQ(s.motor.estado().fase, FaseCampo::Inicio);
  s.Entra.keyDown(key::Escape);
  EXPECT_FALSE(s.Activa());
}

}  // namespace
}  // namespace veq
