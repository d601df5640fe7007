#pragma once
// The kept bitmap of a picture box: everything the programs draw with PSet, Line, Circle, Print,
// PaintPicture, BitBlt and flood fill lands here, and the picture box only shows it. It works
// without a window, so tests draw into it and read pixels back.
//
// Exact colours: nothing is ever antialiased, because stimuli, swatches and area fills are read
// back pixel by pixel (the visual-field viewer counts filled pixels).
//
// Coordinates of the drawing calls are in the canvas's scale units (twips by default, pixels,
// or a user scale set with setScale, possibly with y growing upwards); the pixel calls
// (bitBlt, floodFill, pixel) take device pixels.

#include "platform/fonts.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QVector>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

enum class ScaleMode {
  User = 0,    // set by setScale / setScaleLeft..Height
  Twips = 1,   // 15 twips a pixel
  Points = 2,  // 20 twips a point
  Pixels = 3,
};

// How the pen meets the bitmap (the values the designs use for DrawMode).
enum class DrawMode {
  CopyPen = 13,  // the usual: the pen's colour replaces the pixel
  Invert = 6,    // the pixel is inverted, whatever the pen's colour
  XorPen = 7,    // pen colour XOR pixel: drawing twice restores the picture
};

// Pen pattern of lines and outlines 1 pixel wide (wider pens always draw solid); the values the
// designs use for DrawStyle.
enum class DrawStyle {
  Solid = 0,
  Dash = 1,
  Dot = 2,
  DashDot = 3,
  DashDotDot = 4,
  Transparent = 5,  // lines and outlines are not drawn at all
  InsideSolid = 6,  // drawn as Solid
};

// Fill of closed figures (circles and "B" boxes); the values the designs use for FillStyle.
enum class FillStyle {
  Solid = 0,
  Transparent = 1,  // default: figures are outlines only
  HorizontalLine = 2,
  VerticalLine = 3,
  UpwardDiagonal = 4,
  DownwardDiagonal = 5,
  Cross = 6,
  DiagonalCross = 7,
};

// Raster operations of image copies.
enum class RasterOp {
  Copy,  // SRCCOPY
  Or,    // SRCPAINT
  And,   // SRCAND
  Xor,   // SRCINVERT
};

enum class FloodMode {
  Border,   // fill outwards from the point until pixels of the given colour
  Surface,  // fill the connected region whose pixels are of the given colour
};

class Canvas {
 public:
  // Called with the pixel rectangle that changed after every drawing call (clipped to the
  // bitmap, never empty), so the picture box can repaint that part.
  using ChangeHook = std::function<void(const QRect&)>;

  explicit Canvas(int widthPixels = 0, int heightPixels = 0);

  // ---- the bitmap
  int width() const { return image_.width(); }    // pixels
  int height() const { return image_.height(); }  // pixels
  const QImage& image() const { return image_; }
  // New size in pixels; what was drawn stays at the top left, new parts take the back colour.
  // A user scale keeps its units over the new size (as the picture box's ScaleWidth does not
  // follow a resize, the user coordinates stretch with it).
  void resize(int widthPixels, int heightPixels);
  // Replaces the whole bitmap (converted to RGB32, alpha composed over the back colour) and
  // takes its size.
  void setImage(const QImage& image);
  void setChangeHook(ChangeHook hook) { hook_ = std::move(hook); }
  // Holds the change hook back until the matching endBatch (batches nest), then reports the
  // union of the changes once: for pictures drawn pixel by pixel.
  void beginBatch() { ++batchDepth_; }
  void endBatch();
  class Batch {
   public:
    explicit Batch(Canvas& canvas) : canvas_(canvas) { canvas_.beginBatch(); }
    ~Batch() { canvas_.endBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Canvas& canvas_;
  };

  // ---- drawing state
  QColor backColor() const { return backColor_; }
  // As the picture box's BackColor: setting it erases what was drawn (cls).
  void setBackColor(const QColor& color);
  QColor foreColor() const { return foreColor_; }
  void setForeColor(const QColor& color) { foreColor_ = color; }
  int drawWidth() const { return drawWidth_; }             // pixels, at least 1
  void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
  // The pattern runs on from one line to the next (a curve drawn as many short lines keeps its
  // dashes); setting the style starts it again.
  DrawStyle drawStyle() const { return drawStyle_; }
  void setDrawStyle(DrawStyle style) {
    drawStyle_ = style;
    dashPhase_ = 0;
  }
  QColor fillColor() const { return fillColor_; }
  void setFillColor(const QColor& color) { fillColor_ = color; }
  FillStyle fillStyle() const { return fillStyle_; }
  void setFillStyle(FillStyle style) { fillStyle_ = style; }
  DrawMode drawMode() const { return drawMode_; }
  void setDrawMode(DrawMode mode) { drawMode_ = mode; }
  // Text is drawn without filling its cell (the designs' default FontTransparent = True).
  bool fontTransparent() const { return fontTransparent_; }
  void setFontTransparent(bool on) { fontTransparent_ = on; }
  const FontSpec& font() const { return font_; }
  void setFont(const FontSpec& font) { font_ = font; }
  void setFontName(const QString& name) { font_.name = name; }
  void setFontSize(double points) { font_.points = points; }
  void setFontBold(bool on) { font_.bold = on; }
  void setFontItalic(bool on) { font_.italic = on; }

  // ---- scale
  ScaleMode scaleMode() const { return scaleMode_; }
  // Twips, Points or Pixels: the origin goes back to the top left corner. User keeps the
  // present mapping as a user scale.
  void setScaleMode(ScaleMode mode);
  // Scale (x1, y1)-(x2, y2): the top left corner is (x1, y1), the bottom right (x2, y2);
  // y2 < y1 makes y grow upwards. Ignored when x1 == x2 or y1 == y2 (no mapping).
  void setScale(double x1, double y1, double x2, double y2);
  double scaleLeft() const { return scaleLeft_; }
  double scaleTop() const { return scaleTop_; }
  double scaleWidth() const;   // in scale units; negative when x grows leftwards
  double scaleHeight() const;  // in scale units; negative when y grows upwards
  void setScaleLeft(double v);
  void setScaleTop(double v);
  void setScaleWidth(double v);   // 0 ignored
  void setScaleHeight(double v);  // 0 ignored

  // Scale units <-> pixels. Positions are rounded to the nearest pixel (halves away from 0).
  double toPixelX(double x) const;  // unrounded
  double toPixelY(double y) const;
  int pixelX(double x) const;
  int pixelY(double y) const;
  double fromPixelX(double px) const;
  double fromPixelY(double py) const;
  // Lengths (always positive): scale units per pixel along x and y.
  double unitsPerPixelX() const;
  double unitsPerPixelY() const;

  // ---- current position (CurrentX, CurrentY), in scale units
  double currentX() const { return currentX_; }
  double currentY() const { return currentY_; }
  void setCurrentX(double x) { currentX_ = x; }
  void setCurrentY(double y) { currentY_ = y; }
  void moveTo(double x, double y) { currentX_ = x; currentY_ = y; }

  // ---- drawing (scale units; a missing colour means the fore colour)
  // Cls: the whole bitmap in the back colour, the current position back to the scale origin.
  void cls();
  // PSet: one dot of drawWidth pixels (a disc when wider than 1); moves the current position.
  void pset(double x, double y, std::optional<QColor> color = std::nullopt);
  // Point: the colour at that place; nullopt outside the bitmap.
  std::optional<QColor> point(double x, double y) const;
  // Line (x1, y1)-(x2, y2): both ends drawn; round ends when wider than 1 pixel. The current
  // position moves to (x2, y2).
  void line(double x1, double y1, double x2, double y2, std::optional<QColor> color = std::nullopt);
  // Line -(x, y): from the current position.
  void lineTo(double x, double y, std::optional<QColor> color = std::nullopt);
  void polyline(const QVector<QPointF>& points, std::optional<QColor> color = std::nullopt);
  // Line (x1, y1)-(x2, y2), , B / BF: the box with both corners inside. "B" draws the outline
  // in the colour and fills the inside as fill style and fill colour say; "BF" fills the whole
  // box with the line colour.
  void box(double x1, double y1, double x2, double y2, std::optional<QColor> color = std::nullopt,
           bool filled = false);
  // Circle (x, y), r, colour, , , aspect: the radius is measured along x; aspect = height /
  // width of the ellipse. Aspect below 1: r is the horizontal radius; above 1: r is the
  // vertical one. The inside takes the fill style and fill colour. The current position moves
  // to the centre.
  void circle(double x, double y, double radius, std::optional<QColor> color = std::nullopt,
              double aspect = 1.0);
  // A closed polygon in the fore colour, filled as fill style and fill colour say.
  void polygon(const QVector<QPointF>& points, std::optional<QColor> color = std::nullopt);

  // ---- text
  // Print text: draws the text with its top left corner at the current position in the fore
  // colour and font (symbol faces are mapped, see fonts.h). With newLine the position goes to
  // the scale's left edge of the next line (CurrentY + TextHeight); without it (a trailing ";")
  // CurrentX moves past the text. Embedded line breaks start new lines.
  void print(const QString& text, bool newLine = true);
  // TextWidth / TextHeight in scale units (the height of a line of the present font; several
  // lines count as several heights).
  double textWidth(const QString& text) const;
  double textHeight(const QString& text = QStringLiteral("X")) const;
  // The text rotated by an angle in degrees, anticlockwise (90: the text runs upwards), turned
  // around the current position, which is the top left of the unrotated text. The position
  // then moves as print() moves it with newLine.
  void printRotated(const QString& text, double angleDegrees);

  // ---- pictures
  // BitBlt: copies w x h pixels of src from (sx, sy) to (dx, dy) with a raster operation.
  // Parts outside either bitmap are skipped.
  void bitBlt(int dx, int dy, int w, int h, const QImage& src, int sx = 0, int sy = 0,
              RasterOp op = RasterOp::Copy);
  // PaintPicture: the whole source (or its part sx, sy, sw, sh in source pixels) drawn at
  // (x, y) with width w and height h in scale units (nullopt: the picture's own size), scaled
  // by pixel replication (no smoothing) and combined by the raster operation.
  void paintPicture(const QImage& src, double x, double y, std::optional<double> w = std::nullopt,
                    std::optional<double> h = std::nullopt, RasterOp op = RasterOp::Copy);
  void paintPicture(const QImage& src, double x, double y, double w, double h, int sx, int sy,
                    int sw, int sh, RasterOp op = RasterOp::Copy);

  // ExtFloodFill at a pixel with the fill colour: Border fills the 4-connected area around the
  // point up to pixels of `color`; Surface fills the 4-connected area of pixels of `color`.
  // Iterative, any size. Returns the number of pixels filled (0: the point is outside, on the
  // border colour in Border mode, or not of the colour in Surface mode).
  long long floodFill(int px, int py, const QColor& color, FloodMode mode);

  // ---- direct access to the bitmap, for renderers that write rows of pixels themselves
  // A view of a rectangle of the bitmap (clipped to it): rows of 32-bit pixels 0xffRRGGBB the
  // caller writes straight into, with no copy out and back. While a view lives nothing else
  // may draw on the canvas or resize it; when the view ends its rectangle is reported as
  // changed, as after any drawing call.
  class PixelView {
   public:
    ~PixelView();
    PixelView(PixelView&& other) noexcept;
    PixelView(const PixelView&) = delete;
    PixelView& operator=(const PixelView&) = delete;
    PixelView& operator=(PixelView&&) = delete;

    const QRect& area() const { return area_; }  // canvas pixels; empty: nothing was inside
    bool empty() const { return area_.isEmpty(); }
    int width() const { return area_.width(); }
    int height() const { return area_.height(); }
    // Row y of the view (0 is area().top()), starting at area().left(); rows lie
    // bytesPerLine() bytes apart.
    std::uint32_t* row(int y) const;
    std::ptrdiff_t bytesPerLine() const { return stride_; }

   private:
    friend class Canvas;
    PixelView(Canvas& canvas, const QRect& area);
    Canvas* canvas_;
    QRect area_;
    uchar* origin_ = nullptr;
    std::ptrdiff_t stride_ = 0;
  };
  PixelView pixels(const QRect& area);

  // ---- pixels (device pixels; colours as opaque RGB)
  bool contains(int px, int py) const { return px >= 0 && py >= 0 && px < width() && py < height(); }
  QRgb pixel(int px, int py) const;  // 0 outside
  void setPixel(int px, int py, const QColor& color);

  // ---- files
  // LoadPicture into the box: the file's picture is drawn at the top left on a cleared bitmap;
  // with autoSize the bitmap takes the picture's size. False (and nothing changed) when the
  // file is missing or not a picture.
  bool loadPicture(const QString& path, bool autoSize);
  // SavePicture: the bitmap as a 24-bit BMP file, written through a temporary file.
  bool saveBmp(const QString& path, QString* error = nullptr) const;

 private:
  void changed(const QRect& pixels);
  void drawLinePixels(QPoint a, QPoint b, const QColor& color);
  void printLines(const QString& text, bool newLine, double angle);

  QImage image_;
  ChangeHook hook_;
  int batchDepth_ = 0;
  QRect pending_;
  QColor backColor_{255, 255, 255};
  QColor foreColor_{0, 0, 0};
  QColor fillColor_{0, 0, 0};
  int drawWidth_ = 1;
  FillStyle fillStyle_ = FillStyle::Transparent;
  DrawStyle drawStyle_ = DrawStyle::Solid;
  int dashPhase_ = 0;
  DrawMode drawMode_ = DrawMode::CopyPen;
  bool fontTransparent_ = true;
  FontSpec font_;
  ScaleMode scaleMode_ = ScaleMode::Twips;
  double scaleLeft_ = 0, scaleTop_ = 0;
  // User scale size in units; for the fixed modes it follows the pixel size.
  double userWidth_ = 0, userHeight_ = 0;
  double currentX_ = 0, currentY_ = 0;
};

// Reads a JPEG, BMP, PNG or GIF picture, deciding the format by the file's content, not by its
// name (the installed slides have misleading extensions). Null image when it cannot be read.
QImage loadImageFile(const QString& path);

// TextoVertical: the text at the canvas's current position in bold Arial of `points` points,
// turned anticlockwise by `degrees` (the vertical titles of charts and panels); the canvas keeps
// its own font. Every program draws its rotated titles with this one routine.
void TextoVertical(const QString& text, Canvas& canvas, double points, double degrees);

}  // namespace platform
