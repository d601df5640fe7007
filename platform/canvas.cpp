/*
 * Implements a drawing surface over an RGB32 bitmap, with its own coordinate scales, pens, fills,
 * text, picture copies and flood fill. A figure's scale coordinates are first rounded to pixels,
 * then its shape is gathered in a Mask, and blend() puts colour and draw mode on the bitmap once
 * per mask. Pixel copies, flood fill and direct pixel access skip the mask and write the bitmap
 * themselves. Either way the touched rectangle goes to changed(), which calls the repaint hook at
 * once or saves it up until the outermost batch ends. Drawing calls share the current position,
 * which lineTo() and the text calls start from, and the dash phase, which lets a pattern run on
 * from one line to the next.
 */
#include "platform/canvas.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace platform {

namespace {

// The top byte of an RGB32 pixel carries no colour. Comparisons and XOR therefore work on the low
// 24 bits, and writes put 255 back in the top byte.
constexpr QRgb kRgbMask = 0x00ffffffu;
constexpr QRgb kOpaque = 0xff000000u;

QRgb opaque(const QColor& c) { return c.rgb() | kOpaque; }

// What a drawing call touches, before colour and draw mode are applied: a mask of the pixels
// the figure covers, kept only over the figure's bounding box.
class Mask {
 public:
  // An empty area allocates no image; set(), covers() and paint() then do nothing. Coordinates
  // passed in are canvas pixels and may lie outside the bitmap, as blend() clips later.
  explicit Mask(const QRect& area) : area_(area) {
    if (!area_.isEmpty()) {
      image_ = QImage(area_.size(), QImage::Format_ARGB32_Premultiplied);
      image_.fill(Qt::transparent);
    }
  }
  const QRect& area() const { return area_; }
  bool empty() const { return area_.isEmpty(); }
  // Points outside the area are dropped silently, so a bounding box computed too small would cut
  // the figure instead of failing.
  void set(int x, int y) {
    if (area_.contains(x, y)) image_.setPixel(x - area_.left(), y - area_.top(), 0xffffffffu);
  }
  bool covers(int x, int y) const {
    if (!area_.contains(x, y)) return false;
    return qAlpha(image_.pixel(x - area_.left(), y - area_.top())) != 0;
  }
  // Row y of the mask (canvas coordinates, inside area()), read pixel by pixel from area().left().
  const QRgb* row(int y) const { return reinterpret_cast<const QRgb*>(image_.constScanLine(y - area_.top())); }
  // A painter in canvas pixel coordinates, white and never antialiased.
  void paint(const std::function<void(QPainter&)>& draw) {
    if (area_.isEmpty()) return;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Shifts the painter so that the callback can draw in canvas coordinates although the image
    // starts at the area's corner.
    p.translate(-area_.left(), -area_.top());
    p.setBrushOrigin(-area_.left(), -area_.top());
    draw(p);
  }

 private:
  QRect area_;
  QImage image_;
};

// The on/off pattern of a styled pen, in pixels along the line (the lengths a 1-pixel system pen
// uses).
class Dash {
 public:
  // The pattern is chosen once per drawing call. `phase` belongs to the caller and must outlive
  // this object; next() advances it, which is how consecutive lines share one running pattern.
  Dash(DrawStyle style, int width, int* phase) : phase_(phase) {
    // Lengths alternate drawn, skipped, drawn and so on, starting with a drawn run.
    static constexpr int kDash[] = {18, 6}, kDot[] = {3, 3}, kDashDot[] = {9, 6, 3, 6},
                         kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    if (style == DrawStyle::Transparent) {
      none_ = true;
      return;
    }
    if (width > 1) return;  // wide pens are always solid
    switch (style) {
      case DrawStyle::Dash: set(kDash); break;
      case DrawStyle::Dot: set(kDot); break;
      case DrawStyle::DashDot: set(kDashDot); break;
      case DrawStyle::DashDotDot: set(kDashDotDot); break;
      default: break;
    }
  }
  bool drawsNothing() const { return none_; }
  // Whether the pixel at this distance along the pattern is drawn.
  bool at(int index) const {
    if (none_) return false;
    if (count_ == 0) return true;
    // The double modulo brings a negative index into range too: -1 with period 24 gives 23. Then
    // the loop walks the runs: index 20 of {18, 6} passes the first 18, leaving 2, which falls in
    // the skipped run.
    int i = ((index % period_) + period_) % period_;
    for (int k = 0; k < count_; ++k) {
      if (i < lengths_[k]) return k % 2 == 0;
      i -= lengths_[k];
    }
    return true;
  }
  // The next pixel of a line: drawn or not, and the pattern moves on.
  bool next() {
    // A solid pen leaves the shared phase alone, so solid lines between two dashed ones don't
    // shift the pattern.
    if (count_ == 0) return !none_;
    const bool on = at(*phase_);
    *phase_ = (*phase_ + 1) % period_;
    return on;
  }

 private:
  template <size_t N>
  void set(const int (&lengths)[N]) {
    // Keeps only a pointer to the lengths, which works because the tables are static; a local
    // array would dangle.
    lengths_ = lengths;
    count_ = int(N);
    period_ = 0;
    for (int v : lengths) period_ += v;
  }
  int* phase_;
  const int* lengths_ = nullptr;
  int count_ = 0;
  int period_ = 1;
  bool none_ = false;
};

// Bresenham, both ends included, into a mask; a dash pattern leaves some pixels out.
void rasterLine(Mask& mask, QPoint a, QPoint b, Dash* dash = nullptr) {
  int x0 = a.x(), y0 = a.y();
  const int x1 = b.x(), y1 = b.y();
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  // err holds the combined distance from the ideal line, and its double is compared with both
  // deltas so that one pass can step in x, in y or diagonally. The end test comes after the pixel
  // is set, so a line whose ends coincide still gives one pixel.
  for (;;) {
    if (dash == nullptr || dash->next()) mask.set(x0, y0);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

// The hatch of a fill style at a pixel, anchored to the bitmap so that the hatches of
// neighbouring figures line up.
bool hatchCovers(FillStyle style, int x, int y) {
  constexpr int kStep = 8;
  // True on multiples of 8, negative coordinates included, where a plain % would give a negative
  // remainder.
  const auto on = [](int v) { return ((v % kStep) + kStep) % kStep == 0; };
  switch (style) {
    case FillStyle::Solid: return true;
    case FillStyle::Transparent: return false;
    case FillStyle::HorizontalLine: return on(y);
    case FillStyle::VerticalLine: return on(x);
    case FillStyle::UpwardDiagonal: return on(x + y);
    case FillStyle::DownwardDiagonal: return on(x - y);
    case FillStyle::Cross: return on(x) || on(y);
    case FillStyle::DiagonalCross: return on(x + y) || on(x - y);
  }
  return false;
}

// Pixel centres inside an ellipse around (cx, cy).
bool insideEllipse(double dx, double dy, double rx, double ry) {
  // A radius of zero or less contains nothing. circle() relies on this when a thick pen leaves no
  // hole: the inner ellipse vanishes and the outline becomes a full disc.
  if (rx <= 0 || ry <= 0) return false;
  // The small tolerance keeps pixels lying exactly on the rim from being lost to rounding.
  return (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry) <= 1.0 + 1e-9;
}

// A thick segment: pixel centres within half the width of the segment (round ends). Even widths
// are centred between pixels, so a line 2 wide is 2 pixels thick, not 3.
void rasterWideLine(Mask& mask, QPoint a, QPoint b, int width) {
  // Example for width 2 on row 5: the centre line moves to 4.5 and the half width is 1, so rows 4
  // and 5 lie 0.5 away and are set, while rows 3 and 6 lie 1.5 away and are not.
  const double shift = width % 2 == 0 ? -0.5 : 0.0;
  const double ax = a.x() + shift, ay = a.y() + shift, bx = b.x() + shift, by = b.y() + shift;
  const double r = width / 2.0, r2 = r * r + 1e-9;
  const double vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
  const int x0 = int(std::floor(std::min(ax, bx) - r)), x1 = int(std::ceil(std::max(ax, bx) + r));
  const int y0 = int(std::floor(std::min(ay, by) - r)), y1 = int(std::ceil(std::max(ay, by) + r));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // t is the position of the nearest point along the segment, 0 at a and 1 at b. Clamping it
      // gives the round ends, and a zero-length segment takes t = 0 and becomes a dot instead of
      // dividing by zero.
      double t = len2 == 0 ? 0 : ((x - ax) * vx + (y - ay) * vy) / len2;
      t = std::clamp(t, 0.0, 1.0);
      const double ex = x - (ax + t * vx), ey = y - (ay + t * vy);
      if (ex * ex + ey * ey <= r2) mask.set(x, y);
    }
}

// Picks the one-pixel or the wide routine. The dash is passed on only to the first, since a wide
// pen is solid; the transparent style is stopped here for both.
void rasterAnyLine(Mask& mask, QPoint a, QPoint b, int width, Dash* dash = nullptr) {
  if (dash != nullptr && dash->drawsNothing()) return;
  if (width <= 1)
    rasterLine(mask, a, b, dash);
  else
    rasterWideLine(mask, a, b, width);
}

// Rounds outwards on all four sides, so the mask holds the whole figure. The margin must cover the
// pen's reach beyond the points, hence the pen width plus one or two at the callers.
QRect boundsOf(const QPolygonF& poly, double margin) {
  const QRectF r = poly.boundingRect();
  return QRect(QPoint(int(std::floor(r.left() - margin)), int(std::floor(r.top() - margin))),
               QPoint(int(std::ceil(r.right() + margin)), int(std::ceil(r.bottom() + margin))));
}

}  // namespace

// ---------------------------------------------------------------- bitmap

Canvas::Canvas(int widthPixels, int heightPixels) {
  image_ = QImage(std::max(0, widthPixels), std::max(0, heightPixels), QImage::Format_RGB32);
  image_.fill(opaque(backColor_));
}

// Keeps the overlapping upper left part of the picture and fills new space with the background
// colour. Negative sizes count as zero, and an unchanged size returns without a repaint.
void Canvas::resize(int widthPixels, int heightPixels) {
  widthPixels = std::max(0, widthPixels);
  heightPixels = std::max(0, heightPixels);
  if (widthPixels == width() && heightPixels == height()) return;
  QImage next(widthPixels, heightPixels, QImage::Format_RGB32);
  next.fill(opaque(backColor_));
  const int w = std::min(width(), widthPixels), h = std::min(height(), heightPixels);
  for (int y = 0; y < h; ++y)
    std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), w,
                reinterpret_cast<QRgb*>(next.scanLine(y)));
  image_ = std::move(next);
  changed(image_.rect());
}

// The canvas takes the size of the image. Drawing it over the background colour flattens
// transparent parts, because the bitmap keeps no alpha; a null image leaves a canvas of zero size.
void Canvas::setImage(const QImage& image) {
  QImage next(image.size(), QImage::Format_RGB32);
  next.fill(opaque(backColor_));
  if (!image.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, image);
  }
  image_ = std::move(next);
  changed(image_.rect());
}

// Clips to the bitmap first, so callers may pass a mask area that hangs over the edge; a change
// wholly outside calls no hook. Inside a batch the rectangles are merged into one that encloses
// them.
void Canvas::changed(const QRect& pixels) {
  const QRect r = pixels.intersected(image_.rect());
  if (r.isEmpty()) return;
  if (batchDepth_ > 0)
    pending_ |= r;
  else if (hook_)
    hook_(r);
}

// Gives direct access to the clipped part of the bitmap. Destroy the view before resize() or
// setImage(): both replace the bitmap its row pointers lead into.
Canvas::PixelView::PixelView(Canvas& canvas, const QRect& area)
    : canvas_(&canvas), area_(area.intersected(canvas.image_.rect())) {
  if (area_.isEmpty()) return;
  // bits() detaches the bitmap from any copy handed out before, so those copies keep what
  // they showed.
  stride_ = canvas.image_.bytesPerLine();
  // Four bytes per RGB32 pixel; the origin is the first pixel of the clipped area.
  origin_ = canvas.image_.bits() + area_.top() * stride_ + area_.left() * 4;
}

// The emptied source must not report the change as well, so its canvas pointer is cleared and only
// the surviving view does so.
Canvas::PixelView::PixelView(PixelView&& other) noexcept
    : canvas_(other.canvas_), area_(other.area_), origin_(other.origin_), stride_(other.stride_) {
  other.canvas_ = nullptr;
  other.area_ = QRect();
}

Canvas::PixelView::~PixelView() {
  // The change is reported when the view dies, not at each write, so the hook sees the finished
  // pixels.
  if (canvas_) canvas_->changed(area_);
}

// y counts from the top of the clipped area, not of the canvas. There is no bounds check.
std::uint32_t* Canvas::PixelView::row(int y) const {
  return reinterpret_cast<std::uint32_t*>(origin_ + static_cast<std::ptrdiff_t>(y) * stride_);
}

Canvas::PixelView Canvas::pixels(const QRect& area) { return PixelView(*this, area); }

// Only the end of the outermost batch calls the hook, and a call with no batch open is ignored.
// The saved rectangle is clipped again because the canvas may have shrunk since it was recorded.
void Canvas::endBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  const QRect r = pending_.intersected(image_.rect());
  pending_ = QRect();
  if (!r.isEmpty() && hook_) hook_(r);
}

// ---------------------------------------------------------------- state

void Canvas::setBackColor(const QColor& color) {
  backColor_ = color;
  cls();
}

// ---------------------------------------------------------------- scale

double Canvas::scaleWidth() const {
  switch (scaleMode_) {
    case ScaleMode::User: return userWidth_;
    case ScaleMode::Twips: return width() * double(kTwipsPerPixel);
    case ScaleMode::Points: return width() * 0.75;
    case ScaleMode::Pixels: return width();
  }
  return width();
}

double Canvas::scaleHeight() const {
  switch (scaleMode_) {
    case ScaleMode::User: return userHeight_;
    case ScaleMode::Twips: return height() * double(kTwipsPerPixel);
    case ScaleMode::Points: return height() * 0.75;
    case ScaleMode::Pixels: return height();
  }
  return height();
}

// Going to User freezes the current extent as the user extent, so coordinates keep landing on the
// same pixels: a canvas 200 pixels wide in Pixels mode gets a user width of 200. The extent must
// be read before scaleMode_ changes. The fixed modes start at zero again.
void Canvas::setScaleMode(ScaleMode mode) {
  if (mode == ScaleMode::User) {
    userWidth_ = scaleWidth();
    userHeight_ = scaleHeight();
  } else {
    scaleLeft_ = scaleTop_ = 0;
  }
  scaleMode_ = mode;
}

void Canvas::setScale(double x1, double y1, double x2, double y2) {
  // A scale without extent would make the conversion to pixels divide by zero, so the call is
  // ignored and the old scale stays.
  if (x1 == x2 || y1 == y2) return;
  scaleLeft_ = x1;
  scaleTop_ = y1;
  // The signed difference is kept: with y1 greater than y2 the height is negative and y grows
  // upwards.
  userWidth_ = x2 - x1;
  userHeight_ = y2 - y1;
  scaleMode_ = ScaleMode::User;
}

void Canvas::setScaleLeft(double v) {
  setScaleMode(ScaleMode::User);
  scaleLeft_ = v;
}
void Canvas::setScaleTop(double v) {
  setScaleMode(ScaleMode::User);
  scaleTop_ = v;
}
void Canvas::setScaleWidth(double v) {
  if (v == 0) return;
  // The mode comes first, since entering User mode overwrites userWidth_ with the present extent
  // and would lose the new value.
  setScaleMode(ScaleMode::User);
  userWidth_ = v;
}
void Canvas::setScaleHeight(double v) {
  if (v == 0) return;
  setScaleMode(ScaleMode::User);
  userHeight_ = v;
}

// On a canvas 200 pixels wide with a scale from 0 to 100, x = 25 gives pixel 50. A zero extent, as
// on a canvas without pixels, gives 0.
double Canvas::toPixelX(double x) const {
  const double sw = scaleWidth();
  return sw == 0 ? 0 : (x - scaleLeft_) * width() / sw;
}
double Canvas::toPixelY(double y) const {
  const double sh = scaleHeight();
  return sh == 0 ? 0 : (y - scaleTop_) * height() / sh;
}
int Canvas::pixelX(double x) const { return int(std::lround(toPixelX(x))); }
int Canvas::pixelY(double y) const { return int(std::lround(toPixelY(y))); }
// The inverse of toPixelX(), used to carry a pixel advance back into scale units after printing
// text.
double Canvas::fromPixelX(double px) const {
  return width() == 0 ? scaleLeft_ : scaleLeft_ + px * scaleWidth() / width();
}
double Canvas::fromPixelY(double py) const {
  return height() == 0 ? scaleTop_ : scaleTop_ + py * scaleHeight() / height();
}
// Always positive, even on a reversed scale, as it converts lengths and not positions; code that
// needs the direction takes the sign from scaleWidth().
double Canvas::unitsPerPixelX() const {
  if (scaleMode_ == ScaleMode::Twips) return kTwipsPerPixel;
  if (scaleMode_ == ScaleMode::Points) return 0.75;
  if (scaleMode_ == ScaleMode::Pixels) return 1;
  return width() == 0 ? 1 : std::abs(scaleWidth()) / width();
}
double Canvas::unitsPerPixelY() const {
  if (scaleMode_ == ScaleMode::Twips) return kTwipsPerPixel;
  if (scaleMode_ == ScaleMode::Points) return 0.75;
  if (scaleMode_ == ScaleMode::Pixels) return 1;
  return height() == 0 ? 1 : std::abs(scaleHeight()) / height();
}

// ---------------------------------------------------------------- pixels

QRgb Canvas::pixel(int px, int py) const {
  // Outside the bitmap the result is 0, fully transparent, which differs from black inside it,
  // whose top byte is 255.
  if (!contains(px, py)) return 0;
  return reinterpret_cast<const QRgb*>(image_.constScanLine(py))[px] | kOpaque;
}

// Works in pixels and ignores the draw mode, the scale and the current position.
void Canvas::setPixel(int px, int py, const QColor& color) {
  if (!contains(px, py)) return;
  reinterpret_cast<QRgb*>(image_.scanLine(py))[px] = opaque(color);
  changed(QRect(px, py, 1, 1));
}

namespace {

// The one place where colour meets the bitmap: every pixel of the mask gets the colour as the
// draw mode says.
void blend(QImage& image, const Mask& mask, QRgb color, DrawMode mode) {
  // The mask may hang over the bitmap's edge; only the shared part is visited, while the mask
  // column is still counted from the mask's own left side.
  const QRect r = mask.area().intersected(image.rect());
  if (r.isEmpty()) return;
  QRgb* const bits = reinterpret_cast<QRgb*>(image.bits());
  const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
  for (int y = r.top(); y <= r.bottom(); ++y) {
    QRgb* const line = bits + y * stride;
    const QRgb* const covered = mask.row(y);
    const int left = mask.area().left();
    for (int x = r.left(); x <= r.right(); ++x) {
      if (qAlpha(covered[x - left]) == 0) continue;
      QRgb& p = line[x];
      switch (mode) {
        case DrawMode::CopyPen: p = color | kOpaque; break;
        // Invert ignores the pen colour. Like XorPen, it restores the picture when the same figure
        // is drawn a second time.
        case DrawMode::Invert: p = (p ^ kRgbMask) | kOpaque; break;
        case DrawMode::XorPen: p = (p ^ (color & kRgbMask)) | kOpaque; break;
      }
    }
  }
}

}  // namespace

// ---------------------------------------------------------------- drawing

void Canvas::cls() {
  // The fill ignores the draw mode, and the dash phase is left as it is.
  image_.fill(opaque(backColor_));
  currentX_ = scaleLeft_;
  currentY_ = scaleTop_;
  changed(image_.rect());
}

void Canvas::pset(double x, double y, std::optional<QColor> color) {
  const QPoint p(pixelX(x), pixelY(y));
  currentX_ = x;
  currentY_ = y;
  const int w = drawWidth_;
  // The square reaches one full pen width to each side of the point, 7 by 7 pixels for width 3,
  // which is more than the round dot needs.
  Mask mask(QRect(p - QPoint(w, w), QSize(2 * w + 1, 2 * w + 1)));
  rasterAnyLine(mask, p, p, w);
  blend(image_, mask, opaque(color.value_or(foreColor_)), drawMode_);
  changed(mask.area());
}

std::optional<QColor> Canvas::point(double x, double y) const {
  const int px = pixelX(x), py = pixelY(y);
  // Outside the picture there is no colour to return, so the caller gets an empty optional and not
  // black.
  if (!contains(px, py)) return std::nullopt;
  return QColor::fromRgb(pixel(px, py));
}

void Canvas::drawLinePixels(QPoint a, QPoint b, const QColor& color) {
  QPolygonF poly;
  poly << QPointF(a) << QPointF(b);
  Mask mask(boundsOf(poly, drawWidth_ + 1));
  Dash dash(drawStyle_, drawWidth_, &dashPhase_);
  rasterAnyLine(mask, a, b, drawWidth_, &dash);
  blend(image_, mask, opaque(color), drawMode_);
  changed(mask.area());
}

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<QColor> color) {
  drawLinePixels(QPoint(pixelX(x1), pixelY(y1)), QPoint(pixelX(x2), pixelY(y2)),
                 color.value_or(foreColor_));
  // The position is kept in the caller's units, not as the rounded pixel, so a chain of lineTo()
  // calls does not add up rounding errors.
  currentX_ = x2;
  currentY_ = y2;
}

void Canvas::lineTo(double x, double y, std::optional<QColor> color) {
  line(currentX_, currentY_, x, y, color);
}

void Canvas::polyline(const QVector<QPointF>& points, std::optional<QColor> color) {
  if (points.isEmpty()) return;
  QPolygonF poly;
  QVector<QPoint> px;
  for (const QPointF& p : points) {
    px.push_back(QPoint(pixelX(p.x()), pixelY(p.y())));
    poly << QPointF(px.back());
  }
  // One mask for the whole line: with XOR a shared corner must not be drawn twice.
  Mask mask(boundsOf(poly, drawWidth_ + 1));
  Dash dash(drawStyle_, drawWidth_, &dashPhase_);
  // The dash runs on through the corners, and a corner pixel, being the end of one segment and the
  // start of the next, uses up two steps of the pattern.
  for (int i = 0; i + 1 < px.size(); ++i) rasterAnyLine(mask, px[i], px[i + 1], drawWidth_, &dash);
  // A single point has no segment, so it is drawn as a dot.
  if (px.size() == 1) rasterAnyLine(mask, px[0], px[0], drawWidth_, &dash);
  blend(image_, mask, opaque(color.value_or(foreColor_)), drawMode_);
  changed(mask.area());
  currentX_ = points.back().x();
  currentY_ = points.back().y();
}

void Canvas::box(double x1, double y1, double x2, double y2, std::optional<QColor> color,
                 bool filled) {
  const int ax = pixelX(x1), ay = pixelY(y1), bx = pixelX(x2), by = pixelY(y2);
  // The corners may come in either order, or be swapped by a reversed scale; the rectangle
  // includes both edge rows and columns.
  const QRect r(QPoint(std::min(ax, bx), std::min(ay, by)), QPoint(std::max(ax, bx), std::max(ay, by)));
  const QColor c = color.value_or(foreColor_);
  currentX_ = x2;
  currentY_ = y2;
  // A filled box is solid in the pen colour; fill style, fill colour and dash play no part, and no
  // separate outline follows.
  if (filled) {
    Mask mask(r);
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) mask.set(x, y);
    blend(image_, mask, opaque(c), drawMode_);
    changed(r);
    return;
  }
  if (fillStyle_ != FillStyle::Transparent) {
    // The interior includes the border pixels; the outline is blended over them afterwards.
    Mask inside(r);
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (hatchCovers(fillStyle_, x, y)) inside.set(x, y);
    blend(image_, inside, opaque(fillColor_), drawMode_);
  }
  const int m = drawWidth_ + 1;
  Mask outline(r.adjusted(-m, -m, m, m));
  const QPoint corners[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
  Dash dash(drawStyle_, drawWidth_, &dashPhase_);
  for (int i = 0; i < 4 && !dash.drawsNothing(); ++i) {
    if (drawWidth_ == 1) {
      rasterLine(outline, corners[i], corners[(i + 1) % 4], &dash);
    } else {
      // Square corners: each side runs past the corner by half the pen.
      const int h = drawWidth_ / 2;
      const QPoint a = corners[i], b = corners[(i + 1) % 4];
      const QPoint d = QPoint(b.x() > a.x() ? 1 : b.x() < a.x() ? -1 : 0,
                              b.y() > a.y() ? 1 : b.y() < a.y() ? -1 : 0);
      const QPoint from = a - d * h, to = b + d * h;
      const QPoint n(d.y() != 0 ? 1 : 0, d.x() != 0 ? 1 : 0);  // across the side
      // Draws one line per pixel of pen thickness. With width 3, h is 1, so a top side from (10,
      // 10) to (20, 10) becomes rows 9 to 11 running from x = 9 to 21. With width 2, k takes -1
      // and 0.
      for (int k = -h; k < drawWidth_ - h; ++k) rasterLine(outline, from + n * k, to + n * k);
    }
  }
  blend(image_, outline, opaque(c), drawMode_);
  changed(outline.area());
}

void Canvas::circle(double x, double y, double radius, std::optional<QColor> color, double aspect) {
  currentX_ = x;
  currentY_ = y;
  // Written as a negated test so that NaN falls back to a round circle along with zero and
  // negative values.
  if (!(aspect > 0)) aspect = 1;
  // The radius is along x in pixels; the circle is round on the screen at aspect 1 whatever the
  // user scale's proportions.
  double rx = std::abs(radius) / unitsPerPixelX();
  // The given radius is the longer one: 40 pixels at aspect 0.5 gives 40 across and 20 down, at
  // aspect 2 it gives 20 across and 40 down.
  double ry = rx;
  if (aspect < 1)
    ry = rx * aspect;
  else
    rx = rx / aspect;
  const QPoint c(pixelX(x), pixelY(y));
  const QColor pen = color.value_or(foreColor_);
  // A pixel belongs to the disc when its centre lies within the radius plus half a pixel; the
  // outline is the disc's rim, closed for a 4-connected flood fill from inside.
  const double ox = rx + 0.5, oy = ry + 0.5;
  const int w = drawWidth_;
  const int mx = int(std::ceil(ox + w)), my = int(std::ceil(oy + w));
  // Only the picture's own pixels are worked out: a ring far larger than the picture (the
  // outer rings of a field map) costs no more than the picture.
  const QRect area = QRect(c.x() - mx, c.y() - my, 2 * mx + 1, 2 * my + 1).intersected(image_.rect());
  if (area.isEmpty()) return;
  const auto inDisc = [&](int px, int py, double ex, double ey) {
    return insideEllipse(px - c.x(), py - c.y(), ex, ey);
  };
  if (fillStyle_ != FillStyle::Transparent) {
    Mask inside(area);
    for (int py = area.top(); py <= area.bottom(); ++py)
      for (int px = area.left(); px <= area.right(); ++px)
        if (inDisc(px, py, ox, oy) && hatchCovers(fillStyle_, px, py)) inside.set(px, py);
    blend(image_, inside, opaque(fillColor_), drawMode_);
  }
  Mask edge(area);
  Dash dash(drawStyle_, w, &dashPhase_);
  const double meanRadius = (ox + oy) / 2;
  // Per row only the pixels near the rim can be on it: none beyond a circle around the whole
  // outline, and, for a round circle, none well inside it (a pixel to spare on either bound).
  const double fuera = std::max(ox, oy) + w + 1;
  const double dentro = ox == oy ? ox - w - 2 : 0;
  // Half the length of the row's chord in a circle of radius r, or -1 when the row misses the
  // circle.
  const auto tramo = [](double r, double dy) { return r > std::abs(dy) ? std::sqrt(r * r - dy * dy) : -1.0; };
  for (int py = area.top(); py <= area.bottom() && !dash.drawsNothing(); ++py) {
    const double dy = py - c.y();
    const double exterior = tramo(fuera, dy);
    if (exterior < 0) continue;
    // When the inner circle is missed, or the figure is an ellipse, this is negative and nothing
    // is skipped.
    const double interior = tramo(dentro, dy) - 1;
    const int desde = std::max(area.left(), int(std::floor(c.x() - exterior - 1)));
    const int hasta = std::min(area.right(), int(std::ceil(c.x() + exterior + 1)));
    for (int px = desde; px <= hasta; ++px) {
      if (interior > 0 && std::abs(px - c.x()) < interior) {
        // Jumps over the hollow middle. For a radius of 50 and a thin pen, the middle row tests
        // offsets 47 to 54 on both sides, 16 pixels instead of 109. Taking the larger value keeps
        // px from moving back, so the loop ends.
        px = std::max(px, int(std::floor(c.x() + interior)) - 1);
        continue;
      }
      bool on;
      if (w == 1) {
        // On the rim means inside the disc with at least one of the four neighbours outside. A
        // radius of 0 therefore still gives the centre pixel.
        on = inDisc(px, py, ox, oy) &&
             (!inDisc(px - 1, py, ox, oy) || !inDisc(px + 1, py, ox, oy) ||
              !inDisc(px, py - 1, ox, oy) || !inDisc(px, py + 1, ox, oy));
      } else {
        const double half = w / 2.0;
        // The half pixel in ox cancels out, leaving a ring from rx - half to rx + half: radius 20
        // with width 3 covers offsets 19, 20 and 21 along the row.
        on = inDisc(px, py, ox + half - 0.5, oy + half - 0.5) &&
             !inDisc(px, py, ox - half - 0.5, oy - half - 0.5);
      }
      if (on && w == 1) {
        // Dashes by the distance along the rim, anticlockwise from the right.
        double angle = std::atan2(double(c.y() - py), double(px - c.x()));
        if (angle < 0) angle += 2 * std::numbers::pi;
        // Angle times mean radius is the arc length in pixels. At radius 20 a quarter turn gives
        // 32, which is 8 in the 24-pixel dash pattern, so it is drawn. The shared phase is neither
        // read nor moved.
        on = dash.at(int(angle * meanRadius));
      }
      if (on) edge.set(px, py);
    }
  }
  blend(image_, edge, opaque(pen), drawMode_);
  changed(area);
}

void Canvas::polygon(const QVector<QPointF>& points, std::optional<QColor> color) {
  if (points.isEmpty()) return;
  QVector<QPoint> px;
  QPolygonF poly;
  for (const QPointF& p : points) {
    px.push_back(QPoint(pixelX(p.x()), pixelY(p.y())));
    // The half pixel puts the corners on pixel centres in the painter's coordinates, so the filled
    // shape matches the outline drawn from px.
    poly << QPointF(px.back()) + QPointF(0.5, 0.5);
  }
  const QRect area = boundsOf(poly, drawWidth_ + 2);
  if (fillStyle_ != FillStyle::Transparent) {
    QPainterPath path;
    // The path keeps Qt's default odd-even rule, so a region that the outline encloses twice stays
    // unfilled.
    path.addPolygon(poly);
    path.closeSubpath();
    Mask shape(area);
    shape.paint([&](QPainter& g) {
      g.setPen(Qt::NoPen);
      g.setBrush(Qt::white);
      g.drawPath(path);
    });
    Mask inside(area);
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (shape.covers(x, y) && hatchCovers(fillStyle_, x, y)) inside.set(x, y);
    blend(image_, inside, opaque(fillColor_), drawMode_);
  }
  Mask edge(area);
  Dash dash(drawStyle_, drawWidth_, &dashPhase_);
  // The modulo closes the figure from the last point back to the first. One mask holds all sides,
  // so shared corners are blended once, also with XOR.
  for (int i = 0; i < px.size(); ++i)
    rasterAnyLine(edge, px[i], px[(i + 1) % px.size()], drawWidth_, &dash);
  blend(image_, edge, opaque(color.value_or(foreColor_)), drawMode_);
  changed(area);
  currentX_ = points.back().x();
  currentY_ = points.back().y();
}

// ---------------------------------------------------------------- text

double Canvas::textWidth(const QString& text) const {
  const QFontMetricsF fm(makeFont(font_));
  double widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, fm.horizontalAdvance(mapGlyphs(font_.name, line)));
  return widest * unitsPerPixelX();
}

double Canvas::textHeight(const QString& text) const {
  // Uses the same rounded-up line height as printLines(). An empty text counts as one line.
  const QFontMetricsF fm(makeFont(font_));
  const int lines = int(text.count(QLatin1Char('\n'))) + 1;
  return std::ceil(fm.height()) * lines * unitsPerPixelY();
}

void Canvas::print(const QString& text, bool newLine) { printLines(text, newLine, 0); }

void Canvas::printRotated(const QString& text, double angleDegrees) {
  printLines(text, true, angleDegrees);
}

// Prints line by line from the current position. The first line starts at the current x; later
// ones start at the scale's left edge, not below the first.
void Canvas::printLines(const QString& text, bool newLine, double angle) {
  const QFont qfont = makeFont(font_);
  const QFontMetricsF fm(qfont);
  const double lineHeight = std::ceil(fm.height());
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QString shown = mapGlyphs(font_.name, line);
    const double advance = fm.horizontalAdvance(shown);
    // Text starts on a whole pixel, so glyphs look the same wherever the position falls between
    // pixels.
    const QPointF origin(std::round(toPixelX(currentX_)), std::round(toPixelY(currentY_)));
    QTransform t;
    t.translate(origin.x(), origin.y());
    // The painter turns clockwise for positive angles because y points down; the minus sign makes
    // the caller's angles anticlockwise.
    t.rotate(-angle);
    const QRectF cell(0, 0, advance, lineHeight);
    // The two spare pixels take in glyph parts that reach beyond their advance box.
    const QRect area = t.mapRect(cell).toAlignedRect().adjusted(-2, -2, 2, 2);
    if (!fontTransparent_) {
      Mask back(area);
      back.paint([&](QPainter& g) {
        g.setTransform(t, true);
        g.fillRect(cell, Qt::white);
      });
      // The text background is always copied, even when the draw mode is XOR or Invert; only the
      // glyphs follow the draw mode.
      blend(image_, back, opaque(backColor_), DrawMode::CopyPen);
    }
    Mask glyphs(area);
    glyphs.paint([&](QPainter& g) {
      g.setTransform(t, true);
      g.setFont(qfont);
      g.setPen(Qt::white);
      // drawText() places the baseline, so the ascent moves the top of the cell to the current
      // position.
      g.drawText(QPointF(0, fm.ascent()), shown);
    });
    blend(image_, glyphs, opaque(foreColor_), drawMode_);
    changed(area);
    const bool last = i + 1 == lines.size();
    if (!last || newLine) {
      currentX_ = scaleLeft_;
      // The line feed goes straight down in pixels whatever the angle, and passes through pixels
      // because the height is a pixel measure.
      currentY_ = fromPixelY(toPixelY(currentY_) + lineHeight);
    } else {
      currentX_ = fromPixelX(toPixelX(currentX_) + advance);
    }
  }
}

// ---------------------------------------------------------------- pictures

void Canvas::bitBlt(int dx, int dy, int w, int h, const QImage& src, int sx, int sy, RasterOp op) {
  if (src.isNull() || w <= 0 || h <= 0) return;
  // Holding its own reference matters when src is this canvas's bitmap: the first scanLine() below
  // then detaches image_, and the copy goes on reading the old pixels even where the areas
  // overlap.
  const QImage s = src.format() == QImage::Format_RGB32 || src.format() == QImage::Format_ARGB32
                       ? src
                       : src.convertToFormat(QImage::Format_RGB32);
  // Clip against both bitmaps.
  if (sx < 0) { dx -= sx; w += sx; sx = 0; }
  // What is cut off on one side shifts the other side by the same amount, which keeps the pixels
  // paired. For example dx = -3 with w = 10 gives sx + 3, w = 7 and dx = 0.
  if (sy < 0) { dy -= sy; h += sy; sy = 0; }
  if (dx < 0) { sx -= dx; w += dx; dx = 0; }
  if (dy < 0) { sy -= dy; h += dy; dy = 0; }
  // The right and lower limits come last, when the starting points are final; a block wholly
  // outside ends up with no size.
  w = std::min({w, s.width() - sx, width() - dx});
  h = std::min({h, s.height() - sy, height() - dy});
  if (w <= 0 || h <= 0) return;
  for (int y = 0; y < h; ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(s.constScanLine(sy + y)) + sx;
    auto* to = reinterpret_cast<QRgb*>(image_.scanLine(dy + y)) + dx;
    for (int x = 0; x < w; ++x) {
      // The source's alpha is dropped, so transparent pixels are copied by their colour value.
      const QRgb a = from[x] & kRgbMask;
      switch (op) {
        case RasterOp::Copy: to[x] = a | kOpaque; break;
        case RasterOp::Or: to[x] = (to[x] | a) | kOpaque; break;
        case RasterOp::And: to[x] = (to[x] & a) | kOpaque; break;
        case RasterOp::Xor: to[x] = (to[x] ^ a) | kOpaque; break;
      }
    }
  }
  changed(QRect(dx, dy, w, h));
}

void Canvas::paintPicture(const QImage& src, double x, double y, std::optional<double> w,
                          std::optional<double> h, RasterOp op) {
  if (src.isNull()) return;
  // unitsPerPixelX() has no sign, so the direction of the scale is put back here; without it a
  // reversed scale would mirror a picture drawn at its natural size.
  const double ww = w ? *w : src.width() * unitsPerPixelX() * (scaleWidth() < 0 ? -1 : 1);
  const double hh = h ? *h : src.height() * unitsPerPixelY() * (scaleHeight() < 0 ? -1 : 1);
  paintPicture(src, x, y, ww, hh, 0, 0, src.width(), src.height(), op);
}

void Canvas::paintPicture(const QImage& src, double x, double y, double w, double h, int sx,
                          int sy, int sw, int sh, RasterOp op) {
  if (src.isNull() || sw <= 0 || sh <= 0) return;
  // Both edges are rounded, not the size, so pictures laid side by side meet without a gap or an
  // overlap. A picture rounded to zero pixels is not drawn.
  const int x1 = pixelX(x), y1 = pixelY(y), x2 = pixelX(x + w), y2 = pixelY(y + h);
  const int pw = std::abs(x2 - x1), ph = std::abs(y2 - y1);
  if (pw == 0 || ph == 0) return;
  QImage part = src.copy(sx, sy, sw, sh).convertToFormat(QImage::Format_RGB32);
  if (part.width() != pw || part.height() != ph)
    part = part.scaled(pw, ph, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  // A negative width or height (in pixels) mirrors the picture, as the designs' PaintPicture.
  if (x2 < x1 || y2 < y1) part = part.mirrored(x2 < x1, y2 < y1);
  bitBlt(std::min(x1, x2), std::min(y1, y2), pw, ph, part, 0, 0, op);
}

// `color` is the colour to compare with, while the paint is fillColor_; the fill style is not
// used. A start outside the picture, on the border colour in Border mode or on another colour in
// Surface mode, fills nothing. Returns the number of pixels filled; the repaint report covers the
// whole picture and comes when the view goes out of scope.
long long Canvas::floodFill(int px, int py, const QColor& color, FloodMode mode) {
  if (!contains(px, py)) return 0;
  const QRgb key = color.rgb() & kRgbMask;
  const bool border = mode == FloodMode::Border;
  // Border: everything but the border colour; Surface: the surface colour only.
  if (((pixel(px, py) & kRgbMask) == key) == border) return 0;
  const QRgb fill = opaque(fillColor_);
  const int W = width(), H = height();

  // The rows are read and written in place through a view of the bitmap; a pixel once filled
  // is marked, as its new colour may be one the fill would take again.
  long long count = 0;
  PixelView view = pixels(image_.rect());
  std::vector<std::uint8_t> done(size_t(W) * size_t(H), 0);
  const auto wanted = [&](const QRgb* row, const std::uint8_t* marks, int x) {
    return marks[x] == 0 && ((row[x] & kRgbMask) == key) != border;
  };
  // Scanline fill with an explicit stack of seeds: memory grows with the region's shape, never
  // with the call depth.
  std::vector<QPoint> seeds{QPoint(px, py)};
  while (!seeds.empty()) {
    const QPoint s = seeds.back();
    seeds.pop_back();
    const int y = s.y();
    QRgb* row = view.row(y);
    std::uint8_t* marks = done.data() + size_t(y) * W;
    // A seed may have been filled through another run since it was pushed, so it is tested again
    // here.
    if (!wanted(row, marks, s.x())) continue;
    int l = s.x(), r = s.x();
    while (l > 0 && wanted(row, marks, l - 1)) --l;
    while (r + 1 < W && wanted(row, marks, r + 1)) ++r;
    std::fill(row + l, row + r + 1, fill);
    std::fill(marks + l, marks + r + 1, std::uint8_t{1});
    count += r - l + 1;
    for (int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= H) continue;
      const QRgb* next = view.row(ny);
      const std::uint8_t* nextMarks = done.data() + size_t(ny) * W;
      // Pushes one seed per unbroken run in the neighbouring row. If pixels 3, 4, 5 and 8 qualify,
      // the seeds are 3 and 8, and each run is widened to its full length when its seed is taken.
      bool inRun = false;
      for (int x = l; x <= r; ++x) {
        const bool w = wanted(next, nextMarks, x);
        if (w && !inRun) seeds.push_back(QPoint(x, ny));
        inRun = w;
      }
    }
  }
  return count;
}

// ---------------------------------------------------------------- files

QImage loadImageFile(const QString& path) {
  QImageReader reader(path);
  // The format is taken from the file's content, so a wrong extension does not matter. A failed
  // read returns a null image.
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(false);
  return reader.read();
}

// The file is decoded before the canvas is touched, so a failure leaves the picture as it was.
// With autoSize the canvas takes the picture's size; otherwise it keeps its own and the picture is
// drawn unscaled from the upper left corner, cut off where it is larger.
bool Canvas::loadPicture(const QString& path, bool autoSize) {
  const QImage picture = loadImageFile(path);
  if (picture.isNull()) return false;
  if (autoSize) {
    setImage(picture);
    return true;
  }
  image_.fill(opaque(backColor_));
  {
    // The inner block ends the painter before changed() runs, since the hook may read the bitmap.
    QPainter p(&image_);
    p.drawImage(0, 0, picture);
  }
  changed(image_.rect());
  return true;
}

bool Canvas::saveBmp(const QString& path, QString* error) const {
  // QSaveFile writes to a temporary file and replaces the target only at commit(), so a failure on
  // the way leaves an existing file intact. `error` may be null.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  if (!image_.save(&file, "BMP")) {
    file.cancelWriting();
    if (error) *error = QStringLiteral("the picture could not be encoded");
    return false;
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

void TextoVertical(const QString& text, Canvas& canvas, double points, double degrees) {
  // The font is copied so that it can be put back afterwards. The current position is not
  // restored: it moves to the start of the next line, as printRotated() leaves it.
  const FontSpec previous = canvas.font();
  FontSpec rotated;
  rotated.name = QStringLiteral("Arial");
  rotated.points = points;
  rotated.bold = true;
  canvas.setFont(rotated);
  canvas.printRotated(text, degrees);
  canvas.setFont(previous);
}

}  // namespace platform
