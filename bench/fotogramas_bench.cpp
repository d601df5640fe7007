// The board's OpenGL surface on a real X display: swap-completion instants and their
// intervals, the upload and swap of a full-screen 1920x1080 stimulus (aim: 8 ms at the median,
// inside one 60 Hz frame), and whole 200 ms presentations through the presenter (onset
// jitter, achieved durations, missed frames). Every result is labelled with the pacing it had:
// "display retrace" when the swaps waited for one, otherwise "unpaced" (Xvfb with Mesa's
// software GL has no retrace: swaps return as soon as the frame is drawn).
//
//   Xvfb :9 -screen 0 1920x1080x24 & DISPLAY=:9 build/bench/fotogramas_bench
//
// Without an X display (offscreen) there is no frame clock: the benchmarks say so and the
// session benchmark (sesion_bench) measures the fallback path.
#include "platform/clock.h"
#include "platform/frames.h"
#include "platform/gl_frames.h"
#include "platform/window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kAncho = 1920;
constexpr int kAlto = 1080;

double Mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Maximo(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

double Desviacion(const std::vector<double>& v) {
  if (v.size() < 2) return 0;
  double media = 0;
  for (double x : v) media += x;
  media /= static_cast<double>(v.size());
  double s = 0;
  for (double x : v) s += (x - media) * (x - media);
  return std::sqrt(s / static_cast<double>(v.size() - 1));
}

// A full-screen board with the GL surface over it.
struct Pantalla {
  QWidget tablero;
  std::unique_ptr<platform::GlFrameSource> fuente;
  QString porque;

  Pantalla() {
    tablero.setWindowFlags(Qt::FramelessWindowHint);
    tablero.setGeometry(0, 0, kAncho, kAlto);
    tablero.setStyleSheet(QStringLiteral("background: rgb(44, 0, 140)"));
    tablero.show();
    QApplication::processEvents();
    fuente = platform::openGlFrameSource(&tablero, &porque);
  }

  // Runs the event loop until `hecho` says so (the surface's frames come from it).
  static void Espera(const std::function<bool()>& hecho) {
    QEventLoop bucle;
    while (!hecho()) bucle.processEvents(QEventLoop::AllEvents, 5);
  }
};

Pantalla& LaPantalla() {
  static Pantalla p;
  return p;
}

QImage Estimulo(int semilla) {
  QImage imagen(kAncho, kAlto, QImage::Format_RGB32);
  for (int y = 0; y < kAlto; ++y) {
    auto* fila = reinterpret_cast<QRgb*>(imagen.scanLine(y));
    for (int x = 0; x < kAncho; ++x) fila[x] = qRgb((x + semilla) & 255, (y + semilla) & 255, (x ^ y) & 255);
  }
  return imagen;
}

// The pacing the swaps had, by the frame clock's own test.
QString Ritmo(const std::vector<double>& instantes, double nominalMs) {
  return platform::pacedByDisplay(instantes, nominalMs)
             ? QStringLiteral("display retrace (%1 Hz)").arg(1000.0 / platform::medianInterval(instantes), 0, 'f', 2)
             : QStringLiteral("unpaced: no retrace, the display claims %1 Hz").arg(1000.0 / nominalMs, 0, 'f', 2);
}

bool SinPantalla(benchmark::State& state) {
  Pantalla& p = LaPantalla();
  if (p.fuente) return false;
  state.SkipWithError(QStringLiteral("no frame clock (%1): the fallback path is measured by sesion_bench")
                          .arg(p.porque).toStdString().c_str());
  return true;
}

// The instants at which successive swaps of the same picture completed, and their intervals.
void BM_CambiosDeFotograma(benchmark::State& state) {
  if (SinPantalla(state)) return;
  Pantalla& p = LaPantalla();
  p.fuente->setVisible(true);
  const QImage imagen = Estimulo(0);
  std::vector<double> instantes;
  bool primero = true;
  for (auto _ : state) {
    bool listo = false;
    p.fuente->requestFrame(primero ? &imagen : nullptr, [&](double t) {
      instantes.push_back(t);
      listo = true;
    });
    primero = false;
    Pantalla::Espera([&] { return listo; });
  }
  p.fuente->setVisible(false);
  std::vector<double> intervalos;
  for (size_t i = 1; i < instantes.size(); ++i) intervalos.push_back(instantes[i] - instantes[i - 1]);
  const double mediana = Mediana(intervalos);
  state.counters["intervalo_mediana_ms"] = mediana;
  state.counters["intervalo_minimo_ms"] = intervalos.empty() ? 0 : *std::min_element(intervalos.begin(), intervalos.end());
  state.counters["intervalo_maximo_ms"] = Maximo(intervalos);
  state.counters["intervalo_desviacion_ms"] = Desviacion(intervalos);
  state.SetLabel((Ritmo(instantes, p.fuente->nominalPeriodMs()) + QStringLiteral("; ") + p.fuente->name()).toStdString());
}
BENCHMARK(BM_CambiosDeFotograma)->Iterations(120)->Unit(benchmark::kMillisecond);

// Upload of a new full-screen picture, draw, swap and finish: the work of an onset frame.
void BM_SubidaYCambio1920x1080(benchmark::State& state) {
  if (SinPantalla(state)) return;
  Pantalla& p = LaPantalla();
  p.fuente->setVisible(true);
  const QImage imagenes[2] = {Estimulo(0), Estimulo(97)};
  std::vector<double> trabajo;
  std::vector<double> instantes;
  int i = 0;
  for (auto _ : state) {
    bool listo = false;
    p.fuente->requestFrame(&imagenes[i++ % 2], [&](double t) {
      instantes.push_back(t);
      listo = true;
    });
    Pantalla::Espera([&] { return listo; });
    trabajo.push_back(p.fuente->lastFrameWorkMs());
    state.SetIterationTime(trabajo.back() / 1000.0);
  }
  p.fuente->setVisible(false);
  state.counters["subida_y_cambio_mediana_ms"] = Mediana(trabajo);
  state.counters["subida_y_cambio_maximo_ms"] = Maximo(trabajo);
  state.SetLabel((Ritmo(instantes, p.fuente->nominalPeriodMs()) +
                  QStringLiteral("; aim 8 ms at the median"))
                     .toStdString());
}
BENCHMARK(BM_SubidaYCambio1920x1080)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

// Keeps a 60 Hz retrace grid where the display has none: after each swap the frame is held
// until the next grid instant, as a vsync'd swap would be. Labelled as such.
class RejillaDe60Hz final : public platform::FrameSource {
 public:
  explicit RejillaDe60Hz(platform::FrameSource& real) : real_(real) {}
  QString name() const override { return real_.name() + QStringLiteral(", held to a 60 Hz grid by the benchmark"); }
  double nominalPeriodMs() const override { return platform::k60HzPeriodMs; }
  void setVisible(bool visible) override { real_.setVisible(visible); }
  void requestFrame(const QImage* picture, std::function<void(double)> onSwapped) override {
    real_.requestFrame(picture, [onSwapped](double t) {
      onSwapped(Rejilla(t));
    });
  }
  double swapNow(const QImage* picture) override { return Rejilla(real_.swapNow(picture)); }
  bool onScreen() const override { return real_.onScreen(); }

 private:
  // Holds the swap done at t until the next instant of the grid, as a vsync'd swap would.
  static double Rejilla(double t) {
    const double grid = std::ceil(t / platform::k60HzPeriodMs) * platform::k60HzPeriodMs;
    while (platform::clock().preciseMsecs() < grid) std::this_thread::yield();
    return platform::clock().preciseMsecs();
  }

  platform::FrameSource& real_;
};

// Whole presentations of 200 ms of a full-screen stimulus through the presenter: the onset's
// delay after the request and its jitter, the durations achieved, the frames missed.
void BM_Presentacion200ms(benchmark::State& state) {
  if (SinPantalla(state)) return;
  Pantalla& p = LaPantalla();
  const QImage fondo = Estimulo(0);
  const QImage estimulo = Estimulo(50);
  // The real retrace when there is one, else the benchmark's grid.
  std::unique_ptr<platform::FramePresenter> presentador = std::make_unique<platform::FramePresenter>(*p.fuente);
  bool medido = false;
  presentador->measure(fondo, 30, [&](bool) { medido = true; });
  Pantalla::Espera([&] { return medido; });
  std::unique_ptr<RejillaDe60Hz> rejilla;
  QString ritmo = QStringLiteral("display retrace");
  if (!presentador->ready()) {
    rejilla = std::make_unique<RejillaDe60Hz>(*p.fuente);
    presentador = std::make_unique<platform::FramePresenter>(*rejilla);
    medido = false;
    presentador->measure(fondo, 30, [&](bool) { medido = true; });
    Pantalla::Espera([&] { return medido; });
    ritmo = QStringLiteral("unpaced display: a 60 Hz grid kept by the benchmark");
  }
  if (!presentador->ready()) {
    state.SkipWithError("the frames could not be paced");
    return;
  }
  std::vector<double> retrasos, logrados;
  int perdidos = 0;
  for (auto _ : state) {
    bool fin = false;
    const double pedido = platform::clock().preciseMsecs();
    presentador->present(estimulo, fondo, 200, [&](double t) { retrasos.push_back(t - pedido); },
                         [&](const platform::PresentationTimes& t) {
                           logrados.push_back(t.achievedMs);
                           perdidos += t.missedFrames;
                           fin = true;
                         });
    Pantalla::Espera([&] { return fin; });
    state.SetIterationTime(logrados.back() / 1000.0);
  }
  state.counters["inicio_retraso_mediana_ms"] = Mediana(retrasos);
  state.counters["inicio_fluctuacion_ms"] = Desviacion(retrasos);
  state.counters["logrado_mediana_ms"] = Mediana(logrados);
  state.counters["logrado_maximo_ms"] = Maximo(logrados);
  state.counters["fotogramas_perdidos"] = perdidos;
  state.counters["periodo_medido_ms"] = presentador->framePeriodMs();
  state.SetLabel(ritmo.toStdString());
}
BENCHMARK(BM_Presentacion200ms)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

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
