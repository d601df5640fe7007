#include "common/numeros.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace veq {

double Redondea(double valor) {
  if (!std::isfinite(valor)) return valor;
  const double abajo = std::floor(valor);
  const double resto = valor - abajo;
  if (resto < 0.5) return abajo;
  if (resto > 0.5) return abajo + 1.0;
  return std::fmod(abajo, 2.0) == 0.0 ? abajo : abajo + 1.0;
}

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
  int enteros = 0;           // significant digits in front of the mark
  bool significativo = false;
  bool marca = false;
  int cerosTrasMarca = 0;    // zeros after the mark before the first significant digit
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
      if (exponente < 100000) exponente = exponente * 10 + (texto[i].unicode() - u'0');
    }
    if (expDigitos == 0) return std::nullopt;
    if (expNegativo) exponente = -exponente;
  }
  if (i != n) return std::nullopt;
  if (!significativo) return negativo ? -0.0 : 0.0;

  double valor = 0.0;
  const auto [fin, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), valor);
  if (error == std::errc::result_out_of_range) {
    // Which way it left the range: the decimal exponent of the leading digit tells.
    const long magnitud = (enteros > 0 ? enteros - 1 : -(cerosTrasMarca + 1)) + exponente;
    valor = magnitud > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc() || fin != ascii.data() + ascii.size()) {
    return std::nullopt;
  }
  return negativo ? -valor : valor;
}

}  // namespace veq
