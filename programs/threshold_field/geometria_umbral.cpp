/*
 * Turns window sizes and division counts into a grid and converts between point numbers and twips.
 * CuadriculaPara fixes the rows and derives the columns, and MitadesCelda gives the half cells.
 * CentroPunto and PuntoEnMapa agree on a point's place only when given the same grid and half
 * cells.
 */
#include "programs/threshold_field/geometria_umbral.h"

#include "common/numeros.h"

#include <algorithm>
#include <cmath>

namespace veq {

int ColumnasPara(int filas, double anchoVentana, double altoVentana) {
  const std::int64_t c = DivisionEntera(anchoVentana * filas, altoVentana);
  return static_cast<int>(std::clamp<std::int64_t>(c, 1, 10000));
}

Cuadricula CuadriculaPara(float divisiones, double anchoVentana, double altoVentana) {
  Cuadricula c;
  c.filas = std::clamp(RedondeaEntero(divisiones), 1, 10000);
  c.columnas = ColumnasPara(c.filas, anchoVentana, altoVentana);
  return c;
}

MitadCelda MitadesCelda(double ancho, double alto, const Cuadricula& c) {
  MitadCelda m;
  // Both divisions drop the remainder: 1000 over 7 columns gives 142, then 71, so the cells cover
  // 994 and leave a strip of 6.
  m.hw = static_cast<int>(DivisionEntera(static_cast<double>(DivisionEntera(ancho, c.columnas)), 2));
  m.hh = static_cast<int>(DivisionEntera(static_cast<double>(DivisionEntera(alto, c.filas)), 2));
  return m;
}

QPoint CentroPunto(int p, const MitadCelda& m, const Cuadricula& c) {
  return {(2 * c.columna(p) - 1) * m.hw, (2 * c.fila(p) - 1) * m.hh};
}

double RadioBlanco(float porcentaje, double altoVentana, int filas) {
  // The 200 joins the percentage and the halving of the diameter: 50 % of a 900 twip cell gives
  // 225.
  return filas > 0 ? static_cast<double>(porcentaje) * altoVentana / filas / 200.0 : 0.0;
}

GeometriaMapa CalculaMapa(int anchoContenedor, int altoContenedor, int anchoColumna, double anchoVentana,
                          double altoVentana, const Cuadricula& c) {
  GeometriaMapa g;
  const double ancho = anchoContenedor - anchoColumna;
  const double alto = anchoVentana > 0 ? ancho * altoVentana / anchoVentana : 0.0;
  const int top = static_cast<int>(DivisionEntera(altoContenedor - alto, 2));
  g.cuadro = QRect(anchoColumna, top, RedondeaEntero(ancho), RedondeaEntero(alto));
  g.mitad = MitadesCelda(g.cuadro.width(), g.cuadro.height(), c);
  return g;
}

int PuntoEnMapa(double x, double y, const MitadCelda& m, const Cuadricula& c) {
  if (m.hw <= 0 || m.hh <= 0 || x < 0 || y < 0) return 0;
  // a counts columns from 1 and b rows from 0, so the sum is the point number directly: with hw
  // 71, x = 150 in the top row is point 2.
  const int a = static_cast<int>(std::floor(x / 2 / m.hw)) + 1;
  const int b = static_cast<int>(std::floor(y / 2 / m.hh));
  if (a > c.columnas || b >= c.filas) return 0;
  return a + b * c.columnas;
}

}  // namespace veq
