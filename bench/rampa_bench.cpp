// One step of the marking test's contrast ramp: the patch redrawn at the next contrast with
// the envelope and palette of the first drawing, at the largest size (90 on a 1920x1080
// screen) and at the default size 15. A step must take well under its interval (at least 75 ms
// for a 3 s ramp of 40 steps) for the ramp to last its presentation time.
//
//   QT_QPA_PLATFORM=offscreen build/bench/rampa_bench

#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>

#include "common/gabor.h"

namespace {

constexpr int kAltoPantallaTwips = 1080 * 15;
const veq::PantallaGabor kPantalla{53.0f, 1920 * 15, 15};

void PasoRampa(benchmark::State& state, float tamano) {
  const int lado = veq::LadoCajaGaborPixeles(tamano, kAltoPantallaTwips);
  QImage caja(lado, lado, QImage::Format_RGB32);
  caja.fill(qRgb(64, 64, 64));
  const veq::DestinoGabor destino{reinterpret_cast<std::uint32_t*>(caja.bits()), caja.width(),
                                  caja.height(), static_cast<std::ptrdiff_t>(caja.bytesPerLine())};
  const double paso = veq::PasoFase(0.5f, 300.0f, kPantalla);
  const veq::EnvolventeGabor envolvente = veq::CreaEnvolvente(lado, lado, 0.3f);
  const veq::PaletaGabor paleta = veq::CreaPaleta(64, 64, 64);
  // The default ramp: 0.01 % to 2 % in 40 logarithmic steps.
  const double logPaso = std::log10(200.0) / 40;
  int k = 0;
  for (auto _ : state) {
    const float contraste = static_cast<float>(0.0001 * std::pow(10.0, logPaso * (k++ % 41)));
    veq::Gabor(envolvente, paleta, contraste, paso, 15.0, destino);
    benchmark::DoNotOptimize(caja.constBits());
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] = static_cast<double>(lado) * lado;
}

BENCHMARK_CAPTURE(PasoRampa, size90_largest, 90.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PasoRampa, size15_default, 15.0f)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
