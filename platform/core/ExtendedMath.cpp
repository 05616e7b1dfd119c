// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExtendedMath.h"

#include <cfloat>
#include <cmath>

#if LDBL_MANT_DIG == 113 && defined(__EMSCRIPTEN__)
#include "Binary128Math.h"
#include "DoubleDouble.h"
#include "QuarterTurns.h"
#define DG_BINARY128_MATH 1
#else
#define DG_BINARY128_MATH 0
#endif

namespace platform {

#if DG_BINARY128_MATH

long double ExpL(long double x) {
  // A double (the formulas' exp) through pairs of doubles: the same result,
  // several times faster than binary128 in software.
  const double d = static_cast<double>(x);
  if (d == x && d >= doubledouble::kExpLowest && d <= doubledouble::kExpHighest) {
    const doubledouble::DoubleDouble e = doubledouble::Exp(d);
    return static_cast<long double>(e.hi) + e.lo;
  }
  return binary128::Exp(x);
}
long double LogL(long double x) {
  return binary128::Log(x);
}
long double SinL(long double x) {
  const double d = static_cast<double>(x);
  return d == x ? SineInPairs(d) : std::sin(x);
}
long double CosL(long double x) {
  const double d = static_cast<double>(x);
  return d == x ? CosineInPairs(d) : std::cos(x);
}

#else

long double ExpL(long double x) {
  return std::exp(x);
}
long double LogL(long double x) {
  return std::log(x);
}
long double SinL(long double x) {
  return std::sin(x);
}
long double CosL(long double x) {
  return std::cos(x);
}

#endif

}  // namespace platform
