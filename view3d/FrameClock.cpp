// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view3d/FrameClock.h"

namespace view3d {

FrameClock::FrameClock(platform::Form& panel, const platform::TrackBar& trackBar)
    : app_(panel.App()), trackBar_(trackBar), timer1_(panel, kFirstPeriodMs, true) {
  timer1_.SetOnTimer([this] { Timer1Timer(); });
}

void FrameClock::Timer1Timer() {
  timer1_.SetInterval(trackBar_.Position() * kMsPerPosition);
  tickFlag_ = true;
}

void FrameClock::WaitForTick() {
  tickFlag_ = false;
  // The timer never stops, so a tick always comes; blocking keeps the CPU
  // idle between frames instead of polling the queue.
  while (!tickFlag_) app_.WaitForMessages();
}

}  // namespace view3d
