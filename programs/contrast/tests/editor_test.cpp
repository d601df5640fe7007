// The norm editor's two views and what it refuses.
#include "programs/contrast/editor_csf.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

// A norm is kept both as a sensitivity and as a contrast in percent, tied by contrast = 100 /
// sensitivity: 80 is 1.25 %. Typing in either view must update both, or the two views would
// disagree. The edits share one block but touch different rows.
TEST(EditorCSF, TheTwoViews) {
  NormaFrecuencia b = ValoresIniciales().bloque(3);  // 6 c/deg: 250, 250, 80, 5
  const QChar punto('.');
  EXPECT_EQ(TextoNorma(b, NormalInferior, VistaNormas::Sensibilidades, punto), QStringLiteral("80"));
  EXPECT_EQ(TextoNorma(b, NormalInferior, VistaNormas::Contrastes, punto), QStringLiteral("1.25"));
  // Typed as a sensitivity: 50 is a contrast of 2 %.
  ASSERT_TRUE(PonNorma(b, NormalInferior, QStringLiteral("50"), VistaNormas::Sensibilidades, punto));
  EXPECT_FLOAT_EQ(b.sensibilidad[NormalInferior], 50);
  EXPECT_FLOAT_EQ(b.contraste[NormalInferior], 2);
  EXPECT_EQ(TextoNorma(b, NormalInferior, VistaNormas::Contrastes, punto), QStringLiteral("2.00"));
  // Typed as a contrast: 4 % is a sensitivity of 25, also with the other decimal sign.
  ASSERT_TRUE(PonNorma(b, NormalSuperior, QStringLiteral("4"), VistaNormas::Contrastes, punto));
  EXPECT_FLOAT_EQ(b.sensibilidad[NormalSuperior], 25);
  ASSERT_TRUE(PonNorma(b, ValorArriba, QStringLiteral("0,5"), VistaNormas::Contrastes, punto));
  EXPECT_FLOAT_EQ(b.sensibilidad[ValorArriba], 200);
  // The decimal sign passed in does not matter here, as a sensitivity of 200 is written without
  // decimals.
  EXPECT_EQ(TextoNorma(b, ValorArriba, VistaNormas::Sensibilidades, QChar(',')), QStringLiteral("200"));
}

TEST(EditorCSF, OnlyNumbersAboveZero) {
  // Zero has no reciprocal, so it cannot be converted to the other view. 1e60 is a valid number
  // but lies beyond the range of a float, about 3.4e38.
  const QString rechazados[] = {QStringLiteral("0"), QStringLiteral("-3"), QString(), QStringLiteral(" "),
                                QStringLiteral("abc"), QStringLiteral("1e60")};
  for (const QString& t : rechazados) {
    for (VistaNormas vista : {VistaNormas::Sensibilidades, VistaNormas::Contrastes}) {
      NormaFrecuencia b = ValoresIniciales().bloque(1);
      // A refusal must leave both arrays untouched, not just the one being edited.
      const NormaFrecuencia antes = b;
      EXPECT_FALSE(PonNorma(b, NormalInferior, t, vista, '.')) << t.toStdString();
      EXPECT_EQ(b.sensibilidad, antes.sensibilidad);
      EXPECT_EQ(b.contraste, antes.contraste);
    }
    NormaFrecuencia b = ValoresIniciales().bloque(1);
    EXPECT_FALSE(PonFrecuenciaNorma(b, t, '.')) << t.toStdString();
    EXPECT_FLOAT_EQ(b.frecuencia, 1.5f);
  }
  NormaFrecuencia b = ValoresIniciales().bloque(1);
  // The text is a valid number, so the refusal comes from the row index alone.
  EXPECT_FALSE(PonNorma(b, 4, QStringLiteral("10"), VistaNormas::Sensibilidades, '.'));  // no such row
  // The comma is accepted although the decimal sign given is a point, as with the norms.
  EXPECT_TRUE(PonFrecuenciaNorma(b, QStringLiteral("2,5"), '.'));
  EXPECT_FLOAT_EQ(b.frecuencia, 2.5f);
}

}  // namespace
}  // namespace veq
