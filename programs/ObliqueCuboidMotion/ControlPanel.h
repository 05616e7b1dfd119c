// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ObliqueCuboidMotion: the box moved step by step in general axonometry, with
// "Init" drawing the start position again.

#include "platform/Application.h"
#include "programs/frames/motion/StepMotionPanel.h"

namespace ObliqueCuboidMotion {

using TControl_Panel = frames::StepMotionPanel;

// Creates the control panel Control_Panel, which creates the view window.
void CreateProgram(platform::Application& app);

}  // namespace ObliqueCuboidMotion
