#include "platform/fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <gtest/gtest.h>

using platform::FontSpec;
using platform::GlyphSet;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Dark pixels left by drawing the text in black on white.
int inkOf(const QFont& font, const QString& text) {
  QImage img(200, 80, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QPointF(4, 60), text);
  p.end();
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 128;
  return n;
}

// Whether the face the text would be drawn in (or its fallback) has every character.
bool drawable(const QFont& font, const QString& text) {
  const QFontMetrics fm(font);
  for (char32_t c : text.toUcs4())
    if (!fm.inFontUcs4(c)) return false;
  return true;
}

}  // namespace

TEST(Fonts, DesignFacesResolveToInstalledMetricTwins) {
  struct Case {
    const char* design;
    const char* family;
  };
  const Case cases[] = {
      {"Arial", "Liberation Sans"},          {"ARIAL", "Liberation Sans"},
      {" Tahoma ", "Liberation Sans"},       {"MS Sans Serif", "Liberation Sans"},
      {"Microsoft Sans Serif", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
      {"Lucida Console", "Liberation Mono"}, {"Symbol", "DejaVu Sans"},
      {"Wingdings", "DejaVu Sans"},          {"Wingdings 2", "DejaVu Sans"},
      {"Verdana", "DejaVu Sans"},            {"Arial Narrow", "Liberation Sans"},
      {"Some Face Nobody Has", "Liberation Sans"},
  };
  for (const Case& k : cases) {
    const QString family = platform::resolveFamily(QString::fromLatin1(k.design));
    if (QString::fromLatin1(k.design) == QLatin1String("Arial Narrow"))
      EXPECT_TRUE(family.startsWith(QLatin1String("Liberation Sans"))) << k.design;
    else
      EXPECT_EQ(family, QString::fromLatin1(k.family)) << k.design;
    // The face is really there: the font database gives us the family we asked for.
    const QFontInfo info(platform::makeFont({QString::fromLatin1(k.design), 10}));
    EXPECT_EQ(info.family(), family) << k.design;
  }
}

TEST(Fonts, SizesArePointsAtTwentyTwipsAPoint) {
  struct Case {
    double points;
    int pixels;
  };
  for (const Case& k : {Case{8.25, 11}, Case{8, 11}, Case{9, 12}, Case{10, 13}, Case{12, 16},
                        Case{14, 19}, Case{15.75, 21}, Case{72, 96}, Case{0, 1}}) {
    EXPECT_EQ(platform::pixelSizeForPoints(k.points), k.pixels) << k.points;
  }
  const QFont f = platform::makeFont({QStringLiteral("Arial"), 14, true, true, true});
  EXPECT_EQ(f.pixelSize(), 19);
  EXPECT_TRUE(f.bold());
  EXPECT_TRUE(f.italic());
  EXPECT_TRUE(f.underline());
  EXPECT_EQ(f.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
  EXPECT_EQ(platform::makeFont({}, true).styleStrategy() & QFont::NoAntialias, 0);
  // Arial's stand-in keeps Arial's widths: "Hola" is 4212/2048 em in Arial, 33 pixels at 12 pt.
  const QFontMetrics fm(platform::makeFont({QStringLiteral("Arial"), 12}));
  EXPECT_NEAR(fm.horizontalAdvance(QStringLiteral("Hola")), 33, 2);
}

TEST(Fonts, SymbolLettersAreGreek) {
  EXPECT_EQ(platform::glyphSetOf(QStringLiteral("symbol")), GlyphSet::Symbol);
  EXPECT_EQ(platform::glyphSetOf(QStringLiteral("Wingdings")), GlyphSet::Wingdings);
  EXPECT_EQ(platform::glyphSetOf(QStringLiteral("Wingdings 2")), GlyphSet::Wingdings2);
  EXPECT_EQ(platform::glyphSetOf(QStringLiteral("Arial")), GlyphSet::Text);

  const QString latin = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(platform::mapGlyphs(QStringLiteral("Symbol"), latin), u("αβχδεφγηιϕκλμνοπθρστυϖωξψζ"));
  EXPECT_EQ(platform::mapGlyphs(QStringLiteral("Symbol"), latin.toUpper()),
            u("ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ"));
  // The stored names of the syntonic swatches, and the letters that stay as they are.
  struct Case {
    const char* stored;
    const char* shown;
  };
  for (const Case& k : {Case{"aw", "αω"}, Case{"mq", "μθ"}, Case{"pu", "πυ"}, Case{"l", "λ"},
                        Case{"D", "Δ"}, Case{"S", "Σ"}, Case{"N", "Ν"}, Case{"10 + 3", "10 + 3"},
                        Case{"\xc2\xb0\xc2\xb1", "°±"}}) {
    EXPECT_EQ(platform::mapGlyphs(QStringLiteral("Symbol"), u(k.stored)), u(k.shown)) << k.stored;
  }
  // Text faces are never touched.
  EXPECT_EQ(platform::mapGlyphs(QStringLiteral("Arial"), QStringLiteral("abc")), QStringLiteral("abc"));
}

TEST(Fonts, WingdingsCodesArePictures) {
  struct Case {
    unsigned code;
    char32_t glyph;
  };
  const Case cases[] = {
      {254, 0x2611},  // ticked box
      {253, 0x2612},  // crossed box
      {168, 0x25FB},  // empty box
      {'l', 0x25CF},  // the dot of the code boxes
      {'T', 0x2744},
      {252, 0x2713},  // tick
      {183, 0x1F550}, // one o'clock
      {194, 0x1F55B}, // twelve o'clock
      {0x80, 0x24EA}, // circled zero
      {0x8C, 0x2776},
  };
  for (const Case& k : cases)
    EXPECT_EQ(platform::symbolGlyph(GlyphSet::Wingdings, static_cast<unsigned char>(k.code)), k.glyph)
        << k.code;
  // The twelve clock faces follow one another.
  for (unsigned c = 183; c <= 194; ++c)
    EXPECT_EQ(platform::symbolGlyph(GlyphSet::Wingdings, static_cast<unsigned char>(c)), 0x1F550u + (c - 183));

  // A caption as read from a file: its characters are Windows-1252, so code 0x80 arrives as
  // the euro sign and still means circled zero.
  EXPECT_EQ(platform::mapGlyphs(QStringLiteral("Wingdings"), QString(QChar(0x20AC))), QString(QChar(0x24EA)));
  EXPECT_EQ(platform::mapGlyphs(QStringLiteral("Wingdings"), QString(QChar(254))), QString(QChar(0x2611)));
  const char32_t clock = 0x1F550;
  EXPECT_EQ(platform::mapGlyphs(QStringLiteral("Wingdings"), QString(QChar(183))), QString::fromUcs4(&clock, 1));
  // Characters outside the code page pass through.
  EXPECT_EQ(platform::mapGlyphs(QStringLiteral("Wingdings"), u("✓")), u("✓"));
  EXPECT_EQ(platform::mapGlyphs(QStringLiteral("Wingdings 2"), QStringLiteral("P")), u("✓"));
}

TEST(Fonts, MappedCaptionsRenderWithRealGlyphs) {
  // Each caption the windows show in a symbol face must come out as ink, not as empty boxes.
  struct Case {
    const char* face;
    QString caption;
  };
  const Case cases[] = {
      {"Symbol", QStringLiteral("adqpwulm")},
      {"Symbol", QStringLiteral("DSN")},
      {"Wingdings", QString(QChar(254))},
      {"Wingdings", QString(QChar(168))},
      {"Wingdings", QStringLiteral("l")},
      {"Wingdings", QStringLiteral("T")},
      {"Wingdings 2", QStringLiteral("P")},
  };
  for (const Case& k : cases) {
    const QString face = QString::fromLatin1(k.face);
    const QFont font = platform::makeFont({face, 20});
    const QString shown = platform::mapGlyphs(face, k.caption);
    EXPECT_TRUE(drawable(font, shown)) << k.face << " " << k.caption.toStdString();
    EXPECT_GT(inkOf(font, shown), 10) << k.face << " " << k.caption.toStdString();
  }
  // The ticked and the empty box look different.
  const QFont w = platform::makeFont({QStringLiteral("Wingdings"), 20});
  EXPECT_NE(inkOf(w, platform::mapGlyphs(GlyphSet::Wingdings, QString(QChar(254)))),
            inkOf(w, platform::mapGlyphs(GlyphSet::Wingdings, QString(QChar(168)))));
}

TEST(Fonts, ClockFacesNeedAFaceThatHasThem) {
  // The clock faces are outside DejaVu Sans; they show when some installed face (for example
  // Symbola) has them, through font fallback.
  const QFont font = platform::makeFont({QStringLiteral("Wingdings"), 20});
  const QString clocks = platform::mapGlyphs(GlyphSet::Wingdings, QString(QChar(183)) + QChar(194));
  if (!drawable(font, clocks)) GTEST_SKIP() << "no installed face has the clock faces";
  EXPECT_GT(inkOf(font, clocks.left(2)), 10);
  EXPECT_NE(inkOf(font, clocks.left(2)), inkOf(font, clocks.mid(2)));
}
