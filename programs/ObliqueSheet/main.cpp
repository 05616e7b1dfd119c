/*
 * Starts ObliqueSheet by handing its CreateProgram to the platform's program runner.
 */
#include "programs/ObliqueSheet/ControlPanel.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, ObliqueSheet::CreateProgram, "ObliqueSheet");
}
