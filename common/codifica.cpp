#include "common/codifica.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <random>

#include "common/cp1252.h"

#ifndef VEQ_CODIGO_MAESTRO
#error "VEQ_CODIGO_MAESTRO must be set by the build (common/CMakeLists.txt)"
#endif
#ifndef VEQ_CLAVE_ADMIN_DEFECTO
#error "VEQ_CLAVE_ADMIN_DEFECTO must be set by the build (common/CMakeLists.txt)"
#endif
static_assert(sizeof(VEQ_CODIGO_MAESTRO) == 5, "the master code has four characters");
static_assert(sizeof(VEQ_CLAVE_ADMIN_DEFECTO) == 5, "the administrator code has four characters");

namespace veq {

namespace {

// The shifts, applied in turn. Each is at least 3, so the lowest printable code (32, a blank)
// never lands on 34, the quote that a stored text cannot hold. Only 3 and 4: any shift k takes
// code 127 - k to 127 (DEL), which no data file may hold, and with 3 and 4 those codes are '|'
// and '{', never a letter or a digit of a name, an ID or an access code.
constexpr std::array<int, 4> kDesplazamientos = {3, 4, 4, 3};
constexpr int kLimiteCodifica = 190;    // scrambled codes above this go back by 10
constexpr int kLimiteDecodifica = 180;  // unscrambled codes above this go forward by 10
constexpr int kVuelta = 10;

// The marker of position p is the character of the digit p raised by this offset ('H' to 'K').
constexpr int kDesplazamientoMarca = 22;
constexpr int kPosicionMinima = 2;
constexpr int kPosicionMaxima = 5;
constexpr int kRellenoDesde = 45;  // '-': after the comma, so no filler is a separator or a quote
constexpr int kRellenoHasta = 126;  // '~'

int CodigoDe(QChar c) {
  const QByteArray byte = CodificaCp1252(QString(c));
  return static_cast<unsigned char>(byte.at(0));
}

QChar CaracterDe(int codigo) {
  return DecodificaCp1252(QByteArray(1, static_cast<char>(codigo))).at(0);
}

int Desplazamiento(qsizetype lugar) {
  return kDesplazamientos[static_cast<std::size_t>(lugar % 4)];
}

}  // namespace

QString CodificaTexto(const QString& texto) {
  QString salida(texto.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < texto.size(); ++i) {
    int s = CodigoDe(texto[i]) + Desplazamiento(i);
    if (s > kLimiteCodifica) s -= kVuelta;
    salida[i] = CaracterDe(s);
  }
  return salida;
}

QString DecodificaTexto(const QString& texto) {
  QString salida(texto.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < texto.size(); ++i) {
    int d = CodigoDe(texto[i]) - Desplazamiento(i);
    if (d > kLimiteDecodifica) d += kVuelta;
    // Below 0 cannot come from CodificaTexto either: a damaged text, shown as a blank rather
    // than failing the whole store.
    salida[i] = (d >= 0 && d <= 255) ? CaracterDe(d) : QChar(u' ');
  }
  return salida;
}

bool TextoCodificable(const QString& texto) {
  for (const QChar c : texto) {
    if (!RepresentableEnCp1252(QString(c))) return false;
    const int codigo = CodigoDe(c);
    if (codigo < 32 || codigo == 127) return false;
    // Bytes the code page leaves undefined: nobody types them.
    if (codigo == 0x81 || codigo == 0x8D || codigo == 0x8F || codigo == 0x90 || codigo == 0x9D)
      return false;
    if (codigo > kLimiteDecodifica && codigo <= kLimiteCodifica) return false;
  }
  // '|' or '{' at a place whose shift makes them DEL.
  return !CodificaTexto(texto).contains(QChar(0x7F));
}

QString OcultaClave(const QString& codigo, const SorteoEntero& sorteo) {
  // Kept in range whatever the draw returns: a wrong position would write past the text.
  const int p = std::clamp(sorteo(kPosicionMinima, kPosicionMaxima), kPosicionMinima, kPosicionMaxima);
  QString oculta;
  oculta.reserve(LargoClaveOculta);
  oculta.append(CaracterDe('0' + p + kDesplazamientoMarca));
  for (int i = 1; i < LargoClaveOculta; ++i) oculta.append(CaracterDe(sorteo(kRellenoDesde, kRellenoHasta)));
  const QString codificado = CodificaTexto(codigo.left(4));
  for (qsizetype i = 0; i < codificado.size(); ++i) oculta[p - 1 + i] = codificado[i];
  return oculta;
}

QString OcultaClave(const QString& codigo) {
  // One generator for the process: seeding from the clock at every call, as the old programs
  // did, gave the same hidden text to two codes hidden within one tick.
  static std::mt19937 generador{std::random_device{}()};
  return OcultaClave(codigo, [](int desde, int hasta) {
    return std::uniform_int_distribution<int>(desde, hasta)(generador);
  });
}

std::optional<QString> ExtraeClave(const QString& oculta) {
  if (oculta.isEmpty()) return std::nullopt;
  const int p = CodigoDe(oculta[0]) - kDesplazamientoMarca - '0';
  if (p < kPosicionMinima || p > kPosicionMaxima) return std::nullopt;
  if (oculta.size() < p + 3) return std::nullopt;
  return DecodificaTexto(oculta.mid(p - 1, 4));
}

QString CodigoMaestro() { return QStringLiteral(VEQ_CODIGO_MAESTRO); }

bool EsCodigoMaestro(const QString& texto) { return texto == CodigoMaestro(); }

QString ClaveAdministradorDefecto() { return QStringLiteral(VEQ_CLAVE_ADMIN_DEFECTO); }

}  // namespace veq
