// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs one command with a time bound and collects what it printed.

#include <string>
#include <string_view>
#include <vector>

namespace sweep {

struct Outcome {
  bool timedOut = false;
  int signal = 0;    // the signal that ended the process, 0 if it exited
  int exitCode = 0;  // its exit status when it exited
  std::string out;   // standard output
  std::string err;   // standard error
  double seconds = 0;
  // The seconds since the start at which each marker line was printed.
  std::vector<double> marks;
};

// Starts argv[0] (a path) in a process group of its own; kills the group once
// timeoutSeconds have passed since the start or since the last line equal to
// marker on standard output (a run of several cases marks where each ends).
Outcome RunCommand(const std::vector<std::string>& argv, double timeoutSeconds,
                   std::string_view marker = {});

}  // namespace sweep
