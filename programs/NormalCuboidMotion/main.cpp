/*
 * Hands CreateProgram to RunProgram, whose result is the exit code.
 */
#include "programs/NormalCuboidMotion/ControlPanel.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, NormalCuboidMotion::CreateProgram, "NormalCuboidMotion");
}
