// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Snapshot actions of help at hand: tips: lists every control's tooltip,
// help: opens the formula language window, example:N clicks its N-th
// worked example, about: prints the About text.

#include <string>
#include <string_view>

#include "platform/Application.h"

namespace snapshot {

// Applies the help action verb:arg; false (with error set) when it fails.
// handled tells whether verb is a help action at all.
bool ApplyHelpAction(platform::Application& app, std::string_view verb, std::string_view arg,
                     std::string& error, bool& handled);

}  // namespace snapshot
