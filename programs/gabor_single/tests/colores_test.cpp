// The colour panel of the single-Gabor test: switching sets, choosing swatches for the three
// targets, the swatch frames, the full-window view and the syntonic names, on a started window.
#include "programs/gabor_single/definicion_gs.h"
#include "platform/fonts.h"
#include "shell/testing/arnes_prueba.h"

#include <QImage>
#include <gtest/gtest.h>

namespace veq {
namespace {

using platform::Color;
using platform::rgb;
using prueba::Arranque;

Color ColorEsperado(const ColorRGB& c) { return rgb(c.r, c.g, c.b); }

QRgb Qrgb(const ColorRGB& c) { return qRgb(c.r, c.g, c.b); }

// The colour the window shows at a point given in twips of the window.
QRgb PixelVentana(const VentanaPrueba& v, double x, double y) {
  const QImage img = v.grab();
  return img.pixel(static_cast<int>(x / 15), static_cast<int>(y / 15));
}

// The single-Gabor definition with a preview that only counts its drawings of a new patch
// (a colour change must not leave a patch of the old hue on the new background).
struct ConMuestraContada {
  DefinicionPrueba def = DefinicionGaborSimple();
  int dibujos = 0;
  ConMuestraContada() {
    def.dibujaMuestra = [this](VentanaPrueba&, bool nuevoLugar) { dibujos += nuevoLugar ? 1 : 0; };
  }
};

void AbreNormal(VentanaPrueba& v) {
  if (v.op.conjuntoColor != 0) v.LblColor.click();
  ASSERT_EQ(v.op.conjuntoColor, 0);
  ASSERT_TRUE(v.FrmNormal.isShown());
}

void AbreSyntonic(VentanaPrueba& v) {
  if (v.op.conjuntoColor != 1) v.LblColor.click();
  if (!v.FrmSyntonic.isShown()) v.MuestraPanelColor();
  ASSERT_EQ(v.op.conjuntoColor, 1);
  ASSERT_TRUE(v.FrmSyntonic.isShown());
}

TEST(Colores, TheStartShowsTheSetInUseWithBothPanelsClosed) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  ASSERT_EQ(v.op.conjuntoColor, 1);  // built-in: the syntonic set
  EXPECT_EQ(v.LblColor.text(), QStringLiteral("Fototerapia"));
  const ColorRGB esperados[] = {{44, 0, 140}, {255, 255, 102}, {153, 204, 255}};
  for (int t = 0; t < 3; ++t) EXPECT_EQ(v.ColFig[t].backColor(), ColorEsperado(esperados[t])) << t;
  EXPECT_EQ(v.colorFondo, esperados[0]);
  EXPECT_EQ(v.colorFlash, esperados[1]);
  EXPECT_EQ(v.colorFijacion, esperados[2]);
  EXPECT_FALSE(v.FrmNormal.visible());
  EXPECT_FALSE(v.FrmSyntonic.visible());
  EXPECT_FALSE(v.CmdVerNor.enabled());
  EXPECT_FALSE(v.CmdVerSyn.enabled());
  EXPECT_FALSE(v.ShN.visible());
  EXPECT_FALSE(v.ShS.visible());
  // The names start in letters.
  EXPECT_EQ(v.LbSyn[11].text(), QStringLiteral("a0"));
  EXPECT_EQ(v.LbSyn[11].font().name, QStringLiteral("Arial"));
}

TEST(Colores, TheTitleSwitchesTheSetAndOpensItsPanel) {
  ConMuestraContada c;
  Arranque a(c.def);
  VentanaPrueba& v = a.inicia();
  const int antes = c.dibujos;
  ASSERT_TRUE(v.LblColor.click());
  EXPECT_EQ(v.op.conjuntoColor, 0);
  EXPECT_EQ(v.LblColor.text(), QStringLiteral("Color normal"));
  EXPECT_TRUE(v.FrmNormal.isShown());
  EXPECT_FALSE(v.FrmSyntonic.visible());
  EXPECT_EQ(v.ColFig[0].backColor(), rgb(224, 224, 224));
  EXPECT_EQ(v.colorFondo, (ColorRGB{224, 224, 224}));
  EXPECT_EQ(v.colorFlash, (ColorRGB{0, 0, 0}));
  EXPECT_EQ(v.colorFijacion, (ColorRGB{64, 64, 64}));
  EXPECT_EQ(c.dibujos, antes + 1);  // the preview takes the new background

  ASSERT_TRUE(v.LblColor.click());
  EXPECT_EQ(v.op.conjuntoColor, 1);
  EXPECT_EQ(v.LblColor.text(), QStringLiteral("Fototerapia"));
  EXPECT_TRUE(v.FrmSyntonic.isShown());
  EXPECT_FALSE(v.FrmNormal.visible());
  EXPECT_EQ(v.colorFondo, (ColorRGB{44, 0, 140}));
}

// The preview's patch takes the hue of the new background at once.
TEST(Colores, ThePreviewPatchTakesTheNewBackgroundsHue) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  auto patchGris = [&v] {
    const QImage img = v.PizarraMuestra[2].grab();
    int grises = 0, otros = 0;
    for (int y = 0; y < img.height(); y += 3)
      for (int x = 0; x < img.width(); x += 3) {
        const QRgb p = img.pixel(x, y);
        (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) ? grises : otros) += 1;
      }
    return otros == 0 && grises > 0;
  };
  ASSERT_TRUE(v.PizarraMuestra[2].isShown());
  EXPECT_FALSE(patchGris());  // the syntonic background 44, 0, 140
  ASSERT_TRUE(v.LblColor.click());  // the normal set: background 224, 224, 224
  EXPECT_TRUE(patchGris());
  ASSERT_TRUE(v.ColNor[17].click());  // 255, 0, 0
  ASSERT_TRUE(v.LblCol[0].click());
  const QImage img = v.PizarraMuestra[2].grab();
  const QRgb centro = img.pixel(img.width() / 2, img.height() / 2);
  EXPECT_EQ(qGreen(centro), qBlue(centro));
  EXPECT_GT(qRed(centro), qGreen(centro));
}

// A swatch of either panel, then a target by each of its three ways in: its label, its sample
// and its row of the panel.
TEST(Colores, AChosenSwatchGoesToTheTargetOfTheSetInUse) {
  struct Caso {
    int conjunto;
    int swatch;
    int destino;
    int via;  // 0 label, 1 sample, 2 row of the panel
  } casos[] = {
      {0, 17, 0, 0}, {0, 45, 1, 1}, {0, 47, 2, 2},  // 45..47: the colours of Color0
      {1, 0, 0, 2},  {1, 14, 1, 0}, {1, 31, 2, 1},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << "set " << k.conjunto << " swatch " << k.swatch
                                    << " target " << k.destino << " via " << k.via);
    ConMuestraContada c;
    Arranque a(c.def);
    VentanaPrueba& v = a.inicia();
    if (k.conjunto == 0)
      AbreNormal(v);
    else
      AbreSyntonic(v);
    const auto otro = v.conjuntos[1 - k.conjunto];
    const auto antes = v.conjuntos[k.conjunto];
    platform::Label& muestra = k.conjunto == 0 ? v.ColNor[k.swatch] : v.ColSyn[k.swatch];
    platform::Shape& marco = k.conjunto == 0 ? v.ShN : v.ShS;
    platform::CommandButton& ver = k.conjunto == 0 ? v.CmdVerNor : v.CmdVerSyn;
    const ColorRGB esperado = k.conjunto == 0
                                  ? v.tablaColores.paletaNormal()[static_cast<size_t>(k.swatch)]
                                  : v.tablaColores.syntonic[static_cast<size_t>(k.swatch)].color;
    if (k.conjunto == 0 && k.swatch >= 45) {
      const ColorRGB color0[] = {{32, 32, 32}, {48, 48, 48}, {80, 80, 80}};
      EXPECT_EQ(esperado, color0[k.swatch - 45]);
    }
    EXPECT_EQ(muestra.backColor(), ColorEsperado(esperado));

    ASSERT_TRUE(muestra.click());
    EXPECT_TRUE(marco.isShown());
    EXPECT_EQ(marco.left(), muestra.left());
    EXPECT_EQ(marco.top(), muestra.top());
    EXPECT_EQ(marco.borderWidth(), 4);
    EXPECT_TRUE(ver.enabled());

    const int dibujos = c.dibujos;
    if (k.via == 0) {
      ASSERT_TRUE(v.LblCol[k.destino].click());
    } else if (k.via == 1) {
      ASSERT_TRUE(v.ColFig[k.destino].click());
    } else {
      const double fila = v.FrmColor.height() / 4;
      v.FrmColor_MouseDown(1, 0, 100, (k.destino + 1) * fila + fila / 2);
    }
    for (int t = 0; t < 3; ++t) {
      const ColorRGB debe = t == k.destino ? esperado : antes[static_cast<size_t>(t)];
      EXPECT_EQ(v.conjuntos[k.conjunto][t], debe) << t;
      EXPECT_EQ(v.ColFig[t].backColor(), ColorEsperado(debe)) << t;
    }
    EXPECT_EQ(v.conjuntos[1 - k.conjunto], otro);
    const ColorRGB tablero[] = {v.colorFondo, v.colorFlash, v.colorFijacion};
    EXPECT_EQ(tablero[k.destino], esperado);
    EXPECT_EQ(c.dibujos, dibujos + 1);
    // The choice is used once: frame gone, "Ver" off, the next target click opens the panel.
    EXPECT_FALSE(marco.visible());
    EXPECT_FALSE(ver.enabled());
    EXPECT_EQ(v.swatchNormal, -1);
    EXPECT_EQ(v.swatchSyntonic, -1);
    // The sample on the screen shows it.
    const platform::Label& fig = v.ColFig[k.destino];
    EXPECT_EQ(PixelVentana(v, v.FrmColor.left() + fig.left() + fig.width() / 2,
                           v.FrmColor.top() + fig.top() + fig.height() / 2),
              Qrgb(esperado));
  }
}

TEST(Colores, ANormalSwatchIsNotUsedForTheSyntonicSet) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  AbreNormal(v);
  ASSERT_TRUE(v.ColNor[17].click());
  ASSERT_TRUE(v.LblColor.click());  // to the syntonic set: its panel replaces the normal one
  ASSERT_EQ(v.op.conjuntoColor, 1);
  v.CmdOKSyn_Click();
  ASSERT_FALSE(v.FrmSyntonic.visible());
  const auto conjuntos = v.conjuntos;

  ASSERT_TRUE(v.LblCol[0].click());
  EXPECT_EQ(v.conjuntos, conjuntos);
  EXPECT_EQ(v.ColFig[0].backColor(), rgb(44, 0, 140));
  EXPECT_TRUE(v.FrmSyntonic.isShown());
  EXPECT_FALSE(v.FrmNormal.visible());
  EXPECT_EQ(v.swatchNormal, -1);
  EXPECT_FALSE(v.ShN.visible());
}

TEST(Colores, ATargetWithoutAChoiceOpensThePanelOfTheSetInUse) {
  struct Caso {
    int conjunto;
    bool abiertoOtro;  // the other set's panel was left open (a result file switched the set)
  } casos[] = {{0, false}, {1, false}, {0, true}, {1, true}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << "set " << k.conjunto << " other open " << k.abiertoOtro);
    Arranque a(DefinicionGaborSimple());
    VentanaPrueba& v = a.inicia();
    v.op.conjuntoColor = k.conjunto;
    v.AplicaColores();
    platform::Frame& suyo = k.conjunto == 0 ? v.FrmNormal : v.FrmSyntonic;
    platform::Frame& otro = k.conjunto == 0 ? v.FrmSyntonic : v.FrmNormal;
    if (k.abiertoOtro) otro.show();
    const auto conjuntos = v.conjuntos;
    ASSERT_TRUE(v.ColFig[2].click());
    EXPECT_EQ(v.conjuntos, conjuntos);
    EXPECT_TRUE(suyo.isShown());
    EXPECT_FALSE(otro.visible());
  }
}

TEST(Colores, ThePanelRowsGoToTheTitleAndTheThreeTargets) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  const double fila = v.FrmColor.height() / 4;
  // The title row switches the set.
  v.FrmColor_MouseDown(1, 0, 100, fila / 2);
  EXPECT_EQ(v.op.conjuntoColor, 0);
  EXPECT_TRUE(v.FrmNormal.isShown());
  // Each target row with a chosen swatch takes it; a click below the panel does nothing.
  const int swatches[] = {3, 9, 22};
  for (int t = 0; t < 3; ++t) {
    ASSERT_TRUE(v.ColNor[swatches[t]].click());
    v.FrmColor_MouseDown(1, 0, 100, (t + 1) * fila + 1);
    EXPECT_EQ(v.conjuntos[0][t], v.tablaColores.normal[static_cast<size_t>(swatches[t])]) << t;
  }
  ASSERT_TRUE(v.ColNor[0].click());
  const auto conjuntos = v.conjuntos;
  v.FrmColor_MouseDown(1, 0, 100, v.FrmColor.height() + 10);
  EXPECT_EQ(v.conjuntos, conjuntos);
  EXPECT_EQ(v.op.conjuntoColor, 0);
  EXPECT_EQ(v.swatchNormal, 0);  // nothing was assigned, the choice stands
}

TEST(Colores, ChoosingAgainMovesTheFrame) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  AbreSyntonic(v);
  ASSERT_TRUE(v.ColSyn[11].click());
  ASSERT_TRUE(v.ColSyn[8].click());
  EXPECT_EQ(v.swatchSyntonic, 8);
  EXPECT_EQ(v.ShS.left(), v.ColSyn[8].left());
  EXPECT_EQ(v.ShS.top(), v.ColSyn[8].top());
  ASSERT_TRUE(v.LblCol[1].click());
  EXPECT_EQ(v.conjuntos[1][1], (ColorRGB{204, 0, 204}));
}

// The frame is drawn over the swatch: the swatch's edge shows the frame, its middle the colour.
TEST(Colores, TheFrameIsDrawnOverTheChosenSwatch) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  AbreNormal(v);
  v.ShN.setBorderColor(rgb(0, 0, 0));
  const platform::Label& m = v.ColNor[17];  // 255, 0, 0
  const double x = v.FrmNormal.left() + m.left();
  const double y = v.FrmNormal.top() + m.top();
  const double borde = 2 * 15;                    // two pixels inside the swatch's edge
  const double centroX = x + m.width() / 2, centroY = y + m.height() / 2;
  EXPECT_EQ(PixelVentana(v, x + borde, centroY), qRgb(255, 0, 0));
  ASSERT_TRUE(v.ColNor[17].click());
  EXPECT_EQ(PixelVentana(v, x + borde, centroY), qRgb(0, 0, 0));
  EXPECT_EQ(PixelVentana(v, centroX, centroY), qRgb(255, 0, 0));
}

TEST(Colores, VerShowsTheSwatchOverTheWholeWindowAndOneClickReturns) {
  struct Caso {
    int conjunto;
    int swatch;
    ColorRGB color;
  } casos[] = {{0, 46, {48, 48, 48}}, {0, 1, {255, 192, 192}}, {1, 20, {44, 0, 140}}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << "set " << k.conjunto << " swatch " << k.swatch);
    Arranque a(DefinicionGaborSimple());
    VentanaPrueba& v = a.inicia();
    if (k.conjunto == 0)
      AbreNormal(v);
    else
      AbreSyntonic(v);
    platform::CommandButton& ver = k.conjunto == 0 ? v.CmdVerNor : v.CmdVerSyn;
    EXPECT_FALSE(ver.click());  // nothing chosen: "Ver" is off
    EXPECT_FALSE(v.Syntonic.visible());
    ASSERT_TRUE((k.conjunto == 0 ? v.ColNor[k.swatch] : v.ColSyn[k.swatch]).click());
    ASSERT_TRUE(ver.click());
    EXPECT_TRUE(v.Syntonic.isShown());
    EXPECT_EQ(v.Syntonic.left(), 0);
    EXPECT_EQ(v.Syntonic.top(), 0);
    EXPECT_EQ(v.Syntonic.width(), v.width());
    EXPECT_EQ(v.Syntonic.height(), v.height());
    // Every corner and the middle, over the panels and the toolbar alike.
    const QImage img = v.grab();
    for (const QPoint p : {QPoint(0, 0), QPoint(img.width() - 1, 0), QPoint(0, img.height() - 1),
                           QPoint(img.width() - 1, img.height() - 1),
                           QPoint(img.width() / 2, img.height() / 2)})
      EXPECT_EQ(img.pixel(p), Qrgb(k.color)) << p.x() << "," << p.y();
    const auto conjuntos = v.conjuntos;

    ASSERT_TRUE(v.Syntonic.click());
    EXPECT_FALSE(v.Syntonic.visible());
    EXPECT_NE(v.grab().pixel(img.width() / 2, img.height() / 2), Qrgb(k.color));
    // Looking assigns nothing; the choice stays for a target.
    EXPECT_EQ(v.conjuntos, conjuntos);
    EXPECT_TRUE((k.conjunto == 0 ? v.FrmNormal : v.FrmSyntonic).isShown());
  }
}

TEST(Colores, AfterTheViewTheAnswerBoxGetsTheFocusBackWhenItIsShown) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  AbreNormal(v);
  ASSERT_TRUE(v.ColNor[5].click());
  v.Entra.show();
  ASSERT_TRUE(v.CmdVerNor.click());
  ASSERT_TRUE(v.Syntonic.click());
  EXPECT_TRUE(v.Entra.hasFocus());
}

TEST(Colores, CerrarHidesItsPanel) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  AbreNormal(v);
  ASSERT_TRUE(v.CmdOKNorm.click());
  EXPECT_FALSE(v.FrmNormal.visible());
  AbreSyntonic(v);
  ASSERT_TRUE(v.CmdOKSyn.click());
  EXPECT_FALSE(v.FrmSyntonic.visible());
}

TEST(Colores, CtrlClickOnTheSyntonicTitleSwitchesTheNaming) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  AbreSyntonic(v);
  const double x = v.LblSyntonic.width() / 2, y = v.LblSyntonic.height() / 2;

  // A plain click, Shift and Ctrl+Alt leave the letters.
  for (int shift : {0, 1, 6}) {
    ASSERT_TRUE(v.LblSyntonic.mouseDown(1, shift, x, y));
    EXPECT_EQ(v.LbSyn[1].text(), QStringLiteral("b")) << shift;
  }
  ASSERT_TRUE(v.ColSyn[3].click());
  ASSERT_TRUE(v.LblSyntonic.mouseDown(1, 2, x, y));
  EXPECT_EQ(v.LbSyn[1].text(), QStringLiteral("d"));
  EXPECT_EQ(v.LbSyn[1].font().name, QStringLiteral("Symbol"));
  EXPECT_EQ(platform::mapGlyphs(v.LbSyn[1].font().name, v.LbSyn[1].text()), QStringLiteral("δ"));
  EXPECT_EQ(platform::mapGlyphs(v.LbSyn[11].font().name, v.LbSyn[11].text()),
            QStringLiteral("αω"));
  EXPECT_EQ(v.LbSyn[7].font().name, QStringLiteral("Arial"));
  EXPECT_TRUE(v.CmdVerSyn.enabled());  // the Greek naming leaves the choice alone

  ASSERT_TRUE(v.LblSyntonic.mouseDown(1, 2, x, y));
  EXPECT_EQ(v.LbSyn[1].text(), QStringLiteral("b"));
  EXPECT_EQ(v.LbSyn[1].font().name, QStringLiteral("Arial"));
  EXPECT_FALSE(v.CmdVerSyn.enabled());  // the letters turn "Ver" off
}

// The names drawn on the panel: the Greek naming shows other glyphs than the letters.
TEST(Colores, TheGreekNamesAreDrawnAsGreekLetters) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  AbreSyntonic(v);
  const QImage letras = v.LbSyn[11].grab();
  v.RotulaSyntonicGriego();
  const QImage griego = v.LbSyn[11].grab();
  ASSERT_FALSE(letras.isNull());
  EXPECT_NE(letras, griego);
  v.RotulaSyntonicLetras();
  EXPECT_EQ(v.LbSyn[11].grab(), letras);
}

// Every swatch and name of the syntonic panel lies inside it, no two swatches overlap, and
// each name stands above its own swatch.
TEST(Colores, TheSyntonicSwatchesAndNamesFitThePanel) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  for (bool griego : {false, true}) {
    SCOPED_TRACE(griego ? "Greek" : "letters");
    if (griego) v.RotulaSyntonicGriego();
    std::vector<QRectF> ocupados;
    for (platform::Label* m : v.ColSyn.elements()) {
      if (!m->visible()) continue;
      const QRectF r(m->left(), m->top(), m->width(), m->height());
      EXPECT_GE(r.left(), 0) << m->index();
      EXPECT_LE(r.right(), v.FrmSyntonic.width()) << m->index();
      EXPECT_LE(r.bottom(), v.CmdVerSyn.top()) << m->index();
      for (const QRectF& o : ocupados) EXPECT_FALSE(r.intersects(o)) << m->index();
      ocupados.push_back(r);
    }
    EXPECT_EQ(ocupados.size(), 32u);
    for (int i = 0; i <= 22; ++i) {
      const platform::Label& n = v.LbSyn[i];
      const platform::Label& m = v.ColSyn[i == 22 ? 21 : i];
      EXPECT_TRUE(n.visible()) << i;
      EXPECT_LE(n.top() + n.height(), m.top() + 15) << i;
      EXPECT_GE(n.left() + n.width(), m.left()) << i;
      EXPECT_LE(n.left(), m.left() + m.width()) << i;
    }
    for (int i = 23; i <= 31; ++i) EXPECT_FALSE(v.LbSyn[i].visible()) << i;
  }
}

}  // namespace
}  // namespace veq
