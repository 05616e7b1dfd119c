// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The snapshot actions that turn a view by hand: drag:DX,DY (press, moves,
// release in the view, left button), wheel:N (notches, positive away from
// the user), key:NAME (Left, Right, Up, Down, PageUp, PageDown). A "shift:"
// before the argument holds Shift. Each is a Handler of the verb table.

#include <string>

#include "platform/Application.h"
#include "tools/snapshot/Action.h"

namespace snapshot {

bool DragView(platform::Application& app, const Action& action, std::string& error);
bool TurnWheel(platform::Application& app, const Action& action, std::string& error);
bool PressKey(platform::Application& app, const Action& action, std::string& error);

}  // namespace snapshot
