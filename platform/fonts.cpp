#include "platform/fonts.h"

#include <array>
#include <cmath>

namespace platform {

namespace {

struct FaceRule {
  const char* designName;  // lower case
  const char* family;
};

// Metric-compatible stand-ins: Liberation Sans has Arial's widths, Liberation Serif Times New
// Roman's, Liberation Mono Courier New's. Tahoma, MS Sans Serif, Verdana and the rest have no
// metric twin installed; Liberation Sans is the nearest in width among what we ship.
constexpr std::array kFaces{
    FaceRule{"arial", "Liberation Sans"},
    FaceRule{"arial narrow", "Liberation Sans Narrow"},
    FaceRule{"helvetica", "Liberation Sans"},
    FaceRule{"tahoma", "Liberation Sans"},
    FaceRule{"verdana", "DejaVu Sans"},
    FaceRule{"ms sans serif", "Liberation Sans"},
    FaceRule{"microsoft sans serif", "Liberation Sans"},
    FaceRule{"lucida sans", "DejaVu Sans"},
    FaceRule{"comic sans ms", "DejaVu Sans"},
    FaceRule{"times new roman", "Liberation Serif"},
    FaceRule{"times", "Liberation Serif"},
    FaceRule{"georgia", "DejaVu Serif"},
    FaceRule{"century", "Liberation Serif"},
    FaceRule{"book antiqua", "Liberation Serif"},
    FaceRule{"sylfaen", "Liberation Serif"},
    FaceRule{"ms serif", "Liberation Serif"},
    FaceRule{"courier new", "Liberation Mono"},
    FaceRule{"courier", "Liberation Mono"},
    FaceRule{"lucida console", "Liberation Mono"},
    FaceRule{"symbol", "DejaVu Sans"},
    FaceRule{"wingdings", "DejaVu Sans"},
    FaceRule{"wingdings 2", "DejaVu Sans"},
    FaceRule{"liberation sans", "Liberation Sans"},
    FaceRule{"liberation serif", "Liberation Serif"},
    FaceRule{"liberation mono", "Liberation Mono"},
    FaceRule{"dejavu sans", "DejaVu Sans"},
    FaceRule{"dejavu serif", "DejaVu Serif"},
    FaceRule{"dejavu sans mono", "DejaVu Sans Mono"},
};

// clang-format off
// Symbol: codes 0x20..0x7E. Latin letters are the Greek letters they stand for; the rest are
// mathematical signs. Codes that Symbol keeps as ASCII map to themselves.
constexpr std::array<char32_t, 95> kSymbolLow{
  U' ', U'!', U'\u2200', U'#', U'\u2203', U'%', U'&', U'\u220B', U'(', U')', U'\u2217', U'+', U',', U'\u2212', U'.', U'/',
  U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
  U'\u2245', U'\u0391', U'\u0392', U'\u03A7', U'\u0394', U'\u0395', U'\u03A6', U'\u0393', U'\u0397', U'\u0399', U'\u03D1', U'\u039A', U'\u039B', U'\u039C', U'\u039D', U'\u039F',
  U'\u03A0', U'\u0398', U'\u03A1', U'\u03A3', U'\u03A4', U'\u03A5', U'\u03C2', U'\u03A9', U'\u039E', U'\u03A8', U'\u0396', U'[', U'\u2234', U']', U'\u22A5', U'_',
  U'\u203E', U'\u03B1', U'\u03B2', U'\u03C7', U'\u03B4', U'\u03B5', U'\u03C6', U'\u03B3', U'\u03B7', U'\u03B9', U'\u03D5', U'\u03BA', U'\u03BB', U'\u03BC', U'\u03BD', U'\u03BF',
  U'\u03C0', U'\u03B8', U'\u03C1', U'\u03C3', U'\u03C4', U'\u03C5', U'\u03D6', U'\u03C9', U'\u03BE', U'\u03C8', U'\u03B6', U'{', U'|', U'}', U'\u223C',
};
// Symbol: codes 0xA0..0xFF.
constexpr std::array<char32_t, 96> kSymbolHigh{
  U'\u20AC', U'\u03D2', U'\u2032', U'\u2264', U'\u2044', U'\u221E', U'\u0192', U'\u2663', U'\u2666', U'\u2665', U'\u2660', U'\u2194', U'\u2190', U'\u2191', U'\u2192', U'\u2193',
  U'\u00B0', U'\u00B1', U'\u2033', U'\u2265', U'\u00D7', U'\u221D', U'\u2202', U'\u2022', U'\u00F7', U'\u2260', U'\u2261', U'\u2248', U'\u2026', U'\u23D0', U'\u23AF', U'\u21B5',
  U'\u2135', U'\u2111', U'\u211C', U'\u2118', U'\u2297', U'\u2295', U'\u2205', U'\u2229', U'\u222A', U'\u2283', U'\u2287', U'\u2284', U'\u2282', U'\u2286', U'\u2208', U'\u2209',
  U'\u2220', U'\u2207', U'\u00AE', U'\u00A9', U'\u2122', U'\u220F', U'\u221A', U'\u22C5', U'\u00AC', U'\u2227', U'\u2228', U'\u21D4', U'\u21D0', U'\u21D1', U'\u21D2', U'\u21D3',
  U'\u25CA', U'\u2329', U'\u00AE', U'\u00A9', U'\u2122', U'\u2211', U'\u239B', U'\u239C', U'\u239D', U'\u23A1', U'\u23A2', U'\u23A3', U'\u23A7', U'\u23A8', U'\u23A9', U'\u23AA',
  0, U'\u232A', U'\u222B', U'\u2320', U'\u23AE', U'\u2321', U'\u239E', U'\u239F', U'\u23A0', U'\u23A4', U'\u23A5', U'\u23A6', U'\u23AB', U'\u23AC', U'\u23AD', 0,
};
// clang-format on

}  // namespace

QString resolveFamily(const QString& designName) {
  const QString key = designName.trimmed().toLower();
  for (const FaceRule& rule : kFaces)
    if (key == QLatin1String(rule.designName)) return QString::fromLatin1(rule.family);
  return QStringLiteral("Liberation Sans");
}

GlyphSet glyphSetOf(const QString& designName) {
  const QString key = designName.trimmed().toLower();
  if (key == QLatin1String("symbol")) return GlyphSet::Symbol;
  if (key == QLatin1String("wingdings")) return GlyphSet::Wingdings;
  if (key == QLatin1String("wingdings 2")) return GlyphSet::Wingdings2;
  return GlyphSet::Text;
}

int pixelSizeForPoints(double points) {
  const int px = int(std::lround(points * 20.0 / 15.0));
  return px < 1 ? 1 : px;
}

QFont makeFont(const FontSpec& spec, bool antialias) {
  QFont f(resolveFamily(spec.name));
  f.setPixelSize(pixelSizeForPoints(spec.points));
  f.setBold(spec.bold);
  f.setItalic(spec.italic);
  f.setUnderline(spec.underline);
  f.setStrikeOut(spec.strikeout);
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(antialias ? QFont::PreferDefault : QFont::NoAntialias);
  return f;
}

char32_t symbolGlyph(GlyphSet set, unsigned char code) {
  switch (set) {
    case GlyphSet::Text: return code;
    case GlyphSet::Symbol:
      if (code >= 0x20 && code <= 0x7E) return kSymbolLow[code - 0x20];
      if (code >= 0xA0) return kSymbolHigh[code - 0xA0];
      return 0;
    case GlyphSet::Wingdings:
    case GlyphSet::Wingdings2: return 0;
  }
  return 0;
}

QString mapGlyphs(GlyphSet set, const QString& text) {
  if (set == GlyphSet::Text) return text;
  QString out;
  out.reserve(text.size());
  for (QChar ch : text) {
    const char32_t u = ch.unicode();
    if (u > 0xFF) {
      out += ch;
      continue;
    }
    const char32_t g = symbolGlyph(set, static_cast<unsigned char>(u));
    if (g == 0)
      out += ch;
    else
      out += QString::fromUcs4(&g, 1);
  }
  return out;
}

}  // namespace platform
