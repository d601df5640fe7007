// Marking sessions on the virtual clock: the ramp plan and the ramp as it runs, the end of the
// ramp and the timeout, scoring in the four marking modes with both buttons at the edge of the
// position test, the contrast an answer records, the mean contrast over two sessions, a rest
// of 0 seconds, the refused contrast of 0, and the help slide in the middle of a trial.
#include "platform/keys.h"
#include "programs/gabor_mark/definicion_mg.h"
#include "programs/gabor_mark/ensayo_mg.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cmath>

namespace veq {
namespace {

using platform::button::Left;
using platform::button::Middle;
using platform::button::Right;

struct Sesion {
  Sesion() : a(DefinicionMarcaGabor()) {
    v = &a.inicia();
    a.reloj.advance(3000);
    a.tonos.clear();
  }
  VentanaPrueba& w() { return *v; }
  ParteMarca& m() { return Marca(*v); }
  void dato(int fila, const char* valor) { v->Dato[fila].setText(QString::fromLatin1(valor)); }
  // Start and the click on the instruction box: the patch is up at the initial contrast.
  void empieza() {
    v->CmdInicio_Click();
    ASSERT_TRUE(v->ses.avisoVisible);
    v->Aviso[v->ses.modoAviso].click();
    ASSERT_TRUE(v->ses.ventanaRespuesta);
  }
  void clic(int boton, double x, double y) { v->Tablero.mouseDown(boton, 0, x, y); }

  prueba::Arranque a;
  VentanaPrueba* v = nullptr;
};

TEST(Rampa, ThePlanFollowsTheDrawingTime) {
  struct Caso {
    double presentacion, dibujo;
    int pasos, intervalo;
  };
  const Caso casos[] = {
      {3, 0, 40, 75},     // too quick for the clock
      {3, 0.05, 40, 75},  // 60 steps: at most 40
      {3, 0.1, 30, 100},
      {3, 0.5, 10, 300},  // 6 steps: at least 10
      {1, 0.04, 25, 40},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dibujo);
    const PlanRampa p = PlanificaRampa(c.presentacion, c.dibujo, 0.0001f, 0.02f);
    EXPECT_EQ(p.pasos, c.pasos);
    EXPECT_EQ(p.intervaloMs, c.intervalo);
    EXPECT_NEAR(p.paso, std::log10(200.0) / c.pasos, 1e-6);
    EXPECT_NEAR(ContrasteEnPaso(0.0001f, p, p.pasos), 0.02f, 1e-6);
  }
}

TEST(Rampa, TheRampRisesOverThePresentationTimeThenWaitsAndTimesOut) {
  struct Caso {
    const char* nombre, *inicial, *final_;
  };
  // A ramp that does not rise still ends after its steps and times out.
  const Caso casos[] = {{"rising", "0.01", "2"}, {"level", "2", "2"}, {"falling", "5", "2"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Sesion s;
    VentanaPrueba& v = s.w();
    s.dato(7, c.inicial);
    s.dato(8, c.final_);
    s.empieza();
    ParteMarca& m = s.m();
    const float inicial = std::stof(c.inicial) / 100;
    const float final_ = std::stof(c.final_) / 100;
    EXPECT_TRUE(v.Pizarra[0].visible());
    EXPECT_FLOAT_EQ(m.c, inicial);
    EXPECT_EQ(m.plan.pasos, 40);
    EXPECT_EQ(s.m().RContraste.interval(), 75);
    EXPECT_FALSE(v.Reloj2.enabled());
    for (int k = 1; k <= 40; ++k) {
      s.a.reloj.advance(75);
      ASSERT_EQ(m.pasoDado, k);
    }
    EXPECT_NEAR(m.c, final_, 1e-6);
    EXPECT_FALSE(v.Espera.enabled());
    s.a.reloj.advance(75);
    EXPECT_TRUE(v.Espera.enabled());
    EXPECT_EQ(v.Espera.interval(), 2000);
    s.a.reloj.advance(1999);
    EXPECT_EQ(v.ses.fallos, 0);
    s.a.reloj.advance(1);
    EXPECT_EQ(v.ses.fallos, 1);
    EXPECT_EQ(v.ses.respuestas, 0);  // a timeout adds nothing to the means
    EXPECT_DOUBLE_EQ(v.ses.sumaContrastes, 0);
  }
}

// The shortest presentation time, 0.01 s over 40 steps, rounds each step to 0 ms: the ramp
// still steps, ends and times out.
TEST(Rampa, AShortestRampStillStepsEndsAndTimesOut) {
  Sesion s;
  VentanaPrueba& v = s.w();
  s.dato(3, "0.01");
  s.dato(4, "0.5");
  s.empieza();
  ParteMarca& m = s.m();
  EXPECT_EQ(m.plan.intervaloMs, 0);
  EXPECT_TRUE(m.RContraste.enabled());
  EXPECT_GE(m.RContraste.interval(), 1);
  s.a.reloj.advance(200);
  EXPECT_EQ(m.pasoDado, m.plan.pasos);
  EXPECT_TRUE(v.Espera.enabled());
  s.a.reloj.advance(500);
  EXPECT_EQ(v.ses.fallos, 1);
}

TEST(Rampa, AnAnswerRecordsTheContrastLastDrawn) {
  Sesion s;
  VentanaPrueba& v = s.w();
  s.dato(1, "2");
  s.dato(7, "1");
  s.dato(8, "50");
  s.empieza();
  s.a.reloj.advance(75 * 10);
  const float decimo = s.m().c;
  EXPECT_NEAR(decimo, ContrasteEnPaso(0.01f, s.m().plan, 10), 1e-7);
  s.clic(Left, 10, 10);
  EXPECT_NEAR(v.ses.sumaContrastes, decimo, 1e-7);
  // The second answer comes in the waiting time: the final contrast, not one step beyond.
  s.a.reloj.advance(1000);
  ASSERT_TRUE(v.ses.ventanaRespuesta);
  s.a.reloj.advance(75 * 41 + 500);
  ASSERT_TRUE(v.Espera.enabled());
  s.clic(Left, 10, 10);
  EXPECT_FALSE(v.ses.activa);
  EXPECT_NEAR(v.ses.contrasteMedio, (decimo + 0.5) / 2, 1e-6);
  EXPECT_EQ(v.Resul[5].text(), QStringLiteral("0.26"));
}

TEST(Puntuacion, EachMarkingModeAtThePositionLimitsWithBothButtons) {
  struct Caso {
    int modo;
    double desplazamiento;  // in half-sizes of the patch, to the right of its centre
    bool botonCorrecto;
    bool acierto;
  };
  const Caso casos[] = {
      {0, 5.0, false, true},  {0, 0, true, true},
      {1, 1.2, false, true},  {1, 1.25, true, false}, {1, 0, false, true},
      {2, 5.0, true, true},   {2, 0, false, false},
      {3, 1.2, true, true},   {3, 1.25, true, false}, {3, 0, false, false},
  };
  for (const Caso& c : casos) {
    for (int tilt : {2, 3}) {
      SCOPED_TRACE(testing::Message() << "mode " << c.modo << " offset " << c.desplazamiento
                                      << " right button " << c.botonCorrecto << " tilt " << tilt);
      Sesion s;
      VentanaPrueba& v = s.w();
      v.op.marcaPosicion = c.modo % 2;
      v.op.marcaOrientacion = c.modo / 2;
      s.empieza();
      EXPECT_EQ(v.ses.modoAviso, c.modo);
      v.ses.inclinacion = tilt;
      const int correcto = tilt == 2 ? Right : Left;
      const int boton = c.botonCorrecto ? correcto : (correcto == Right ? Left : Right);
      const double h = s.m().h;
      s.clic(boton, v.ses.px + std::floor(c.desplazamiento * h), v.ses.py);
      EXPECT_EQ(v.ses.aciertos, c.acierto ? 1 : 0);
      EXPECT_EQ(v.ses.fallos, c.acierto ? 0 : 1);
      EXPECT_EQ(v.ses.respuestas + v.ses.respuestasMedia, 1);
    }
  }
}

TEST(Puntuacion, TheMiddleButtonIsTheLeftOneAndTheOwnBoxPassesThePosition) {
  Sesion s;
  VentanaPrueba& v = s.w();
  v.op.marcaPosicion = 1;
  v.op.marcaOrientacion = 1;
  s.empieza();
  v.ses.inclinacion = 3;
  v.Pizarra[0].mouseDown(Middle, 0, 1, 1);
  EXPECT_EQ(v.ses.aciertos, 1);
}

TEST(Sesion, TheMeanContrastIsWeightedOverTwoSessions) {
  Sesion s;
  VentanaPrueba& v = s.w();
  s.dato(1, "2");
  s.dato(2, "10");
  s.dato(7, "10");
  s.dato(8, "80");
  s.empieza();
  s.clic(Left, 1, 1);  // at the initial contrast, 0.1
  s.a.reloj.advance(1000);
  s.a.reloj.advance(75 * 40);
  s.clic(Left, 1, 1);  // at the final contrast, 0.8
  ASSERT_FALSE(v.ses.activa);
  EXPECT_NEAR(v.ses.contrasteMedio, 0.45, 1e-6);
  EXPECT_EQ(v.Resul[5].text(), QStringLiteral("0.45"));

  s.dato(1, "1");
  s.empieza();
  s.a.reloj.advance(75 * 40);
  s.clic(Left, 1, 1);  // 0.8 again
  ASSERT_FALSE(v.ses.activa);
  EXPECT_EQ(v.ses.respuestasMedia, 3);
  EXPECT_NEAR(v.ses.contrasteMedio, (0.1 + 0.8 + 0.8) / 3, 1e-6);
  EXPECT_EQ(v.Resul[5].text(), QStringLiteral("0.57"));
  EXPECT_EQ(v.Resul[0].text(), QStringLiteral("3"));
  // Clearing the results clears the mean too.
  v.CmdBorra_Click();
  EXPECT_DOUBLE_EQ(v.ses.contrasteMedio, 0);
  EXPECT_EQ(v.Resul[5].text(), QString());
}

TEST(Sesion, ARestOfNoTimeWaitsForAClick) {
  Sesion s;
  VentanaPrueba& v = s.w();
  s.dato(1, "3");
  s.dato(2, "1");
  s.dato(5, "0");
  s.empieza();
  s.clic(Left, 1, 1);
  ASSERT_TRUE(v.ses.descanso);
  EXPECT_EQ(v.Listo.text(), QStringLiteral("Descanso"));
  s.a.reloj.advance(60000);
  EXPECT_TRUE(v.ses.descanso);
  EXPECT_FALSE(v.ses.ventanaRespuesta);
  EXPECT_EQ(v.ses.fallos, 0);
  s.clic(Left, 1, 1);
  EXPECT_FALSE(v.ses.descanso);
  EXPECT_TRUE(v.ses.ventanaRespuesta);
  EXPECT_EQ(v.ses.presentacion, 2);
}

TEST(Sesion, AContrastOfZeroIsRefusedAtTheStart) {
  for (int fila : {7, 8}) {
    SCOPED_TRACE(fila);
    Sesion s;
    VentanaPrueba& v = s.w();
    s.dato(fila, "0");
    v.CmdInicio_Click();
    EXPECT_FALSE(v.ses.activa);
    EXPECT_FALSE(v.ses.avisoVisible);
    EXPECT_TRUE(v.Mensaje.visible());
    EXPECT_EQ(v.Linea[1].text(), QStringLiteral("El contraste debe ser mayor que cero"));
  }
}

TEST(Sesion, EscStopsTheRampAndAPauseStartsANewTrial) {
  Sesion s;
  VentanaPrueba& v = s.w();
  s.empieza();
  s.a.reloj.advance(75 * 5);
  int f1 = platform::key::F1;
  v.Entra_KeyDown(f1, 0);  // no help slide installed: nothing pauses
  int esc = platform::key::Escape;
  v.Entra_KeyDown(esc, 0);
  EXPECT_FALSE(v.ses.activa);
  const int pasos = s.m().pasoDado;
  s.a.reloj.advance(10000);
  EXPECT_EQ(s.m().pasoDado, pasos);
  EXPECT_EQ(v.ses.fallos + v.ses.aciertos, 0);
}

TEST(Sesion, F1TwiceDropsTheTrialAndStartsANewOne) {
  prueba::Arranque a(DefinicionMarcaGabor());
  QImage diapositiva(40, 30, QImage::Format_RGB32);
  diapositiva.fill(Qt::white);
  QByteArray jpg;
  QBuffer buffer(&jpg);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(diapositiva.save(&buffer, "JPG"));
  a.inst.escribe(QStringLiteral("Prog/Ayuda/VEQ_Patchmark/Diapositiva1.jpg"), jpg);
  VentanaPrueba& v = a.inicia();
  a.reloj.advance(3000);
  ASSERT_EQ(v.ultimaDiapositiva, 1);
  v.Dato[1].setText(QStringLiteral("2"));
  v.CmdInicio_Click();
  v.Aviso[v.ses.modoAviso].click();
  a.reloj.advance(75 * 5);
  const int pasos = Marca(v).pasoDado;
  ASSERT_GT(pasos, 0);
  int f1 = platform::key::F1;
  v.Entra_KeyDown(f1, 0);
  EXPECT_TRUE(v.Ayuda[0].visible());
  // Paused: the ramp and the wait stand still, nothing is counted.
  a.reloj.advance(20000);
  EXPECT_EQ(Marca(v).pasoDado, pasos);
  EXPECT_EQ(v.ses.aciertos + v.ses.fallos, 0);
  f1 = platform::key::F1;
  v.Entra_KeyDown(f1, 0);
  EXPECT_FALSE(v.Ayuda[0].visible());
  // A new trial from the start of its ramp, still the first presentation.
  EXPECT_EQ(Marca(v).pasoDado, 0);
  EXPECT_TRUE(v.ses.ventanaRespuesta);
  EXPECT_EQ(v.ses.presentacion, 1);
  a.reloj.advance(75 * 3);
  EXPECT_EQ(Marca(v).pasoDado, 3);
  v.Tablero.mouseDown(Left, 0, 1, 1);
  EXPECT_EQ(v.ses.aciertos, 1);
  EXPECT_EQ(v.ses.fallos, 0);
}

}  // namespace
}  // namespace veq
