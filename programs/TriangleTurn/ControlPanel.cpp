// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/TriangleTurn/ControlPanel.h"

#include "platform/core/Fault.h"
#include "programs/frames/PanelLayout.h"
#include "view3d/core/Angle.h"

namespace TriangleTurn {
namespace {

// The fields of transformRows are reached by position, two to a row: EditTransform[0] is EditAlfa,
// [2] is EditS1 and [3] is EditS2, so reordering the rows shifts the indices used below.
const frames::TrianglePanelTable kTable{
    .left = 16,
    .top = 85,
    .width = 340,
    .height = 261,
    .creation = frames::TriangleViewCreation::SetDrawCaption,
    .startOrder = frames::TriangleStartOrder::ClearThenShow,
    .viewCaption = "TriangleTurn",
    .vertices = {"1", "1", "5", "2", "4", "0"},
    .window = {"-1", "6", "-1", "6"},
    .transformTitle = QT_TRANSLATE_NOOP("Panel", "Rotation"),
    .transformRows = {{{"α=", {"EditAlfa", ""}, {"60", ""}, true},
                       {"S =", {"EditS1", "EditS2"}, {"1", "2"}, false}}}};

}  // namespace

TControl_Panel::TControl_Panel(platform::Application& app) : frames::TrianglePanel(app, kTable) {}

// Fills angle_ and centre_, on which DrawMark, LabelMark and TransformationMatrix rely, so it has
// to run before them.
void TControl_Panel::ReadTransformation() {
  // The initial 60 degrees become about 1.0472 radians.
  angle_ = platform::Stored(view3d::Radians(frames::Number(*EditTransform[0])));
  // The third coordinate 1 makes S a homogeneous point.
  centre_ = {frames::Number(*EditTransform[2]), frames::Number(*EditTransform[3]), 1};
}

void TControl_Panel::DrawMark() {
  const platform::Rgb pen = Draw2D->PenColor;
  Draw2D->DrawCross(centre_, 5, pen.r, pen.g, pen.b);
}

void TControl_Panel::LabelMark() {
  // S, and the arc of the angle from A to A' about S with its value.
  const platform::Rgb pen = Draw2D->PenColor;
  Draw2D->DrawLabel(centre_, "S", pen);
  // The arc starts from the view's current VertexA, and the point it returns places the label.
  const view2d::TPoint2D middle = Draw2D->DrawArc(centre_, Draw2D->VertexA, angle_, pen);
  // The label repeats the angle as typed, in degrees, because angle_ is already in radians.
  Draw2D->DrawLabel(middle, EditTransform[0]->TypedText() + "\u00b0", pen);
}

view2d::TMatrix3 TControl_Panel::TransformationMatrix() {
  return view2d::RotationAboutPointMatrix(centre_, angle_);
}

void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>();
}

}  // namespace TriangleTurn
