// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/MongeCuboid/ControlPanel.h"

namespace MongeCuboid {
namespace {

const frames::BoxConstructionTable kTable{
    .panel = {.caption = QT_TRANSLATE_NOOP("Panel", "Monge Projection - Control Panel"),
              .left = 5,
              .top = 68,
              .width = 423,
              .height = 291,
              .projection = frames::BoxProjection::Monge,
              //: Title of the group of check boxes that choose the views of the sheet.
              .projectionTitle = QT_TRANSLATE_NOOP("Panel", "Views"),
              .vertices = frames::kCubeOfEdge5,
              .alfa = "",
              .beta = "",
              .distance = "",
              .axonometry = {},
              .window = {"-1.5", "11.5", "-6.5", "6.50"},
              .derivedTop = true,
              .topNames = frames::TopVertexNames::Lettered},
    .viewCaption = "MongeCuboid",
    .viewSize = 520,
    .imageInsetByOne = false};

}  // namespace

void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace MongeCuboid
