// The contrast test's calibration and the grating it asks common/gabor for: the figure box
// from the data rows and the screen, the presentations' tilt and blank, the settings preview.
#include "programs/contrast/calibracion_csf.h"

#include <QImage>
#include <gtest/gtest.h>

namespace veq {
namespace {

DestinoPixeles Destino(QImage& i) {
  return {reinterpret_cast<std::uint32_t*>(i.bits()), i.width(), i.height(),
          static_cast<std::ptrdiff_t>(i.bytesPerLine())};
}

// A 1920-pixel window on a screen 53 cm wide: 100 mm take 362 pixels.
TEST(CalibracionCSF, TheFigureBoxAndItsPixels) {
  PreferenciasCSF p = ValoresIniciales();
  const PantallaCSF pantalla{53, 30, false};
  GeometriaCSF g = CalculaGeometria(p, pantalla, 1920 * 15);
  EXPECT_FLOAT_EQ(g.mmPorGrado, 52.365196f);
  EXPECT_EQ(g.figura.pixeles, 362);
  EXPECT_EQ(g.figura.altoPixeles, 362);
  p.dato[FilaAjusteX] = 1.1f;
  p.dato[FilaRelacionXY] = 1.2f;
  g = CalculaGeometria(p, pantalla, 1920 * 15);
  EXPECT_EQ(g.figura.pixeles, 398);
  EXPECT_EQ(g.figura.altoTwips, 4975);  // 1/1.2 as high as wide
  // Inches: the same screen given as 20.866 in.
  g = CalculaGeometria(ValoresIniciales(), {20.866142f, 11.8f, true}, 1920 * 15);
  EXPECT_EQ(g.figura.pixeles, 362);
}

TEST(CalibracionCSF, PresentationsAskForTheirTiltAndBlank) {
  PreferenciasCSF p = ValoresIniciales();
  const GeometriaCSF g = CalculaGeometria(p, {53, 30, false}, 1920 * 15);
  const EnvolventeRejilla env = CreaEnvolventeRejilla(101, 101, 30, 16);
  QImage izquierda(101, 101, QImage::Format_RGB32);
  QImage derecha = izquierda;
  QImage nada = izquierda;
  const RejillaCSF ri = PreparaRejilla(p, g, {OrientacionIzquierda, 6, 16}, env.m());
  const RejillaCSF rd = PreparaRejilla(p, g, {OrientacionDerecha, 6, 16}, env.m());
  const RejillaCSF rn = PreparaRejilla(p, g, {OrientacionNada, 6, 16}, env.m());
  ASSERT_TRUE(ri.dibuja);
  EXPECT_DOUBLE_EQ(ri.estimulo.inclinacionGrados, 15);
  EXPECT_EQ(ri.estimulo.sentido, SentidoInclinacion::TopesIzquierda);
  DibujaRejilla(env, ri.estimulo, Destino(izquierda));
  DibujaRejilla(env, rd.estimulo, Destino(derecha));
  DibujaRejilla(env, rn.estimulo, Destino(nada));
  // The two tilts mirror each other left to right; the blank is the background everywhere.
  EXPECT_EQ(izquierda.mirrored(true, false), derecha);
  for (int y = 0; y < 101; y += 10)
    for (int x = 0; x < 101; x += 10) EXPECT_EQ(qRed(nada.pixel(x, y)), 180);
  // A +15° grating leans its tops to the left: at 1 c/deg (one bar in the middle third) the
  // bright bar through the centre stands left of it near the top, right of it near the bottom.
  QImage ancha = izquierda;
  DibujaRejilla(env, PreparaRejilla(p, g, {OrientacionIzquierda, 1, 16}, env.m()).estimulo, Destino(ancha));
  auto brillante = [&](int y) {
    int mejor = 35;
    for (int x = 35; x <= 65; ++x)
      if (qRed(ancha.pixel(x, y)) > qRed(ancha.pixel(mejor, y))) mejor = x;
    return mejor;
  };
  EXPECT_LT(brillante(25), 50);
  EXPECT_GT(brillante(75), 50);
  // 6 c/deg on this figure: about 9 pixels a cycle; 18 c/deg at 40 cm: under 3.
  EXPECT_FALSE(PocosPixelesPorCiclo(ri.estimulo.ciclosPorPixel));
  p.dato[FilaDistancia] = 40;
  const GeometriaCSF cerca = CalculaGeometria(p, {53, 30, false}, 1920 * 15);
  EXPECT_TRUE(PocosPixelesPorCiclo(PreparaRejilla(p, cerca, {2, 18, 16}, 181).estimulo.ciclosPorPixel));
  // A working distance of 0 draws nothing.
  p.dato[FilaDistancia] = 0;
  EXPECT_FALSE(PreparaRejilla(p, CalculaGeometria(p, {53, 30, false}, 1920 * 15), {1, 6, 16}, 50).dibuja);
}

TEST(CalibracionCSF, TheSettingsPreview) {
  PreferenciasCSF p = ValoresIniciales();
  const GeometriaCSF g = CalculaGeometria(p, {53, 30, false}, 1920 * 15);
  const VistaAjustes v = CalculaVistaAjustes(p, g, 2560, 1000, 1000 + 362 * 15);
  EXPECT_DOUBLE_EQ(v.altoBanda, 10);
  EXPECT_DOUBLE_EQ(v.yFlecha, 760);  // 76 bands down from white
  EXPECT_DOUBLE_EQ(v.contrasteMaximo, 29.41);
  ASSERT_EQ(v.franja.size(), 362u);
  EXPECT_EQ(v.franja.back().x, 1000 + 362 * 15);
  // ±10 % of the background at 12 c/deg.
  int menor = 255, mayor = 0;
  for (const VistaAjustes::Linea& l : v.franja) {
    menor = std::min(menor, l.gris);
    mayor = std::max(mayor, l.gris);
  }
  EXPECT_GE(menor, 162);
  EXPECT_LE(mayor, 198);
  EXPECT_GT(mayor - menor, 30);
}

}  // namespace
}  // namespace veq
