// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/NormalRelief/ControlPanel.h"

namespace NormalRelief {
namespace {

// A graph needs one formula, so the other two stay empty. This one peaks at 1 over the origin and
// falls to exp(-8), about 0.0003, at the corners of the limits. A step is the range times
// stepFactor: from -2 to 2 that is 4 * 0.025 = 0.1, or 40 steps.
const frames::SurfaceTable kTable{
    .caption = QT_TRANSLATE_NOOP("Panel", "Orthographical Axonometric Projection - Control Panel"),
    .width = 523,
    .height = 168,
    .kind = frames::SurfaceKind::Graph,
    .projection = frames::SurfaceProjection::Orthographic,
    .projectionTitle = QT_TRANSLATE_NOOP("Panel", "Axonometry"),
    .alfa = "30",
    .beta = "20",
    .windowTitle = QT_TRANSLATE_NOOP("Panel", "Scale"),
    .window = {"-3", "3", "-1.5", "1.42"},
    .limitsTitle = QT_TRANSLATE_NOOP("Panel", "Function limits"),
    .limits = {"-2", "2", "-2", "2"},
    .formulas = {"exp(-x^2-y^2)", "", ""},
    .stepFactor = 0.025L,
    .derivedTop = true,
    .boundX1DerivesTop = true,
    .view = {.creation = frames::ViewCreation::SetDraw3D,
             .caption = "NormalRelief",
             .top = 150,
             .left = 10,
             .width = 750,
             .height = 500},
};

}  // namespace

// The table has static storage, so it outlives the form.
void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace NormalRelief
