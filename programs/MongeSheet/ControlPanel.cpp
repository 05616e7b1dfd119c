// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/MongeSheet/ControlPanel.h"

namespace MongeSheet {
namespace {

// Sets up the shared surface panel for a parametric surface through one constant table, which the
// created form receives. The starting formulas give a ring of radius 4 with a tube of radius 2.
// With s from 3.14 to 6.28, sin(s) is not positive beyond rounding, so only the lower half
// appears: z reaches -2 near s = 4.71.
const frames::SurfaceTable kTable{
    .caption = QT_TRANSLATE_NOOP("Panel", "Monge Projection - Control Panel"),
    .width = 375,
    .height = 289,
    .kind = frames::SurfaceKind::Parametric,
    .projection = frames::SurfaceProjection::Monge,
    .projectionTitle = QT_TRANSLATE_NOOP("Panel", "Views"),
    .windowTitle = QT_TRANSLATE_NOOP("Panel", "2D Scale"),
    .window = {"-8", "16", "-9", "9"},
    .limitsTitle = QT_TRANSLATE_NOOP("Panel", "Boundary of Par"),
    .limits = {"0", "6.28", "3.14", "6.28"},
    .formulas = {"sin(r)*(4+2*cos(s))", "cos(r)*(4+2*cos(s))", "2*sin(s)"},
    .stepFactor = 0.025L,
    .derivedTop = true,
    .sixByteReals = true,
    .view = {.creation = frames::ViewCreation::SetDrawCaption,
             .caption = QT_TRANSLATE_NOOP("Panel", "Parametric Surface"),
             .width = 600,
             .height = 450},
};

}  // namespace

void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace MongeSheet
