// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/NormalCuboidMotion/ControlPanel.h"

#include "programs/frames/motion/MotionSteps.h"

namespace NormalCuboidMotion {
namespace {

// The shift is equal in y and z and 0 in x, so a step moves the box diagonally in a plane of
// constant x. The fourth component is 0 as well: adding the shift to a point leaves its w
// unchanged. The world window is 40 units each way.
const frames::StepMotionTable kTable{
    .panel = {.caption = QT_TRANSLATE_NOOP("Panel", "Ortho Axonom. Projection - Control Panel"),
              .left = 46,
              .top = 95,
              .width = 369,
              .height = 273,
              .projection = frames::BoxProjection::Orthographic,
              .projectionTitle = QT_TRANSLATE_NOOP("Panel", "Axonometry"),
              .vertices = frames::kCubeOfEdge5,
              .alfa = "30",
              .beta = "20",
              .distance = "",
              .axonometry = {},
              .window = {"-20", "20", "-20", "20"},
              .derivedTop = false},
    .viewCaption = "NormalCuboidMotion",
    .stepShift = {0, frames::kStepShift, frames::kStepShift, 0},
    .hasInit = false,
};

}  // namespace

// The table has static storage, so it outlives the form created from it.
void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace NormalCuboidMotion
