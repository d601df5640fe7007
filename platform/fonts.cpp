#include "platform/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <array>
#include <cmath>

namespace platform {

namespace {

struct FaceRule {
  const char* designName;  // lower case
  const char* families;    // installed stand-ins, best first, separated by '|'
};

// Metric-compatible stand-ins: Liberation Sans has Arial's widths, Liberation Serif Times New
// Roman's, Liberation Mono Courier New's. Tahoma, MS Sans Serif and the other sans faces have
// no metric twin installed; Liberation Sans is the nearest in width among what we ship.
constexpr std::array kFaces{
    FaceRule{"arial", "Liberation Sans"},
    FaceRule{"arial narrow", "Liberation Sans Narrow|Liberation Sans"},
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
    // The symbol faces are drawn as Unicode text; DejaVu Sans has the Greek letters, ticks,
    // boxes and arrows. Characters it lacks (the clock faces) come from whatever installed face
    // has them, through the usual font fallback.
    FaceRule{"symbol", "DejaVu Sans"},
    FaceRule{"wingdings", "DejaVu Sans"},
    FaceRule{"wingdings 2", "DejaVu Sans"},
    FaceRule{"liberation sans", "Liberation Sans"},
    FaceRule{"liberation sans narrow", "Liberation Sans Narrow|Liberation Sans"},
    FaceRule{"liberation serif", "Liberation Serif"},
    FaceRule{"liberation mono", "Liberation Mono"},
    FaceRule{"dejavu sans", "DejaVu Sans"},
    FaceRule{"dejavu serif", "DejaVu Serif"},
    FaceRule{"dejavu sans mono", "DejaVu Sans Mono"},
};

// Windows-1252 bytes 0x80..0x9F as the file codec reads them; a caption read from a file holds
// these characters where the symbol table has codes 0x80..0x9F.
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The code (byte) a caption character stands for; -1 when it is not a Windows-1252 character.
int codeOf(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (size_t i = 0; i < kCp1252High.size(); ++i)
    if (kCp1252High[i] == u) return int(0x80 + i);
  return -1;
}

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
// Wingdings: codes 0x20..0xFF. Where the Unicode picture is outside what DejaVu Sans draws, the
// nearest picture it has stands in (a pencil for the pencil, the telephone for the telephone).
constexpr std::array<char32_t, 224> kWingdings{
  // 0x20
  U' ', 0x270F, 0x2702, 0x2701, 0x1F453, 0x1F56D, 0x1F56E, 0x1F56F, 0x260E, 0x2706, 0x2709, 0x1F583, 0x1F4EA, 0x1F4EB, 0x1F4EC, 0x1F4ED,
  // 0x30
  0x1F4C1, 0x1F4C2, 0x1F4C4, 0x1F5CF, 0x1F5D0, 0x1F5C4, 0x231B, 0x1F5AE, 0x1F5B0, 0x1F5B2, 0x1F5B3, 0x1F5B4, 0x1F5AB, 0x1F5AC, 0x2707, 0x270D,
  // 0x40
  0x1F58E, 0x270C, 0x1F44C, 0x1F44D, 0x1F44E, 0x261C, 0x261E, 0x261D, 0x261F, 0x270B, 0x263A, 0x1F610, 0x2639, 0x1F4A3, 0x2620, 0x2690,
  // 0x50
  0x2691, 0x2708, 0x263C, 0x1F4A7, 0x2744, 0x271D, 0x271E, 0x271F, 0x2720, 0x2721, 0x262A, 0x262F, 0x0950, 0x2638, 0x2648, 0x2649,
  // 0x60
  0x264A, 0x264B, 0x264C, 0x264D, 0x264E, 0x264F, 0x2650, 0x2651, 0x2652, 0x2653, 0x1F670, 0x1F675, 0x25CF, 0x274D, 0x25A0, 0x25A1,
  // 0x70
  0x1F790, 0x2751, 0x2752, 0x2B27, 0x29EB, 0x25C6, 0x2756, 0x2B25, 0x2327, 0x2BB9, 0x2318, 0x2740, 0x273F, 0x201C, 0x201D, 0,
  // 0x80
  0x24EA, 0x2460, 0x2461, 0x2462, 0x2463, 0x2464, 0x2465, 0x2466, 0x2467, 0x2468, 0x2469, 0x24FF, 0x2776, 0x2777, 0x2778, 0x2779,
  // 0x90
  0x277A, 0x277B, 0x277C, 0x277D, 0x277E, 0x277F, 0x1F662, 0x1F663, 0x1F660, 0x1F661, 0x1F666, 0x1F667, 0x1F664, 0x1F665, 0x00B7, 0x2022,
  // 0xA0
  0x25AA, 0x25CB, 0x25EF, 0x1F788, 0x25C9, 0x25CE, 0x1F53F, 0x25AA, 0x25FB, 0x1F7C2, 0x2726, 0x2605, 0x2736, 0x2734, 0x2739, 0x2735,
  // 0xB0: then the clock faces, one o'clock (0xB7) to twelve o'clock (0xC2)
  0x2BD0, 0x2316, 0x27E1, 0x2311, 0x2BD1, 0x272A, 0x2730, 0x1F550, 0x1F551, 0x1F552, 0x1F553, 0x1F554, 0x1F555, 0x1F556, 0x1F557, 0x1F558,
  // 0xC0
  0x1F559, 0x1F55A, 0x1F55B, 0x2BB0, 0x2BB1, 0x2BB2, 0x2BB3, 0x2BB4, 0x2BB5, 0x2BB6, 0x2BB7, 0x1F66A, 0x1F66B, 0x1F655, 0x1F654, 0x1F657,
  // 0xD0
  0x1F656, 0x1F650, 0x1F651, 0x1F653, 0x1F652, 0x232B, 0x2326, 0x2B98, 0x2B9A, 0x2B99, 0x2B9B, 0x2B88, 0x2B8A, 0x2B89, 0x2B8B, 0x2190,
  // 0xE0
  0x2192, 0x2191, 0x2193, 0x2196, 0x2197, 0x2199, 0x2198, 0x2B05, 0x27A1, 0x2B06, 0x2B07, 0x2B09, 0x2B08, 0x2B0B, 0x2B0A, 0x21E6,
  // 0xF0: ... the ballot boxes: 0xFD crossed, 0xFE ticked
  0x21E8, 0x21E7, 0x21E9, 0x2B04, 0x21F3, 0x2B00, 0x2B01, 0x2B03, 0x2B02, 0x25AD, 0x25AB, 0x2717, 0x2713, 0x2612, 0x2611, 0x229E,
};

struct CodeGlyph {
  unsigned char code;
  char32_t glyph;
};

// Wingdings 2: only the ticks and boxes the windows use; other codes are shown as they are.
constexpr std::array kWingdings2{
    CodeGlyph{0x4F, 0x2717},  // O: a cross
    CodeGlyph{0x50, 0x2713},  // P: a tick
    CodeGlyph{0x52, 0x2611},  // R: a ticked box
    CodeGlyph{0x54, 0x2612},  // T: a crossed box
    CodeGlyph{0xA3, 0x2610},  // an empty box
};
// clang-format on

}  // namespace

QString resolveFamily(const QString& designName) {
  const QString key = designName.trimmed().toLower();
  for (const FaceRule& rule : kFaces) {
    if (key != QLatin1String(rule.designName)) continue;
    const QStringList families = QString::fromLatin1(rule.families).split(QLatin1Char('|'));
    // The font database needs a GUI application; without one the first choice stands.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
      for (const QString& family : families)
        if (QFontDatabase::hasFamily(family)) return family;
    }
    return families.back();
  }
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

QFont makeFont(const FontSpec& font, bool antialias) {
  QFont f(resolveFamily(font.name));
  f.setPixelSize(pixelSizeForPoints(font.points));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeout);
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
    case GlyphSet::Wingdings: return code >= 0x20 ? kWingdings[code - 0x20] : 0;
    case GlyphSet::Wingdings2:
      for (const CodeGlyph& g : kWingdings2)
        if (g.code == code) return g.glyph;
      return 0;
  }
  return 0;
}

QString mapGlyphs(GlyphSet set, const QString& text) {
  if (set == GlyphSet::Text) return text;
  QString out;
  out.reserve(text.size());
  for (QChar ch : text) {
    const int code = codeOf(ch.unicode());
    if (code < 0) {
      out += ch;
      continue;
    }
    const char32_t g = symbolGlyph(set, static_cast<unsigned char>(code));
    if (g == 0)
      out += ch;
    else
      out += QString::fromUcs4(&g, 1);
  }
  return out;
}

}  // namespace platform
