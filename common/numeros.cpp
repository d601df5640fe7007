/*
 * Turns numbers into text and text into numbers, and rounds and divides them, with results that
 * follow the decimal text of a value instead of its binary fraction. Both directions go through
 * std::to_chars and std::from_chars, which ignore the locale. For output, aDecimal splits a finite
 * value into digits and exponent, redondeaDecimal may shorten them, and compone or Formato writes
 * the text. For input, LeeNumeroConSeparador does the parsing, and LeeNumero and Rdecimal narrow
 * what it accepts. The only state shared between calls is the decimal separator, which the
 * overloads without a separator argument look up on each call.
 */
#include "common/numeros.h"

#include <QLocale>

#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace veq {

namespace {

// A finite number as decimal digits: value = d[0].d[1]d[2]... x 10^exponente, no trailing
// zeros, "0" for zero.
struct Decimal {
  // A zero is kept in one form only: digits "0", exponent 0, not negative. The helpers below test
  // for digits == "0" and rely on it.
  bool negativo = false;
  std::string digitos = "0";
  int exponente = 0;
};

// Dropping trailing zeros leaves the value alone, because the exponent belongs to the first digit:
// "1500" with exponent 3 and "15" with exponent 3 are both 1500. At least one digit stays.
void quitaCerosFinales(Decimal& d) {
  while (d.digitos.size() > 1 && d.digitos.back() == '0') d.digitos.pop_back();
  if (d.digitos == "0") d.exponente = 0;
}

// The digits of a to_chars text in scientific form.
Decimal leeCientifico(const char* inicio, const char* fin) {
  // Needs the text of a finite value, since it counts on finding an 'e'; the callers of aDecimal
  // sort out NaN and infinity first. "-1.25e+02" gives negative, digits "125", exponent 2.
  Decimal d;
  const std::string s(inicio, fin);
  std::size_t i = 0;
  if (i < s.size() && s[i] == '-') {
    d.negativo = true;
    ++i;
  }
  const std::size_t e = s.find('e', i);
  d.digitos.clear();
  for (std::size_t k = i; k < e; ++k)
    if (s[k] != '.') d.digitos.push_back(s[k]);
  d.exponente = std::stoi(s.substr(e + 1));
  quitaCerosFinales(d);
  // A negative zero loses its sign here, so no later text can read "-0".
  if (d.digitos == "0") d.negativo = false;
  return d;
}

// `cifras` significant digits at most; 0 means the shortest text that reads back the same.
Decimal aDecimal(double valor, int cifras) {
  char buffer[64];
  // The precision of to_chars counts the digits after the point, and scientific form has one digit
  // before it, hence cifras - 1.
  const auto r = cifras > 0 ? std::to_chars(buffer, buffer + sizeof buffer, valor,
                                            std::chars_format::scientific, cifras - 1)
                            : std::to_chars(buffer, buffer + sizeof buffer, valor,
                                            std::chars_format::scientific);
  return leeCientifico(buffer, r.ptr);
}

// The float overload is needed for the shortest form: the digits must tell this value apart from
// other floats only. Widened to double first, 0.1f would come out as 0.10000000149011612 instead
// of 0.1.
Decimal aDecimal(float valor, int cifras) {
  char buffer[64];
  const auto r = cifras > 0 ? std::to_chars(buffer, buffer + sizeof buffer, valor,
                                            std::chars_format::scientific, cifras - 1)
                            : std::to_chars(buffer, buffer + sizeof buffer, valor,
                                            std::chars_format::scientific);
  return leeCientifico(buffer, r.ptr);
}

// Rounds to `decimales` decimals, a half to the even neighbour or away from zero.
void redondeaDecimal(Decimal& d, int decimales, bool mitadPar) {
  if (d.digitos == "0") return;
  // The digits up to the units place number exponente + 1, and the decimals come on top. 12.345
  // has exponent 1, so two decimals keep 1 + 1 + 2 = 4 digits: "1234", with '5' as the first one
  // dropped. An exact half then gives 12.34 to the even neighbour and 12.35 away from zero.
  const long guardar = static_cast<long>(d.exponente) + 1 + decimales;  // digits kept
  const auto n = static_cast<long>(d.digitos.size());
  if (guardar >= n) return;
  // Even the first digit lies at least two places beyond the last kept one, so the value is under
  // a tenth of that place and cannot round up: 0.004 at one decimal gives -3 + 1 + 1 = -1.
  if (guardar < 0) {
    d.digitos = "0";
    d.exponente = 0;
    d.negativo = false;
    return;
  }
  // When guardar is 0 this is the first digit of the number and nothing is kept, yet it can still
  // round up: 0.06 at one decimal becomes 0.1 through the carry below.
  const char primera = d.digitos[static_cast<std::size_t>(guardar)];
  bool resto = false;  // anything non-zero after the first dropped digit
  for (long k = guardar + 1; k < n; ++k)
    if (d.digitos[static_cast<std::size_t>(k)] != '0') resto = true;
  std::string kept = d.digitos.substr(0, static_cast<std::size_t>(guardar));
  bool sube = false;
  if (primera > '5' || (primera == '5' && resto)) {
    sube = true;
  } else if (primera == '5') {
    if (!mitadPar) {
      sube = true;
    } else {
      // With no digit kept, the neighbour below is 0, which is even, so 0.05 at one decimal goes
      // to 0 under the half-to-even rule.
      const int ultima = kept.empty() ? 0 : kept.back() - '0';
      sube = (ultima % 2) != 0;
    }
  }
  if (sube) {
    int k = static_cast<int>(kept.size()) - 1;
    while (k >= 0 && kept[static_cast<std::size_t>(k)] == '9') {
      kept[static_cast<std::size_t>(k)] = '0';
      --k;
    }
    if (k >= 0) {
      ++kept[static_cast<std::size_t>(k)];
    } else {
      // The carry ran past the first digit, so the number gains a place and its exponent grows
      // with it: 9.96 at one decimal keeps "99", which turns to "00" and then "100" with exponent
      // 1, that is 10.
      kept.insert(kept.begin(), '1');
      ++d.exponente;
    }
  }
  // Nothing was kept and nothing was carried in, so the result is zero and takes the one form of
  // zero.
  if (kept.empty()) {
    d.digitos = "0";
    d.exponente = 0;
    d.negativo = false;
    return;
  }
  d.digitos = kept;
  quitaCerosFinales(d);
  if (d.digitos == "0") d.negativo = false;
}

// Writes the digits back as scientific text and lets from_chars pick the nearest double. Scaling
// by powers of ten instead would add rounding errors of its own.
double aDouble(const Decimal& d) {
  if (d.digitos == "0") return 0.0;
  std::string s = d.digitos.substr(0, 1);
  if (d.digitos.size() > 1) s += "." + d.digitos.substr(1);
  s += "e" + std::to_string(d.exponente);
  double valor = 0.0;
  std::from_chars(s.data(), s.data() + s.size(), valor);
  return d.negativo ? -valor : valor;
}

// Whole digits (without leading zeros, empty for a value below 1) and decimal digits.
void partes(const Decimal& d, std::string& enteros, std::string& decimales) {
  enteros.clear();
  decimales.clear();
  if (d.digitos == "0") return;
  if (d.exponente >= 0) {
    const auto e = static_cast<std::size_t>(d.exponente) + 1;
    if (d.digitos.size() <= e) {
      enteros = d.digitos + std::string(e - d.digitos.size(), '0');
    } else {
      enteros = d.digitos.substr(0, e);
      decimales = d.digitos.substr(e);
    }
  } else {
    decimales = std::string(static_cast<std::size_t>(-d.exponente - 1), '0') + d.digitos;
  }
}

// The suite's number text: fixed for ordinary magnitudes, "1.5E+20" otherwise.
QString compone(const Decimal& d, QChar separador) {
  if (d.digitos == "0") return QStringLiteral("0");
  QString texto;
  if (d.negativo) texto += u'-';
  if (d.exponente >= -5 && d.exponente < 15) {
    std::string enteros, decimales;
    partes(d, enteros, decimales);
    texto += enteros.empty() ? QStringLiteral("0") : QString::fromLatin1(enteros.c_str());
    if (!decimales.empty()) {
      texto += separador;
      texto += QString::fromLatin1(decimales.c_str());
    }
  } else {
    texto += QLatin1Char(d.digitos[0]);
    if (d.digitos.size() > 1) {
      texto += separador;
      texto += QString::fromLatin1(d.digitos.c_str() + 1);
    }
    texto += d.exponente < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    const int e = std::abs(d.exponente);
    // The exponent has at least two digits, as in 1.5E-07.
    if (e < 10) texto += u'0';
    texto += QString::number(e);
  }
  return texto;
}

// 0 means that no separator is fixed and the system's one applies. It is atomic because it can be
// read while another thread sets it.
std::atomic<char16_t> separadorFijado{0};

}  // namespace

// ---- Rounding --------------------------------------------------------------------------------

double Redondea(double valor) {
  // Infinity has to leave here: infinity minus its floor is NaN, and the comparisons below would
  // then pick a wrong branch.
  if (!std::isfinite(valor)) return valor;
  // floor goes down for negative values too, so resto lies between 0 and 1 for either sign. For
  // -2.5, abajo is -3 and resto 0.5; -3 is odd, so the result is -3 + 1 = -2.
  const double abajo = std::floor(valor);
  const double resto = valor - abajo;
  double r;
  if (resto < 0.5)
    r = abajo;
  else if (resto > 0.5)
    r = abajo + 1.0;
  else
    r = std::fmod(abajo, 2.0) == 0.0 ? abajo : abajo + 1.0;
  return r == 0.0 ? 0.0 : r;  // never -0
}

double Redondea(double valor, int decimales) {
  if (!std::isfinite(valor)) return valor;
  if (decimales <= 0) return Redondea(valor);
  // Fifteen digits hide the binary error of the double. 0.35 is stored slightly below 0.35, but
  // its 15-digit text is "35" with exponent -1, a true half, and the odd 3 before it goes up to
  // give 0.4.
  Decimal d = aDecimal(valor, 15);
  redondeaDecimal(d, decimales, true);
  return aDouble(d);
}

// The limits are compared as doubles before the cast, because casting a double outside the int32
// range is undefined behaviour.
std::int32_t RedondeaEntero(double valor) {
  if (std::isnan(valor)) return 0;
  const double r = Redondea(valor);
  if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(r);
}

std::int64_t DivisionEntera(double dividendo, double divisor) {
  constexpr double kLimite = 9.2233720368547758e18;  // 2^63
  // Rounding the operands first can change the quotient: 7.5 by 2.5 becomes 8 by 2 and gives 4,
  // not 3.
  const double a = Redondea(dividendo);
  const double b = Redondea(divisor);
  if (std::isnan(a) || std::isnan(b) || b == 0.0) return 0;
  // Below 2^63 both operands fit an int64, and integer division is exact. A quotient of doubles
  // could be rounded up to the next whole number before its fraction is dropped.
  if (std::fabs(a) < kLimite && std::fabs(b) < kLimite) {
    const auto x = static_cast<std::int64_t>(a);
    const auto y = static_cast<std::int64_t>(b);
    if (x == std::numeric_limits<std::int64_t>::min() && y == -1)
      return std::numeric_limits<std::int64_t>::max();
    return x / y;
  }
  const double q = std::trunc(a / b);
  // 2^63 itself is already one more than the largest int64, so the comparison must include
  // equality.
  if (q >= kLimite) return std::numeric_limits<std::int64_t>::max();
  if (q <= -kLimite) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(q);
}

float Simple(double valor) {
  constexpr double kMax = static_cast<double>(std::numeric_limits<float>::max());
  if (std::isnan(valor)) return std::numeric_limits<float>::quiet_NaN();
  // Infinities are caught here as well and become the largest single of their sign.
  if (valor > kMax) return std::numeric_limits<float>::max();
  if (valor < -kMax) return -std::numeric_limits<float>::max();
  return static_cast<float>(valor);
}

// ---- Decimal separator -------------------------------------------------------------------------

QChar SeparadorDecimal() {
  const char16_t fijado = separadorFijado.load();
  if (fijado != 0) return QChar(fijado);
  // The system locale is asked once, on the first call that finds no fixed separator; a later
  // change of the system setting is not noticed until the program restarts.
  static const QChar delSistema = QLocale::system().decimalPoint().startsWith(u',')
                                      ? QChar(u',')
                                      : QChar(u'.');
  return delSistema;
}

QChar SeparadorAjeno(QChar separadorLocal) {
  return separadorLocal == u',' ? QChar(u'.') : QChar(u',');
}

QChar SeparadorAjeno() { return SeparadorAjeno(SeparadorDecimal()); }

void FijaSeparadorDecimal(QChar separador) {
  // Anything but a comma is stored as a point, so 0 stays reserved for "not fixed".
  separadorFijado.store(separador == u',' ? u',' : u'.');
}

void RestableceSeparadorDecimal() { separadorFijado.store(0); }

// ---- Reading numbers ---------------------------------------------------------------------------

std::optional<double> LeeNumeroConSeparador(QStringView texto, QChar separador) {
  texto = texto.trimmed();
  std::string ascii;
  ascii.reserve(static_cast<std::size_t>(texto.size()));
  qsizetype i = 0;
  const qsizetype n = texto.size();
  bool negativo = false;
  if (i < n && (texto[i] == u'+' || texto[i] == u'-')) {
    negativo = texto[i] == u'-';
    ++i;
  }
  int digitos = 0;
  int enteros = 0;  // significant digits in front of the mark
  bool significativo = false;
  bool marca = false;
  int cerosTrasMarca = 0;  // zeros after the mark before the first significant digit
  for (; i < n; ++i) {
    const QChar c = texto[i];
    if (c >= u'0' && c <= u'9') {
      ++digitos;
      if (c != u'0') significativo = true;
      if (!marca && significativo) ++enteros;
      if (marca && !significativo) ++cerosTrasMarca;
      ascii.push_back(static_cast<char>(c.unicode()));
    } else if (c == separador && !marca) {
      marca = true;
      ascii.push_back('.');
    } else {
      break;
    }
  }
  if (digitos == 0) return std::nullopt;
  long exponente = 0;
  if (i < n && (texto[i] == u'e' || texto[i] == u'E')) {
    ascii.push_back('e');
    ++i;
    bool expNegativo = false;
    if (i < n && (texto[i] == u'+' || texto[i] == u'-')) {
      expNegativo = texto[i] == u'-';
      ascii.push_back(static_cast<char>(texto[i].unicode()));
      ++i;
    }
    int expDigitos = 0;
    for (; i < n && texto[i] >= u'0' && texto[i] <= u'9'; ++i) {
      ++expDigitos;
      ascii.push_back(static_cast<char>(texto[i].unicode()));
      // The exponent stops growing once it has passed 100000, so a very long one cannot overflow
      // the long. It only serves to tell overflow from underflow; from_chars reads the full
      // digits.
      if (exponente < 100000) exponente = exponente * 10 + (texto[i].unicode() - u'0');
    }
    if (expDigitos == 0) return std::nullopt;
    if (expNegativo) exponente = -exponente;
  }
  // Anything left over makes the whole text invalid, such as a second mark, a letter or a blank
  // inside.
  if (i != n) return std::nullopt;
  // All digits are zero, so the exponent cannot matter: "0E999999" is 0, and "-0" comes back
  // without its sign.
  if (!significativo) return 0.0;

  double valor = 0.0;
  const auto [fin, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), valor);
  if (error == std::errc::result_out_of_range) {
    // Which way it left the range: the decimal exponent of the leading digit tells.
    const long magnitud = (enteros > 0 ? enteros - 1 : -(cerosTrasMarca + 1)) + exponente;
    // "1e400" has one whole digit, so the magnitude is 0 + 400 and the value is infinite.
    // "0.001e-400" has two zeros after the mark, so it is -3 - 400 and the value is 0.
    valor = magnitud > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc() || fin != ascii.data() + ascii.size()) {
    return std::nullopt;
  }
  if (valor == 0.0) return 0.0;
  return negativo ? -valor : valor;
}

std::optional<double> LeeNumero(const QString& texto, QChar separadorLocal) {
  const QChar local = separadorLocal == u',' ? QChar(u',') : QChar(u'.');
  QString limpio = texto;
  limpio.replace(SeparadorAjeno(local), local);
  const std::optional<double> valor = LeeNumeroConSeparador(limpio, local);
  // Infinity is a valid result of LeeNumeroConSeparador but not of this function, so its callers
  // only get finite values.
  if (!valor || !std::isfinite(*valor)) return std::nullopt;
  return valor;
}

std::optional<double> LeeNumero(const QString& texto) {
  return LeeNumero(texto, SeparadorDecimal());
}

float Rdecimal(const QString& texto, QChar separadorLocal) {
  const std::optional<double> valor = LeeNumero(texto, separadorLocal);
  // A number too large for a single gives 0 here, whereas Simple would stop at the largest single.
  if (!valor || std::fabs(*valor) > static_cast<double>(std::numeric_limits<float>::max()))
    return 0.0f;
  return static_cast<float>(*valor);
}

float Rdecimal(const QString& texto) { return Rdecimal(texto, SeparadorDecimal()); }

// ---- Number texts ------------------------------------------------------------------------------

QString TextoNumero(double valor, QChar separador) {
  if (!std::isfinite(valor)) return QStringLiteral("0");
  // Fifteen digits drop the residue of binary arithmetic: 0.1 + 0.2 shows as 0.3, while
  // TextoExacto shows 0.30000000000000004.
  return compone(aDecimal(valor, 15), separador);
}

QString TextoNumero(double valor) { return TextoNumero(valor, SeparadorDecimal()); }

QString TextoSimple(float valor, QChar separador) {
  if (!std::isfinite(valor)) return QStringLiteral("0");
  Decimal d = aDecimal(valor, 0);
  // No text of 7 digits reads back as this single: the nearest 7-digit text is what a single
  // shows.
  if (d.digitos.size() > 7) d = aDecimal(valor, 7);
  return compone(d, separador);
}

QString TextoSimple(float valor) { return TextoSimple(valor, SeparadorDecimal()); }

QString TextoExacto(double valor, QChar separador) {
  if (!std::isfinite(valor)) return QStringLiteral("0");
  return compone(aDecimal(valor, 0), separador);
}

// Splits the pattern into prefix, number part and suffix, rounds the value to the decimals the
// number part allows, then pads or trims its digits. 0.256 with "0.0%" is multiplied to 25.6 and
// written as "25.6%".
QString Formato(double valor, const QString& patron, QChar separador) {
  if (!std::isfinite(valor)) valor = 0.0;
  // The number part runs from the first to the last digit placeholder.
  qsizetype primero = -1, ultimo = -1;
  for (qsizetype i = 0; i < patron.size(); ++i) {
    if (patron[i] == u'0' || patron[i] == u'#') {
      if (primero < 0) primero = i;
      ultimo = i;
    }
  }
  if (primero < 0) return patron;  // nothing but literal text
  QString prefijo = patron.left(primero);
  QString sufijo = patron.mid(ultimo + 1);
  // A point just after the last placeholder ("#.") still belongs to the number.
  if (sufijo.startsWith(u'.')) {
    // Moving the point into the number part makes it come out as the local separator instead of a
    // literal point.
    ++ultimo;
    sufijo.remove(0, 1);
  }
  const QString numero = patron.mid(primero, ultimo - primero + 1);
  if (prefijo.contains(u'%') || sufijo.contains(u'%')) valor *= 100.0;

  const qsizetype punto = numero.indexOf(u'.');
  const QString parteEntera = punto < 0 ? numero : numero.left(punto);
  const QString parteDecimal = punto < 0 ? QString() : numero.mid(punto + 1);
  // Only '0' forces a whole digit: 0.5 gives "0.5" with "0.0" but ".5" with "#.0". Whole digits
  // beyond the pattern are never cut, so 123 with "0" stays "123".
  const auto minimoEnteros = static_cast<std::size_t>(parteEntera.count(u'0'));
  int decimales = 0;
  std::size_t minimoDecimales = 0;
  for (const QChar c : parteDecimal) {
    if (c == u'0' || c == u'#') ++decimales;
    // The last '0' decides how many decimals must stay: "0.0#" allows two and requires one, so 1.5
    // gives "1.5" and 1.25 gives "1.25".
    if (c == u'0') minimoDecimales = static_cast<std::size_t>(decimales);
  }

  Decimal d = aDecimal(valor, 15);
  // The false picks halves away from zero, so 2.5 with "0" gives 3, where Redondea gives 2.
  redondeaDecimal(d, decimales, false);
  std::string enteros, fraccion;
  partes(d, enteros, fraccion);
  if (enteros.size() < minimoEnteros) enteros.insert(0, minimoEnteros - enteros.size(), '0');
  // Rounding left at most this many decimals, so the resize only adds zeros; the loop after it
  // takes back those that only a '#' asked for.
  fraccion.resize(static_cast<std::size_t>(decimales), '0');
  while (fraccion.size() > minimoDecimales && fraccion.back() == '0') fraccion.pop_back();

  QString texto;
  // The minus goes in front of the prefix. redondeaDecimal has already cleared it for a value that
  // rounded to zero, so -0.04 with "0.0" gives "0.0".
  if (d.negativo) texto += u'-';
  texto += prefijo;
  texto += QString::fromLatin1(enteros.c_str());
  // The mark depends on the pattern, not on the digits left: 3 with "0.#" is written with a mark
  // and nothing after it.
  if (punto >= 0) {
    texto += separador;
    texto += QString::fromLatin1(fraccion.c_str());
  }
  texto += sufijo;
  return texto;
}

QString Formato(double valor, const QString& patron) {
  return Formato(valor, patron, SeparadorDecimal());
}

}  // namespace veq
