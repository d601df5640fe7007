// The field test's kinetic run as a pass pays it: each step of the moving target (the engine's
// timer on the virtual clock, its steps coming late by varying amounts) and the handling of an
// answer key. Counters: the largest distance, in pixels, between a drawn place and the place the
// elapsed time gives along the 90-degree meridian (must stay below 1), and the steps per target.
// The disc's pixels are drawn once per colour, not per step: their cost is shown apart.
//
//   QT_QPA_PLATFORM=offscreen build/bench/campo_bench
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "programs/visual_field/motor_campo.h"
#include "programs/visual_field/pantalla_campo.h"

namespace {

using namespace veq;

struct VistaMinima : VistaCampo {
  std::vector<std::pair<qint64, QPoint>> trayecto;
  void muestraTablero(const ColorRGB&, const ColorRGB&) override {}
  void ocultaTablero() override {}
  void colorPasada(const ColorRGB&) override {}
  void muestraLeyendas(int, int, bool) override {}
  void ocultaLeyendas() override {}
  void muestraPausa(bool) override {}
  void colocaBlanco(int x, int y, const ColorRGB&) override {
    trayecto.push_back({platform::clock().msecs(), QPoint(x, y)});
  }
  void muestraBlanco(bool) override {}
  void flash(bool) override {}
  void animaMarca(bool) override {}
  void alternaPuntero() override {}
  void pita(int) override {}
  void mensaje(int) override {}
  void cuentas(int, int) override {}
  void avisoMancha(bool) override {}
  void lineaLimite(int, bool) override {}
  void cuadroLimites(bool) override {}
  void ovalo(int, const QRect&) override {}
  void terminaPrueba(bool, int) override {}
  void vuelvePrincipal() override {}
};

ConfigCampo Config() {
  ConfigCampo c;
  c.ojo = 1;
  c.ancho = 28800;
  c.alto = 16200;
  c.colores = {true, false, false, false};
  const EscalaCampo e{72, 54};
  c.geometria.numero = 8;
  c.geometria.kx = 72;
  c.geometria.anguloMaximo = 26.6f;
  c.geometria.fijacion = CalculaFijacion(28800, 16200, 28800, e, 40, 4, 3.5f, 0.1f);
  c.ciego = CalculaPuntoCiego(28800, 16200, 40, e, 15, 1.5f);
  return c;
}

void TrayectoMeridiano(benchmark::State& state) {
  double peor = 0;
  double pasos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::VirtualClock reloj;
    platform::ScopedClock guarda(reloj);
    platform::Random azar(3);
    platform::ScopedRandom guardaAzar(azar);
    QList<float> ceros;
    for (int i = 0; i < 64; ++i) ceros << 0.0f;
    azar.script(ceros);
    MedidasCampo medidas;
    VistaMinima vista;
    MotorCampo motor(medidas, vista);
    motor.Inicia(Config());
    reloj.advance(4500);
    for (int i = 0; i < 2; ++i) {  // meridians 1 and 2 answered: the third points up
      reloj.advance(motor.Espera.interval());
      motor.Tecla(platform::key::Enter, reloj.msecs());
    }
    reloj.advance(motor.Espera.interval());
    vista.trayecto.clear();
    const EstadoCampo& s = motor.estado();
    const qint64 inicio = s.inicioMovimiento;
    const double y0 = s.y0, vy = s.vy;
    state.ResumeTiming();
    int n = 0;
    while (s.m == 3 && s.contestable && !motor.Termina.enabled()) {
      reloj.waitBlocking((n++ * 7) % 29);
      for (int i = 0; i < 30 && !motor.Termina.enabled(); ++i) reloj.advance(1);
    }
    state.PauseTiming();
    for (const auto& [t, p] : vista.trayecto)
      peor = std::max(peor, std::abs(p.y() - (y0 + vy * (t - inicio) / 1000.0)) / 15.0);
    pasos = static_cast<double>(vista.trayecto.size());
    state.ResumeTiming();
  }
  state.counters["max_error_px"] = peor;
  state.counters["steps"] = pasos;
}
BENCHMARK(TrayectoMeridiano)->Unit(benchmark::kMillisecond);

// An answer: the key handled, the point stored at the press's instant and the next target launched.
void Respuesta(benchmark::State& state) {
  platform::VirtualClock reloj;
  platform::ScopedClock guarda(reloj);
  platform::Random azar(3);
  platform::ScopedRandom guardaAzar(azar);
  MedidasCampo medidas;
  VistaMinima vista;
  MotorCampo motor(medidas, vista);
  for (auto _ : state) {
    state.PauseTiming();
    if (!motor.activa() || motor.estado().k >= motor.estado().N) {
      motor.Aborta();
      motor.Inicia(Config());
      reloj.advance(4500);
    }
    reloj.advance(motor.Espera.interval() + 500);
    state.ResumeTiming();
    motor.Tecla(platform::key::Enter, reloj.msecs() - 3);
  }
}
BENCHMARK(Respuesta)->Unit(benchmark::kMicrosecond);

void Disco(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DiscoBlanco(345, ColorRGB{0, 255, 0}));
}
BENCHMARK(Disco)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
