// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The list of programs (packaging/programs.txt) built into the module, for
// the descriptions that About shows.

#include <string_view>

namespace platform {

std::string_view ProgramList();

}  // namespace platform
