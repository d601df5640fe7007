// A figure presentation as the single-figure window draws it at its onset: the largest figure
// of each shape (size 90, the same area) straight into the board of a 1920x1080 window, with a
// QApplication running as in the program ("paint" also lets the shown window repaint what
// changed). Each should take under 1 ms (median).
//
//   QT_QPA_PLATFORM=offscreen build/bench/figuras_ventana_bench

#include <benchmark/benchmark.h>

#include <QApplication>

#include "common/figuras.h"
#include "platform/screen.h"
#include "programs/figure_single/definicion_fs.h"
#include "shell/figuras_prueba.h"
#include "bench/principal_qt.h"

namespace {

using namespace veq;

void Presentacion(benchmark::State& state, int forma, bool pinta) {
  platform::ScopedScreenSize pantalla{QSize(1920, 1080)};
  VentanaPrueba v{DefinicionFiguraSimple(), QStringLiteral("/nada/Prog/Exe")};
  v.move(0, 0, 1920 * 15, 1080 * 15);
  v.Tablero.move(0, 0, 1920 * 15, 1080 * 15);
  v.Tablero.show();
  if (pinta) v.show();
  LienzoTablero tablero(v);
  const GeometriaFigura g = CalculaGeometria(1920 * 15, 90.0, true);
  FiguraPresentada f;
  f.tipo.forma = forma;
  f.x = 960 * 15;
  f.y = 540 * 15;
  for (auto _ : state) {
    tablero.dibuja(f, g);
    if (pinta) QCoreApplication::processEvents();
    benchmark::ClobberMemory();
  }
}

#define VEQ_PRESENTACION(nombre, forma, pinta)                                                       \
  BENCHMARK_CAPTURE(Presentacion, nombre, forma, pinta)->Unit(benchmark::kMillisecond)->Repetitions(9) \
      ->ReportAggregatesOnly(true)
VEQ_PRESENTACION(circle, 0, false);
VEQ_PRESENTACION(square, 1, false);
VEQ_PRESENTACION(triangle, 2, false);
VEQ_PRESENTACION(cross, 3, false);
VEQ_PRESENTACION(circle_paint, 0, true);

}  // namespace

int main(int argc, char** argv) { return veq::banco::EjecutaConAplicacion<QApplication>(argc, argv); }
