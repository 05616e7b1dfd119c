// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/ObliqueRelief/ControlPanel.h"

namespace ObliqueRelief {
namespace {

const frames::SurfaceTable kTable{
    .caption = QT_TRANSLATE_NOOP("Panel", "Axonom. Proj of General Type - Control Panel"),
    .width = 602,
    .height = 168,
    .kind = frames::SurfaceKind::Graph,
    .projection = frames::SurfaceProjection::General,
    .projectionTitle = QT_TRANSLATE_NOOP("Panel", "Axonometry"),
    .axonometry = {"-0.6", "-0.6", "1", "0", "0", "1"},
    //: Title of the group of the drawing's window in the picture's plane.
    .windowTitle = QT_TRANSLATE_NOOP("Panel", "2D Scale"),
    .window = {"-5", "5", "-2.3", "2.3"},
    //: Title of the ranges of x and y over which the graph is drawn.
    .limitsTitle = QT_TRANSLATE_NOOP("Panel", "Plane Boundary"),
    .limits = {"-2.5", "2.5", "-2.5", "2.5"},
    .formulas = {"exp(-x^2-y^2)", "", ""},
    .stepFactor = 0.025L,
    .view = {.creation = frames::ViewCreation::SetDrawCaption,
             .caption = QT_TRANSLATE_NOOP("Panel", "Function of two Variables"),
             .width = 600,
             .height = 500},
};

}  // namespace

void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace ObliqueRelief
