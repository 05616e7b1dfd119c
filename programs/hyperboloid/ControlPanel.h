// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// hyperboloid: a segment AB turning about a coordinate axis in 80 steps, one
// per tick of the frame clock; every position stays, so the rulings of the
// surface of revolution build up on the picture.

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "programs/hyperboloid/HyperboloidView.h"
#include "view3d/FrameClock.h"
#include "view3d/core/WorldRect.h"

namespace hyperboloid {

class TControl_Panel : public platform::Form {
 public:
  explicit TControl_Panel(platform::Application& app);

  void OnCreate() override { SetDraw3D(); }
  void SetDraw3D();
  // Derives the top edge from the image's aspect ratio and shows it in EditY2.
  void SetY2();
  // "Setting": reads the panel, clears the picture, draws the axes and AB.
  void SettingCP();
  // "Start": 80 steps of 4.5 degrees about the chosen axis. A "Start" during
  // a run runs a whole turn of its own before the first one goes on.
  void Hyperboloid();
  void Exit();

  HyperboloidView* Draw3D = nullptr;
  platform::EditField *EditA1, *EditA2, *EditA3;
  platform::EditField *EditB1, *EditB2, *EditB3;
  platform::EditField *EditAlfa, *EditBeta;
  platform::EditField *EditX1, *EditX2, *EditY1, *EditY2;
  platform::RadioButton *RadioRotX, *RadioRotY, *RadioRotZ;
  platform::Button *Start_Button, *Button1, *Exit_Button;
  platform::TrackBar* TrackBar1;
  view3d::FrameClock Clock;  // Timer1

  double Alfa = 0, Beta = 0;  // degrees, as last read by "Setting"
  view3d::WorldRect Window;   // as last read by "Setting" or derived by SetY2

 private:
  // Sets up the form and makes every control; returns the track bar.
  platform::TrackBar* BuildControls();
  void DrawAxes();
};

// Creates the control panel Control_Panel, which creates the view window.
void CreateProgram(platform::Application& app);

}  // namespace hyperboloid
