/*
 * Starts ObliqueCuboidMotion by handing its CreateProgram to the platform's program runner.
 */
#include "programs/ObliqueCuboidMotion/ControlPanel.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, ObliqueCuboidMotion::CreateProgram, "ObliqueCuboidMotion");
}
