#pragma once
// The programs' own arithmetic: rounding half to even, whole division, single precision, the
// machine's decimal separator, number texts and the one way a typed or stored text becomes a
// number.

#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace veq {

// ---- Rounding and whole numbers -------------------------------------------------------------

// Rounds to the nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). Infinities and NaN come back as they are.
double Redondea(double valor);

// Rounds to `decimales` decimals, a half to the even neighbour, judged on the decimal text of
// the value (so 0.25 -> 0.2 and 0.35 -> 0.4 at one decimal, as the numbers read).
double Redondea(double valor, int decimales);

// Redondea as a whole number; values beyond the int32 range stop at its ends, NaN gives 0.
std::int32_t RedondeaEntero(double valor);

// Whole division (the "\" of the designs): both operands are rounded half to even first, then
// the quotient drops its fraction (towards zero). A divisor that rounds to 0 gives 0 instead of
// failing, and a quotient beyond the int64 range stops at its ends.
std::int64_t DivisionEntera(double dividendo, double divisor);

// The nearest single-precision value (what the designs' single variables hold). Values beyond
// the single range become the largest single of the same sign; NaN stays NaN.
float Simple(double valor);

// ---- Decimal separator -----------------------------------------------------------------------

// The machine's decimal separator, '.' or ',' (from the system locale: ',' when the locale
// writes decimals with a comma, '.' otherwise). Tests may fix it with FijaSeparadorDecimal.
QChar SeparadorDecimal();
// The other one of '.' and ','.
QChar SeparadorAjeno();
QChar SeparadorAjeno(QChar separadorLocal);
// For tests: fixes the separator that SeparadorDecimal reports ('.' or ','), until
// RestableceSeparadorDecimal brings back the machine's.
void FijaSeparadorDecimal(QChar separador);
void RestableceSeparadorDecimal();

// ---- Reading numbers -------------------------------------------------------------------------

// A number text with `separador` as its decimal mark: blanks around, a sign, digits with at
// most one mark ("5", ".2", "-0.5", "3."), and an exponent ("1E+20", "1e-3"). No thousands
// marks, no letters. A number too large for a double gives +/-infinity (the text is a number,
// it just does not fit); anything else that is not a number gives nothing.
std::optional<double> LeeNumeroConSeparador(QStringView texto, QChar separador);

// A typed or stored number with either decimal separator: the foreign separator is turned
// into the local one, then the text is read. So "0,2" and "0.2" read the same on every
// machine, and "1,234.5" on a point machine becomes "1.234.5", which is not a number. Gives
// nothing for a text that is not a number or does not fit a double.
std::optional<double> LeeNumero(const QString& texto, QChar separadorLocal);
std::optional<double> LeeNumero(const QString& texto);  // with the machine's separator

// The designs' number reader: LeeNumero in single precision, 0 for a text that is not a
// number (or that no single can hold).
float Rdecimal(const QString& texto, QChar separadorLocal);
float Rdecimal(const QString& texto);  // with the machine's separator

// ---- Number texts ----------------------------------------------------------------------------
// All of these write a leading zero ("0.2", "-0.5"), never "-0", and use an exponent only
// outside ordinary magnitudes (1E+15 and above, below 1E-05): "1E+20", "1.5E-07".

// A number as the machine shows it: at most 15 significant digits.
QString TextoNumero(double valor, QChar separador);
QString TextoNumero(double valor);  // with the machine's separator
// A single: the shortest text of at most 7 significant digits that reads back as the same
// single (7 digits when no shorter text does).
QString TextoSimple(float valor, QChar separador);
QString TextoSimple(float valor);  // with the machine's separator
// The shortest text that reads back as exactly the same double (up to 17 digits).
QString TextoExacto(double valor, QChar separador);

// The designs' Format for numbers, with the patterns the programs use: "0", "0.0", "0.00",
// "0.000", "#0.0", "#0.00", "##0", "##0.0", "##0.00", "###0". '0' is a digit always shown,
// '#' one shown only when needed; other characters are copied as they stand, and a '%' also
// multiplies the value by 100. The decimals are rounded half away from zero on the decimal
// text of the value, as Format does, and a result of only zeros carries no minus sign.
QString Formato(double valor, const QString& patron, QChar separador);
QString Formato(double valor, const QString& patron);  // with the machine's separator

}  // namespace veq
