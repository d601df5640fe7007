#pragma once
// The Gregorian calendar both month views of the suite draw (the hub's cover, the
// administration program's agenda): weekdays, month lengths, Good Friday and the holidays they
// paint red.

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

}  // namespace veq
