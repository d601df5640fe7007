// The hub's value slider: the table of codes, dragging past the ends, the step buttons, the
// patch size in multiples of 4 and the edited bounds, which go to the preference pairs.
#include <gtest/gtest.h>

#include "common/numeros.h"
#include "hub/deslizador_hub.h"
#include "hub/preferencias_hub.h"
#include "hub/pantalla_preferencias.h"
#include "hub/sonidos_hub.h"
#include "hub/tests/support_raiz.h"

namespace veq::prueba {
namespace {

// Starts a hub on its own temporary root for each test and opens the preferences screen, from
// which the slider is reached. Tests open the slider either by clicking a caption of that screen,
// so that the value lands in its boxes, or through AbreConGancho, so that the applied values are
// recorded in aplicados_. Arrastra and EditaCota then stand in for the operator's hand.
class DeslizadorDelHub : public ::testing::Test {
 protected:
  void SetUp() override {
    hub_ = &r_.arranca();
    // A fatal failure in SetUp makes the framework skip the test body, so no test goes on with a
    // half-started hub or a hidden screen.
    ASSERT_TRUE(hub_->iniciado());
    r_.abrePantalla(1);
    ASSERT_TRUE(hub_->Preferen.visible());
  }
  DeslizadorHub& d() { return hub_->deslizador(); }
  PantallaPreferencias& p() { return hub_->pantallaPreferencias(); }
  // Opens a code with a hook that records what it applies.
  void AbreConGancho(int codigo, double valor, bool editables = true) {
    // The list is not emptied between openings. A test that opens the slider twice must look at
    // the last entry, not at the first.
    d().Abre(codigo, valor, editables, [this](int c, double v) { aplicados_.push_back({c, v}); });
  }
  // A press on the knob, a move by dx twips and the release.
  void Arrastra(double dx) {
    // Only the distance from the press point changes between the calls. A dx of 0 is still a full
    // press, move and release.
    ASSERT_TRUE(d().Deslizador.mouseDown(1, 0, 120, 120));
    d().Deslizador.mouseMove(1, 0, 120 + dx, 120);
    d().Deslizador.mouseUp(1, 0, 120 + dx, 120);
  }
  // Types a bound into its box and presses Enter.
  void EditaCota(bool minimo, const QString& texto) {
    // The click on the caption brings up the edit box, and the text counts only once Enter (13)
    // arrives. A failed assertion here leaves this helper but not the calling test.
    ASSERT_TRUE(minimo ? d().LblMin.click() : d().LblMax.click());
    platform::TextBox& caja = minimo ? d().minValor : d().maxValor;
    caja.setText(texto);
    caja.keyPress(13);
  }

  RaizHub r_;
  // Points into what r_ started; the fixture does not own it.
  VentanaHub* hub_ = nullptr;
  std::vector<std::pair<int, double>> aplicados_;
};

TEST_F(DeslizadorDelHub, CadaCodigoTomaSuPasoDecimalesYCotas) {
  struct Caso {
    int codigo;
    float paso;
    int decimales;
    float minimo, maximo;
    bool editable;
  };
  // Codes 9 to 15 and 23 are not checked. The rows with fixed bounds are 5, 8, 16, 22 and 24; code
  // 4 is the one with a step of 4.
  const Caso casos[] = {
      {0, 1, 0, 0.1f, 100, true},   {1, 0.1f, 1, 0.01f, 15, true}, {2, 1, 0, 10, 80, true},
      {3, 1, 0, 10, 500, true},     {4, 4, 0, 104, 1024, true},    {5, 1, 0, 0, 1, false},
      {6, 1, 0, 10, 5000, true},    {7, 1, 0, 10, 5000, true},     {8, 1, 0, 0, 255, false},
      {16, 1, 0, 0, 255, false},    {17, 1, 0, 10, 240, true},     {18, 1, 0, 1, 100, true},
      {19, 1, 0, 1, 1000, true},    {20, 1, 0, 10, 3000, true},    {21, 1, 0, 10, 3000, true},
      {22, 1, 0, 0, 255, false},    {24, 1, 0, 0, 255, false},
  };
  for (const Caso& c : casos) {
    const PasoCodigo& q = d().paso(c.codigo);
    EXPECT_FLOAT_EQ(q.paso, c.paso) << c.codigo;
    EXPECT_EQ(q.decimales, c.decimales) << c.codigo;
    EXPECT_FLOAT_EQ(q.minimo, c.minimo) << c.codigo;
    EXPECT_FLOAT_EQ(q.maximo, c.maximo) << c.codigo;
    EXPECT_EQ(q.editable, c.editable) << c.codigo;
  }
}

TEST_F(DeslizadorDelHub, ElAnchoDeLaPantallaSeAbreConSuNombreYSusCotas) {
  ASSERT_TRUE(p().Lab[0].click());
  EXPECT_TRUE(d().abierto());
  EXPECT_EQ(d().codigo(), 6);
  EXPECT_FLOAT_EQ(d().valor(), 102);
  EXPECT_EQ(d().LblDesliza.caption(), QStringLiteral("Anchura de la pantalla"));
  EXPECT_EQ(d().LblMin.caption(), QStringLiteral("min 10"));
  EXPECT_EQ(d().LblMax.caption(), QStringLiteral("max 5000"));
  // The knob's centre stands over the track at the value's share of the range.
  const double centro = d().Deslizador.left() + d().Deslizador.width() / 2;
  // Here 92 / 4990 puts the centre about 1.8 % along the track. The tolerance is one twip.
  EXPECT_NEAR(centro, d().LinDes.left() + d().LinDes.width() * (102.0 - 10) / (5000 - 10), 1.0);
  // The slider is still open from the width; another click retargets it without closing it first.
  ASSERT_TRUE(p().Prefe[5].click());
  EXPECT_EQ(d().LblDesliza.caption(), QStringLiteral("Fondo - G"));
  ASSERT_TRUE(p().Label1[2].click());
  EXPECT_EQ(d().LblDesliza.caption(), QStringLiteral("Color 2 -  G+B "));
  EXPECT_FLOAT_EQ(d().valor(), 140);
}

TEST_F(DeslizadorDelHub, ArrastrarMasAllaDeLosExtremosDejaLaCota) {
  ASSERT_TRUE(p().Lab[0].click());
  Arrastra(-100000);
  EXPECT_FLOAT_EQ(d().valor(), 10);
  // The knob must rest where the bound itself belongs, not where the pointer was let go.
  EXPECT_DOUBLE_EQ(d().Deslizador.left(), d().escala().izquierdaDe(10));
  EXPECT_EQ(p().Prefe[0].text(), QStringLiteral("10"));
  Arrastra(+100000);
  EXPECT_FLOAT_EQ(d().valor(), 5000);
  EXPECT_DOUBLE_EQ(d().Deslizador.left(), d().escala().izquierdaDe(5000));
  EXPECT_EQ(p().Prefe[0].text(), QStringLiteral("5000"));
}

TEST_F(DeslizadorDelHub, ElPasoPuedePasarLaCotaUnaVez) {
  // 14.96 is still under the bound of 15, so the step of 0.1 is allowed, and with one decimal it
  // lands on 15.1.
  AbreConGancho(1, 14.96);
  ASSERT_TRUE(d().DatMas.click());
  ASSERT_EQ(aplicados_.size(), 1u);
  // The value passes through a float, so the exact comparison needs 15.1f widened to double; a
  // plain 15.1 would differ.
  EXPECT_DOUBLE_EQ(aplicados_[0].second, static_cast<double>(15.1f));
  EXPECT_TRUE(d().DatMas.click());
  EXPECT_EQ(aplicados_.size(), 1u) << "past the upper bound a step does nothing";
  // A step back is still allowed from beyond the bound: 15.1 goes to 15.0.
  ASSERT_TRUE(d().DatMenos.click());
  EXPECT_FLOAT_EQ(d().valor(), 15.0f);
}

TEST_F(DeslizadorDelHub, ElTamanoDelParcheVaEnMultiplosDeCuatro) {
  // Sizes go down to the multiple below, not to the nearest or upwards: 510 is 127.5 steps of 4
  // and gives 508, and 257 gives 256.
  AbreConGancho(4, 510);
  Arrastra(0);
  ASSERT_FALSE(aplicados_.empty());
  EXPECT_EQ(aplicados_.back(), std::make_pair(4, 508.0));
  AbreConGancho(4, 257);
  Arrastra(0);
  EXPECT_EQ(aplicados_.back(), std::make_pair(4, 256.0));
}

TEST_F(DeslizadorDelHub, UnValorFueraDeLasCotasAbreEnLaCotaMasCercana) {
  AbreConGancho(17, 5);
  EXPECT_FLOAT_EQ(d().valor(), 10);
  AbreConGancho(17, 900);
  EXPECT_FLOAT_EQ(d().valor(), 240);
}

TEST_F(DeslizadorDelHub, LaCotaEditadaVaASuParYSeGuardaAlReabrir) {
  // The expected pairs in the order of the preferences. Codes 17 to 21 sit at index code - 16, so
  // code 18 is at index 2 with 1 to 100.
  const std::array<Limites, 6> antes{Limites{10, 5000}, Limites{10, 240}, Limites{1, 100},
                                     Limites{1, 1000},  Limites{10, 3000}, Limites{10, 3000}};
  ASSERT_TRUE(p().sonidos().Label4[0].click());
  EditaCota(true, QStringLiteral("20"));
  EXPECT_FLOAT_EQ(d().minimo(), 20);
  EXPECT_EQ(d().LblMin.caption(), QStringLiteral("min 20"));
  EXPECT_FALSE(d().ValorMinimo.visible());
  // Closing and reopening the screen shows that the edit outlives the slider's current opening.
  p().Cierra();
  r_.abrePantalla(1);
  ASSERT_TRUE(p().sonidos().Label4[0].click());
  EXPECT_FLOAT_EQ(d().minimo(), 20);
  // Only pair 1 changed: the other pairs of the hub and the designer's pairs stay.
  ASSERT_TRUE(p().Lab[1].click());
  EXPECT_FLOAT_EQ(d().minimo(), antes[0].minimo);
  for (int c = 18; c <= 21; ++c) {
    EXPECT_FLOAT_EQ(d().paso(c).minimo, antes[static_cast<size_t>(c - 16)].minimo) << c;
    EXPECT_FLOAT_EQ(d().paso(c).maximo, antes[static_cast<size_t>(c - 16)].maximo) << c;
  }
  EXPECT_FLOAT_EQ(d().paso(17).maximo, 240);
  EXPECT_FLOAT_EQ(d().paso(3).minimo, 10);
}

TEST_F(DeslizadorDelHub, UnaCotaQueCruzaLaOtraOQueNoEsNumeroSeRechaza) {
  struct Caso {
    int codigo;
    bool minimo;
    const char* texto;
    bool acepta;
  };
  // Reaching the opposite bound is refused just like crossing it. Beyond that each code has its
  // own limits: 1 is the lowest accepted for 17 and 3, while 18 takes 0; the highest accepted is
  // 10000 for 6 and 100 for 2, both inclusive.
  const Caso casos[] = {
      {17, true, "240", false},  // the lowest would reach the highest
      {17, true, "300", false},
      {17, false, "10", false},  // the highest would reach the lowest
      {17, true, "abc", false},
      {17, true, "0.5", false},  // a tempo below 1 would stop the metronome's division
      {17, true, "1", true},
      {3, true, "0", false},     // a working distance of 0 makes no sense
      {3, true, "1", true},
      {6, true, "4999", true},
      {6, false, "6000,5", true},  // either decimal separator
      {6, false, "10000", true},
      {6, false, "10001", false},  // no screen is this large: Pref/Comunes could not hold it
      {7, true, "0.5", false},
      {2, false, "100", true},     // edge smoothing, % of the radius
      {2, false, "101", false},
      {18, true, "0", true},
  };
  for (const Caso& c : casos) {
    d().PreparaPasos();
    AbreConGancho(c.codigo, 50);
    // Read after opening instead of taken from a table, so the expectations hold whatever bounds
    // the earlier accepted cases left.
    const float minimo = d().minimo(), maximo = d().maximo();
    EditaCota(c.minimo, QString::fromLatin1(c.texto));
    const float esperado = c.acepta ? Rdecimal(QString::fromLatin1(c.texto)) : (c.minimo ? minimo : maximo);
    EXPECT_FLOAT_EQ(c.minimo ? d().minimo() : d().maximo(), esperado) << c.codigo << " " << c.texto;
    // An edit, accepted or refused, must leave the opposite bound alone.
    EXPECT_FLOAT_EQ(c.minimo ? d().maximo() : d().minimo(), c.minimo ? maximo : minimo) << c.codigo << " " << c.texto;
    if (!c.acepta) {
      const platform::TextBox& caja = c.minimo ? d().minValor : d().maxValor;
      EXPECT_FLOAT_EQ(Rdecimal(caja.text()), esperado) << "the box shows the bound in use again";
    }
  }
}

TEST(DeslizadorCotasLeidas, ElTempoYLaDistanciaNoBajanDeUnoAunqueElArchivoLoDiga) {
  RaizHub r;
  PreferenciasHub p;
  p.limites[1] = {0, 240};
  // The file has to be in place before the hub starts. Its lower bound of 0 for code 17 comes out
  // as 1, and opening at 0 is then raised to that 1.
  r.escribe(r.pref(QStringLiteral("PrefeVEQT")), BytesPrefeVEQT(p, QDate(2024, 1, 1), QLatin1Char('.')));
  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  r.abrePantalla(1);
  hub.deslizador().Abre(17, 0, true, [](int, double) {});
  EXPECT_FLOAT_EQ(hub.deslizador().minimo(), 1);
  EXPECT_FLOAT_EQ(hub.deslizador().valor(), 1);
  EXPECT_FLOAT_EQ(hub.deslizador().paso(18).minimo, 1);
}

TEST_F(DeslizadorDelHub, LasCotasDeUnCanalOUnaMezclaNoSeEditan) {
  for (platform::Label* l : {&p().Label6[0], &p().Label1[0], &p().Label1[1]}) {
    ASSERT_TRUE(l->click());
    EXPECT_FALSE(d().cotasEditables());
    // The results of these clicks are not asserted; what matters is that no edit box appears.
    d().LblMin.click();
    d().LblMax.click();
    EXPECT_FALSE(d().ValorMinimo.visible());
    EXPECT_FALSE(d().ValorMaximo.visible());
  }
  // The counterpart with editable bounds: the box opens with the bare number, without the
  // caption's "max".
  ASSERT_TRUE(p().Lab[0].click());
  ASSERT_TRUE(d().LblMax.click());
  EXPECT_TRUE(d().ValorMaximo.visible());
  EXPECT_EQ(d().maxValor.text(), QStringLiteral("5000"));
}

TEST_F(DeslizadorDelHub, CambiarElModoDeColorOcultaElDeslizador) {
  ASSERT_TRUE(p().Prefe[4].click());
  // Makes sure the slider was really open, as otherwise the last check would pass without the mode
  // change hiding anything.
  ASSERT_TRUE(d().abierto());
  ASSERT_TRUE(p().OptColor[1].click());
  EXPECT_FALSE(d().abierto());
}

}  // namespace
}  // namespace veq::prueba
