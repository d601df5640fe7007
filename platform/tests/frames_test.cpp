// Stimuli on the frame clock: whole-frame presentations on virtual 60 Hz frames, missed frames,
// withdrawal, the refresh-rate burst and its log, input timestamps as response instants.
#include "platform/frames.h"
#include "platform/gl_frames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

using platform::FramePresenter;
using platform::PresentationTimes;
using platform::VirtualClock;
using platform::VirtualFrameSource;

namespace {

constexpr double kPeriod = 1000.0 / 60.0;

// The log lines of the frame clock while the guard lives.
struct LogCapture {
  static inline QStringList* lines = nullptr;
  QStringList captured;
  QtMessageHandler previous;
  LogCapture() {
    lines = &captured;
    previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
      if (lines && QByteArray(context.category) == "veq.frames") lines->push_back(text);
    });
  }
  ~LogCapture() {
    qInstallMessageHandler(previous);
    lines = nullptr;
  }
};

QImage Picture(QRgb colour) {
  QImage image(8, 6, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// A presenter of its own on virtual 60 Hz frames, measured as the fixture's below.
struct Measured {
  VirtualClock clock;
  platform::ScopedClock scoped{clock};
  VirtualFrameSource source{clock};
  FramePresenter presenter{source};
  explicit Measured(const QImage& picture) {
    presenter.measure(picture, 10);
    clock.advanceTo(167);
  }
  std::tuple<VirtualClock&, VirtualFrameSource&, FramePresenter&> parts() { return {clock, source, presenter}; }
};

// A presenter on virtual 60 Hz frames, measured over a burst of 10 frames from t = 0: the
// burst ends on the retrace at 166.667 ms and the next presentation's onset is the retrace at
// 183.333 ms (retrace 11).
struct Frames : ::testing::Test {
  VirtualClock clock;
  platform::ScopedClock scoped{clock};
  VirtualFrameSource source{clock};
  FramePresenter presenter{source};
  QImage blank = Picture(qRgb(128, 128, 128));
  QImage stimulus = Picture(qRgb(255, 0, 0));
  std::optional<double> onset;
  std::optional<PresentationTimes> times;

  void measure() {
    presenter.measure(blank, 10);
    clock.advanceTo(167);
    ASSERT_TRUE(presenter.ready());
  }
  void present(double ms) {
    presenter.present(stimulus, blank, ms, [this](double t) { onset = t; },
                      [this](const PresentationTimes& p) { times = p; });
  }
};

TEST(FrameCounts, RequestedTimesRoundToTheNearestWholeFrame) {
  struct Case {
    double ms, period;
    int frames;
  } cases[] = {
      {200, kPeriod, 12}, {50, kPeriod, 3},      {16, kPeriod, 1},       {5, kPeriod, 1},
      {0, kPeriod, 0},    {-20, kPeriod, 0},     {208.4, kPeriod, 13},   {208.2, kPeriod, 12},
      {100, 1000.0 / 120, 12}, {200, 1000.0 / 75, 15}, {200, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::framesFor(c.ms, c.period), c.frames) << c.ms << " ms at " << c.period;
}

TEST(FrameCounts, MedianIntervalOfABurst) {
  EXPECT_EQ(platform::medianInterval({}), 0);
  EXPECT_EQ(platform::medianInterval({5}), 0);
  EXPECT_DOUBLE_EQ(platform::medianInterval({0, 16, 33, 50, 90}), 17);  // 16 17 17 40
  EXPECT_DOUBLE_EQ(platform::medianInterval({0, 16, 34, 100}), 18);    // 16 18 66
}

TEST(FrameCounts, SwapsArePacedWhenTheyComeEvenlyAtTheDisplaysRate) {
  const auto Every = [](std::vector<double> gaps) {
    std::vector<double> t{0};
    for (double g : gaps) t.push_back(t.back() + g);
    return t;
  };
  struct Case {
    const char* name;
    std::vector<double> instants;
    double nominal;
    bool paced;
  } cases[] = {
      {"60 Hz", Every({16.7, 16.6, 16.7, 16.7, 16.6, 16.7}), kPeriod, true},
      {"59.94 Hz against a nominal 60", Every({16.68, 16.69, 16.68, 16.69}), kPeriod, true},
      {"a frame missed in the burst", Every({16.7, 33.3, 16.7, 16.6, 16.7, 16.7}), kPeriod, true},
      {"as fast as drawn", Every({1.2, 0.9, 1.1, 1.0, 1.3}), kPeriod, false},
      {"slow drawing near the rate, uneven", Every({9, 22, 12, 19, 14, 25, 11}), kPeriod, false},
      {"120 Hz on a display said to be 60", Every({8.3, 8.4, 8.3, 8.3}), kPeriod, false},
      {"too few swaps", {0, 16.7}, kPeriod, false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::pacedByDisplay(c.instants, c.nominal), c.paced) << c.name;
}

TEST_F(Frames, TheBurstMeasuresTheRefreshRateAndLogsIt) {
  LogCapture log;
  measure();
  EXPECT_NEAR(presenter.framePeriodMs(), kPeriod, 1e-9);
  EXPECT_EQ(presenter.burst().size(), 10u);
  EXPECT_FALSE(source.visible());
  ASSERT_EQ(log.captured.size(), 1);
  EXPECT_TRUE(log.captured[0].contains(QStringLiteral("60.00 Hz"))) << log.captured[0].toStdString();
  EXPECT_TRUE(log.captured[0].contains(QStringLiteral("virtual frames")));
}

TEST_F(Frames, PresentationsLastWholeFramesFromTheSwapThatHoldsThem) {
  struct Case {
    const char* name;
    double ms;
    int missRequest;  // the frame request of the presentation that misses its retrace (0: none)
    double onset;
    int framesShown;
    double achieved;
    int missed;
  } cases[] = {
      {"200 ms is 12 frames", 200, 0, 11 * kPeriod, 12, 200, 0},
      {"50 ms is 3 frames", 50, 0, 11 * kPeriod, 3, 50, 0},
      {"10 ms is one frame", 10, 0, 11 * kPeriod, 1, kPeriod, 0},
      // Retraces are counted from the onset: a frame missed meanwhile leaves the length alone.
      {"a frame missed in the middle", 200, 6, 11 * kPeriod, 12, 200, 1},
      // The frame without the stimulus is late: the stimulus stayed a frame longer.
      {"the offset frame missed", 200, 13, 11 * kPeriod, 13, 13 * kPeriod, 1},
      // The onset is the swap that did happen.
      {"the onset frame missed", 200, 1, 12 * kPeriod, 12, 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Measured m(blank);
    auto [clock, source, presenter] = m.parts();
    std::optional<double> onsetAt;
    std::optional<PresentationTimes> got;
    if (c.missRequest) source.missFrame(c.missRequest);
    presenter.present(stimulus, blank, c.ms, [&](double t) {
      onsetAt = t;
      EXPECT_EQ(source.shown(), stimulus);
      EXPECT_TRUE(source.visible());
    }, [&](const PresentationTimes& p) { got = p; });
    clock.advance(1000);
    ASSERT_TRUE(onsetAt && got);
    EXPECT_NEAR(*onsetAt, c.onset, 1e-6);
    EXPECT_NEAR(got->onsetMs, c.onset, 1e-6);
    EXPECT_EQ(got->framesRequested, platform::framesFor(c.ms, kPeriod));
    EXPECT_EQ(got->framesShown, c.framesShown);
    EXPECT_NEAR(got->achievedMs, c.achieved, 1e-6);
    EXPECT_NEAR(got->offsetMs, c.onset + c.achieved, 1e-6);
    EXPECT_EQ(got->missedFrames, c.missed);
    EXPECT_EQ(source.shown(), blank);
    EXPECT_FALSE(source.visible());
    EXPECT_FALSE(presenter.presenting());
  }
}

// The form the session engine uses: the onset swapped at once, the end asked for by the
// engine's own timer half a frame before the retrace that completes the frames.
TEST_F(Frames, TheSynchronousFormEndsOnTheRetraceThatCompletesTheFrames) {
  struct Case {
    const char* name;
    double ms;
    int missRequest;  // 1: the onset's swap, 2: the end's
    double onset;
    int framesShown;
    int missed;
  } cases[] = {
      {"200 ms is 12 frames", 200, 0, 11 * kPeriod, 12, 0},
      {"50 ms is 3 frames", 50, 0, 11 * kPeriod, 3, 0},
      {"the onset's swap late", 200, 1, 12 * kPeriod, 12, 0},
      {"the end's swap late", 200, 2, 11 * kPeriod, 13, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Measured m(blank);
    auto [clock, source, presenter] = m.parts();
    ASSERT_TRUE(presenter.ready());
    if (c.missRequest) source.missFrame(c.missRequest);
    const int frames = platform::framesFor(c.ms, presenter.framePeriodMs());
    const double onsetAt = presenter.showNow(stimulus, frames);
    EXPECT_NEAR(onsetAt, c.onset, 1e-6);
    EXPECT_EQ(source.shown(), stimulus);
    EXPECT_TRUE(source.visible());
    std::optional<PresentationTimes> got;
    auto end = clock.createTimer([&] { got = presenter.endNow(blank); });
    end->start(std::llround(presenter.endAfterMs(frames)), false);
    clock.advance(1000);
    ASSERT_TRUE(got);
    EXPECT_NEAR(got->onsetMs, c.onset, 1e-6);
    EXPECT_EQ(got->framesShown, c.framesShown);
    EXPECT_NEAR(got->achievedMs, c.framesShown * kPeriod, 1e-6);
    EXPECT_EQ(got->missedFrames, c.missed);
    EXPECT_EQ(source.shown(), blank);
    EXPECT_FALSE(source.visible());
  }
}

TEST_F(Frames, AMissedFrameIsLogged) {
  measure();
  LogCapture log;
  source.missFrame(13);
  present(200);
  clock.advance(1000);
  ASSERT_EQ(log.captured.size(), 1);
  EXPECT_EQ(log.captured[0], QStringLiteral("presentation: 12 frames asked for, 13 shown (216.7 ms), 1 missed"));
}

TEST_F(Frames, AWithdrawnStimulusGoesOnTheNextFreeFrame) {
  measure();
  present(200);
  // Retraces 11 (onset) .. 16 have swapped; the frame for retrace 17 is already asked for.
  clock.advanceTo(283);
  ASSERT_TRUE(onset && !times);
  presenter.withdraw();
  clock.advance(1000);
  ASSERT_TRUE(times);
  EXPECT_NEAR(times->offsetMs, 18 * kPeriod, 1e-6);
  EXPECT_EQ(times->framesShown, 7);
  EXPECT_EQ(times->missedFrames, 0);
}

TEST_F(Frames, AStimulusWithoutEndStaysUntilWithdrawn) {
  measure();
  present(0);
  clock.advance(1000);
  ASSERT_TRUE(onset);
  EXPECT_FALSE(times);
  EXPECT_TRUE(presenter.shown());
  const int swaps = source.swaps();
  EXPECT_EQ(source.shown(), stimulus);
  // No frames are swapped while it is held: the picture stays as it is.
  clock.advanceTo(1500);
  EXPECT_EQ(source.swaps(), swaps);
  const QImage other = Picture(qRgb(0, 0, 255));
  presenter.withdraw(&other);
  clock.advance(100);
  ASSERT_TRUE(times);
  EXPECT_NEAR(times->offsetMs, 91 * kPeriod, 1e-6);  // the first retrace after 1500 ms
  EXPECT_EQ(times->framesShown, 80);
  EXPECT_EQ(times->missedFrames, 0);
  EXPECT_EQ(source.shown(), other);
}

TEST_F(Frames, ResponseTimesRunFromTheOnsetToTheEventsOwnStamp) {
  platform::InputTimes::install();
  measure();
  present(200);
  QWidget target;
  struct Case {
    qint64 handledAt;  // when the handler sees the press
    quint64 stamp;     // when the operator pressed
    double response;
  } cases[] = {{700, 450, 266.667}, {800, 800, 616.667}, {1200, 1000, 816.667}};
  for (const Case& c : cases) {
    clock.advanceTo(c.handledAt);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    press.setTimestamp(c.stamp);
    QCoreApplication::sendEvent(&target, &press);
    ASSERT_TRUE(onset);
    const double response = platform::InputTimes::lastPressMsecs() - *onset;
    EXPECT_NEAR(response, c.response, 1e-3);
    EXPECT_EQ(std::lround(response), std::lround(c.response));
  }
  // A handler that no press called (a timer) is not given an old press's stamp.
  clock.advance(500);
  EXPECT_EQ(platform::InputTimes::lastPressMsecs(), static_cast<double>(clock.msecs()));
}

TEST(FrameClock, SwapsThatNothingPacesAreNoFrameClock) {
  VirtualClock clock;
  platform::ScopedClock scoped(clock);
  // Swaps complete within a millisecond where the display claims 60 Hz.
  VirtualFrameSource source(clock, 0.5, kPeriod);
  FramePresenter presenter(source);
  LogCapture log;
  std::optional<bool> done;
  presenter.measure(Picture(qRgb(0, 0, 0)), 10, [&](bool ready) { done = ready; });
  clock.advance(1000);
  ASSERT_TRUE(done);
  EXPECT_FALSE(*done);
  EXPECT_FALSE(presenter.ready());
  EXPECT_TRUE(platform::noFrameClockNoted());
  // Said once, whatever else falls back later.
  platform::noteNoFrameClock(QStringLiteral("another reason"));
  ASSERT_EQ(log.captured.size(), 1);
  EXPECT_TRUE(log.captured[0].startsWith(QStringLiteral("no frame clock (the swaps of virtual frames are not paced")))
      << log.captured[0].toStdString();
  // Nothing is presented on it.
  bool onsetSeen = false;
  presenter.present(Picture(qRgb(1, 1, 1)), Picture(qRgb(0, 0, 0)), 200, [&](double) { onsetSeen = true; }, {});
  clock.advance(1000);
  EXPECT_FALSE(onsetSeen);
}

TEST(FrameClock, TheOffscreenPlatformHasNoSurface) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP();
  QWidget board;
  QString why;
  EXPECT_EQ(platform::openGlFrameSource(&board, &why), nullptr);
  EXPECT_EQ(why, QStringLiteral("the offscreen platform has no display"));
}

// Run by hand on an X display (DISPLAY=... QT_QPA_PLATFORM=xcb): after the burst that measures
// the refresh rate, a surface shown again holds the picture's own pixels, top row at the top,
// from its first frame. (Mesa's software GL loses the first two swaps of a new window: the
// burst is what makes the first presentation sound there.)
TEST(GlSurface, ShowsThePicturePixelForPixel) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display";
  QWidget board;
  board.setWindowFlags(Qt::FramelessWindowHint);
  board.setGeometry(0, 0, 64, 48);
  board.show();
  QElapsedTimer wait;
  const auto serve = [&](const std::function<bool()>& done, int limitMs = 2000) {
    wait.restart();
    while (!done() && wait.elapsed() < limitMs) QCoreApplication::processEvents();
    return done();
  };
  ASSERT_TRUE(serve([&] { return board.windowHandle()->isExposed(); }));
  QString why;
  auto source = platform::openGlFrameSource(&board, &why);
  ASSERT_TRUE(source) << why.toStdString();
  FramePresenter presenter(*source);
  QImage black(64, 48, QImage::Format_RGB32);
  black.fill(qRgb(0, 0, 0));
  presenter.measure(black, 5);
  ASSERT_TRUE(serve([&] { return presenter.measured(); }));

  QImage picture(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) picture.setPixel(x, y, qRgb(x * 4, y * 5, x < 32 ? 200 : 7));
  source->setVisible(true);
  bool swapped = false;
  source->requestFrame(&picture, [&](double) { swapped = true; });
  ASSERT_TRUE(serve([&] { return swapped; }));
  // The driver's own connection to the X server: let its frame land before reading it back.
  serve([] { return false; }, 200);
  // The surface's own window: X leaves undefined what a parent of another depth shows of it.
  QWindow* surface = nullptr;
  for (QWindow* w : QGuiApplication::allWindows())
    if (w->surfaceType() == QSurface::OpenGLSurface && w->parent()) surface = w;
  ASSERT_TRUE(surface);
  const QImage shown = board.screen()->grabWindow(surface->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), picture.size());
  for (QPoint p : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 47), QPoint(40, 30), QPoint(31, 12)})
    EXPECT_EQ(shown.pixel(p), picture.pixel(p)) << p.x() << "," << p.y();
}

TEST(InputStamps, TheRealClockPlacesStampsOfTheMonotonicClockAndOfOtherBases) {
  platform::RealClock clock;
  QElapsedTimer probe;
  probe.start();
  const qint64 monotonic = probe.msecsSinceReference();
  // A stamp of the system's monotonic clock, 40 ms ago, also when X has kept only 32 bits.
  for (quint64 stamp : {static_cast<quint64>(monotonic - 40), static_cast<quint64>(static_cast<quint32>(monotonic - 40))})
    EXPECT_NEAR(clock.inputEventMsecs(stamp), clock.preciseMsecs() - 40, 2) << stamp;
  // Stamps counted from elsewhere keep their spacing from the first one placed (an older press
  // delivered later does not move the base).
  const double first = clock.inputEventMsecs(1000);
  EXPECT_NEAR(first, clock.preciseMsecs(), 2);
  EXPECT_NEAR(clock.inputEventMsecs(990), first - 10, 1e-9);
}

}  // namespace
