// The board's ramp mode on virtual 60 Hz frames: the lead-in is the ramp's origin, steps are
// whole frames and each goes on a swap of its own, an answer counts the steps that were on the
// screen at its press, and the surface goes at the release.
#include "shell/tablero_fotogramas.h"

#include "platform/clock.h"
#include "platform/frames.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

namespace veq {
namespace {

constexpr double kPeriodo = 1000.0 / 60;

struct Rampa : ::testing::Test {
  platform::VirtualClock reloj;
  platform::ScopedClock fijado{reloj};
  platform::VirtualFrameSource frames{reloj};
  QWidget tablero;
  TableroFotogramas t;

  Rampa() {
    tablero.setGeometry(0, 0, 40, 30);
    Pinta(Qt::black);
    tablero.show();
    t.UsaFuente(frames);
  }
  void Pinta(QColor c) {
    QPalette p = tablero.palette();
    p.setColor(QPalette::Window, c);
    tablero.setPalette(p);
    tablero.setAutoFillBackground(true);
  }
  // The board laid out and its refresh rate measured.
  void Medido() {
    t.Prepara(&tablero);
    reloj.advance(1000);
  }
  // A press stamped at `instante`, delivered now.
  void Pulsa(double instante) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    e.setTimestamp(static_cast<quint64>(std::llround(instante)));
    QApplication::sendEvent(&tablero, &e);
  }
  QRgb Visto() const { return frames.shown().pixel(20, 15); }
};

TEST_F(Rampa, WithoutAMeasuredFrameClockThereIsNoRamp) {
  EXPECT_FALSE(t.IniciaRampa(100));
  t.Prepara(&tablero);
  EXPECT_FALSE(t.IniciaRampa(100));  // still measuring
  EXPECT_FALSE(t.MuestraPaso());
  EXPECT_FALSE(t.PasosAlResponder());
}

TEST_F(Rampa, TheStepIsWholeFramesFromTheLeadInsSwap) {
  Medido();
  struct Caso {
    int pasoMs;
    int fotogramas;
  } casos[] = {{100, 6}, {818, 49}, {273, 16}, {5, 1}};
  for (const Caso& c : casos) {
    const size_t antes = frames.swapTimes().size();
    const std::optional<RitmoRampa> r = t.IniciaRampa(c.pasoMs);
    ASSERT_TRUE(r) << c.pasoMs;
    ASSERT_EQ(frames.swapTimes().size(), antes + 1);
    EXPECT_DOUBLE_EQ(r->origenMs, frames.swapTimes().back());
    EXPECT_NEAR(std::fmod(r->origenMs + 1e-9, kPeriodo), 0, 1e-6);
    EXPECT_NEAR(r->pasoMs, c.fotogramas * kPeriodo, 1e-9) << c.pasoMs;
    EXPECT_NEAR(r->adelantoMs, 0.75 * kPeriodo, 1e-9);
    EXPECT_TRUE(frames.visible());
    t.Abandona();
    EXPECT_FALSE(frames.visible());
  }
}

// Steps drawn ahead of their time go on the retrace they are due on; a press counts
// the steps swapped at or before its own instant.
TEST_F(Rampa, EachStepGoesOnItsRetraceAndAnAnswerCountsTheStepsSeen) {
  Medido();
  const std::optional<RitmoRampa> r = t.IniciaRampa(100);
  ASSERT_TRUE(r);
  const QColor colores[] = {QColor(10, 0, 0), QColor(20, 0, 0), QColor(30, 0, 0)};
  for (int k = 1; k <= 3; ++k) {
    reloj.advanceTo(static_cast<qint64>(std::ceil(r->origenMs + k * r->pasoMs - r->adelantoMs)));
    Pinta(colores[k - 1]);
    ASSERT_TRUE(t.MuestraPaso()) << k;
    EXPECT_NEAR(frames.swapTimes().back(), r->origenMs + k * r->pasoMs, 1e-6) << k;
    EXPECT_EQ(Visto(), colores[k - 1].rgb()) << k;
  }
  const double paso1 = r->origenMs + r->pasoMs, paso2 = paso1 + r->pasoMs;
  struct Caso {
    double instante;
    int pasos;
  } casos[] = {{r->origenMs - 5, 0}, {paso1 - 1, 0}, {paso1, 1}, {paso1 + 50, 1}, {paso2 + 1, 2}};
  for (const Caso& c : casos) {
    Pulsa(c.instante);
    EXPECT_EQ(t.PasosAlResponder(), c.pasos) << c.instante;
  }
  // A board changed between steps is swapped without counting as one.
  Pinta(Qt::white);
  const size_t antes = frames.swapTimes().size();
  t.Refresca();
  EXPECT_EQ(frames.swapTimes().size(), antes + 1);
  EXPECT_EQ(Visto(), QColor(Qt::white).rgb());
  Pulsa(reloj.msecs());
  EXPECT_EQ(t.PasosAlResponder(), 3);
  // The release: the widgets show again and the ramp is over.
  t.Abandona();
  EXPECT_FALSE(frames.visible());
  EXPECT_FALSE(t.PasosAlResponder());
  EXPECT_FALSE(t.MuestraPaso());
  t.Refresca();
  EXPECT_EQ(frames.swapTimes().size(), antes + 1);
}

// A surface taken off the screen meanwhile: the step is not swapped where nobody sees it.
TEST_F(Rampa, AStepOnASurfaceOffTheScreenGoesAsWidgets) {
  Medido();
  ASSERT_TRUE(t.IniciaRampa(100));
  frames.setVisible(false);
  const size_t antes = frames.swapTimes().size();
  EXPECT_FALSE(t.MuestraPaso());
  EXPECT_EQ(frames.swapTimes().size(), antes);
  EXPECT_FALSE(t.PasosAlResponder());
}

}  // namespace
}  // namespace veq
