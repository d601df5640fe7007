// The slider's arithmetic as both the test programs and the hub use it.
#include "common/deslizador.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veq {
namespace {

// The scale is track width over range, and the offset is the track's left less half the knob less
// the minimum times the scale, rounded. For 2 to 18: 2000 / 16 = 125, then 1000 - 50 - 2 * 125 =
// 700. For 0.01 to 10 the offset 947.998 becomes 948.
TEST(Deslizador, TheKnobCentreLiesOverTheValuesShareOfTheTrack) {
  struct Caso {
    PistaDeslizador pista;
    float minimo, maximo;
    double escala, desplazamiento;
  } casos[] = {
      {{1000, 2000, 100}, 0, 10, 200, 950},
      {{1000, 2000, 100}, 2, 18, 125, 700},
      {{1000, 2000, 100}, 0.01f, 10, 2000 / (10 - 0.01f), 948},
  };
  for (const Caso& c : casos) {
    const EscalaDeslizador e = CalculaEscala(c.pista, c.minimo, c.maximo);
    EXPECT_NEAR(e.escala, c.escala, 1e-3) << c.minimo;
    EXPECT_EQ(e.desplazamiento, c.desplazamiento) << c.minimo;
    // Lowest at the track's left end, highest at its right end (to the rounding twip).
    EXPECT_NEAR(e.izquierdaDe(c.minimo) + c.pista.anchoPomo / 2, c.pista.izquierda, 1);
    EXPECT_NEAR(e.izquierdaDe(c.maximo) + c.pista.anchoPomo / 2,
                c.pista.izquierda + c.pista.ancho, 1);
    // Places are whole twips, which is why the two checks above allow a difference of 1.
    EXPECT_EQ(e.izquierdaDe(c.minimo), std::round(e.izquierdaDe(c.minimo)));
  }
}

// With one rounding, 1667.4 - 50.5 = 1616.9 gives 1617; rounding in two steps ends one twip
// further left. A caller must keep to its own mode or its knobs shift.
TEST(Deslizador, TheHubRoundsTheCentreBeforeTheOffset) {
  const PistaDeslizador pista{1667.4, 2000, 101};
  EXPECT_EQ(CalculaEscala(pista, 0, 10, RedondeoDesplazamiento::Una).desplazamiento, 1617);
  EXPECT_EQ(CalculaEscala(pista, 0, 10, RedondeoDesplazamiento::CentroPrimero).desplazamiento,
            1616);
}

// Crossed, equal and NaN limits would give a negative, infinite or NaN scale if the division were
// done as it stands.
TEST(Deslizador, ACrossedRangeStillGivesFinitePlaces) {
  for (auto [lo, hi] : {std::pair{95.f, 90.f}, std::pair{5.f, 5.f}, std::pair{0.f, NAN}}) {
    EXPECT_FALSE(RangoValido(lo, hi));
    const EscalaDeslizador e = CalculaEscala({1000, 2000, 100}, lo, hi);
    EXPECT_GT(e.escala, 0);
    EXPECT_TRUE(std::isfinite(e.desplazamiento));
    EXPECT_TRUE(std::isfinite(e.valorEn(1500)));
  }
  EXPECT_TRUE(RangoValido(0, 0.1f));
}

// One decimal is about 28.8 twips here, so rounding a place to a whole twip doesn't change the
// decimal it stands for.
TEST(Deslizador, DraggingRoundsToTheDecimalsAndStopsAtTheEnds) {
  // Row 8 of the single-Gabor test: 0.1 to 10, one decimal.
  const EscalaDeslizador e = CalculaEscala({1000, 2849, 249}, 0.1f, 10);
  struct Caso {
    double izquierda;
    float valor;
    bool enElLimite;
  } casos[] = {
      {e.izquierdaDe(4.27), 4.3f, false},
      {e.izquierdaDe(4.24), 4.2f, false},
      {e.izquierdaDe(0.1) - 500, 0.1f, true},
      {e.izquierdaDe(10) + 500, 10, true},
      {e.izquierdaDe(10), 10, false},
  };
  // Past an end, the knob snaps to that end's place. Elsewhere it stays where it was dragged, to
  // the whole twip, and isn't moved to the place of the rounded value. Resting exactly on the end
  // doesn't count as passing it.
  for (const Caso& c : casos) {
    const PosicionPomo p = ArrastraPomo(e, c.izquierda, 0.1f, 10, 1);
    EXPECT_EQ(p.valor, c.valor) << c.izquierda;
    EXPECT_EQ(p.enElLimite, c.enElLimite) << c.izquierda;
    if (c.enElLimite)
      EXPECT_EQ(p.izquierda, e.izquierdaDe(c.valor));
    else
      EXPECT_EQ(p.izquierda, std::round(c.izquierda));
  }
  // Whole-number rows never give a fraction; a half goes to the even neighbour.
  const EscalaDeslizador m = CalculaEscala({1000, 2000, 100}, 0, 5000);  // 0.4 twips a unit
  // The offset is 950, so 493 / 0.4 = 1232.5. One twip spans 2.5 units, so dragging can't reach
  // every whole number.
  EXPECT_EQ(ArrastraPomo(m, 1443, 0, 5000, 0).valor, 1232);  // 1232.5
  EXPECT_EQ(ArrastraPomo(m, 1444, 0, 5000, 0).valor, 1235);
}

// The limit is compared with the value before the step, so the result may overshoot: 14.96 + 0.1 =
// 15.06 rounds to 15.1, beyond 15, and only the next step is refused. An empty result means there
// was no step. Callers that need the value inside the range must clamp it.
TEST(Deslizador, StepsStopOnlyOnceTheValueReachesItsEnd) {
  struct Caso {
    bool arriba;
    float valor, paso, limite;
    int decimales;
    std::optional<float> esperado;
  } casos[] = {
      {false, 0.1f, 0.1f, 0.01f, 1, 0.0f},  // passes the lowest by less than a step
      {false, 0.0f, 0.1f, 0.01f, 1, std::nullopt},
      {false, 0.01f, 0.1f, 0.01f, 1, std::nullopt},
      {true, 14.96f, 0.1f, 15, 1, 15.1f},
      {true, 15.1f, 0.1f, 15, 1, std::nullopt},
      {true, 15.0f, 0.1f, 15, 1, std::nullopt},
      {true, 0.2f, 0.1f, 10, 1, 0.3f},
      {true, 300, 10, 5000, 0, 310},
      {true, 80, 1, 100, 1, 81},
      {false, 2.04f, 0.1f, 0.1f, 1, 1.9f},
  };
  for (const Caso& c : casos) {
    const std::optional<float> r = c.arriba ? SubePaso(c.valor, c.paso, c.limite, c.decimales)
                                            : BajaPaso(c.valor, c.paso, c.limite, c.decimales);
    EXPECT_EQ(r, c.esperado) << c.arriba << " " << c.valor;
  }
}

TEST(Deslizador, BoundsAreNumbersInEitherSeparatorAndNeverCross) {
  struct Lectura {
    const char* texto;
    std::optional<float> valor;
  } lecturas[] = {{"95", 95.f},      {"0,5", 0.5f}, {"0.5", 0.5f},        {" 12 ", 12.f},
                  {"abc", std::nullopt}, {"", std::nullopt}, {"1e40", std::nullopt},
                  {"-3", -3.f}};
  // The point passed as separator doesn't rule out a comma in the text.
  for (const Lectura& l : lecturas)
    EXPECT_EQ(LeeLimite(QString::fromLatin1(l.texto), QLatin1Char('.')), l.valor) << l.texto;

  // The current range is 5 to 90. A new minimum must be strictly below 90 and a new maximum
  // strictly above 5, so equal limits are refused, and so is anything not finite.
  struct Caso {
    Limite cual;
    float nuevo;
    bool aceptado;
  } casos[] = {
      {Limite::Minimo, 95, false}, {Limite::Minimo, 90, false}, {Limite::Minimo, 89.9f, true},
      {Limite::Minimo, -10, true}, {Limite::Maximo, 5, false},  {Limite::Maximo, 4, false},
      {Limite::Maximo, 5.5f, true}, {Limite::Minimo, NAN, false}, {Limite::Maximo, INFINITY, false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(LimiteAceptable(c.cual, c.nuevo, 5, 90), c.aceptado) << c.nuevo;
}

TEST(Deslizador, ClampingTakesTheNearerEnd) {
  // The limit itself comes back, not a rounded form of it, so exact comparison holds.
  EXPECT_EQ(RecortaValor(50, 0.01f, 10), 10);
  EXPECT_EQ(RecortaValor(0, 0.01f, 10), 0.01f);
  EXPECT_EQ(RecortaValor(0.5f, 0.01f, 10), 0.5f);
}

}  // namespace
}  // namespace veq
