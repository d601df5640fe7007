/*
 * Pure arithmetic that sizes the command cells from the screen height, centres their row across
 * the width and fits the window onto a printed page.
 */
#include "programs/visual_field/disposicion_campo.h"

#include "common/numeros.h"

#include <cmath>

namespace veq {

UnidadesCampo CalculaUnidades(int altoPantalla) {
  UnidadesCampo u;
  u.cabecera = RedondeaEntero(0.06 * altoPantalla);
  u.celda = RedondeaEntero(0.09 * altoPantalla);
  u.boton = RedondeaEntero(0.8 * u.celda);
  u.margen = static_cast<int>(DivisionEntera(u.celda - u.boton, 2));
  return u;
}

std::array<int, CeldasFilaCampo> IzquierdasFila(int anchoPantalla, int celda) {
  // The row's right edge: width 1920 with cells of 97 gives 1590, so the first cell starts at 329.
  const int derecha = static_cast<int>(DivisionEntera(RedondeaEntero(anchoPantalla + 13.0 * celda), 2));
  std::array<int, CeldasFilaCampo> l{};
  for (int k = 0; k < CeldasFilaCampo; ++k) l[static_cast<size_t>(k)] = derecha - (CeldasFilaCampo - k) * celda;
  return l;
}

EncajePagina EncajaEnPagina(double w, double h, double e) {
  EncajePagina r{0, 0, 0, 0, w, h};
  if (w <= 0 || h <= 0 || !(e > 0)) return {w, h, 0, 0, w, h};
  // A 1920 x 1080 window at e = 0.75 gets a page of 1920 x 2560 and a top band of 740.
  if (w / h > e) {
    r.anchoEscala = w;
    r.altoEscala = std::round(w / e);
    r.arriba = (r.altoEscala - h) / 2;
  } else {
    r.anchoEscala = std::round(h * e);
    r.altoEscala = h;
    r.izquierda = (r.anchoEscala - w) / 2;
  }
  return r;
}

}  // namespace veq
