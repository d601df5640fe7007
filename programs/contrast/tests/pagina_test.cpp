// The graph's print page: the logo fitted either way, and the page rendered off screen.
#include "programs/contrast/pagina_csf.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace veq {
namespace {

TEST(PaginaCSF, TheLogoKeepsItsProportions) {
  const struct {
    QSize imagen, unidades;
  } casos[] = {
      {{400, 100}, {200, 50}},  // four times wider than high
      {{100, 300}, {50, 150}},  // three times higher than wide
      {{120, 120}, {150, 150}},
      {{0, 10}, {}},
  };
  for (const auto& c : casos) EXPECT_EQ(AjustaLogoCSF(c.imagen), c.unidades) << c.imagen.width() << "x" << c.imagen.height();
}

TEST(PaginaCSF, ThePageIsRenderedOffScreen) {
  DatosGraficoCSF d = DatosGrafico(ValoresIniciales(), CurvaCSF{});
  QImage logo(400, 100, QImage::Format_RGB32);
  logo.fill(qRgb(10, 20, 30));
  QElapsedTimer reloj;
  reloj.start();
  const QImage pagina = ComponePaginaCSF(d, logo);
  EXPECT_LT(reloj.elapsed(), 2000);  // the aim is 200 ms (bench/grafico_csf_bench); this catches a runaway
  ASSERT_EQ(pagina.size(), QSize(700, 990));
  // The logo 200 x 50 units from (104, 56): 200 of the page's 750 units across, 50 of its 1850 down.
  EXPECT_EQ(pagina.pixel(104 + 5, 56 + 5), qRgb(10, 20, 30));
  EXPECT_EQ(pagina.pixel(104 + 180, 56 + 20), qRgb(10, 20, 30));
  EXPECT_NE(pagina.pixel(104 + 190, 56 + 5), qRgb(10, 20, 30));
  EXPECT_NE(pagina.pixel(104 + 5, 56 + 30), qRgb(10, 20, 30));
  // The graph with the page's margins: the band where the page's scale puts it.
  const QPointF banda = PixelGraficoCSF(pagina.size(), EscalaGraficoCSF::Pagina(), XFrecuenciaCSF(4.5), YSensibilidadCSF(130));
  EXPECT_EQ(pagina.pixel(banda.toPoint()), ColorBandaCSF.rgb());
  // Without a logo the corner stays white.
  EXPECT_EQ(ComponePaginaCSF(d, QImage()).pixel(104 + 5, 56 + 5), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace veq
