// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drags, wheel notches and keys over a view, turned into calls of its
// ViewInput by the same arithmetic as on the desktop (platform/core/Turning.h).

#include "platform/ViewInput.h"

namespace platform {

class TurnInput {
 public:
  explicit TurnInput(ViewInput& input) : input_(&input) {}

  // Page keys: 1 left, 2 right, 3 up, 4 down, 5 page up, 6 page down.
  void Drag(int dx, int dy, bool fine);
  void Wheel(int eighths);
  void Key(int key, bool fine);
  void End();

 private:
  ViewInput* input_;
  int wheelRest_ = 0;
};

}  // namespace platform
