// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/NormalSheet/ControlPanel.h"

namespace NormalSheet {
namespace {

// The formulas give a torus about the z axis: a circle of radius 2 whose centre runs at distance
// 4. Its points lie 2 to 6 units from the axis, inside the window from -7 to 7. The limits cover
// about a full turn of one parameter and half a turn of the other.
const frames::SurfaceTable kTable{
    .caption = QT_TRANSLATE_NOOP("Panel", "Control panel"),
    .width = 345,
    .height = 246,
    .kind = frames::SurfaceKind::Parametric,
    .projection = frames::SurfaceProjection::Orthographic,
    .projectionTitle = QT_TRANSLATE_NOOP("Panel", "Axonometry"),
    .alfa = "30",
    .beta = "20",
    .windowTitle = QT_TRANSLATE_NOOP("Panel", "Scale"),
    .window = {"-7", "7", "-4.2", "4.2"},
    .limitsTitle = QT_TRANSLATE_NOOP("Panel", "Parameters limits"),
    .limits = {"0", "6.28", "3.14", "6.28"},
    .formulas = {"sin(r)*(4+2*cos(s))", "cos(r)*(4+2*cos(s))", "2*sin(s)"},
    .stepFactor = 0.02L,
    .derivedTop = true,
    .view = {.creation = frames::ViewCreation::SetDraw3D,
             .caption = "NormalSheet",
             .top = 130,
             .left = 50,
             .width = 750,
             .height = 500},
};

}  // namespace

// The table has static storage and outlives the form.
void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace NormalSheet
