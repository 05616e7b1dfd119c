// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// MongeSheet: the parametric surface x(r,s), y(r,s), z(r,s) in Monge
// projection, its plan and elevation (and side view) on one sheet; its panel
// numbers are kept as 6-byte reals.

#include "platform/Application.h"
#include "programs/frames/surface/SurfacePanel.h"

namespace MongeSheet {

using TControl_Panel = frames::SurfacePanel;

// Creates the control panel Control_Panel, which creates the view window.
void CreateProgram(platform::Application& app);

}  // namespace MongeSheet
