/*
 * Passes CreateProgram to platform::RunProgram, whose result becomes the exit code.
 */
#include "programs/TriangleMirror/ControlPanel.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, TriangleMirror::CreateProgram, "TriangleMirror");
}
