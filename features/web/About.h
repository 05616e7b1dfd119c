// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "About" of a program page, as the desktop's: the program's name, what it
// shows in the interface language, the version and the licence.

#include <string>
#include <string_view>

namespace platform {

// The lines of the About box, in the interface language (Czech or English).
std::string AboutText(std::string_view program, bool czech);
// Shows the About box over the page.
void ShowAbout(std::string_view program);

}  // namespace platform
