// The presentation of a session on the fallback path, the one taken where there is no frame
// clock: the presentation time achieved against the one set (the patch shown, a platform Timer,
// the patch hidden), the delay from the end of the drawing to the paint handed to the window
// system (not to the screen: the display shows it 0-17 ms later, more under a compositor), and
// the drawing itself. Aims: within 2 ms of the set time at the median, within one frame (17 ms)
// at worst, the patch drawn in under a frame. Presentations on the display's frame clock (onset
// jitter, whole-frame durations, missed frames) are measured by fotogramas_bench.
//
//   build/bench/sesion_bench                 (QT_QPA_PLATFORM=offscreen without a display)
#include "common/gabor.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "platform/window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kAltoPantallaTwips = 768 * 15;
constexpr const char* kCaminoSinFotogramas = "fallback path (no frame clock): onset = paint handed to the window system";

// A board with one patch box, as a session lays them out.
struct Tablero {
  platform::Form form;
  platform::PictureBox tablero{form};
  platform::PictureBox pizarra{static_cast<platform::Container&>(tablero)};
  veq::EnvolventeGabor envolvente;
  veq::PaletaGabor paleta = veq::CreaPaleta(44, 0, 140);

  explicit Tablero(float tamano) {
    form.move(0, 0, 1024 * 15, kAltoPantallaTwips);
    tablero.move(0, 0, 1024 * 15, kAltoPantallaTwips);
    tablero.setBackColor(platform::rgb(44, 0, 140));
    const int lado = veq::LadoCajaGabor(tamano, kAltoPantallaTwips);
    pizarra.move(4000, 3000, lado, lado);
    pizarra.hide();
    form.show();
    QApplication::processEvents();
  }

  void dibuja() {
    platform::Canvas& c = pizarra.canvas();
    envolvente = veq::CreaEnvolvente(c.width(), c.height(), 0.3f);
    paleta = veq::CreaPaleta(44, 0, 140);
    QImage imagen = c.image().convertToFormat(QImage::Format_RGB32);
    veq::DestinoGabor destino{reinterpret_cast<std::uint32_t*>(imagen.bits()), imagen.width(),
                              imagen.height(), imagen.bytesPerLine()};
    veq::Gabor(envolvente, paleta, 0.8f, 0.4, 15, destino);
    c.setImage(imagen);
  }

  // Shows the drawn patch and returns once it has been painted.
  void muestra() {
    pizarra.show();
    tablero.refresh();
    platform::flushPendingPaints();
  }
};

double Mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_TiempoDePresentacion(benchmark::State& state) {
  const int fijadoMs = static_cast<int>(state.range(0));
  Tablero t(20);
  platform::Timer reloj2;
  reloj2.setInterval(fijadoMs);
  QEventLoop bucle;
  QElapsedTimer cronometro;
  qint64 fin = 0;
  reloj2.onTimer = [&] {
    reloj2.setEnabled(false);
    t.pizarra.hide();
    t.tablero.refresh();
    fin = cronometro.nsecsElapsed();
    bucle.quit();
  };
  std::vector<double> errores;
  for (auto _ : state) {
    t.dibuja();
    t.muestra();
    cronometro.start();  // the onset of the fallback path: the paint handed to the window system
    reloj2.setEnabled(true);
    bucle.exec();
    const double logradoMs = fin / 1e6;
    state.SetIterationTime(logradoMs / 1000.0);
    errores.push_back(std::abs(logradoMs - fijadoMs));
  }
  state.counters["error_mediana_ms"] = Mediana(errores);
  state.counters["error_maximo_ms"] = errores.empty() ? 0 : *std::max_element(errores.begin(), errores.end());
  state.SetLabel(kCaminoSinFotogramas);
}
BENCHMARK(BM_TiempoDePresentacion)->Arg(200)->Arg(50)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the end of the drawing to the patch painted on the board.
void BM_DelDibujoALaPantalla(benchmark::State& state) {
  Tablero t(20);
  for (auto _ : state) {
    state.PauseTiming();
    t.pizarra.hide();
    t.tablero.refresh();
    t.dibuja();
    state.ResumeTiming();
    t.muestra();
  }
  state.SetLabel(kCaminoSinFotogramas);
}
BENCHMARK(BM_DelDibujoALaPantalla)->Unit(benchmark::kMillisecond);

// Drawing the patch (envelope, palette and pixels) for sizes up to the largest of the row.
void BM_DibujoDelPatron(benchmark::State& state) {
  Tablero t(static_cast<float>(state.range(0)));
  for (auto _ : state) t.dibuja();
}
BENCHMARK(BM_DibujoDelPatron)->Arg(12)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::Form::prepareApplication();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
