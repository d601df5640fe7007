// The single-figure window's own rules for the session's sound (F2), the preview's pointer
// (Shift-click) and the binaural list's size and place.
#include "platform/keys.h"
#include "programs/figure_single/definicion_fs.h"
#include "programs/figure_single/ensayo_fs.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

using platform::MousePointer;
using platform::button::Left;
using platform::button::Right;
using prueba::Arranque;

// The session's sound plays from its start: the first F2 pauses the music, the next resumes
// it, and so on. The rest video's sound is never touched (in the video mode no music plays).
TEST(SonidoFS, TheFirstF2PausesTheSessionsMusicTheNextResumesIt) {
  struct Caso {
    int modoSonido;
    QStringList primera, segunda;  // music1 and video1 calls of each press
  };
  const Caso casos[] = {
      {2, {QStringLiteral("pause music1")}, {QStringLiteral("resume music1")}},
      {3, {}, {}},
  };
  for (const Caso& c : casos) {
    Arranque a{DefinicionFiguraSimple()};
    a.inst.escribe(QStringLiteral("Video/rio.mp4"), "x");
    a.inst.escribe(QStringLiteral("Music/uno.mp3"), "x");
    VentanaPrueba& v = a.inicia();
    v.op.modoSonido = c.modoSonido;
    v.CmdInicio_Click();
    v.Aviso[kAvisoFiguras].click();
    ASSERT_TRUE(v.ses.activa);
    if (c.modoSonido == 2) {
      ASSERT_TRUE(a.medios.isPlaying(QStringLiteral("music1")));
    }
    int pulsacion = 0;
    for (const QStringList& esperado : {c.primera, c.segunda}) {
      a.medios.clear();
      int tecla = platform::key::F2;
      v.Entra_KeyDown(tecla, 0);
      QStringList vistos = a.medios.texts(QStringLiteral("music1"), false);
      vistos += a.medios.texts(QStringLiteral("video1"), false);
      EXPECT_EQ(vistos, esperado) << "mode " << c.modoSonido << " press " << pulsacion;
      if (c.modoSonido == 2) {
        EXPECT_EQ(a.medios.isPlaying(QStringLiteral("music1")), pulsacion == 1) << "press " << pulsacion;
      }
      ++pulsacion;
    }
  }
}

// Shift alone on the preview hides its pointer or shows it as the arrow; other clicks leave
// it as it is.
TEST(SonidoFS, AShiftClickOnThePreviewShowsTheArrowOrHidesThePointer) {
  Arranque a{DefinicionFiguraSimple(), QSize(1920, 1080)};
  VentanaPrueba& v = a.inicia();
  ASSERT_TRUE(v.flags.punteroVisible);
  struct Paso {
    int boton, shift;
    bool visible;
    MousePointer puntero;
  };
  const Paso pasos[] = {
      {Left, 1, false, MousePointer::Blank},  {Left, 1, true, MousePointer::Arrow},
      {Left, 0, true, MousePointer::Arrow},   {Right, 2, true, MousePointer::Arrow},
      {Right, 1, false, MousePointer::Blank}, {Left, 3, false, MousePointer::Blank},
      {Right, 1, true, MousePointer::Arrow},
  };
  int i = 0;
  for (const Paso& p : pasos) {
    v.Campo.mouseDown(p.boton, p.shift, 300, 300);
    EXPECT_EQ(v.flags.punteroVisible, p.visible) << "step " << i;
    EXPECT_EQ(v.Campo.mousePointer(), p.puntero) << "step " << i;
    ++i;
  }
}

// The binaural list keeps its own 2535 x 1785, right under the binaural button's frame, in
// both themes.
TEST(SonidoFS, TheBinauralListStandsUnderItsButtonAtItsOwnSize) {
  Arranque a{DefinicionFiguraSimple(), QSize(1920, 1080)};
  VentanaPrueba& v = a.inicia();
  ASSERT_EQ(v.U, 729);
  for (int tema = 0; tema < 2; ++tema) {
    // Toolbar at 6381, frame 8 at 8 x 1458; under the strip: 1166.4 + 1458.
    EXPECT_NEAR(v.Binaurales.left(), 6381 + 8 * 1458, 0.01) << tema;
    EXPECT_NEAR(v.Binaurales.top(), 2624.4, 0.01) << tema;
    EXPECT_DOUBLE_EQ(v.Binaurales.width(), 2535) << tema;
    EXPECT_DOUBLE_EQ(v.Binaurales.height(), 1785) << tema;
    v.LblID_Click();
  }
}

}  // namespace
}  // namespace veq
