// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Circular.h"

#include <cfloat>
#include <cmath>

#include "platform/core/QuarterTurns.h"

namespace evaluator {
namespace {

// The reduction relies on the 64-bit significand of x87 extended precision
// and on double arithmetic evaluated in double.
#if LDBL_MANT_DIG == 64 && FLT_EVAL_METHOD == 0
constexpr bool kQuickReduction = true;
#else
constexpr bool kQuickReduction = false;
#endif
// Where long double is binary128 in software, its sinl and cosl cost many
// software operations each; pairs of doubles give the same doubles faster.
constexpr bool kPairs = LDBL_MANT_DIG == 113;

// x = k * pi/2 + y + tail, |y| at most about pi/4, |tail| at most half an
// ulp of y; quadrant is k mod 4.
struct Reduced {
  long double y = 0, tail = 0;
  int quadrant = 0;
};

// Reduces x, pi/4 < |x| < kReductionLimit; false if x lies too close to a
// multiple of pi/2 (within about 2^-14).
bool Reduce(double x, Reduced& r) {
  platform::QuarterTurns pair;
  if (!platform::ReduceQuarterTurns(x, pair)) return false;
  // s + t rounded once to extended precision, and what that rounding left.
  const long double y = static_cast<long double>(pair.s) + pair.t;
  r.y = y;
  r.tail = (pair.s - y) + pair.t;
  r.quadrant = pair.quadrant;
  return true;
}

// sin and cos of y + tail: the tail adds its first-order term.
long double SineOf(const Reduced& r) {
  return std::sin(r.y) + r.tail * (1.0L - r.y * r.y * 0.5L);
}
long double CosineOf(const Reduced& r) {
  return std::cos(r.y) - r.tail * r.y;
}

// Whether x goes through the quick reduction; small arguments need none,
// large ones (and NaN) go to the library as they are.
bool Reducible(double x) {
  const double magnitude = std::fabs(x);
  return kQuickReduction && magnitude > platform::kQuarterPi &&
         magnitude < platform::kReductionLimit;
}

}  // namespace

SineAndCosine SineCosineInPairs(double x) {
  return {platform::SineInPairs(x), platform::CosineInPairs(x)};
}

long double Sine(double x) {
  if constexpr (kPairs) return platform::SineInPairs(x);
  Reduced r;
  if (!Reducible(x) || !Reduce(x, r)) return std::sin(static_cast<long double>(x));
  switch (r.quadrant) {
    case 0:
      return SineOf(r);
    case 1:
      return CosineOf(r);
    case 2:
      return -SineOf(r);
    default:
      return -CosineOf(r);
  }
}

long double Cosine(double x) {
  if constexpr (kPairs) return platform::CosineInPairs(x);
  Reduced r;
  if (!Reducible(x) || !Reduce(x, r)) return std::cos(static_cast<long double>(x));
  switch (r.quadrant) {
    case 0:
      return CosineOf(r);
    case 1:
      return -SineOf(r);
    case 2:
      return -CosineOf(r);
    default:
      return SineOf(r);
  }
}

SineAndCosine SineCosine(double x) {
  if constexpr (kPairs) return SineCosineInPairs(x);
  Reduced r;
  if (!Reducible(x) || !Reduce(x, r)) {
    const long double e = x;
    return {std::sin(e), std::cos(e)};
  }
  const long double s = SineOf(r), c = CosineOf(r);
  switch (r.quadrant) {
    case 0:
      return {s, c};
    case 1:
      return {c, -s};
    case 2:
      return {-s, -c};
    default:
      return {-c, s};
  }
}

}  // namespace evaluator
