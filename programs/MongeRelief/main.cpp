// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/CommandLine.h"
#include "programs/MongeRelief/ControlPanel.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, MongeRelief::CreateProgram, "MongeRelief");
}
