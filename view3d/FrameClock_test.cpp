// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame clock on the real timer: the first tick after the first period,
// the period taken from the track bar from the next tick on, a tick before
// the wait not counting, and window messages handled during the wait.

#include "view3d/FrameClock.h"

#include <gtest/gtest.h>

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
  // Times one WaitForTick.
  milliseconds TimedWait() {
    const auto before = Clock::now();
    clock.WaitForTick();
    return Elapsed(before);
  }

  platform::Application app{test_support::argc, test_support::argv};
  Panel& panel = app.CreateForm<Panel>();
  platform::TrackBar* bar =
      new platform::TrackBar(panel, "TrackBar1", platform::BarOrientation::Horizontal, 1, 10, 1);
  const Clock::time_point created = Clock::now();
  view3d::FrameClock clock{panel, *bar};
};

TEST_F(FrameClockTest, TheFirstTickComesAfterTheFirstPeriodAndSetsThePaceOfTheTrackBar) {
  EXPECT_EQ(clock.Timer1().Interval(), 1000);
  clock.WaitForTick();
  const milliseconds first = Elapsed(created);
  EXPECT_GE(first.count(), 999);
  EXPECT_LT(first.count(), 1500);
  EXPECT_TRUE(clock.TickFlag());
  EXPECT_EQ(clock.Timer1().Interval(), 20);
}

TEST_F(FrameClockTest, AMovedTrackBarSetsThePeriodFromTheNextTickOn) {
  clock.WaitForTick();
  bar->SetPosition(5);
  EXPECT_EQ(clock.Timer1().Interval(), 20);  // the bar alone changes nothing
  clock.WaitForTick();                       // this tick reads the bar
  EXPECT_EQ(clock.Timer1().Interval(), 100);
  for (int frame = 0; frame < 3; ++frame) {
    const milliseconds period = TimedWait();
    EXPECT_GE(period.count(), 95) << "frame " << frame;
    EXPECT_LT(period.count(), 180) << "frame " << frame;
  }
}

TEST_F(FrameClockTest, ATickBeforeTheWaitDoesNotCount) {
  clock.WaitForTick();
  bar->SetPosition(10);
  clock.WaitForTick();
  ASSERT_EQ(clock.Timer1().Interval(), 200);
  clock.Timer1Timer();  // a tick handled before the call; the period stays and is not restarted
  ASSERT_TRUE(clock.TickFlag());
  const milliseconds period = TimedWait();
  EXPECT_GE(period.count(), 150);
  EXPECT_TRUE(clock.TickFlag());
}

TEST_F(FrameClockTest, WindowMessagesAreHandledWhileItWaits) {
  clock.WaitForTick();
  bar->SetPosition(10);
  clock.WaitForTick();
  int handled = 0;
  QTimer::singleShot(0, &panel.Widget(), [&] { ++handled; });
  QTimer::singleShot(50, &panel.Widget(), [&] { ++handled; });
  clock.WaitForTick();
  EXPECT_EQ(handled, 2);
}

}  // namespace
