// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The snapshot actions on the panels' controls, and what they print about
// them. Each is a Handler of the verb table.

#include <string>

#include "platform/Application.h"
#include "tools/snapshot/Action.h"

namespace snapshot {

bool SetFieldText(platform::Application& app, const Action& action, std::string& error);
bool LeaveField(platform::Application& app, const Action& action, std::string& error);
bool EnterField(platform::Application& app, const Action& action, std::string& error);
bool PrintField(platform::Application& app, const Action& action, std::string& error);
bool PrintHint(platform::Application& app, const Action& action, std::string& error);
bool CheckRadio(platform::Application& app, const Action& action, std::string& error);
bool UncheckBox(platform::Application& app, const Action& action, std::string& error);
bool SetTrack(platform::Application& app, const Action& action, std::string& error);
bool PressButton(platform::Application& app, const Action& action, std::string& error);
bool ListControls(platform::Application& app, const Action& action, std::string& error);
bool PrintLayout(platform::Application& app, const Action& action, std::string& error);
bool PrintWhere(platform::Application& app, const Action& action, std::string& error);
bool SavePanel(platform::Application& app, const Action& action, std::string& error);

}  // namespace snapshot
