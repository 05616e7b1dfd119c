/*
 * Starts NormalSphere by handing its CreateProgram to the platform's program runner.
 */
#include "programs/NormalSphere/ControlPanel.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, NormalSphere::CreateProgram, "NormalSphere");
}
