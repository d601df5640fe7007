// The cost of drawing the figure tests' figures as a presentation draws them, with a
// QGuiApplication running as in the programs, on a 1920x1080 board: the largest figure of each
// shape (size 90, the top of its row, with the same area: about 864x864 pixels each), and the
// instruction panel's eight figures of 800 twips. A figure should take under 1 ms, and so
// should the panel.
//
//   QT_QPA_PLATFORM=offscreen build/bench/figuras_bench

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "common/figuras.h"
#include "bench/principal_qt.h"

namespace {

constexpr int kAnchoTwips = 1920 * 15;
constexpr std::uint32_t kColor = 0xffc81e1eu;

veq::DestinoPixeles DestinoDe(QImage& imagen) {
  return {reinterpret_cast<std::uint32_t*>(imagen.bits()), imagen.width(), imagen.height(),
          static_cast<std::ptrdiff_t>(imagen.bytesPerLine())};
}

void Mayor(benchmark::State& state, veq::Figura forma, bool mismaArea) {
  QImage tablero(1920, 1080, QImage::Format_RGB32);
  tablero.fill(Qt::black);
  const veq::GeometriaFigura g = veq::CalculaGeometria(kAnchoTwips, 90.0, mismaArea);
  for (auto _ : state) {
    veq::DibujaFigura(DestinoDe(tablero), forma, 960 * 15, 540 * 15, kColor, g);
    benchmark::DoNotOptimize(tablero.constBits());
    benchmark::ClobberMemory();
  }
}

void Aviso(benchmark::State& state) {
  QImage aviso(780, 520, QImage::Format_RGB32);  // a panel of about 11700 x 7800 twips
  aviso.fill(Qt::white);
  veq::MarcasFiguras marcas;
  marcas.colores = {true, false, false, true};
  marcas.formas = {true, true, true, true};
  const veq::GeometriaFigura g = veq::CalculaGeometria(veq::kBaseAviso, false);
  for (auto _ : state) {
    const veq::ContenidoAviso contenido = veq::FigurasAviso(marcas, aviso.width() * 15);
    for (const veq::FiguraAviso& f : contenido.figuras) {
      veq::DibujaFigura(DestinoDe(aviso), f.forma, f.x, f.y, kColor, g);
    }
    benchmark::DoNotOptimize(aviso.constBits());
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(Mayor, circle_size90_same_area, veq::Figura::Circulo, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Mayor, square_size90, veq::Figura::Cuadrado, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Mayor, triangle_size90_same_area, veq::Figura::Triangulo, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Mayor, cross_size90_same_area, veq::Figura::Cruz, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Aviso)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return veq::banco::EjecutaConAplicacion<QGuiApplication>(argc, argv); }
