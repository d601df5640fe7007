// The patient list's counts: 10,000 patients with 100,000 result files over the managed
// folders, counted with one listing per folder and put into list rows (the panel must show
// them within a second).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "admin/cuenta_pruebas.h"
#include "admin/panel_pacientes.h"
#include "common/pacientes.h"

namespace {

void BM_CuentaYFilas(benchmark::State& state) {
  QTemporaryDir dir;
  const QString res = dir.path() + QStringLiteral("/Resul");
  std::array<bool, veq::NumeroProductos> instalados{};
  instalados[veq::ProductoHub] = true;
  const auto carpetas = veq::PreparaCarpetas(res, instalados, dir.path() + QStringLiteral("/Exe"));
  const int pacientes = 10000, archivos = 100000;
  for (const auto& c : carpetas) QDir().mkpath(c.carpeta);
  for (int i = 0; i < archivos; ++i) {
    const auto& c = carpetas[static_cast<std::size_t>(i) % carpetas.size()];
    QFile f(c.carpeta + QStringLiteral("/P%1(2024-01-%2)10h%3m").arg(i % pacientes).arg(i % 28 + 1).arg(i / pacientes));
    f.open(QIODevice::WriteOnly);
  }
  std::vector<veq::FichaPaciente> fichas;
  for (int i = 0; i < pacientes; ++i) fichas.push_back({QStringLiteral("P%1").arg(i), QStringLiteral("Nombre %1").arg(i)});
  for (auto _ : state) {
    QHash<QString, int> cuentas;
    veq::CuentaResultados(carpetas, cuentas);
    QStringList filas;
    for (const auto& p : fichas) filas.append(veq::FilaPaciente(p, cuentas.value(p.id)));
    benchmark::DoNotOptimize(filas);
  }
}
BENCHMARK(BM_CuentaYFilas)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
