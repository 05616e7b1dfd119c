// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Circular.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "platform/core/BitCast.h"
#include "platform/core/DoubleDouble.h"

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

// The double just below pi/4: a double x is above pi/4 exactly when it is above this.
constexpr double kQuarterPi = 0.78539816339744827900;
constexpr double kRoundingShift = 0x1.8p52;
// |x| below this: k = round(x * 2/pi) has at most 20 bits.
constexpr double kReductionLimit = 0x1p20;
constexpr double kTwoOverPi = 0.63661977236758134308;
// pi/2 = P1 + P2 + P3 to about 123 bits. P1 and P2 have 33 significant bits
// each, so k * P1 and k * P2 are exact doubles for k of up to 20 bits.
constexpr double kP1 = 0x1921fb544p-32;
constexpr double kP2 = 0x10b4611a6p-66;
constexpr double kP3 = 0x13198a2e037073p-121;
// Below this the reduced argument has lost too many leading bits to the
// cancellation for the steps below; such x go to the library as they are.
constexpr double kCancellationLimit = 0x1p-14;

// x = k * pi/2 + s + t to about 2^-100, |s + t| at most about pi/4;
// quadrant is k mod 4.
struct ReducedPair {
  double s = 0, t = 0;
  int quadrant = 0;
};

// x = k * pi/2 + y + tail, |y| at most about pi/4, |tail| at most half an
// ulp of y; quadrant is k mod 4.
struct Reduced {
  long double y = 0, tail = 0;
  int quadrant = 0;
};

// Reduces x, pi/4 < |x| < kReductionLimit, in doubles; false if x lies too
// close to a multiple of pi/2 (within about 2^-14).
bool ReducePair(double x, ReducedPair& r) {
  // k = x * 2/pi rounded to a whole number: adding 1.5 * 2^52 rounds it into
  // the last places of the sum, from where the quadrant is read as well.
  const double shifted = x * kTwoOverPi + kRoundingShift;
  const double kd = shifted - kRoundingShift;
  // x and k * P1 lie within a factor of two of each other: the difference is exact.
  const double a = x - kd * kP1;
  const double b = kd * kP2;  // exact
  // a - b = s + e exactly, as |a| >= |b|.
  if (!(std::fabs(a) >= std::fabs(b))) return false;
  const double s = a - b;
  if (!(std::fabs(s) > kCancellationLimit)) return false;
  const double e = (a - s) - b;
  r.s = s;
  r.t = e - kd * kP3;
  r.quadrant = static_cast<int>(platform::BitCast<std::uint64_t>(shifted) & 3);
  return true;
}

bool Reduce(double x, Reduced& r) {
  ReducedPair pair;
  if (!ReducePair(x, pair)) return false;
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
  return kQuickReduction && magnitude > kQuarterPi && magnitude < kReductionLimit;
}

// sin x (shift 0) or cos x (shift 1), as sin(x + shift * pi/2), through
// pairs of doubles; what the reduction leaves out goes to the library.
long double InPairs(double x, int shift) {
  namespace dd = platform::doubledouble;
  if (x == 0.0) return shift == 0 ? x : 1.0;  // the sign of a zero kept
  dd::DoubleDouble y{x, 0.0};
  int quadrant = shift;
  if (std::fabs(x) > kQuarterPi) {
    ReducedPair r;
    if (!(std::fabs(x) < kReductionLimit) || !ReducePair(x, r)) {
      const long double e = x;
      return shift == 0 ? std::sin(e) : std::cos(e);
    }
    y = dd::TwoSum(r.s, r.t);
    quadrant += r.quadrant;
  }
  // sin(y + q pi/2) is sin y, cos y, -sin y, -cos y for q = 0, 1, 2, 3.
  const dd::DoubleDouble v = quadrant & 1 ? dd::CosineKernel(y) : dd::SineKernel(y);
  const long double value = static_cast<long double>(v.hi) + v.lo;
  return quadrant & 2 ? -value : value;
}

}  // namespace

SineAndCosine SineCosineInPairs(double x) {
  return {InPairs(x, 0), InPairs(x, 1)};
}

long double Sine(double x) {
  if constexpr (kPairs) return InPairs(x, 0);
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
  if constexpr (kPairs) return InPairs(x, 1);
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
