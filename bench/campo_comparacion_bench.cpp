// The cost of the visual field test's comparison screen on a 1920x1080 screen: six maps
// (three rows of both eyes, 621x349 pixels each) with the grid, four contours of 23 meridians
// smoothed, the blind spot and one colour filled (budget 100 ms), and the same after reading
// the three stored results whole (budget 150 ms).
//
//   QT_QPA_PLATFORM=offscreen build/bench/campo_comparacion_bench

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>

#include "common/mapa_campo.h"
#include "common/resultado_campo.h"
#include "programs/visual_field/resultados_campo.h"

namespace {

// Screen size in twips at 15 to the pixel: 28800 x 16200. The sessions' points are in these units,
// while the map sizes below are in pixels.
constexpr int kAncho = 1920 * 15, kAlto = 1080 * 15;
constexpr int kMapaAncho = 621, kMapaAlto = 349;

// Builds a made-up session in memory. The variant changes the name and shrinks the contours, so
// the three rows differ in shape.
veq::ResultadoCampo Sesion(int variante) {
  veq::ResultadoCampo r;
  r.paciente = QStringLiteral("123");
  // Variant 0 gives 123(2024-03-01)10h00m. The name is also the file name in ComparacionDeTres, so
  // each variant needs its own or one file would replace another. The fixed 0 before the day suits
  // variants 0 to 8.
  r.nombre = QStringLiteral("123(2024-03-0%1)10h00m").arg(variante + 1);
  r.formato = veq::FormatoCampoActual;
  r.distancia = 40;
  r.p = {QStringLiteral("23"), QStringLiteral("4"), QStringLiteral("3.5"), QStringLiteral("3"), QStringLiteral("40"),
         QStringLiteral("5"), QStringLiteral("0.1"), QStringLiteral("1.5"), QStringLiteral("1.3"), QStringLiteral("0.4"),
         QStringLiteral("2.5")};
  r.linea6 = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"),
              QStringLiteral("15"), QStringLiteral("1.5")};
  r.meridianos = 23;
  r.anchoPantalla = kAncho;
  r.altoPantalla = kAlto;
  for (int e = 0; e < 2; ++e) {
    for (int c = 0; c < 4; ++c) {
      veq::ContornoCampo& k = r.contornos[static_cast<size_t>(e)][static_cast<size_t>(c)];
      k.hecho = true;
      k.color = 0x00FF00 >> c;
      for (int i = 0; i < r.meridianos; ++i) {
        const double a = 2 * std::numbers::pi * i / r.meridianos;
        // A three-lobed curve around the screen's centre. The largest radius is 7000 * 1.15 = 8050
        // twips, just inside the half height of 8100, so no point leaves the screen. All contours
        // of a session share the lobe factor, which keeps them nested without crossing.
        const double radio = (7000 - 1200 * c - 300 * variante) * (1 + 0.15 * std::sin(3 * a));
        k.puntos.emplace_back(static_cast<int>(kAncho / 2 + radio * std::cos(a)),
                              static_cast<int>(kAlto / 2 + radio * std::sin(a)));
      }
    }
    // Four extremes around (20000, 8100), right of centre at mid-height, the same for both eyes.
    r.ciego[static_cast<size_t>(e)] = {true, 255, {QPoint(21000, 8100), QPoint(19000, 8100), QPoint(20000, 7000),
                                                   QPoint(20000, 9200)}};
  }
  return r;
}

veq::EstiloMapaCampo Estilo() {
  veq::EstiloMapaCampo e;
  e.rejilla = QColor(30, 30, 30);
  // 28800 twips over 400 mm.
  e.twipsMm = 72;  // a 40 cm wide screen of 1920 pixels
  e.contornos = {QColor(55, 55, 55), QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255)};
  e.titulo = QStringLiteral("O.D.(2024-03-01)");
  e.relleno = 1;
  e.colorRelleno = QColor(128, 255, 128);
  return e;
}

// Session s fills maps 2s and 2s + 1, one per eye: session 2 draws on maps 4 and 5.
void DibujaSeis(std::array<platform::Canvas, 6>& mapas, const std::array<veq::ResultadoCampo, 3>& filas,
                const veq::EstiloMapaCampo& estilo) {
  for (size_t s = 0; s < 3; ++s)
    for (int e = 0; e < 2; ++e)
      benchmark::DoNotOptimize(veq::DibujaMapaCampo(mapas[2 * s + static_cast<size_t>(e)], filas[s], e, estilo));
}

std::array<platform::Canvas, 6> Mapas() {
  std::array<platform::Canvas, 6> m{platform::Canvas(kMapaAncho, kMapaAlto), platform::Canvas(kMapaAncho, kMapaAlto),
                                    platform::Canvas(kMapaAncho, kMapaAlto), platform::Canvas(kMapaAncho, kMapaAlto),
                                    platform::Canvas(kMapaAncho, kMapaAlto), platform::Canvas(kMapaAncho, kMapaAlto)};
  // The scale is set once here, outside the timed loops; the canvases are then drawn over again on
  // each pass.
  for (platform::Canvas& c : m) veq::EscalaMapaCampo(c, kAncho, kAlto);
  return m;
}

void SeisMapasConRelleno(benchmark::State& state) {
  std::array<platform::Canvas, 6> mapas = Mapas();
  const std::array<veq::ResultadoCampo, 3> filas{Sesion(0), Sesion(1), Sesion(2)};
  const veq::EstiloMapaCampo estilo = Estilo();
  for (auto _ : state) DibujaSeis(mapas, filas, estilo);
}
BENCHMARK(SeisMapasConRelleno)->Unit(benchmark::kMillisecond);

void ComparacionDeTres(benchmark::State& state) {
  QTemporaryDir carpeta;
  std::array<QString, 3> rutas;
  for (int s = 0; s < 3; ++s) {
    rutas[static_cast<size_t>(s)] = carpeta.path() + QStringLiteral("/") + Sesion(s).nombre;
    // Written before the loop, so only reading is timed.
    veq::GrabaResultadoCampo(rutas[static_cast<size_t>(s)], Sesion(s));
  }
  std::array<platform::Canvas, 6> mapas = Mapas();
  const veq::EstiloMapaCampo estilo = Estilo();
  const veq::ParametrosCampo actual;
  for (auto _ : state) {
    std::array<veq::ResultadoCampo, 3> filas;
    for (size_t s = 0; s < 3; ++s) {
      std::optional<veq::ResultadoCampo> r = veq::LeeResultadoCampo(rutas[s]);
      // Stops with an error instead of reporting a time for fewer maps.
      if (!r) {
        state.SkipWithError("a result could not be read");
        return;
      }
      // The converted session is used only to count its cost. It must come before the move below,
      // which empties *r.
      benchmark::DoNotOptimize(veq::SesionDeResultado(*r, actual, kAncho, kAlto));
      filas[s] = std::move(*r);
    }
    DibujaSeis(mapas, filas, estilo);
  }
}
BENCHMARK(ComparacionDeTres)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Made before the benchmarks draw on any canvas; it also takes Qt's own options out of argv
  // before the benchmark library reads the rest.
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
