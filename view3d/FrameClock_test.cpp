// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame clock on the real timer: the first tick after the first period,
// the period taken from the track bar from the next tick on, a tick before
// the wait not counting, and window messages handled during the wait.
//
// A busy machine may deliver any tick late, so no check waits for a span of
// wall time to pass or expects a tick before one has passed. Lower bounds are
// measured from before the timer was (re)started: a tick never comes early.
// Upper bounds are races against a precise timer started after the clock's:
// Qt delivers due timers in the order of their deadlines, however late.

#include "view3d/FrameClock.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>
#include <chrono>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/qt/FormWidget.h"
#include "tests/support/Programs.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

class Panel : public platform::Form {
 public:
  using platform::Form::Form;
};

class FrameClockTest : public ::testing::Test {
 protected:
  milliseconds Elapsed(Clock::time_point since) const {
    return std::chrono::duration_cast<milliseconds>(Clock::now() - since);
  }
  // Waits for the next tick; true when it came before a precise timer of
  // `limit`, started now, fell due. The clock's next deadline is at most one
  // period after the tick that set it, which was handled before now.
  bool WaitForTickWithin(milliseconds limit) {
    QTimer limitTimer;
    limitTimer.setSingleShot(true);
    limitTimer.setTimerType(Qt::PreciseTimer);
    bool tickFirst = true;
    QObject::connect(&limitTimer, &QTimer::timeout, [&] { tickFirst = clock.TickFlag(); });
    limitTimer.start(limit);
    clock.WaitForTick();
    return tickFirst;
  }

  platform::Application app{test_support::argc, test_support::argv};
  Panel& panel = app.CreateForm<Panel>();
  platform::TrackBar* bar = &platform::TrackBar::Create(
      panel, "TrackBar1", platform::BarOrientation::Horizontal, 1, 10, 1);
  const Clock::time_point created = Clock::now();
  view3d::FrameClock clock{panel, *bar};
};

TEST_F(FrameClockTest, TheFirstTickComesAfterTheFirstPeriodAndSetsThePaceOfTheTrackBar) {
  EXPECT_EQ(clock.Timer1().Interval(), 1000);
  EXPECT_TRUE(WaitForTickWithin(milliseconds(1500)));
  EXPECT_GE(Elapsed(created).count(), 999);
  EXPECT_TRUE(clock.TickFlag());
  EXPECT_EQ(clock.Timer1().Interval(), 20);
}

TEST_F(FrameClockTest, AMovedTrackBarSetsThePeriodFromTheNextTickOn) {
  clock.WaitForTick();
  bar->SetPosition(5);
  EXPECT_EQ(clock.Timer1().Interval(), 20);  // the bar alone changes nothing
  const Clock::time_point beforeRestart = Clock::now();
  clock.WaitForTick();  // this tick reads the bar and restarts the timer
  EXPECT_EQ(clock.Timer1().Interval(), 100);
  for (int frame = 1; frame <= 3; ++frame) {
    EXPECT_TRUE(WaitForTickWithin(milliseconds(180))) << "frame " << frame;
    // Each deadline lies a whole period after the one before.
    EXPECT_GE(Elapsed(beforeRestart).count(), 100 * frame - 1) << "frame " << frame;
  }
}

TEST_F(FrameClockTest, ATickBeforeTheWaitDoesNotCount) {
  clock.WaitForTick();
  bar->SetPosition(10);
  const Clock::time_point beforeRestart = Clock::now();
  clock.WaitForTick();
  ASSERT_EQ(clock.Timer1().Interval(), 200);
  clock.Timer1Timer();  // a tick handled before the call; the period stays and is not restarted
  ASSERT_TRUE(clock.TickFlag());
  ASSERT_EQ(clock.Timer1().Interval(), 200);
  // Only a tick that comes during the wait reads the moved bar.
  bar->SetPosition(5);
  clock.WaitForTick();
  EXPECT_TRUE(clock.TickFlag());
  EXPECT_EQ(clock.Timer1().Interval(), 100);
  EXPECT_GE(Elapsed(beforeRestart).count(), 199);
}

TEST_F(FrameClockTest, WindowMessagesAreHandledWhileItWaits) {
  clock.WaitForTick();
  int handled = 0;
  QTimer::singleShot(0, Qt::PreciseTimer, &panel.Widget(), [&] { ++handled; });
  QTimer::singleShot(50, Qt::PreciseTimer, &panel.Widget(), [&] { ++handled; });
  // The tick that sets 200 ms restarts the timer after both messages were
  // posted, so both fall due before the next tick.
  bar->SetPosition(10);
  clock.Timer1Timer();
  ASSERT_EQ(clock.Timer1().Interval(), 200);
  clock.WaitForTick();
  EXPECT_EQ(handled, 2);
}

}  // namespace
