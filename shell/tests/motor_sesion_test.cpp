// The session engine on its own, on the virtual clock and a scripted random source, with a view
// that writes down what it is asked to show and a trial scripted case by case: the phases of a
// session, where a click lands in each phase, blocks and rests, the pause, a trial of two
// answers, a trial that ends its own presentation, and the instants the presentation gives.
#include "shell/motor_sesion.h"

#include "platform/clock.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <deque>

namespace veq {
namespace {

// What the engine asked for, one word per call.
struct Vista : VistaSesion {
  QStringList pasos;
  bool conVideo = true;
  void ocultaAviso() override { pasos << QStringLiteral("ocultaAviso"); }
  void muestraAviso() override { pasos << QStringLiteral("muestraAviso"); }
  void empiezanPresentaciones() override { pasos << QStringLiteral("empiezan"); }
  void muestraPreparado() override { pasos << QStringLiteral("preparado"); }
  void quitaPreparado() override {}
  void esperaEstimulo() override { pasos << QStringLiteral("retardo"); }
  void clicEnTablero() override {}
  void senala(bool acierto) override { pasos << (acierto ? QStringLiteral("A") : QStringLiteral("F")); }
  void muestraCuenta(const EstadoMotor& e) override {
    pasos << QStringLiteral("%1/%2").arg(e.presentacion).arg(e.N);
  }
  void ocultaEstimulo() override {}
  void empiezaDescanso() override { pasos << QStringLiteral("descanso"); }
  bool muestraDescanso() override { return conVideo; }
  void terminaDescanso(bool porTiempo) override {
    pasos << (porTiempo ? QStringLiteral("finDescanso") : QStringLiteral("cortaDescanso"));
  }
  void terminaSesion() override { pasos << QStringLiteral("fin"); }
  void daFoco() override {}
};

// The onset a given number of milliseconds after the call (a frame to come), and answers
// stamped with the instant the test gives them.
struct Presentacion : PresentacionEstimulo {
  qint64 retrasoOnset = 0;
  qint64 instante = -1;  // -1: the clock now
  int ocultas = 0;
  qint64 muestra() override { return platform::clock().msecs() + retrasoOnset; }
  void oculta() override { ++ocultas; }
  qint64 instanteRespuesta() override { return instante >= 0 ? instante : platform::clock().msecs(); }
};

// A trial whose stimulus is a number and whose answers are right on button 1; `respuestasPorEnsayo`
// answers make one trial.
struct Ensayo : EnsayoSesion {
  int respuestasPorEnsayo = 1;
  bool conTiempo = true;
  bool descansaSiempre = false;
  TrasPausa tras = TrasPausa::MismoEstimulo;
  bool aciertoSinRespuesta = false;
  bool cadaRespuesta = false;  // every answer scored on its own (button 1 a hit)
  std::vector<bool> senales;   // what trasSenal was told
  int elegidos = 0, dibujados = 0, contados = 0, retirados = 0;
  std::vector<int> botones;  // the answers of the trial in progress
  std::vector<Respuesta> todas;

  void elige() override {
    ++elegidos;
    botones.clear();
  }
  void dibuja() override { ++dibujados; }
  Desenlace responde(const Respuesta& r) override {
    todas.push_back(r);
    botones.push_back(r.boton);
    if (cadaRespuesta) {
      if (r.boton == 9) {  // no answer to this stimulus
        botones.pop_back();
        return Desenlace::Ignora();
      }
      if (static_cast<int>(botones.size()) < respuestasPorEnsayo) return Desenlace::Sigue(r.boton == 1);
      return r.boton == 1;
    }
    if (static_cast<int>(botones.size()) < respuestasPorEnsayo) return Desenlace::Sigue();
    for (int b : botones)
      if (b != 1) return false;
    return true;
  }
  bool sinRespuesta() override { return aciertoSinRespuesta; }
  void retira() override { ++retirados; }
  void trasContar(bool) override { ++contados; }
  bool presentacionConTiempo() const override { return conTiempo; }
  bool descansaTrasBloque(const EstadoMotor& e) const override {
    return descansaSiempre || EnsayoSesion::descansaTrasBloque(e);
  }
  TrasPausa trasPausa() const override { return tras; }
  bool puntuaCadaRespuesta() const override { return cadaRespuesta; }
  void trasSenal(bool acierto) override { senales.push_back(acierto); }
};

struct Banco {
  platform::VirtualClock reloj;
  platform::ScopedClock guardaReloj{reloj};
  platform::Random azar{3};
  platform::ScopedRandom guardaAzar{azar};
  EstadoMotor estado;
  Vista vista;
  Presentacion presentacion;
  Ensayo ensayo;
  MotorSesion motor{estado, vista, presentacion};
  ParametrosSesion p;

  Banco() {
    p.N = 4;
    p.largoBloque = 2;
    p.tiempoPresentacion = 0.2;
    p.tiempoEspera = 2;
    p.tiempoDescanso = 12;
  }
  // Start and the click on the instruction box; the delay drawn is minimo + rango / 2.
  void empieza() {
    motor.Inicia(p, ensayo);
    motor.EsperaAviso();
    azar.script({0.5f});
    motor.CierraAviso();
  }
  // To the onset.
  void aparece() {
    ASSERT_TRUE(motor.Reloj1.enabled());
    reloj.advance(estado.retardoMs);
    ASSERT_TRUE(estado.ventanaRespuesta);
  }
  void clic(int boton) { motor.ClicTablero(boton, 100, 200); }
};

TEST(Motor, ASessionRunsItsPhasesAndRestsBetweenBlocks) {
  Banco b;
  b.empieza();
  EXPECT_EQ(b.reloj.blockedMsecs(), 1500);  // "Preparado" holds the screen
  EXPECT_EQ(b.estado.retardoMs, 2000);      // 1000 + 2000 × 0.5
  EXPECT_EQ(b.motor.Reloj2.interval(), 200);
  EXPECT_EQ(b.motor.Espera.interval(), 2000);
  EXPECT_EQ(b.motor.FinDescanso.interval(), 12000);
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    b.aparece();
    EXPECT_TRUE(b.motor.Reloj2.enabled());
    b.reloj.advance(150);
    b.clic(1);
    if (n == 2) {
      ASSERT_TRUE(b.estado.descanso);
      b.reloj.advance(10);
      EXPECT_TRUE(b.motor.RVideo.enabled());
      EXPECT_TRUE(b.motor.FinDescanso.running());
      b.reloj.advance(12000);
      EXPECT_FALSE(b.estado.descanso);
      EXPECT_FALSE(b.motor.RVideo.enabled());
    }
  }
  EXPECT_FALSE(b.motor.activa());
  EXPECT_EQ(b.reloj.activeTimerCount(), 0);
  EXPECT_EQ(b.estado.aciertos, 4);
  EXPECT_EQ(b.estado.respuestas, 4);
  EXPECT_NEAR(b.estado.sumaTiempos, 0.6, 1e-9);
  EXPECT_EQ(b.ensayo.dibujados, 4);
  EXPECT_EQ(b.ensayo.contados, 3);  // not after the last one
  EXPECT_EQ(b.vista.pasos.join(QLatin1Char(' ')),
            QStringLiteral("ocultaAviso empiezan preparado retardo A 1/4 preparado retardo "
                           "A 2/4 descanso finDescanso preparado retardo A 3/4 preparado retardo "
                           "A 4/4 fin"));
}

// A click in each phase of a presentation, with and without the rule that ignores clicks
// while no answer is awaited.
TEST(Motor, AClickActsByThePhaseItLandsIn) {
  enum Fase { Aviso, Retardo, Presentacion, Espera, Descanso };
  struct Caso {
    const char* nombre;
    Fase fase;
    bool ignora;
    int presentacion;  // the counter after the click
    int aciertos, fallos, respuestas;
    bool descanso, retardo;  // after the click: a rest, a delay running
  };
  const Caso casos[] = {
      {"box: the presentations begin", Aviso, false, 1, 0, 0, 0, false, true},
      {"box, ignored", Aviso, true, 1, 0, 0, 0, false, false},
      {"delay: counted unscored", Retardo, false, 2, 0, 0, 0, false, true},
      {"delay, ignored", Retardo, true, 1, 0, 0, 0, false, true},
      {"presentation: a hit", Presentacion, false, 2, 1, 0, 1, false, true},
      {"answer wait: a hit", Espera, true, 2, 1, 0, 1, false, true},
      {"rest: ends it", Descanso, false, 2, 1, 0, 1, false, true},
      {"rest: ends it, also when ignoring", Descanso, true, 2, 1, 0, 1, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Banco b;
    b.p.ignoraClicSinRespuesta = c.ignora;
    b.p.largoBloque = c.fase == Descanso ? 1 : 5;
    b.motor.Inicia(b.p, b.ensayo);
    b.motor.EsperaAviso();
    if (c.fase != Aviso) {
      b.motor.CierraAviso();
      if (c.fase != Retardo) b.aparece();
      if (c.fase == Espera) b.reloj.advance(200);
      if (c.fase == Descanso) {
        b.clic(1);
        ASSERT_TRUE(b.estado.descanso);
      }
    }
    b.clic(1);
    EXPECT_EQ(b.estado.presentacion, c.presentacion);
    EXPECT_EQ(b.estado.aciertos, c.aciertos);
    EXPECT_EQ(b.estado.fallos, c.fallos);
    EXPECT_EQ(b.estado.respuestas, c.respuestas);
    EXPECT_EQ(b.estado.descanso, c.descanso);
    EXPECT_EQ(b.motor.Reloj1.enabled(), c.retardo);
    EXPECT_FALSE(b.estado.ventanaRespuesta);
  }
}

TEST(Motor, ATimeoutIsScoredByTheTrialAndTheDelayFollowsItsDraw) {
  struct Caso {
    bool aciertoSinRespuesta;
    int minimo, rango;
    float azar;
    int retardo;
  };
  const Caso casos[] = {{false, 1000, 2000, 0.25f, 1500}, {true, 1000, 1000, 0.5f, 1500}, {false, 0, 0, 0.9f, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.retardo);
    Banco b;
    b.ensayo.aciertoSinRespuesta = c.aciertoSinRespuesta;
    b.p.retardoMinimoMs = c.minimo;
    b.p.retardoRangoMs = c.rango;
    b.motor.Inicia(b.p, b.ensayo);
    b.motor.EsperaAviso();
    b.azar.script({c.azar});
    b.motor.CierraAviso();
    EXPECT_EQ(b.estado.retardoMs, c.retardo);
    // No delay: the stimulus is up at once.
    EXPECT_EQ(b.estado.ventanaRespuesta, c.retardo == 0);
    b.reloj.advance(c.retardo + 200);
    EXPECT_EQ(b.presentacion.ocultas, 1);
    EXPECT_TRUE(b.motor.Espera.running());
    b.reloj.advance(1999);
    EXPECT_EQ(b.estado.presentacion, 1);
    b.reloj.advance(1);
    EXPECT_EQ(b.estado.presentacion, 2);
    EXPECT_EQ(b.estado.aciertos, c.aciertoSinRespuesta ? 1 : 0);
    EXPECT_EQ(b.estado.fallos, c.aciertoSinRespuesta ? 0 : 1);
    EXPECT_EQ(b.estado.respuestas, 0);
  }
}

// The trial takes two answers: the first leaves the stimulus, its timer and the answer window
// as they were; the second ends the trial, timed from the onset.
TEST(Motor, ATrialOfTwoAnswersEndsOnItsSecondAnswer) {
  struct Caso {
    const char* nombre;
    int primera, segunda;  // buttons; 0: no second answer
    qint64 segundaEn;      // ms after the onset
    int aciertos, fallos, respuestas;
    double tiempo;
  };
  const Caso casos[] = {
      {"both right, in the presentation", 1, 1, 150, 1, 0, 1, 0.15},
      {"both right, the second in the wait", 1, 1, 900, 1, 0, 1, 0.9},
      {"one wrong", 2, 1, 300, 0, 1, 1, 0.3},
      {"the second never comes", 1, 0, 0, 0, 1, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Banco b;
    b.ensayo.respuestasPorEnsayo = 2;
    b.empieza();
    b.aparece();
    const qint64 onset = b.reloj.msecs();
    b.reloj.advance(100);
    b.clic(c.primera);
    EXPECT_TRUE(b.estado.ventanaRespuesta);
    EXPECT_EQ(b.estado.presentacion, 1);
    EXPECT_TRUE(b.motor.Reloj2.enabled());
    EXPECT_EQ(b.reloj.nextDeadline(), onset + 200);  // the presentation time is not restarted
    if (c.segunda != 0) {
      b.reloj.advanceTo(onset + c.segundaEn);
      ASSERT_TRUE(b.estado.ventanaRespuesta);
      b.motor.ClicEstimulo(0, c.segunda, 5, 5);
      EXPECT_EQ(b.ensayo.todas.back().caja, 0);
    } else {
      b.reloj.advance(100 + 2000);
    }
    EXPECT_FALSE(b.estado.ventanaRespuesta);
    EXPECT_EQ(b.estado.presentacion, 2);
    EXPECT_EQ(b.estado.aciertos, c.aciertos);
    EXPECT_EQ(b.estado.fallos, c.fallos);
    EXPECT_EQ(b.estado.respuestas, c.respuestas);
    EXPECT_NEAR(b.estado.sumaTiempos, c.tiempo, 1e-9);
    EXPECT_FALSE(b.motor.Espera.enabled());
    EXPECT_TRUE(b.motor.Reloj1.enabled());  // the next presentation's delay
  }
}

TEST(Motor, ATrialThatScoresEveryAnswerCountsAndSignalsEachOne) {
  Banco b;
  b.ensayo.respuestasPorEnsayo = 3;
  b.ensayo.cadaRespuesta = true;
  b.p.tiempoPresentacion = 0;
  b.p.tiempoEspera = 0;
  b.ensayo.conTiempo = false;
  b.empieza();
  b.aparece();
  b.clic(9);  // ignored: nothing counts, nothing is signalled
  b.clic(1);
  b.clic(2);
  // The trial is still on: two answers counted and signalled, no trial time yet.
  EXPECT_EQ(b.estado.presentacion, 1);
  EXPECT_EQ(b.estado.aciertos, 1);
  EXPECT_EQ(b.estado.fallos, 1);
  EXPECT_EQ(b.estado.respuestas, 0);
  EXPECT_EQ(b.ensayo.senales, (std::vector<bool>{true, false}));
  b.reloj.advance(700);
  b.clic(1);
  // The third answer ends the trial: counted once more, its time from the onset.
  EXPECT_EQ(b.estado.presentacion, 2);
  EXPECT_EQ(b.estado.aciertos, 2);
  EXPECT_EQ(b.estado.fallos, 1);
  EXPECT_EQ(b.estado.respuestas, 1);
  EXPECT_NEAR(b.estado.sumaTiempos, 0.7, 1e-9);
  EXPECT_EQ(b.vista.pasos.filter(QRegularExpression(QStringLiteral("^[AF]$"))).join(QString()),
            QStringLiteral("AFA"));
}

TEST(Motor, APauseStopsThePhaseAndItsEndStartsItAgain) {
  enum Fase { Aviso, Retardo, Espera, Descanso };
  struct Caso {
    const char* nombre;
    Fase fase;
    EnsayoSesion::TrasPausa tras;
    // After the end of the pause: the box back, the same delay, a new presentation, the rest.
    bool aviso, retardo, descanso;
    int elegidos;
  };
  using T = EnsayoSesion::TrasPausa;
  const Caso casos[] = {
      {"before the first presentation", Aviso, T::MismoEstimulo, true, false, false, 0},
      {"in the delay", Retardo, T::MismoEstimulo, false, true, false, 1},
      {"in the answer wait", Espera, T::MismoEstimulo, false, true, false, 1},
      {"in the answer wait, a new presentation", Espera, T::NuevaPresentacion, false, true, false, 2},
      {"in a rest", Descanso, T::NuevaPresentacion, false, false, true, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Banco b;
    b.ensayo.tras = c.tras;
    b.p.largoBloque = 1;
    b.motor.Inicia(b.p, b.ensayo);
    b.motor.EsperaAviso();
    if (c.fase != Aviso) {
      b.motor.CierraAviso();
      if (c.fase == Espera) {
        b.aparece();
        b.reloj.advance(500);
      }
      if (c.fase == Descanso) {
        b.aparece();
        b.clic(1);
        b.reloj.advance(10 + 5000);
      }
    }
    const int retardo = b.estado.retardoMs;
    b.vista.pasos.clear();
    b.motor.Pausa(PausaAyuda);
    b.motor.Pausa(PausaPantalla);
    EXPECT_FALSE(b.estado.ventanaRespuesta);
    b.reloj.advance(60000);
    EXPECT_EQ(b.estado.aciertos + b.estado.fallos, c.fase == Descanso ? 1 : 0);
    b.clic(1);  // no click is taken while paused
    b.motor.Reanuda(PausaAyuda);
    EXPECT_EQ(b.reloj.activeTimerCount(), 0);  // the other reason still holds it
    b.motor.Reanuda(PausaPantalla);
    EXPECT_EQ(b.vista.pasos.contains(QStringLiteral("muestraAviso")), c.aviso);
    EXPECT_EQ(b.motor.Reloj1.enabled(), c.retardo);
    if (c.retardo && c.tras == T::MismoEstimulo) {
      EXPECT_EQ(b.motor.Reloj1.interval(), retardo);
    }
    EXPECT_EQ(b.motor.RDescanso.enabled(), c.descanso);
    EXPECT_EQ(b.ensayo.elegidos, c.elegidos);
    if (c.descanso) {
      // The rest begins again with its full time.
      b.reloj.advance(10 + 11999);
      EXPECT_TRUE(b.estado.descanso);
      b.reloj.advance(1);
      EXPECT_FALSE(b.estado.descanso);
    }
  }
}

// A trial without a presentation time ends its presentation itself; with its own rule a block
// rests also with a rest time of 0, until a click.
TEST(Motor, ATrialEndsItsOwnPresentationAndRestsWithoutARestTime) {
  Banco b;
  b.ensayo.conTiempo = false;
  b.ensayo.descansaSiempre = true;
  b.p.largoBloque = 1;
  b.p.tiempoDescanso = 0;
  b.empieza();
  b.aparece();
  EXPECT_FALSE(b.motor.Reloj2.enabled());
  b.reloj.advance(60000);
  EXPECT_EQ(b.estado.presentacion, 1);
  b.motor.IniciaEspera();
  b.reloj.advance(2000);
  EXPECT_EQ(b.estado.fallos, 1);
  EXPECT_EQ(b.presentacion.ocultas, 0);  // the stimulus stayed as it was
  ASSERT_TRUE(b.estado.descanso);
  b.reloj.advance(60000);
  EXPECT_TRUE(b.estado.descanso);
  b.clic(1);
  EXPECT_FALSE(b.estado.descanso);
  EXPECT_TRUE(b.vista.pasos.contains(QStringLiteral("cortaDescanso")));
}

// The onset and the answer's instant come from the presentation: a stimulus shown at the next
// frame, an answer stamped by its input event.
TEST(Motor, ResponseTimesRunFromThePresentationsOnsetToTheAnswersInstant) {
  Banco b;
  b.presentacion.retrasoOnset = 17;
  b.empieza();
  b.aparece();
  EXPECT_EQ(b.estado.inicio, b.reloj.msecs() + 17);
  b.reloj.advance(400);
  b.presentacion.instante = b.estado.inicio + 250;  // the event came before it was handled
  b.clic(1);
  EXPECT_NEAR(b.estado.sumaTiempos, 0.25, 1e-9);
  EXPECT_EQ(b.ensayo.todas.back().instante, b.estado.inicio + 250);
}

TEST(Motor, InterruptAndEndLeaveNothingPending) {
  for (bool enDescanso : {false, true}) {
    SCOPED_TRACE(enDescanso);
    Banco b;
    b.p.largoBloque = 1;
    b.empieza();
    b.aparece();
    if (enDescanso) {
      b.clic(1);
      b.reloj.advance(10);
    }
    b.motor.Pausa(PausaPantalla);
    b.motor.Interrumpe();
    EXPECT_TRUE(b.motor.activa());
    EXPECT_EQ(b.estado.pausa, 0u);
    EXPECT_FALSE(b.estado.descanso);
    b.motor.Termina();
    EXPECT_FALSE(b.motor.activa());
    EXPECT_EQ(b.reloj.activeTimerCount(), 0);
    b.reloj.advance(60000);
    b.clic(1);
    b.motor.Reanuda(PausaPantalla);
    EXPECT_EQ(b.reloj.activeTimerCount(), 0);
    EXPECT_EQ(b.estado.presentacion, enDescanso ? 2 : 1);
  }
}

}  // namespace
}  // namespace veq
