// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Snapshot actions of help at hand: tips: lists every control's tooltip,
// help: opens the formula language window, example:N clicks its N-th
// worked example, about: prints the About text. Each is a Handler of the
// verb table.

#include <string>

#include "platform/Application.h"
#include "tools/snapshot/Action.h"

namespace snapshot {

bool ListTooltips(platform::Application& app, const Action& action, std::string& error);
bool ShowHelp(platform::Application& app, const Action& action, std::string& error);
bool ClickExample(platform::Application& app, const Action& action, std::string& error);
bool PrintAbout(platform::Application& app, const Action& action, std::string& error);

}  // namespace snapshot
