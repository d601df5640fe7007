#pragma once
// The screen and the mouse pointer: the screen's size in twips (15 twips per pixel; high-DPI
// scaling is off, so one logical pixel is one device pixel), parking the pointer off the
// stimulus, and a blank pointer over a window.

#include <QPoint>
#include <QSize>

class QWidget;

namespace platform {

inline constexpr int kScreenTwipsPerPixel = 15;

// The primary screen's size in pixels, or the override a test set. 1024x768 when there is no
// screen at all.
QSize screenSizePixels();
// The same in twips.
QSize screenSizeTwips();
int screenWidthTwips();
int screenHeightTwips();

// Makes every screen size query answer `pixels` (tests lay programs out for a given screen);
// an empty size removes the override.
void setScreenSizeOverride(const QSize& pixels);

class ScopedScreenSize {
 public:
  explicit ScopedScreenSize(const QSize& pixels);
  ~ScopedScreenSize();
  ScopedScreenSize(const ScopedScreenSize&) = delete;
  ScopedScreenSize& operator=(const ScopedScreenSize&) = delete;

 private:
  QSize previous_;
};

// Moves the pointer to a point of the screen, in pixels.
void parkPointer(const QPoint& pixel);
// Moves the pointer to the top right corner of the screen, off the stimuli.
void parkPointerTopRight();
// Where the pointer was last parked (tests check it; the platform may not move a real pointer
// offscreen). (-1, -1) before the first parking.
QPoint lastParkedPointer();

// The blank pointer over a widget (and its children that do not set their own), and back to
// the normal arrow.
void setBlankPointer(QWidget* widget);
void setNormalPointer(QWidget* widget);
bool hasBlankPointer(const QWidget* widget);

}  // namespace platform
