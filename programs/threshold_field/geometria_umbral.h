#pragma once
// The threshold test's grid: rows from the vertical divisions, columns from the screen's aspect
// so the cells are close to square, the points numbered row by row, the cells' centres on the
// board and on the map, and which map square a click falls on.

#include <QPoint>
#include <QRect>

namespace veq {

struct Cuadricula {
  int columnas = 1;
  int filas = 1;
  int puntos() const { return columnas * filas; }
  // Point p (1..puntos()) lies in row (p - 1) \ columnas + 1 and column (p - 1) mod columnas + 1.
  int fila(int p) const { return (p - 1) / columnas + 1; }
  int columna(int p) const { return (p - 1) % columnas + 1; }
  friend bool operator==(const Cuadricula&, const Cuadricula&) = default;
};

// The columns for `filas` rows on a window of that size (twips): (width x rows) \ height, with
// both operands rounded, never below 1 (a tall narrow window still has a column).
int ColumnasPara(int filas, double anchoVentana, double altoVentana);
// The grid of a vertical-division value (rounded, at least 1 row) on a window.
Cuadricula CuadriculaPara(float divisiones, double anchoVentana, double altoVentana);

// Half a cell's width and height on a picture of that size: size \ count \ 2.
struct MitadCelda {
  int hw = 0;
  int hh = 0;
  friend bool operator==(const MitadCelda&, const MitadCelda&) = default;
};
MitadCelda MitadesCelda(double ancho, double alto, const Cuadricula& c);
// The centre of point p: ((2c - 1) hw, (2r - 1) hh).
QPoint CentroPunto(int p, const MitadCelda& m, const Cuadricula& c);

// The target's radius in twips: the diameter is `porcentaje` % of a cell's height.
double RadioBlanco(float porcentaje, double altoVentana, int filas);

// The map picture right of the button column, with the screen's aspect, vertically centred in
// the container, and its half cells.
struct GeometriaMapa {
  QRect cuadro;
  MitadCelda mitad;
};
GeometriaMapa CalculaMapa(int anchoContenedor, int altoContenedor, int anchoColumna, double anchoVentana,
                          double altoVentana, const Cuadricula& c);
// The point of the square under (x, y) in the map picture's twips; 0 outside the grid's squares,
// the strip the whole-number cell sizes leave at the right and the bottom included.
int PuntoEnMapa(double x, double y, const MitadCelda& m, const Cuadricula& c);

}  // namespace veq
