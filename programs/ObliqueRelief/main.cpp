/*
 * Starts ObliqueRelief by handing its CreateProgram to the platform's program runner.
 */
#include "programs/ObliqueRelief/ControlPanel.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, ObliqueRelief::CreateProgram, "ObliqueRelief");
}
