#pragma once
// The programs' own arithmetic: rounding half to even, whole division, single precision,
// and the one way a typed or stored text becomes a number.

#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace veq {

// Rounds to the nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
double Redondea(double valor);

// A number text with `separador` as its decimal mark: blanks around, a sign, digits with at
// most one mark ("5", ".2", "-0.5", "3."), and an exponent ("1E+20", "1e-3"). No thousands
// marks, no letters. A number too large for a double gives +/-infinity (the text is a number,
// it just does not fit); anything else that is not a number gives nothing.
std::optional<double> LeeNumeroConSeparador(QStringView texto, QChar separador);

}  // namespace veq
