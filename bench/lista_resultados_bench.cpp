// The results browser's listings on a busy installation: ten results folders of 5,000 files
// each (500 patients, ten sessions a patient in each test). Aim: a patient's listing in under
// 300 ms, every listing walking the folders anew.
//
//   build/bench/lista_resultados_bench
#include "common/lista_resultados.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kCarpetas = 10, kPacientes = 500, kSesiones = 10;

// The constructor writes the whole tree on disk, and the temporary directory deletes it again when
// the object is destroyed.
struct Arbol {
  QTemporaryDir dir;
  QStringList carpetas;
  Arbol() {
    for (int j = 0; j < kCarpetas; ++j) {
      const QString c = dir.path() + QStringLiteral("/Prueba%1").arg(j);
      QDir().mkpath(c);
      carpetas << c;
      for (int p = 0; p < kPacientes; ++p)
        for (int s = 0; s < kSesiones; ++s) {
          // Month, day and minute follow the session, day and hour the folder, so no name repeats:
          // j = 8, p = 250, s = 4 gives P250(2024-05-21)16h04mDR1.
          QFile f(c + QStringLiteral("/P%1(2024-%2-%3)%4h%5mDR1")
                          .arg(p)
                          .arg(1 + s % 12, 2, 10, QLatin1Char('0'))
                          .arg(1 + (s * 3 + j) % 28, 2, 10, QLatin1Char('0'))
                          .arg(8 + j, 2, 10, QLatin1Char('0'))
                          .arg(s, 2, 10, QLatin1Char('0')));
          // Opening for writing is enough to create the file, which stays empty.
          f.open(QIODevice::WriteOnly);
        }
    }
  }
};

// Built on the first call and shared by the benchmarks; each calls it before its loop, so creating
// the files is not timed.
Arbol& ArbolComun() {
  static Arbol a;
  return a;
}

const QStringList kCodigos{"Campo", "Umbral", "CSF", "Dep3d", "MarkG", "GridG", "FigSim", "FigDob", "GabSim", "GabDob"};

// P250 has ten files in each folder, 100 in all, on 100 different dates.
void BM_FechasDelPaciente(benchmark::State& state) {
  Arbol& a = ArbolComun();
  for (auto _ : state) benchmark::DoNotOptimize(veq::FechasDelPaciente(a.carpetas, QStringLiteral("P250")));
}
BENCHMARK(BM_FechasDelPaciente)->Unit(benchmark::kMillisecond);

// Session 0 falls on January 1 + j, so only folder 0 holds a P250 file of 2024-01-01.
void BM_PruebasDeFecha(benchmark::State& state) {
  Arbol& a = ArbolComun();
  for (auto _ : state)
    benchmark::DoNotOptimize(veq::PruebasDeFecha(a.carpetas, QStringLiteral("P250"), QStringLiteral("2024-01-01"), kCodigos));
}
BENCHMARK(BM_PruebasDeFecha)->Unit(benchmark::kMillisecond);

void BM_PruebasDelPaciente(benchmark::State& state) {
  Arbol& a = ArbolComun();
  for (auto _ : state) benchmark::DoNotOptimize(veq::PruebasDelPaciente(a.carpetas, QStringLiteral("P250")));
}
BENCHMARK(BM_PruebasDelPaciente)->Unit(benchmark::kMillisecond);

// Index 8 selects the folder and is also passed on, so kCarpetas must stay above 8.
void BM_SesionesDePrueba(benchmark::State& state) {
  Arbol& a = ArbolComun();
  for (auto _ : state) benchmark::DoNotOptimize(veq::SesionesDePrueba(a.carpetas[8], 8, QStringLiteral("P250")));
}
BENCHMARK(BM_SesionesDePrueba)->Unit(benchmark::kMillisecond);

}  // namespace

// The shared tree is a function static, so its files are removed after main returns.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
