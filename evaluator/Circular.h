// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Sine and cosine of a double in extended precision. The library's extended
// functions reduce every argument beyond pi/4 with a long multi-precision
// routine; for arguments of moderate size the reduction here is a few exact
// extended operations, and the library then only evaluates its kernel.
// Where long double is binary128 in software, pairs of doubles do that work
// (platform/core/DoubleDouble.h).

namespace evaluator {

long double Sine(double x);
long double Cosine(double x);

struct SineAndCosine {
  long double sine;
  long double cosine;
};
SineAndCosine SineCosine(double x);

// The same through pairs of doubles, the way of builds whose long double is
// binary128 in software; on the desktop for its test.
SineAndCosine SineCosineInPairs(double x);

}  // namespace evaluator
