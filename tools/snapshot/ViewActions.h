// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The snapshot action on the View menu: visibility:all|dashed|hidden chooses
// "All lines", "Hidden lines dashed" or "Hidden lines removed" as a click on
// the menu does, contour:on|off checks or unchecks "Contour". A program
// without the menu (or without the contour in it) cannot apply them.

#include <string>

#include "platform/Application.h"
#include "tools/snapshot/Action.h"

namespace snapshot {

bool ChooseVisibility(platform::Application& app, const Action& action, std::string& error);
bool ChooseContour(platform::Application& app, const Action& action, std::string& error);
// Checks or unchecks a check item of the View menu, by its name in settings files.
bool ToggleOption(platform::Application& app, const Action& action, std::string& error);
// The View menu's "Fit to window".
bool FitToWindow(platform::Application& app, const Action& action, std::string& error);

}  // namespace snapshot
