// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A program page's main program: runs the program that the page names.

#include <cstdlib>
#include <string>

#include "features/CommandLine.h"
#include "web/Programs.h"

extern "C" char* dg_program_name();

int main(int argc, char** argv) {
  char* named = dg_program_name();
  const std::string name(named);
  std::free(named);
  for (const web::Program& program : web::Programs())
    if (program.name == name) return platform::RunProgram(argc, argv, program.create, program.name);
  return 2;
}
