// Screen size in twips, pointer parking and the blank pointer.
#include "platform/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

// A twip is 1/1440 inch; at 96 pixels an inch that makes 15 to a pixel, so 1920 x 1080 pixels are
// 28800 x 16200 twips.
TEST(Screen, SizeInTwipsIsFifteenPerPixelAndOverridable) {
  const QSize real = QGuiApplication::primaryScreen()->size();
  EXPECT_EQ(platform::screenSizePixels(), real);
  EXPECT_EQ(platform::screenSizeTwips(), real * 15);
  {
    platform::ScopedScreenSize use(QSize(1920, 1080));
    EXPECT_EQ(platform::screenSizePixels(), QSize(1920, 1080));
    EXPECT_EQ(platform::screenWidthTwips(), 28800);
    EXPECT_EQ(platform::screenHeightTwips(), 16200);
    {
      platform::ScopedScreenSize inner(QSize(800, 600));
      EXPECT_EQ(platform::screenWidthTwips(), 12000);
    }
    // Leaving the inner scope brings back the outer override, not the real size.
    EXPECT_EQ(platform::screenWidthTwips(), 28800);
  }
  EXPECT_EQ(platform::screenSizePixels(), real);
}

TEST(Screen, PointerParksAtTheTopRightCorner) {
  // Set to the real size so that the corner worked out from the override is a place the system
  // pointer can actually reach.
  platform::ScopedScreenSize use(QGuiApplication::primaryScreen()->size());
  // Parks somewhere else first, so the corner found below cannot be left over from an earlier
  // call.
  platform::parkPointer(QPoint(10, 20));
  EXPECT_EQ(platform::lastParkedPointer(), QPoint(10, 20));
  platform::parkPointerTopRight();
  // Columns count from 0, so the last one on a screen 1920 wide is 1919.
  const QPoint corner(QGuiApplication::primaryScreen()->size().width() - 1, 0);
  EXPECT_EQ(platform::lastParkedPointer(), corner);
  EXPECT_EQ(QCursor::pos(), corner);
}

TEST(Screen, BlankPointerAndBackToTheArrow) {
  QWidget board;
  QWidget child(&board);
  EXPECT_FALSE(platform::hasBlankPointer(&board));
  platform::setBlankPointer(&board);
  EXPECT_TRUE(platform::hasBlankPointer(&board));
  EXPECT_EQ(child.cursor().shape(), Qt::BlankCursor);  // inherited by what lies on the board
  platform::setNormalPointer(&board);
  EXPECT_FALSE(platform::hasBlankPointer(&board));
  EXPECT_EQ(board.cursor().shape(), Qt::ArrowCursor);
  platform::setBlankPointer(nullptr);  // harmless
}
