// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The actions of the snapshot harness, applied in order to a running program.

#include <string>
#include <string_view>

#include "platform/Application.h"

namespace snapshot {

// Applies one action. Returns false (with a message in error) for an unknown
// control or action.
bool ApplyAction(platform::Application& app, std::string_view action, std::string& error);

}  // namespace snapshot
