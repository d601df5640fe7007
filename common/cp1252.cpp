#include "common/cp1252.h"

#include <array>

namespace veq {

namespace {

// 0x80..0x9F; the undefined bytes keep their own number (a C1 control character).
constexpr std::array<char16_t, 32> kAlto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte for a character, or -1 when the code page has none.
int byteDe(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i)
    if (kAlto[static_cast<std::size_t>(i)] == c) return 0x80 + i;
  return -1;
}

}  // namespace

QString DecodificaCp1252(const QByteArray& bytes) {
  QString texto(bytes.size(), Qt::Uninitialized);
  QChar* destino = texto.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    destino[i] = QChar(b >= 0x80 && b < 0xA0 ? kAlto[b - 0x80] : char16_t(b));
  }
  return texto;
}

QByteArray CodificaCp1252(const QString& texto, bool* perdido) {
  QByteArray bytes;
  bytes.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const char16_t c = texto[i].unicode();
    int b = byteDe(c);
    if (b < 0) {
      b = '?';
      if (perdido) *perdido = true;
      // A character outside the basic plane is one character, so one '?'.
      if (QChar::isHighSurrogate(c) && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) ++i;
    }
    bytes.append(static_cast<char>(b));
  }
  return bytes;
}

bool RepresentableEnCp1252(const QString& texto) {
  for (const QChar c : texto)
    if (byteDe(c.unicode()) < 0) return false;
  return true;
}

}  // namespace veq
