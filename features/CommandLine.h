// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main program of every deliverable: create the application, give its
// forms their menus, let the program create its forms, run the message loop.

#include <string_view>

#include "platform/Application.h"

namespace platform {

// The command line: PROGRAM [FILE] [--start] [--help] [--version]. A bad
// option or file prints one line to standard error and ends with status 2
// before any window is shown.
int RunProgram(int argc, char** argv, CreateProgramFunction createProgram,
               std::string_view programName);

}  // namespace platform
