// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pair of doubles (about 106 bits) as an extended-precision intermediate,
// for the hot paths of drawing where long double is binary128 done in
// software (the web build): a sum of products of doubles rounds to the same
// double as in binary128 but for values within about 2^-100 of a rounding
// boundary, at a fraction of the cost. Callers take it only for arguments of
// moderate size (PairSafe): pairs neither reach binary128's range nor keep
// their low parts near the subnormal doubles. The faults are those of the
// long double functions in Fault.h.

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "platform/core/DoubleDouble.h"
#include "platform/core/Fault.h"

namespace platform {

// Whether pairs, not long double, carry the drawing's hot intermediates.
inline constexpr bool kDoublePairs = LDBL_MANT_DIG == 113;

// x is zero or of a size at which pairs hold what binary128 holds.
inline bool PairSafe(double x) {
  const double m = std::fabs(x);
  return m == 0.0 || (m > 0x1p-400 && m < 0x1p400);
}

class DoublePair {
 public:
  constexpr DoublePair(double x) : v_{x, 0.0} {}  // NOLINT: converts as long double does
  constexpr explicit DoublePair(doubledouble::DoubleDouble v) : v_(v) {}

  // The high part is the pair rounded to a double.
  constexpr explicit operator double() const { return v_.hi; }
  constexpr double High() const { return v_.hi; }
  constexpr double Low() const { return v_.lo; }

  friend constexpr DoublePair operator-(DoublePair a) { return DoublePair({-a.v_.hi, -a.v_.lo}); }
  friend constexpr DoublePair operator+(DoublePair a, DoublePair b) {
    return DoublePair(doubledouble::Add(a.v_, b.v_));
  }
  friend constexpr DoublePair operator-(DoublePair a, DoublePair b) { return a + -b; }
  friend constexpr DoublePair operator*(DoublePair a, DoublePair b) {
    return DoublePair(b.v_.lo == 0.0 ? doubledouble::Multiply(a.v_, b.v_.hi)
                                     : doubledouble::Multiply(a.v_, b.v_));
  }

 private:
  doubledouble::DoubleDouble v_;
};

inline double Stored(DoublePair value) {
  const double d = static_cast<double>(value);
  if (!std::isfinite(d)) [[unlikely]]
    RaiseFault(std::isnan(d) ? FaultKind::InvalidOperation : FaultKind::Overflow);
  return d;
}

inline DoublePair Divide(DoublePair a, DoublePair b) {
  if (b.High() == 0.0) [[unlikely]]
    RaiseFault(a.High() == 0.0 || std::isnan(a.High()) ? FaultKind::InvalidOperation
                                                       : FaultKind::DivisionByZero);
  // One step of correction: q = q1 + (a - b q1) / b.
  const double q1 = a.High() / b.High();
  const DoublePair rest = a - b * q1;
  return DoublePair(doubledouble::QuickTwoSum(q1, rest.High() / b.High()));
}

inline std::int32_t RoundToInt32(DoublePair x) {
  // The nearest whole number to the high part; the low part decides only
  // when the high part lies halfway.
  double r = std::rint(x.High());
  const double f = x.High() - r;  // exact
  if (std::fabs(f) == 0.5 && x.Low() != 0.0) {
    if (f > 0 && x.Low() > 0) r += 1;
    if (f < 0 && x.Low() < 0) r -= 1;
  }
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) [[unlikely]]
    RaiseFault(FaultKind::InvalidOperation);
  return static_cast<std::int32_t>(r);
}

inline std::int32_t TruncToInt32(DoublePair x) {
  // A whole high part moves one toward zero when the low part points there.
  double r = std::trunc(x.High());
  if (r == x.High()) {
    if (r > 0 && x.Low() < 0) r -= 1;
    if (r < 0 && x.Low() > 0) r += 1;
  }
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) [[unlikely]]
    RaiseFault(FaultKind::InvalidOperation);
  return static_cast<std::int32_t>(r);
}

}  // namespace platform
