/*
 * Hands CreateProgram to the platform and returns its result as the exit code.
 */
#include "programs/TriangleTurn/ControlPanel.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, TriangleTurn::CreateProgram, "TriangleTurn");
}
