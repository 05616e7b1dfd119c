// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// MongeRelief: the graph of z = f(x,y) in Monge projection, its plan and
// elevation (and side view) on one sheet.

#include "platform/Application.h"
#include "programs/frames/surface/SurfacePanel.h"

namespace MongeRelief {

using TControl_Panel = frames::SurfacePanel;

// Creates the control panel Control_Panel, which creates the view window.
void CreateProgram(platform::Application& app);

}  // namespace MongeRelief
