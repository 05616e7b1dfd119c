// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sampling of one surface parameter: the step as a fraction of the range
// and the running value by repeated addition, each sum formed in extended
// precision and stored as a double. A curve holds at most kMaxSamples points.

#include <cmath>

#include "platform/core/Fault.h"

namespace frames {

inline constexpr int kMaxSamples = 801;  // PointBuffer, index 0 to 800

// (to - from) * factor in extended precision, stored as a double.
inline double SamplingStep(double from, double to, long double factor) {
  return platform::Stored((static_cast<long double>(to) - from) * factor);
}

// The next sample value: value + step, stored as a double.
inline double NextSample(double value, double step) {
  return platform::Stored(static_cast<long double>(value) + step);
}

// How many samples the repetition "value := from; repeat ... value := value +
// step until value > to" takes, at least 1. A count above kMaxSamples (a step
// of 0 or one too small to change the running value never ends) is returned
// as kMaxSamples + 1. Evaluates no formula and raises no fault: a sum too
// large for a double ends the count, as it ends the drawing with its fault.
inline int SampleCount(double from, double to, double step) {
  double value = from;
  for (int n = 1; n <= kMaxSamples; ++n) {
    const double next = static_cast<double>(static_cast<long double>(value) + step);
    if (!std::isfinite(next) || next > to) return n;
    value = next;
  }
  return kMaxSamples + 1;
}

}  // namespace frames
