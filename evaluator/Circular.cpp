#include "Circular.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace evaluator {
namespace {

// The reduction relies on the 64-bit significand of x87 extended precision
// and on double arithmetic evaluated in double.
#if LDBL_MANT_DIG == 64 && FLT_EVAL_METHOD == 0
constexpr bool kQuickReduction = true;
#else
constexpr bool kQuickReduction = false;
#endif

constexpr long double kQuarterPi = 0.785398163397448309616L;
// |x| below this: k = round(x * 2/pi) has at most 24 bits.
constexpr double kReductionLimit = 0x1p24;
constexpr double kTwoOverPi = 0.63661977236758134308;
// pi/2 = P1 + P2 + P3 to about 145 bits. P1 and P2 have 40 significant bits
// each, so k * P1 and k * P2 are exact for k of up to 24 bits.
constexpr long double kP1 = 0xc90fdaa221p-39L;
constexpr long double kP2 = 0xd18469898cp-80L;
constexpr long double kP3 = 0xc51701b839a25205p-144L;

// s + e == a + b exactly, s the rounded sum.
void TwoSum(long double a, long double b, long double& s, long double& e) {
  s = a + b;
  const long double bPart = s - a;
  e = (a - (s - bPart)) + (b - bPart);
}

// x = k * pi/2 + y + tail, |y| at most about pi/4, |tail| at most half an
// ulp of y; quadrant is k mod 4.
struct Reduced {
  long double y = 0, tail = 0;
  int quadrant = 0;
};

Reduced Reduce(double x) {
  const auto k = static_cast<std::int64_t>(x * kTwoOverPi + (x < 0 ? -0.5 : 0.5));
  const auto kl = static_cast<long double>(k);
  // x and k * P1 lie within a factor of two of each other: the difference is exact.
  const long double a = x - kl * kP1;
  long double s = 0, e = 0;
  TwoSum(a, -(kl * kP2), s, e);
  Reduced r;
  TwoSum(s, e - kl * kP3, r.y, r.tail);
  r.quadrant = static_cast<int>(k & 3);
  return r;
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

}  // namespace

long double Sine(double x) {
  if (!Reducible(x)) return std::sin(static_cast<long double>(x));
  const Reduced r = Reduce(x);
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
  if (!Reducible(x)) return std::cos(static_cast<long double>(x));
  const Reduced r = Reduce(x);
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
  if (!Reducible(x)) {
    const long double e = x;
    return {std::sin(e), std::cos(e)};
  }
  const Reduced r = Reduce(x);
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
