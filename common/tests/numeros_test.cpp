/*
 * Fixes the arithmetic and the number texts that the rest of the code relies on: rounding, integer
 * division, narrowing to single, and reading and writing with a point or a comma. Redondea sends
 * halves to the even neighbour, while Formato sends them away from zero, so the two are not
 * interchangeable. Calls without a separator argument follow a shared setting that
 * FijaSeparadorDecimal changes and RestableceSeparadorDecimal gives back. Tests that touch that
 * setting use the Separador fixture.
 */
#include "common/numeros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace veq;

// 0.5 and 2.5 go down while 1.5 and 3.5 go up. At 1e17 a double has no fraction left, so the value
// must come back unchanged.
TEST(Numeros, RedondeaTakesHalvesToTheEvenNeighbour) {
  struct Case {
    double value, rounded;
  };
  const Case cases[] = {
      {0.5, 0},   {1.5, 2},   {2.5, 2},     {3.5, 4},   {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {7, 7},     {0, 0},    {1e17, 1e17},
      {4503599627370495.5, 4503599627370496.0},  // the last halves a double can hold
  };
  for (const Case& c : cases) EXPECT_EQ(Redondea(c.value), c.rounded) << c.value;
  // The table cannot catch this, because -0 and 0 compare equal; only the sign bit tells them
  // apart.
  EXPECT_FALSE(std::signbit(Redondea(-0.4)));  // never -0, which would print as "-0"
  EXPECT_TRUE(std::isnan(Redondea(std::nan(""))));
}

// The double nearest to 2.675 lies slightly below it, so rounding the binary value would give
// 2.67. Read as decimal text it is an exact half and goes to the even 2.68, while 2.665 goes to
// 2.66.
TEST(Numeros, RedondeaToDecimalsJudgesTheDecimalText) {
  struct Case {
    double value;
    int decimals;
    double rounded;
  };
  const Case cases[] = {
      {0.25, 1, 0.2},    {0.35, 1, 0.4},    {0.45, 1, 0.4},  {2.675, 2, 2.68}, {2.665, 2, 2.66},
      {-0.25, 1, -0.2},  {1.23456, 3, 1.235}, {0.0004, 3, 0}, {0.0005, 3, 0},  {0.0015, 3, 0.002},
      {9.995, 2, 10.0},  {99.95, 1, 100.0}, {12.5, 0, 12},    {75.0, 2, 75.0},  {1e-20, 2, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Redondea(c.value, c.decimals), c.rounded) << c.value << " to " << c.decimals;
}

// Values beyond 32 bits stop at the nearest limit and NaN gives 0, since converting them directly
// would be undefined.
TEST(Numeros, RedondeaEnteroStopsAtTheEnds) {
  EXPECT_EQ(RedondeaEntero(2.5), 2);
  EXPECT_EQ(RedondeaEntero(-3.5), -4);
  EXPECT_EQ(RedondeaEntero(1e12), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(RedondeaEntero(-1e12), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(RedondeaEntero(std::nan("")), 0);
}

// Both operands are rounded half to even, then the quotient is cut toward zero: 6.5 by 2 is 6 by
// 2, or 3, and -7 by 2 is -3. The lowest 64-bit integer divided by -1 is one more than the type
// can hold, so it stops at the maximum.
TEST(Numeros, DivisionEnteraRoundsItsOperandsFirst) {
  struct Case {
    double a, b;
    std::int64_t q;
  };
  const Case cases[] = {
      {7, 2, 3},     {-7, 2, -3},  {7, -2, -3}, {240, 15, 16}, {239, 15, 15},
      {7.5, 2, 4},   // 7.5 rounds to 8 first
      {6.5, 2, 3},   // 6.5 rounds to 6
      {7, 2.5, 3},   // 2.5 rounds to 2
      {7, 1.5, 3},   // 1.5 rounds to 2
      {5, 0, 0},     {5, 0.4, 0},  // a divisor of 0 gives 0 instead of failing
      {-9.2233720368547758e18, -1, std::numeric_limits<std::int64_t>::max()},
      {1e300, 1, std::numeric_limits<std::int64_t>::max()},
  };
  for (const Case& c : cases) EXPECT_EQ(DivisionEntera(c.a, c.b), c.q) << c.a << " \\ " << c.b;
}

// Too large a value becomes the largest single, not infinity, and keeps its sign.
TEST(Numeros, Simple) {
  EXPECT_EQ(Simple(0.1), 0.1f);
  EXPECT_EQ(Simple(1e300), std::numeric_limits<float>::max());
  EXPECT_EQ(Simple(-1e300), -std::numeric_limits<float>::max());
  EXPECT_TRUE(std::isnan(Simple(std::nan(""))));
}

class Separador : public ::testing::Test {
 protected:
  // Runs even when a test stops at a failed assertion, so a fixed separator does not leak into
  // later tests.
  void TearDown() override { RestableceSeparadorDecimal(); }
};

TEST_F(Separador, CanBeFixedForTestsAndGivenBack) {
  // Read before anything is fixed, to compare with what the restore gives back.
  const QChar machine = SeparadorDecimal();
  EXPECT_TRUE(machine == u'.' || machine == u',');
  FijaSeparadorDecimal(u',');
  EXPECT_EQ(SeparadorDecimal(), u',');
  EXPECT_EQ(SeparadorAjeno(), u'.');
  FijaSeparadorDecimal(u'.');
  EXPECT_EQ(SeparadorDecimal(), u'.');
  EXPECT_EQ(SeparadorAjeno(), u',');
  RestableceSeparadorDecimal();
  EXPECT_EQ(SeparadorDecimal(), machine);
}

// The foreign separator is turned into the local one before reading, so either is accepted but
// digit grouping is not: a number with both ends up with two separators and is refused.
TEST_F(Separador, NumbersAreReadWithEitherSeparator) {
  struct Case {
    const char* text;
    char16_t local;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"0.2", u'.', 0.2},     {"0,2", u'.', 0.2},     {"0.2", u',', 0.2},   {"0,2", u',', 0.2},
      {" 34.5 ", u'.', 34.5}, {"-.5", u',', -0.5},    {"+7", u'.', 7.0},    {"1E+3", u'.', 1000.0},
      {"2,5e-1", u'.', 0.25}, {"5.", u'.', 5.0},
      {"1,234.5", u'.', std::nullopt},  // becomes 1.234.5
      {"1.234,5", u',', std::nullopt},  // becomes 1,234,5
      {"", u'.', std::nullopt},     {"abc", u'.', std::nullopt},  {"12abc", u'.', std::nullopt},
      {"1 000", u'.', std::nullopt}, {"NaN", u'.', std::nullopt}, {"inf", u'.', std::nullopt},
      {"1E+400", u'.', std::nullopt}, {"e5", u'.', std::nullopt}, {"--1", u'.', std::nullopt},
  };
  // Each text is read with the separator passed in and again through the shared setting. Rdecimal
  // turns a refusal into 0, so a caller that must tell bad text from a real zero needs LeeNumero.
  for (const Case& c : cases) {
    const QString text = QString::fromLatin1(c.text);
    EXPECT_EQ(LeeNumero(text, c.local), c.value) << c.text << " with " << char(c.local);
    FijaSeparadorDecimal(c.local);
    EXPECT_EQ(LeeNumero(text), c.value) << c.text;
    EXPECT_EQ(Rdecimal(text), c.value ? static_cast<float>(*c.value) : 0.0f) << c.text;
  }
  // 1E+39 fits a double but not a single; the result is 0 here, whereas Simple would stop at the
  // largest single.
  EXPECT_EQ(Rdecimal(QStringLiteral("1E+39"), u'.'), 0.0f);  // no single holds it
  EXPECT_EQ(Rdecimal(QStringLiteral("0,2"), u','), 0.2f);
}

// Fifteen digits hide binary noise, so 0.1 + 0.2 shows as 0.3; the exact text keeps the 17 digits
// needed to read the same double back.
TEST_F(Separador, NumberTexts) {
  struct Case {
    double value;
    const char* numero;  // TextoNumero, 15 digits
    const char* exacto;  // TextoExacto, shortest round trip
  };
  const Case cases[] = {
      {0.2, "0.2", "0.2"},
      {-0.5, "-0.5", "-0.5"},
      {0.1 + 0.2, "0.3", "0.30000000000000004"},
      {-0.0, "0", "0"},
      {1234.5, "1234.5", "1234.5"},
      {1e20, "1E+20", "1E+20"},
      {1.5e-7, "1.5E-07", "1.5E-07"},
      {100000000000000.0, "100000000000000", "100000000000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextoNumero(c.value, u'.'), QString::fromLatin1(c.numero));
    EXPECT_EQ(TextoExacto(c.value, u'.'), QString::fromLatin1(c.exacto));
  }
  EXPECT_EQ(TextoNumero(0.25, u','), QStringLiteral("0,25"));
  // Singles get seven digits; written as a double, 0.2f would show digits beyond its precision.
  EXPECT_EQ(TextoSimple(0.2f, u','), QStringLiteral("0,2"));
  EXPECT_EQ(TextoSimple(1.0f / 3.0f, u'.'), QStringLiteral("0.3333333"));
  FijaSeparadorDecimal(u',');
  EXPECT_EQ(TextoNumero(2.5), QStringLiteral("2,5"));
  EXPECT_EQ(TextoSimple(2.5f), QStringLiteral("2,5"));
  // What the machine shows, the machine reads back.
  EXPECT_EQ(Rdecimal(TextoSimple(0.2f)), 0.2f);
}

// A 0 in the pattern forces a digit and a # shows one only if it is there, so "#.##" gives ".5"
// and "5." with the separator kept. A % multiplies by 100 first. With "0.000", 0.0005 gives 0.001,
// where Redondea to 3 decimals gives 0.
TEST_F(Separador, FormatoWithThePatternsOfThePrograms) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  const Case cases[] = {
      {0.456, "##0.00", "0.46"},
      {12.3, "##0.00", "12.30"},
      {1234.567, "##0.00", "1234.57"},  // the whole part grows as needed
      {0.125, "##0.00", "0.13"},        // halves away from zero, as Format does
      {2.675, "##0.00", "2.68"},        // judged on the decimal text, not the binary value
      {-0.004, "##0.00", "0.00"},       // no "-0.00"
      {-1.5, "##0.00", "-1.50"},
      {75, "##0.0", "75.0"},
      {33.333, "##0.0", "33.3"},
      {99.95, "##0.0", "100.0"},
      {5, "#0.0", "5.0"},
      {0.25, "#0.00", "0.25"},
      {2.5, "0", "3"},
      {0.4, "0", "0"},
      {-2.5, "0", "-3"},
      {0.1234, "0.000", "0.123"},
      {0.0005, "0.000", "0.001"},
      {12.5, "##0", "13"},
      {0.4, "###0", "0"},
      {3.14159, "0.0", "3.1"},
      {7, "0.00", "7.00"},
      {0.5, "#.##", ".5"},
      {5, "#.##", "5."},
      {0.255, "0.0%", "25.5%"},
      {1e20, "0", "100000000000000000000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Formato(c.value, QString::fromLatin1(c.pattern), u'.'), QString::fromLatin1(c.text))
        << c.value << " " << c.pattern;
  // The pattern is written with a point whatever the separator; only the output changes.
  EXPECT_EQ(Formato(3.14159, QStringLiteral("##0.00"), u','), QStringLiteral("3,14"));
  FijaSeparadorDecimal(u',');
  EXPECT_EQ(Formato(0.5, QStringLiteral("##0.00")), QStringLiteral("0,50"));
}

}  // namespace
