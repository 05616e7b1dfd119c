/*
 * Starts the hyperboloid program by handing CreateProgram to the platform's runner.
 */
#include "programs/hyperboloid/ControlPanel.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, hyperboloid::CreateProgram, "hyperboloid");
}
