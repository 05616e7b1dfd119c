// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/TriangleMirror/ControlPanel.h"

#include "programs/frames/PanelLayout.h"

namespace TriangleMirror {
namespace {

// Supplies a triangle panel with its starting values and with the steps that are special to a
// mirror image. ReadTransformation stores the two axis points in p_ and q_, and the mark, its
// labels and the matrix all use them, so it must run before the others.
const frames::TrianglePanelTable kTable{
    .left = 11,
    .top = 92,
    .width = 336,
    .height = 262,
    .creation = frames::TriangleViewCreation::SetDraw2D,
    .startOrder = frames::TriangleStartOrder::ShowThenClear,
    .viewCaption = "TriangleMirror",
    .vertices = {"-2", "6", "-2", "0", "5", "2"},
    .window = {"-5", "6", "-1", "10"},
    .transformTitle = QT_TRANSLATE_NOOP("Panel", "Axis of symmetry"),
    .transformRows = {{{"P =", {"EditP1", "EditP2"}, {"-3", "1"}, false},
                       {"Q =", {"EditQ1", "EditQ2"}, {"5", "8"}, false}}}};

}  // namespace

TControl_Panel::TControl_Panel(platform::Application& app) : frames::TrianglePanel(app, kTable) {}

// The indexes follow the order of transformRows: 0 and 1 are P, 2 and 3 are Q, so reordering the
// rows means changing them here. The third coordinate 1 makes these homogeneous points.
void TControl_Panel::ReadTransformation() {
  p_ = {frames::Number(*EditTransform[0]), frames::Number(*EditTransform[1]), 1};
  q_ = {frames::Number(*EditTransform[2]), frames::Number(*EditTransform[3]), 1};
}

void TControl_Panel::DrawMark() {
  const platform::Rgb pen = Draw2D->PenColor;
  Draw2D->DrawSegment2D(p_, q_, pen.r, pen.g, pen.b);
}

void TControl_Panel::LabelMark() {
  const platform::Rgb pen = Draw2D->PenColor;
  Draw2D->DrawLabel(p_, "P", pen);
  Draw2D->DrawLabel(q_, "Q", pen);
}

view2d::TMatrix3 TControl_Panel::TransformationMatrix() {
  return view2d::AxialSymmetryMatrix(p_, q_);
}

void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>();
}

}  // namespace TriangleMirror
