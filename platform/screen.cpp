/*
 * Answers screen size queries from an override, the primary screen or a fixed fallback, and
 * remembers where the pointer was parked even when no GUI application runs to move it.
 */
#include "platform/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {
// A default QSize is invalid and so counts as empty: no override.
QSize sizeOverride;
QPoint lastParked(-1, -1);
}  // namespace

QSize screenSizePixels() {
  if (!sizeOverride.isEmpty()) return sizeOverride;
  // The cast fails without a GUI application, where there is no screen or cursor to ask.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    if (QScreen* screen = QGuiApplication::primaryScreen()) return screen->size();
  return QSize(1024, 768);
}

QSize screenSizeTwips() { return screenSizePixels() * kScreenTwipsPerPixel; }
int screenWidthTwips() { return screenSizeTwips().width(); }
int screenHeightTwips() { return screenSizeTwips().height(); }

void setScreenSizeOverride(const QSize& pixels) { sizeOverride = pixels; }

ScopedScreenSize::ScopedScreenSize(const QSize& pixels) : previous_(sizeOverride) {
  setScreenSizeOverride(pixels);
}
ScopedScreenSize::~ScopedScreenSize() { setScreenSizeOverride(previous_); }

void parkPointer(const QPoint& pixel) {
  lastParked = pixel;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QCursor::setPos(pixel);
}

void parkPointerTopRight() {
  const QSize size = screenSizePixels();
  // Pixels count from 0, so a width of 1024 gives x = 1023.
  parkPointer(QPoint(size.width() - 1, 0));
}

QPoint lastParkedPointer() { return lastParked; }

void setBlankPointer(QWidget* widget) {
  if (widget) widget->setCursor(Qt::BlankCursor);
}

void setNormalPointer(QWidget* widget) {
  if (widget) widget->setCursor(Qt::ArrowCursor);
}

bool hasBlankPointer(const QWidget* widget) {
  // Without this attribute cursor() would report the shape inherited from a parent.
  return widget && widget->testAttribute(Qt::WA_SetCursor) &&
         widget->cursor().shape() == Qt::BlankCursor;
}

}  // namespace platform
