#include "platform/canvas.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

constexpr QRgb kRgbMask = 0x00ffffffu;
constexpr QRgb kOpaque = 0xff000000u;

QRgb opaque(const QColor& c) { return c.rgb() | kOpaque; }

// What a drawing call touches, before colour and draw mode are applied: a mask of the pixels
// the figure covers, kept only over the figure's bounding box.
class Mask {
 public:
  explicit Mask(const QRect& area) : area_(area) {
    if (!area_.isEmpty()) {
      image_ = QImage(area_.size(), QImage::Format_ARGB32_Premultiplied);
      image_.fill(Qt::transparent);
    }
  }
  const QRect& area() const { return area_; }
  bool empty() const { return area_.isEmpty(); }
  void set(int x, int y) {
    if (area_.contains(x, y)) image_.setPixel(x - area_.left(), y - area_.top(), 0xffffffffu);
  }
  bool covers(int x, int y) const {
    return qAlpha(image_.pixel(x - area_.left(), y - area_.top())) != 0;
  }
  // A painter in canvas pixel coordinates, white and never antialiased.
  void paint(const std::function<void(QPainter&)>& draw) {
    if (area_.isEmpty()) return;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.translate(-area_.left(), -area_.top());
    p.setBrushOrigin(-area_.left(), -area_.top());
    draw(p);
  }

 private:
  QRect area_;
  QImage image_;
};

// Bresenham, both ends included, into a mask.
void rasterLine(Mask& mask, QPoint a, QPoint b) {
  int x0 = a.x(), y0 = a.y();
  const int x1 = b.x(), y1 = b.y();
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    mask.set(x0, y0);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

Qt::BrushStyle brushOf(FillStyle s) {
  switch (s) {
    case FillStyle::Solid: return Qt::SolidPattern;
    case FillStyle::Transparent: return Qt::NoBrush;
    case FillStyle::HorizontalLine: return Qt::HorPattern;
    case FillStyle::VerticalLine: return Qt::VerPattern;
    case FillStyle::UpwardDiagonal: return Qt::BDiagPattern;
    case FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
    case FillStyle::Cross: return Qt::CrossPattern;
    case FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
  }
  return Qt::NoBrush;
}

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

void Canvas::changed(const QRect& pixels) {
  const QRect r = pixels.intersected(image_.rect());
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
  if (x1 == x2 || y1 == y2) return;
  scaleLeft_ = x1;
  scaleTop_ = y1;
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
  setScaleMode(ScaleMode::User);
  userWidth_ = v;
}
void Canvas::setScaleHeight(double v) {
  if (v == 0) return;
  setScaleMode(ScaleMode::User);
  userHeight_ = v;
}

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
double Canvas::fromPixelX(double px) const {
  return width() == 0 ? scaleLeft_ : scaleLeft_ + px * scaleWidth() / width();
}
double Canvas::fromPixelY(double py) const {
  return height() == 0 ? scaleTop_ : scaleTop_ + py * scaleHeight() / height();
}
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
  if (!contains(px, py)) return 0;
  return reinterpret_cast<const QRgb*>(image_.constScanLine(py))[px] | kOpaque;
}

void Canvas::setPixel(int px, int py, const QColor& color) {
  if (!contains(px, py)) return;
  reinterpret_cast<QRgb*>(image_.scanLine(py))[px] = opaque(color);
  changed(QRect(px, py, 1, 1));
}

namespace {

// The one place where colour meets the bitmap: every pixel of the mask gets the colour as the
// draw mode says.
void blend(QImage& image, const Mask& mask, QRgb color, DrawMode mode) {
  const QRect r = mask.area().intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) {
      if (!mask.covers(x, y)) continue;
      QRgb& p = line[x];
      switch (mode) {
        case DrawMode::CopyPen: p = color | kOpaque; break;
        case DrawMode::Invert: p = (p ^ kRgbMask) | kOpaque; break;
        case DrawMode::XorPen: p = (p ^ (color & kRgbMask)) | kOpaque; break;
      }
    }
  }
}

}  // namespace

// ---------------------------------------------------------------- drawing

void Canvas::cls() {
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
  Mask mask(QRect(p - QPoint(w, w), QSize(2 * w + 1, 2 * w + 1)));
  if (w == 1) {
    mask.set(p.x(), p.y());
  } else {
    mask.paint([&](QPainter& g) {
      g.setPen(Qt::NoPen);
      g.setBrush(Qt::white);
      g.drawEllipse(QPointF(p) + QPointF(0.5, 0.5), w / 2.0, w / 2.0);
    });
  }
  blend(image_, mask, opaque(color.value_or(foreColor_)), drawMode_);
  changed(mask.area());
}

std::optional<QColor> Canvas::point(double x, double y) const {
  const int px = pixelX(x), py = pixelY(y);
  if (!contains(px, py)) return std::nullopt;
  return QColor::fromRgb(pixel(px, py));
}

void Canvas::drawLinePixels(QPoint a, QPoint b, const QColor& color) {
  QPolygonF poly;
  poly << QPointF(a) << QPointF(b);
  Mask mask(boundsOf(poly, drawWidth_ + 1));
  if (drawWidth_ == 1) {
    rasterLine(mask, a, b);
  } else {
    mask.paint([&](QPainter& g) {
      g.setPen(QPen(Qt::white, drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      const QPointF half(0.5, 0.5);
      if (a == b)
        g.drawPoint(QPointF(a) + half);
      else
        g.drawLine(QPointF(a) + half, QPointF(b) + half);
    });
  }
  blend(image_, mask, opaque(color), drawMode_);
  changed(mask.area());
}

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<QColor> color) {
  drawLinePixels(QPoint(pixelX(x1), pixelY(y1)), QPoint(pixelX(x2), pixelY(y2)),
                 color.value_or(foreColor_));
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
  if (drawWidth_ == 1) {
    for (int i = 0; i + 1 < px.size(); ++i) rasterLine(mask, px[i], px[i + 1]);
    if (px.size() == 1) mask.set(px[0].x(), px[0].y());
  } else {
    mask.paint([&](QPainter& g) {
      g.setPen(QPen(Qt::white, drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      g.drawPolyline(poly.translated(0.5, 0.5));
    });
  }
  blend(image_, mask, opaque(color.value_or(foreColor_)), drawMode_);
  changed(mask.area());
  currentX_ = points.back().x();
  currentY_ = points.back().y();
}

void Canvas::box(double x1, double y1, double x2, double y2, std::optional<QColor> color,
                 bool filled) {
  const QRect r = QRect(QPoint(pixelX(x1), pixelY(y1)), QPoint(pixelX(x2), pixelY(y2))).normalized();
  const QColor c = color.value_or(foreColor_);
  currentX_ = x2;
  currentY_ = y2;
  if (filled) {
    Mask mask(r);
    mask.paint([&](QPainter& g) { g.fillRect(r, Qt::white); });
    blend(image_, mask, opaque(c), drawMode_);
    changed(r);
    return;
  }
  if (fillStyle_ != FillStyle::Transparent) {
    Mask inside(r);
    inside.paint([&](QPainter& g) { g.fillRect(r, QBrush(Qt::white, brushOf(fillStyle_))); });
    blend(image_, inside, opaque(fillColor_), drawMode_);
  }
  const int m = drawWidth_ + 1;
  Mask outline(r.adjusted(-m, -m, m, m));
  if (drawWidth_ == 1) {
    rasterLine(outline, r.topLeft(), r.topRight());
    rasterLine(outline, r.topRight(), r.bottomRight());
    rasterLine(outline, r.bottomRight(), r.bottomLeft());
    rasterLine(outline, r.bottomLeft(), r.topLeft());
  } else {
    outline.paint([&](QPainter& g) {
      g.setPen(QPen(Qt::white, drawWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      g.setBrush(Qt::NoBrush);
      g.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5).translated(0, 0));
    });
  }
  blend(image_, outline, opaque(c), drawMode_);
  changed(outline.area());
}

void Canvas::circle(double x, double y, double radius, std::optional<QColor> color, double aspect) {
  currentX_ = x;
  currentY_ = y;
  if (aspect <= 0) aspect = 1;
  // The radius is along x in pixels; the circle is round on the screen at aspect 1 whatever the
  // user scale's proportions.
  double rx = std::abs(radius) / unitsPerPixelX();
  double ry = rx;
  if (aspect < 1)
    ry = rx * aspect;
  else
    rx = rx / aspect;
  const QPointF centre(pixelX(x) + 0.5, pixelY(y) + 0.5);
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  fillPath(path, color.value_or(foreColor_));
}

void Canvas::polygon(const QVector<QPointF>& points, std::optional<QColor> color) {
  if (points.isEmpty()) return;
  QPolygonF poly;
  for (const QPointF& p : points) poly << QPointF(pixelX(p.x()) + 0.5, pixelY(p.y()) + 0.5);
  QPainterPath path;
  path.addPolygon(poly);
  path.closeSubpath();
  fillPath(path, color.value_or(foreColor_));
  currentX_ = points.back().x();
  currentY_ = points.back().y();
}

// A closed figure: the inside in the fill colour and style, then the outline in the pen.
void Canvas::fillPath(const QPainterPath& path, const QColor& outline) {
  const QRectF b = path.boundingRect();
  const int m = drawWidth_ + 2;
  const QRect area(QPoint(int(std::floor(b.left())) - m, int(std::floor(b.top())) - m),
                   QPoint(int(std::ceil(b.right())) + m, int(std::ceil(b.bottom())) + m));
  if (fillStyle_ != FillStyle::Transparent) {
    Mask inside(area);
    inside.paint([&](QPainter& g) {
      g.setPen(Qt::NoPen);
      g.setBrush(QBrush(Qt::white, brushOf(fillStyle_)));
      g.drawPath(path);
    });
    blend(image_, inside, opaque(fillColor_), drawMode_);
  }
  Mask edge(area);
  edge.paint([&](QPainter& g) {
    g.setPen(QPen(Qt::white, drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(Qt::NoBrush);
    g.drawPath(path);
  });
  blend(image_, edge, opaque(outline), drawMode_);
  changed(area);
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
  const QFontMetricsF fm(makeFont(font_));
  const int lines = int(text.count(QLatin1Char('\n'))) + 1;
  return std::ceil(fm.height()) * lines * unitsPerPixelY();
}

void Canvas::print(const QString& text, bool newLine) { printLines(text, newLine, 0); }

void Canvas::printRotated(const QString& text, double angleDegrees) {
  printLines(text, true, angleDegrees);
}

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
    const QPointF origin(std::round(toPixelX(currentX_)), std::round(toPixelY(currentY_)));
    QTransform t;
    t.translate(origin.x(), origin.y());
    t.rotate(-angle);
    const QRectF cell(0, 0, advance, lineHeight);
    const QRect area = t.mapRect(cell).toAlignedRect().adjusted(-2, -2, 2, 2);
    if (!fontTransparent_) {
      Mask back(area);
      back.paint([&](QPainter& g) {
        g.setTransform(t, true);
        g.fillRect(cell, Qt::white);
      });
      blend(image_, back, opaque(backColor_), DrawMode::CopyPen);
    }
    Mask glyphs(area);
    glyphs.paint([&](QPainter& g) {
      g.setTransform(t, true);
      g.setFont(qfont);
      g.setPen(Qt::white);
      g.drawText(QPointF(0, fm.ascent()), shown);
    });
    blend(image_, glyphs, opaque(foreColor_), drawMode_);
    changed(area);
    const bool last = i + 1 == lines.size();
    if (!last || newLine) {
      currentX_ = scaleLeft_;
      currentY_ = fromPixelY(toPixelY(currentY_) + lineHeight);
    } else {
      currentX_ = fromPixelX(toPixelX(currentX_) + advance);
    }
  }
}

// ---------------------------------------------------------------- pictures

void Canvas::bitBlt(int dx, int dy, int w, int h, const QImage& src, int sx, int sy, RasterOp op) {
  if (src.isNull() || w <= 0 || h <= 0) return;
  const QImage s = src.format() == QImage::Format_RGB32 || src.format() == QImage::Format_ARGB32
                       ? src
                       : src.convertToFormat(QImage::Format_RGB32);
  // Clip against both bitmaps.
  if (sx < 0) { dx -= sx; w += sx; sx = 0; }
  if (sy < 0) { dy -= sy; h += sy; sy = 0; }
  if (dx < 0) { sx -= dx; w += dx; dx = 0; }
  if (dy < 0) { sy -= dy; h += dy; dy = 0; }
  w = std::min({w, s.width() - sx, width() - dx});
  h = std::min({h, s.height() - sy, height() - dy});
  if (w <= 0 || h <= 0) return;
  for (int y = 0; y < h; ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(s.constScanLine(sy + y)) + sx;
    auto* to = reinterpret_cast<QRgb*>(image_.scanLine(dy + y)) + dx;
    for (int x = 0; x < w; ++x) {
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
  const double ww = w ? *w : src.width() * unitsPerPixelX() * (scaleWidth() < 0 ? -1 : 1);
  const double hh = h ? *h : src.height() * unitsPerPixelY() * (scaleHeight() < 0 ? -1 : 1);
  paintPicture(src, x, y, ww, hh, 0, 0, src.width(), src.height(), op);
}

void Canvas::paintPicture(const QImage& src, double x, double y, double w, double h, int sx,
                          int sy, int sw, int sh, RasterOp op) {
  if (src.isNull() || sw <= 0 || sh <= 0) return;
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

long long Canvas::floodFill(int px, int py, const QColor& color, FloodMode mode) {
  if (!contains(px, py)) return 0;
  const QRgb key = color.rgb() & kRgbMask;
  const QRgb fill = opaque(fillColor_);
  const int W = width(), H = height();
  auto at = [&](int x, int y) -> QRgb& { return reinterpret_cast<QRgb*>(image_.scanLine(y))[x]; };
  std::vector<bool> done(size_t(W) * size_t(H), false);
  auto wanted = [&](int x, int y) {
    if (done[size_t(y) * W + x]) return false;
    const bool same = (at(x, y) & kRgbMask) == key;
    return mode == FloodMode::Border ? !same : same;
  };
  if (!wanted(px, py)) return 0;

  // Scanline fill with an explicit stack of seeds: memory grows with the region's shape, never
  // with the call depth.
  long long count = 0;
  int minX = px, maxX = px, minY = py, maxY = py;
  std::vector<QPoint> seeds{QPoint(px, py)};
  while (!seeds.empty()) {
    const QPoint s = seeds.back();
    seeds.pop_back();
    int y = s.y();
    if (!wanted(s.x(), y)) continue;
    int l = s.x(), r = s.x();
    while (l > 0 && wanted(l - 1, y)) --l;
    while (r + 1 < W && wanted(r + 1, y)) ++r;
    for (int x = l; x <= r; ++x) {
      done[size_t(y) * W + x] = true;
      at(x, y) = fill;
    }
    count += r - l + 1;
    minX = std::min(minX, l);
    maxX = std::max(maxX, r);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
    for (int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= H) continue;
      bool inRun = false;
      for (int x = l; x <= r; ++x) {
        const bool w = wanted(x, ny);
        if (w && !inRun) seeds.push_back(QPoint(x, ny));
        inRun = w;
      }
    }
  }
  changed(QRect(QPoint(minX, minY), QPoint(maxX, maxY)));
  return count;
}

// ---------------------------------------------------------------- files

QImage loadImageFile(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(false);
  return reader.read();
}

bool Canvas::loadPicture(const QString& path, bool autoSize) {
  const QImage picture = loadImageFile(path);
  if (picture.isNull()) return false;
  if (autoSize) {
    setImage(picture);
    return true;
  }
  image_.fill(opaque(backColor_));
  {
    QPainter p(&image_);
    p.drawImage(0, 0, picture);
  }
  changed(image_.rect());
  return true;
}

bool Canvas::saveBmp(const QString& path, QString* error) const {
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

}  // namespace platform
