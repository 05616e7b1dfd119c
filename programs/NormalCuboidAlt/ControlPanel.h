// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// NormalCuboidAlt: the box in orthographic axonometry, the image at the window's corner.

#include "platform/Application.h"
#include "programs/frames/box/BoxConstructionPanel.h"

namespace NormalCuboidAlt {

using TControl_Panel = frames::BoxConstructionPanel;

// Creates the control panel Control_Panel, which creates the view window.
void CreateProgram(platform::Application& app);

}  // namespace NormalCuboidAlt
