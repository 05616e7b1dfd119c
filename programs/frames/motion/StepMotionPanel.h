// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The box moved one step per "Start": a shift, or a turn of 3.6 degrees about
// the x, y or z axis, chosen by the radio buttons. "Setting" reads the fields
// and draws the start position; the optional "Init" draws it again in green.

#include <string_view>

#include "platform/Controls.h"
#include "programs/frames/motion/BoxMotionPanel.h"
#include "view3d/core/Point3D.h"

namespace frames {

struct StepMotionTable {
  BoxPanelTable panel;  // orthographic (angles) or general (i', j', k') axonometry
  std::string_view viewCaption;
  view3d::TPoint3D stepShift;  // the translation of one step
  bool hasInit;                // "Init" redraws the start position
};

class StepMotionPanel : public BoxMotionPanel {
 public:
  StepMotionPanel(platform::Application& app, const StepMotionTable& table);

  void OnCreate() override { SetDrawCaption(); }
  void SetDrawCaption();
  // "Setting": reads every field, clears the image, draws the axes and the box.
  void SettingCP();
  // "Start": one step of the chosen motion; the old position is painted
  // white and the axes redrawn where that cut them.
  void Movies();
  // "Init": the start position in green over whatever the image shows.
  void Init();

  platform::Button* Button1 = nullptr;  // "Setting"
  platform::Button* Button2 = nullptr;  // "Init", if the program has it
  platform::RadioButton* Trans = nullptr;
  platform::RadioButton* RotX = nullptr;
  platform::RadioButton* RotY = nullptr;
  platform::RadioButton* RotZ = nullptr;
  view3d::BoxVertices InitialBox{};

 private:
  // The erasure of CurrentBox and the drawing of NextBox.
  void MoveOneStep();

  const StepMotionTable& table_;
};

}  // namespace frames
