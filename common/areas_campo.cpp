#include "common/areas_campo.h"

#include <cmath>
#include <vector>

#include "common/archivo_secuencial.h"

namespace veq {

namespace {
// Items before the count of meridians: the head (3), the title (1), then the lines of the
// distance (6), of p0..p5 (6), of p6..p10 and the options (6), of the measurement settings (8)
// and of the grey model and colour levels (7).
constexpr int kItemsPrevios = 3 + 1 + 6 + 6 + 6 + 8 + 7;
// More meridians than any test lays out: a damaged count, not a contour.
constexpr int kMaxMeridianos = 3600;
}  // namespace

std::optional<AreasCampo> LeeAreasCampo(const QString& ruta, double ancho, double alto, QString* detalle) {
  const auto falla = [&](const QString& porque) -> std::optional<AreasCampo> {
    if (detalle) *detalle = porque;
    return std::nullopt;
  };
  if (ancho <= 0 || alto <= 0) return falla(QStringLiteral("no screen size"));
  LectorSecuencial l = LectorSecuencial::abre(ruta);
  for (int i = 0; i < kItemsPrevios && l.ok(); ++i) l.texto();
  AreasCampo a;
  a.meridianos = l.entero();
  l.numero();  // the test's screen width and height: a translation, which keeps every area
  l.numero();
  if (!l.ok()) return falla(l.detalle());
  if (a.meridianos < 0 || a.meridianos > kMaxMeridianos)
    return falla(QStringLiteral("%1 meridians").arg(a.meridianos));
  const int n = a.meridianos;
  std::vector<double> x(static_cast<size_t>(n) + 1), y(static_cast<size_t>(n) + 1);
  for (int c = 0; c < 4; ++c)
    for (int e = 0; e < 2; ++e) {
      l.entero();  // done flag
      l.numero();  // display colour
      for (int k = 0; k < n; ++k) {
        x[static_cast<size_t>(k)] = l.numero();
        y[static_cast<size_t>(k)] = l.numero();
      }
      if (!l.ok()) return falla(l.detalle());
      double s = 0;
      if (n > 0) {
        x[static_cast<size_t>(n)] = x[0];
        y[static_cast<size_t>(n)] = y[0];
        double sxy = 0, syx = 0;
        for (size_t k = 0; k < static_cast<size_t>(n); ++k) {
          sxy += x[k] * y[k + 1];
          syx += y[k] * x[k + 1];
        }
        s = std::fabs(sxy - syx) / ancho / alto * 50;
      }
      a.area[static_cast<size_t>(e)][static_cast<size_t>(c)] = static_cast<float>(s);
    }
  return a;
}

}  // namespace veq
