// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Turning.h"

#include <algorithm>
#include <cmath>

#include "DecimalText.h"

namespace platform {

// Turns drag pixels, key steps and wheel notches into degrees or a distance factor, applies them
// to the angles and writes values as short text.
double DragDegrees(int pixels, bool fine) {
  return pixels * (fine ? kFineDragDegrees : kDragDegrees);
}

double KeyDegrees(int steps, bool fine) {
  return steps * (fine ? kFineKeyDegrees : kKeyDegrees);
}

double DistanceFactor(int notches) {
  return std::pow(kDistanceFactor, -notches);
}

double TurnHorizontal(double angle, double delta) {
  // Testing the sum covers an infinite or NaN operand and an overflow at once.
  if (!std::isfinite(angle + delta)) return angle;
  double turned = std::fmod(angle + delta, 360.0);
  // fmod keeps the sign of the sum: 20 - 25 gives -5, hence 355.
  if (turned < 0) turned += 360;
  // A tiny negative remainder plus 360 rounds to 360 itself.
  return turned >= 360 ? 0 : turned;
}

double TurnVertical(double angle, double delta) {
  if (!std::isfinite(angle + delta)) return angle;
  return std::clamp(angle + delta, -90.0, 90.0);
}

std::string ShortText(double value) {
  if (!std::isfinite(value)) return "0";
  std::string text = FixedText(value, 6);
  // The point stops the stripping, so 70.000000 becomes "70." and then "70".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text;
}

}  // namespace platform
