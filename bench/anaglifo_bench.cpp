// What one key press costs the stereo viewer on its presentation screen: the pair refiltered
// from the loaded pictures and composed on a 1920x1080 window (an 800x600 pair, shifted, with
// its edge strips). Holding an arrow key repeats this about 30 times a second.
//
//   build/bench/anaglifo_bench

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "common/anaglifo.h"

namespace {

struct Imagen {
  int w, h;
  std::vector<std::uint32_t> px;
  Imagen(int ancho, int alto) : w(ancho), h(alto), px(size_t(ancho) * size_t(alto)) {}
  veq::DestinoPixeles destino() { return {px.data(), w, h, static_cast<std::ptrdiff_t>(w) * 4}; }
};

Imagen Azar(int w, int h, unsigned semilla) {
  std::mt19937 gen(semilla);
  Imagen im(w, h);
  for (auto& p : im.px) p = 0xff000000u | (gen() & 0xffffffu);
  return im;
}

void Tecla(benchmark::State& state) {
  const int modo = static_cast<int>(state.range(0));
  const bool gris = state.range(1) != 0;
  const Imagen izquierda = Azar(800, 600, 1), derecha = Azar(800, 600, 2);
  Imagen picI(800, 600), picD(800, 600), ventana(1920, 1080);
  int x = -24;
  for (auto _ : state) {
    picI.px = izquierda.px;
    picD.px = derecha.px;
    const veq::ParFiltrado f = veq::FiltraPar(modo, true, gris, picI.destino(), picD.destino());
    veq::ComponeAnaglifo(ventana.destino(), picI.destino(), picD.destino(), x, 8, 192,
                         modo == 0 ? veq::MezclaPar::Y : veq::MezclaPar::O, f.fondo);
    benchmark::DoNotOptimize(ventana.px.data());
    x = x == -24 ? 24 : -24;
  }
}
BENCHMARK(Tecla)->ArgsProduct({{0, 1, 3, 4, 5}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
