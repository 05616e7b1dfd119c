/*
 * Starts PerspectiveCuboid by handing its CreateProgram to the platform's program runner.
 */
#include "programs/PerspectiveCuboid/ControlPanel.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, PerspectiveCuboid::CreateProgram, "PerspectiveCuboid");
}
