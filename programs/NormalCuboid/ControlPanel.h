// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// NormalCuboid: the box in orthographic axonometry, the image one pixel inside its panel.

#include "platform/Application.h"
#include "programs/frames/box/BoxConstructionPanel.h"

namespace NormalCuboid {

using TControl_Panel = frames::BoxConstructionPanel;

// Creates the control panel Control_Panel, which creates the view window.
void CreateProgram(platform::Application& app);

}  // namespace NormalCuboid
