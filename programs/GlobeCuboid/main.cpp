/*
 * Starts the program through RunProgram, whose result becomes the exit code.
 */
#include "programs/GlobeCuboid/ControlPanel.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, GlobeCuboid::CreateProgram, "GlobeCuboid");
}
