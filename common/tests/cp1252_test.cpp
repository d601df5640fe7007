/*
 * Converts between Windows-1252 bytes and QString in both directions and checks that loss is
 * reported. The full byte range must round trip, a table pins single characters, and text outside
 * the code page must turn into question marks, with the `lost` flag and RepresentableEnCp1252
 * agreeing.
 */
#include "common/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteRoundTrips) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  const QString text = veq::DecodificaCp1252(all);
  ASSERT_EQ(text.size(), 256);
  bool lost = false;
  EXPECT_EQ(veq::CodificaCp1252(text, &lost), all);
  EXPECT_FALSE(lost);
  EXPECT_TRUE(veq::RepresentableEnCp1252(text));
}

TEST(Cp1252, KnownCharacters) {
  struct Case {
    unsigned char byte;
    char16_t character;
  };
  // A round trip alone would also pass with two bytes swapped in both directions, so these pairs
  // pin the actual characters.
  const Case cases[] = {
      {0x41, u'A'},     {0x80, u'\u20AC'}, {0x85, u'\u2026'}, {0x95, u'\u2022'},  // €, …, •
      {0x96, u'\u2013'}, {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, {0xBA, u'\u00BA'},  // º
      {0xD1, u'\u00D1'}, {0xE1, u'\u00E1'}, {0xFF, u'\u00FF'},                     // Ñ, á, ÿ
      // The five bytes the code page leaves undefined keep their own number.
      {0x81, u'\u0081'}, {0x8D, u'\u008D'}, {0x8F, u'\u008F'}, {0x90, u'\u0090'}, {0x9D, u'\u009D'},
  };
  for (const Case& c : cases) {
    const QByteArray byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(veq::DecodificaCp1252(byte), QString(QChar(c.character))) << int(c.byte);
    EXPECT_EQ(veq::CodificaCp1252(QString(QChar(c.character))), byte) << int(c.byte);
  }
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeAQuestionMark) {
  struct Case {
    QString text;
    QByteArray bytes;
  };
  // The character outside the BMP takes two QChars, so four units become three bytes: output
  // length can differ from input length.
  const Case cases[] = {
      {QStringLiteral("a\u0080b"), "a?b"},      // a C1 control the code page gives to €
      {QStringLiteral("\u4E2D\u6587"), "??"},
      {QString::fromUtf8("x\xF0\x9F\x98\x80y"), "x?y"},  // one character outside the BMP, one '?'
      {QStringLiteral("\u0152uvre"), "\x8C" "uvre"},
  };
  for (const Case& c : cases) {
    bool lost = false;
    EXPECT_EQ(veq::CodificaCp1252(c.text, &lost), c.bytes);
    // Loss is deduced from a '?' in the expected bytes, so no case here may contain a real
    // question mark.
    EXPECT_EQ(lost, c.bytes.contains('?'));
    EXPECT_EQ(veq::RepresentableEnCp1252(c.text), !c.bytes.contains('?'));
  }
  bool lost = true;
  veq::CodificaCp1252(QStringLiteral("plain"), &lost);
  EXPECT_TRUE(lost);  // never set back to false
}

}  // namespace
