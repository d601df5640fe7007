// The single-Gabor preview on a started window: where the preview box and its label lie, the
// patch's levels, size, place and tilt, the fixation mark, and the operator's clicks on it.
#include "programs/gabor_single/definicion_gs.h"
#include "shell/testing/arnes_prueba.h"

#include <QColor>
#include <QImage>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace veq {
namespace {

using prueba::Arranque;

constexpr double kAltoPantalla = 768 * 15;
constexpr double kAnchoPantalla = 1024 * 15;

struct Muestra : ::testing::Test {
  Arranque a{DefinicionGaborSimple()};
  VentanaPrueba* v = nullptr;

  void SetUp() override {
    v = &a.inicia();
    ASSERT_FALSE(a.terminado());
    PonFondo(ColorRGB{128, 128, 128});
  }
  // The set in use and the board colours as the colour panel leaves them.
  void PonFondo(ColorRGB c) {
    v->conjuntos[static_cast<size_t>(v->op.conjuntoColor)][0] = c;
    v->colorFondo = c;
  }
  void PonFijacion(ColorRGB c) {
    v->conjuntos[static_cast<size_t>(v->op.conjuntoColor)][2] = c;
    v->colorFijacion = c;
  }
  platform::PictureBox& caja() { return v->PizarraMuestra[2]; }
  int BrilloCentro() {
    const platform::Canvas& c = caja().canvas();
    return qRed(c.pixel(c.width() / 2, c.height() / 2));
  }
  // The brightest and darkest pixel of the patch box.
  std::pair<int, int> Extremos() {
    const platform::Canvas& c = caja().canvas();
    int menor = 255, mayor = 0;
    for (int j = 0; j < c.height(); ++j)
      for (int i = 0; i < c.width(); ++i) {
        menor = std::min(menor, qRed(c.pixel(i, j)));
        mayor = std::max(mayor, qRed(c.pixel(i, j)));
      }
    return {menor, mayor};
  }
};

TEST_F(Muestra, ThePreviewLiesRightOfTheColourPanelWithTheBoardHidden) {
  v->Tablero.show();
  v->LbNum.show();
  v->Entra.show();
  caja().hide();
  v->DibujaMuestra(false);
  const double izquierda = v->FrmColor.left() + v->FrmColor.width() + 120;
  EXPECT_EQ(v->Campo.left(), izquierda);
  EXPECT_EQ(v->Campo.top(), v->FrmColor.top());
  EXPECT_EQ(v->Campo.width(), kAnchoPantalla - izquierda - 120);
  EXPECT_EQ(v->Campo.height(), kAltoPantalla - v->FrmColor.top() - 240);
  EXPECT_TRUE(v->Campo.visible());
  EXPECT_EQ(v->Campo.canvas().fillStyle(), platform::FillStyle::Solid);
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &v->Tablero, &v->LbNum, &v->LbAcFa, &v->Entra})
    EXPECT_FALSE(c->visible()) << c->name().toStdString();
  EXPECT_FALSE(v->ses.activa);
  // Without a patch shown the box takes the background; a patch kept in place keeps its mean.
  EXPECT_EQ(v->Campo.backColor(), platform::rgb(128, 128, 128));
  PonFondo(ColorRGB{255, 255, 255});
  v->DibujaMuestra(true);
  const platform::Color media = v->Campo.backColor();
  EXPECT_NE(media, platform::rgb(255, 255, 255));
  v->DibujaMuestra(false);
  EXPECT_EQ(v->Campo.backColor(), media);
}

TEST_F(Muestra, TheLabelNamesTheVariedValueShownAndTheHoverCaptionTheOther) {
  struct Caso {
    int variacion;
    bool final_;
    int mostrada, otra;  // rows of LabelD; -1 empty
  } casos[] = {
      {0, false, -1, -1}, {0, true, -1, -1}, {1, false, 6, 9}, {1, true, 9, 6},
      {2, false, 7, 10},  {2, true, 10, 7},  {3, false, 8, 11}, {3, true, 11, 8},
  };
  auto texto = [this](int fila) { return fila < 0 ? QString() : v->LabelD[fila].text(); };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.variacion << " " << c.final_);
    v->op.variacion = c.variacion;
    v->op.muestraFinal = c.final_;
    v->DibujaMuestra(false);
    EXPECT_EQ(v->Valores.text(), texto(c.mostrada));
    EXPECT_EQ(v->TexCmd[1].text(), texto(c.otra));
    if (c.mostrada < 0) continue;
    EXPECT_FALSE(v->Valores.text().isEmpty());
    EXPECT_EQ(v->Valores.top(), v->Campo.top() - 360);
    EXPECT_NEAR(v->Valores.left() + v->Valores.width() / 2, v->Campo.left() + v->Campo.width() / 2,
                1);
    EXPECT_EQ(v->Valores.foreColor(), v->colores[3]);
    EXPECT_EQ(v->Valores.backStyle(), 0);
  }
}

TEST_F(Muestra, ThePatchLevelsFollowTheBackgroundAndTheContrast) {
  struct Caso {
    int fondo;
    const char* contraste;
    int media, amplitud;
  } casos[] = {{255, "100", 128, 127}, {200, "20", 200, 40}, {128, "80", 128, 102}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fondo);
    PonFondo(ColorRGB{c.fondo, c.fondo, c.fondo});
    v->op.variacion = 1;
    v->Dato[7].setText(QString::fromLatin1(c.contraste));
    v->DibujaMuestra(true);
    ASSERT_TRUE(caja().visible());
    EXPECT_EQ(BrilloCentro(), c.media + c.amplitud);  // the centre is a bright stripe
    const auto [menor, mayor] = Extremos();
    EXPECT_GE(menor, c.media - c.amplitud);
    EXPECT_LT(menor, c.media - c.amplitud / 2);
    EXPECT_EQ(mayor, c.media + c.amplitud);
    EXPECT_EQ(v->Campo.backColor(), platform::rgb(c.media, c.media, c.media));
  }
}

TEST_F(Muestra, TheBoxIsSizedFromThePatchDiameter) {
  struct Caso {
    const char* tamano;
    double lado;  // twips
  } casos[] = {{"50", kAltoPantalla}, {"20", 4608}, {"2", 460}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tamano);
    v->op.variacion = 1;
    v->op.muestraFinal = false;
    v->Dato[6].setText(QString::fromLatin1(c.tamano));
    v->DibujaMuestra(true);
    EXPECT_EQ(caja().width(), c.lado);
    EXPECT_EQ(caja().height(), c.lado);
    EXPECT_EQ(caja().canvas().height(), std::lround(c.lado / 15));
  }
  // A size of 50 is as high as the screen.
  v->Dato[6].setText(QStringLiteral("50"));
  v->DibujaMuestra(true);
  EXPECT_EQ(caja().canvas().height(), 768);
  // With size variation shown at its final value, the final size is drawn.
  v->op.muestraFinal = true;
  v->Dato[9].setText(QStringLiteral("20"));
  v->DibujaMuestra(true);
  EXPECT_EQ(caja().height(), 4608);
}

TEST_F(Muestra, RightClickWithContrastVariationSwitchesLabelAndContrast) {
  PonFondo(ColorRGB{200, 200, 200});
  v->op.variacion = 2;
  v->op.muestraFinal = false;
  v->Dato[7].setText(QStringLiteral("80"));
  v->Dato[10].setText(QStringLiteral("20"));
  v->DibujaMuestra(true);
  // 80 % on 200: the peak would be 360, so the mean drops to 142 and the swing is 113.
  EXPECT_EQ(v->Valores.text(), v->LabelD[7].text());
  EXPECT_EQ(BrilloCentro(), 255);
  EXPECT_EQ(v->Campo.backColor(), platform::rgb(142, 142, 142));

  ASSERT_TRUE(v->Campo.mouseDown(2, 0, 60, 60));
  EXPECT_TRUE(v->op.muestraFinal);
  EXPECT_EQ(v->Valores.text(), v->LabelD[10].text());
  EXPECT_EQ(v->TexCmd[1].text(), v->LabelD[7].text());
  EXPECT_EQ(BrilloCentro(), 240);
  EXPECT_EQ(v->Campo.backColor(), platform::rgb(200, 200, 200));

  // A right click on the previewed patch does the same.
  ASSERT_TRUE(caja().mouseDown(2, 0, 30, 30));
  EXPECT_FALSE(v->op.muestraFinal);
  EXPECT_EQ(v->Valores.text(), v->LabelD[7].text());
  EXPECT_EQ(BrilloCentro(), 255);
}

// Whatever switches the preview between the initial and the final value (the settings button,
// a chosen row, a click on a panel strip) draws the patch of the value its label then names.
TEST_F(Muestra, SwitchingInitialAndFinalDrawsThePatchOfTheNamedValue) {
  v->op.variacion = 1;
  v->op.muestraFinal = false;
  v->Dato[6].setText(QStringLiteral("20"));
  v->Dato[9].setText(QStringLiteral("12"));
  v->DibujaMuestra(true);
  const double inicial = 2 * (DiametroGabor(20, static_cast<int>(kAltoPantalla)) / 2);
  const double final_ = 2 * (DiametroGabor(12, static_cast<int>(kAltoPantalla)) / 2);
  ASSERT_EQ(caja().width(), inicial);
  const double franja = v->FrmDatos.height() / 12;
  struct Paso {
    const char* accion;
    std::function<void()> haz;
    bool muestraFinal;
  } pasos[] = {
      {"settings button", [&] { ASSERT_TRUE(v->CmdAjustes.click()); }, true},
      {"settings button again", [&] { ASSERT_TRUE(v->CmdAjustes.click()); }, false},
      {"final row's label", [&] { ASSERT_TRUE(v->LabelD[9].click()); }, true},
      {"initial row's label", [&] { ASSERT_TRUE(v->LabelD[6].click()); }, false},
      {"final value's strip", [&] { v->FrmDatos_MouseDown(1, 0, 60, 10.5 * franja); }, true},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.accion);
    p.haz();
    EXPECT_EQ(v->op.muestraFinal, p.muestraFinal);
    EXPECT_EQ(v->Valores.text(), v->LabelD[p.muestraFinal ? 9 : 6].text());
    EXPECT_EQ(caja().width(), p.muestraFinal ? final_ : inicial);
    EXPECT_TRUE(caja().visible());
  }
}

TEST_F(Muestra, PatchAndFixationTakeTheirSides) {
  struct Caso {
    int lado;
    float azar;
    double fx, px;  // shares of the preview's width
    bool usaAzar;
  } casos[] = {
      {0, 0.2f, 0.75, 0.25, false},  // left: the patch on the left, fixation to its right
      {1, 0.2f, 0.25, 0.75, false},  // right
      {2, 0.2f, 0.5, 0.25, true},    // both: either side at random
      {2, 0.8f, 0.5, 0.75, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.lado << " " << c.azar);
    v->op.lado = c.lado;
    a.azar.clearScript();
    a.azar.script({c.azar});
    v->DibujaMuestra(true);
    EXPECT_EQ(a.azar.scriptedLeft(), c.usaAzar ? 0 : 1);
    const double ancho = v->Campo.width();
    const double alto = v->Campo.height();
    EXPECT_NEAR(v->muestra.fx, c.fx * ancho, 1);
    EXPECT_NEAR(v->muestra.px, c.px * ancho, 1);
    EXPECT_NEAR(v->muestra.fy, alto / 2, 1);
    EXPECT_NEAR(v->muestra.py, alto / 2, 1);
    // The patch box is centred on the patch's place.
    EXPECT_NEAR(caja().left() + caja().width() / 2, v->muestra.px, 1);
    EXPECT_NEAR(caja().top() + caja().height() / 2, v->muestra.py, 1);
  }
}

TEST_F(Muestra, OnlyANewPlaceMovesThePatchAndTheFixationPoint) {
  v->op.lado = 0;
  v->DibujaMuestra(true);
  const double fx = v->muestra.fx, px = v->muestra.px, izquierda = caja().left();
  const QImage antes = caja().canvas().image();
  v->op.lado = 1;
  v->DibujaMuestra(false);
  EXPECT_EQ(v->muestra.fx, fx);
  EXPECT_EQ(v->muestra.px, px);
  EXPECT_EQ(caja().left(), izquierda);
  EXPECT_EQ(caja().canvas().image(), antes);
  v->DibujaMuestra(true);
  EXPECT_NE(v->muestra.fx, fx);
  EXPECT_NE(caja().left(), izquierda);
}

TEST_F(Muestra, TheTiltAlternatesAndTheStripesLeanAsItSays) {
  // Wide stripes (1 cycle per degree) so that one stripe can be followed up from the centre.
  v->Dato[8].setText(QStringLiteral("1"));
  v->op.variacion = 1;
  v->op.muestraFinal = false;
  auto inclinaDerecha = [this] {
    const platform::Canvas& c = caja().canvas();
    const int cx = c.width() / 2, cy = c.height() / 2;
    const int dy = 40, dx = static_cast<int>(std::lround(dy * std::tan(15 * 3.14159265358979 / 180)));
    return qRed(c.pixel(cx + dx, cy - dy)) - qRed(c.pixel(cx - dx, cy - dy));
  };
  v->indiceInclinacion = 2;
  v->DibujaMuestra(true);
  EXPECT_EQ(v->indiceInclinacion, 2);  // +15 stays
  EXPECT_GT(inclinaDerecha(), 50);     // the top of the bright centre stripe leans right
  v->indiceInclinacion = 1;
  v->DibujaMuestra(true);
  EXPECT_EQ(v->indiceInclinacion, 3);  // -15
  EXPECT_LT(inclinaDerecha(), -50);
  v->DibujaMuestra(false);
  EXPECT_EQ(v->indiceInclinacion, 3);
  v->DibujaMuestra(true);
  EXPECT_EQ(v->indiceInclinacion, 1);
}

TEST_F(Muestra, TheFixationMarkIsDrawnInTheFixationColour) {
  const ColorRGB rojo{250, 10, 10};
  PonFijacion(rojo);
  PonFondo(ColorRGB{100, 100, 100});
  v->op.fijacion = 1;
  v->op.tamanoFijacion = 300;  // 20 pixels
  v->op.lado = 0;
  v->Dato[6].setText(QStringLiteral("4"));  // a patch clear of the mark in a narrow preview
  for (int tipo : {0, 1}) {
    SCOPED_TRACE(tipo);
    v->op.tipoFija = tipo;
    v->DibujaMuestra(true);
    const double fx = v->muestra.fx, fy = v->muestra.fy;
    EXPECT_EQ(v->muestra.hf, 150);
    const QImage pantalla = v->Campo.grab();
    auto en = [&pantalla](double x, double y) {
      return pantalla.pixel(static_cast<int>(x / 15), static_cast<int>(y / 15)) & 0xffffff;
    };
    const QRgb marca = qRgb(250, 10, 10) & 0xffffff;
    const QRgb fondo = qRgb(100, 100, 100) & 0xffffff;
    EXPECT_EQ(en(fx, fy), marca);
    if (tipo == 0) {
      EXPECT_TRUE(v->FijaCampo.visible());
      EXPECT_FALSE(v->LineC1.visible());
      EXPECT_EQ(v->FijaCampo.left(), fx - 150);
      EXPECT_EQ(v->FijaCampo.top(), fy - 150);
      EXPECT_EQ(v->FijaCampo.width(), 300);
      EXPECT_EQ(v->FijaCampo.height(), 300);
      // A disc: filled up to its rim, ring included, and the corners of its square left alone.
      EXPECT_EQ(en(fx + 120, fy), marca);
      EXPECT_EQ(en(fx, fy - 135), marca);
      EXPECT_EQ(en(fx - 140, fy - 140), fondo);
    } else {
      EXPECT_FALSE(v->FijaCampo.visible());
      ASSERT_TRUE(v->LineC1.visible());
      ASSERT_TRUE(v->LineC2.visible());
      EXPECT_EQ(v->LineC1.x1(), fx - 150);
      EXPECT_EQ(v->LineC1.x2(), fx + 150);
      EXPECT_EQ(v->LineC1.y1(), fy);
      EXPECT_EQ(v->LineC2.y1(), fy - 150);
      EXPECT_EQ(v->LineC2.y2(), fy + 150);
      EXPECT_EQ(v->LineC1.borderWidth(), 2);
      EXPECT_EQ(en(fx + 120, fy), marca);
      EXPECT_EQ(en(fx, fy + 120), marca);
      EXPECT_EQ(en(fx + 90, fy + 90), fondo);
    }
  }
  v->op.fijacion = 0;
  v->DibujaMuestra(false);
  EXPECT_FALSE(v->FijaCampo.visible());
  EXPECT_FALSE(v->LineC1.visible());
  EXPECT_FALSE(v->LineC2.visible());
}

TEST_F(Muestra, ShiftClickFlipsThePointerAndEveryClickDrawsANewPlace) {
  v->op.lado = 2;
  ASSERT_TRUE(v->flags.punteroVisible);
  struct Paso {
    platform::InputTarget* donde;
    int boton, shift;
    bool puntero;
  };
  const Paso pasos[] = {
      {&v->Campo, 1, 1, false},
      {&v->Campo, 1, 1, true},
      {&v->Campo, 1, 3, true},  // Shift with Ctrl is not Shift alone
      {&v->Campo, 1, 0, true},
      {&caja(), 1, 1, false},   // on the previewed patch too
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(testing::Message() << p.boton << " " << p.shift);
    a.azar.clearScript();
    a.azar.script({0.3f});
    ASSERT_TRUE(p.donde->mouseDown(p.boton, p.shift, 60, 60));
    EXPECT_EQ(v->flags.punteroVisible, p.puntero);
    EXPECT_EQ(v->Campo.mousePointer(),
              p.puntero ? platform::MousePointer::Default : platform::MousePointer::Blank);
    EXPECT_FALSE(v->op.muestraFinal);
    EXPECT_EQ(a.azar.scriptedLeft(), 0);  // a new place was chosen
  }
}

TEST_F(Muestra, NothingIsDrawnWhileLoading) {
  v->op.lado = 0;
  v->DibujaMuestra(true);
  const double fx = v->muestra.fx;
  v->flags.cargando = true;
  v->op.lado = 1;
  v->Tablero.show();
  v->DibujaMuestra(true);
  EXPECT_EQ(v->muestra.fx, fx);
  EXPECT_TRUE(v->Tablero.visible());
}

}  // namespace
}  // namespace veq
