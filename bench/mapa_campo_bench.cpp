// The cost of a full redraw of the field viewer's two charts as the hub draws them on a
// 1920x1080 screen (two charts of 946x532 pixels): the grid, the eight contours of 23
// meridians smoothed, both blind spots, and one filled contour per eye. The viewer's budget for
// all of it is 50 ms.
//
//   QT_QPA_PLATFORM=offscreen build/bench/mapa_campo_bench

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <numbers>

#include "common/mapa_campo.h"
#include "common/resultado_campo.h"

namespace {

constexpr int kAncho = 1920 * 15, kAlto = 1080 * 15;

// Eight contours around the centre, each colour a little smaller than the last.
veq::ResultadoCampo Sesion() {
  veq::ResultadoCampo r;
  r.meridianos = 23;
  r.anchoPantalla = kAncho;
  r.altoPantalla = kAlto;
  for (int e = 0; e < 2; ++e) {
    for (int c = 0; c < 4; ++c) {
      veq::ContornoCampo& k = r.contornos[static_cast<size_t>(e)][static_cast<size_t>(c)];
      k.hecho = true;
      k.color = 0x00FF00 >> c;
      for (int i = 0; i < r.meridianos; ++i) {
        const double a = 2 * std::numbers::pi * i / r.meridianos;
        const double radio = (7000 - 1200 * c) * (1 + 0.15 * std::sin(3 * a));
        k.puntos.emplace_back(static_cast<int>(kAncho / 2 + radio * std::cos(a)),
                              static_cast<int>(kAlto / 2 + radio * std::sin(a)));
      }
    }
    r.ciego[static_cast<size_t>(e)] = {true, 255, {QPoint(21000, 8100), QPoint(19000, 8100), QPoint(20000, 7000),
                                                   QPoint(20000, 9200)}};
  }
  return r;
}

void RedibujoCompleto(benchmark::State& state) {
  const veq::ResultadoCampo r = Sesion();
  std::array<platform::Canvas, 2> figuras{platform::Canvas(946, 532), platform::Canvas(946, 532)};
  for (platform::Canvas& f : figuras) veq::EscalaMapaCampo(f, kAncho, kAlto);
  const veq::ColoresCampo colores = veq::PreparaColoresCampo(50, {255, 255, 255}, {1, 2, 3});
  for (auto _ : state) {
    for (int e = 0; e < 2; ++e) {
      platform::Canvas& f = figuras[static_cast<size_t>(e)];
      veq::DibujaRejilla(f, 40, 5.67);
      for (int c = 0; c < 4; ++c) {
        veq::DibujaTituloCampo(f, QStringLiteral("O.D.(2025-03-07)"));
        const veq::ContornoCampo& k = r.contornos[static_cast<size_t>(e)][static_cast<size_t>(c)];
        veq::DibujaContorno(f, k.puntos, c == 0 ? colores.gris : veq::ColorCampo(k.color), true);
      }
      veq::DibujaPuntoCiego(f, r.ciego[static_cast<size_t>(e)]);
      const veq::ContornoCampo& k = r.contornos[static_cast<size_t>(e)][0];
      veq::DibujaContorno(f, k.puntos, colores.gris, true);
      const QPoint centro = veq::BuscaCentroContorno(k.puntos, kAncho, kAlto);
      benchmark::DoNotOptimize(veq::AreaContorno(k.puntos, kAncho, kAlto));
      benchmark::DoNotOptimize(veq::RellenaCurva(f, centro.x(), centro.y(), QColor(192, 192, 192), colores.gris));
    }
  }
}
BENCHMARK(RedibujoCompleto)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
