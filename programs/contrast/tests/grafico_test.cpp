// The sensitivity graph's pixels: the axes, the normal band, the curves and their gaps.
#include "programs/contrast/grafico_csf.h"

#include "common/numeros.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace veq {
namespace {

constexpr int kAlto = 990;
constexpr int kAncho = 700;  // 0.707 of the height

DatosGraficoCSF Datos() {
  DatosGraficoCSF d = DatosGrafico(ValoresIniciales(), CurvaCSF{});
  d.textos.ojos = {QStringLiteral("O.D."), QStringLiteral("O.I."), QStringLiteral("A.O.")};
  d.textos.titulo = QStringLiteral("Sensibilidad al contraste");
  d.fecha = QStringLiteral("2024-03-05");
  d.id = QStringLiteral("P7");
  return d;
}

QImage Dibuja(const DatosGraficoCSF& d) {
  QImage imagen(kAncho, kAlto, QImage::Format_RGB32);
  DibujaGraficoCSF(imagen, d);
  return imagen;
}

QRgb En(const QImage& i, double x, double y, bool pagina = false) {
  const QPointF p = PixelGraficoCSF(i.size(), pagina ? EscalaGraficoCSF::Pagina() : EscalaGraficoCSF{}, x, y);
  return i.pixel(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

CurvaCSF Curva(std::initializer_list<std::array<float, 4>> puntos) {
  CurvaCSF c;
  int i = 0;
  for (const auto& p : puntos) {
    ++i;
    c.ponFrecuencia(i, p[0]);
    for (int ojo = 0; ojo < OjosCSF; ++ojo) c.ponSensibilidad(ojo, i, p[static_cast<size_t>(ojo + 1)]);
  }
  c.puntos = i;
  return c;
}

TEST(GraficoCSF, AxesAndTheirLabels) {
  EXPECT_DOUBLE_EQ(XFrecuenciaCSF(1), 0);
  EXPECT_DOUBLE_EQ(XFrecuenciaCSF(25), 500);
  EXPECT_NEAR(XFrecuenciaCSF(5), 250, 1e-9);
  EXPECT_DOUBLE_EQ(YSensibilidadCSF(2), 0);
  EXPECT_DOUBLE_EQ(YSensibilidadCSF(300), 1000);
  const struct {
    float s;
    const char* etiqueta;
  } casos[] = {{2, "50"}, {5, "20"}, {10, "10"}, {20, "5"}, {50, "2"}, {100, "1"}, {200, "0.5"}, {300, "0.33"}};
  for (const auto& c : casos) EXPECT_EQ(EtiquetaContrasteCSF(c.s), QString::fromLatin1(c.etiqueta)) << c.s;
  // On the graph each contrast label starts right of the frame at its sensitivity's height, and
  // nothing is written there between two of them.
  const QImage i = Dibuja(Datos());
  const auto tinta = [&i](double y0, double y1) {
    const QPointF a = PixelGraficoCSF(i.size(), {}, 520, y0), b = PixelGraficoCSF(i.size(), {}, 530, y1);
    int n = 0;
    for (int y = static_cast<int>(a.y()); y <= static_cast<int>(b.y()); ++y)
      for (int x = static_cast<int>(a.x()); x <= static_cast<int>(b.x()); ++x) n += qGray(i.pixel(x, y)) < 128;
    return n;
  };
  for (const auto& c : casos) EXPECT_GT(tinta(YSensibilidadCSF(c.s) + 15, YSensibilidadCSF(c.s) - 15), 0) << c.s;
  const double entre = (YSensibilidadCSF(100) + YSensibilidadCSF(200)) / 2;
  EXPECT_EQ(tinta(entre + 15, entre - 15), 0);
}

TEST(GraficoCSF, TheNormalBand) {
  const QImage i = Dibuja(Datos());
  // Between 3 and 6 c/deg the band runs from 80 up past 200: grey inside, white outside it.
  const double x = XFrecuenciaCSF(4.5);
  EXPECT_EQ(En(i, x, YSensibilidadCSF(130)), ColorBandaCSF.rgb());
  EXPECT_EQ(En(i, x, YSensibilidadCSF(40)), qRgb(255, 255, 255));
  EXPECT_EQ(En(i, x, YSensibilidadCSF(280)), qRgb(255, 255, 255));
  // At 18 c/deg it lies between 7 and 50.
  const double x18 = XFrecuenciaCSF(17.5);
  EXPECT_EQ(En(i, x18, YSensibilidadCSF(15)), ColorBandaCSF.rgb());
  EXPECT_EQ(En(i, x18, YSensibilidadCSF(4)), qRgb(255, 255, 255));
  // The grid crosses it; the frame is black.
  EXPECT_EQ(En(i, XFrecuenciaCSF(6), YSensibilidadCSF(130)), ColorRejillaCSF.rgb());
  EXPECT_EQ(En(i, 0, YSensibilidadCSF(130)), qRgb(0, 0, 0));
}

TEST(GraficoCSF, CurvesSkipTheirZeroPoints) {
  DatosGraficoCSF d = Datos();
  // Out of order on purpose: the graph sorts by frequency. A.O. has nothing at 3 c/deg.
  d.curva = Curva({{6, 0, 30, 150}, {1.5f, 0, 30, 150}, {3, 0, 30, 0}});
  const QImage i = Dibuja(d);
  const QRgb rojo = qRgb(255, 0, 0), verde = qRgb(0, 200, 0);
  // The red line runs straight from 1.5 to 6 c/deg at 150, across 3 c/deg.
  EXPECT_EQ(En(i, XFrecuenciaCSF(3), YSensibilidadCSF(150)), rojo);
  EXPECT_EQ(En(i, XFrecuenciaCSF(2.2), YSensibilidadCSF(150)), rojo);
  // Nothing red goes down to the zero point (below the plot) nor left of the first point.
  const QPointF tres = PixelGraficoCSF(i.size(), {}, XFrecuenciaCSF(3), 0);
  int rojos = 0;
  for (int y = 0; y < i.height(); ++y) rojos += i.pixel(static_cast<int>(tres.x()), y) == rojo;
  EXPECT_LE(rojos, 3);
  EXPECT_NE(En(i, XFrecuenciaCSF(1.2), YSensibilidadCSF(150)), rojo);
  // O.D. is all zeros: no blue curve, but its legend.
  int azules = 0;
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) azules += i.pixel(x, y) == qRgb(0, 0, 255);
  EXPECT_GT(azules, 0);  // the legend's sample line and name
  EXPECT_NE(En(i, XFrecuenciaCSF(2.2), YSensibilidadCSF(2)), qRgb(0, 0, 255));
  EXPECT_EQ(En(i, XFrecuenciaCSF(2.2), YSensibilidadCSF(30)), verde);
  // Without colours every curve is black.
  d.color = false;
  const QImage n = Dibuja(d);
  EXPECT_EQ(En(n, XFrecuenciaCSF(3), YSensibilidadCSF(150)), qRgb(0, 0, 0));
  // One eye: only its curve.
  d.color = true;
  d.vista = 1;
  const QImage uno = Dibuja(d);
  EXPECT_NE(En(uno, XFrecuenciaCSF(3), YSensibilidadCSF(150)), rojo);
  EXPECT_EQ(En(uno, XFrecuenciaCSF(2.2), YSensibilidadCSF(30)), verde);
}

TEST(GraficoCSF, NoPointsDrawsTheAxesAndTheBand) {
  DatosGraficoCSF d = Datos();
  d.pagina = true;
  const QImage i = Dibuja(d);
  EXPECT_EQ(En(i, XFrecuenciaCSF(4.5), YSensibilidadCSF(130), true), ColorBandaCSF.rgb());
  EXPECT_EQ(En(i, 0, YSensibilidadCSF(130), true), qRgb(0, 0, 0));
}

TEST(GraficoCSF, SortingKeepsEachPointsValues) {
  CurvaCSF c = Curva({{12, 1, 2, 3}, {1.5f, 4, 5, 6}, {6, 7, 8, 9}, {6, 10, 11, 12}});
  OrdenaCurva(c);
  EXPECT_EQ(c.frecuenciaDe(1), 1.5f);
  EXPECT_EQ(c.sensibilidadDe(1, 1), 5);
  EXPECT_EQ(c.sensibilidadDe(0, 2), 7);  // equal frequencies keep their order
  EXPECT_EQ(c.sensibilidadDe(0, 3), 10);
  EXPECT_EQ(c.sensibilidadDe(2, 4), 3);
  OrdenaCurva(c, false);
  EXPECT_EQ(c.frecuenciaDe(1), 12);
}

}  // namespace
}  // namespace veq
