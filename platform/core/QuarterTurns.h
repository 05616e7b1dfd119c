// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A double of moderate size as whole quarter turns (multiples of pi/2) and
// what is left, in a few exact double operations: the first step of an
// extended sine or cosine. And those of a double through pairs of doubles,
// where long double is binary128 in software.

namespace platform {

// The double just below pi/4: a double x is above pi/4 exactly when it is above this.
inline constexpr double kQuarterPi = 0.78539816339744827900;
// |x| below this: k = round(x * 2/pi) has at most 20 bits.
inline constexpr double kReductionLimit = 0x1p20;

// x = k * pi/2 + s + t to about 2^-100, |s + t| at most about pi/4;
// quadrant is k mod 4.
struct QuarterTurns {
  double s = 0, t = 0;
  int quadrant = 0;
};

// Reduces x, pi/4 < |x| < kReductionLimit; false if x lies too close to a
// multiple of pi/2 (within about 2^-14) for the pairs of doubles to hold
// enough of what is left. Needs double arithmetic evaluated in double.
bool ReduceQuarterTurns(double x, QuarterTurns& r);

// sin x and cos x in extended precision through pairs of doubles (within
// about 2^-96); arguments that the reduction leaves out go to the library.
long double SineInPairs(double x);
long double CosineInPairs(double x);

}  // namespace platform
