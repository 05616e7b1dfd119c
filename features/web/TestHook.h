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

class PanelDefaults;

// Applies the actions, a JSON list, in order as the snapshot tool does:
// FIELD=TEXT, leave:FIELD, enter:FIELD, check:RADIO, track:N, press:BUTTON,
// print:FIELD, reset: (to defaults), texts: (where the picture has texts),
// drag:[shift:]DX,DY, wheel:[shift:]N, key:[shift:]KEY, zoom:K, and
// {"open": URL, "text": FILE} for a settings file that the page fetched. The error box prints "error: TEXT"
// meanwhile instead of waiting for OK. Gives the lines printed; an action it
// cannot apply ends the run with the line "failed: " and why.
std::string RunTestActions(Application& app, const PanelDefaults* defaults,
                           std::string_view actions);

}  // namespace platform
