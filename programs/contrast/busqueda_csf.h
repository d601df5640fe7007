#pragma once
// The threshold search per frequency and eye. For each enabled test frequency the first
// grating is at the "normal inferior" norm; a seen one jumps to the "valor arriba" norm, a
// missed one to ladder level 8; then the interval between the last seen and the last missed
// sensitivity is halved on a log scale until they differ by less than the limit or the step
// counter passes 3. The value kept for a frequency is the sensitivity last seen there.
//
// No window: the search draws its orientations from platform::random(), and tells its owner
// what to present, when to beep and which cell of the values table changed through hooks.

#include "programs/contrast/calibracion_csf.h"
#include "programs/contrast/medidas_csf.h"
#include "programs/contrast/preferencias_csf.h"

#include <array>
#include <functional>

namespace veq {

struct EstadoBusqueda {
  bool activa = false;       // a measurement is running; answers are scored
  bool casilla = false;      // the running search re-measures one cell
  bool terminada = false;    // the eye (or the cell) is done
  int ojo = 0;
  std::array<bool, OjosCSF> ojos{};  // the eyes selected at the start
  int posicion = 1;          // walk position 1..5; 6 past the last
  int indiceFrecuencia = 1;  // the test frequency (1..5) whose result is measured
  float frecuencia = 0;      // c/deg presented
  float C = 0, S = 0;        // contrast (%) and sensitivity of the stimulus shown
  float Svisto = 0, Cvisto = 0;
  float Sfallado = 0, Cfallado = 0;
  bool primero = true;       // the next answer is the first at this frequency
  bool arriba = false;       // the first was seen and the search went to the top value
  int paso = 0;
  int pasoMaximo = 3;
  int nivel = 1;
  int estadoOrientacion = 0;  // 0..7, the random walk of the orientations
  int celda = 0;              // 0..14: eye celda / 5, frequency celda % 5 + 1
  int limite = 1;             // the limit sensitivity in force
  int orientacion = OrientacionNada;  // the presented orientation: the right answer
  bool sonido = true;
};

class BusquedaCSF {
 public:
  BusquedaCSF(PreferenciasCSF& preferencias, MedidasCSF& medidas);

  EstadoBusqueda e;

  // A grating is to be shown.
  std::function<void(const PresentacionCSF&)> presenta;
  // The answer beep (true: the hit pitch).
  std::function<void(bool acierto)> pita;
  // A cell of the values table has a new value (the single-cell search).
  std::function<void(int celda, float sensibilidad)> celdaMedida;

  enum class Inicio { Iniciada, SinOjo, SinFrecuencias };
  // Starts a measurement of the eyes selected: the first selected eye at the first frequency
  // the search can measure; `limite` the value of the limit row. When no test frequency is
  // enabled, all five are.
  Inicio IniciaMedida(const std::array<bool, OjosCSF>& ojos, float limite);
  // The current eye from its first frequency (between eyes: next, repeat, skip).
  void EmpiezaOjo(int ojo);
  void SiguienteEstimulo();
  // An answer (an orientation code; 0 "No se ven"): scored, then the next grating unless the
  // eye is done. Returns whether it was seen.
  bool Responde(int orientacion);
  void AnotaAcierto();
  void AnotaFallo();
  void DeshaceRespuesta();
  void MideCasilla(int celda);
  void NivelSiguiente();
  void NivelAnterior();
  void FrecuenciaAnterior();
  void FrecuenciaSiguiente();
  // The next selected eye after `ojo`, -1 past the last.
  int SiguienteOjo(int ojo) const;
  // The curve from the answer counters (the older result layout).
  void CalculaSensibilidades();

  PresentacionCSF actual() const { return {e.orientacion, e.frecuencia, e.C}; }
  // Whether the search can measure test frequency i (enabled, norms and level 8 above 0).
  bool Medible(int i) const;

 private:
  // The first frequency from i on that the search can measure, from its first stimulus, with nothing seen or missed there yet.
  void EmpiezaFrecuencia(int i);
  // The same for frequency i as it stands (the single-cell search measures a disabled one too).
  void ReiniciaFrecuencia(int i);
  void AvanzaRecorrido();
  void Registra();
  void Termina(bool conValor);
  // The sensitivity kept for a seen contrast: Int((Int(10000 / C) + 49.9) / 100), 0 for 0.
  static float SensibilidadVista(float C);
  void Biseca();

  PreferenciasCSF& p_;
  MedidasCSF& m_;
};

}  // namespace veq
