#include "platform/cpu_state.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The fault we guard against, reproduced: Qt's vector fill leaves the upper halves in use.
void fillAnImage() {
  QImage image(512, 512, QImage::Format_RGB32);
  image.fill(qRgb(10, 20, 30));
}

TEST(CpuState, ClearingLeavesTheUpperHalvesCleanAfterAQtFill) {
  fillAnImage();
  const std::optional<bool> before = platform::upperVectorStateInUse();
  if (!before.has_value()) GTEST_SKIP() << "this CPU does not report the register state";
  if (!*before) GTEST_SKIP() << "Qt's fill left the state clean on this machine";

  platform::clearUpperVectorState();
  EXPECT_EQ(platform::upperVectorStateInUse(), std::optional<bool>(false));
}

TEST(CpuState, ClearingIsSafeAnyTimeAndKeepsScalarValues) {
  // Called twice in a row and with live doubles around it: nothing may change but the state.
  volatile double a = 1.25;
  double b = a * 3.0;
  platform::clearUpperVectorState();
  platform::clearUpperVectorState();
  EXPECT_DOUBLE_EQ(b + a, 5.0);
  const std::optional<bool> state = platform::upperVectorStateInUse();
  if (state.has_value()) {
    EXPECT_FALSE(*state);
  }
}

}  // namespace
