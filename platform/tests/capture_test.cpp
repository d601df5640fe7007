#include "platform/capture.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A panel of a plain colour, as the windows' frames are.
QWidget* panel(QWidget* parent, const QColor& color, const QRect& geometry) {
  auto* w = new QWidget(parent);
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, color);
  w->setPalette(p);
  w->setGeometry(geometry);
  return w;
}

QRgb rgb(const QColor& c) { return c.rgb(); }

}  // namespace

TEST(Capture, GrabsTheWindowWithItsPanelsOffscreen) {
  QWidget window;
  window.resize(200, 120);
  window.setAutoFillBackground(true);
  QPalette p = window.palette();
  p.setColor(QPalette::Window, QColor(233, 237, 244));
  window.setPalette(p);
  panel(&window, QColor(200, 0, 0), QRect(20, 10, 50, 40));
  QWidget* hidden = panel(&window, QColor(0, 0, 200), QRect(100, 10, 50, 40));
  hidden->hide();

  // Never shown, and shown: the same picture.
  for (bool shown : {false, true}) {
    if (shown) window.show();
    const QImage all = platform::captureWidget(&window);
    ASSERT_EQ(all.size(), QSize(200, 120)) << shown;
    EXPECT_EQ(all.format(), QImage::Format_RGB32);
    EXPECT_EQ(all.pixel(30, 20), rgb(QColor(200, 0, 0))) << shown;
    EXPECT_EQ(all.pixel(5, 5), rgb(QColor(233, 237, 244))) << shown;
    EXPECT_EQ(all.pixel(120, 20), rgb(QColor(233, 237, 244))) << "a hidden panel is not printed";
  }

  // A part, as the print paths take the window less a few pixels: from the corner.
  const QImage part = platform::captureWidget(&window, QRect(0, 0, 196, 116));
  EXPECT_EQ(part.size(), QSize(196, 116));
  const QImage offset = platform::captureWidget(&window, QRect(20, 10, 10, 10));
  EXPECT_EQ(offset.pixel(0, 0), rgb(QColor(200, 0, 0)));
  // Clipped to the window; nothing of it: a null picture.
  EXPECT_EQ(platform::captureWidget(&window, QRect(150, 100, 100, 100)).size(), QSize(50, 20));
  EXPECT_TRUE(platform::captureWidget(&window, QRect(300, 300, 10, 10)).isNull());
  EXPECT_TRUE(platform::captureWidget(nullptr).isNull());
}

TEST(Capture, ClipboardCarriesTheCapture) {
  QImage img(8, 6, QImage::Format_RGB32);
  img.fill(QColor(1, 2, 3));
  platform::clearClipboard();
  EXPECT_TRUE(platform::clipboardImage().isNull());
  platform::copyImageToClipboard(img);
  const QImage back = platform::clipboardImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(back.size(), img.size());
  EXPECT_EQ(back.pixel(3, 3), img.pixel(3, 3));
  platform::clearClipboard();
  EXPECT_TRUE(platform::clipboardImage().isNull());
}
