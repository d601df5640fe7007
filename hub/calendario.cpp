#include "hub/calendario.h"

#include <cstddef>

namespace veq {

DisposicionMes DisponeMes(int anio, int mes, bool domingoPrimero, int anioHoy, int mesHoy, int diaHoy) {
  DisposicionMes r;
  const int w = DiaSemana(anio, mes, 1);
  int c = w == 0 ? 7 : w;  // Monday is column 1
  if (domingoPrimero) c = c == 7 ? 1 : c + 1;
  r.columnaDomingo = domingoPrimero ? 1 : 7;
  r.dias = DiasDelMes(anio, mes);
  int fila = 0;
  for (int dia = 1; dia <= r.dias; ++dia) {
    CeldaDia& celda = r.celdas[static_cast<std::size_t>(dia)];
    celda.columna = c;
    celda.fila = fila;
    celda.rojo = c == r.columnaDomingo;
    if (++c > 7) {
      c = 1;
      if (dia < r.dias) ++fila;
    }
  }
  r.filas = fila + 1;
  r.altoTwips = r.filas >= 6 ? 2700 : 2300;
  if (anio == anioHoy && mes == mesHoy && diaHoy >= 1 && diaHoy <= r.dias) {
    r.celdas[static_cast<std::size_t>(diaHoy)].hoy = true;
    r.celdas[static_cast<std::size_t>(diaHoy)].rojo = false;
  }
  // The holidays are painted last, as the designs paint them, so a holiday stays red on the day
  // the hub started as well.
  for (int dia = 1; dia <= r.dias; ++dia)
    if (EsFestivo(anio, mes, dia)) r.celdas[static_cast<std::size_t>(dia)].rojo = true;
  return r;
}

}  // namespace veq
