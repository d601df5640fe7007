/*
 * Scores each answer and derives the next grating from it, one eye at a time. Responde drives the
 * loop: it books a hit or a miss, which either puts a new C and S into e or closes the frequency
 * through Termina, and then SiguienteEstimulo draws an orientation and calls presenta.
 * IniciaMedida or MideCasilla must come first, because they fill e; once terminada is set,
 * EmpiezaOjo takes up another eye. Results go straight into the MedidasCSF and norms come from the
 * PreferenciasCSF, both held by reference, so both must outlive the search.
 */
#include "programs/contrast/busqueda_csf.h"

#include "programs/contrast/resultado_csf.h"

#include "common/numeros.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace veq {

BusquedaCSF::BusquedaCSF(PreferenciasCSF& preferencias, MedidasCSF& medidas) : p_(preferencias), m_(medidas) {}

bool BusquedaCSF::Medible(int i) const {
  return i >= 1 && i <= FrecuenciasTest && p_.bloque(i).activa && p_.bloque(i).medible();
}

// Rounds to a whole sensitivity with an exact half going down. C = 1.5 gives 6666, then 6715.9 /
// 100, so 67; a quotient of 6650 gives 66.
float BusquedaCSF::SensibilidadVista(float C) {
  if (!(C > 0)) return 0.0f;
  // 10000 / C divides two singles: a single.
  return static_cast<float>(std::floor((std::floor(10000.0f / C) + 49.9) / 100.0));
}

BusquedaCSF::Inicio BusquedaCSF::IniciaMedida(const std::array<bool, OjosCSF>& ojos, float limite) {
  bool alguna = false;
  for (const NormaFrecuencia& b : p_.bloques) alguna = alguna || b.activa;
  if (!alguna)
    for (NormaFrecuencia& b : p_.bloques) b.activa = true;
  e.ojos = ojos;
  // SiguienteOjo reads e.ojos, so the selection is stored before this call; -1 makes it begin at
  // eye 0.
  const int primero = SiguienteOjo(-1);
  if (primero < 0) return Inicio::SinOjo;
  bool medible = false;
  for (int i = 1; i <= FrecuenciasTest; ++i) medible = medible || Medible(i);
  if (!medible) return Inicio::SinFrecuencias;
  // A limit that is not a positive number is 1.
  const int l = std::isfinite(limite) ? RedondeaEntero(limite) : 0;
  e.limite = l > 0 ? l : 1;
  e.pasoMaximo = 3;
  e.ojo = primero;
  e.casilla = false;
  e.estadoOrientacion = static_cast<int>(std::floor(platform::random().rnd() * 8.0f));
  for (int k = 1; k < PasosCSF; ++k) m_.pasos[static_cast<size_t>(k)] = {};
  e.activa = true;
  e.terminada = false;
  e.nivel = 1;
  EmpiezaFrecuencia(1);
  SiguienteEstimulo();
  return Inicio::Iniciada;
}

void BusquedaCSF::EmpiezaOjo(int ojo) {
  e.ojo = ojo;
  // Cleared before EmpiezaFrecuencia, which sets it again when no frequency can be measured; then
  // nothing is presented.
  e.terminada = false;
  e.casilla = false;
  e.nivel = 1;
  EmpiezaFrecuencia(1);
  if (e.terminada) return;
  SiguienteEstimulo();
}

int BusquedaCSF::SiguienteOjo(int ojo) const {
  for (int o = ojo + 1; o < OjosCSF; ++o)
    if (e.ojos[static_cast<size_t>(o)]) return o;
  return -1;
}

void BusquedaCSF::EmpiezaFrecuencia(int i) {
  while (i <= FrecuenciasTest && !Medible(i)) ++i;
  // Past the last frequency only posicion moves to 6; indiceFrecuencia keeps the last one
  // measured, so it stays a valid index.
  e.posicion = i;
  if (i > FrecuenciasTest) {
    e.terminada = true;
    return;
  }
  ReiniciaFrecuencia(i);
}

void BusquedaCSF::ReiniciaFrecuencia(int i) {
  const NormaFrecuencia& b = p_.bloque(i);
  e.posicion = i;
  e.indiceFrecuencia = i;
  e.primero = true;
  e.arriba = false;
  e.paso = 0;
  // Nothing seen or missed at this frequency yet: an earlier frequency's values never enter
  // its halvings.
  e.Svisto = e.Cvisto = e.Sfallado = e.Cfallado = 0;
  e.frecuencia = b.frecuencia;
  e.S = b.sensibilidad[NormalInferior];
  e.C = b.contraste[NormalInferior];
}

void BusquedaCSF::AvanzaRecorrido() {
  EmpiezaFrecuencia(e.posicion + 1);
}

void BusquedaCSF::SiguienteEstimulo() {
  platform::Random& rnd = platform::random();
  const float v = static_cast<float>(e.estadoOrientacion) + 6.0f * rnd.rnd();
  // The new state depends on the old one: from 5 with a draw of 0.5, v is 8, 8 % 7 + 1 is 2, and
  // the grating is centred. State 7 has no orientation of its own and is drawn again from 1 to 4.
  int k = (RedondeaEntero(v) % 7) + 1;
  e.estadoOrientacion = k;
  if (k == 7) e.estadoOrientacion = RedondeaEntero(3.0f * rnd.rnd()) + 1;
  k = e.estadoOrientacion;
  e.orientacion = k <= 2 ? OrientacionCentro : k <= 4 ? OrientacionIzquierda : OrientacionDerecha;
  if (presenta) presenta(actual());
}

bool BusquedaCSF::Responde(int orientacion) {
  const bool visto = orientacion != OrientacionNada && orientacion == e.orientacion;
  if (visto)
    AnotaAcierto();
  else
    AnotaFallo();
  // The scoring above may have closed the eye or the cell, and then no further grating is shown.
  if (!e.terminada) SiguienteEstimulo();
  return visto;
}

// Must run before C, S, paso or primero change, since it stores the stimulus just answered. The
// first answer goes to slot 0, later ones to the slot of their paso.
void BusquedaCSF::Registra() {
  const size_t k = e.primero ? 0 : static_cast<size_t>(std::clamp(e.paso, 0, PasosCSF - 1));
  m_.pasos[k] = {e.frecuencia, e.C, e.S};
}

// With conValor true nothing is written here: AnotaAcierto has already stored the value at the
// last hit.
void BusquedaCSF::Termina(bool conValor) {
  // Nothing seen at this frequency: 0 is its value, never an earlier one.
  if (!conValor) {
    if (e.casilla) {
      m_.curva.ponSensibilidad(e.ojo, e.indiceFrecuencia, 0);
      if (celdaMedida) celdaMedida(e.celda, 0);
    } else {
      m_.curva.ponFrecuencia(e.indiceFrecuencia, e.frecuencia);
      m_.curva.ponSensibilidad(e.ojo, e.indiceFrecuencia, 0);
    }
  }
  if (e.casilla)
    e.terminada = true;
  else
    AvanzaRecorrido();
}

// The new S is the geometric mean, cut to a whole number: 60 seen and 20 missed give 34. Both
// values must be above 0 for the logarithms, which the callers check for the side not just
// answered.
void BusquedaCSF::Biseca() {
  e.S = static_cast<float>(std::floor(std::exp((std::log(static_cast<double>(e.Svisto)) +
                                                std::log(static_cast<double>(e.Sfallado))) / 2.0)));
  e.C = static_cast<float>(Inverso100(e.S));
  ++e.paso;
}

void BusquedaCSF::AnotaAcierto() {
  if (e.sonido && pita) pita(true);
  if (e.casilla) {
    m_.curva.ponSensibilidad(e.ojo, e.indiceFrecuencia, static_cast<float>(RedondeaEntero(e.S)));
    if (celdaMedida) celdaMedida(e.celda, static_cast<float>(RedondeaEntero(e.S)));
  } else {
    // A hit adds 1 and a miss takes 1 away. The single-cell search leaves these counters alone.
    m_.contadores.suma(e.ojo, e.nivel, e.indiceFrecuencia, 1);
    m_.curva.ponFrecuencia(e.indiceFrecuencia, e.frecuencia);
    m_.curva.ponSensibilidad(e.ojo, e.indiceFrecuencia, SensibilidadVista(e.C));
  }
  Registra();
  e.Svisto = e.S;
  e.Cvisto = e.C;
  if (e.primero) {
    e.C = p_.bloque(e.indiceFrecuencia).contraste[ValorArriba];
    e.S = static_cast<float>(Inverso100(e.C));
    e.primero = false;
    e.arriba = true;
    e.paso = 1;
    return;
  }
  // While arriba holds, the top value was seen as well, so there is no miss to halve towards and
  // the frequency ends.
  if (!e.arriba && e.Sfallado > 0 && std::fabs(e.Svisto - e.Sfallado) >= e.limite) {
    Biseca();
    // The first answer sets paso to 1 and each halving adds 1, so with pasoMaximo 3 the fourth
    // answer ends the frequency at the latest.
    if (e.paso <= e.pasoMaximo) return;
  }
  Termina(true);
}

void BusquedaCSF::AnotaFallo() {
  if (e.sonido && pita) pita(false);
  if (!e.casilla) m_.contadores.suma(e.ojo, e.nivel, e.indiceFrecuencia, -1);
  Registra();
  e.Sfallado = e.S;
  e.Cfallado = e.C;
  if (e.primero) {
    e.C = p_.bloque(e.indiceFrecuencia).nivel(NivelTrasFallo);
    e.S = static_cast<float>(Inverso100(e.C));
    e.arriba = false;
    e.paso = 1;
    e.primero = false;
    return;
  }
  // After a miss at the top value there is an interval, and clearing arriba lets a later hit halve
  // it.
  e.arriba = false;
  if (!(e.Svisto > 0)) {
    // The first two stimuli missed: nothing to halve towards.
    Termina(false);
    return;
  }
  if (std::fabs(e.Svisto - e.Sfallado) >= e.limite) {
    Biseca();
    if (e.paso <= e.pasoMaximo) return;
  }
  Termina(true);
}

void BusquedaCSF::DeshaceRespuesta() {
  e.paso -= 2;
  if (e.paso <= 0) {
    e.paso = 0;
    e.primero = true;
  }
  // Slot 0 keeps the previous frequency's first stimulus until the current one gets its first
  // answer, so a differing frequency here shows that the step lies further back.
  const PasoCSF r = m_.pasos[static_cast<size_t>(e.paso)];
  if (r.frecuencia != e.frecuencia && !e.casilla) {
    // The step undone lies in the previous frequency: that frequency is measured again from
    // its first stimulus, and its results are booked under it.
    int anterior = e.posicion - 1;
    while (anterior >= 1 && !Medible(anterior)) --anterior;
    if (anterior >= 1) EmpiezaFrecuencia(anterior);
    SiguienteEstimulo();
    return;
  }
  if (e.primero) {
    // Back at the first stimulus: the answers after it no longer count.
    e.arriba = false;
    e.Svisto = e.Cvisto = e.Sfallado = e.Cfallado = 0;
  }
  if (r.frecuencia == e.frecuencia) {
    e.C = r.contraste;
    e.S = r.sensibilidad;
  }
  SiguienteEstimulo();
}

void BusquedaCSF::MideCasilla(int celda) {
  if (celda < 0 || celda >= OjosCSF * FrecuenciasTest) return;
  // Cell 7 is frequency 3 of eye 1.
  const int i = celda % FrecuenciasTest + 1;
  if (!p_.bloque(i).medible()) return;
  e.celda = celda;
  e.ojo = celda / FrecuenciasTest;
  e.casilla = true;
  e.activa = true;
  e.terminada = false;
  e.pasoMaximo = 3;
  ReiniciaFrecuencia(i);
  // Comes after ReiniciaFrecuencia, which sets the frequency from the norms. A frequency already
  // in the curve wins, so the cell is measured at the one its column holds.
  e.frecuencia = m_.curva.frecuenciaDe(i) > 0 ? m_.curva.frecuenciaDe(i) : p_.bloque(i).frecuencia;
  e.nivel = NivelTrasFallo;
  // Only what is seen now counts: the cell holds 0 until a grating is seen.
  m_.curva.ponSensibilidad(e.ojo, i, 0);
  if (celdaMedida) celdaMedida(celda, 0);
  SiguienteEstimulo();
}

void BusquedaCSF::NivelSiguiente() {
  const int n = std::max(1, p_.numContrastes());
  // Wraps from n to 1. Contrast and frequency stay; only the level the answers are counted under
  // changes, and a new orientation is drawn.
  e.nivel = e.nivel >= n ? 1 : e.nivel + 1;
  if (e.activa) SiguienteEstimulo();
}

void BusquedaCSF::NivelAnterior() {
  const int n = std::max(1, p_.numContrastes());
  e.nivel = e.nivel <= 1 ? n : e.nivel - 1;
  if (e.activa) SiguienteEstimulo();
}

void BusquedaCSF::FrecuenciaAnterior() {
  if (!e.activa || e.casilla) return;
  for (int k = 1; k <= FrecuenciasTest; ++k) {
    // Adding twice the count keeps the dividend from going negative: from 2 the walk goes 1, 5, 4,
    // 3 and back to 2, so a lone measurable frequency starts again.
    const int i = (e.indiceFrecuencia - 1 - k + 2 * FrecuenciasTest) % FrecuenciasTest + 1;
    if (Medible(i)) {
      EmpiezaFrecuencia(i);
      e.nivel = NivelTrasFallo;
      SiguienteEstimulo();
      return;
    }
  }
}

void BusquedaCSF::FrecuenciaSiguiente() {
  if (!e.activa || e.casilla) return;
  for (int k = 1; k <= FrecuenciasTest; ++k) {
    // The same walk upwards: from 4 it tries 5, then 1.
    const int i = (e.indiceFrecuencia - 1 + k) % FrecuenciasTest + 1;
    if (Medible(i)) {
      EmpiezaFrecuencia(i);
      e.nivel = NivelTrasFallo;
      SiguienteEstimulo();
      return;
    }
  }
}

// Replaces the whole curve. Both preference lists are read from index 1, while the vectors handed
// on start at 0.
void BusquedaCSF::CalculaSensibilidades() {
  std::vector<float> frecuencias, sensibilidades;
  for (int j = 1; j <= p_.numFrecuencias(); ++j) frecuencias.push_back(p_.frecuenciaLista(j));
  for (int n = 1; n <= p_.numContrastes(); ++n) sensibilidades.push_back(p_.contrastes[static_cast<size_t>(n)].sensibilidad);
  m_.curva = CurvaDeContadores(frecuencias, sensibilidades, m_.contadores);
}

}  // namespace veq
