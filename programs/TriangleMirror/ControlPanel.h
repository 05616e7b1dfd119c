// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TriangleMirror: a triangle and its mirror image in the line through P and Q.

#include "platform/Application.h"
#include "programs/frames/triangle/TrianglePanel.h"

namespace TriangleMirror {

class TControl_Panel : public frames::TrianglePanel {
 public:
  explicit TControl_Panel(platform::Application& app);

 private:
  // The two points P and Q of the axis.
  void ReadTransformation() override;
  // The segment PQ, not the whole line.
  void DrawMark() override;
  void LabelMark() override;
  // The reflection in PQ; a vertical axis divides by zero, P = Q is 0 / 0.
  view2d::TMatrix3 TransformationMatrix() override;

  view2d::TPoint2D p_, q_;
};

// Creates the control panel Control_Panel, which creates the view window.
void CreateProgram(platform::Application& app);

}  // namespace TriangleMirror
