// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/PerspectiveSheet/ControlPanel.h"

namespace PerspectiveSheet {
namespace {

// The formulas give a torus with centre circle of radius 4 and tube radius 2. As s runs only from
// 3.14 to 6.28, z = 2 sin(s) stays at or below about 0 and the lower half is drawn: s = 4.71 gives
// radius 4 and z = -2. The window of 15 x 10 units has the proportions of the 750 x 500 view.
const frames::SurfaceTable kTable{
    .caption = QT_TRANSLATE_NOOP("Panel", "Control panel"),
    .width = 296,
    .height = 242,
    .kind = frames::SurfaceKind::Parametric,
    .projection = frames::SurfaceProjection::Central,
    .projectionTitle = QT_TRANSLATE_NOOP("Panel", "Perspective"),
    .alfa = "30",
    .beta = "35",
    .distance = "10",
    .windowTitle = QT_TRANSLATE_NOOP("Panel", "Scale"),
    .window = {"-7.5", "7.5", "-7.5", "2.5"},
    .limitsTitle = QT_TRANSLATE_NOOP("Panel", "Parameter limits"),
    .limits = {"0", "6.28", "3.14", "6.28"},
    .formulas = {"sin(r)*(4+2*cos(s))", "cos(r)*(4+2*cos(s))", "2*sin(s)"},
    .stepFactor = 0.02L,
    .derivedTop = true,
    .view = {.creation = frames::ViewCreation::SetDraw3D,
             .caption = "PerspectiveSheet",
             .top = 130,
             .left = 50,
             .width = 750,
             .height = 500},
};

}  // namespace

void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace PerspectiveSheet
