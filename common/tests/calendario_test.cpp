// The calendar's arithmetic: weekdays, Good Friday, month lengths and the holidays.
#include "common/calendario.h"

#include <gtest/gtest.h>

#include <array>

namespace veq {
namespace {

TEST(Calendario, DiasDeLaSemanaYViernesSanto) {
  EXPECT_EQ(DiaSemana(2024, 1, 15), 1);  // a Monday
  EXPECT_EQ(DiaSemana(2000, 1, 1), 6);   // a Saturday
  EXPECT_EQ(DiaSemana(2012, 12, 25), 2);
  EXPECT_EQ(DiaSemana(2023, 10, 1), 0);  // a Sunday
  const struct {
    int anio, mes, dia;
  } viernes[] = {{2012, 4, 6}, {2016, 3, 25}, {2024, 3, 29}, {2025, 4, 18}, {2008, 3, 21}, {2011, 4, 22}};
  for (const auto& v : viernes) {
    const MesDia m = ViernesSanto(v.anio);
    EXPECT_EQ(m.mes, v.mes) << v.anio;
    EXPECT_EQ(m.dia, v.dia) << v.anio;
  }
}

TEST(Calendario, DiasDeFebrero) {
  EXPECT_EQ(DiasDelMes(2000, 2), 29);
  EXPECT_EQ(DiasDelMes(1900, 2), 28);
  EXPECT_EQ(DiasDelMes(2100, 2), 28);
  EXPECT_EQ(DiasDelMes(2024, 2), 29);
  EXPECT_EQ(DiasDelMes(2024, 4), 30);
  EXPECT_EQ(DiasDelMes(2024, 12), 31);
}

TEST(Calendario, LosTresFestivos) {
  const struct {
    int anio, mes, dia;
    bool festivo;
  } casos[] = {{2024, 1, 1, true},   {2024, 12, 25, true}, {2024, 3, 29, true},  // Good Friday
               {2024, 3, 31, false},  // Easter Sunday
               {2024, 1, 7, false},   // a Sunday: the month view's own column, not a holiday
               {2025, 4, 18, true},  {2025, 3, 29, false}, {2024, 12, 24, false}};
  for (const auto& c : casos) EXPECT_EQ(EsFestivo(c.anio, c.mes, c.dia), c.festivo) << c.anio << "-" << c.mes << "-" << c.dia;
}

}  // namespace
}  // namespace veq

namespace veq {
namespace {

// The month views' cases: Good Fridays that fall at the turn of March, a six-row month, a
// Sunday-first week, and the start day painted only in its own month.
TEST(Calendario, MesesDeLasVistas) {
  for (const auto& [anio, mes, dia] : {std::array{2018, 3, 30}, std::array{2051, 3, 31}})
    EXPECT_EQ(ViernesSanto(anio), (MesDia{mes, dia})) << anio;
  EXPECT_TRUE(DisponeMes(2051, 3, false, 2000, 1, 1).celdas[31].rojo);
  const DisposicionMes sep = DisponeMes(2024, 9, false, 2000, 1, 1);
  EXPECT_EQ(sep.celdas[1].columna, 7);
  EXPECT_EQ(sep.filas, 6);
  EXPECT_EQ(sep.altoTwips, 2700);
  for (int d : {2, 9, 16, 23, 30}) EXPECT_EQ(sep.celdas[static_cast<std::size_t>(d)].columna, 1) << d;
  EXPECT_EQ(DisponeMes(2021, 2, false, 2000, 1, 1).filas, 4);
  const DisposicionMes domingo = DisponeMes(2024, 9, true, 2000, 1, 1);
  EXPECT_EQ(domingo.celdas[1].columna, 1);
  EXPECT_EQ(domingo.columnaDomingo, 1);
  EXPECT_TRUE(domingo.celdas[1].rojo);
  EXPECT_TRUE(DisponeMes(2018, 1, false, 2017, 12, 7).celdas[1].rojo);
  EXPECT_FALSE(DisponeMes(2018, 12, false, 2017, 12, 7).celdas[7].hoy);
  EXPECT_TRUE(DisponeMes(2017, 12, false, 2017, 12, 7).celdas[7].hoy);
}

}  // namespace
}  // namespace veq
