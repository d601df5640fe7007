// The cost of drawing the contrast test's sine grating, with a QGuiApplication running as in
// the programs: a full-screen 1920x1080 grating (the figure box as large as the screen, and a
// patch wider than the screen that covers all of it), tilted and vertical, and 2000x2000
// patches of the grating and of the Gabor patch. "drawing" is what a presentation pays with
// the envelope kept from the previous one (it changes only with the box, the blur and the
// sharp edge); "full" builds the envelope too (its quarter-cosine tables are kept by the
// thread, so from the second build on it pays only for the table). Aims: full screen under
// 3 ms (median), a 2000x2000 patch under 10 ms.
//
//   QT_QPA_PLATFORM=offscreen build/bench/rejilla_bench --benchmark_repetitions=9

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "common/gabor.h"

namespace {

veq::DestinoPixeles DestinoDe(QImage& imagen) {
  return {reinterpret_cast<std::uint32_t*>(imagen.bits()), imagen.width(), imagen.height(),
          static_cast<std::ptrdiff_t>(imagen.bytesPerLine())};
}

// 6 c/deg at 300 cm on a 100 mm figure of 362 pixels: about 0.032 cycles per pixel.
constexpr double kCiclos = 100.0 * 6 / 52.365 / 363;

void Rejilla(benchmark::State& state, int anchoFigura, int altoFigura, int anchoDestino,
             int altoDestino, double inclinacion, bool completo) {
  QImage imagen(anchoDestino, altoDestino, QImage::Format_RGB32);
  imagen.fill(qRgb(180, 180, 180));  // as the program clears the box first
  const veq::EnvolventeRejilla hecha =
      veq::CreaEnvolventeRejilla(anchoFigura, altoFigura, 30.0f, 16.0f);
  veq::EstimuloRejilla estimulo{180, 16.0f, kCiclos, inclinacion,
                                veq::SentidoInclinacion::TopesIzquierda};
  for (auto _ : state) {
    if (completo) {
      const veq::EnvolventeRejilla envolvente =
          veq::CreaEnvolventeRejilla(anchoFigura, altoFigura, 30.0f, 16.0f);
      veq::DibujaRejilla(envolvente, estimulo, DestinoDe(imagen));
    } else {
      veq::DibujaRejilla(hecha, estimulo, DestinoDe(imagen));
    }
    estimulo.inclinacionGrados = -estimulo.inclinacionGrados;
    benchmark::DoNotOptimize(imagen.constBits());
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] = static_cast<double>(anchoDestino) * altoDestino;
}

void Envolvente(benchmark::State& state, int ancho, int alto) {
  for (auto _ : state) {
    veq::EnvolventeRejilla envolvente = veq::CreaEnvolventeRejilla(ancho, alto, 30.0f, 16.0f);
    benchmark::DoNotOptimize(envolvente);
  }
}

void Gabor(benchmark::State& state, int lado, bool completo) {
  QImage caja(lado, lado, QImage::Format_RGB32);
  const veq::PantallaGabor pantalla{53.0f, 1920 * 15, 15};
  const double paso = veq::PasoFase(4.0f, 300.0f, pantalla);
  const veq::EnvolventeGabor hecha = veq::CreaEnvolvente(lado, lado, 0.3f);
  const veq::PaletaGabor paleta = veq::CreaPaleta(180, 10, 40);
  double inclinacion = 15.0;
  for (auto _ : state) {
    if (completo) {
      caja.fill(qRgb(180, 10, 40));
      const veq::EnvolventeGabor envolvente = veq::CreaEnvolvente(lado, lado, 0.3f);
      veq::Gabor(envolvente, veq::CreaPaleta(180, 10, 40), 0.8f, paso, inclinacion,
                 DestinoDe(caja));
    } else {
      veq::Gabor(hecha, paleta, 0.8f, paso, inclinacion, DestinoDe(caja));
    }
    inclinacion = -inclinacion;
    benchmark::DoNotOptimize(caja.constBits());
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(Rejilla, screen_box_1920x1080_tilted_drawing, 1920, 1080, 1920, 1080, 15.0,
                  false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rejilla, screen_box_1920x1080_vertical_drawing, 1920, 1080, 1920, 1080, 0.0,
                  false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rejilla, screen_covered_2300px_tilted_drawing, 2300, 2300, 1920, 1080, 15.0,
                  false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rejilla, screen_box_1920x1080_tilted_full, 1920, 1080, 1920, 1080, 15.0,
                  true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Envolvente, screen_box_1920x1080, 1920, 1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rejilla, patch_2000px_tilted_drawing, 2000, 2000, 2000, 2000, 15.0, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rejilla, patch_2000px_tilted_full, 2000, 2000, 2000, 2000, 15.0, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gabor, patch_2000px_drawing, 2000, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gabor, patch_2000px_full, 2000, true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QGuiApplication aplicacion(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
