#include "platform/canvas.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

using platform::Canvas;
using platform::DrawMode;
using platform::FillStyle;
using platform::FloodMode;
using platform::RasterOp;
using platform::ScaleMode;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);

QRgb rgb(const QColor& c) { return c.rgb() | 0xff000000u; }

long long countColor(const Canvas& c, const QColor& color) {
  long long n = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) n += c.pixel(x, y) == rgb(color);
  return n;
}

// The smallest rectangle holding every pixel that is not the given colour.
QRect inkBounds(const Canvas& c, const QColor& background) {
  QRect r;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.pixel(x, y) != rgb(background)) r |= QRect(x, y, 1, 1);
  return r;
}

std::set<QRgb> colorsIn(const Canvas& c) {
  std::set<QRgb> s;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) s.insert(c.pixel(x, y));
  return s;
}

Canvas pixelCanvas(int w, int h) {
  Canvas c(w, h);
  c.setScaleMode(ScaleMode::Pixels);
  return c;
}

}  // namespace

// ---------------------------------------------------------------- scale

TEST(CanvasScale, MapsEachModeToPixels) {
  struct Case {
    const char* name;
    std::function<void(Canvas&)> setup;
    double x, y;
    int px, py;
  };
  const std::vector<Case> cases = {
      {"twips", [](Canvas& c) { c.setScaleMode(ScaleMode::Twips); }, 150, 300, 10, 20},
      {"twips round to nearest", [](Canvas& c) { c.setScaleMode(ScaleMode::Twips); }, 22, 23, 1, 2},
      {"pixels", [](Canvas& c) { c.setScaleMode(ScaleMode::Pixels); }, 17, 42, 17, 42},
      {"user", [](Canvas& c) { c.setScale(0, 0, 50, 25); }, 25, 12.5, 100, 50},
      {"user, y grows upwards, bottom", [](Canvas& c) { c.setScale(0, 100, 200, 0); }, 0, 0, 0, 100},
      {"user, y grows upwards, top", [](Canvas& c) { c.setScale(0, 100, 200, 0); }, 200, 100, 200, 0},
      {"user, offset origin", [](Canvas& c) { c.setScale(-100, -50, 100, 50); }, 0, 0, 100, 50},
      {"scale left alone makes a user scale",
       [](Canvas& c) {
         c.setScaleMode(ScaleMode::Pixels);
         c.setScaleLeft(-10);
       },
       0, 0, 10, 0},
  };
  for (const Case& k : cases) {
    Canvas c(200, 100);
    k.setup(c);
    EXPECT_EQ(c.pixelX(k.x), k.px) << k.name;
    EXPECT_EQ(c.pixelY(k.y), k.py) << k.name;
    EXPECT_NEAR(c.fromPixelX(k.px), k.x, c.unitsPerPixelX()) << k.name;
    EXPECT_NEAR(c.fromPixelY(k.py), k.y, c.unitsPerPixelY()) << k.name;
  }
}

TEST(CanvasScale, UserScaleSizesAndDegenerateScales) {
  Canvas c(200, 100);
  EXPECT_EQ(c.scaleMode(), ScaleMode::Twips);
  EXPECT_DOUBLE_EQ(c.scaleWidth(), 3000);
  EXPECT_DOUBLE_EQ(c.scaleHeight(), 1500);
  c.setScale(0, 10, 100, 0);
  EXPECT_EQ(c.scaleMode(), ScaleMode::User);
  EXPECT_DOUBLE_EQ(c.scaleWidth(), 100);
  EXPECT_DOUBLE_EQ(c.scaleHeight(), -10);
  EXPECT_DOUBLE_EQ(c.unitsPerPixelY(), 0.1);
  // A scale with no extent would divide by zero: it is refused, the old one stays.
  c.setScale(5, 5, 5, 9);
  c.setScaleWidth(0);
  EXPECT_DOUBLE_EQ(c.scaleWidth(), 100);
  // A user scale keeps its units when the box grows: the same point lands further out.
  c.resize(400, 200);
  EXPECT_EQ(c.pixelX(50), 200);
  // Back to pixels: the origin returns to the corner.
  c.setScaleMode(ScaleMode::Pixels);
  EXPECT_DOUBLE_EQ(c.scaleLeft(), 0);
  EXPECT_EQ(c.pixelX(3), 3);
}

// ---------------------------------------------------------------- dots and modes

TEST(CanvasDots, PsetPointAndDrawModes) {
  Canvas c = pixelCanvas(10, 10);
  c.pset(3, 4, kRed);
  EXPECT_EQ(c.point(3, 4), kRed);
  EXPECT_EQ(c.point(4, 4), kWhite);
  EXPECT_EQ(c.point(-1, 0), std::nullopt);
  EXPECT_EQ(c.point(10, 0), std::nullopt);
  EXPECT_DOUBLE_EQ(c.currentX(), 3);
  EXPECT_DOUBLE_EQ(c.currentY(), 4);

  // XOR twice gives the picture back; invert ignores the pen colour.
  c.setDrawMode(DrawMode::XorPen);
  c.pset(3, 4, QColor(0, 255, 0));
  EXPECT_EQ(c.point(3, 4), QColor(255, 255, 0));
  c.pset(3, 4, QColor(0, 255, 0));
  EXPECT_EQ(c.point(3, 4), kRed);
  c.setDrawMode(DrawMode::Invert);
  c.pset(3, 4, kBlack);
  EXPECT_EQ(c.point(3, 4), QColor(0, 255, 255));
  const auto* raw = reinterpret_cast<const QRgb*>(c.image().constScanLine(4));
  EXPECT_EQ(qAlpha(raw[3]), 255) << "XOR and invert keep the pixel opaque";
}

TEST(CanvasDots, WideDotIsARoundSpot) {
  Canvas c = pixelCanvas(21, 21);
  c.setDrawWidth(5);
  c.pset(10, 10, kBlack);
  const QRect r = inkBounds(c, kWhite);
  EXPECT_EQ(r.size(), QSize(5, 5));
  EXPECT_EQ(r.center(), QPoint(10, 10));
  EXPECT_EQ(c.point(8, 8), kWhite) << "a disc, not a square";
}

// ---------------------------------------------------------------- lines and boxes

TEST(CanvasLines, BothEndsDrawnAndExactPixels) {
  struct Case {
    QPoint a, b;
    int pixels;
  };
  for (const Case& k : {Case{{2, 5}, {12, 5}, 11}, Case{{5, 2}, {5, 9}, 8}, Case{{0, 0}, {9, 9}, 10},
                        Case{{9, 0}, {0, 9}, 10}, Case{{3, 3}, {3, 3}, 1}, Case{{1, 1}, {13, 5}, 13}}) {
    Canvas c = pixelCanvas(15, 15);
    c.line(k.a.x(), k.a.y(), k.b.x(), k.b.y(), kBlack);
    EXPECT_EQ(countColor(c, kBlack), k.pixels) << k.a.x() << "," << k.a.y();
    EXPECT_EQ(c.point(k.a.x(), k.a.y()), kBlack);
    EXPECT_EQ(c.point(k.b.x(), k.b.y()), kBlack);
    EXPECT_EQ(colorsIn(c).size(), 2u) << "no antialiasing";
    EXPECT_DOUBLE_EQ(c.currentX(), k.b.x());
  }
}

TEST(CanvasLines, WideLineAndLineToAndXorPolyline) {
  Canvas c = pixelCanvas(40, 40);
  c.setDrawWidth(3);
  c.line(10, 20, 30, 20, kBlack);
  // Three pixels thick across the middle, round ends reaching one pixel past the ends.
  EXPECT_EQ(c.point(20, 19), kBlack);
  EXPECT_EQ(c.point(20, 21), kBlack);
  EXPECT_EQ(c.point(20, 18), kWhite);
  EXPECT_EQ(c.point(20, 22), kWhite);
  EXPECT_EQ(inkBounds(c, kWhite), QRect(QPoint(9, 19), QPoint(31, 21)));

  Canvas d = pixelCanvas(20, 20);
  d.moveTo(2, 2);
  d.lineTo(10, 2, kRed);
  d.lineTo(10, 10, kRed);
  EXPECT_EQ(countColor(d, kRed), 17);

  // A polyline in XOR mode: the shared corner is inverted once, not twice.
  Canvas e = pixelCanvas(20, 20);
  e.setDrawMode(DrawMode::XorPen);
  e.polyline({{2, 2}, {10, 2}, {10, 10}}, QColor(255, 255, 255));
  EXPECT_EQ(e.point(10, 2), kBlack);
  EXPECT_EQ(countColor(e, kBlack), 17);
}

TEST(CanvasLines, DrawStylesDashAndRunOn) {
  struct Case {
    platform::DrawStyle style;
    int width;
    long long pixels;  // of a 48-pixel line (a wide one also has a round end past x = 47)
  };
  using platform::DrawStyle;
  for (const Case& k : {Case{DrawStyle::Solid, 1, 48}, Case{DrawStyle::Dash, 1, 36},
                        Case{DrawStyle::Dot, 1, 24}, Case{DrawStyle::DashDot, 1, 24},
                        Case{DrawStyle::DashDotDot, 1, 30}, Case{DrawStyle::Transparent, 1, 0},
                        Case{DrawStyle::InsideSolid, 1, 48}, Case{DrawStyle::Dash, 3, 49 * 3}}) {
    Canvas c = pixelCanvas(60, 10);
    c.setDrawStyle(k.style);
    c.setDrawWidth(k.width);
    c.line(0, 5, 47, 5, kBlack);
    EXPECT_EQ(countColor(c, kBlack), k.pixels) << int(k.style) << " width " << k.width;
  }
  // A dashed curve drawn as short lines keeps one pattern: 18 on, 6 off across the joins.
  Canvas c = pixelCanvas(60, 10);
  c.setDrawStyle(DrawStyle::Dash);
  c.line(0, 5, 9, 5, kBlack);
  c.line(10, 5, 29, 5, kBlack);
  EXPECT_EQ(c.point(17, 5), kBlack);
  EXPECT_EQ(c.point(18, 5), kWhite);
  EXPECT_EQ(c.point(23, 5), kWhite);
  EXPECT_EQ(c.point(24, 5), kBlack);
  // A dashed circle has gaps, and about three quarters of its rim.
  Canvas solid = pixelCanvas(100, 100), dashed = pixelCanvas(100, 100);
  solid.circle(50, 50, 40, kBlack);
  dashed.setDrawStyle(DrawStyle::Dash);
  dashed.circle(50, 50, 40, kBlack);
  EXPECT_NEAR(double(countColor(dashed, kBlack)) / double(countColor(solid, kBlack)), 0.75, 0.06);
}

TEST(CanvasBoxes, OutlineFilledAndFillStyle) {
  Canvas c = pixelCanvas(20, 20);
  c.box(2, 3, 8, 7, kBlack);  // "B"
  EXPECT_EQ(countColor(c, kBlack), 2 * 7 + 2 * 3);
  EXPECT_EQ(c.point(5, 5), kWhite);
  EXPECT_EQ(inkBounds(c, kWhite), QRect(QPoint(2, 3), QPoint(8, 7)));

  Canvas f = pixelCanvas(20, 20);
  f.box(8, 7, 2, 3, kBlue, true);  // "BF", corners given in any order
  EXPECT_EQ(countColor(f, kBlue), 7 * 5);

  // "B" with a solid fill style: outline in the line colour, inside in the fill colour.
  Canvas s = pixelCanvas(20, 20);
  s.setFillStyle(FillStyle::Solid);
  s.setFillColor(kRed);
  s.box(2, 3, 8, 7, kBlack);
  EXPECT_EQ(countColor(s, kBlack), 20);
  EXPECT_EQ(countColor(s, kRed), 5 * 3);

  // In twips the corners are rounded to pixels the same way.
  Canvas t(20, 20);
  t.box(30, 45, 120, 105, kBlack, true);
  EXPECT_EQ(inkBounds(t, kWhite), QRect(QPoint(2, 3), QPoint(8, 7)));
}

// ---------------------------------------------------------------- circles

TEST(CanvasCircles, OutlineIsSymmetricAndClosed) {
  for (int r : {1, 3, 10, 37}) {
    Canvas c = pixelCanvas(100, 100);
    c.circle(50, 50, r, kBlack);
    const QRect b = inkBounds(c, kWhite);
    EXPECT_EQ(b.center(), QPoint(50, 50)) << r;
    EXPECT_NEAR(b.width(), 2 * r + 1, 1) << r;
    EXPECT_EQ(b.width(), b.height()) << r;
    EXPECT_EQ(colorsIn(c).size(), 2u) << "no antialiasing";
    if (r >= 3) {
      // A figure is drawn as an outline and then flood-filled from its centre: the outline
      // must hold the fill in.
      c.setFillColor(kRed);
      const long long filled = c.floodFill(50, 50, kBlack, FloodMode::Border);
      EXPECT_GT(filled, 0);
      EXPECT_EQ(c.pixel(0, 0), rgb(kWhite)) << "the fill leaked out of a circle of radius " << r;
      EXPECT_NEAR(double(filled), 3.14159 * r * r, 2 * 3.14159 * r + 4) << r;
    }
  }
}

// Only the picture's pixels of a circle are worked out: what shows of a circle reaching far
// past the picture is the same as that part of it drawn on a picture large enough to hold it.
TEST(CanvasCircles, ACircleLargerThanThePictureShowsItsVisiblePart) {
  struct Caso {
    int x, y, radio, ancho;
    bool relleno;
  } casos[] = {{50, 50, 70, 1, false}, {120, 40, 90, 3, false}, {-30, 130, 100, 1, true}, {50, 50, 400, 2, false},
               {500, 500, 20, 1, false}};
  for (const Caso& k : casos) {
    const int m = 600;  // the margin of the large picture around the small one
    Canvas pequeno = pixelCanvas(100, 100), grande = pixelCanvas(100 + 2 * m, 100 + 2 * m);
    for (Canvas* c : {&pequeno, &grande}) {
      c->setDrawWidth(k.ancho);
      if (k.relleno) {
        c->setFillStyle(FillStyle::Solid);
        c->setFillColor(kRed);
      }
    }
    pequeno.circle(k.x, k.y, k.radio, kBlack);
    grande.circle(k.x + m, k.y + m, k.radio, kBlack);
    EXPECT_EQ(pequeno.image(), grande.image().copy(m, m, 100, 100)) << k.x << "," << k.y << " r " << k.radio;
  }
}

TEST(CanvasCircles, WideOutlineIsClosedAndEvenlyThick) {
  Canvas c = pixelCanvas(100, 100);
  c.setDrawWidth(3);
  c.circle(50, 50, 30, kBlack);
  const QRect b = inkBounds(c, kWhite);
  EXPECT_EQ(b.center(), QPoint(50, 50));
  EXPECT_EQ(b.width(), b.height());
  // Three pixels of pen across the rim, left and right alike.
  int left = 0, right = 0;
  for (int x = 0; x < 50; ++x) left += c.pixel(x, 50) == rgb(kBlack);
  for (int x = 51; x < 100; ++x) right += c.pixel(x, 50) == rgb(kBlack);
  EXPECT_EQ(left, 3);
  EXPECT_EQ(right, 3);
  c.setFillColor(kRed);
  EXPECT_GT(c.floodFill(50, 50, kBlack, FloodMode::Border), 0);
  EXPECT_EQ(c.pixel(1, 1), rgb(kWhite));
}

TEST(CanvasCircles, PolygonAndHatchedFill) {
  Canvas c = pixelCanvas(40, 40);
  c.setFillStyle(FillStyle::Solid);
  c.setFillColor(kRed);
  c.polygon({{5, 30}, {35, 30}, {20, 5}}, kBlack);
  EXPECT_EQ(c.point(20, 25), kRed);
  EXPECT_EQ(c.point(5, 30), kBlack);
  EXPECT_EQ(c.point(20, 5), kBlack);
  EXPECT_EQ(c.point(5, 5), kWhite);
  // The outline alone holds a flood fill in, as the figure tests draw their triangles.
  Canvas t = pixelCanvas(40, 40);
  t.polygon({{5, 30}, {35, 30}, {20, 5}}, kBlack);
  t.setFillColor(kBlue);
  EXPECT_GT(t.floodFill(20, 22, kBlack, FloodMode::Border), 100);
  EXPECT_EQ(t.pixel(0, 0), rgb(kWhite));

  // A hatched box: every eighth row inside, no more.
  Canvas h = pixelCanvas(40, 40);
  h.setFillStyle(FillStyle::HorizontalLine);
  h.setFillColor(kBlue);
  h.box(0, 0, 39, 39, kBlack);
  EXPECT_EQ(h.point(10, 8), kBlue);
  EXPECT_EQ(h.point(10, 9), kWhite);
  EXPECT_EQ(countColor(h, kBlue), 4 * 38);
}

TEST(CanvasCircles, FilledCircleAspectAndUserScale) {
  Canvas c = pixelCanvas(100, 100);
  c.setFillStyle(FillStyle::Solid);
  c.setFillColor(kRed);
  c.circle(50, 50, 20, kBlack);
  EXPECT_EQ(c.point(50, 50), kRed);
  EXPECT_EQ(c.point(50, 30), kBlack);
  EXPECT_NEAR(double(countColor(c, kRed) + countColor(c, kBlack)), 3.14159 * 20.5 * 20.5, 60);

  // Aspect: below 1 the radius is horizontal, above 1 vertical.
  Canvas flat = pixelCanvas(100, 100);
  flat.circle(50, 50, 20, kBlack, 0.5);
  EXPECT_NEAR(inkBounds(flat, kWhite).width(), 41, 1);
  EXPECT_NEAR(inkBounds(flat, kWhite).height(), 21, 1);
  Canvas tall = pixelCanvas(100, 100);
  tall.circle(50, 50, 20, kBlack, 2.0);
  EXPECT_NEAR(inkBounds(tall, kWhite).width(), 21, 1);
  EXPECT_NEAR(inkBounds(tall, kWhite).height(), 41, 1);

  // The radius is measured along x: with a user scale whose y units differ, the circle is still
  // round on the screen.
  Canvas u(200, 100);
  u.setScale(0, 0, 100, 100);  // 2 px per x unit, 1 px per y unit
  u.circle(50, 50, 10, kBlack);
  const QRect b = inkBounds(u, kWhite);
  EXPECT_NEAR(b.width(), 41, 1);
  EXPECT_EQ(b.width(), b.height());
}

// ---------------------------------------------------------------- flood fill

TEST(CanvasFlood, BorderAndSurfaceModes) {
  // Two squares side by side: a red-bordered one holding a blue bar, and a green field.
  Canvas c = pixelCanvas(30, 12);
  c.box(0, 0, 10, 10, kRed);
  c.box(3, 3, 6, 6, kBlue, true);
  c.box(15, 0, 25, 10, kGreen, true);
  c.setFillColor(kBlack);

  // Border mode fills through the blue bar (it is not the border colour), up to the red.
  Canvas border = c;
  EXPECT_EQ(border.floodFill(1, 1, kRed, FloodMode::Border), 9 * 9);
  EXPECT_EQ(countColor(border, kBlue), 0);
  EXPECT_EQ(border.pixel(12, 5), rgb(kWhite)) << "outside the border stays";

  // Surface mode fills only the white pixels connected to the point: the inside of the red
  // square around the bar.
  Canvas surface = c;
  EXPECT_EQ(surface.floodFill(1, 1, kWhite, FloodMode::Surface), 9 * 9 - 16);
  EXPECT_EQ(countColor(surface, kBlue), 16);

  // Nothing to do: a point on the border colour, a point of another colour than the surface,
  // a point outside the bitmap.
  Canvas none = c;
  EXPECT_EQ(none.floodFill(0, 0, kRed, FloodMode::Border), 0);
  EXPECT_EQ(none.floodFill(16, 1, kWhite, FloodMode::Surface), 0);
  EXPECT_EQ(none.floodFill(-1, 3, kWhite, FloodMode::Surface), 0);
  EXPECT_EQ(none.image(), c.image());

  // Filling a surface with its own colour ends (and changes nothing).
  Canvas same = c;
  same.setFillColor(kGreen);
  EXPECT_EQ(same.floodFill(20, 5, kGreen, FloodMode::Surface), 11 * 11);
  EXPECT_EQ(same.image(), c.image());
}

TEST(CanvasFlood, FullScreenFillAndMazeNeedNoRecursion) {
  Canvas c = pixelCanvas(1920, 1080);
  c.setFillColor(kBlue);
  EXPECT_EQ(c.floodFill(960, 540, kRed, FloodMode::Border), 1920LL * 1080);
  EXPECT_EQ(countColor(c, kBlue), 1920LL * 1080);

  // A serpentine corridor: the region is one long path through the whole board.
  Canvas maze = pixelCanvas(400, 400);
  for (int y = 1; y < 400; y += 2) {
    maze.line(0, y, 399, y, kBlack);
    const int gap = (y / 2) % 2 == 0 ? 399 : 0;
    maze.pset(gap, y, kWhite);
  }
  maze.setFillColor(kRed);
  const long long filled = maze.floodFill(0, 0, kWhite, FloodMode::Surface);
  EXPECT_EQ(filled, countColor(maze, kRed));
  EXPECT_EQ(countColor(maze, kWhite), 0);
}

// Shapes drawn as text, one character a pixel: '.' white, '#' red (the border, or the surface
// colour in Surface mode), 'b' blue, 'k' black (the fill colour).
Canvas drawn(const std::vector<const char*>& rows) {
  Canvas c = pixelCanvas(static_cast<int>(std::strlen(rows[0])), static_cast<int>(rows.size()));
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      switch (rows[static_cast<size_t>(y)][x]) {
        case '#': c.setPixel(x, y, kRed); break;
        case 'b': c.setPixel(x, y, kBlue); break;
        case 'k': c.setPixel(x, y, kBlack); break;
        default: break;
      }
    }
  return c;
}

std::vector<std::string> asText(const Canvas& c) {
  std::vector<std::string> rows;
  for (int y = 0; y < c.height(); ++y) {
    std::string row;
    for (int x = 0; x < c.width(); ++x) {
      const QRgb p = c.pixel(x, y);
      row += p == rgb(kRed) ? '#' : p == rgb(kBlue) ? 'b' : p == rgb(kBlack) ? 'k' : p == rgb(kWhite) ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(CanvasFlood, ShapesFillExactlyTheirFourConnectedArea) {
  struct Case {
    const char* what;
    std::vector<const char*> before;
    int x, y;
    FloodMode mode;
    QColor fill;
    long long count;
    std::vector<const char*> after;
  } cases[] = {
      {"a ring round a bordered island with a hole",
       {"#########", "#.......#", "#.#####.#", "#.#...#.#", "#.#####.#", "#.......#", "#########"},
       1, 1, FloodMode::Border, kBlack, 20,
       {"#########", "#kkkkkkk#", "#k#####k#", "#k#...#k#", "#k#####k#", "#kkkkkkk#", "#########"}},
      {"the area runs to the bitmap's edges",
       {"....#...", "....#...", "....#..."}, 0, 0, FloodMode::Border, kBlack, 12,
       {"kkkk#...", "kkkk#...", "kkkk#..."}},
      {"started on the last pixel of a row",
       {"....#...", "....#...", "....#..."}, 7, 2, FloodMode::Border, kBlack, 9,
       {"....#kkk", "....#kkk", "....#kkk"}},
      {"a gap of one pixel lets the fill through",
       {"...#....", "...#....", "........", "...#...."}, 0, 0, FloodMode::Border, kBlack, 29,
       {"kkk#kkkk", "kkk#kkkk", "kkkkkkkk", "kkk#kkkk"}},
      {"a diagonal line is a wall",
       {".#...", "..#..", "...#."}, 0, 0, FloodMode::Border, kBlack, 6,
       {"k#...", "kk#..", "kkk#."}},
      {"an area that turns back up and down",
       {"#.#.....", "#.#.###.", "#...#.#.", "#####.#.", "......#."}, 1, 0, FloodMode::Border, kBlack, 15,
       {"#k#kkkkk", "#k#k###k", "#kkk#.#k", "#####.#k", "......#k"}},
      {"other colours and the fill colour inside a border are filled over",
       {"#####", "#b.k#", "#kb.#", "#####"}, 2, 1, FloodMode::Border, kBlack, 6,
       {"#####", "#kkk#", "#kkk#", "#####"}},
      {"the fill colour equal to the border",
       {"#####", "#...#", "#####"}, 1, 1, FloodMode::Border, kRed, 3,
       {"#####", "#####", "#####"}},
      {"a surface stops at every other colour",
       {"##b##", "#.#k#", "####."}, 0, 0, FloodMode::Surface, kBlue, 8,
       {"bbb##", "b.bk#", "bbbb."}},
      {"a surface filled with its own colour",
       {"###..", "#.#..", "###.."}, 1, 0, FloodMode::Surface, kRed, 8,
       {"###..", "#.#..", "###.."}},
      {"a start on the border colour fills nothing",
       {"#####", "#...#", "#####"}, 0, 1, FloodMode::Border, kBlack, 0,
       {"#####", "#...#", "#####"}},
  };
  for (const Case& k : cases) {
    Canvas c = drawn(k.before);
    c.setFillColor(k.fill);
    EXPECT_EQ(c.floodFill(k.x, k.y, kRed, k.mode), k.count) << k.what;
    EXPECT_EQ(asText(c), std::vector<std::string>(k.after.begin(), k.after.end())) << k.what;
  }
}

// ---------------------------------------------------------------- text

TEST(CanvasText, PrintAdvancesLikeTheDesigns) {
  Canvas c(400, 200);  // twips
  c.setFont({QStringLiteral("Arial"), 12});
  const double h = c.textHeight();
  const double w = c.textWidth(QStringLiteral("Hola"));
  EXPECT_GT(h, 0);
  EXPECT_GT(w, 0);
  EXPECT_DOUBLE_EQ(c.textHeight(QStringLiteral("a\nb")), 2 * h);
  EXPECT_GT(c.textWidth(QStringLiteral("Hola Hola")), w);

  c.moveTo(300, 150);
  c.print(QStringLiteral("Hola"), false);  // Print "Hola";
  EXPECT_NEAR(c.currentX(), 300 + w, 15);
  EXPECT_DOUBLE_EQ(c.currentY(), 150);
  c.print(QStringLiteral("Hola"));  // Print "Hola"
  EXPECT_DOUBLE_EQ(c.currentX(), 0);
  EXPECT_NEAR(c.currentY(), 150 + h, 15);

  // The ink lies right of and below the starting point, in the fore colour only.
  const QRect ink = inkBounds(c, kWhite);
  EXPECT_GE(ink.left(), 300 / 15);
  EXPECT_GE(ink.top(), 150 / 15);
  EXPECT_EQ(colorsIn(c), (std::set<QRgb>{rgb(kWhite), rgb(kBlack)})) << "no antialiased edges";

  // An opaque font paints its cell in the back colour first.
  Canvas o = pixelCanvas(100, 40);
  o.box(0, 0, 99, 39, kRed, true);
  o.setFontTransparent(false);
  o.setFont({QStringLiteral("Arial"), 10});
  o.moveTo(5, 5);
  o.print(QStringLiteral("ab"));
  EXPECT_EQ(o.point(6, 6), kWhite);
}

TEST(CanvasText, RotatedTextRunsUpwardsFromThePoint) {
  Canvas c = pixelCanvas(200, 300);
  c.setFont({QStringLiteral("Arial"), 14, true});
  const double w = c.textWidth(QStringLiteral("Porcentaje"));
  c.moveTo(50, 250);
  c.printRotated(QStringLiteral("Porcentaje"), 90);
  const QRect ink = inkBounds(c, kWhite);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GT(ink.height(), ink.width()) << "the text stands upright";
  EXPECT_LE(ink.bottom(), 250);
  EXPECT_NEAR(ink.top(), 250 - w, 4);
  EXPECT_GE(ink.left(), 50) << "the letters lie to the right of the point";
  EXPECT_EQ(colorsIn(c).size(), 2u);
}

TEST(CanvasText, SymbolFontShowsGreek) {
  Canvas greek = pixelCanvas(60, 30), latin = pixelCanvas(60, 30);
  greek.setFont({QStringLiteral("Symbol"), 12});
  latin.setFont({QStringLiteral("DejaVu Sans"), 12});
  greek.print(QStringLiteral("ab"));
  latin.print(QString::fromUtf8("αβ"));
  EXPECT_EQ(greek.image(), latin.image());
  EXPECT_GT(countColor(greek, kBlack), 10);
}

// ---------------------------------------------------------------- pictures

TEST(CanvasPictures, BitBltRasterOperations) {
  struct Case {
    RasterOp op;
    QRgb expected;
  };
  const QRgb dst = 0xff336699u, src = 0xff0f0ff0u;
  for (const Case& k : {Case{RasterOp::Copy, src}, Case{RasterOp::Or, 0xff3f6ff9u},
                        Case{RasterOp::And, 0xff030690u}, Case{RasterOp::Xor, 0xff3c6969u}}) {
    Canvas c = pixelCanvas(4, 4);
    c.box(0, 0, 3, 3, QColor::fromRgb(dst), true);
    QImage s(2, 2, QImage::Format_RGB32);
    s.fill(src);
    c.bitBlt(1, 1, 2, 2, s, 0, 0, k.op);
    EXPECT_EQ(c.pixel(1, 1), k.expected) << int(k.op);
    EXPECT_EQ(c.pixel(2, 2), k.expected) << int(k.op);
    EXPECT_EQ(c.pixel(0, 0), dst) << int(k.op);
    EXPECT_EQ(c.pixel(3, 3), dst) << int(k.op);
  }
}

TEST(CanvasPictures, BitBltClipsAndPaintPictureScalesExactly) {
  QImage s(2, 2, QImage::Format_RGB32);
  s.setPixel(0, 0, rgb(kRed));
  s.setPixel(1, 0, rgb(kGreen));
  s.setPixel(0, 1, rgb(kBlue));
  s.setPixel(1, 1, rgb(kBlack));

  Canvas c = pixelCanvas(3, 3);
  c.bitBlt(-1, -1, 2, 2, s);  // only the bottom right source pixel lands, at 0,0
  EXPECT_EQ(c.pixel(0, 0), rgb(kBlack));
  EXPECT_EQ(c.pixel(1, 0), rgb(kWhite));
  c.bitBlt(2, 2, 5, 5, s);  // clipped on the right and bottom
  EXPECT_EQ(c.pixel(2, 2), rgb(kRed));

  Canvas p = pixelCanvas(8, 8);
  p.paintPicture(s, 2, 2, 4.0, 4.0);
  EXPECT_EQ(p.pixel(2, 2), rgb(kRed));
  EXPECT_EQ(p.pixel(3, 3), rgb(kRed));
  EXPECT_EQ(p.pixel(4, 3), rgb(kGreen));
  EXPECT_EQ(p.pixel(5, 5), rgb(kBlack));
  EXPECT_EQ(p.pixel(6, 6), rgb(kWhite));
  EXPECT_EQ(colorsIn(p).size(), 5u) << "pixels replicated, never blended";

  // Natural size in twips: a 2x2 picture is 30x30 twips.
  Canvas t(8, 8);
  t.paintPicture(s, 30, 30);
  EXPECT_EQ(t.pixel(2, 2), rgb(kRed));
  EXPECT_EQ(t.pixel(3, 3), rgb(kBlack));
  EXPECT_EQ(t.pixel(4, 4), rgb(kWhite));
}

// ---------------------------------------------------------------- files and state

TEST(CanvasFiles, LoadsByContentAndSavesBmp) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage picture(5, 4, QImage::Format_RGB32);
  picture.fill(rgb(kGreen));
  picture.setPixel(4, 3, rgb(kRed));
  // A PNG named .jpg and a BMP named .png: the content decides.
  const QString png = dir.filePath(QStringLiteral("Diapositiva1.jpg"));
  const QString bmp = dir.filePath(QStringLiteral("dibujo.png"));
  ASSERT_TRUE(picture.save(png, "PNG"));
  ASSERT_TRUE(picture.save(bmp, "BMP"));
  const QString jpeg = dir.filePath(QStringLiteral("foto.bmp"));
  {
    QImage big(40, 30, QImage::Format_RGB32);
    big.fill(rgb(kGreen));
    ASSERT_TRUE(big.save(jpeg, "JPEG"));
    Canvas c = pixelCanvas(2, 2);
    ASSERT_TRUE(c.loadPicture(jpeg, true)) << "a JPEG named .bmp";
    EXPECT_EQ(c.width(), 40);
    EXPECT_NEAR(qGreen(c.pixel(20, 15)), 128, 4);
  }

  for (const QString& path : {png, bmp}) {
    Canvas c = pixelCanvas(2, 2);
    ASSERT_TRUE(c.loadPicture(path, true)) << path.toStdString();
    EXPECT_EQ(c.width(), 5);
    EXPECT_EQ(c.height(), 4);
    EXPECT_EQ(c.pixel(4, 3), rgb(kRed));
    EXPECT_EQ(c.pixel(0, 0), rgb(kGreen));
  }
  // Without autosize the picture is drawn at the corner of the cleared box.
  Canvas keep = pixelCanvas(8, 8);
  keep.setBackColor(kBlue);
  ASSERT_TRUE(keep.loadPicture(png, false));
  EXPECT_EQ(keep.width(), 8);
  EXPECT_EQ(keep.pixel(4, 3), rgb(kRed));
  EXPECT_EQ(keep.pixel(7, 7), rgb(kBlue));

  // Not a picture, or missing: refused, the bitmap untouched.
  const QString junk = dir.filePath(QStringLiteral("roto.jpg"));
  {
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture at all");
  }
  const QImage before = keep.image();
  EXPECT_FALSE(keep.loadPicture(junk, true));
  EXPECT_FALSE(keep.loadPicture(dir.filePath(QStringLiteral("missing.bmp")), true));
  EXPECT_EQ(keep.image(), before);

  // SavePicture writes a 24-bit BMP that reads back the same.
  const QString out = dir.filePath(QStringLiteral("copia.bmp"));
  ASSERT_TRUE(keep.saveBmp(out));
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  ASSERT_GT(bytes.size(), 54);
  EXPECT_EQ(bytes.left(2), QByteArray("BM"));
  EXPECT_EQ(quint8(bytes[28]), 24) << "bits per pixel";
  EXPECT_EQ(platform::loadImageFile(out).convertToFormat(QImage::Format_RGB32), keep.image());
  QString error;
  EXPECT_FALSE(keep.saveBmp(dir.filePath(QStringLiteral("no/such/folder/x.bmp")), &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(CanvasState, BackColorClearsAndHookReportsChanges) {
  Canvas c = pixelCanvas(50, 40);
  std::vector<QRect> seen;
  c.setChangeHook([&](const QRect& r) { seen.push_back(r); });

  c.line(5, 5, 20, 5, kBlack);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].contains(QRect(QPoint(5, 5), QPoint(20, 5))));
  EXPECT_TRUE(c.image().rect().contains(seen[0]));

  c.pset(-5, -5, kBlack);  // off the bitmap: nothing changed, nothing reported
  EXPECT_EQ(seen.size(), 1u);

  c.moveTo(7, 7);
  c.setBackColor(kBlue);  // as BackColor: erases
  EXPECT_EQ(countColor(c, kBlue), 50 * 40);
  EXPECT_EQ(seen.back(), c.image().rect());
  EXPECT_DOUBLE_EQ(c.currentX(), 0);

  c.setFillColor(kRed);
  c.floodFill(1, 1, kBlue, FloodMode::Surface);
  EXPECT_EQ(seen.back(), c.image().rect());

  // A picture drawn pixel by pixel is reported once, when the batch ends.
  seen.clear();
  {
    Canvas::Batch outer(c);
    {
      Canvas::Batch inner(c);
      for (int x = 10; x < 20; ++x) c.setPixel(x, 30, kBlack);
    }
    c.setPixel(40, 35, kBlack);
    EXPECT_TRUE(seen.empty());
  }
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], QRect(QPoint(10, 30), QPoint(40, 35)));

  // Growing keeps the drawing at the top left and gives new parts the back colour.
  c.pset(2, 2, kBlack);
  c.resize(60, 50);
  EXPECT_EQ(c.pixel(2, 2), rgb(kBlack));
  EXPECT_EQ(c.pixel(55, 45), rgb(kBlue));
}

TEST(CanvasPixels, AViewWritesStraightIntoTheBitmapAndReportsItsRectangleWhenDone) {
  Canvas c = pixelCanvas(50, 40);
  c.setBackColor(kWhite);
  std::vector<QRect> seen;
  c.setChangeHook([&](const QRect& r) { seen.push_back(r); });
  const QImage before = c.image();  // a copy handed out earlier keeps what it showed
  {
    Canvas::PixelView v = c.pixels(QRect(45, 30, 20, 20));  // clipped to the bitmap
    ASSERT_EQ(v.area(), QRect(45, 30, 5, 10));
    for (int y = 0; y < v.height(); ++y)
      for (int x = 0; x < v.width(); ++x) v.row(y)[x] = rgb(kRed);
    EXPECT_TRUE(seen.empty());  // nothing reported while the view is open
    EXPECT_EQ(c.pixel(45, 30), rgb(kRed));
  }
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], QRect(45, 30, 5, 10));
  EXPECT_EQ(countColor(c, kRed), 5 * 10);
  EXPECT_EQ(c.pixel(44, 30), rgb(kWhite));
  EXPECT_EQ(before.pixel(45, 30), rgb(kWhite));

  // Inside a batch the view's rectangle joins the batch's one report; outside the bitmap
  // there is nothing to write and nothing is reported.
  seen.clear();
  {
    Canvas::Batch lote(c);
    { Canvas::PixelView v = c.pixels(QRect(0, 0, 2, 2)); v.row(1)[1] = rgb(kBlue); }
    c.setPixel(10, 10, kBlack);
  }
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], QRect(QPoint(0, 0), QPoint(10, 10)));
  EXPECT_EQ(c.pixel(1, 1), rgb(kBlue));
  seen.clear();
  { EXPECT_TRUE(c.pixels(QRect(60, 60, 5, 5)).empty()); }
  EXPECT_TRUE(seen.empty());
}
