// The cost of a redraw of the hub's Gabor designer, through its own window as an operator
// drives it: a new value typed into a box (the slider takes it, the window table is rebuilt
// and the patch, its markers and its picture are drawn again) and a new tilt picked (the patch
// and its markers only), for the largest patch of 1024 x 1024 pixels and the starting 256.
// A redraw of the largest patch should stay well under 20 ms.
//
//   QT_QPA_PLATFORM=offscreen build/bench/diseno_gabor_bench

#include <benchmark/benchmark.h>

#include <QApplication>

#include "hub/diseno_gabor.h"
#include "hub/pantalla_preferencias.h"
#include "hub/tests/support_raiz.h"
#include "bench/principal_qt.h"

namespace {

struct Designer {
  veq::prueba::RaizHub raiz;
  veq::VentanaHub* hub = nullptr;

  explicit Designer(int lado) {
    hub = &raiz.arranca();
    raiz.abrePantalla(1);
    hub->pantallaPreferencias().CmdGabor.click();
    Escribe(4, QString::number(lado));
  }
  veq::DisenoGabor& d() { return hub->disenoGabor(); }
  void Escribe(int caja, const QString& texto) {
    d().DatGabor[caja].setText(texto);
    d().DatGabor[caja].keyPress(13);
  }
};

void ValorEscrito(benchmark::State& state) {
  Designer designer(static_cast<int>(state.range(0)));
  bool alto = false;
  for (auto _ : state) {
    designer.Escribe(0, alto ? QStringLiteral("80") : QStringLiteral("30"));
    alto = !alto;
    benchmark::DoNotOptimize(designer.d().Pizarra.canvas().image().constBits());
  }
  state.counters["pixels"] = static_cast<double>(designer.d().Pizarra.canvas().width()) *
                             designer.d().Pizarra.canvas().height();
}

void Inclinacion(benchmark::State& state) {
  Designer designer(static_cast<int>(state.range(0)));
  int k = 0;
  for (auto _ : state) {
    designer.d().Image3[k].click();
    k = (k + 1) % 6;
    benchmark::DoNotOptimize(designer.d().Pizarra.canvas().image().constBits());
  }
}

BENCHMARK(ValorEscrito)->Arg(1024)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(Inclinacion)->Arg(1024)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return veq::banco::EjecutaConAplicacion<QApplication>(argc, argv); }
