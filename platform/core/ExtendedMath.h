// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// e^x and the natural logarithm of extended-precision intermediates. The C
// library's where long double is x87 extended precision; where it is binary128
// and the C library computes them in double (the web build's), ours, correct
// to the last bit or one unit of it (e^x of a double through pairs of doubles).

namespace platform {

long double ExpL(long double x);
long double LogL(long double x);

// sin x and cos x: the C library's, or where long double is binary128 in
// software, those of a double through pairs of doubles (QuarterTurns.h).
long double SinL(long double x);
long double CosL(long double x);

}  // namespace platform
