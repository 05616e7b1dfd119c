// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// MongeCuboid: the box in Monge projection, its plan and elevation (and side
// view) on one sheet; the vertices over A, B, C, D are E, F, G, H.

#include "platform/Application.h"
#include "programs/frames/box/BoxConstructionPanel.h"

namespace MongeCuboid {

using TControl_Panel = frames::BoxConstructionPanel;

// Creates the control panel Control_Panel, which creates the view window.
void CreateProgram(platform::Application& app);

}  // namespace MongeCuboid
