// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/PerspectiveCuboid/ControlPanel.h"

namespace PerspectiveCuboid {
namespace {

// Data for the shared frames::BoxConstructionPanel. The central projection starts from two angles
// and a distance, so the axonometry coefficients are left empty. The world window spans 12 units
// each way, from -4 to 8 and from -6 to 6.
const frames::BoxConstructionTable kTable{
    .panel = {.caption = QT_TRANSLATE_NOOP("Panel", "Center Projection - Control Panel"),
              .left = 184,
              .top = 66,
              .width = 375,
              .height = 280,
              .projection = frames::BoxProjection::Central,
              .projectionTitle = QT_TRANSLATE_NOOP("Panel", "Perspective"),
              .vertices = frames::kCubeOfEdge5,
              .alfa = "20",
              .beta = "30",
              .distance = "15",
              .axonometry = {},
              .window = {"-4", "8", "-6", "6"},
              .derivedTop = true},
    .viewCaption = "PerspectiveCuboid",
    .viewSize = 500,
    .imageInsetByOne = false};

}  // namespace

// The alias adds no constructor of its own, so the table is passed here.
void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace PerspectiveCuboid
