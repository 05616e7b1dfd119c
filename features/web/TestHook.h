// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The page's test hook (window.dg.run): actions of the snapshot tool's
// language applied to the running program, one per line.

#include <string>
#include <string_view>

#include "platform/Application.h"

namespace platform {

// Applies the actions in order, as the snapshot tool does: FIELD=TEXT,
// leave:FIELD, enter:FIELD, check:RADIO, track:N, press:BUTTON,
// print:FIELD. The error box prints "error: TEXT" meanwhile instead of
// waiting for OK. Gives the lines printed; an action it cannot apply ends
// the run with the line "failed: " and why.
std::string RunTestActions(Application& app, std::string_view actions);

}  // namespace platform
