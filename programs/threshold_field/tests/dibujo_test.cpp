// The map's squares in their views, and the disc and rectangle written into pixel rows.
#include "programs/threshold_field/dibujo_umbral.h"

#include <gtest/gtest.h>

#include <QImage>

namespace veq {
namespace {

// Runs one row of four points through CuadroDe for each view, then checks ColorMarca on the same
// data.
TEST(DibujoUmbral, SquaresInEachView) {
  MedidasUmbral m;
  Cuadricula g;
  g.columnas = 4;
  g.filas = 1;
  m.Redimensiona(g);
  // 1 seen at 13, 2 failed, 3 not presented, 4 seen at 5 and marked with 3 of 5.
  m.nivel = {13, 0, 0, 5};
  // These vectors count from 0 but the cases' p counts from 1, so p = 4 reads index 3.
  m.presentado = {true, true, false, true};
  m.marca = {false, false, false, true};
  m.aciertos = {0, 0, 0, 3};
  m.veces = {0, 0, 0, 5};
  const EscalaUmbral e = CalculaContrastes({0, 0, 128}, {192, 192, 192}, QLatin1Char('.'));
  // The fast ramp expects this 240 for point 4, not the 230 the ladder gives its level 5.
  const ColorRGB negro{0, 0, 0}, gris240{240, 240, 240};
  // The flags in v stand for training, contrast texts and colour, in that order. Training wins
  // over the other two: with all three set, point 4 shows "3/5" and not "0.126".
  struct Caso {
    const char* vista;
    VistasMapa v;
    bool rapida;
    int p;
    ColorRGB color;
    const char* texto;
    bool blanco;
  } casos[] = {
      {"colour", {false, false, true}, false, 1, {27, 27, 164}, "", false},
      {"grey", {false, false, false}, false, 1, {94, 94, 94}, "", false},
      {"contrast", {false, true, true}, false, 1, {27, 27, 164}, "0.794", true},
      {"contrast, failed", {false, true, true}, false, 2, {27, 27, 27}, "", false},
      {"not presented", {false, true, true}, false, 3, ColorNoPresentado, "", false},
      {"contrast, low level", {false, true, true}, false, 4, {240, 240, 100}, "0.126", false},
      {"training, marked", {true, true, true}, false, 4, ColorMarcado, "3/5", false},
      {"training, unmarked in grey", {true, false, true}, false, 1, {94, 94, 94}, "", false},
      {"fast ramp, seen", {false, false, true}, true, 4, gris240, "", false},
      {"fast ramp, not presented", {false, false, true}, true, 3, negro, "", false},
      {"fast ramp, training mark", {true, false, true}, true, 4, ColorMarcado, "3/5", false},
  };
  for (const Caso& c : casos) {
    const CuadroMapa q = CuadroDe(m, e, c.p, c.v, c.rapida);
    EXPECT_EQ(q.color, c.color) << c.vista;
    EXPECT_EQ(q.texto, QString::fromLatin1(c.texto)) << c.vista;
    // White text is expected only for "0.794" on dark blue; "0.126" on light yellow stays dark.
    EXPECT_EQ(q.textoBlanco, c.blanco) << c.vista;
  }
  // A click repaints: grey by level, dark red when not presented, red when marked.
  EXPECT_EQ(ColorMarca(m, e, 1), (ColorRGB{94, 94, 94}));
  EXPECT_EQ(ColorMarca(m, e, 3), ColorNoPresentado);
  EXPECT_EQ(ColorMarca(m, e, 4), ColorMarcado);
}

TEST(DibujoUmbral, DiscAndRectangleStayInsideTheirPixels) {
  QImage img(20, 10, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the counts below need this fill.
  img.fill(0xff000000u);
  // d points into img's own memory, so img must outlive it and pixel() sees what is drawn. The
  // stride is in bytes, not pixels.
  const DestinoPixeles d{reinterpret_cast<std::uint32_t*>(img.bits()), img.width(), img.height(),
                         static_cast<std::ptrdiff_t>(img.bytesPerLine())};
  RellenaDisco(d, 5, 5, 2, 0xffffffffu);
  int blancos = 0;
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < 20; ++i) blancos += img.pixel(i, j) == 0xffffffffu;
  // Centres lie 0.5 or 1.5 from (5, 5) on each axis. Squared distances 0.5 (4 pixels) and 2.5 (8
  // pixels) are within 4, while 4.5 at the corners, such as (3, 3), is not.
  EXPECT_EQ(blancos, 12);  // the pixel centres within 2 of (5, 5)
  EXPECT_EQ(img.pixel(4, 4), 0xffffffffu);
  EXPECT_EQ(img.pixel(3, 3), 0xff000000u);
  // Clipped at the edges, corners included.
  RellenaRectangulo(d, 15, 8, 40, 40, 0xffff0000u);
  EXPECT_EQ(img.pixel(19, 9), 0xffff0000u);
  EXPECT_EQ(img.pixel(15, 8), 0xffff0000u);
  // The left edge is inclusive: column 15 is painted and column 14 keeps the fill.
  EXPECT_EQ(img.pixel(14, 8), 0xff000000u);
  // No pixel is compared afterwards; the call exercises clipping when the whole disc has negative
  // coordinates.
  RellenaDisco(d, -50, -50, 3, 0xff00ff00u);  // wholly outside: nothing
}

}  // namespace
}  // namespace veq
