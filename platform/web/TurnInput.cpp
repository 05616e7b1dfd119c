// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/TurnInput.h"

#include "platform/core/Turning.h"

namespace platform {
namespace {

constexpr int kNotch = 120;  // eighths of a degree per wheel notch

}  // namespace

void TurnInput::Drag(int dx, int dy, bool fine) {
  // Up raises the eye: the vertical angle grows.
  input_->OnTurn(DragDegrees(dx, fine), DragDegrees(-dy, fine));
}

void TurnInput::Wheel(int eighths) {
  wheelRest_ += eighths;
  const int notches = wheelRest_ / kNotch;
  wheelRest_ -= notches * kNotch;
  if (notches == 0) return;
  input_->OnDistance(DistanceFactor(notches));
  input_->OnRelease();
}

void TurnInput::Key(int key, bool fine) {
  switch (key) {
    case 1:
      input_->OnTurn(KeyDegrees(-1, fine), 0);
      break;
    case 2:
      input_->OnTurn(KeyDegrees(1, fine), 0);
      break;
    case 3:
      input_->OnTurn(0, KeyDegrees(1, fine));
      break;
    case 4:
      input_->OnTurn(0, KeyDegrees(-1, fine));
      break;
    case 5:
      input_->OnDistance(DistanceFactor(1));
      break;
    case 6:
      input_->OnDistance(DistanceFactor(-1));
      break;
    default:
      return;
  }
  input_->OnRelease();
}

void TurnInput::End() {
  input_->OnRelease();
}

}  // namespace platform
