// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The snapshot actions on settings files: open:FILE applies a file to the
// panel as the File menu does (a file that cannot be used prints its error
// box), saveset:FILE writes the panel's settings, reset: is the menu's
// "Reset to defaults". Each is a Handler of the verb table; a failure shows
// an error box, as the menu does, and the actions go on.

#include <string>

#include "platform/Application.h"
#include "tools/snapshot/Action.h"

namespace snapshot {

bool OpenSettings(platform::Application& app, const Action& action, std::string& error);
bool SaveSettings(platform::Application& app, const Action& action, std::string& error);
bool ResetSettings(platform::Application& app, const Action& action, std::string& error);

}  // namespace snapshot
