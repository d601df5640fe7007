// The figure tests' drawing as the program does it, onto a picture box's canvas (the figure's
// box copied out, drawn and copied back), with a QGuiApplication running as in the programs:
// the largest figure of each shape on a 1920x1080 board (size 90 with the same area), and the
// instruction box (9855 x 6015 twips) with the most figures it draws. Each should take under
// 1 ms.
//
//   QT_QPA_PLATFORM=offscreen build/bench/figuras_lienzo_bench

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "common/figuras.h"
#include "platform/canvas.h"
#include "shell/ensayo_figuras.h"
#include "bench/principal_qt.h"

namespace {

constexpr std::uint32_t kColor = 0xffc81e1eu;

void Mayor(benchmark::State& state, veq::Figura forma) {
  platform::Canvas tablero(1920, 1080);
  tablero.setBackColor(QColor(64, 64, 64));
  const veq::GeometriaFigura g = veq::CalculaGeometria(1920 * 15, 90.0, true);
  for (auto _ : state) {
    veq::DibujaFiguraEnLienzo(tablero, forma, 960 * 15, 540 * 15, kColor, g);
    benchmark::DoNotOptimize(tablero.image().constBits());
    benchmark::ClobberMemory();
  }
}

// Eight correct figures (two colours, every shape): the most the box draws below nine.
void Aviso(benchmark::State& state) {
  platform::Canvas aviso(657, 401);
  aviso.setBackColor(QColor(208, 216, 232));
  veq::MarcasFiguras marcas;
  marcas.colores = {true, false, false, true};
  marcas.formas = {true, true, true, true};
  const veq::GeometriaFigura g = veq::CalculaGeometria(veq::kBaseAviso, false);
  for (auto _ : state) {
    aviso.cls();
    const veq::ContenidoAviso contenido = veq::FigurasAviso(marcas, 9855);
    for (const veq::FiguraAviso& f : contenido.figuras)
      veq::DibujaFiguraEnLienzo(aviso, f.forma, f.x, f.y, kColor, g);
    benchmark::DoNotOptimize(aviso.image().constBits());
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(Mayor, circle_size90_same_area, veq::Figura::Circulo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Mayor, square_size90, veq::Figura::Cuadrado)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Mayor, triangle_size90_same_area, veq::Figura::Triangulo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Mayor, cross_size90_same_area, veq::Figura::Cruz)->Unit(benchmark::kMillisecond);
BENCHMARK(Aviso)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return veq::banco::EjecutaConAplicacion<QGuiApplication>(argc, argv); }
