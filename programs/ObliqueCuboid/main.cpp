/*
 * Starts ObliqueCuboid by handing its CreateProgram to the platform's program runner.
 */
#include "programs/ObliqueCuboid/ControlPanel.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, ObliqueCuboid::CreateProgram, "ObliqueCuboid");
}
