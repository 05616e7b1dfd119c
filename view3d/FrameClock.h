// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The frame clock of the timed animations: the panel's Timer1, whose period
// follows the speed track bar, the flag that every tick sets, and the wait
// for the next tick, during which window messages keep being handled.

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace view3d {

class FrameClock {
 public:
  static constexpr int kFirstPeriodMs = 1000;
  static constexpr int kMsPerPosition = 20;  // position 1 .. 10: 20 .. 200 ms

  // Starts Timer1 on the panel with the first period; every tick reads trackBar.
  FrameClock(platform::Form& panel, const platform::TrackBar& trackBar);
  FrameClock(const FrameClock&) = delete;
  FrameClock& operator=(const FrameClock&) = delete;

  // The tick: the period becomes the track bar's position times 20 ms (the
  // timer restarts only when that differs from the current period), then
  // TickFlag is set.
  void Timer1Timer();
  // Clears TickFlag, then handles window messages, sleeping in the event
  // loop while there are none, until a tick that came during the wait.
  void WaitForTick();

  bool TickFlag() const { return tickFlag_; }
  const platform::Timer& Timer1() const { return timer1_; }

 private:
  platform::Application& app_;
  const platform::TrackBar& trackBar_;
  platform::Timer timer1_;
  bool tickFlag_ = false;
};

}  // namespace view3d
