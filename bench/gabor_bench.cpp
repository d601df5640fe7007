// The cost of drawing a Gabor patch as a session draws it, with a QGuiApplication running as in
// the programs: the largest patch (size 50 on a 1920x1080 screen, 1080x1080 pixels) and the
// preview patch of the default size 20 (432x432). "full" is what a presentation pays: clear the
// box, build the envelope and the palette, draw.
//
//   QT_QPA_PLATFORM=offscreen build/bench/gabor_bench

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "common/gabor.h"
#include "bench/principal_qt.h"

namespace {

constexpr int kAltoPantallaTwips = 1080 * 15;
const veq::PantallaGabor kPantalla{53.0f, 1920 * 15, 15};

veq::DestinoGabor DestinoDe(QImage& imagen) {
  return {reinterpret_cast<std::uint32_t*>(imagen.bits()), imagen.width(), imagen.height(),
          static_cast<std::ptrdiff_t>(imagen.bytesPerLine())};
}

void Patch(benchmark::State& state, float tamano, bool completo) {
  const int lado = veq::LadoCajaGaborPixeles(tamano, kAltoPantallaTwips);
  QImage caja(lado, lado, QImage::Format_RGB32);
  const double paso = veq::PasoFase(4.0f, 300.0f, kPantalla);
  const veq::EnvolventeGabor hecha = veq::CreaEnvolvente(lado, lado, 0.3f);
  const veq::PaletaGabor paleta = veq::CreaPaleta(180, 10, 40);
  double inclinacion = 15.0;
  for (auto _ : state) {
    if (completo) {
      caja.fill(qRgb(180, 10, 40));  // the box is cleared first, as the programs do
      const veq::EnvolventeGabor envolvente = veq::CreaEnvolvente(lado, lado, 0.3f);
      const veq::PaletaGabor nueva = veq::CreaPaleta(180, 10, 40);
      veq::Gabor(envolvente, nueva, 0.8f, paso, inclinacion, DestinoDe(caja));
    } else {
      veq::Gabor(hecha, paleta, 0.8f, paso, inclinacion, DestinoDe(caja));
    }
    inclinacion = -inclinacion;
    benchmark::DoNotOptimize(caja.constBits());
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] = static_cast<double>(lado) * lado;
}

void Envolvente(benchmark::State& state, float tamano) {
  const int lado = veq::LadoCajaGaborPixeles(tamano, kAltoPantallaTwips);
  for (auto _ : state) {
    veq::EnvolventeGabor envolvente = veq::CreaEnvolvente(lado, lado, 0.3f);
    benchmark::DoNotOptimize(envolvente);
  }
}

BENCHMARK_CAPTURE(Patch, size50_1080px_full, 50.0f, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Patch, size50_1080px_drawing_only, 50.0f, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Envolvente, size50_1080px, 50.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Patch, preview_size20_432px_full, 20.0f, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Patch, preview_size20_432px_drawing_only, 20.0f, false)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return veq::banco::EjecutaConAplicacion<QGuiApplication>(argc, argv); }
