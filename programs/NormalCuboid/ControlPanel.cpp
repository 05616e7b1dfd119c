// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/NormalCuboid/ControlPanel.h"

namespace NormalCuboid {
namespace {

// The panel part is shared, so a change to kOrthographicAxonometryPanel shows in every program
// that uses it.
const frames::BoxConstructionTable kTable{.panel = frames::kOrthographicAxonometryPanel,
                                          .viewCaption = "NormalCuboid",
                                          .viewSize = 400,
                                          .imageInsetByOne = true};

}  // namespace

// The form class is shared too; what is particular here stands in kTable.
void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace NormalCuboid
