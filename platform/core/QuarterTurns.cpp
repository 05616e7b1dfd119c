// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuarterTurns.h"

#include <cmath>
#include <cstdint>

#include "BitCast.h"
#include "DoubleDouble.h"

namespace platform {
namespace {

constexpr double kRoundingShift = 0x1.8p52;
constexpr double kTwoOverPi = 0.63661977236758134308;
// pi/2 = P1 + P2 + P3 to about 123 bits. P1 and P2 have 33 significant bits
// each, so k * P1 and k * P2 are exact doubles for k of up to 20 bits.
constexpr double kP1 = 0x1921fb544p-32;
constexpr double kP2 = 0x10b4611a6p-66;
constexpr double kP3 = 0x13198a2e037073p-121;
// Below this the reduced argument has lost too many leading bits to the
// cancellation for the steps below; such x go to the library as they are.
constexpr double kCancellationLimit = 0x1p-14;

// sin x (shift 0) or cos x (shift 1), as sin(x + shift * pi/2).
long double InPairs(double x, int shift) {
  namespace dd = doubledouble;
  if (x == 0.0) return shift == 0 ? x : 1.0;  // the sign of a zero kept
  dd::DoubleDouble y{x, 0.0};
  int quadrant = shift;
  if (std::fabs(x) > kQuarterPi) {
    QuarterTurns r;
    if (!(std::fabs(x) < kReductionLimit) || !ReduceQuarterTurns(x, r)) {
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

bool ReduceQuarterTurns(double x, QuarterTurns& r) {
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
  r.quadrant = static_cast<int>(BitCast<std::uint64_t>(shifted) & 3);
  return true;
}

long double SineInPairs(double x) {
  return InPairs(x, 0);
}

long double CosineInPairs(double x) {
  return InPairs(x, 1);
}

}  // namespace platform
