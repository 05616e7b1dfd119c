// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The arithmetic of turning a view by hand: degrees from a drag or a key, the
// centre-distance factor of a wheel notch, the new angles, and the short
// field text of a value.

#include <string>

namespace platform {

// Degrees per pixel of a drag, and per arrow key; fine is Shift held.
inline constexpr double kDragDegrees = 0.5;
inline constexpr double kFineDragDegrees = 0.1;
inline constexpr double kKeyDegrees = 5;
inline constexpr double kFineKeyDegrees = 1;
// The centre distance grows or shrinks by this factor per wheel notch or page key.
inline constexpr double kDistanceFactor = 1.05;

double DragDegrees(int pixels, bool fine);
double KeyDegrees(int steps, bool fine);
// The factor of n notches: positive n (the wheel turned away from the user,
// Page Up) brings the centre closer, dividing the distance.
double DistanceFactor(int notches);

// The horizontal angle turned by delta, kept in [0, 360).
double TurnHorizontal(double angle, double delta);
// The vertical angle turned by delta, kept in [-90, 90].
double TurnVertical(double angle, double delta);

// A short fixed-point text of value: at most six decimals, no trailing zeros.
// What the panel draws is always the field's reading of this text.
std::string ShortText(double value);

}  // namespace platform
