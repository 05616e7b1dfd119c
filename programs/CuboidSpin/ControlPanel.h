// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// CuboidSpin: the box turns once about the line PQ in 100 steps, one step per
// tick of the frame clock, leaving a trace of its position every eighth step.

#include <array>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "programs/frames/motion/BoxMotionPanel.h"
#include "view3d/FrameClock.h"
#include "view3d/core/Point3D.h"

namespace CuboidSpin {

class TControl_Panel : public frames::BoxMotionPanel {
 public:
  TControl_Panel(platform::Application& app, const frames::BoxPanelTable& table);

  void OnCreate() override { SetDraw3D(); }
  void SetDraw3D();
  void SetY2();
  // "Start": the whole turn. A second "Start" while a turn runs is ignored:
  // a nested turn would draw over the positions that the not-xor erasure of
  // the first one still has to remove.
  void Movies();
  bool Running() const { return running_; }

  std::array<platform::EditField*, 3> EditP{};  // EditP1 .. EditP3
  std::array<platform::EditField*, 3> EditQ{};  // EditQ1 .. EditQ3
  platform::TrackBar* TrackBar1;
  view3d::FrameClock Clock;  // Timer1, read by the run between its steps
  view3d::TPoint3D AxisP, AxisQ;

 private:
  // The world window and the two angles.
  void Setting();
  // The box into CurrentBox (w = 1) and the axis into AxisP, AxisQ.
  void ReadBoxVertices();

  double alfa_ = 0, beta_ = 0;
  bool running_ = false;
};

// Creates the control panel Control_Panel, which creates the view window.
void CreateProgram(platform::Application& app);

}  // namespace CuboidSpin
