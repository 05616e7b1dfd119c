// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ObliqueSheet keeps its panel numbers as 6-byte reals: a 40-bit significand
// (the leading one included) and a binary exponent from -128 to 126.

namespace frames {

// x rounded to the nearest 6-byte real, a half upwards in magnitude. A
// magnitude below 2^-128 becomes 0; one of 2^127 or more raises the
// overflow fault.
double RoundToSixByteReal(double x);

}  // namespace frames
