#pragma once
// The cover's month calendar: where each day of a month stands and how it is painted (the
// calendar's arithmetic is common/calendario.h).

#include <array>

#include "common/calendario.h"

namespace veq {

struct CeldaDia {
  int columna = 0;  // 1..7
  int fila = 0;     // 0 first row
  bool rojo = false;  // Sundays and holidays: red text
  bool hoy = false;   // the day the hub started: blue on yellow (a holiday stays red)
};

struct DisposicionMes {
  int dias = 0;                      // days of the month
  std::array<CeldaDia, 32> celdas{};  // index 1..dias
  int filas = 0;                     // rows the days take (5 or 6, 4 for a February)
  int columnaDomingo = 7;
  int altoTwips = 2300;              // the picture of the days: 2700 with six rows
};

// `domingoPrimero`: the week starts on Sunday (the English texts); otherwise on Monday.
// `hoy` marks the day the hub started when it falls in the month shown.
DisposicionMes DisponeMes(int anio, int mes, bool domingoPrimero, int anioHoy, int mesHoy, int diaHoy);

// Twips of a day's label within the picture of the days.
inline constexpr int AnchoColumnaDia = 480;
inline constexpr int AltoFilaDia = 360;

}  // namespace veq
