// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/NormalCuboidAlt/ControlPanel.h"

namespace NormalCuboidAlt {
namespace {

// The table differs from NormalCuboid's in the view caption and in imageInsetByOne; the panel part
// and the view size are the same.
const frames::BoxConstructionTable kTable{.panel = frames::kOrthographicAxonometryPanel,
                                          .viewCaption = "NormalCuboidAlt",
                                          .viewSize = 400,
                                          .imageInsetByOne = false};

}  // namespace

// The form class is the shared BoxConstructionPanel, set up by kTable.
void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace NormalCuboidAlt
