// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PerspectiveCuboid: the box in central projection.

#include "platform/Application.h"
#include "programs/frames/box/BoxConstructionPanel.h"

namespace PerspectiveCuboid {

using TControl_Panel = frames::BoxConstructionPanel;

// Creates the control panel Control_Panel, which creates the view window.
void CreateProgram(platform::Application& app);

}  // namespace PerspectiveCuboid
