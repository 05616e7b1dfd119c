// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Sine and cosine of a double in extended precision. The library's extended
// functions reduce every argument beyond pi/4 with a long multi-precision
// routine; for arguments of moderate size the reduction here is a few exact
// extended operations, and the library then only evaluates its kernel.

namespace evaluator {

long double Sine(double x);
long double Cosine(double x);

struct SineAndCosine {
  long double sine;
  long double cosine;
};
SineAndCosine SineCosine(double x);

}  // namespace evaluator
