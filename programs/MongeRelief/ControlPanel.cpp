// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/MongeRelief/ControlPanel.h"

namespace MongeRelief {
namespace {

// Sets up the shared surface panel through one constant table and passes that table to the form;
// nothing is computed here. The starting formula exp(-x^2-y^2) peaks at 1 over the origin, the
// centre of the square from -2.5 to 2.5.
const frames::SurfaceTable kTable{
    .caption = QT_TRANSLATE_NOOP("Panel", "Monge Projection - Control Panel"),
    .width = 602,
    .height = 168,
    .kind = frames::SurfaceKind::Graph,
    .projection = frames::SurfaceProjection::Monge,
    .projectionTitle = QT_TRANSLATE_NOOP("Panel", "Views"),
    .windowTitle = QT_TRANSLATE_NOOP("Panel", "2D Scale"),
    .window = {"-4", "6", "-4", "4"},
    .limitsTitle = QT_TRANSLATE_NOOP("Panel", "Plane Boundary"),
    .limits = {"-2.5", "2.5", "-2.5", "2.5"},
    .formulas = {"exp(-x^2-y^2)", "", ""},
    .stepFactor = 0.025L,
    .derivedTop = true,
    .view = {.creation = frames::ViewCreation::SetDrawCaption,
             .caption = QT_TRANSLATE_NOOP("Panel", "Function of two Variables"),
             .width = 600,
             .height = 480},
};

}  // namespace

// The table has static storage, so it stays valid for as long as the form may refer to it.
void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace MongeRelief
