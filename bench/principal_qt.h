// The main of a benchmark that draws as the programs do: a Qt application of the given kind
// (offscreen unless a platform is named, device pixels as twips expect), then the benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>

namespace veq::banco {

template <class Aplicacion>
int EjecutaConAplicacion(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  Aplicacion aplicacion(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace veq::banco
