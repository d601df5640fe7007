// The grid's trial on the session engine, on the virtual clock: the contrast schedule without
// and with rests (and rising), the scoring of the three clicks, the results kept across
// sessions, the time of a trial, the start checks and the board's counters.
#include "programs/gabor_grid/ensayo_pg.h"

#include "platform/clock.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace veq {
namespace {

struct Vista : VistaSesion {
  void ocultaAviso() override {}
  void muestraAviso() override {}
  void empiezanPresentaciones() override {}
  void muestraPreparado() override {}
  void quitaPreparado() override {}
  void esperaEstimulo() override {}
  void clicEnTablero() override {}
  void senala(bool acierto) override { ++(acierto ? aciertos : fallos); }
  void muestraCuenta(const EstadoMotor&) override {}
  void ocultaEstimulo() override {}
  void empiezaDescanso() override { ++descansos; }
  bool muestraDescanso() override { return false; }
  void terminaDescanso(bool) override {}
  void terminaSesion() override { terminada = true; }
  void daFoco() override {}
  int descansos = 0;
  int aciertos = 0, fallos = 0;  // signalled
  bool terminada = false;
};

struct Presentacion : PresentacionEstimulo {
  qint64 muestra() override { return platform::clock().msecs(); }
  void oculta() override {}
  qint64 instanteRespuesta() override { return platform::clock().msecs(); }
};

// What the trial asked its view for.
struct VistaPG : VistaRejilla {
  std::vector<float> contrastes;  // of each painted board
  const EnsayoRejilla* ensayo = nullptr;
  int borradas = 0, repintadas = 0;
  void pintaRejilla() override { contrastes.push_back(ensayo->contraste()); }
  void borraCelda(const Celda&) override { ++borradas; }
  void fallo() override { ++repintadas; }
};

struct Banco {
  platform::VirtualClock reloj;
  platform::ScopedClock guardaReloj{reloj};
  platform::Random azar{11};
  platform::ScopedRandom guardaAzar{azar};
  EstadoMotor estado;
  Vista vista;
  Presentacion presentacion;
  MotorSesion motor{estado, vista, presentacion};
  ResultadosRejilla resultados;
  VistaPG vistaPG;
  EnsayoRejilla ensayo{estado, resultados, vistaPG};
  ParametrosRejilla p;

  Banco() { vistaPG.ensayo = &ensayo; }

  void empieza() {
    const GeometriaRejilla g = *CalculaRejilla(15360, 11520, p.tamano);
    ensayo.Configura(g, *PlanificaContraste(p.inicial, p.final_, p.presentaciones), p.tamano);
    motor.Inicia(ParametrosMotorRejilla(p), ensayo);
    motor.EsperaAviso();
    motor.CierraAviso();
  }
  // The centre of a cell in twips.
  void clic(const Celda& c, int boton = 1) {
    const GeometriaRejilla& g = ensayo.geometria();
    motor.ClicTablero(boton, (c.columna - 0.5) * g.anchoColumna, (c.fila - 0.5) * g.altoFila);
  }
  Celda celdaCon(int plantilla) const {
    const TablaRejilla& t = ensayo.tabla();
    for (int r = 1; r <= t.filas(); ++r)
      for (int c = 1; c <= t.columnas(); ++c)
        if (t.en(r, c) == plantilla) return {r, c};
    return {};
  }
  Celda celdaVacia() const {
    const TablaRejilla& t = ensayo.tabla();
    for (int r = 2; r < t.filas(); ++r)
      for (int c = 2; c < t.columnas(); ++c)
        if (t.en(r, c) == 0) return {r, c};
    return {};
  }
  Celda otraInclinacion() const { return celdaCon(1 + ensayo.objetivo() % 3); }
  // Three clicks that miss, then whatever the rest takes (a click ends it).
  void fallaTres() {
    for (int i = 0; i < 3; ++i) clic({1, 1});
  }
};

TEST(Contraste, TheScheduleStepsOnALogarithmicScaleAndRestsKeepTheContrast) {
  struct Caso {
    const char* nombre;
    float inicial, final_;
    int N, B;
    float descanso;
    std::vector<std::pair<int, float>> esperado;  // trial (1-based), contrast in %
    int descansos;
  };
  const Caso casos[] = {
      {"no rest", 20, 15, 20, 20, 3,
       {{1, 20}, {2, 19.699f}, {3, 19.403f}, {10, 17.452f}, {20, 15.000f}}, 0},
      {"rests after 4, 8, 12, 16", 20, 15, 20, 4, 3,
       {{1, 20}, {4, 19.112f}, {5, 19.112f}, {8, 18.263f}, {9, 18.263f}, {13, 17.452f},
        {17, 16.677f}, {20, 15.937f}},
       4},
      // Without a rest time the rest lasts until a click.
      {"rests of no time", 20, 15, 20, 4, 0, {{5, 19.112f}, {20, 15.937f}}, 4},
      {"rising", 10, 40, 3, 10, 3, {{1, 10}, {2, 20}, {3, 40}}, 0},
      {"more in a row than trials", 20, 15, 2, 5, 3, {{1, 20}, {2, 15}}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Banco b;
    b.p.inicial = c.inicial;
    b.p.final_ = c.final_;
    b.p.presentaciones = c.N;
    b.p.seguidas = c.B;
    b.p.descanso = c.descanso;
    b.empieza();
    for (int k = 1; k <= c.N; ++k) {
      ASSERT_EQ(static_cast<int>(b.vistaPG.contrastes.size()), k);
      b.fallaTres();
      if (b.estado.descanso) {
        if (c.descanso > 0)
          b.reloj.advance(10 + static_cast<qint64>(c.descanso * 1000));
        else
          b.clic({1, 1});
      }
    }
    EXPECT_TRUE(b.vista.terminada);
    EXPECT_EQ(b.vista.descansos, c.descansos);
    for (const auto& [k, contraste] : c.esperado)
      EXPECT_NEAR(b.vistaPG.contrastes[static_cast<size_t>(k - 1)] * 100, contraste, 0.001) << "trial " << k;
  }
}

TEST(Ensayo, ThreeClicksAreScoredOneByOne) {
  Banco b;
  b.p.presentaciones = 3;
  b.empieza();
  const int t = b.ensayo.objetivo();
  const Celda diana = b.celdaCon(t);
  // The same patch three times: one hit erases it, two misses follow; the button is not used.
  b.clic(diana, 2);
  EXPECT_EQ(b.ensayo.tabla().en(diana), 0);
  b.clic(diana);
  b.reloj.advance(1500);
  b.clic(diana);
  EXPECT_EQ(b.estado.aciertos, 1);
  EXPECT_EQ(b.estado.fallos, 2);
  EXPECT_EQ(b.vistaPG.borradas, 1);
  EXPECT_EQ(b.resultados.ensayos, 1);
  EXPECT_FLOAT_EQ(b.resultados.sumaTiempos, 1.5f);
  EXPECT_FLOAT_EQ(b.resultados.contrasteMinimo, 0.2f);
  // The second trial: another target; the outer ring, another tilt and an empty cell miss.
  ASSERT_NE(b.ensayo.objetivo(), t);
  EXPECT_EQ(b.ensayo.clics(), 0);
  b.clic({1, 5});
  b.clic(b.otraInclinacion());
  b.clic(b.celdaVacia());
  EXPECT_EQ(b.estado.aciertos, 1);
  EXPECT_EQ(b.estado.fallos, 5);
  // The third: three hits on the three copies of the target.
  for (int i = 0; i < 3; ++i) b.clic(b.celdaCon(b.ensayo.objetivo()));
  EXPECT_EQ(b.estado.aciertos, 4);
  EXPECT_TRUE(b.vista.terminada);
  // The minimum contrast is the contrast of the last hit (the last trial's, 15 %).
  EXPECT_NEAR(b.resultados.contrasteMinimo, 0.15f, 1e-6);
  // Every click was signalled; a miss that leaves its trial going has its board painted again.
  EXPECT_EQ(b.vista.aciertos, 4);
  EXPECT_EQ(b.vista.fallos, 5);
  EXPECT_EQ(b.vistaPG.repintadas, 3);
}

TEST(Ensayo, ResultsAddUpOverSessionsAndAPauseStartsTheTrialAgain) {
  Banco b;
  b.p.presentaciones = 2;
  b.empieza();
  b.clic(b.celdaCon(b.ensayo.objetivo()));
  // A pause in the middle of a trial: its click stays, its time is not added, and the trial
  // comes back with a new board at the same contrast.
  b.motor.Pausa(PausaPantalla);
  b.clic({1, 1});  // not taken while paused
  b.motor.Reanuda(PausaPantalla);
  EXPECT_EQ(b.vistaPG.contrastes.size(), 2u);
  EXPECT_FLOAT_EQ(b.vistaPG.contrastes[1], b.vistaPG.contrastes[0]);
  EXPECT_EQ(b.ensayo.clics(), 0);
  EXPECT_EQ(b.estado.aciertos, 1);
  EXPECT_EQ(b.estado.fallos, 0);
  for (int k = 0; k < 2; ++k) b.fallaTres();
  EXPECT_TRUE(b.vista.terminada);
  EXPECT_EQ(b.resultados.ensayos, 2);
  // A second session adds to the first; its minimum contrast starts again.
  b.vista.terminada = false;
  b.empieza();
  EXPECT_EQ(b.resultados.contrasteMinimo, 0);
  for (int k = 0; k < 2; ++k) b.fallaTres();
  EXPECT_EQ(b.resultados.ensayos, 4);
  EXPECT_EQ(b.estado.aciertos, 1);
  EXPECT_EQ(b.estado.fallos, 12);
}

TEST(Inicio, ASessionThatCannotRunIsRefused) {
  struct Caso {
    const char* nombre;
    void (*cambia)(ParametrosRejilla&);
    RechazoInicio porque;
  };
  const Caso casos[] = {
      {"defaults", [](ParametrosRejilla&) {}, RechazoInicio::Ninguno},
      {"one presentation", [](ParametrosRejilla& p) { p.presentaciones = 1; }, RechazoInicio::PocasPresentaciones},
      {"no presentation", [](ParametrosRejilla& p) { p.presentaciones = 0; }, RechazoInicio::PocasPresentaciones},
      {"initial contrast 0", [](ParametrosRejilla& p) { p.inicial = 0; }, RechazoInicio::ContrasteNulo},
      {"final contrast 0", [](ParametrosRejilla& p) { p.final_ = 0; }, RechazoInicio::ContrasteNulo},
      {"distance 0", [](ParametrosRejilla& p) { p.distancia = 0; }, RechazoInicio::DistanciaNula},
      {"size 12", [](ParametrosRejilla& p) { p.tamano = 12; }, RechazoInicio::RejillaPequena},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ParametrosRejilla p;
    c.cambia(p);
    EXPECT_EQ(CompruebaInicio(p, 15360, 11520), c.porque);
  }
}

TEST(Ensayo, TheBoardCounters) {
  EXPECT_EQ(TextoPresentacion(3, 20), QStringLiteral("3/20"));
  EXPECT_EQ(TextoAciertosFallos(2, 1), QStringLiteral("2A-1F"));
  EXPECT_EQ(TextoAciertosFallos(12, 3), QStringLiteral("12A-3F"));
}

}  // namespace
}  // namespace veq
