#pragma once
// The layout units of the visual field test's window, from the screen height: the header, the
// command cells and their buttons, and the places of the 13-cell command row, centred.

#include "shell/impresion.h"

#include <array>

namespace veq {

struct UnidadesCampo {
  int cabecera = 0;  // h = whole(0.06 x screen height)
  int celda = 0;     // a = whole(0.09 x screen height)
  int boton = 0;     // b = whole(0.8 x a)
  int margen = 0;    // i = (a - b) \ 2
};
UnidadesCampo CalculaUnidades(int altoPantalla);

inline constexpr int CeldasFilaCampo = 13;
// The left edges of the 13 command cells, left to right, centred on the screen.
std::array<int, CeldasFilaCampo> IzquierdasFila(int anchoPantalla, int celda);

// The window printed on a page of proportion `proporcionPagina` (width / height): the page's
// scale in twips of the window and where the window's picture stands on it at its own size, so
// that it keeps its proportions and sits centred (bands above and below a wide window, beside a
// tall one; the margins not rounded).
EncajePagina EncajaEnPagina(double anchoVentana, double altoVentana, double proporcionPagina);

}  // namespace veq
