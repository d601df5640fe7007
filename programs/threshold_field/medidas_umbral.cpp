/*
 * Keeps the per-point arrays as long as the grid has points, clears them, and tallies them for the
 * results panel.
 */
#include "programs/threshold_field/medidas_umbral.h"

#include <algorithm>

namespace veq {

void MedidasUmbral::Redimensiona(const Cuadricula& c) {
  cuadricula = c;
  const size_t n = static_cast<size_t>(std::max(0, c.puntos()));
  nivel.resize(n, 0);
  marca.resize(n, false);
  presentado.resize(n, false);
  aciertos.resize(n, 0);
  veces.resize(n, 0);
  const size_t antes = orden.size();
  orden.resize(n, 0);
  // Appended positions take their own number: growing from 4 to 6 points adds 5 and 6.
  for (size_t i = antes; i < n; ++i) orden[i] = static_cast<int>(i) + 1;
  // An order of the old grid may name points that no longer exist.
  for (size_t i = 0; i < n; ++i)
    if (orden[i] < 1 || orden[i] > static_cast<int>(n)) {
      // One stale entry renumbers the whole order: 3, 1, 2 cut to two entries still holds 3, so it
      // becomes 1, 2.
      for (size_t j = 0; j < n; ++j) orden[j] = static_cast<int>(j) + 1;
      break;
    }
}

void MedidasUmbral::Borra() {
  std::fill(nivel.begin(), nivel.end(), 0);
  std::fill(marca.begin(), marca.end(), false);
  std::fill(presentado.begin(), presentado.end(), false);
  std::fill(aciertos.begin(), aciertos.end(), 0);
  std::fill(veces.begin(), veces.end(), 0);
  for (size_t i = 0; i < orden.size(); ++i) orden[i] = static_cast<int>(i) + 1;
  memoriaLimpia = true;
  sinGrabar = false;
}

ResumenUmbral CuentaResultados(const MedidasUmbral& m, const EscalaUmbral& e) {
  ResumenUmbral r;
  float suma = 0;
  for (size_t p = 0; p < m.nivel.size(); ++p) {
    // The clamp bounds the index into the contrast table at NivelEspera.
    const int v = std::clamp(m.nivel[p], 0, NivelEspera);
    if (v != 0) {
      ++r.vistos;
      suma += e.contrastes[size_t(v)];
    } else if (m.presentado[p]) {
      ++r.fallados;
    } else {
      ++r.faltan;
    }
  }
  const int n = m.puntos();
  if (n > 0) {
    r.porcentajeVistos = static_cast<float>(r.vistos) * 100 / n;
    r.porcentajeFallados = static_cast<float>(r.fallados) * 100 / n;
    r.porcentajeFaltan = static_cast<float>(r.faltan) * 100 / n;
    // Unseen points weigh in as 0: contrasts 0.2 and 0.4 seen among four points give 0.15.
    r.contrasteMedio = suma / static_cast<float>(n);
  }
  return r;
}

}  // namespace veq
