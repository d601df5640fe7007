// The cover's calendar: the days of a month, where they stand and how they are painted.
#include <gtest/gtest.h>

#include "common/calendario.h"
#include "hub/tests/support_raiz.h"

namespace veq {
namespace {

TEST(Calendario, ColumnasFilasYColores) {
  // October 2023 begins on a Sunday: column 7, or column 1 when the week begins on Sunday.
  const DisposicionMes lunes = DisponeMes(2023, 10, false, 2000, 1, 1);
  EXPECT_EQ(lunes.celdas[1].columna, 7);
  EXPECT_TRUE(lunes.celdas[1].rojo);
  EXPECT_EQ(lunes.celdas[2].columna, 1);
  EXPECT_EQ(lunes.celdas[2].fila, 1);
  const DisposicionMes domingo = DisponeMes(2023, 10, true, 2000, 1, 1);
  EXPECT_EQ(domingo.celdas[1].columna, 1);
  EXPECT_TRUE(domingo.celdas[8].rojo);
  EXPECT_FALSE(domingo.celdas[7].rojo);
  // A 31-day month starting on a Saturday takes six rows in Monday-first order.
  const DisposicionMes seis = DisponeMes(2022, 10, false, 2000, 1, 1);
  EXPECT_EQ(seis.filas, 6);
  EXPECT_EQ(seis.altoTwips, 2700);
  EXPECT_EQ(DisponeMes(2024, 1, false, 2000, 1, 1).altoTwips, 2300);
  // Today blue on yellow, the holidays red (also on today).
  const DisposicionMes enero = DisponeMes(2024, 1, false, 2024, 1, 15);
  EXPECT_TRUE(enero.celdas[15].hoy);
  EXPECT_FALSE(enero.celdas[15].rojo);
  EXPECT_TRUE(enero.celdas[1].rojo);
  EXPECT_FALSE(enero.celdas[2].rojo);
  EXPECT_TRUE(DisponeMes(2012, 4, false, 2000, 1, 1).celdas[6].rojo);
  const DisposicionMes navidad = DisponeMes(2024, 12, false, 2024, 12, 25);
  EXPECT_TRUE(navidad.celdas[25].hoy);
  EXPECT_TRUE(navidad.celdas[25].rojo);
  EXPECT_FALSE(DisponeMes(2024, 2, false, 2024, 1, 15).celdas[15].hoy);
}

TEST(Calendario, LaAgendaDeLaPortada) {
  prueba::RaizHub r;
  VentanaHub& hub = r.arranca();
  ASSERT_FALSE(hub.Agenda.visible());
  hub.TFecha.click();
  ASSERT_TRUE(hub.Agenda.visible());
  EXPECT_EQ(hub.LblMes.caption(), QStringLiteral("Enero 2024"));
  EXPECT_EQ(hub.LblHora.caption(), QStringLiteral("10h00m"));
  EXPECT_EQ(hub.Dias[15].backColor(), platform::rgb(255, 255, 0));
  EXPECT_EQ(hub.Dias[15].foreColor(), platform::rgb(0, 0, 255));
  EXPECT_EQ(hub.Dias[1].foreColor(), platform::rgb(255, 0, 0));
  EXPECT_EQ(hub.Dias[7].foreColor(), platform::rgb(255, 0, 0)) << "a Sunday";
  EXPECT_TRUE(hub.Dias[31].visible());
  hub.CmdMesMenos.click();
  EXPECT_EQ(hub.LblMes.caption(), QStringLiteral("Diciembre 2023"));
  EXPECT_EQ(hub.Dias[25].foreColor(), platform::rgb(255, 0, 0));
  hub.CmdMesMas.click();
  hub.CmdMesMas.click();
  EXPECT_EQ(hub.LblMes.caption(), QStringLiteral("Febrero 2024"));
  EXPECT_TRUE(hub.Dias[29].visible());
  EXPECT_FALSE(hub.Dias[30].visible());
  EXPECT_EQ(hub.Dias[15].backColor(), platform::rgb(255, 255, 255));
  // A menu button hides it; the date shows it again on the month the hub started.
  hub.Boton[3].click();
  EXPECT_FALSE(hub.Agenda.visible());
  hub.CFecha.click();
  EXPECT_EQ(hub.LblMes.caption(), QStringLiteral("Enero 2024"));
}

}  // namespace
}  // namespace veq
