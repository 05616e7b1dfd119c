#include "programs/PerspectiveSheet/ControlPanel.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, PerspectiveSheet::CreateProgram, "PerspectiveSheet");
}
