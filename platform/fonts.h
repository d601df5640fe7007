#pragma once
// Fonts as the screens name them. The windows were laid out with Windows faces (Arial, Tahoma,
// MS Sans Serif, Courier New, Times New Roman, ...); we draw them with installed faces of the
// same metrics (Liberation Sans / Serif / Mono) so captions keep their widths. The symbol faces
// (Symbol, Wingdings, Wingdings 2) are not fonts of letters at all: their byte codes stand for
// Greek letters, ticks, arrows, clock faces... We turn those codes into the Unicode characters
// they show and draw them with a face that has them (DejaVu Sans).

#include <QFont>
#include <QString>

namespace platform {

// How the characters of a caption are to be read.
enum class GlyphSet {
  Text,        // ordinary text: shown as it is
  Symbol,      // the Symbol face: Latin letters are Greek letters, and so on
  Wingdings,   // Wingdings: codes are pictures (ticks, boxes, arrows, clocks)
  Wingdings2,  // Wingdings 2: codes are pictures of another table
};

// A font as a window names it: a design face name and a size in points (fractional sizes such
// as 8.25 are common). The default is the picture box's default.
struct FontSpec {
  QString name = QStringLiteral("MS Sans Serif");
  double points = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;

  bool operator==(const FontSpec&) const = default;
};

// The installed family that stands in for a design face name (case-insensitive; unknown names
// fall back to Liberation Sans, like a missing face falls back to the system's sans face).
QString resolveFamily(const QString& designName);

// Which code table a design face name uses.
GlyphSet glyphSetOf(const QString& designName);

// Pixel height of the em for a size in points: 20 twips a point, 15 twips a pixel, rounded.
int pixelSizeForPoints(double points);

// The QFont to draw with. Pixel-sized (never depends on the screen's DPI). Without antialiasing
// unless asked: stimulus and chart surfaces must hold exact colours.
QFont makeFont(const FontSpec& font, bool antialias = false);

// The text to draw for a caption in that face: Symbol and Wingdings codes become the Unicode
// characters they show (codes are the Windows-1252 bytes, i.e. the caption's characters as read
// from the files); codes with no picture are kept as they are. Text faces return text unchanged.
QString mapGlyphs(GlyphSet set, const QString& text);
inline QString mapGlyphs(const QString& designName, const QString& text) {
  return mapGlyphs(glyphSetOf(designName), text);
}

// The Unicode character for one code of a symbol table; 0 when the table has nothing there.
char32_t symbolGlyph(GlyphSet set, unsigned char code);

}  // namespace platform
