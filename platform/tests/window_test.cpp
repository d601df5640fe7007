/*
 * Checks a form's geometry, its load and unload events, and its list of controls with the focus.
 * Each test builds its own form and drives it both through its methods and through the underlying
 * widget, since the two must agree. Controls are created in inner scopes where their destruction
 * is what is being tested.
 */
#include "platform/window.h"

#include "platform/screen.h"

#include <QCloseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Window, FramelessWindowTheSizeOfTheScreenInTwips) {
  ScopedScreenSize screen(QSize(1024, 768));
  Form form;
  // A pixel is 15 twips: 1024 * 15 = 15360 and 768 * 15 = 11520. The move below goes the other
  // way, 9000 / 15 = 600.
  EXPECT_DOUBLE_EQ(form.width(), 15360);
  EXPECT_DOUBLE_EQ(form.height(), 11520);
  EXPECT_TRUE(form.widget()->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_FALSE(form.visible());  // shown by the program when loading is done
  form.move(0, 0, 9000, 6000);
  form.show();
  EXPECT_TRUE(form.visible());
  EXPECT_EQ(form.widget()->size(), QSize(600, 400));
  form.setBackColor(rgb(37, 37, 37));
  // The mask drops the alpha byte, so only the colour is compared.
  EXPECT_EQ(form.grab().pixel(300, 200) & 0xFFFFFF, qRgb(37, 37, 37) & 0xFFFFFF);
}

TEST(Window, LoadOnceAndUnloadUnlessCancelled) {
  Form form;
  int loads = 0, unloads = 0;
  int cancelWith = 1;
  form.Load = [&] { ++loads; };
  form.Unload = [&](int& cancel) {
    ++unloads;
    cancel = cancelWith;
  };
  form.load();
  form.load();
  EXPECT_EQ(loads, 1);
  form.show();
  EXPECT_FALSE(form.unload());
  EXPECT_TRUE(form.visible());
  // Closing the window from outside asks the same question.
  EXPECT_FALSE(form.widget()->close());
  // Both refused attempts ran the handler, once each.
  EXPECT_EQ(unloads, 2);
  cancelWith = 0;
  EXPECT_TRUE(form.widget()->close());
  EXPECT_FALSE(form.visible());
  EXPECT_EQ(unloads, 3);
}

TEST(Window, ControlsOfTheWindowAreListedForItsLoops) {
  Form form;
  Label a(form);
  TextBox b(form);
  {
    Label gone(form);
    EXPECT_EQ(form.controls().size(), 3u);
  }
  ASSERT_EQ(form.controls().size(), 2u);
  EXPECT_EQ(form.controls()[0], &a);
  EXPECT_EQ(form.controls()[1], &b);
  // The focused control going away leaves no dangling focus.
  {
    TextBox focused(form);
    focused.setFocus();
    EXPECT_EQ(form.activeControl(), &focused);
  }
  EXPECT_EQ(form.activeControl(), nullptr);
  EXPECT_TRUE(form.keyDown(13));  // goes to the form itself
}

}  // namespace
}  // namespace platform
