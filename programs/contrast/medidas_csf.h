#pragma once
// What a contrast test measures, kept for the result file: the measured curve (a point count,
// each point's frequency and each eye's sensitivity there), the record of the steps of the
// frequency under way, and the answer counters of the older result layout.

#include <QtGlobal>
#include <array>
#include <map>
#include <vector>

namespace veq {

inline constexpr int OjosCSF = 3;  // 0 O.D., 1 O.I., 2 A.O.

struct CurvaCSF {
  int puntos = 0;
  // Point i (1-based) at index i - 1.
  std::vector<float> frecuencia;
  std::array<std::vector<float>, OjosCSF> sensibilidad;

  // Room for n points (new points at 0).
  void asegura(int n);
  float frecuenciaDe(int i) const;
  void ponFrecuencia(int i, float f);
  float sensibilidadDe(int ojo, int i) const;
  void ponSensibilidad(int ojo, int i, float s);
};

// One presented step: entry 0 the first stimulus of a frequency, entry k the stimulus answered
// while the step counter was k.
struct PasoCSF {
  float frecuencia = 0;
  float contraste = 0;
  float sensibilidad = 0;
  friend bool operator==(const PasoCSF&, const PasoCSF&) = default;
};
inline constexpr int PasosCSF = 21;

// Seen answers add 1 and missed ones take 1 at (eye, level, frequency index).
class ContadoresRespuesta {
 public:
  int valor(int ojo, int nivel, int frecuencia) const;
  void suma(int ojo, int nivel, int frecuencia, int delta);
  void borra() { cuentas_.clear(); }
  bool vacio() const { return cuentas_.empty(); }

 private:
  std::map<std::array<int, 3>, int> cuentas_;
};

struct MedidasCSF {
  CurvaCSF curva;
  std::array<PasoCSF, PasosCSF> pasos{};
  ContadoresRespuesta contadores;
};

}  // namespace veq
