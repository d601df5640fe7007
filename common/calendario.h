#pragma once
// The Gregorian calendar both month views of the suite draw (the hub's cover, the
// administration program's agenda): weekdays, month lengths, Good Friday and the holidays they
// paint red.

#include <array>

namespace veq {

// 0 Sunday .. 6 Saturday.
int DiaSemana(int anio, int mes, int dia);

struct MesDia {
  int mes = 0;
  int dia = 0;
  bool operator==(const MesDia&) const = default;
};
// Good Friday of a Gregorian year: Easter Sunday two days back.
MesDia ViernesSanto(int anio);

int DiasDelMes(int anio, int mes);

// 1 January, Good Friday and 25 December (Sundays are the month view's own red column).
bool EsFestivo(int anio, int mes, int dia);

// ---- the month views: where each day of a month stands and how it is painted

struct CeldaDia {
  int columna = 0;  // 1..7
  int fila = 0;     // 0 first row
  bool rojo = false;  // Sundays and holidays: red text
  bool hoy = false;   // the day the program started: blue on yellow (a holiday stays red)
};

struct DisposicionMes {
  int dias = 0;                      // days of the month
  std::array<CeldaDia, 32> celdas{};  // index 1..dias
  int filas = 0;                     // rows the days take (5 or 6, 4 for a February)
  int columnaDomingo = 7;
  int altoTwips = 2300;              // the picture of the days: 2700 with six rows
};

// `domingoPrimero`: the week starts on Sunday (the English texts); otherwise on Monday.
// `hoy` marks the day the program started when it falls in the month shown.
DisposicionMes DisponeMes(int anio, int mes, bool domingoPrimero, int anioHoy, int mesHoy, int diaHoy);

// Twips of a day's label within the picture of the days.
inline constexpr int AnchoColumnaDia = 480;
inline constexpr int AltoFilaDia = 360;

}  // namespace veq
