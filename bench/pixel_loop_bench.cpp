// A plain per-pixel loop into a 1920x1080 QImage (a square root, a cosine and a rounding per
// pixel, as a naive patch drawing does), with and without a QGuiApplication, with and without
// clearing the AVX upper state at the loop's entry (platform::clearUpperVectorState).
//
// A QGuiApplication cannot be destroyed and made again in one process, so the program runs its
// cases without one, then starts itself again (same arguments) to run the cases with one.
// The counter upper_dirty tells what the CPU reported when each case began: 1 dirty, 0 clean,
// -1 not reported by this CPU. Any QImage::fill dirties it (Qt's AVX2 fill returns without a
// vzeroupper), and starting a QGuiApplication runs such a fill.
//
//   build/bench/pixel_loop_bench
//   (with --benchmark_out=F the second process writes F.with_gui_app)

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/cpu_state.h"

namespace {

constexpr char kHijoConAplicacion[] = "--veq-with-gui-app";

void LazoPorPixel(QImage& imagen) {
  const int ancho = imagen.width();
  const int alto = imagen.height();
  for (int j = 0; j < alto; ++j) {
    QRgb* fila = reinterpret_cast<QRgb*>(imagen.scanLine(j));
    for (int i = 0; i < ancho; ++i) {
      const double dx = i - ancho / 2;
      const double dy = j - alto / 2;
      const double d = std::sqrt(dx * dx + dy * dy);
      const int v = 128 + static_cast<int>(std::nearbyint(127.0 * std::cos(0.05 * d + 0.01 * dx)));
      fila[i] = qRgb(v, v, v);
    }
  }
}

double EstadoSuperior() {
  const std::optional<bool> sucio = platform::upperVectorStateInUse();
  return sucio.has_value() ? (*sucio ? 1.0 : 0.0) : -1.0;
}

void Caso(benchmark::State& state, bool llenaAntes, bool arreglo) {
  QImage imagen(1920, 1080, QImage::Format_RGB32);
  // Our own zeroing, not QImage::fill: the fill is what dirties the state.
  std::fill_n(reinterpret_cast<QRgb*>(imagen.bits()), imagen.sizeInBytes() / 4, 0xff000000u);
  if (llenaAntes) {
    QImage otra(256, 256, QImage::Format_RGB32);
    otra.fill(Qt::gray);
  }
  state.counters["upper_dirty"] = EstadoSuperior();
  for (auto _ : state) {
    if (arreglo) platform::clearUpperVectorState();
    LazoPorPixel(imagen);
    benchmark::DoNotOptimize(imagen.constBits());
    benchmark::ClobberMemory();
  }
}

// Registered in this order on purpose: a case that fills an image leaves the state dirty for
// the cases after it, and the fixed cases leave it clean.
void RegistraSinAplicacion() {
  benchmark::RegisterBenchmark("PixelLoop/without_gui_app/plain", Caso, false, false)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PixelLoop/without_gui_app/after_qimage_fill/plain", Caso, true,
                               false)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PixelLoop/without_gui_app/after_qimage_fill/fixed", Caso, true,
                               true)
      ->Unit(benchmark::kMillisecond);
}

void RegistraConAplicacion() {
  benchmark::RegisterBenchmark("PixelLoop/with_gui_app/plain", Caso, false, false)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PixelLoop/with_gui_app/fixed", Caso, false, true)
      ->Unit(benchmark::kMillisecond);
}

int Ejecuta(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// Runs this program again with the marker and the original arguments, and waits for it.
int EjecutaConAplicacion(const std::vector<std::string>& originales) {
  std::vector<std::string> argumentos;
  argumentos.push_back(originales.front());
  argumentos.emplace_back(kHijoConAplicacion);
  for (std::size_t i = 1; i < originales.size(); ++i) {
    std::string argumento = originales[i];
    if (argumento.rfind("--benchmark_out=", 0) == 0) argumento += ".with_gui_app";
    argumentos.push_back(argumento);
  }
  std::vector<char*> punteros;
  for (std::string& argumento : argumentos) punteros.push_back(argumento.data());
  punteros.push_back(nullptr);

  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t hijo = fork();
  if (hijo < 0) {
    std::perror("fork");
    return 1;
  }
  if (hijo == 0) {
    execv("/proc/self/exe", punteros.data());
    execv(originales.front().c_str(), punteros.data());
    std::perror("execv");
    _exit(127);
  }
  int estado = 0;
  if (waitpid(hijo, &estado, 0) < 0) return 1;
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], kHijoConAplicacion) == 0) {
    // Drop the marker, then run with an application, as the programs do.
    for (int i = 1; i < argc; ++i) argv[i] = argv[i + 1];
    --argc;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacion(argc, argv);
    RegistraConAplicacion();
    return Ejecuta(argc, argv);
  }
  // Kept before the benchmark library takes its own flags out of argv.
  const std::vector<std::string> originales(argv, argv + argc);
  RegistraSinAplicacion();
  const int sinAplicacion = Ejecuta(argc, argv);
  const int conAplicacion = EjecutaConAplicacion(originales);
  return sinAplicacion != 0 ? sinAplicacion : conAplicacion;
}
