// The threshold test's ramp on the real clock and its pixels at 1920x1080: how late each of the
// 14 steps of a point's ramp comes against its due time (the ramp's start plus k steps), the
// same on a 60 Hz frame clock through the board's ramp mode (each step's swap against the
// retrace it is due on, whole-frame steps from the lead-in's swap), the drawing of one step's disc into the board's kept picture, and the whole threshold map of 60
// squares. Aims: a step's timing error of at most 2 ms at the median, a step drawn well inside
// a frame (17 ms), the map drawn in at most 10 ms.
//
//   build/bench/umbral_bench                 (QT_QPA_PLATFORM=offscreen without a display)
//
// Without a display whose swaps wait for its retrace (offscreen, Xvfb) the frame clock is a
// 60 Hz grid the benchmark keeps on the real clock: a swap waits for the grid's next instant,
// as a swap paced by the display would; the board's picture is grabbed as on a display.
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/frames.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "programs/threshold_field/dibujo_umbral.h"
#include "programs/threshold_field/motor_umbral.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <thread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kAncho = 1920, kAlto = 1080;

double Mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// A view that notes when each step's disc comes, and ends the run after the last one.
struct VistaCronometrada : veq::VistaUmbral {
  QElapsedTimer reloj;
  qint64 inicio = 0;
  std::vector<qint64> pasos;
  veq::MotorUmbral* motor = nullptr;
  QEventLoop* bucle = nullptr;

  void preparaTablero() override {}
  void disco(const QPoint&, int, const veq::ColorRGB&) override {
    pasos.push_back(reloj.nsecsElapsed());
    if (static_cast<int>(pasos.size()) == veq::NivelesRampa) {
      motor->Tecla(27);
      bucle->quit();
    }
  }
  void borra(const QRect&) override {}
  void muestraPulse(bool) override {}
  void ayuda(bool) override {}
  void pantallaOscura() override {}
  void alternaPuntero() override {}
  void mensaje(int, int, int) override {}
  void punto(int, int) override { inicio = reloj.nsecsElapsed(); }
  void termina(veq::FinUmbral) override {}
};

// One point's ramp per iteration: 14 steps of presentation time / 11 each.
void BM_PasosDeLaRampa(benchmark::State& state) {
  const float presentacion = static_cast<float>(state.range(0)) / 10.0f;
  veq::MedidasUmbral medidas;
  VistaCronometrada vista;
  veq::MotorUmbral motor(medidas, vista);
  QEventLoop bucle;
  vista.motor = &motor;
  vista.bucle = &bucle;
  veq::ConfigUmbral c;
  c.ancho = kAncho * 15;
  c.alto = kAlto * 15;
  c.presentacion = presentacion;
  std::vector<double> errores;
  double peor = 0;
  for (auto _ : state) {
    vista.pasos.clear();
    vista.reloj.start();
    motor.Inicia(c);
    bucle.exec();
    const double paso = motor.intervaloPulso();
    for (size_t k = 0; k < vista.pasos.size(); ++k) {
      const double error = (vista.pasos[k] - vista.inicio) / 1e6 - paso * static_cast<double>(k + 1);
      errores.push_back(std::abs(error));
      peor = std::max(peor, std::abs(error));
    }
    state.SetIterationTime((vista.pasos.back() - vista.inicio) / 1e9);
  }
  state.counters["paso_ms"] = motor.intervaloPulso();
  state.counters["error_mediana_ms"] = Mediana(errores);
  state.counters["error_maximo_ms"] = peor;
}
BENCHMARK(BM_PasosDeLaRampa)->Arg(11)->Arg(30)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A 60 Hz retrace grid on the real clock: a swap completes at the grid's next instant.
class RejillaReal final : public platform::FrameSource {
 public:
  QString name() const override { return QStringLiteral("a 60 Hz grid kept by the benchmark"); }
  double nominalPeriodMs() const override { return platform::k60HzPeriodMs; }
  void setVisible(bool v) override { visible_ = v; }
  void requestFrame(const QImage*, std::function<void(double)> onSwapped) override {
    const double t = Siguiente();
    const int ms = std::max(0, static_cast<int>(std::floor(t - platform::clock().preciseMsecs())));
    QTimer::singleShot(ms, Qt::PreciseTimer, [t, onSwapped] {
      while (platform::clock().preciseMsecs() < t) std::this_thread::yield();
      onSwapped(platform::clock().preciseMsecs());
    });
  }
  double swapNow(const QImage*) override {
    const double t = Siguiente();
    while (platform::clock().preciseMsecs() < t) std::this_thread::yield();
    return platform::clock().preciseMsecs();
  }
  bool onScreen() const override { return visible_; }

 private:
  static double Siguiente() {
    const double p = platform::k60HzPeriodMs;
    return (std::floor(platform::clock().preciseMsecs() / p) + 1) * p;
  }
  bool visible_ = false;
};

// The board: a full-screen widget showing its kept picture, as the board's picture box does.
struct Tablero : QWidget {
  QImage imagen{kAncho, kAlto, QImage::Format_RGB32};
  Tablero() {
    setWindowFlags(Qt::FramelessWindowHint);
    setGeometry(0, 0, kAncho, kAlto);
    imagen.fill(qRgb(0, 0, 128));
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, imagen);
  }
};

// The run's view on the frame clock: each step's disc into the board's picture, its swap noted
// against the retrace it is due on.
struct VistaEnFotogramas : veq::VistaUmbral {
  Tablero tablero;
  veq::TableroFotogramas fotogramas;
  veq::MotorUmbral* motor = nullptr;
  QEventLoop* bucle = nullptr;
  std::vector<double> errores;  // |swap - due|, ms
  std::vector<double> trabajo;  // the disc drawn, the board grabbed and swapped, ms
  int sinFotograma = 0;

  void preparaTablero() override {}
  void disco(const QPoint& centro, int radio, const veq::ColorRGB& color) override {
    QElapsedTimer t;
    t.start();
    const int r = radio / 15 + 2;
    const QRect zona(centro.x() / 15 - r, centro.y() / 15 - r, 2 * r + 1, 2 * r + 1);
    QImage trozo = tablero.imagen.copy(zona);
    const veq::DestinoPixeles d{reinterpret_cast<std::uint32_t*>(trozo.bits()), trozo.width(), trozo.height(),
                                static_cast<std::ptrdiff_t>(trozo.bytesPerLine())};
    veq::RellenaDisco(d, centro.x() / 15.0 - zona.left(), centro.y() / 15.0 - zona.top(), radio / 15.0,
                      veq::PixelDe(color));
    QPainter(&tablero.imagen).drawImage(zona.topLeft(), trozo);
    tablero.update(zona);
    trabajo.push_back(t.nsecsElapsed() / 1e6);
  }
  bool muestraPaso() override {
    QElapsedTimer t;
    t.start();
    const int nivel = motor->nivel();
    const bool ok = fotogramas.MuestraPaso();
    if (!trabajo.empty()) trabajo.back() += t.nsecsElapsed() / 1e6;
    if (ok) {
      const veq::RitmoRampa& r = motor->ritmo();
      const double debido = r.origenMs + nivel * r.pasoMs;
      errores.push_back(std::abs(platform::clock().preciseMsecs() - debido));
    } else {
      ++sinFotograma;
    }
    if (nivel >= veq::NivelesRampa) QTimer::singleShot(0, bucle, [this] {
        motor->Tecla(27);
        bucle->quit();
      });
    return ok;
  }
  std::optional<veq::RitmoRampa> empiezaRampa(int pasoMs) override { return fotogramas.IniciaRampa(pasoMs); }
  std::optional<int> pasosAlResponder() override { return fotogramas.PasosAlResponder(); }
  void sueltaRampa() override { fotogramas.Abandona(); }
  void borra(const QRect&) override {}
  void muestraPulse(bool) override {}
  void ayuda(bool) override {}
  void pantallaOscura() override {}
  void alternaPuntero() override {}
  void mensaje(int, int, int) override {}
  void punto(int, int) override {}
  void termina(veq::FinUmbral) override {}
};

// One point's ramp per iteration on the frame clock: each step's swap against its retrace.
void BM_PasosEnFotogramas(benchmark::State& state) {
  const float presentacion = static_cast<float>(state.range(0)) / 10.0f;
  veq::MedidasUmbral medidas;
  VistaEnFotogramas vista;
  veq::MotorUmbral motor(medidas, vista);
  QEventLoop bucle;
  vista.motor = &motor;
  vista.bucle = &bucle;
  RejillaReal rejilla;
  vista.tablero.show();
  vista.fotogramas.UsaFuente(rejilla);
  vista.fotogramas.Prepara(&vista.tablero);
  QElapsedTimer espera;
  espera.start();
  while (!vista.fotogramas.IniciaRampa(100) && espera.elapsed() < 5000) QCoreApplication::processEvents();
  vista.fotogramas.Abandona();
  veq::ConfigUmbral c;
  c.ancho = kAncho * 15;
  c.alto = kAlto * 15;
  c.presentacion = presentacion;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    motor.Inicia(c);
    if (!motor.enFotogramas()) {
      state.SkipWithError("no frame clock for the ramp");
      return;
    }
    bucle.exec();
    state.SetIterationTime(t.nsecsElapsed() / 1e9);
  }
  const double peor = vista.errores.empty() ? 0 : *std::max_element(vista.errores.begin(), vista.errores.end());
  state.counters["paso_ms"] = motor.ritmo().pasoMs;
  state.counters["error_mediana_ms"] = Mediana(vista.errores);
  state.counters["error_maximo_ms"] = peor;
  state.counters["pasos"] = static_cast<double>(vista.errores.size());
  state.counters["pasos_fuera_de_su_fotograma"] = static_cast<double>(
      std::count_if(vista.errores.begin(), vista.errores.end(), [](double e) { return e > platform::k60HzPeriodMs / 2; }));
  state.counters["pasos_sin_fotograma"] = vista.sinFotograma;
  state.counters["trabajo_mediana_ms"] = Mediana(vista.trabajo);
  state.counters["trabajo_maximo_ms"] =
      vista.trabajo.empty() ? 0 : *std::max_element(vista.trabajo.begin(), vista.trabajo.end());
}
BENCHMARK(BM_PasosEnFotogramas)->Arg(11)->Arg(30)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);

// One step: the disc of the default target (20 % of a sixth of the screen's height) written
// into its part of the board's kept picture, as the window does.
void BM_DiscoDeUnPaso(benchmark::State& state) {
  platform::Canvas tablero(kAncho, kAlto);
  tablero.setBackColor(QColor(0, 0, 128));
  const double radio = 20.0 * kAlto / 6 / 200;
  const QRect zona(960 - 40, 540 - 40, 81, 81);
  int nivel = 0;
  for (auto _ : state) {
    QImage trozo = tablero.image().copy(zona).convertToFormat(QImage::Format_RGB32);
    const veq::DestinoPixeles d{reinterpret_cast<std::uint32_t*>(trozo.bits()), trozo.width(), trozo.height(),
                                static_cast<std::ptrdiff_t>(trozo.bytesPerLine())};
    veq::RellenaDisco(d, 40.5, 40.5, radio, 0xff000000u | static_cast<std::uint32_t>(nivel++ & 0xff));
    tablero.bitBlt(zona.left(), zona.top(), zona.width(), zona.height(), trozo);
    benchmark::DoNotOptimize(tablero.image().constBits());
  }
}
BENCHMARK(BM_DiscoDeUnPaso)->Unit(benchmark::kMicrosecond);

// The 60 squares of a 10 x 6 map on the picture right of the button column, in the colour view.
void BM_MapaDe60Cuadros(benchmark::State& state) {
  veq::MedidasUmbral m;
  veq::Cuadricula g;
  g.columnas = 10;
  g.filas = 6;
  m.Redimensiona(g);
  for (int p = 0; p < 60; ++p) {
    m.nivel[size_t(p)] = p % 16;
    m.presentado[size_t(p)] = p % 7 != 0;
  }
  const veq::EscalaUmbral e = veq::CalculaContrastes({0, 0, 128}, {192, 192, 192}, QLatin1Char('.'));
  const int ancho = kAncho - 160, alto = ancho * kAlto / kAncho;
  const veq::MitadCelda mitad = veq::MitadesCelda(ancho * 15.0, alto * 15.0, g);
  QImage imagen(ancho, alto, QImage::Format_RGB32);
  const veq::DestinoPixeles d{reinterpret_cast<std::uint32_t*>(imagen.bits()), imagen.width(), imagen.height(),
                              static_cast<std::ptrdiff_t>(imagen.bytesPerLine())};
  for (auto _ : state) {
    veq::DibujaCuadrosMapa(d, m, e, mitad, veq::VistasMapa{}, false, {0, 0, 128});
    platform::Canvas lienzo(1, 1);
    lienzo.setImage(imagen);
    benchmark::DoNotOptimize(lienzo.image().constBits());
  }
}
BENCHMARK(BM_MapaDe60Cuadros)->Unit(benchmark::kMillisecond);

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
