// The threshold run on its own, on the virtual clock with a scripted random source and a view
// that writes down what the board is asked to show: the ramp's levels and their times, the
// waiting time, misses, stop, the re-measure filters, pause, training passes and their counts,
// the training time across midnight.
#include "programs/threshold_field/motor_umbral.h"

#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <QList>
#include <algorithm>
#include <vector>

namespace veq {
namespace {

namespace key = platform::key;

struct Disco {
  qint64 ms;
  QPoint centro;
  ColorRGB color;
};

struct Vista : VistaUmbral {
  std::vector<Disco> discos;
  std::vector<QRect> borrados;
  std::vector<int> puntos;  // the points whose ramp started, in order
  std::vector<std::array<int, 3>> mensajes;
  std::vector<FinUmbral> fines;
  bool pulse = false, ayudaVisible = false;
  int oscura = 0, puntero = 0, tableros = 0;

  void preparaTablero() override { ++tableros; }
  void disco(const QPoint& c, int, const ColorRGB& color) override {
    discos.push_back({platform::clock().msecs(), c, color});
  }
  void borra(const QRect& r) override { borrados.push_back(r); }
  void muestraPulse(bool v) override { pulse = v; }
  void ayuda(bool v) override { ayudaVisible = v; }
  void pantallaOscura() override { ++oscura; }
  void alternaPuntero() override { ++puntero; }
  void mensaje(int a, int b, int c) override { mensajes.push_back({a, b, c}); }
  void punto(int, int p) override { puntos.push_back(p); }
  void termina(FinUmbral f) override { fines.push_back(f); }
};

// r for step i of a shuffle of n that swaps i with itself, so the order stays 1..n.
QList<float> Identidad(int n) {
  QList<float> l;
  for (int i = 1; i <= n; ++i) l << (static_cast<float>(i) - 0.5f) / static_cast<float>(n);
  return l;
}

struct Banco {
  platform::VirtualClock reloj;
  platform::ScopedClock guardaReloj{reloj};
  platform::Random azar{3};
  platform::ScopedRandom guardaAzar{azar};
  MedidasUmbral m;
  Vista vista;
  MotorUmbral motor{m, vista};
  ConfigUmbral c;

  explicit Banco(Cuadricula g = {3, 1}, const QDateTime& pared = QDateTime()) : reloj(pared) {
    m.Redimensiona(g);
    c.alto = 16200;
    c.ancho = 16200 * g.columnas / g.filas;
  }
  // Both shuffles of the start keep the order 1..N; every later draw is `resto`.
  void enOrden(float resto = 0) {
    azar.script(Identidad(m.puntos()) + Identidad(m.puntos()));
    QList<float> l;
    for (int i = 0; i < 500; ++i) l << resto;
    azar.script(l);
  }
  void siempre(float v) {
    QList<float> l;
    for (int i = 0; i < 1000; ++i) l << v;
    azar.script(l);
  }
  QPoint centro(int p) const { return CentroPunto(p, motor.mitad(), m.cuadricula); }
  void clicEn(int p) { motor.Clic(centro(p).x(), centro(p).y()); }
  int nivel(int p) const { return m.nivel[size_t(p - 1)]; }
};

TEST(MotorUmbral, ClickRecordsTheLevelOnShow) {
  struct Caso {
    float presentacion;
    qint64 clic;  // ms after the start
    int nivel;    // recorded; -1: the click is ignored
  };
  const Caso casos[] = {
      {9, 817, -1},  {9, 818, 1},   {9, 1636, 2},  {9, 5 * 818, 5},  {9, 14 * 818, 14},
      {9, 15 * 818 - 1, 14}, {9, 15 * 818, 15}, {9, 15 * 818 + 2999, 15},
      {0, 99, -1},   {0, 100, 11},  {0, 400, 14},  {0, 499, 14},    {0, 500, 15},
      {2.2f, 200, 1}, {2.2f, 1400, 7},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << k.presentacion << " s, click at " << k.clic);
    Banco b;
    b.enOrden();
    b.c.presentacion = k.presentacion;
    ASSERT_EQ(b.motor.Inicia(b.c), InicioUmbral::Arranca);
    b.reloj.advance(k.clic);
    b.clicEn(1);
    if (k.nivel < 0) {
      EXPECT_TRUE(b.motor.Pulso.running());  // the ramp goes on
      EXPECT_EQ(b.nivel(1), 0);
    } else {
      EXPECT_EQ(b.nivel(1), k.nivel);
      EXPECT_TRUE(b.motor.Retardo.running());
      EXPECT_FALSE(b.motor.esperaRespuesta());
    }
  }
}

TEST(MotorUmbral, RampStepsKeepToTheirTimesAndAMissRecordsZero) {
  Banco b;
  b.enOrden();
  ASSERT_EQ(b.motor.Inicia(b.c), InicioUmbral::Arranca);
  EXPECT_EQ(b.motor.intervaloPulso(), 818);
  b.reloj.advance(818);
  ASSERT_EQ(b.vista.discos.size(), 1u);
  EXPECT_EQ(b.vista.discos[0].color, b.motor.escala().colores[1]);
  EXPECT_EQ(b.vista.discos[0].centro, b.centro(1));
  // A tick that comes late draws the level due at its moment; the next one keeps to the ramp's
  // own times, not to the late tick's.
  b.reloj.waitBlocking(1000);
  b.reloj.advance(0);
  EXPECT_EQ(b.motor.nivel(), 2);
  EXPECT_EQ(b.vista.discos.back().ms, 1818);
  b.reloj.advanceTo(3 * 818 - 1);
  EXPECT_EQ(b.motor.nivel(), 2);
  b.reloj.advanceTo(3 * 818);
  EXPECT_EQ(b.motor.nivel(), 3);
  b.reloj.advanceTo(14 * 818);
  EXPECT_EQ(b.motor.nivel(), 14);
  EXPECT_EQ(b.vista.discos.back().color, b.c.colores.blanco);
  b.reloj.advanceTo(15 * 818);  // the waiting time
  EXPECT_EQ(b.motor.nivel(), 15);
  EXPECT_TRUE(b.motor.Espera.running());
  b.reloj.advance(2999);
  EXPECT_TRUE(b.motor.esperaRespuesta());
  b.reloj.advance(1);  // no answer: missed
  EXPECT_FALSE(b.motor.esperaRespuesta());
  EXPECT_EQ(b.nivel(1), 0);
  b.clicEn(1);  // a click during the delay changes nothing
  EXPECT_TRUE(b.motor.Retardo.running());
  b.reloj.advance(500);  // the delay of r = 0
  EXPECT_TRUE(b.m.presentado[0]);
  EXPECT_EQ(b.vista.puntos, (std::vector<int>{1, 2}));
}

TEST(MotorUmbral, EveryCellOnceInShuffledOrderThenTheMap) {
  // r = 0 for every draw: each shuffle swaps every position with the first.
  Banco b({4, 1});
  b.siempre(0);
  b.c.presentacion = 0;
  b.c.espera = 1;
  ASSERT_EQ(b.motor.Inicia(b.c), InicioUmbral::Arranca);
  EXPECT_EQ(b.m.orden, (std::vector<int>{4, 1, 2, 3}));
  // Seen at level 12, missed, seen during the waiting time, seen at level 11.
  b.reloj.advance(200);
  b.clicEn(4);
  b.reloj.advance(500);
  b.reloj.advance(500 + 1000);
  b.reloj.advance(500);
  b.reloj.advance(600);
  b.clicEn(2);
  b.reloj.advance(500);
  b.reloj.advance(100);
  b.clicEn(3);
  b.reloj.advance(500);
  EXPECT_EQ(b.vista.puntos, (std::vector<int>{4, 1, 2, 3}));
  EXPECT_EQ(b.m.nivel, (std::vector<int>{0, 15, 11, 12}));
  EXPECT_EQ(b.m.presentado, (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(b.vista.fines, (std::vector<FinUmbral>{FinUmbral::Completa}));
  EXPECT_FALSE(b.motor.enCurso());
  EXPECT_FALSE(b.m.memoriaLimpia);
  EXPECT_TRUE(b.m.sinGrabar);
  EXPECT_EQ(b.reloj.activeTimerCount(), 0);
  const ResumenUmbral r = CuentaResultados(b.m, b.motor.escala());
  EXPECT_EQ(r.vistos, 3);
  EXPECT_EQ(r.fallados, 1);
  EXPECT_EQ(r.faltan, 0);

  // A seeded source: each of the 60 cells of a 10 x 6 grid exactly once.
  Banco g({10, 6});
  g.c.presentacion = 0;
  g.motor.Inicia(g.c);
  for (int i = 0; i < 60; ++i) g.reloj.advance(500 + 3000 + 1000);
  std::vector<int> vistos = g.vista.puntos;
  std::sort(vistos.begin(), vistos.end());
  std::vector<int> todos(60);
  for (int i = 0; i < 60; ++i) todos[size_t(i)] = i + 1;
  EXPECT_EQ(vistos, todos);
  EXPECT_NE(g.vista.puntos, todos);
  EXPECT_EQ(g.vista.fines, (std::vector<FinUmbral>{FinUmbral::Completa}));
}

TEST(MotorUmbral, EscOrEnterStopLeavingTheRestMissing) {
  for (int tecla : {key::Escape, key::Enter}) {
    Banco b;
    b.enOrden();
    b.motor.Inicia(b.c);
    b.reloj.advance(5 * 818);
    b.clicEn(1);
    b.reloj.advance(500 + 3 * 818);  // the second point at level 3
    EXPECT_TRUE(b.motor.Tecla(tecla));
    EXPECT_EQ(b.vista.fines, (std::vector<FinUmbral>{FinUmbral::Detenida}));
    EXPECT_EQ(b.reloj.activeTimerCount(), 0);
    b.clicEn(2);  // later clicks do nothing
    b.reloj.advance(60000);
    EXPECT_EQ(b.m.nivel, (std::vector<int>{5, 0, 0}));
    EXPECT_EQ(b.m.presentado, (std::vector<bool>{true, false, false}));
    const ResumenUmbral r = CuentaResultados(b.m, b.motor.escala());
    EXPECT_EQ((std::array<int, 3>{r.vistos, r.fallados, r.faltan}), (std::array<int, 3>{1, 0, 2}));
    EXPECT_FALSE(b.motor.Tecla(key::Space));
  }
}

TEST(MotorUmbral, CheckTargetCountsOnlyClicksInTheShownCell) {
  Banco b({2, 1});
  b.enOrden();
  b.c.marcaBlanco = true;
  b.motor.Inicia(b.c);
  b.reloj.advance(818);
  const QPoint c1 = b.centro(1);
  b.motor.Clic(c1.x() + b.motor.mitad().hw, c1.y() - b.motor.mitad().hh);  // on the cell's corner
  EXPECT_EQ(b.nivel(1), 1);
  b.reloj.advance(500 + 2 * 818);
  b.clicEn(1);  // the other point's cell
  EXPECT_EQ(b.nivel(2), 0);
  b.reloj.advance(500);
  EXPECT_EQ(b.m.presentado, (std::vector<bool>{true, true}));
  EXPECT_EQ(CuentaResultados(b.m, b.motor.escala()).fallados, 1);
}

TEST(MotorUmbral, ResultsInMemoryAskWhatToMeasure) {
  struct Caso {
    std::vector<int> niveles;
    std::vector<bool> presentados;
    int mensaje;
    bool borrar;
    std::vector<int> medidos;  // the points that get a ramp after "SI"
  };
  const Caso casos[] = {
      {{5, 0, 0, 0}, {true, true, false, false}, 16, false, {3, 4}},
      {{5, 0, 7, 0}, {true, true, true, true}, 17, false, {2, 4}},
      {{5, 1, 7, 15}, {true, true, true, true}, 19, true, {1, 2, 3, 4}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.mensaje);
    Banco b({4, 1});
    b.m.nivel = k.niveles;
    b.m.presentado = k.presentados;
    b.m.marca[0] = true;
    b.m.memoriaLimpia = false;
    b.enOrden();
    b.azar.clearScript();
    QList<float> l = Identidad(4) + Identidad(4) + Identidad(4);  // a clear reshuffles
    for (int i = 0; i < 100; ++i) l << 0.0f;
    b.azar.script(l);
    ASSERT_EQ(b.motor.Inicia(b.c), InicioUmbral::Pregunta);
    ASSERT_TRUE(b.motor.pregunta());
    EXPECT_EQ(b.motor.pregunta()->mensaje, k.mensaje);
    EXPECT_EQ(b.motor.pregunta()->borrarAntes, k.borrar);
    EXPECT_EQ(b.vista.tableros, 0);
    b.motor.Confirma();
    for (int i = 0; i < 4; ++i) b.reloj.advance(15 * 818 + 3000 + 500);
    EXPECT_EQ(b.vista.puntos, k.medidos);
    EXPECT_EQ(b.vista.fines, (std::vector<FinUmbral>{FinUmbral::Completa}));
    if (k.borrar) {
      EXPECT_FALSE(b.m.marca[0]);  // the marks go with the results
    }
  }

  // "Cancela": nothing starts and the preview follows the rows again.
  Banco b;
  b.m.memoriaLimpia = false;
  b.enOrden();
  ASSERT_EQ(b.motor.Inicia(b.c), InicioUmbral::Pregunta);
  b.motor.Cancela();
  EXPECT_FALSE(b.motor.enCurso());
  EXPECT_EQ(b.reloj.activeTimerCount(), 0);
  EXPECT_TRUE(b.vista.puntos.empty());
}

TEST(MotorUmbral, PauseAndResume) {
  // During a ramp: the target goes; on resuming a later point starts from level 1.
  Banco b;
  b.enOrden(0.5f);  // the swap on resuming takes the second of the two later positions
  b.motor.Inicia(b.c);
  b.reloj.advance(3 * 818);
  EXPECT_TRUE(b.motor.Tecla(key::Space));
  EXPECT_TRUE(b.motor.pausada());
  EXPECT_TRUE(b.vista.pulse);
  EXPECT_EQ(b.reloj.activeTimerCount(), 0);
  b.clicEn(1);  // no answer while paused
  EXPECT_EQ(b.nivel(1), 0);
  b.reloj.advance(10000);
  EXPECT_TRUE(b.motor.Tecla(key::Space));
  EXPECT_FALSE(b.vista.pulse);
  EXPECT_EQ(b.m.orden, (std::vector<int>{3, 2, 1}));
  b.reloj.advance(818);
  b.clicEn(3);
  EXPECT_EQ(b.nivel(3), 1);
  EXPECT_EQ(b.vista.puntos, (std::vector<int>{1, 3}));

  // During the delay: it runs again in full. F1 pauses and resumes with the help slide.
  b.reloj.advance(100);
  EXPECT_TRUE(b.motor.Tecla(key::F1));
  EXPECT_TRUE(b.vista.ayudaVisible);
  EXPECT_TRUE(b.motor.pausada());
  b.reloj.advance(5000);
  EXPECT_TRUE(b.motor.Tecla(key::F1));
  EXPECT_FALSE(b.vista.ayudaVisible);
  b.reloj.advance(799);  // r = 0.5: 800 ms
  EXPECT_EQ(b.vista.puntos.size(), 2u);
  b.reloj.advance(1);
  EXPECT_EQ(b.vista.puntos, (std::vector<int>{1, 3, 2}));

  // Point 1, the only later one, takes point 2's place; at the last position the same point
  // starts again.
  b.reloj.advance(2 * 818);
  b.motor.Tecla(key::Space);
  b.motor.Tecla(key::Space);
  EXPECT_EQ(b.m.orden, (std::vector<int>{3, 1, 2}));
  b.reloj.advance(818);
  b.clicEn(1);
  b.reloj.advance(800 + 818);
  b.motor.Tecla(key::Space);
  b.motor.Tecla(key::Space);
  EXPECT_EQ(b.vista.puntos, (std::vector<int>{1, 3, 2, 1, 2, 2}));
  b.reloj.advance(818);
  EXPECT_EQ(b.motor.nivel(), 1);

  // F3 and F5 go to the window; the run goes on.
  EXPECT_TRUE(b.motor.Tecla(key::F3));
  EXPECT_TRUE(b.motor.Tecla(key::F5));
  EXPECT_EQ(b.vista.puntero, 1);
  EXPECT_EQ(b.vista.oscura, 1);
  EXPECT_TRUE(b.motor.Pulso.running());
  EXPECT_FALSE(b.motor.Tecla(key::A));
}

TEST(MotorUmbral, PauseInAFilteredRunResumesOnAPointTheRunMeasures) {
  Banco b({4, 1});
  b.m.presentado = {true, false, true, false};
  b.m.nivel = {3, 0, 4, 0};
  b.m.memoriaLimpia = false;
  b.enOrden(0.1f);  // of positions 3 and 4 this would be 3, whose point was measured
  ASSERT_EQ(b.motor.Inicia(b.c), InicioUmbral::Pregunta);
  b.motor.Confirma();
  b.reloj.advance(818);
  b.motor.Tecla(key::Space);
  b.motor.Tecla(key::Space);  // only point 4 may take point 2's place
  EXPECT_EQ(b.m.orden, (std::vector<int>{1, 4, 3, 2}));
  EXPECT_EQ(b.vista.puntos, (std::vector<int>{2, 4}));
  EXPECT_EQ(b.m.nivel, (std::vector<int>{3, 0, 4, 0}));
}

TEST(MotorUmbral, TrainingRepeatsTheMarkedCellsUntilItsTimeEnds) {
  // Marks on points 1 and 3 of three; r = 0 everywhere keeps each pass in the order 3, 1, 2.
  enum Respuesta { Dentro, Fuera, Nada };
  Banco b;
  b.siempre(0);
  b.c.entrenamiento = true;
  b.c.marcaBlanco = true;
  b.c.presentacion = 0;
  b.c.espera = 1;
  b.c.entreno = 1;
  b.m.marca = {true, false, true};
  ASSERT_EQ(b.motor.Inicia(b.c), InicioUmbral::Arranca);
  const Respuesta respuestas[] = {Dentro, Fuera, Dentro, Dentro, Nada, Dentro, Dentro, Fuera, Fuera, Dentro};
  for (Respuesta r : respuestas) {
    const int p = b.motor.puntoActual();
    b.reloj.advance(100);
    if (r == Nada) {
      b.reloj.advance(400 + 1000);
    } else {
      b.clicEn(r == Dentro ? p : 2);
    }
    b.reloj.advance(500);
  }
  EXPECT_EQ(b.vista.puntos, (std::vector<int>{3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3}));
  EXPECT_EQ(b.m.aciertos, (std::vector<int>{3, 0, 3}));
  EXPECT_EQ(b.m.veces, (std::vector<int>{5, 0, 4}));
  EXPECT_EQ(b.m.nivel, (std::vector<int>{11, 0, 0}));
  EXPECT_TRUE(b.vista.fines.empty());
  EXPECT_TRUE(b.motor.Tecla(key::Escape));
  EXPECT_EQ(b.vista.fines, (std::vector<FinUmbral>{FinUmbral::Detenida}));
}

TEST(MotorUmbral, TrainingTimeEnds) {
  // 3 s of training, fast ramps answered at level 11 (100 ms) or 12 (200 ms), 500 ms delays.
  struct Caso {
    qint64 ultimo;  // the last answer's time into its ramp
    FinUmbral fin;
  };
  const Caso casos[] = {{100, FinUmbral::TiempoEntreno}, {200, FinUmbral::Completa}};
  for (const Caso& k : casos) {
    // The wall clock crosses midnight during the run and is set back an hour: the training
    // time runs on the monotonic clock all the same.
    Banco b({3, 1}, QDateTime(QDate(2024, 3, 9), QTime(23, 59, 59)));
    b.siempre(0);
    b.c.entrenamiento = true;
    b.c.presentacion = 0;
    b.c.entreno = 0.05f;
    b.m.marca = {true, false, true};
    b.motor.Inicia(b.c);
    for (int i = 0; i < 4; ++i) {
      b.reloj.advance(100);
      b.clicEn(b.motor.puntoActual());
      b.reloj.advance(500);
      if (i == 1) b.reloj.setWallTime(b.reloj.now().addSecs(-3600));
    }
    b.reloj.advance(k.ultimo);  // t = 2500 or 2600
    b.clicEn(b.motor.puntoActual());
    b.reloj.advance(500);
    b.reloj.advance(100);  // t = 3100 or 3200
    EXPECT_EQ(b.vista.fines, (std::vector<FinUmbral>{k.fin}));
    EXPECT_FALSE(b.motor.enCurso());  // the preview redraws again
    EXPECT_TRUE(b.m.sinGrabar);
    EXPECT_EQ(b.reloj.activeTimerCount(), 0);
    if (k.fin == FinUmbral::TiempoEntreno) {
      EXPECT_EQ(b.vista.mensajes, (std::vector<std::array<int, 3>>{{0, 22, 0}}));
      EXPECT_EQ(b.reloj.msecs(), 3100);
    }
  }
}

TEST(MotorUmbral, RunsThatCannotStart) {
  Banco b;
  b.c.entrenamiento = true;
  EXPECT_EQ(b.motor.Inicia(b.c), InicioUmbral::SinMarcas);
  EXPECT_EQ(b.vista.mensajes, (std::vector<std::array<int, 3>>{{13, 0, 14}}));
  EXPECT_FALSE(b.motor.enCurso());
  EXPECT_EQ(b.reloj.activeTimerCount(), 0);

  // One row and one column: a run of a single point.
  Banco uno({1, 1});
  uno.motor.Inicia(uno.c);
  uno.reloj.advance(818 * 4);
  uno.clicEn(1);
  uno.reloj.advance(1000);
  EXPECT_EQ(uno.m.nivel, (std::vector<int>{4}));
  EXPECT_EQ(uno.vista.fines, (std::vector<FinUmbral>{FinUmbral::Completa}));
}

TEST(MedidasUmbral, CountsOfTheResultsPanel) {
  MedidasUmbral m;
  m.Redimensiona({10, 6});
  for (int p = 0; p < 30; ++p) {
    m.nivel[size_t(p)] = 14;
    m.presentado[size_t(p)] = true;
  }
  const ResumenUmbral r = CuentaResultados(m, CalculaContrastes({}, {255, 255, 255}, QLatin1Char('.')));
  EXPECT_EQ(r, (ResumenUmbral{30, 0, 30, 50, 0, 50, 0.5f}));

  // A smaller grid keeps the entries that fit; a larger one adds cleared ones.
  m.Redimensiona({2, 1});
  EXPECT_EQ(m.nivel, (std::vector<int>{14, 14}));
  m.Redimensiona({3, 1});
  EXPECT_EQ(m.nivel, (std::vector<int>{14, 14, 0}));
  EXPECT_EQ(m.orden, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace veq
