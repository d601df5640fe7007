#include "shell/iconos.h"

#include <gtest/gtest.h>

#include <QColor>
#include <set>

namespace veq {
namespace {

// Pixels that are not fully transparent: the picture has something drawn in it.
int PixelesPintados(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y)) > 0) ++n;
  return n;
}

int PixelesDistintos(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) ++n;
  return n;
}

TEST(IconoBoton, EveryIconIsDrawnAtTheAskedSize) {
  for (int lado : {16, 40, 47, 60, 83}) {
    for (int i = 0; i < kNumIconos; ++i) {
      const Icono id = static_cast<Icono>(i);
      // The slider's knob and track are never square; they are checked at their own shape.
      if (id == Icono::Deslizador || id == Icono::PistaDeslizador) continue;
      const QImage img = IconoBoton(id, lado);
      ASSERT_EQ(img.size(), QSize(lado, lado)) << "icon " << i;
      // Most of a button's square is covered: it must read as a button, not a speck.
      EXPECT_GT(PixelesPintados(img), lado * lado / 2) << "icon " << i << " at " << lado;
    }
  }
}

TEST(IconoBoton, NoTwoButtonsLookAlike) {
  std::set<QByteArray> vistos;
  for (int i = 0; i < kNumIconos; ++i) {
    const QImage img = IconoBoton(static_cast<Icono>(i), 48);
    const QByteArray bytes(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
    EXPECT_TRUE(vistos.insert(bytes).second) << "icon " << i << " repeats another";
  }
}

TEST(IconoBoton, SizesBelowOnePixelGiveOnePixel) {
  EXPECT_EQ(IconoBoton(Icono::Inicio, 0).size(), QSize(1, 1));
  EXPECT_EQ(IconoBoton(Icono::Inicio, -5).size(), QSize(1, 1));
  EXPECT_EQ(IconoBoton(Icono::Deslizador, QSize(-1, 30)).size(), QSize(1, 30));
}

TEST(IconoBoton, SliderPiecesFillTheirOwnShape) {
  // Knob 1.2 U high and 0.4 times as wide; track 240 twips (16 px) high and wide.
  const QImage knob = IconoBoton(Icono::Deslizador, QSize(10, 25));
  ASSERT_EQ(knob.size(), QSize(10, 25));
  EXPECT_GT(PixelesPintados(knob), 10 * 25 * 3 / 4);
  const QImage track = IconoBoton(Icono::PistaDeslizador, QSize(400, 16));
  ASSERT_EQ(track.size(), QSize(400, 16));
  // The groove runs the whole length.
  for (int x : {3, 200, 396}) EXPECT_GT(qAlpha(track.pixel(x, 8)), 0) << "x " << x;
}

TEST(IconoBoton, TheFrameShowsAroundTheButtonItHolds) {
  // The button is 1.6 U in a 2 U frame: the frame's rim must be drawn where the button
  // does not cover it, on any background.
  const QImage marco = IconoBoton(Icono::Marco, 50);
  EXPECT_EQ(qAlpha(marco.pixel(25, 2)), 255);
  EXPECT_EQ(qAlpha(marco.pixel(2, 25)), 255);
  EXPECT_EQ(qAlpha(marco.pixel(25, 25)), 255);
}

TEST(IconoBoton, ButtonsStandOutOnBothThemes) {
  // The window backgrounds of the dark and the light theme.
  const QColor fondos[] = {QColor(37, 37, 37), QColor(208, 216, 232)};
  const QImage img = IconoBoton(Icono::Inicio, 50);
  const QColor medio = QColor::fromRgba(img.pixel(8, 25));  // tile, beside the glyph
  for (const QColor& fondo : fondos) {
    const int diferencia = std::abs(medio.red() - fondo.red()) +
                           std::abs(medio.green() - fondo.green()) +
                           std::abs(medio.blue() - fondo.blue());
    EXPECT_GT(diferencia, 90) << fondo.name().toStdString();
  }
}

TEST(IconoOpcion, EveryStateOfAnOptionHasItsOwnPicture) {
  const Opcion opciones[] = {Opcion::Tactil, Opcion::Puntero, Opcion::Flash, Opcion::Sonido,
                             Opcion::Leyendas, Opcion::Fijacion, Opcion::TipoFija, Opcion::Lado};
  for (Opcion o : opciones) {
    const int n = EstadosOpcion(o);
    for (int a = 0; a < n; ++a)
      for (int b = a + 1; b < n; ++b) {
        EXPECT_NE(IconoOpcion(o, a), IconoOpcion(o, b));
        // Different enough to be told apart at a glance, not by a few pixels.
        EXPECT_GT(PixelesDistintos(ImagenOpcion(o, a, 48), ImagenOpcion(o, b, 48)), 48 * 48 / 20)
            << "option " << static_cast<int>(o) << " states " << a << ", " << b;
      }
  }
}

TEST(IconoOpcion, StatesMatchTheirMeaning) {
  struct Caso {
    Opcion opcion;
    int estado;
    Icono icono;
  };
  const Caso casos[] = {
      {Opcion::Tactil, 0, Icono::Raton},         {Opcion::Tactil, 1, Icono::Tactil},
      {Opcion::Puntero, 0, Icono::SinCursor},    {Opcion::Puntero, 1, Icono::Cursor},
      {Opcion::Flash, 0, Icono::SinFlash},       {Opcion::Flash, 1, Icono::Flash},
      {Opcion::Sonido, 0, Icono::SinSonido},     {Opcion::Sonido, 1, Icono::ConSonido},
      {Opcion::Leyendas, 0, Icono::SinLeyendas}, {Opcion::Leyendas, 1, Icono::Leyendas},
      {Opcion::Fijacion, 0, Icono::SinFijacion}, {Opcion::Fijacion, 1, Icono::Fijacion},
      {Opcion::TipoFija, 0, Icono::Circulo},     {Opcion::TipoFija, 1, Icono::Cruz},
      {Opcion::Lado, 0, Icono::Izquierda},       {Opcion::Lado, 1, Icono::Derecha},
      {Opcion::Lado, 2, Icono::Ambos},
      // Out of range: the first state, never a crash.
      {Opcion::Lado, 3, Icono::Izquierda},       {Opcion::Sonido, -1, Icono::SinSonido},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(IconoOpcion(c.opcion, c.estado), c.icono)
        << "option " << static_cast<int>(c.opcion) << " state " << c.estado;
  EXPECT_EQ(EstadosOpcion(Opcion::Lado), 3);
  EXPECT_EQ(EstadosOpcion(Opcion::TipoFija), 2);
}

}  // namespace
}  // namespace veq
