#pragma once
// The grid search test's board: the invisible grid sized from the patch size and the screen,
// the cell under a click, the occupancy table, and the placement of the nine patches (three
// tilts, three copies each) in its inner cells.
//
// All lengths are twips. The placement never loops: each patch is drawn among the cells its
// rules allow, a placement that dead-ends starts again, and after a bounded number of tries a
// fixed arrangement that keeps the rules is taken.

#include "platform/random.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace veq {

// The patch's half-size s for a size in % of the screen height: the board's
// round(round(16·SH·size) / 400) \ 4, and the trial's round(round(8·SH·size) / 400) \ 2 (equal
// or one twip apart).
int MitadParche(float tamano, int altoPantalla);
int MitadParcheEnsayo(float tamano, int altoPantalla);

struct GeometriaRejilla {
  int ancho = 0;  // the board, W × H
  int alto = 0;
  int s = 0;      // half-size of a patch
  int filas = 0;
  int altoFila = 0;
  int columnas = 0;
  int anchoColumna = 0;
  // Cells off the outer ring, where patches go.
  int celdasInteriores() const { return (filas - 2) * (columnas - 2); }
};

// Why a size gives no board.
enum class RechazoRejilla {
  Ninguno,
  SinPantalla,  // the board has no width or height
  SinFilas,     // the patch is too large (or too small to measure) for a row
  PocasCeldas,  // fewer inner cells than the nine patches need
};

// The grid for a W × H board and a patch size: rows = int(H / 2 / s) - 1, row height =
// round(H / rows), columns = int(W × rows / H) - 1 in whole numbers, column width =
// round(W / columns). Nothing, with the reason, when the grid cannot take the nine patches:
// at least three rows and columns and nine inner cells (any such rectangle can).
std::optional<GeometriaRejilla> CalculaRejilla(int ancho, int alto, float tamano,
                                               RechazoRejilla* porque = nullptr);

struct Celda {
  int fila = 0;     // 1-based; 0 or past the last: off the grid
  int columna = 0;
  friend bool operator==(const Celda&, const Celda&) = default;
};

// The cell under a click at (x, y): column = x \ column width + 1, row = y \ row height + 1.
Celda CeldaBajo(const GeometriaRejilla& g, double x, double y);

// Where a patch of cell (r, c) is painted: its box's left and top, centred in the cell.
struct LugarParche {
  int izquierda = 0;
  int arriba = 0;
};
LugarParche LugarDeCelda(const GeometriaRejilla& g, const Celda& celda);

// What each cell holds: 0 empty, 1 (+15°), 2 (0°) or 3 (-15°), the template shown there. Cells
// off the grid read 0.
class TablaRejilla {
 public:
  TablaRejilla() = default;
  TablaRejilla(int filas, int columnas);

  int filas() const { return filas_; }
  int columnas() const { return columnas_; }
  int en(int fila, int columna) const;
  int en(const Celda& c) const { return en(c.fila, c.columna); }
  void pon(int fila, int columna, int plantilla);
  void vacia(const Celda& c) { pon(c.fila, c.columna, 0); }
  void limpia();
  int ocupadas() const;

 private:
  int filas_ = 0;
  int columnas_ = 0;
  std::vector<std::uint8_t> celdas_;  // rows 0..filas+1, columns 0..columnas+1
};

// A placement is bounded by this many tries before the fixed arrangement is taken.
inline constexpr int kIntentosColocacion = 200;

struct Colocacion {
  int intentos = 0;        // tries made, 1 when the first one worked
  bool deReserva = false;  // every try dead-ended: the fixed arrangement stands
};

// Places three copies of each template k = 1, 2, 3 in the inner cells of an emptied table:
// never in row 1, the last row, column 1 or the last column, one patch per cell, and copies 2
// and 3 of a tilt never corner to corner with a patch of the same tilt. Each patch takes one
// of the cells allowed for it, all alike likely. The table must come from an accepted grid.
Colocacion ColocaGabores(TablaRejilla& tabla, platform::Random& azar);

// The fixed arrangement: the tilts in runs of three along the inner columns (along the inner
// rows when there are fewer than three of them), which keeps every rule.
void ColocacionDeReserva(TablaRejilla& tabla);

// The rules above hold and nine patches, three of each template, are placed.
bool ColocacionValida(const TablaRejilla& tabla);

}  // namespace veq
