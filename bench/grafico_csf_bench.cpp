// The cost of drawing the contrast test's sensitivity graph, with a QGuiApplication running as
// in the program: the graph box of a 1920x1080 screen (880 pixels high, 0.707 as wide) with
// the three eyes' curves, the band and the numeric table, and the A4 print page (700 x 990
// pixels, the page's margins and fonts). Aims: the box under 20 ms, the page under 200 ms.
//
//   QT_QPA_PLATFORM=offscreen build/bench/grafico_csf_bench --benchmark_repetitions=9

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "programs/contrast/grafico_csf.h"
#include "bench/principal_qt.h"

namespace {

veq::DatosGraficoCSF Datos(bool pagina) {
  veq::DatosGraficoCSF d = veq::DatosGrafico(veq::ValoresIniciales(), veq::CurvaCSF{});
  const float frecuencias[] = {1.5f, 3, 6, 12, 18};
  for (int i = 1; i <= 5; ++i) {
    d.curva.ponFrecuencia(i, frecuencias[i - 1]);
    for (int ojo = 0; ojo < veq::OjosCSF; ++ojo) d.curva.ponSensibilidad(ojo, i, 20.0f + 30 * i + 10 * ojo);
  }
  d.curva.puntos = 5;
  d.textos.ojos = {QStringLiteral("O.D."), QStringLiteral("O.I."), QStringLiteral("A.O.")};
  d.textos.titulo = QStringLiteral("Sensibilidad al contraste");
  d.textos.frecuencia = QStringLiteral("Frecuencia (ciclos/grado)");
  d.textos.sensibilidad = QStringLiteral("Sensibilidad");
  d.textos.contraste = QStringLiteral("Contraste %");
  d.fecha = QStringLiteral("2024-03-05");
  d.id = QStringLiteral("P7");
  d.pagina = pagina;
  return d;
}

void Grafico(benchmark::State& state, int ancho, int alto, bool pagina) {
  const veq::DatosGraficoCSF d = Datos(pagina);
  QImage imagen(ancho, alto, QImage::Format_RGB32);
  for (auto _ : state) {
    veq::DibujaGraficoCSF(imagen, d);
    benchmark::DoNotOptimize(imagen.constBits());
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(Grafico, box_of_1920x1080_screen, 622, 880, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Grafico, print_page_a4, 700, 990, true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return veq::banco::EjecutaConAplicacion<QGuiApplication>(argc, argv); }
