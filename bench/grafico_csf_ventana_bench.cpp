// The whole redraw of the contrast test's graph through its own window, as an option change,
// a typed table value or a norm edit redraws it: the box placed for a 1920x1080 screen, the
// graph's values and texts gathered, the three eyes' curves, the band and the numeric table
// drawn and the picture put into the box ("paint" also lets the shown window repaint it).
// The window runs on a temporary installation with the installed language texts, as the
// program starts. Aim: under 20 ms.
//
//   QT_QPA_PLATFORM=offscreen build/bench/grafico_csf_ventana_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "programs/contrast/ventana_csf.h"
#include "shell/testing/arnes_prueba.h"
#include "tools/textos/fuente_textos.h"
#include "bench/principal_qt.h"

namespace {

using namespace veq;

struct GraficoEnVentana {
  prueba::ArranqueDe<VentanaCSF> a{DefinicionCSF(), QSize(1920, 1080)};
  VentanaCSF* v = nullptr;

  GraficoEnVentana() {
    ConfigComunes c;
    c.anchoPantalla = 53;
    c.altoPantalla = 30;
    a.inst.escribeComunes(c);
    DatosEnlace e;
    e.paciente = QStringLiteral("P7");
    a.inst.escribeEnlace(e);
    QString error;
    const std::optional<textos::FuentesTextos> fuentes =
        textos::LeeFuentes(QStringLiteral(VEQ_DATA_DIR "/textos"), &error);
    if (!fuentes || !textos::GeneraTextos(*fuentes, a.inst.pref(), &error)) {
      std::fprintf(stderr, "texts: %s\n", qPrintable(error));
      return;
    }
    a.crea();
    v = &a.inicia();
    a.reloj.advance(50);
    const float frecuencias[] = {1.5f, 3, 6, 12, 18};
    for (int i = 1; i <= FrecuenciasTest; ++i) {
      v->medidas.curva.ponFrecuencia(i, frecuencias[i - 1]);
      for (int ojo = 0; ojo < OjosCSF; ++ojo) v->medidas.curva.ponSensibilidad(ojo, i, 20.0f + 30 * i + 10 * ojo);
    }
    v->medidas.curva.puntos = FrecuenciasTest;
    v->CmdGrafico.click();
  }
};

void Redibujo(benchmark::State& state, bool pinta) {
  GraficoEnVentana g;
  if (!g.v || !g.v->Grafico.visible()) {
    state.SkipWithError("the graph is not shown");
    return;
  }
  if (pinta) {
    g.v->show();
    QCoreApplication::processEvents();
  }
  for (auto _ : state) {
    g.v->DibujaGrafico();
    if (pinta) QCoreApplication::processEvents();
    benchmark::DoNotOptimize(g.v->Grafico.canvas().image().constBits());
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] =
      static_cast<double>(g.v->Grafico.canvas().width()) * g.v->Grafico.canvas().height();
}

BENCHMARK_CAPTURE(Redibujo, window_graph, false)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Redibujo, window_graph_paint, true)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return veq::banco::EjecutaConAplicacion<QApplication>(argc, argv); }
