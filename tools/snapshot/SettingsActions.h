// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The snapshot actions on settings files: open:FILE applies a file to the
// panel as the File menu does (a file that cannot be used prints its error
// box), saveset:FILE writes the panel's settings, reset: is the menu's
// "Reset to defaults".

#include <string_view>

#include "platform/Application.h"

namespace snapshot {

void OpenSettings(platform::Application& app, std::string_view file);
void SaveSettings(platform::Application& app, std::string_view file);
void ResetSettings(platform::Application& app);

}  // namespace snapshot
