/*
 * Derives weekdays, month lengths and Good Friday by integer arithmetic, with no stored state, and
 * lays out a month from them. DisponeMes starts at the weekday of day 1, walks the days through
 * columns and rows, then marks today and, last, the holidays. Months are taken as 1 to 12,
 * unchecked.
 */
#include "common/calendario.h"

#include <cstddef>

namespace veq {

// January and February count as months 11 and 12 of the year before, so a leap day ends its year:
// 1 January 2024 gives Y = 2023, M = 11 and 2542 % 7 = 1, Monday.
int DiaSemana(int y, int m, int d) {
  const int a = m <= 2 ? 1 : 0;
  const int Y = y - a;
  const int M = m + 12 * a - 2;
  return (Y + d + Y / 4 - Y / 100 + Y / 400 + 31 * M / 12) % 7;
}

MesDia ViernesSanto(int y) {
  const int c = y / 100;
  const int d = c / 4;
  const int e = (c - (c + 8) / 25 + 1) / 3;
  const int f = (y % 100) / 4;
  const int g = y % 19;
  const int h = (c + 19 * g - d - e + 15) % 30;
  const int l = (2 * (c % 4) + 2 * f - h - (y % 100) % 4 + 32) % 7;
  const int n = h + l - 7 * ((g + 11 * h + 22 * l) / 451) + 114;
  MesDia r{n / 31, n % 31 - 1};
  // Easter on 1 or 2 April puts the Friday in March: for 2018 n is 124, giving day -1 of month 4,
  // which becomes 30 March.
  if (n % 31 < 2) {
    r.mes = 3;
    r.dia += 31;
  }
  return r;
}

int DiasDelMes(int anio, int mes) {
  switch (mes) {
    case 2:
      return (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0 ? 29 : 28;
    case 4: case 6: case 9: case 11:
      return 30;
    default:
      return 31;
  }
}

bool EsFestivo(int anio, int mes, int dia) {
  if ((mes == 1 && dia == 1) || (mes == 12 && dia == 25)) return true;
  return ViernesSanto(anio) == MesDia{mes, dia};
}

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
      // A month that ends in column 7 opens no further row: 28 days from column 1 take 4.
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
