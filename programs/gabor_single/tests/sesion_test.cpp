// Single-Gabor sessions played answer by answer on the virtual clock: the whole default
// session with its rests and staircase, the answer rules, the keys, the pause, the metronome
// and the media commands of each sound mode.
#include "common/gabor.h"
#include "platform/frames.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "programs/gabor_single/definicion_gs.h"
#include "shell/testing/arnes_prueba.h"

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QMouseEvent>
#include <QTest>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

// Readable lists of media commands in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace veq {
namespace {

using platform::button::Left;
using platform::button::Right;
namespace key = platform::key;

// A started single-Gabor window; `prepara` lays out the installation first (media files).
struct Sesion {
  explicit Sesion(const std::function<void(prueba::Instalacion&)>& prepara = {},
                  const DefinicionPrueba& d = DefinicionGaborSimple())
      : a(d) {
    if (prepara) prepara(a.inst);
    v = &a.inicia();
    a.reloj.advance(3000);  // the start-up messages come and go
    a.medios.clear();
    a.sonidos.clear();
    a.tonos.clear();
  }
  VentanaPrueba& w() { return *v; }
  void dato(int fila, const char* valor) { v->Dato[fila].setText(QString::fromLatin1(valor)); }
  // Start, and the click on the instruction box: "Preparado" has gone and the delay runs.
  void empieza() {
    v->CmdInicio_Click();
    ASSERT_TRUE(v->ses.avisoVisible);
    v->Aviso[v->ses.modoAviso].click();
  }
  // To the onset of the patch.
  void aparece() {
    ASSERT_TRUE(v->Reloj1.enabled());
    a.reloj.advance(v->ses.retardoMs);
    ASSERT_TRUE(v->ses.ventanaRespuesta);
  }
  int botonCorrecto() const { return v->ses.inclinacion == 3 ? Left : Right; }
  int botonErroneo() const { return v->ses.inclinacion == 3 ? Right : Left; }
  // A click on the patch while it is shown.
  void pulsaPatron(int boton) { v->Pizarra[0].mouseDown(boton, 0, 30, 30); }
  void tecla(int codigo) { v->Entra.keyDown(codigo, 0); }
  // The key as the handler sees it, also when the box is hidden.
  void teclaDirecta(int codigo) { v->Entra_KeyDown(codigo, 0); }

  prueba::Arranque a;
  VentanaPrueba* v = nullptr;
};

TEST(Sesion, ADefaultSessionRestsAfterEveryBlockAndEndsOnTheFinalSize) {
  Sesion s;
  VentanaPrueba& v = s.w();
  ASSERT_EQ(v.op.variacion, 1);
  s.empieza();
  EXPECT_EQ(v.ses.N, 20);
  EXPECT_FLOAT_EQ(v.ses.paso, 8.0f / 19.0f);
  EXPECT_EQ(v.Reloj2.interval(), 200);
  EXPECT_EQ(v.Espera.interval(), 2000);
  EXPECT_EQ(v.FinDescanso.interval(), 12000);
  std::vector<int> descansos;
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE(n);
    s.aparece();
    EXPECT_TRUE(v.Pizarra[0].visible());
    EXPECT_EQ(v.Pizarra[0].width(), 2 * (DiametroGabor(v.ses.tamano, v.height()) / 2));
    if (n == 20) {
      EXPECT_FLOAT_EQ(v.ses.tamano, 12.0f);
    } else if (n == 1) {
      EXPECT_FLOAT_EQ(v.ses.tamano, 20.0f);
    }
    s.a.reloj.advance(150);
    s.pulsaPatron(s.botonCorrecto());
    if (n == 20) break;
    EXPECT_EQ(v.LbNum.text(), QStringLiteral("%1/20").arg(n));
    if (v.ses.descanso) {
      descansos.push_back(n);
      s.a.reloj.advance(10);
      EXPECT_TRUE(v.PVideo.visible());
      EXPECT_TRUE(v.FinDescanso.running());
      EXPECT_FALSE(v.Reloj1.enabled());
      s.a.reloj.advance(12000);
      EXPECT_FALSE(v.PVideo.visible());
      EXPECT_FALSE(v.ses.descanso);
    }
  }
  EXPECT_EQ(descansos, (std::vector<int>{4, 8, 12, 16}));
  EXPECT_FALSE(v.ses.activa);
  EXPECT_FALSE(v.Tablero.visible());
  EXPECT_EQ(v.LbNum.text(), QStringLiteral("20/20"));
  EXPECT_EQ(v.LbAcFa.text(), QStringLiteral("20A-0F"));
  EXPECT_EQ(v.Resul[0].text(), QStringLiteral("20"));
  EXPECT_EQ(v.Resul[1].text(), QStringLiteral("0"));
  EXPECT_EQ(v.Resul[2].text(), QStringLiteral("100"));
  EXPECT_EQ(v.Resul[4].text(), QStringLiteral("0.15"));
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
  EXPECT_EQ(v.ses.informe[0], QStringLiteral("Gabor simple"));
  // Hit tones at the hit pitch of the common settings, one per answer.
  ASSERT_EQ(s.a.tonos.calls().size(), 20u);
  EXPECT_EQ(s.a.tonos.calls()[0], (platform::ToneCall{900, 50}));
  EXPECT_EQ(s.a.reloj.activeTimerCount() - (v.mensajero.enabled() ? 1 : 0), 0);
  EXPECT_TRUE(s.a.medios.texts().contains(QStringLiteral("close all")));
}

TEST(Sesion, ButtonsPositionAndTouchDecideTheAnswer) {
  struct Caso {
    const char* nombre;
    int tactil, marca;
    float inclinacion;  // scripted: below 0.5 gives +15 (index 2), else -15
    int boton;
    double dx, dy;      // the click relative to the patch centre, in radii
    bool acierto;
  };
  const Caso casos[] = {
      {"left button, -15", 0, 0, 0.7f, Left, 5, 5, true},
      {"left button, +15", 0, 0, 0.2f, Left, 0, 0, false},
      {"right button, +15", 0, 0, 0.2f, Right, 0, 0, true},
      {"middle button stands for +15", 0, 0, 0.2f, 4, 0, 0, true},
      {"within r of the centre", 0, 1, 0.7f, Left, 0.99, -0.99, true},
      {"1.1 r away across", 0, 1, 0.7f, Left, 1.1, 0, false},
      {"touch: left half answers -15", 1, 0, 0.7f, Right, -99, 0, true},
      {"touch: right half answers +15", 1, 0, 0.7f, Left, 99, 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Sesion s;
    VentanaPrueba& v = s.w();
    v.op.tactil = c.tactil;
    v.op.marcaPosicion = c.marca;
    v.op.lado = 1;  // right side only: no side draw
    v.CmdInicio_Click();
    EXPECT_EQ(v.ses.modoAviso, c.tactil ? 2 : c.marca);
    s.a.azar.script({c.inclinacion, 0.5f, 0.5f, 0.0f});
    v.Aviso[v.ses.modoAviso].click();
    EXPECT_EQ(v.ses.retardoMs, 1000);
    s.aparece();
    s.a.reloj.advance(1000);  // past the presentation: clicks go to the board
    EXPECT_FALSE(v.Pizarra[0].visible());
    const double r = v.ses.radio;
    double x = v.ses.px + c.dx * r;
    const double y = v.ses.py + c.dy * r;
    if (c.dx == -99) x = 10;
    if (c.dx == 99) x = v.Tablero.width() - 10;
    v.Tablero.mouseDown(c.boton, 0, x, y);
    EXPECT_EQ(v.ses.aciertos, c.acierto ? 1 : 0);
    EXPECT_EQ(v.ses.fallos, c.acierto ? 0 : 1);
    EXPECT_EQ(v.ses.respuestas, 1);
    EXPECT_NEAR(v.ses.sumaTiempos, 1.0, 1e-9);  // from the onset, on the monotonic clock
    EXPECT_EQ(v.LbAcFa.text(), c.acierto ? QStringLiteral("1A-0F") : QStringLiteral("0A-1F"));
  }
}

TEST(Sesion, APatchClickedWhileShownPassesThePositionTest) {
  Sesion s;
  VentanaPrueba& v = s.w();
  ASSERT_EQ(v.op.marcaPosicion, 1);
  s.empieza();
  s.aparece();
  // The patch is drawn before its onset: a bright stripe at the centre on the mean colour.
  const QImage dibujo = v.Pizarra[0].canvas().image();
  ASSERT_FALSE(dibujo.isNull());
  EXPECT_NE(dibujo.pixel(dibujo.width() / 2, dibujo.height() / 2), dibujo.pixel(0, 0));
  s.pulsaPatron(s.botonCorrecto());
  EXPECT_EQ(v.ses.aciertos, 1);
  EXPECT_FALSE(v.Reloj2.enabled());
}

// The onset is read once the drawn patch has been painted: a paint that takes 25 ms (the
// screen catching up) lies before the onset, not inside the response time.
TEST(Sesion, TheOnsetIsTakenAfterThePatchIsPainted) {
  struct Pintura : QObject {
    qint64 fin = -1;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) {
        platform::clock().waitBlocking(25);
        fin = platform::clock().msecs();
      }
      return false;
    }
  } pintura;
  Sesion s;
  VentanaPrueba& v = s.w();
  // Painting needs the window on the (offscreen) screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v.widget()));
  v.Pizarra[0].widget()->installEventFilter(&pintura);
  s.empieza();
  s.aparece();
  ASSERT_GE(pintura.fin, 0) << "the patch was never painted";
  EXPECT_GE(v.ses.inicio, pintura.fin);
  v.Pizarra[0].widget()->removeEventFilter(&pintura);
  s.a.reloj.advance(100);
  s.pulsaPatron(s.botonCorrecto());
  EXPECT_NEAR(v.ses.sumaTiempos, 0.1, 1e-9);
}

TEST(Sesion, ATimeoutIsAMissAndAClickInTheDelayCountsNeither) {
  Sesion s;
  VentanaPrueba& v = s.w();
  s.empieza();
  s.aparece();
  s.a.reloj.advance(200 + 2000);  // presentation and the whole answer wait
  EXPECT_EQ(v.LbNum.text(), QStringLiteral("1/20"));
  EXPECT_EQ(v.LbAcFa.text(), QStringLiteral("0A-1F"));
  EXPECT_EQ(v.ses.respuestas, 0);
  ASSERT_EQ(s.a.tonos.calls().size(), 1u);
  EXPECT_EQ(s.a.tonos.calls()[0].pitchHz, 500);
  EXPECT_FLOAT_EQ(v.ses.tamano, 20.0f);

  // A click in the delay before the next patch: counted, neither hit nor miss, no step.
  ASSERT_TRUE(v.Reloj1.enabled());
  v.Tablero.mouseDown(Left, 0, 100, 100);
  EXPECT_EQ(v.LbNum.text(), QStringLiteral("2/20"));
  EXPECT_EQ(v.LbAcFa.text(), QStringLiteral("0A-1F"));
  EXPECT_FLOAT_EQ(v.ses.tamano, 20.0f);
  EXPECT_TRUE(v.Reloj1.enabled());  // the next presentation's delay
}

TEST(Sesion, AClickInTheDelayAfterAHitDoesNotStepTheStaircase) {
  Sesion s;
  VentanaPrueba& v = s.w();
  s.empieza();
  s.aparece();
  s.pulsaPatron(s.botonCorrecto());
  const float tras = v.ses.tamano;
  EXPECT_LT(tras, 20.0f);
  v.Tablero.mouseDown(Left, 0, 100, 100);
  EXPECT_FLOAT_EQ(v.ses.tamano, tras);
}

TEST(Sesion, ZeroTimesAreRefusedBeforeTheSessionStarts) {
  for (int fila : {3, 4}) {
    Sesion s;
    VentanaPrueba& v = s.w();
    s.dato(fila, "0");
    v.CmdInicio_Click();
    EXPECT_FALSE(v.ses.activa);
    EXPECT_FALSE(v.Tablero.visible());
    EXPECT_TRUE(v.Mensaje.visible());
    EXPECT_EQ(v.Linea[1].text(), v.mensaje(9));
    EXPECT_FALSE(v.mensaje(9).isEmpty());
  }
}

TEST(Sesion, APlaceOffTheBoardIsBroughtBackWithoutAMessage) {
  Sesion s;
  VentanaPrueba& v = s.w();
  s.dato(6, "90");  // a patch higher than the board: no room for its margins
  v.op.lado = 1;
  v.CmdInicio_Click();
  s.a.azar.script({0.2f, 0.0f, 0.0f, 0.0f});
  v.Aviso[v.ses.modoAviso].click();
  EXPECT_EQ(s.a.cajas.count(), 0);
  EXPECT_GE(v.ses.px, 0);
  EXPECT_LE(v.ses.px, v.Tablero.width());
  EXPECT_GE(v.ses.py, 0);
  EXPECT_LE(v.ses.py, v.Tablero.height());
}

TEST(Sesion, RestsEndedByAClickOrEnterStartOnePresentationChain) {
  for (bool conTecla : {false, true}) {
    SCOPED_TRACE(conTecla ? "Enter" : "click");
    Sesion s;
    VentanaPrueba& v = s.w();
    s.dato(2, "1");
    s.empieza();
    s.aparece();
    s.pulsaPatron(s.botonCorrecto());
    ASSERT_TRUE(v.ses.descanso);
    s.a.reloj.advance(10);
    ASSERT_TRUE(v.FinDescanso.running());
    if (conTecla)
      s.tecla(key::Enter);
    else
      v.Tablero.mouseDown(Left, 0, 100, 100);
    EXPECT_FALSE(v.ses.descanso);
    EXPECT_FALSE(v.PVideo.visible());
    EXPECT_FALSE(v.FinDescanso.enabled());
    EXPECT_FALSE(v.RVideo.enabled());
    EXPECT_EQ(v.LbNum.text(), QStringLiteral("1/20"));
    // One delay runs; once the patch is answered nothing else comes after the old rest time.
    s.aparece();
    s.pulsaPatron(s.botonCorrecto());
    s.a.reloj.advance(10);
    EXPECT_EQ(v.LbNum.text(), QStringLiteral("2/20"));
  }
}

TEST(Sesion, EnterOutsideARestOnlyEmptiesTheBox) {
  Sesion s;
  VentanaPrueba& v = s.w();
  s.empieza();
  v.Entra.setText(QStringLiteral("x"));
  const int retardo = v.ses.retardoMs;
  s.tecla(key::Enter);
  EXPECT_TRUE(v.Entra.text().isEmpty());
  EXPECT_TRUE(v.Reloj1.enabled());
  EXPECT_EQ(v.ses.retardoMs, retardo);
}

TEST(Sesion, EscEndsTheSessionFromTheDelayAndFromARest) {
  {
    Sesion s;
    VentanaPrueba& v = s.w();
    s.empieza();
    s.aparece();
    s.pulsaPatron(s.botonCorrecto());
    ASSERT_TRUE(v.Reloj1.enabled());  // the delay of presentation 2
    s.a.medios.clear();
    s.tecla(key::Escape);
    EXPECT_FALSE(v.ses.activa);
    EXPECT_EQ(v.Resul[0].text(), QStringLiteral("1"));
    EXPECT_EQ(v.Resul[1].text(), QStringLiteral("0"));
    EXPECT_EQ(v.LbNum.text(), QStringLiteral("1/20"));
    EXPECT_EQ(s.a.medios.texts(QString(), false), QStringList{QStringLiteral("close all")});
    s.a.reloj.advance(60000);
    EXPECT_EQ(v.LbNum.text(), QStringLiteral("1/20"));
    EXPECT_FALSE(v.Tablero.visible());
    // The preview under the board kept its patch through the session.
    EXPECT_TRUE(v.Campo.visible());
    EXPECT_TRUE(v.PizarraMuestra[2].visible());
  }
  {
    Sesion s;
    VentanaPrueba& v = s.w();
    s.dato(2, "1");
    s.empieza();
    s.aparece();
    s.pulsaPatron(s.botonCorrecto());
    s.a.reloj.advance(10);
    ASSERT_TRUE(v.PVideo.visible());
    s.tecla(key::Escape);
    EXPECT_FALSE(v.ses.activa);
    EXPECT_FALSE(v.ses.descanso);
    EXPECT_FALSE(v.PVideo.visible());
    s.a.reloj.advance(20000);
    EXPECT_FALSE(v.Tablero.visible());
    EXPECT_EQ(v.ses.presentacion, 2);
  }
}

TEST(Sesion, F5InTheAnswerWaitPausesAndResumesWithTheSamePatch) {
  Sesion s;
  VentanaPrueba& v = s.w();
  s.empieza();
  s.aparece();
  s.a.reloj.advance(500);  // in the answer wait
  ASSERT_TRUE(v.Espera.running());
  const double px = v.ses.px, py = v.ses.py;
  const int inclinacion = v.ses.inclinacion, retardo = v.ses.retardoMs;
  s.tecla(key::F5);
  EXPECT_TRUE(v.flags.pantallaPausa);
  EXPECT_TRUE(v.Syntonic.visible());
  EXPECT_EQ(v.Syntonic.canvas().point(10, 10), QColor(50, 50, 50));
  EXPECT_EQ(v.Syntonic.canvas().point(v.Tablero.width() / 2, v.Tablero.height() / 2), QColor(100, 100, 100));
  EXPECT_FALSE(v.Espera.enabled());
  s.a.reloj.advance(10000);
  EXPECT_EQ(v.ses.fallos, 0);  // no timeout while paused
  v.Tablero.mouseDown(Left, 0, px, py);
  EXPECT_EQ(v.ses.aciertos + v.ses.fallos, 0);  // no answer while paused
  s.tecla(key::F5);
  EXPECT_FALSE(v.Syntonic.visible());
  EXPECT_TRUE(v.Reloj1.running());
  EXPECT_EQ(v.Reloj1.interval(), retardo);
  EXPECT_FALSE(v.ses.ventanaRespuesta);
  s.a.reloj.advance(retardo);
  EXPECT_TRUE(v.Pizarra[0].visible());
  EXPECT_EQ(v.ses.px, px);
  EXPECT_EQ(v.ses.py, py);
  EXPECT_EQ(v.ses.inclinacion, inclinacion);
  s.pulsaPatron(s.botonCorrecto());
  EXPECT_EQ(v.LbNum.text(), QStringLiteral("1/20"));
  EXPECT_NEAR(v.ses.sumaTiempos, 0.0, 1e-9);  // timed from the new onset
}

TEST(Sesion, F1InARestRestartsTheRestWithItsFullTime) {
  Sesion s;
  VentanaPrueba& v = s.w();
  if (!v.Ayuda.exists(0)) v.Ayuda.add(0);  // the help slide F1 shows
  v.Ayuda[v.Ayuda.ubound()].hide();
  s.dato(2, "1");
  s.empieza();
  s.aparece();
  s.pulsaPatron(s.botonCorrecto());
  s.a.reloj.advance(10 + 5000);
  ASSERT_TRUE(v.ses.descanso);
  s.tecla(key::F1);
  EXPECT_TRUE(v.Ayuda[v.Ayuda.ubound()].visible());
  EXPECT_FALSE(v.FinDescanso.enabled());
  s.a.reloj.advance(30000);
  EXPECT_TRUE(v.ses.descanso);
  s.tecla(key::F1);
  EXPECT_FALSE(v.Ayuda[v.Ayuda.ubound()].visible());
  s.a.reloj.advance(10);
  EXPECT_TRUE(v.PVideo.visible());
  s.a.reloj.advance(11990);
  EXPECT_TRUE(v.ses.descanso);
  s.a.reloj.advance(10);
  EXPECT_FALSE(v.ses.descanso);
  EXPECT_TRUE(v.Reloj1.enabled());
}

// F1 in a session shows the last slide over the board, where the operator can read it.
TEST(Sesion, F1ShowsTheSlideOverTheBoard) {
  QImage img(400, 300, QImage::Format_RGB32);
  img.fill(Qt::white);
  QByteArray jpeg;
  QBuffer b(&jpeg);
  b.open(QIODevice::WriteOnly);
  img.save(&b, "JPG");
  Sesion s([&](prueba::Instalacion& i) {
    for (int k = 1; k <= 2; ++k) i.escribe(QStringLiteral("Prog/Ayuda/VEQ_OvrinGS/Diapositiva%1.jpg").arg(k), jpeg);
  });
  VentanaPrueba& v = s.w();
  ASSERT_EQ(v.Ayuda.count(), 2);
  s.empieza();
  s.aparece();
  s.tecla(key::F1);
  const platform::Image& d = v.Ayuda[1];
  ASSERT_TRUE(d.visible());
  const QPoint centro(platform::twipsToPixels(d.left() + d.width() / 2), platform::twipsToPixels(d.top() + d.height() / 2));
  EXPECT_EQ(v.widget()->childAt(centro), d.widget());
  s.tecla(key::F1);
  EXPECT_FALSE(d.visible());
}

TEST(Sesion, F1AndF5TogetherResumeOnceAndEscClearsThePause) {
  Sesion s;
  VentanaPrueba& v = s.w();
  if (!v.Ayuda.exists(0)) v.Ayuda.add(0);
  v.Ayuda[v.Ayuda.ubound()].hide();
  s.empieza();
  ASSERT_TRUE(v.Reloj1.enabled());
  s.tecla(key::F1);
  s.tecla(key::F5);
  s.tecla(key::F1);  // the pause screen still holds the session
  EXPECT_FALSE(v.Reloj1.enabled());
  s.tecla(key::F5);
  EXPECT_TRUE(v.Reloj1.enabled());
  // Paused again, then Esc: the session ends, and F5 afterwards starts nothing.
  s.tecla(key::F5);
  s.tecla(key::Escape);
  EXPECT_FALSE(v.ses.activa);
  EXPECT_FALSE(v.Syntonic.visible());
  EXPECT_FALSE(v.flags.pantallaPausa);
  s.teclaDirecta(key::F5);
  for (platform::Timer* t : {&v.Reloj1, &v.Reloj2, &v.Espera, &v.RDescanso, &v.FinDescanso, &v.RVideo})
    EXPECT_FALSE(t->enabled());
  // The next session starts unpaused.
  v.CmdInicio_Click();
  EXPECT_EQ(v.ses.pausa, 0u);
  v.Aviso[v.ses.modoAviso].click();
  EXPECT_TRUE(v.Reloj1.enabled());
}

TEST(Sesion, ThePauseBeforeTheFirstPatchBringsTheInstructionBoxBack) {
  Sesion s;
  VentanaPrueba& v = s.w();
  v.CmdInicio_Click();
  const int caja = v.ses.modoAviso;
  ASSERT_TRUE(v.Aviso[caja].visible());
  s.teclaDirecta(key::F5);
  EXPECT_FALSE(v.Aviso[caja].visible());
  s.teclaDirecta(key::F5);
  EXPECT_TRUE(v.Aviso[caja].visible());
  EXPECT_FALSE(v.Reloj1.enabled());
}

TEST(Sesion, MetronomeKeysAndTicks) {
  Sesion s;
  VentanaPrueba& v = s.w();
  s.empieza();
  EXPECT_EQ(v.Metro.interval(), 1000);  // 60 beats per minute
  s.tecla(key::F10);
  EXPECT_TRUE(v.Metro.enabled());
  s.a.sonidos.clear();
  s.a.reloj.advance(2000);
  const QString prog = v.rutas.carpetaPrograma + QStringLiteral("Sonidos/");
  ASSERT_GE(s.a.sonidos.texts().size(), 2);
  EXPECT_EQ(s.a.sonidos.texts()[0], QStringLiteral("play ") + prog + QStringLiteral("Metro2.wav"));
  EXPECT_EQ(s.a.sonidos.texts()[1], QStringLiteral("play ") + prog + QStringLiteral("Metro1.wav"));
  s.tecla(key::F11);
  EXPECT_EQ(v.Metro.interval(), 60000 / 61);
  for (int i = 0; i < 70; ++i) s.tecla(key::F12);
  EXPECT_FLOAT_EQ(v.comunes.tempo, 1.0f);
  EXPECT_EQ(v.Metro.interval(), 60000);
  s.tecla(key::F10);
  EXPECT_FALSE(v.Metro.enabled());
  s.tecla(key::F10);
  s.tecla(key::Escape);
  EXPECT_FALSE(v.Metro.enabled());  // stops with the session
  s.tecla(key::F10);
  EXPECT_FALSE(v.Metro.enabled());  // no keys outside a session
}

void Medios(prueba::Instalacion& i);

TEST(Sesion, F2AndF3) {
  Sesion s(Medios);
  VentanaPrueba& v = s.w();
  v.op.modoSonido = 2;
  s.empieza();
  s.a.medios.clear();
  s.tecla(key::F2);
  s.tecla(key::F2);
  EXPECT_EQ(s.a.medios.texts(QStringLiteral("music1")),
            (QStringList{QStringLiteral("resume music1"), QStringLiteral("pause music1")}));
  const bool antes = v.flags.punteroVisible;
  s.tecla(key::F3);
  EXPECT_NE(v.flags.punteroVisible, antes);
  EXPECT_EQ(v.Tablero.mousePointer(), v.flags.punteroVisible ? platform::MousePointer::Arrow
                                                             : platform::MousePointer::Blank);
}

TEST(Sesion, ResultsAndReportLinesAddUpOverSessions) {
  Sesion s;
  VentanaPrueba& v = s.w();
  v.ses.aciertos = 11;
  v.ses.fallos = 8;
  v.ses.tiempoMedio = 0.5;
  v.ses.respuestasMedia = 19;
  s.empieza();
  s.aparece();
  s.a.reloj.advance(1500);  // answered 1.5 s after the onset
  v.Tablero.mouseDown(s.botonCorrecto(), 0, v.ses.px, v.ses.py);
  s.tecla(key::Escape);
  EXPECT_EQ(v.Resul[0].text(), QStringLiteral("12"));
  EXPECT_EQ(v.Resul[2].text(), QStringLiteral("60"));
  EXPECT_EQ(v.Resul[3].text(), QStringLiteral("40"));
  EXPECT_EQ(v.Resul[4].text(), QStringLiteral("0.55"));  // (0.5 × 19 + 1.5) / 20
  EXPECT_EQ(v.ses.informe[1], QString(10, QLatin1Char(' ')) + QStringLiteral("Aciertos = 12 - 60 %"));
  EXPECT_EQ(v.ses.informe[2], QString(12, QLatin1Char(' ')) + QStringLiteral("Fallos = 8 - 40 %"));
  EXPECT_EQ(v.ses.informe[3], QStringLiteral("  Tiempo medio (s) = 0.55 s"));
  // A second call (a result file read) does not count this session's answers again.
  v.MuestraResultados();
  EXPECT_EQ(v.Resul[4].text(), QStringLiteral("0.55"));
  EXPECT_EQ(v.ses.respuestasMedia, 20);

  // A session of timeouts only leaves the mean as it was.
  s.empieza();
  s.aparece();
  s.a.reloj.advance(2200);
  s.tecla(key::Escape);
  EXPECT_EQ(v.Resul[1].text(), QStringLiteral("9"));
  EXPECT_EQ(v.Resul[4].text(), QStringLiteral("0.55"));
}

TEST(Sesion, NoAnswersShowZeros) {
  Sesion s;
  VentanaPrueba& v = s.w();
  s.empieza();
  s.tecla(key::Escape);
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(v.Resul[i].text(), QStringLiteral("0"));
  EXPECT_TRUE(v.ses.informe[1].isEmpty());
  EXPECT_FALSE(v.flags.resultadosSinGrabar);
}

TEST(Sesion, OnePresentationWithNZeroAndNoRestsWithRestTimeZero) {
  Sesion s;
  VentanaPrueba& v = s.w();
  s.dato(1, "0");
  s.dato(5, "0");
  s.empieza();
  EXPECT_FLOAT_EQ(v.ses.paso, 0.0f);
  EXPECT_TRUE(s.a.medios.texts(QStringLiteral("video1")).isEmpty());  // no video opened
  s.aparece();
  s.pulsaPatron(s.botonCorrecto());
  EXPECT_FALSE(v.ses.activa);
  EXPECT_EQ(v.LbNum.text(), QStringLiteral("1/0"));
}

// The preview's patch is framed by its own mean colour, whatever the session drew on the board
// and after the results are saved (on a white board the means are greys that differ with the
// contrast, so any other colour shows the patch as a square).
TEST(Sesion, ThePreviewKeepsItsPatchMeanAfterASessionAndASave) {
  Sesion s;
  VentanaPrueba& v = s.w();
  v.conjuntos[static_cast<size_t>(v.op.conjuntoColor)][0] = ColorRGB{255, 255, 255};
  v.AplicaColores();
  v.DibujaMuestra(true);
  v.IDPaciente.setText(QStringLiteral("1234"));
  ASSERT_TRUE(v.PizarraMuestra[2].visible());
  const platform::Color media = v.Campo.backColor();
  ASSERT_NE(media, platform::rgb(255, 255, 255));

  // The red level of the preview's pixels just outside the patch box, on each side it has.
  auto bordes = [&v] {
    const platform::PictureBox& caja = v.PizarraMuestra[2];
    const platform::Canvas& campo = v.Campo.canvas();
    const int x0 = static_cast<int>(caja.left() / 15), y0 = static_cast<int>(caja.top() / 15);
    const int x1 = static_cast<int>((caja.left() + caja.width()) / 15);
    const int y1 = static_cast<int>((caja.top() + caja.height()) / 15);
    const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    std::vector<int> p;
    for (const auto& [x, y] : {std::pair{x0 - 2, cy}, {x1 + 2, cy}, {cx, y0 - 2}, {cx, y1 + 2}})
      if (x >= 0 && y >= 0 && x < campo.width() && y < campo.height()) p.push_back(qRed(campo.pixel(x, y)));
    return p;
  };
  const std::vector<int> esperado(bordes().size(), platform::redOf(media));
  ASSERT_GE(esperado.size(), 3u);

  struct Paso {
    const char* que;
    std::function<void()> haz;
  } pasos[] = {
      {"a session ended by Esc", [&] {
         s.empieza();
         s.aparece();
         s.pulsaPatron(s.botonCorrecto());
         s.tecla(key::Escape);
       }},
      {"saved", [&] {
         v.CmdGraba_Click();
         ASSERT_TRUE(v.FrmGraba.visible());
         v.CmdOKGraba_Click();
         ASSERT_FALSE(v.flags.resultadosSinGrabar);
         s.a.reloj.advance(5000);  // the saved message comes and goes
       }},
      {"redrawn in place (the slider let go)", [&] { v.Deslizador_MouseUp(1, 0, 0, 0); }},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.que);
    p.haz();
    ASSERT_FALSE(v.ses.activa);
    EXPECT_TRUE(v.PizarraMuestra[2].visible());
    EXPECT_EQ(v.Campo.backColor(), media);
    EXPECT_EQ(bordes(), esperado);
  }
}

// ---- media

void Medios(prueba::Instalacion& i) {
  for (const char* f : {"Music/uno.mp3", "Music/dos.mp3", "Music/tres.mp3", "Music/cuatro.mp3",
                        "Music/cinco.mp3", "Video/rio.mp4", "Binaural/alfa.wav", "Binaural/theta.wav"})
    i.escribe(QString::fromLatin1(f), "x");
}

TEST(Medios, CommandsOfEachSoundMode) {
  for (int modo = 0; modo <= 3; ++modo) {
    SCOPED_TRACE(modo);
    Sesion s(Medios);
    VentanaPrueba& v = s.w();
    v.op.modoSonido = modo;
    v.op.indiceBinaural = 1;
    v.op.musica = QStringLiteral("uno.mp3");
    v.EligeMedios();
    s.dato(2, "1");
    v.CmdInicio_Click();
    const QString raiz = s.a.inst.raiz();
    const QString w = QStringLiteral("window video1 0 0 1024 768");
    // (A close of an alias that is not open never reaches the channel.)
    QStringList video{QStringLiteral("open video1 ") + raiz + QStringLiteral("Video/rio.mp4 window"), w};
    if (modo == 3)
      video << QStringLiteral("volume video1 100") << QStringLiteral("play video1 repeat");
    else
      video << QStringLiteral("audio video1 off") << QStringLiteral("play video1 repeat")
            << QStringLiteral("pause video1");
    EXPECT_EQ(s.a.medios.texts(QStringLiteral("video1")), video);
    QStringList musica;
    if (modo == 1) musica << QStringLiteral("status music1 stopped");
    const QString archivo = modo == 1 ? raiz + QStringLiteral("Binaural/theta.wav")
                                      : raiz + QStringLiteral("Music/uno.mp3");
    if (modo == 1 || modo == 2)
      musica << QStringLiteral("open music1 ") + archivo
             << QStringLiteral("volume music1 300") << QStringLiteral("play music1 repeat");
    EXPECT_EQ(s.a.medios.texts(QStringLiteral("music1")), musica);
    EXPECT_EQ(v.ses.musicaPausada, modo != 0);
    EXPECT_EQ(v.ses.pausaEntreDescansos, modo != 3);

    // The rest shows the video; the video goes on between rests only with its own sound.
    v.Aviso[v.ses.modoAviso].click();
    s.a.medios.clear();
    s.aparece();
    s.pulsaPatron(s.botonCorrecto());
    s.a.reloj.advance(10 + 12000);
    const QStringList esperado = modo == 3 ? QStringList{}
                                           : QStringList{QStringLiteral("resume video1"),
                                                         QStringLiteral("pause video1")};
    EXPECT_EQ(s.a.medios.texts(QStringLiteral("video1")), esperado);
  }
}

TEST(Medios, AFileThatCannotBeOpenedFallsBackOrStaysSilent) {
  Sesion s(Medios);
  VentanaPrueba& v = s.w();
  v.op.modoSonido = 1;
  v.op.indiceBinaural = 0;
  const QString ruta = s.a.inst.raiz() + QStringLiteral("Binaural/alfa.wav");
  s.a.medios.failOpen(ruta);
  s.a.medios.failOpen(s.a.inst.raiz() + QStringLiteral("Video/rio.mp4"));
  s.empieza();
  EXPECT_TRUE(v.ses.activa);
  EXPECT_EQ(s.a.sonidos.texts(), QStringList{QStringLiteral("loop ") + ruta});
  s.aparece();
  s.pulsaPatron(s.botonCorrecto());
  s.tecla(key::Escape);
  EXPECT_EQ(s.a.sonidos.texts().last(), QStringLiteral("stop"));  // it ends with the session

  // A binaural index past the list plays nothing and the session goes on.
  Sesion t;
  t.w().op.modoSonido = 1;
  t.w().op.indiceBinaural = 9;
  t.empieza();
  t.aparece();
  EXPECT_TRUE(t.w().ses.activa);
  EXPECT_TRUE(t.a.sonidos.texts().isEmpty());
  EXPECT_EQ(t.a.cajas.count(), 0);
}

TEST(Medios, ABinauralFromTheListGoesOnIntoTheSessionAndTheButtonStopsIt) {
  Sesion s(Medios);
  VentanaPrueba& v = s.w();
  v.op.modoSonido = 1;
  v.CmdBinaural_Click();
  EXPECT_TRUE(v.Binaurales.visible());
  v.Binaurales.setListIndex(1);
  v.Binaurales_Click();
  EXPECT_TRUE(v.flags.binauralSonando);
  EXPECT_FALSE(v.Binaurales.visible());
  EXPECT_TRUE(s.a.medios.isPlaying(QStringLiteral("music1")));
  s.a.medios.clear();
  v.CmdInicio_Click();
  EXPECT_EQ(s.a.medios.texts(QStringLiteral("music1")), QStringList{QStringLiteral("status music1 playing")});
  s.tecla(key::Escape);

  v.Binaurales_Click();
  s.a.medios.clear();
  v.CmdBinaural_Click();
  EXPECT_FALSE(v.flags.binauralSonando);
  EXPECT_FALSE(v.Binaurales.visible());
  EXPECT_EQ(s.a.medios.texts(QStringLiteral("music1")), QStringList{QStringLiteral("stop music1")});
}

TEST(Medios, EligeMediosTakesStoredIndexesAndNames) {
  struct Caso {
    const char* guardado;
    int indice;
  };
  // The list is sorted by name: cinco, cuatro, dos, tres, uno.
  const Caso casos[] = {{"7", 0}, {"3", 3}, {"4", 4}, {"-2", 0}, {"uno.mp3", 4},
                        {"dos.mp3", 2}, {"siete.mp3", 0}, {"dos", 0}};
  Sesion s(Medios);
  VentanaPrueba& v = s.w();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.guardado);
    v.op.musica = QString::fromLatin1(c.guardado);
    v.op.video = QString::fromLatin1(c.guardado);
    v.EligeMedios();
    EXPECT_EQ(v.op.indiceMusica, c.indice);
    EXPECT_EQ(v.Tmusic.text(), v.musicas[static_cast<size_t>(c.indice)].nombre);
    EXPECT_EQ(v.op.indiceVideo, 0);
    EXPECT_EQ(v.Tvideo.text(), QStringLiteral("rio"));
  }
  // Empty lists: index 0 and no name.
  Sesion vacia;
  vacia.w().op.musica = QStringLiteral("3");
  vacia.w().EligeMedios();
  EXPECT_EQ(vacia.w().op.indiceMusica, 0);
  EXPECT_TRUE(vacia.w().Tmusic.text().isEmpty());
}

// Installed media names hold blanks ("Theta 6 Hz.wav"): the whole path is opened.
TEST(Medios, APathWithBlanksIsOpenedWhole) {
  Sesion s([](prueba::Instalacion& i) {
    i.escribe(QStringLiteral("Binaural/Theta 6 Hz.wav"), "x");
    i.escribe(QStringLiteral("Music/Andante lento.wav"), "x");
  });
  VentanaPrueba& v = s.w();
  const QString raiz = s.a.inst.raiz();
  v.op.indiceBinaural = 0;
  for (int modo : {1, 2}) {
    SCOPED_TRACE(modo);
    v.op.modoSonido = modo;
    s.a.medios.clear();
    v.CmdInicio_Click();
    const QString archivo = modo == 1 ? QStringLiteral("Binaural/Theta 6 Hz.wav")
                                      : QStringLiteral("Music/Andante lento.wav");
    EXPECT_TRUE(s.a.medios.texts(QStringLiteral("music1"))
                    .contains(QStringLiteral("open music1 ") + raiz + archivo));
    EXPECT_TRUE(s.a.medios.isPlaying(QStringLiteral("music1")));
    s.tecla(key::Escape);
  }
}

// The chosen names stand in front of the panel's row strips: the drawn panel shows them.
TEST(Medios, TheOptionsPanelShowsTheChosenNames) {
  Sesion s(Medios);
  VentanaPrueba& v = s.w();
  v.FrmOpciones.show();
  const auto dibujado = [&v](platform::Label& l) {
    const QImage panel = v.FrmOpciones.grab();
    const QRect caja(static_cast<int>(l.left() / 15), static_cast<int>(l.top() / 15),
                     static_cast<int>(l.width() / 15), static_cast<int>(l.height() / 15));
    const QImage zona = panel.copy(caja);
    if (zona.isNull()) return false;
    for (int y = 0; y < zona.height(); ++y)
      for (int x = 0; x < zona.width(); ++x)
        if (zona.pixel(x, y) != zona.pixel(0, 0)) return true;
    return false;
  };
  ASSERT_EQ(v.Tmusic.text(), QStringLiteral("cinco"));
  EXPECT_TRUE(dibujado(v.Tmusic));
  EXPECT_TRUE(dibujado(v.Tvideo));
  v.ListaMusic.setListIndex(2);
  v.ListaMusic_Click();
  EXPECT_TRUE(dibujado(v.Tmusic));
}

TEST(Medios, ListsChooseWithoutPlaying) {
  Sesion s(Medios);
  VentanaPrueba& v = s.w();
  v.Tmusic_Click();
  EXPECT_TRUE(v.ListaMusic.visible());
  v.ListaMusic.setListIndex(2);
  v.ListaMusic_Click();
  EXPECT_FALSE(v.ListaMusic.visible());
  EXPECT_EQ(v.op.indiceMusica, 2);
  EXPECT_EQ(v.Tmusic.text(), QStringLiteral("dos"));
  v.Tvideo_Click();
  v.ListaVideo.setListIndex(0);
  v.ListaVideo_Click();
  EXPECT_EQ(v.Tvideo.text(), QStringLiteral("rio"));
  EXPECT_TRUE(s.a.medios.calls().empty());
  // A later choice from the stored values (an older result file without media) keeps it.
  v.EligeMedios();
  EXPECT_EQ(v.op.indiceMusica, 2);
  EXPECT_EQ(v.Tmusic.text(), QStringLiteral("dos"));
}

// ---- a program's own rules

TEST(Reglas, AProgramScoresItsOwnTrial) {
  DefinicionPrueba d = DefinicionGaborSimple();
  int vistas = 0;
  // The single-Gabor trial with its own drawing and its own score of an unanswered patch.
  struct Propio : EnsayoGabor {
    Propio(VentanaPrueba& v, int& vistas) : EnsayoGabor(v), vistas(vistas) {}
    void dibuja() override { ++vistas; }
    bool sinRespuesta() override { return true; }
    int& vistas;
  };
  d.sesion.retardoMinimoMs = 1000;
  d.sesion.retardoRangoMs = 1000;
  d.sesion.esperaPreparadoMs = 1000;
  d.sesion.creaEnsayo = [&vistas](VentanaPrueba& v) { return std::make_unique<Propio>(v, vistas); };
  d.sesion.ignoraClicSinRespuesta = true;
  Sesion s({}, d);
  VentanaPrueba& v = s.w();
  v.CmdInicio_Click();
  v.Tablero.mouseDown(Left, 0, 10, 10);  // the box stays until it is clicked itself
  EXPECT_TRUE(v.ses.avisoVisible);
  const qint64 antes = s.a.reloj.msecs();
  s.a.azar.script({0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  v.Aviso[v.ses.modoAviso].click();
  EXPECT_EQ(s.a.reloj.msecs() - antes, 1000);
  EXPECT_EQ(v.ses.retardoMs, 1500);
  v.Tablero.mouseDown(Left, 0, 10, 10);  // ignored in the delay
  EXPECT_EQ(v.ses.presentacion, 1);
  s.aparece();
  EXPECT_EQ(vistas, 1);
  s.a.reloj.advance(200 + 2000);
  EXPECT_EQ(v.ses.aciertos, 1);  // left unanswered: a hit by this program's rule
  EXPECT_LT(v.ses.tamano, 20.0f);
}

// On a display with a frame clock (here frames every 16.667 ms of the virtual clock): the
// patch's onset is the swap of the frame that holds it, it lasts 12 whole frames for 200 ms,
// and the answer is timed from the onset to its click's own timestamp.
TEST(Fotogramas, ThePatchLastsWholeFramesFromItsSwapAndTheAnswerRunsToItsOwnStamp) {
  Sesion s;
  VentanaPrueba& v = s.w();
  platform::VirtualFrameSource frames(s.a.reloj);
  v.tableroSesion.fotogramas.UsaFuente(frames);
  v.CmdInicio_Click();
  ASSERT_TRUE(v.ses.avisoVisible);
  s.a.reloj.advance(1000);  // the refresh rate is measured while the instruction box is read
  const size_t burst = frames.swapTimes().size();
  ASSERT_EQ(burst, 20u);
  v.Aviso[v.ses.modoAviso].click();
  const QImage tableroVacio = v.Tablero.widget()->grab().toImage();

  s.aparece();
  // The delay's first frame, then the patch's.
  ASSERT_EQ(frames.swapTimes().size(), burst + 2);
  const double inicio = frames.swapTimes().back();
  EXPECT_EQ(v.ses.inicio, std::llround(inicio));
  EXPECT_NEAR(std::fmod(inicio, 1000.0 / 60), 0, 1e-6);
  EXPECT_TRUE(frames.visible());
  const QRect caja = v.Pizarra[0].widget()->geometry();
  const QImage patron = v.Pizarra[0].widget()->grab().toImage();
  EXPECT_EQ(frames.shown().pixel(caja.center()), patron.pixel(caja.center() - caja.topLeft()));
  EXPECT_NE(frames.shown().pixel(caja.center()), tableroVacio.pixel(caja.center()));
  // Half a frame before the 12th retrace: the end's swap lands on it.
  EXPECT_EQ(v.Reloj2.interval(), 192);

  s.a.reloj.advance(250);
  const platform::PresentationTimes& t = v.tableroSesion.fotogramas.Ultima();
  EXPECT_EQ(t.framesShown, 12);
  EXPECT_NEAR(t.achievedMs, 200, 1e-6);
  EXPECT_EQ(t.missedFrames, 0);
  EXPECT_FALSE(frames.visible());
  EXPECT_EQ(frames.shown().pixel(caja.center()), tableroVacio.pixel(caja.center()));
  ASSERT_TRUE(v.ses.ventanaRespuesta);

  // The click reaches the handler 120 ms after it was made.
  const qint64 pulsado = v.ses.inicio + 333;
  s.a.reloj.advanceTo(pulsado + 120);
  QMouseEvent clic(QEvent::MouseButtonPress, QPointF(40, 40), QPointF(40, 40), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  clic.setTimestamp(static_cast<quint64>(pulsado));
  QApplication::sendEvent(v.Tablero.widget(), &clic);
  EXPECT_FALSE(v.ses.ventanaRespuesta);
  EXPECT_EQ(v.ses.respuestas, 1);
  EXPECT_DOUBLE_EQ(v.ses.sumaTiempos, 0.333);
}

}  // namespace
}  // namespace veq
