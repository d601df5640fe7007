/*
 * Steps the animated fixation mark and works out its sizes and intervals by type. IniciaCiclo
 * gives the starting cycle and AvanzaCiclo changes it in place, so the caller keeps the state
 * between ticks. Bola has no cycle, and its interval is 0.
 */
#include "programs/visual_field/marcas_campo.h"

#include "common/numeros.h"

namespace veq {

TipoFijacion TipoFijacionDe(int indice) {
  return indice >= 0 && indice < NumeroTiposFijacion ? static_cast<TipoFijacion>(indice) : TipoFijacion::Bola;
}

CicloMarca IniciaCiclo(TipoFijacion tipo) {
  switch (tipo) {
    case TipoFijacion::Reloj: return {183, 195, 183, 1};
    case TipoFijacion::Numero: return {48, 58, 48, 1};
    case TipoFijacion::Aro: return {0, 40, 20, 1};
    case TipoFijacion::Latido: return {35, 45, 20, 1};
    case TipoFijacion::Bola: break;
  }
  return {0, 0, 0, 0};
}

void AvanzaCiclo(TipoFijacion tipo, CicloMarca& c) {
  switch (tipo) {
    case TipoFijacion::Reloj:
    case TipoFijacion::Numero:
      // The end value is never left in place: Numero goes from 57 straight back to 48.
      if (++c.valor == c.fin) c.valor = c.primero;
      break;
    case TipoFijacion::Aro:
    case TipoFijacion::Latido:
      // Aro climbs to 41 before turning, and on the way down -1 is reset to 0 with the step
      // upwards again.
      c.valor += c.paso;
      if (c.valor > c.fin) c.paso = -1;  // this tick still shows the value past the end
      if (c.valor < c.primero) {
        c.valor = c.primero;
        c.paso = 1;
      }
      break;
    case TipoFijacion::Bola:
      break;
  }
}

int DesplazamientoCaracter(int codigo) { return codigo < 189 || codigo == 194 ? 0 : 15; }

// A valor of 40 means full size: hx = 80 gives 80 at 40 and 90 at 45.
int MitadMarca(int hx, int valor) { return RedondeaEntero(hx * valor / 40.0); }

int IntervaloMarca(TipoFijacion tipo, float tiempoFijacion) {
  if (!(tiempoFijacion > 0)) return 0;
  switch (tipo) {
    case TipoFijacion::Reloj:
    case TipoFijacion::Numero: return RedondeaEntero(tiempoFijacion * 1000.0);
    case TipoFijacion::Aro:
    // Twenty steps per fixation time: 1 s gives a step of 50 ms.
    case TipoFijacion::Latido: return RedondeaEntero(tiempoFijacion * 1000.0 / 20.0);
    case TipoFijacion::Bola: break;
  }
  return 0;
}

int IntervaloApagado(bool flash, float tiempoFlash) {
  return flash && tiempoFlash > 0 ? RedondeaEntero(tiempoFlash * 1000.0) : 0;
}

int TamanoFuenteMarca(TipoFijacion tipo, int hy, const std::function<double(int)>& altoCaracter) {
  const int desde = tipo == TipoFijacion::Reloj ? 72 : 40;
  const int hasta = tipo == TipoFijacion::Reloj ? 5 : 6;
  // Sizes are tried downwards, so the first within 3 hy is the largest that fits; 4 is the answer
  // when none does.
  for (int t = desde; t >= hasta; --t)
    if (altoCaracter(t) <= 3.0 * hy) return t;
  return 4;
}

}  // namespace veq
