// The grid search test's board as the program's window paints it for every trial: the target
// drawn, the nine patches placed, the three templates rendered at the trial's contrast, the
// board's picture filled and copied into the board control, on a 1920x1080 screen with a
// QApplication running as in the program ("paint" also lets the shown window repaint). A board
// should stay under 10 ms (median).
//
//   QT_QPA_PLATFORM=offscreen build/bench/tablero_rejilla_ventana_bench

#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/screen.h"
#include "programs/gabor_grid/definicion_pg.h"
#include "programs/gabor_grid/ventana_pg.h"

namespace {

using namespace veq;

void Tablero(benchmark::State& state, float tamano, bool pinta) {
  platform::ScopedScreenSize pantalla{QSize(1920, 1080)};
  VentanaPrueba v{DefinicionRejillaGabor(), QStringLiteral("/nada/Prog/Exe")};
  v.move(0, 0, 1920 * 15, 1080 * 15);
  v.anchoPantallaCm = 53;
  v.bordeGabor = 0.3f;
  v.PonValorFila(4, tamano);
  v.Tablero.move(0, 0, 1920 * 15, 1080 * 15);
  v.Tablero.show();
  if (pinta) v.show();
  ParteRejilla& p = Rejilla(v);
  EnsayoRejilla& e = static_cast<EnsayoRejilla&>(v.Ensayo());
  e.Configura(*CalculaRejilla(1920 * 15, 1080 * 15, tamano), *PlanificaContraste(20, 15, 20), tamano);
  e.preparaSesion();
  p.tablero = QImage(v.Tablero.canvas().width(), v.Tablero.canvas().height(), QImage::Format_RGB32);
  for (auto _ : state) {
    e.anuncia();
    e.elige();
    e.dibuja();
    if (pinta) QCoreApplication::processEvents();
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(Tablero, size2, 2.0f, false)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Tablero, size8, 8.0f, false)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Tablero, size2_paint, 2.0f, true)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
