// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/surface/SixByteReal.h"

#include <cmath>

#include "platform/core/Fault.h"

namespace frames {

double RoundToSixByteReal(double x) {
  if (x == 0) return 0;
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(x), &exponent);  // in [0.5, 1)
  // The 40-bit significand as a whole number in [2^39, 2^40]; adding the half
  // is exact, since a double has 13 bits left below the units there.
  const double significand = std::floor(std::ldexp(fraction, 40) + 0.5);
  const double magnitude = std::ldexp(significand, exponent - 40);
  if (magnitude >= 0x1p127) platform::RaiseFault(platform::FaultKind::Overflow);
  if (magnitude < 0x1p-128) return 0;
  return std::signbit(x) ? -magnitude : magnitude;
}

}  // namespace frames
