// The cost of one redraw of the single-Gabor preview, as the set-up screen pays it after every
// change: the preview laid out, a new patch drawn into its box (envelope, palette, pixels) and
// the fixation mark, on a 1920x1080 screen with a QApplication running as in the programs.
// "paint" also lets the shown window repaint. A redraw should stay under 10 ms.
//
//   QT_QPA_PLATFORM=offscreen build/bench/muestra_bench

#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/screen.h"
#include "programs/gabor_single/definicion_gs.h"
#include "shell/ventana_prueba.h"

namespace {

struct Ventana {
  platform::ScopedScreenSize pantalla{QSize(1920, 1080)};
  veq::VentanaPrueba v{veq::DefinicionGaborSimple(), QStringLiteral("/nada/Prog/Exe")};

  explicit Ventana(const char* tamano) {
    v.move(0, 0, 1920 * 15, 1080 * 15);
    v.FrmColor.move(6000, 6000, 5020, 3000);
    v.anchoPantallaCm = 53;
    v.bordeGabor = 0.3f;
    v.colorFondo = veq::ColorRGB{180, 10, 40};
    v.conjuntos[static_cast<size_t>(v.op.conjuntoColor)][0] = v.colorFondo;
    v.op.fijacion = 1;
    v.Dato[6].setText(QString::fromLatin1(tamano));
  }
};

void Redibuja(benchmark::State& state, const char* tamano, bool nuevoLugar, bool pinta) {
  Ventana w(tamano);
  if (pinta) w.v.show();
  w.v.DibujaMuestra(true);
  for (auto _ : state) {
    w.v.DibujaMuestra(nuevoLugar);
    if (pinta) QCoreApplication::processEvents();
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] = static_cast<double>(w.v.PizarraMuestra[2].canvas().width()) *
                             w.v.PizarraMuestra[2].canvas().height();
}

BENCHMARK_CAPTURE(Redibuja, size20_new_patch, "20", true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redibuja, size20_new_patch_paint, "20", true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redibuja, size50_new_patch, "50", true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redibuja, size50_new_patch_paint, "50", true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redibuja, size20_layout_only, "20", false, false)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
