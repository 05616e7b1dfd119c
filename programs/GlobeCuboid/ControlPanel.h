// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// GlobeCuboid: the box in sphere projection; every edge a run of 20 short lines.

#include "platform/Application.h"
#include "programs/frames/box/BoxConstructionPanel.h"

namespace GlobeCuboid {

using TControl_Panel = frames::BoxConstructionPanel;

// Creates the control panel Control_Panel, which creates the view window.
void CreateProgram(platform::Application& app);

}  // namespace GlobeCuboid
