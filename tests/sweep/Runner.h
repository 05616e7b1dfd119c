// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs one command with a time bound and collects what it printed.

#include <string>
#include <vector>

namespace sweep {

struct Outcome {
  bool timedOut = false;
  int signal = 0;    // the signal that ended the process, 0 if it exited
  int exitCode = 0;  // its exit status when it exited
  std::string out;   // standard output
  std::string err;   // standard error
  double seconds = 0;
};

// Starts argv[0] (a path) in a process group of its own; kills the group once
// timeoutSeconds have passed.
Outcome RunCommand(const std::vector<std::string>& argv, double timeoutSeconds);

}  // namespace sweep
