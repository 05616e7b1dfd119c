// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/ObliqueCuboidMotion/ControlPanel.h"

#include "programs/frames/motion/MotionSteps.h"

namespace ObliqueCuboidMotion {
namespace {

// All that sets this program apart is this data; the behaviour is in frames::StepMotionPanel. The
// world window spans 40 units each way for a cube of edge 5, which leaves room for the box to
// move. Only the second component of the step shift is given kStepShift, the others being 0.
const frames::StepMotionTable kTable{
    .panel = {.caption =
                  QT_TRANSLATE_NOOP("Panel", "Axonom. Proj. of General Type - Control Panel"),
              .left = 190,
              .top = 107,
              .width = 435,
              .height = 333,
              .projection = frames::BoxProjection::General,
              .projectionTitle = QT_TRANSLATE_NOOP("Panel", "Axonometry"),
              .vertices = frames::kCubeOfEdge5,
              .alfa = "",
              .beta = "",
              .distance = "",
              .axonometry = {"-0.4", "-0.4", "1", "0", "0", "1"},
              .window = {"-20", "20", "-20", "20"},
              .derivedTop = false},
    .viewCaption = "ObliqueCuboidMotion",
    .stepShift = {0, frames::kStepShift, 0, 0},
    .hasInit = true,
};

}  // namespace

// TControl_Panel is an alias of the shared panel, so the table has to be passed here.
void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace ObliqueCuboidMotion
