// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/ObliqueSheet/ControlPanel.h"

namespace ObliqueSheet {
namespace {

const frames::SurfaceTable kTable{
    .caption = QT_TRANSLATE_NOOP("Panel", "Axonom. Proj of General Type - Control Panel"),
    .width = 375,
    .height = 289,
    .kind = frames::SurfaceKind::Parametric,
    .projection = frames::SurfaceProjection::General,
    .projectionTitle = QT_TRANSLATE_NOOP("Panel", "Axonometry"),
    .axonometry = {"-0.6", "-0.6", "1", "0", "0", "1"},
    .windowTitle = QT_TRANSLATE_NOOP("Panel", "2D Scale"),
    .window = {"-8", "8", "-5", "5"},
    //: Title of the ranges of the parameters r and s (short: the panel is narrow).
    .limitsTitle = QT_TRANSLATE_NOOP("Panel", "Boundary of Par"),
    .limits = {"0", "6.28", "3.14", "6.28"},
    .formulas = {"sin(r)*(4+2*cos(s))", "cos(r)*(4+2*cos(s))", "2*sin(s)"},
    .stepFactor = 0.025L,
    .sixByteReals = true,
    .view = {.creation = frames::ViewCreation::SetDrawCaption,
             .caption = QT_TRANSLATE_NOOP("Panel", "Parametric Surface"),
             .width = 600,
             .height = 500},
};

}  // namespace

void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace ObliqueSheet
