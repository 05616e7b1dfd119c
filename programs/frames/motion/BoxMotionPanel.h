// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the box animations share on top of the box panel: the view window,
// the box as it is drawn now and its next position, the coordinate axes and
// "Exit".

#include <memory>
#include <string_view>

#include "programs/frames/DrawingRun.h"
#include "programs/frames/ViewDrawingHost.h"
#include "programs/frames/box/BoxPanel.h"
#include "view3d/Draw3D.h"
#include "view3d/core/Point3D.h"

namespace frames {

class BoxMotionPanel : public BoxPanel {
 public:
  BoxMotionPanel(platform::Application& app, const BoxPanelTable& table);

  // The three axes from the origin in red, in the pen's current mode, to
  // (x2, 0, 0), (0, y2, 0) and (0, 0, x2) of Window(): the z axis takes its
  // length from the x extent.
  void DrawAxes();
  // Hides the view window and ends the program, also in the middle of a run.
  void Exit();

  view3d::TDraw3D* Draw3D = nullptr;
  view3d::BoxVertices CurrentBox{};  // as drawn now; all zero until the fields are read
  view3d::BoxVertices NextBox{};

 protected:
  // Creates the view window, which thus becomes the main window, with its
  // caption, a 500 x 500 client area and image, at left, top.
  void CreateView(std::string_view caption, int left, int top);
  // Lets the view window show what was drawn at its next repaint.
  void ShowPicture();
  // The view window as the handlers' drawings see it (ShowWhenDone).
  DrawingHost& Host() { return *host_; }

 private:
  std::unique_ptr<ViewDrawingHost> host_;  // of Draw3D
};

}  // namespace frames
