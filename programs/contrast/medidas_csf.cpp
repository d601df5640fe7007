/*
 * Gives the curve and the answer counters forgiving access: reads outside the stored data return
 * 0, and curve writes grow the arrays first. Growing never changes puntos, which callers raise
 * themselves.
 */
#include "programs/contrast/medidas_csf.h"

namespace veq {

void CurvaCSF::asegura(int n) {
  if (n <= static_cast<int>(frecuencia.size())) return;
  frecuencia.resize(static_cast<size_t>(n), 0.0f);
  for (auto& s : sensibilidad) s.resize(static_cast<size_t>(n), 0.0f);
}

float CurvaCSF::frecuenciaDe(int i) const {
  return i >= 1 && i <= static_cast<int>(frecuencia.size()) ? frecuencia[static_cast<size_t>(i - 1)] : 0.0f;
}

void CurvaCSF::ponFrecuencia(int i, float f) {
  if (i < 1) return;
  asegura(i);
  frecuencia[static_cast<size_t>(i - 1)] = f;
}

float CurvaCSF::sensibilidadDe(int ojo, int i) const {
  // Checking frecuencia's size covers the eye's array too, because asegura resizes them together.
  if (ojo < 0 || ojo >= OjosCSF || i < 1 || i > static_cast<int>(frecuencia.size())) return 0.0f;
  return sensibilidad[static_cast<size_t>(ojo)][static_cast<size_t>(i - 1)];
}

void CurvaCSF::ponSensibilidad(int ojo, int i, float s) {
  if (ojo < 0 || ojo >= OjosCSF || i < 1) return;
  asegura(i);
  sensibilidad[static_cast<size_t>(ojo)][static_cast<size_t>(i - 1)] = s;
}

int ContadoresRespuesta::valor(int ojo, int nivel, int frecuencia) const {
  const auto it = cuentas_.find({ojo, nivel, frecuencia});
  return it == cuentas_.end() ? 0 : it->second;
}

void ContadoresRespuesta::suma(int ojo, int nivel, int frecuencia, int delta) {
  // A missing key starts at 0, and a count back at 0 keeps its entry, so vacio stays false.
  cuentas_[{ojo, nivel, frecuencia}] += delta;
}

}  // namespace veq
