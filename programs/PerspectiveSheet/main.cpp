// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/CommandLine.h"
#include "programs/PerspectiveSheet/ControlPanel.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, PerspectiveSheet::CreateProgram, "PerspectiveSheet");
}
