/*
 * Passes CreateProgram to RunProgram and returns the latter's result.
 */
#include "programs/NormalCuboidAlt/ControlPanel.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, NormalCuboidAlt::CreateProgram, "NormalCuboidAlt");
}
