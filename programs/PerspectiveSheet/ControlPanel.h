// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PerspectiveSheet: the parametric surface x(r,s), y(r,s), z(r,s) in central projection.

#include "platform/Application.h"
#include "programs/frames/surface/SurfacePanel.h"

namespace PerspectiveSheet {

using TControl_Panel = frames::SurfacePanel;

// Creates the control panel Control_Panel, which creates the view window.
void CreateProgram(platform::Application& app);

}  // namespace PerspectiveSheet
