// The threshold test's ramp on the real clock and its pixels at 1920x1080: how late each of the
// 14 steps of a point's ramp comes against its due time (the ramp's start plus k steps), the
// drawing of one step's disc into the board's kept picture, and the whole threshold map of 60
// squares. Aims: a step's timing error of at most 2 ms at the median, a step drawn well inside
// a frame (17 ms), the map drawn in at most 10 ms.
//
//   build/bench/umbral_bench                 (QT_QPA_PLATFORM=offscreen without a display)
#include "platform/canvas.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "programs/threshold_field/dibujo_umbral.h"
#include "programs/threshold_field/motor_umbral.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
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
