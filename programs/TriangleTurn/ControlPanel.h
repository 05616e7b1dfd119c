// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TriangleTurn: a triangle and its image under a rotation about a point S.

#include "platform/Application.h"
#include "programs/frames/triangle/TrianglePanel.h"

namespace TriangleTurn {

class TControl_Panel : public frames::TrianglePanel {
 public:
  explicit TControl_Panel(platform::Application& app);

 private:
  // The angle (degrees in EditAlfa, kept in radians) and the centre S.
  void ReadTransformation() override;
  // A plus mark 11 pixels across at S.
  void DrawMark() override;
  void LabelMark() override;
  view2d::TMatrix3 TransformationMatrix() override;

  double angle_ = 0;
  view2d::TPoint2D centre_;
};

// Creates the control panel Control_Panel, which creates the view window.
void CreateProgram(platform::Application& app);

}  // namespace TriangleTurn
