// Screen layout, themes, hover captions, the message panel and closing every panel.
#include "programs/gabor_single/definicion_gs.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

using prueba::Arranque;

TEST(Pantalla, TheLayoutFollowsTheScreenHeight) {
  struct Caso {
    QSize pantalla;
    int u, boton, marco, barra;
  } casos[] = {
      {QSize(1024, 768), 518, 829, 1036, 11396},
      {QSize(1920, 1080), 729, 1166, 1458, 16038},
  };
  for (const Caso& k : casos) {
    Arranque a(DefinicionGaborSimple(), k.pantalla);
    VentanaPrueba& v = a.inicia();
    const double ancho = k.pantalla.width() * 15.0;
    EXPECT_EQ(v.width(), ancho);
    EXPECT_EQ(v.U, k.u);
    EXPECT_EQ(v.ladoBoton, k.boton);
    EXPECT_EQ(v.ladoMarco, k.marco);
    EXPECT_EQ(v.Botones.width(), k.barra);
    EXPECT_EQ(v.Botones.height(), k.marco);
    EXPECT_NEAR(v.Botones.left(), (ancho - k.barra) / 2, 1);
    EXPECT_NEAR(v.Botones.top(), 1.6 * k.u, 1);
    // Frames 2 U apart from the back button to the start button; each button centred.
    EXPECT_EQ(v.Marco[11].left(), 0);
    EXPECT_EQ(v.Marco[1].left(), k.marco);
    EXPECT_EQ(v.Marco[0].left(), 10 * k.marco);
    EXPECT_EQ(v.CmdVuelve.width(), k.boton);
    EXPECT_NEAR(v.CmdInicio.left() - v.Marco[0].left(), (k.marco - k.boton) / 2.0, 0.01);
    EXPECT_FALSE(v.CmdExcel.visible());
    // Option column: 0.5 U from the left, from 4 U down, 2 U apart.
    EXPECT_NEAR(v.MarcoOpcion[12].left(), 0.5 * k.u, 1);
    EXPECT_EQ(v.MarcoOpcion[12].top(), 4 * k.u);
    EXPECT_EQ(v.MarcoOpcion[20].top(), 4 * k.u + 7 * k.marco);
    // Panels: data at 3 U / 4.5 U, options to its right, colours under the options.
    EXPECT_EQ(v.FrmDatos.left(), 3 * k.u);
    EXPECT_NEAR(v.FrmDatos.top(), 4.5 * k.u, 1);
    EXPECT_EQ(v.FrmOpciones.left(), v.FrmDatos.left() + v.FrmDatos.width() + 120);
    EXPECT_EQ(v.FrmOpciones.width(), 5020);
    EXPECT_EQ(v.FrmColor.top(), v.FrmOpciones.top() + v.FrmOpciones.height() + 120);
    EXPECT_EQ(v.FrmResultados.left(), v.FrmOpciones.left() + 5020 + 120);
    EXPECT_LE(v.FrmResultados.left() + v.FrmResultados.width(), ancho);
    // The message panel is centred; the small boxes hang from the toolbar's bottom edge.
    EXPECT_NEAR(v.Mensaje.left(), (ancho - 5535) / 2, 1);
    EXPECT_EQ(v.FrmPrefe.top(), v.Botones.top() + v.Botones.height() - 10);
    EXPECT_EQ(v.CuadroFinal.left(), v.Botones.left() - 2 * k.u);
    // Everything of the set-up screen lies on the screen.
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &v.FrmDatos, &v.FrmOpciones, &v.FrmColor, &v.FrmResultados, &v.DatMas, &v.LblMax})
      EXPECT_LE(c->left() + c->width(), ancho) << c->name().toStdString();
  }
}

TEST(Pantalla, TwoClicksOnIdGiveBackTheDarkThemeWithEverythingInPlace) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  struct Foto {
    double l, t, w, h;
    platform::Color back, fore;
    bool visible;
  };
  auto foto = [&v] {
    std::vector<Foto> f;
    for (platform::Control* c : v.controls())
      f.push_back({c->left(), c->top(), c->width(), c->height(), c->backColor(), c->foreColor(),
                   c->visible()});
    return f;
  };
  v.FrmNormal.show();  // panels keep their visibility across a relayout
  const std::vector<Foto> antes = foto();
  EXPECT_EQ(v.backColor(), platform::rgb(37, 37, 37));
  ASSERT_TRUE(v.LblID.click());
  EXPECT_TRUE(v.flags.temaClaro);
  EXPECT_EQ(v.backColor(), platform::rgb(208, 216, 232));
  EXPECT_EQ(v.LabelD[0].foreColor(), platform::rgb(20, 20, 70));
  EXPECT_EQ(v.Cabeza.backColor(), platform::rgb(37, 40, 80));  // fixed in both themes
  EXPECT_TRUE(v.FrmNormal.visible());
  ASSERT_TRUE(v.LblID.click());
  EXPECT_FALSE(v.flags.temaClaro);
  const std::vector<Foto> despues = foto();
  ASSERT_EQ(antes.size(), despues.size());
  for (size_t i = 0; i < antes.size(); ++i) {
    const QString n = v.controls()[i]->name();
    // Hover captions size themselves to texts that change with the options, and are centred
    // when they are shown; every other control must be exactly where it was.
    if (n != QLatin1String("TexCmd")) {
      EXPECT_EQ(antes[i].l, despues[i].l) << n.toStdString();
      EXPECT_EQ(antes[i].t, despues[i].t) << n.toStdString();
      EXPECT_EQ(antes[i].w, despues[i].w) << n.toStdString();
    }
    EXPECT_EQ(antes[i].back, despues[i].back) << n.toStdString();
    EXPECT_EQ(antes[i].fore, despues[i].fore) << n.toStdString();
    EXPECT_EQ(antes[i].visible, despues[i].visible) << n.toStdString();
  }
}

TEST(Pantalla, OneHoverCaptionAtATime) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  auto visibles = [&v] {
    std::vector<int> s;
    for (platform::Label* l : v.TexCmd.elements())
      if (l->visible()) s.push_back(l->index());
    return s;
  };
  EXPECT_TRUE(visibles().empty());
  ASSERT_TRUE(v.CmdInicio.mouseMove(0, 0, 100, 100));
  EXPECT_EQ(visibles(), std::vector<int>{0});
  ASSERT_TRUE(v.CmdAjustes.mouseMove(0, 0, 100, 100));
  EXPECT_EQ(visibles(), std::vector<int>{1});
  // Centred under its frame, its top 10 twips above the toolbar's bottom edge.
  const platform::Label& c1 = v.TexCmd[1];
  EXPECT_NEAR(c1.left() + c1.width() / 2, v.Botones.left() + v.Marco[1].left() + v.ladoMarco / 2.0, 1);
  EXPECT_EQ(c1.top(), v.Botones.top() + v.Botones.height() - 10);
  ASSERT_TRUE(v.CmdLado.mouseMove(0, 0, 100, 100));
  EXPECT_EQ(visibles(), std::vector<int>{20});
  ASSERT_TRUE(v.CmdSonido.mouseMove(0, 0, 100, 100));
  EXPECT_EQ(v.TexCmd[14].top(), v.MarcoOpcion[14].top() + v.ladoMarco + 15);
  // The window's background hides them all.
  ASSERT_TRUE(v.mouseMove(0, 0, v.width() - 300, v.height() - 300));
  EXPECT_TRUE(visibles().empty());
}

TEST(Pantalla, TheMessagePanelGoesAfterASecond) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  v.flags.preferenciasPorGrabar = false;  // no automatic save after the first message
  v.MuestraMensaje(QStringLiteral("primera"), QStringLiteral("tercera"));
  EXPECT_TRUE(v.Mensaje.visible());
  EXPECT_TRUE(v.Linea[0].visible());
  EXPECT_TRUE(v.Linea[2].visible());
  EXPECT_FALSE(v.Linea[1].visible());
  a.reloj.advance(600);
  v.MuestraMensaje(QStringLiteral("media"));  // a new message has its own full second
  EXPECT_FALSE(v.Linea[0].visible());
  EXPECT_TRUE(v.Linea[1].visible());
  a.reloj.advance(999);
  EXPECT_TRUE(v.Mensaje.visible());
  a.reloj.advance(1);
  EXPECT_FALSE(v.Mensaje.visible());
  EXPECT_FALSE(v.mensajero.enabled());
}

TEST(Pantalla, CierraPanelesClosesEveryFloatingPanel) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  std::vector<platform::Control*> paneles{&v.Binaurales, &v.ListaMusic, &v.ListaVideo,
                                          &v.FrmNormal,  &v.FrmSyntonic, &v.FrmImprime,
                                          &v.FrmBusca,   &v.FrmGraba,   &v.FrmPrefe,
                                          &v.CuadroFinal, &v.Deslizador, &v.LinDes,
                                          &v.DatMas,     &v.DatMenos,   &v.LblMin,
                                          &v.LblMax,     &v.ValorMin,   &v.ValorMax};
  for (platform::Control* c : paneles) c->show();
  v.desl.arrastrando = true;
  v.LabelD[2].setForeColor(platform::rgb(255, 255, 0));
  v.CierraPaneles();
  for (platform::Control* c : paneles) EXPECT_FALSE(c->visible()) << c->name().toStdString();
  EXPECT_FALSE(v.desl.arrastrando);
  EXPECT_EQ(v.LabelD[2].foreColor(), v.colores[3]);
  EXPECT_TRUE(v.FrmDatos.visible());
}

// On the 1024 x 768 screen: the message panel's white area and its overlapping lines, and the
// bound boxes with the caption over the text box.
TEST(Pantalla, TheMessagePanelAndTheBoundBoxesKeepTheirSizes) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  prueba::EsperaSitios({
      {"Mensaje", &v.Mensaje, 4912, 4852, 5535, 1815},
      {"AreaMensaje", &v.AreaMensaje, 120, 120, 5295, 1575},
      {"Linea 0", &v.Linea[0], 240, 240, 4815, 375},
      {"Linea 1", &v.Linea[1], 240, 480, 4815, 375},
      {"Linea 2", &v.Linea[2], 240, 720, 4815, 375},
      {"ValorMin", &v.ValorMin, 0, 7056.5, 1800, 720},
      {"ValorMax", &v.ValorMax, 6595, 7056.5, 1800, 720},
      {"LabelM 0", &v.LabelMMin[0], 60, 30, 1680, 300},
      {"MinValor", &v.MinValor, 60, 360, 1680, 300},
      {"LabelM 1", &v.LabelMMax[1], 60, 30, 1680, 300},
      {"MaxValor", &v.MaxValor, 60, 360, 1680, 300},
  });
}

}  // namespace
}  // namespace veq
