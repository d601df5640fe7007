// The double-figure window on a 1920 x 1080 screen, where it is laid out as the single-figure
// one: its swatch panels and what stands inside them, the progress screen's two hover captions
// (their numbers, texts and fixed places) and the typed bounds kept as whole numbers.
#include "common/config_comunes.h"
#include "programs/figure_double/definicion_fd.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

using prueba::Arranque;

// Starts the double-figure program on a 1920 x 1080 screen and keeps its window at hand. Members
// are built in declaration order, so a has to stay above v: the constructor binds v to what
// a.inicia() returns, and v is only a reference to it. Keep the Pantalla alive for as long as the
// window is used.
struct Pantalla {
  Arranque a{DefinicionFiguraDoble(), QSize(1920, 1080)};
  VentanaPrueba& v;
  Pantalla() : v(a.inicia()) {}
};

TEST(PantallaFD, TheSwatchPanelsAre8175x3255WithTheirDesignedInnerPlaces) {
  Pantalla p;
  VentanaPrueba& v = p.v;
  struct Caso {
    const char* nombre;
    const platform::Control* control;
    // Places inside a panel are measured from that panel's corner. That is why the view button's
    // left is 5280 although its panel starts at 12232.
    double izquierda, arriba, ancho, alto;
  } casos[] = {
      // Right of the colour panel (9327 + 2785 + 120), level with its top.
      {"normal panel", &v.FrmNormal, 12232, 6216.8, 8175, 3255},
      {"syntonic panel", &v.FrmSyntonic, 12232, 6216.8, 8175, 3255},
      {"normal view", &v.CmdVerNor, 5280, 480, 1335, 495},
      {"normal close", &v.CmdOKNorm, 6720, 480, 1335, 495},
      {"hint", &v.Label4, 5640, 1200, 2000, 1455},
      {"normal 45, first column's third row", &v.ColNor[45], 720, 1680, 375, 375},
      {"normal 0", &v.ColNor[0], 1440, 960, 375, 375},
      {"normal 41", &v.ColNor[41], 1800, 960, 375, 375},
      {"normal 39", &v.ColNor[39], 4680, 2400, 375, 375},
      {"syntonic view", &v.CmdVerSyn, 5280, 480, 1335, 495},
      {"syntonic 11, first row", &v.ColSyn[11], 240, 1200, 735, 375},
      {"syntonic 8, the third row's eighth", &v.ColSyn[8], 5280, 2640, 735, 375},
      {"small 22", &v.ColSyn[22], 6720, 1200, 495, 375},
      {"small 31", &v.ColSyn[31], 7200, 2640, 495, 375},
      {"name 11 over its swatch", &v.LbSyn[11], 247.5, 840, 720, 360},
      {"name 21, left of 22", &v.LbSyn[21], 4590, 2280, 360, 360},
  };
  // The whole table is checked once per theme, so changing the theme must not move or resize
  // anything listed. LblID_Click runs at the end of both passes, so the checks after the loop see
  // the window after two switches.
  for (int tema = 0; tema < 2; ++tema) {
    for (const Caso& c : casos) {
      // Places may be fractional, such as 6216.8 or 247.5, so they get a small tolerance. The
      // sizes are whole numbers and must match.
      EXPECT_NEAR(c.control->left(), c.izquierda, 0.01) << c.nombre << " theme " << tema;
      EXPECT_NEAR(c.control->top(), c.arriba, 0.01) << c.nombre << " theme " << tema;
      EXPECT_DOUBLE_EQ(c.control->width(), c.ancho) << c.nombre << " theme " << tema;
      EXPECT_DOUBLE_EQ(c.control->height(), c.alto) << c.nombre << " theme " << tema;
    }
    v.LblID_Click();
  }
  EXPECT_DOUBLE_EQ(v.CmdVerNor.font().points, 12);
  // The colour panel keeps its own height.
  EXPECT_DOUBLE_EQ(v.FrmColor.height(), 4835);
  // The chosen swatch's mark frames it where it stands.
  v.ColNor_Click(45);
  // The mark must take the place the table gives for swatch 45, left 720 and top 1680.
  EXPECT_DOUBLE_EQ(v.ShN.left(), 720);
  EXPECT_DOUBLE_EQ(v.ShN.top(), 1680);
}

TEST(PantallaFD, TheProgressScreensHoversAreCaptions20And21AtTheirFixedPlaces) {
  struct Caso {
    const char* nombre;
    int idioma;
    bool archivos;
    const char* salir;
    const char* imprime;
  } casos[] = {
      {"built-in Spanish", 0, false, " Exit ", " Print "},
      {"built-in English", 1, false, " Exit ", " Print "},
      {"the installed texts", 0, true, "I130", "I150"},
  };
  for (const Caso& c : casos) {
    // Each case needs its own start: the language and the text files are written to the
    // installation before inicia(), so the window comes up with them in place.
    Arranque a{DefinicionFiguraDoble(), QSize(1920, 1080)};
    ConfigComunes comunes;
    comunes.idioma = c.idioma;
    a.inst.escribeComunes(comunes);
    // Without text files both languages give the same built-in captions, spaces included. With
    // them, the installed texts replace the built-in ones.
    if (c.archivos) a.inst.escribeTextos(c.idioma);
    VentanaPrueba& v = a.inicia();
    ASSERT_FALSE(a.terminado()) << c.nombre;
    EXPECT_FALSE(v.TexCmd.exists(20)) << c.nombre;  // the buttons' captions end at 19
    // Existence is asserted before the captions are indexed below. A failed ASSERT leaves the
    // whole test, so the remaining cases are not run.
    ASSERT_TRUE(v.TexCmdProg.exists(20)) << c.nombre;
    ASSERT_TRUE(v.TexCmdProg.exists(21)) << c.nombre;
    EXPECT_FALSE(v.TexCmdProg.exists(22)) << c.nombre;
    EXPECT_EQ(v.TexCmdProg[20].text(), QString::fromLatin1(c.salir)) << c.nombre;
    EXPECT_EQ(v.TexCmdProg[21].text(), QString::fromLatin1(c.imprime)) << c.nombre;

    v.FrmProgreso.show();
    // The captions' places and font are read only after the progress screen has been shown and
    // drawn.
    v.DibujaProgreso();
    const struct {
      int caption;
      double izquierda;
    } sitios[] = {{20, 450}, {21, 1440}};
    for (const auto& s : sitios) {
      const platform::Label& l = v.TexCmdProg[s.caption];
      EXPECT_DOUBLE_EQ(l.left(), s.izquierda) << c.nombre << ", caption " << s.caption;
      EXPECT_DOUBLE_EQ(l.top(), 1245) << c.nombre << ", caption " << s.caption;
      EXPECT_EQ(l.font().name, QStringLiteral("Arial")) << c.nombre << ", caption " << s.caption;
      EXPECT_DOUBLE_EQ(l.font().points, 12) << c.nombre << ", caption " << s.caption;
      EXPECT_TRUE(l.font().bold) << c.nombre << ", caption " << s.caption;
    }
    // Moving over one button shows its caption and hides the other's. The second move starts with
    // caption 20 showing, so it also proves that the earlier caption is taken away.
    v.CmdClose.mouseMove(0, 0, 10, 10);
    EXPECT_TRUE(v.TexCmdProg[20].visible()) << c.nombre;
    EXPECT_FALSE(v.TexCmdProg[21].visible()) << c.nombre;
    v.CmdPrintProg.mouseMove(0, 0, 10, 10);
    EXPECT_FALSE(v.TexCmdProg[20].visible()) << c.nombre;
    EXPECT_TRUE(v.TexCmdProg[21].visible()) << c.nombre;
  }
}

TEST(PantallaFD, TheProgressCaptionsStandWhereDeclaredOrUnderTheirButtons) {
  // A copy, so that clearing the places leaves the shared definition as it was for the other
  // tests. It is declared outside the loop because the table keeps a pointer to it.
  DefinicionPrueba sinSitios = DefinicionFiguraDoble();
  sinSitios.disposicion.captionsProgreso.reset();
  struct Caso {
    const char* nombre;
    const DefinicionPrueba* def;
    bool fijos;
  } casos[] = {{"declared", &DefinicionFiguraDoble(), true}, {"unset", &sinSitios, false}};
  for (const Caso& c : casos) {
    Arranque a{*c.def, QSize(1920, 1080)};
    VentanaPrueba& v = a.inicia();
    v.FrmProgreso.show();
    v.DibujaProgreso();
    const struct {
      platform::PictureButton* boton;
      int caption;
      double izquierda;
    } sitios[] = {{&v.CmdClose, 20, 450}, {&v.CmdPrintProg, 21, 1440}};
    for (const auto& s : sitios) {
      const platform::Label& l = v.TexCmdProg[s.caption];
      if (c.fijos) {
        EXPECT_DOUBLE_EQ(l.left(), s.izquierda) << c.nombre << ", caption " << s.caption;
        EXPECT_DOUBLE_EQ(l.top(), 1245) << c.nombre << ", caption " << s.caption;
      } else {
        // Centred under its button, 30 twips below it.
        EXPECT_NEAR(l.left() + l.width() / 2, s.boton->left() + s.boton->width() / 2, 0.01) << c.nombre;
        EXPECT_DOUBLE_EQ(l.top(), s.boton->top() + s.boton->height() + 30) << c.nombre;
      }
    }
  }
}

// The cases share one window and run in order, each starting from the bounds the last one left.
// Halves go to the even number: 7.5 and 8.5 both give 8, and 2.5 gives 2. With the bounds then at
// 2 and 8, a minimum of 7.6 rounds to 8 and a maximum of 2.4 rounds to 2; each would meet the
// other bound, so both are refused. Reordering the rows changes what is expected.
TEST(PantallaFD, TypedBoundsAreKeptAsWholeNumbers) {
  Pantalla p;
  VentanaPrueba& v = p.v;
  // Row 6, the first figure size: 5 to 90.
  ASSERT_TRUE(v.Dato[6].click());
  struct Caso {
    const char* nombre;
    platform::Label* rotulo;
    platform::Frame* panel;
    platform::TextBox* caja;
    const char* tecleado;
    const char* queda;
  } casos[] = {
      {"a half up to the even maximum", &v.LblMax, &v.ValorMax, &v.MaxValor, "7.5", "max 8"},
      {"a fraction down", &v.LblMax, &v.ValorMax, &v.MaxValor, "60,4", "max 60"},
      {"a half down to the even maximum", &v.LblMax, &v.ValorMax, &v.MaxValor, "8.5", "max 8"},
      {"a half to the even minimum", &v.LblMin, &v.ValorMin, &v.MinValor, "2.5", "min 2"},
      {"a minimum rounding onto the maximum is refused", &v.LblMin, &v.ValorMin, &v.MinValor, "7.6", "min 2"},
      {"a maximum rounding onto the minimum is refused", &v.LblMax, &v.ValorMax, &v.MaxValor, "2.4", "max 8"},
  };
  for (const Caso& c : casos) {
    // The label is clicked only when its panel is hidden, so a case works whether the previous
    // entry left the panel open or closed.
    if (!c.panel->visible()) {
      ASSERT_TRUE(c.rotulo->click()) << c.nombre;
    }
    // Both decimal signs are accepted, the point in 7.5 and the comma in 60,4.
    c.caja->setText(QString::fromLatin1(c.tecleado));
    // Key 13 is Enter, which commits the typed text. The label then shows the bound in force,
    // which after a refusal is the old one.
    ASSERT_TRUE(c.caja->keyPress(13)) << c.nombre;
    EXPECT_EQ(c.rotulo->text(), QString::fromLatin1(c.queda)) << c.nombre;
  }
  // The stored bounds must agree with the labels, so the two refused entries may not have reached
  // row 6 either.
  EXPECT_FLOAT_EQ(v.LimiteDeFila(6, Limite::Maximo), 8);
  EXPECT_FLOAT_EQ(v.LimiteDeFila(6, Limite::Minimo), 2);
}

// Its message panel and bound boxes are the single-figure test's.
TEST(PantallaFD, TheMessagePanelIsTheSharedOneAndTheBoundBoxesHoldACaptionOverTheirTextBox) {
  Pantalla p;
  VentanaPrueba& v = p.v;
  // The last four numbers are left, top, width and height. In a bound box the caption ends at 165
  // + 330 = 495, above the text box at 615, and both leave 120 on either side: 120 + 1935 + 120 =
  // 2175.
  prueba::EsperaSitios({
      {"Mensaje", &v.Mensaje, 11632, 7192, 5535, 1815},
      {"Linea 2", &v.Linea[2], 240, 720, 4815, 375},
      {"ValorMin", &v.ValorMin, 2187, 11692.3, 2175, 1215},
      {"ValorMax", &v.ValorMax, 7032, 11692.3, 2175, 1215},
      {"LabelM 1", &v.LabelMMax[1], 120, 165, 1935, 330},
      {"MaxValor", &v.MaxValor, 120, 615, 1935, 435},
  });
}

}  // namespace
}  // namespace veq
