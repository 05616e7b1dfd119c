// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the box animations share on top of the box panel: the view window,
// the box as it is drawn now and its next position, the coordinate axes and
// "Exit".

#include <string_view>

#include "programs/frames/box/BoxPanel.h"
#include "view3d/Draw3D.h"
#include "view3d/core/Point3D.h"

namespace frames {

class BoxMotionPanel : public BoxPanel {
 public:
  BoxMotionPanel(platform::Application& app, const BoxPanelTable& table);

  // The three axes from the origin in red, in the pen's current mode, to
  // (WorldX2, 0, 0), (0, WorldY2, 0) and (0, 0, WorldX2): the z axis takes
  // its length from the x extent.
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
  // Lets the view window show the bitmap at its next repaint.
  void ShowPicture();
  // Shows what a handler drew when it ends, also when a fault ends it.
  class ShowWhenDone {
   public:
    explicit ShowWhenDone(BoxMotionPanel& panel) : panel_(panel) {}
    ShowWhenDone(const ShowWhenDone&) = delete;
    ShowWhenDone& operator=(const ShowWhenDone&) = delete;
    ~ShowWhenDone() { panel_.ShowPicture(); }

   private:
    BoxMotionPanel& panel_;
  };
};

}  // namespace frames
