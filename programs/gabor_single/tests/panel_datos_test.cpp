// The parameter panel and its slider, driven as an operator drives them: clicks on the panel's
// strips, labels and boxes, typed values with Enter, Esc and leaving the box, the knob dragged
// past both ends, the +/- buttons, and the two bound boxes.
#include "common/deslizador.h"
#include "common/numeros.h"
#include "programs/gabor_single/definicion_gs.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veq {
namespace {

using prueba::Arranque;

constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kEspacio = 32;

class PanelDatos : public ::testing::Test {
 protected:
  // The machine's separator is fixed after the harness sets its own and before the start.
  explicit PanelDatos(QChar separador = QLatin1Char('.'))
      : a(DefinicionGaborSimple()), v((FijaSeparadorDecimal(separador), a.inicia())) {
    // Let the defaults message and the automatic save go, so later messages are the panel's.
    a.reloj.advance(2500);
  }

  Arranque a;
  VentanaPrueba& v;

  // A click at the left edge of strip `franja` of the panel (0 is the title "Datos").
  void clicFranja(int franja) {
    ASSERT_TRUE(v.FrmDatos.mouseDown(1, 0, 40, (franja + 0.5) * v.FrmDatos.height() / 12));
    v.FrmDatos.mouseUp(1, 0, 40, (franja + 0.5) * v.FrmDatos.height() / 12);
  }

  // Types a text into a row's box as the operator does: a click in it, the text, Enter.
  void teclea(int fila, const QString& texto) {
    ASSERT_TRUE(v.Dato[fila].click());
    v.Dato[fila].setText(texto);
    ASSERT_TRUE(v.Dato[fila].keyPress(kEnter));
  }

  EscalaDeslizador escala() const { return {v.desl.escala, v.desl.desplazamiento}; }
  double sitioDe(double valor) const { return escala().izquierdaDe(valor); }

  // Drags the knob by dx twips, pressing 20 twips inside it.
  void arrastra(double dx) {
    ASSERT_TRUE(v.Deslizador.mouseDown(1, 0, 20, 20));
    v.Deslizador.mouseMove(1, 0, 20 + dx, 20);
    v.Deslizador.mouseUp(1, 0, 20 + dx, 20);
  }

  bool deslizadorVisible() const {
    return v.Deslizador.visible() && v.LinDes.visible() && v.DatMas.visible() &&
           v.DatMenos.visible() && v.LblMin.visible() && v.LblMax.visible();
  }
  bool deslizadorOculto() const {
    return !v.Deslizador.visible() && !v.LinDes.visible() && !v.DatMas.visible() &&
           !v.DatMenos.visible() && !v.LblMin.visible() && !v.LblMax.visible() &&
           !v.ValorMin.visible() && !v.ValorMax.visible();
  }
  QString avisoMostrado() const { return v.Mensaje.visible() ? v.Linea[0].text() : QString(); }
};

class PanelDatosConComa : public PanelDatos {
 protected:
  PanelDatosConComa() : PanelDatos(QLatin1Char(',')) {}
};

TEST_F(PanelDatos, TheSliderIsHiddenUntilARowIsChosen) {
  EXPECT_TRUE(deslizadorOculto());
  ASSERT_TRUE(v.LabelD[3].click());
  EXPECT_TRUE(deslizadorVisible());
  EXPECT_FALSE(v.ValorMin.visible());
  EXPECT_EQ(v.desl.fila, 3);
  EXPECT_EQ(v.LblMin.text(), QStringLiteral("min 0.01"));
  EXPECT_EQ(v.LblMax.text(), QStringLiteral("max 10"));
  // The chosen row alone is highlighted; the knob stands at its value.
  for (int i = 0; i <= 8; ++i) {
    const platform::Color esperado = i == 3 ? v.colores[5] : v.colores[3];
    EXPECT_EQ(v.LabelD[i].foreColor(), esperado) << i;
    EXPECT_EQ(v.Dato[i].foreColor(), esperado) << i;
  }
  EXPECT_NEAR(v.desl.escala, v.LinDes.width() / (10 - 0.01), 1e-4);
  EXPECT_EQ(v.Deslizador.left(), sitioDe(0.2f));
  EXPECT_NEAR(v.Deslizador.left() + v.Deslizador.width() / 2,
              v.LinDes.left() + (0.2 - 0.01) * v.desl.escala, 1);
  // The title strip hides it again and paints the rows back.
  clicFranja(0);
  EXPECT_TRUE(deslizadorOculto());
  EXPECT_EQ(v.LabelD[3].foreColor(), v.colores[3]);
  EXPECT_EQ(v.desl.fila, 3);  // stays chosen until another row is
}

TEST_F(PanelDatos, AClickInAStripChoosesItsRowAndTheValueThePreviewShows) {
  struct Caso {
    int variacion;
    int franja;
    int fila;
    bool muestraFinal;
  } casos[] = {
      {1, 1, 0, false},  {1, 5, 4, false}, {1, 7, 6, false}, {1, 9, 8, false},
      {1, 10, 9, true},  {2, 10, 10, true}, {3, 10, 11, true},
      {0, 10, 8, true},  // mode 0: the final strip chooses row 8 and still shows the final value
      {1, 11, 12, true},  // the fixation row leaves the preview as it was
  };
  for (const Caso& c : casos) {
    v.op.variacion = c.variacion;
    v.ActualizaOpciones();
    clicFranja(c.franja);
    EXPECT_EQ(v.desl.fila, c.fila) << c.franja << " mode " << c.variacion;
    EXPECT_EQ(v.op.muestraFinal, c.muestraFinal) << c.franja << " mode " << c.variacion;
    EXPECT_TRUE(deslizadorVisible());
  }
}

TEST_F(PanelDatos, LabelsAndBoxesChooseTheirRowToo) {
  ASSERT_TRUE(v.Dato[9].click());
  EXPECT_EQ(v.desl.fila, 9);
  EXPECT_TRUE(v.op.muestraFinal);
  ASSERT_TRUE(v.LabelD[7].click());
  EXPECT_EQ(v.desl.fila, 7);
  EXPECT_FALSE(v.op.muestraFinal);
  EXPECT_EQ(v.LblMin.text(), QStringLiteral("min 0.1"));
  ASSERT_TRUE(v.LabelD[12].click());
  EXPECT_EQ(v.desl.fila, 12);
  EXPECT_FALSE(v.op.muestraFinal);
  EXPECT_EQ(v.LblMax.text(), QStringLiteral("max 100"));
}

TEST_F(PanelDatos, TypedValuesAreReadInEitherSeparatorAndClampedOnEnter) {
  struct Caso {
    const char* tecleado;
    const char* mostrado;
  } casos[] = {{"0,5", "0.5"}, {"0.5", "0.5"}, {"50", "10"}, {"abc", "0.01"},
               {"-2", "0.01"}, {"", "0.01"},   {"4.27", "4.27"}};
  for (const Caso& c : casos) {
    teclea(3, QString::fromLatin1(c.tecleado));
    EXPECT_EQ(v.Dato[3].text(), QString::fromLatin1(c.mostrado)) << c.tecleado;
    EXPECT_EQ(v.Deslizador.left(), sitioDe(Rdecimal(v.Dato[3].text()))) << c.tecleado;
    EXPECT_TRUE(deslizadorVisible());
  }
}

TEST_F(PanelDatosConComa, ValuesAreShownInTheMachinesSeparator) {
  for (const char* tecleado : {"0,5", "0.5"}) {
    teclea(3, QString::fromLatin1(tecleado));
    EXPECT_EQ(v.Dato[3].text(), QStringLiteral("0,5")) << tecleado;
  }
  ASSERT_TRUE(v.LabelD[3].click());
  EXPECT_EQ(v.LblMin.text(), QStringLiteral("min 0,01"));
}

TEST_F(PanelDatos, EscEmptiesTheBoxAndOtherKeysType) {
  ASSERT_TRUE(v.Dato[1].click());
  v.Dato[1].setText(QStringLiteral("3"));
  ASSERT_TRUE(v.Dato[1].keyPress('5'));
  EXPECT_EQ(v.Dato[1].text(), QStringLiteral("35"));
  ASSERT_TRUE(v.Dato[1].keyPress(kEsc));
  EXPECT_EQ(v.Dato[1].text(), QString());
  EXPECT_TRUE(v.Dato[1].hasFocus());
}

TEST_F(PanelDatos, LeavingABoxConfirmsItsValueAndHidesTheSlider) {
  ASSERT_TRUE(v.Dato[3].click());
  v.Dato[3].setText(QStringLiteral("50"));
  ASSERT_TRUE(v.Dato[4].setFocus());  // as a Tab does
  EXPECT_EQ(v.Dato[3].text(), QStringLiteral("10"));
  EXPECT_TRUE(deslizadorOculto());

  // A click in another box confirms the first and opens the slider on the second.
  v.Dato[4].setText(QStringLiteral("abc"));
  ASSERT_TRUE(v.Dato[6].click());
  EXPECT_EQ(v.Dato[4].text(), QStringLiteral("0.01"));
  EXPECT_TRUE(deslizadorVisible());
  EXPECT_EQ(v.desl.fila, 6);
}

TEST_F(PanelDatos, DraggingPastEitherEndStopsAtTheBound) {
  ASSERT_TRUE(v.Dato[3].click());
  arrastra(-20000);
  EXPECT_EQ(v.Dato[3].text(), QStringLiteral("0.01"));
  EXPECT_EQ(v.Deslizador.left(), sitioDe(0.01f));
  arrastra(+20000);
  EXPECT_EQ(v.Dato[3].text(), QStringLiteral("10"));
  EXPECT_EQ(v.Deslizador.left(), sitioDe(10));
  // Once released, the pointer moving over the knob changes nothing.
  v.Deslizador.mouseMove(0, 0, -3000, 20);
  EXPECT_EQ(v.Dato[3].text(), QStringLiteral("10"));
  EXPECT_FALSE(v.desl.arrastrando);
}

TEST_F(PanelDatos, ADragGivesValuesOfTheRowsDecimalsOnly) {
  ASSERT_TRUE(v.Dato[8].click());
  ASSERT_TRUE(v.Deslizador.mouseDown(1, 0, 20, 20));
  QStringList vistos;
  for (int paso = 1; paso <= 40; ++paso) {
    const double antes = v.Deslizador.left();
    v.Deslizador.mouseMove(1, 0, 20 + 7, 20);  // 7 twips to the right each time
    const QString t = v.Dato[8].text();
    const int punto = t.indexOf(QLatin1Char('.'));
    EXPECT_TRUE(punto < 0 || t.size() - punto - 1 <= 1) << t.toStdString();
    EXPECT_EQ(v.Deslizador.left(), std::round(v.Deslizador.left()));
    EXPECT_EQ(v.Deslizador.left(), antes + 7);
    vistos << t;
  }
  v.Deslizador.mouseUp(1, 0, 20, 20);
  vistos.removeDuplicates();
  EXPECT_GT(vistos.size(), 1);  // the value did move
  // The fixation row keeps its twips in step with the box.
  ASSERT_TRUE(v.Dato[12].click());
  arrastra(+300);
  EXPECT_EQ(v.op.tamanoFijacion, RedondeaEntero(15.0 * Rdecimal(v.Dato[12].text())));
  EXPECT_NE(v.Dato[12].text(), QStringLiteral("16"));
}

TEST_F(PanelDatos, StepsPassTheBoundOnceThenStop) {
  struct Caso {
    int fila;
    const char* inicial;
    bool arriba;
    const char* primero;
    const char* segundo;
  } casos[] = {
      {3, "0.1", false, "0", "0"},        // 0.1 s down gives 0, the next press nothing
      {3, "9.96", true, "10.1", "10.1"},  // below 10: one step past it, then nothing
      {3, "9.95", true, "10", "10"},
      {0, "300", true, "310", "320"},
      {7, "80", true, "81", "82"},
      {6, "90", true, "90", "90"},
      {1, "1", false, "0", "0"},
  };
  for (const Caso& c : casos) {
    teclea(c.fila, QString::fromLatin1(c.inicial));
    platform::PictureButton& b = c.arriba ? v.DatMas : v.DatMenos;
    ASSERT_TRUE(b.click());
    EXPECT_EQ(v.Dato[c.fila].text(), QString::fromLatin1(c.primero)) << c.fila << " " << c.inicial;
    EXPECT_EQ(v.Deslizador.left(), sitioDe(Rdecimal(v.Dato[c.fila].text())));
    ASSERT_TRUE(b.click());
    EXPECT_EQ(v.Dato[c.fila].text(), QString::fromLatin1(c.segundo)) << c.fila << " " << c.inicial;
  }
}

TEST_F(PanelDatos, AWorkingDistanceOfZeroIsRefusedWithAMessage) {
  const QString aviso = QStringLiteral("Distancia de trabajo rechazada:");
  // Typed: the box goes back to the last good distance.
  teclea(0, QStringLiteral("250"));
  EXPECT_EQ(v.Dato[0].text(), QStringLiteral("250"));
  EXPECT_EQ(avisoMostrado(), QString());
  for (const char* malo : {"0", "abc", "-40"}) {
    teclea(0, QString::fromLatin1(malo));
    EXPECT_EQ(v.Dato[0].text(), QStringLiteral("250")) << malo;
    EXPECT_EQ(avisoMostrado(), aviso) << malo;
    a.reloj.advance(1000);
  }
  // Stepped down from 10 or dragged to the left end: the value stays.
  teclea(0, QStringLiteral("10"));
  ASSERT_TRUE(v.DatMenos.click());
  EXPECT_EQ(v.Dato[0].text(), QStringLiteral("10"));
  EXPECT_EQ(avisoMostrado(), aviso);
  a.reloj.advance(1000);
  arrastra(-20000);
  EXPECT_EQ(v.Dato[0].text(), QStringLiteral("10"));
  EXPECT_EQ(v.Deslizador.left(), sitioDe(10));
  EXPECT_EQ(avisoMostrado(), aviso);
  // A lowest bound raised above 0 makes 0 simply clamp.
  v.minimos[0] = 20;
  teclea(0, QStringLiteral("0"));
  EXPECT_EQ(v.Dato[0].text(), QStringLiteral("20"));
}

TEST_F(PanelDatos, BoundBoxesOpenFromTheEndLabelsAndTakeTheFocus) {
  ASSERT_TRUE(v.Dato[6].click());
  ASSERT_TRUE(v.LblMin.click());
  EXPECT_TRUE(v.ValorMin.visible());
  EXPECT_TRUE(v.MinValor.hasFocus());
  EXPECT_EQ(v.MinValor.text(), QStringLiteral("2"));
  // The value box lost the focus to the bound box: the slider stays with it.
  EXPECT_TRUE(deslizadorVisible());
  ASSERT_TRUE(v.LblMin.click());
  EXPECT_FALSE(v.ValorMin.visible());
  ASSERT_TRUE(v.LblMax.click());
  EXPECT_TRUE(v.ValorMax.visible());
  EXPECT_EQ(v.MaxValor.text(), QStringLiteral("90"));
  EXPECT_TRUE(v.MaxValor.hasFocus());
  // Placing the knob closes them.
  ASSERT_TRUE(v.DatMas.click());
  EXPECT_FALSE(v.ValorMax.visible());
}

TEST_F(PanelDatos, ALowestBoundIsKeptOnlyBelowTheHighest) {
  ASSERT_TRUE(v.Dato[6].click());  // 2 .. 90
  ASSERT_TRUE(v.LblMin.click());
  // 95 and 90 would reach the highest: refused, with a message, the box shows 2 again.
  for (const char* malo : {"95", "90"}) {
    v.MinValor.setText(QString::fromLatin1(malo));
    ASSERT_TRUE(v.MinValor.keyPress(kEnter));
    EXPECT_EQ(v.minimos[6], 2) << malo;
    EXPECT_EQ(v.MinValor.text(), QStringLiteral("2")) << malo;
    EXPECT_EQ(avisoMostrado(), QStringLiteral("Valor mínimo rechazado:")) << malo;
    EXPECT_TRUE(v.ValorMin.visible());
    a.reloj.advance(1000);
  }
  // Not a number: the box shows the bound again, no message.
  v.MinValor.setText(QStringLiteral("abc"));
  ASSERT_TRUE(v.MinValor.keyPress(kEnter));
  EXPECT_EQ(v.MinValor.text(), QStringLiteral("2"));
  EXPECT_EQ(avisoMostrado(), QString());
  // Space and Esc empty it and keep the focus.
  for (int tecla : {kEspacio, kEsc}) {
    v.MinValor.setText(QStringLiteral("12"));
    ASSERT_TRUE(v.MinValor.keyPress(tecla));
    EXPECT_EQ(v.MinValor.text(), QString()) << tecla;
    EXPECT_TRUE(v.MinValor.hasFocus()) << tecla;
  }
  // A good one, with a comma: the bound, the label and the scale follow; the box closes.
  v.MinValor.setText(QStringLiteral("5,5"));
  ASSERT_TRUE(v.MinValor.keyPress(kEnter));
  EXPECT_EQ(v.minimos[6], 5.5f);
  EXPECT_EQ(v.desl.minimo, 5.5f);
  EXPECT_EQ(v.LblMin.text(), QStringLiteral("min 5.5"));
  EXPECT_NEAR(v.desl.escala, v.LinDes.width() / (90 - 5.5), 1e-6);
  EXPECT_FALSE(v.ValorMin.visible());
  EXPECT_TRUE(deslizadorVisible());
  // The new bound clamps what is typed next.
  teclea(6, QStringLiteral("3"));
  EXPECT_EQ(v.Dato[6].text(), QStringLiteral("5.5"));
}

TEST_F(PanelDatos, AHighestBoundIsKeptOnlyAboveTheLowest) {
  v.op.variacion = 3;  // the final frequency row shows
  v.ActualizaOpciones();
  ASSERT_TRUE(v.Dato[11].click());  // 2 .. 18
  ASSERT_TRUE(v.LblMax.click());
  v.MaxValor.setText(QStringLiteral("2"));
  ASSERT_TRUE(v.MaxValor.keyPress(kEnter));
  EXPECT_EQ(v.maximos[11], 18);
  EXPECT_EQ(v.MaxValor.text(), QStringLiteral("18"));
  EXPECT_EQ(avisoMostrado(), QStringLiteral("Valor máximo rechazado:"));
  v.MaxValor.setText(QStringLiteral("12"));
  ASSERT_TRUE(v.MaxValor.keyPress(kEnter));
  EXPECT_EQ(v.maximos[11], 12);
  EXPECT_EQ(v.LblMax.text(), QStringLiteral("max 12"));
  EXPECT_EQ(v.Deslizador.left(), sitioDe(2));
  EXPECT_NEAR(v.desl.escala, v.LinDes.width() / (12 - 2), 1e-6);
}

TEST_F(PanelDatos, LeavingABoundBoxKeepsANumberWithoutRescaling) {
  ASSERT_TRUE(v.Dato[6].click());
  const double escalaAntes = v.desl.escala;
  ASSERT_TRUE(v.LblMin.click());
  // Not a number: left in the box, nothing changes.
  v.MinValor.setText(QStringLiteral("abc"));
  ASSERT_TRUE(v.Dato[5].setFocus());
  EXPECT_EQ(v.MinValor.text(), QStringLiteral("abc"));
  EXPECT_EQ(v.minimos[6], 2);
  // A number that crosses: refused with the message, the box shows the bound.
  ASSERT_TRUE(v.MinValor.setFocus());
  v.MinValor.setText(QStringLiteral("95"));
  ASSERT_TRUE(v.Dato[5].setFocus());
  EXPECT_EQ(v.minimos[6], 2);
  EXPECT_EQ(v.MinValor.text(), QStringLiteral("2"));
  EXPECT_EQ(avisoMostrado(), QStringLiteral("Valor mínimo rechazado:"));
  // A good number: kept and shown, the slider and its label as they were.
  ASSERT_TRUE(v.MinValor.setFocus());
  v.MinValor.setText(QStringLiteral("10"));
  ASSERT_TRUE(v.Dato[5].setFocus());
  EXPECT_EQ(v.minimos[6], 10);
  EXPECT_EQ(v.MinValor.text(), QStringLiteral("10"));
  EXPECT_EQ(v.LblMin.text(), QStringLiteral("min 2"));
  EXPECT_EQ(v.desl.escala, escalaAntes);
}

TEST_F(PanelDatos, CrossedBoundsFromAnOldFileGiveAUsableKnob) {
  v.minimos[6] = 95;
  v.maximos[6] = 90;
  ASSERT_TRUE(v.Dato[6].click());
  EXPECT_TRUE(std::isfinite(v.Deslizador.left()));
  EXPECT_GT(v.desl.escala, 0);
  arrastra(-500);
  EXPECT_TRUE(std::isfinite(Rdecimal(v.Dato[6].text())));
}

}  // namespace
}  // namespace veq
