// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The snapshot actions that turn a view by hand: drag:DX,DY (press, moves,
// release in the view, left button), wheel:N (notches, positive away from
// the user), key:NAME (Left, Right, Up, Down, PageUp, PageDown). A "shift:"
// before the argument holds Shift.

#include <string>
#include <string_view>

#include "platform/Application.h"

namespace snapshot {

// True when verb is one of these actions; then error tells a malformed one.
bool IsInputAction(std::string_view verb);
bool ApplyInputAction(platform::Application& app, std::string_view verb, std::string_view arg,
                      std::string& error);

}  // namespace snapshot
