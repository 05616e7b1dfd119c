/*
 * Hands CreateProgram to RunProgram, whose result is the exit code.
 */
#include "programs/CuboidSpin/ControlPanel.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, CuboidSpin::CreateProgram, "CuboidSpin");
}
