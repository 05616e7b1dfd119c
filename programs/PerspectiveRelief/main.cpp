/*
 * Starts PerspectiveRelief by handing its CreateProgram to the platform's program runner.
 */
#include "programs/PerspectiveRelief/ControlPanel.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, PerspectiveRelief::CreateProgram, "PerspectiveRelief");
}
