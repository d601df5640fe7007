// The grid search test's board, as each trial pays it: three templates drawn at the trial's
// contrast, nine patches placed and copied into a 1920x1080 board, the target's mark; with a
// QGuiApplication running as in the program. A board should stay under 10 ms (median).
// And 10^4 seeded placements on the smallest grid the program accepts (4:3, size 8: 3 x 3
// inner cells), where dead ends are likeliest: the mean and the largest number of tries.
//
//   QT_QPA_PLATFORM=offscreen build/bench/tablero_rejilla_bench
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <algorithm>

#include "common/gabor.h"
#include "programs/gabor_grid/rejilla_pg.h"
#include "programs/gabor_grid/tablero_pg.h"

namespace {

using namespace veq;

void Tablero(benchmark::State& state, float tamano) {
  const GeometriaRejilla g = *CalculaRejilla(1920 * 15, 1080 * 15, tamano);
  QImage tablero(1920, 1080, QImage::Format_RGB32);
  TablaRejilla tabla(g.filas, g.columnas);
  platform::Random azar(5);
  const PaletaGabor paleta = CreaPaleta(64, 64, 64);
  const PantallaGabor pantalla{53.0f, 1920 * 15, 15};
  const double paso = PasoFase(4, 300, pantalla);
  const std::uint32_t fondo = 0xff404040;
  float contraste = 0.2f;
  for (auto _ : state) {
    const PlantillasRejilla p =
        DibujaPlantillas(MitadParcheEnsayo(tamano, g.alto), 0.3f, paleta, contraste, paso);
    ColocaGabores(tabla, azar);
    PintaTablero(tablero, g, tabla, p, fondo);
    PintaMarcaObjetivo(tablero, 1 + static_cast<int>(contraste * 10) % 3, 0xffe0e0e0);
    contraste = contraste > 0.02f ? contraste * 0.985f : 0.2f;
    benchmark::ClobberMemory();
  }
  state.counters["patch_px"] = 2.0 * MitadParcheEnsayo(tamano, g.alto) / 15;
}
BENCHMARK_CAPTURE(Tablero, size2, 2.0f)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Tablero, size8, 8.0f)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

void Colocaciones(benchmark::State& state) {
  const GeometriaRejilla g = *CalculaRejilla(1024 * 15, 768 * 15, 8);
  TablaRejilla tabla(g.filas, g.columnas);
  for (auto _ : state) {
    long intentos = 0, reserva = 0, invalidas = 0;
    int mayor = 0;
    for (quint32 semilla = 1; semilla <= 10000; ++semilla) {
      platform::Random azar(semilla);
      const Colocacion c = ColocaGabores(tabla, azar);
      intentos += c.intentos;
      reserva += c.deReserva;
      mayor = std::max(mayor, c.intentos);
      invalidas += !ColocacionValida(tabla);
    }
    state.counters["mean_tries"] = static_cast<double>(intentos) / 10000;
    state.counters["most_tries"] = mayor;
    state.counters["fixed_arrangements"] = static_cast<double>(reserva);
    state.counters["invalid"] = static_cast<double>(invalidas);
  }
}
BENCHMARK(Colocaciones)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
