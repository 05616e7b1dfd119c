// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ObliqueCuboid: the box in general axonometry from the typed images i', j',
// k' of the unit vectors, in a reduced view window that the main program
// creates before the panel.

#include "platform/Application.h"
#include "programs/ObliqueCuboid/ObliqueView.h"
#include "programs/frames/box/BoxPanel.h"

namespace ObliqueCuboid {

class TControl_Panel : public frames::BoxPanel {
 public:
  TControl_Panel(platform::Application& app, TDraw3D& draw3D);

  void BoxConstruct();
  void Exit();

 private:
  void ReadBoxPanel();

  TDraw3D* Draw3D;
  view3d::BoxVertices boxVertices_{};
  bool drawn_ = false;  // a picture is shown, which a change of visibility draws again
};

// Creates the view window, then the control panel.
void CreateProgram(platform::Application& app);

}  // namespace ObliqueCuboid
