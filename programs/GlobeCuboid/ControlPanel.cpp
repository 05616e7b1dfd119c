// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/GlobeCuboid/ControlPanel.h"

namespace GlobeCuboid {
namespace {

// The cube of edge 5 moved down by 2.5, centred on the plane z = 0.
const frames::BoxConstructionTable kTable{
    .panel = {.caption = QT_TRANSLATE_NOOP("Panel", "Sphere Projection - Control Panel"),
              .left = 138,
              .top = 115,
              .width = 375,
              .height = 280,
              .projection = frames::BoxProjection::Sphere,
              .projectionTitle = QT_TRANSLATE_NOOP("Panel", "Perspective"),
              .vertices = {"0", "0", "-2.5", "5", "0", "-2.5", "5", "5", "-2.5", "0", "5", "-2.5",
                           "0", "0", "2.5",  "5", "0", "2.5",  "5", "5", "2.5",  "0", "5", "2.5"},
              .alfa = "20",
              .beta = "30",
              .distance = "9",
              .axonometry = {},
              .window = {"-4", "7", "-7", "4"},
              .derivedTop = true},
    .viewCaption = "GlobeCuboid",
    .viewSize = 500,
    .imageInsetByOne = false};

}  // namespace

// TControl_Panel is only another name for frames::BoxConstructionPanel, so the table alone makes
// this program what it is.
void CreateProgram(platform::Application& app) {
  // The table's window runs from -4 to 7 and from -7 to 4, 11 units each way, which suits a square
  // view. The table has static storage and lasts as long as the program, so the form may refer to
  // it at any time.
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace GlobeCuboid
