#pragma once
// What the threshold test holds of a grid: per point the level it was seen at, its training
// mark and counts, whether its presentation was finished, and the run's order; with the
// results panel's counts worked out from them.

#include "programs/threshold_field/contrastes_umbral.h"
#include "programs/threshold_field/geometria_umbral.h"

#include <vector>

namespace veq {

struct MedidasUmbral {
  Cuadricula cuadricula;
  // Per point, entry p - 1 for point p.
  std::vector<int> nivel;          // 1..15 seen at that level; 0 not seen
  std::vector<bool> marca;         // marked for training on the map
  std::vector<bool> presentado;    // its presentation was finished (answered or missed)
  std::vector<int> aciertos;       // training: answers counted as seen
  std::vector<int> veces;          // training: answered presentations
  // Per position, entry i - 1: the point presented at position i.
  std::vector<int> orden;
  bool memoriaLimpia = true;  // nothing measured since the last clearing
  bool sinGrabar = false;     // results in memory not yet saved

  MedidasUmbral() { Redimensiona(cuadricula); }
  int puntos() const { return cuadricula.puntos(); }
  // A new grid: the entries that still fit keep their values, new ones are 0 or off.
  void Redimensiona(const Cuadricula& c);
  // Every result and mark cleared, the order back to 1..N.
  void Borra();
};

struct ResumenUmbral {
  int vistos = 0, fallados = 0, faltan = 0;
  float porcentajeVistos = 0, porcentajeFallados = 0, porcentajeFaltan = 0;
  float contrasteMedio = 0;  // the seen points' contrasts summed over all points
  friend bool operator==(const ResumenUmbral&, const ResumenUmbral&) = default;
};
// Seen: level not 0; failed: level 0 and presented; missing: level 0 and not presented.
ResumenUmbral CuentaResultados(const MedidasUmbral& m, const EscalaUmbral& e);

}  // namespace veq
