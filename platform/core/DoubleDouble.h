// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Numbers as the unevaluated sum of two doubles (about 106 bits); sine and
// cosine of such a number of at most about pi/4, and e^x of a double, to
// about 2^-96 of their value. Where long double is binary128 done in software
// (the web build), these give the same doubles as its sinl, cosl and expl
// several times faster.
//
// The products rely on double arithmetic rounded to nearest and never fused
// into multiply-adds (the builds compile with -ffp-contract=off).

#include <array>
#include <cmath>
#include <cstddef>

#include "platform/core/Binary128Math.h"

namespace platform::doubledouble {

struct DoubleDouble {
  double hi = 0, lo = 0;
};

// a + b exactly, |a| >= |b| or a = 0.
constexpr DoubleDouble QuickTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a + b exactly.
constexpr DoubleDouble TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a * b exactly (Dekker's product), for |a|, |b| far below 2^996.
constexpr DoubleDouble TwoProduct(double a, double b) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double p = a * b;
  const double ta = kSplitter * a, tb = kSplitter * b;
  const double ah = ta - (ta - a), al = a - ah;
  const double bh = tb - (tb - b), bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

constexpr DoubleDouble Add(DoubleDouble a, DoubleDouble b) {
  DoubleDouble s = TwoSum(a.hi, b.hi);
  const DoubleDouble t = TwoSum(a.lo, b.lo);
  s = QuickTwoSum(s.hi, s.lo + t.hi);
  return QuickTwoSum(s.hi, s.lo + t.lo);
}

constexpr DoubleDouble Multiply(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble p = TwoProduct(a.hi, b.hi);
  return QuickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

constexpr DoubleDouble Multiply(DoubleDouble a, double b) {
  const DoubleDouble p = TwoProduct(a.hi, b);
  return QuickTwoSum(p.hi, p.lo + a.lo * b);
}

namespace detail {

// Taylor coefficients (-1)^k / n!: the first ones as pairs, where a double's
// rounding would show in the result, the rest as doubles.
constexpr std::array<DoubleDouble, 6> kSinePairs = {{
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57},  // -1/3!
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},    // 1/5!
    {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73},
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
    {-0x1.ae64567f544e4p-26, 0x1.c062e06d1f209p-80},
    {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},  // 1/13!
}};
constexpr std::array<double, 6> kSineTail = {
    -0x1.ae7f3e733b81fp-41, 0x1.952c77030ad4ap-49,  // -1/15!, 1/17!
    -0x1.2f49b46814157p-57, 0x1.71b8ef6dcf572p-66,
    -0x1.761b41316381ap-75, 0x1.3f3ccdd165fa9p-84,  // 1/25!
};
constexpr std::array<DoubleDouble, 7> kCosinePairs = {{
    {-0x1p-1, 0},                                   // -1/2!
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},  // 1/4!
    {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65},
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
    {-0x1.27e4fb7789f5cp-22, -0x1.cbbc05b4fa99ap-76},
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},
    {-0x1.93974a8c07c9dp-37, -0x1.05d6f8a2efd1fp-92},  // -1/14!
}};
constexpr std::array<double, 6> kCosineTail = {
    0x1.ae7f3e733b81fp-45, -0x1.6827863b97d97p-53,  // 1/16!, -1/18!
    0x1.e542ba4020225p-62, -0x1.0ce396db7f853p-70,
    0x1.f2cf01972f578p-80, -0x1.88e85fc6a4e5ap-89,  // -1/26!
};

// The series in z = y^2 by Horner's rule: the tail's small terms in
// doubles, then the leading ones in pairs.
template <std::size_t P, std::size_t T>
constexpr DoubleDouble Series(DoubleDouble z, const std::array<DoubleDouble, P>& pairs,
                              const std::array<double, T>& tail) {
  double small = tail[T - 1];
  for (std::size_t k = T - 1; k-- > 0;) small = tail[k] + z.hi * small;
  DoubleDouble sum = Add(pairs[P - 1], Multiply(z, small));
  for (std::size_t k = P - 1; k-- > 0;) sum = Add(pairs[k], Multiply(z, sum));
  return sum;
}

}  // namespace detail

// sin y for |y| up to about pi/4 (a few ulps beyond it still hold).
constexpr DoubleDouble SineKernel(DoubleDouble y) {
  const DoubleDouble z = Multiply(y, y);
  return Add(y, Multiply(Multiply(y, z), detail::Series(z, detail::kSinePairs, detail::kSineTail)));
}

// cos y for |y| up to about pi/4.
constexpr DoubleDouble CosineKernel(DoubleDouble y) {
  const DoubleDouble z = Multiply(y, y);
  return Add({1.0, 0.0}, Multiply(z, detail::Series(z, detail::kCosinePairs, detail::kCosineTail)));
}

// The doubles x for which Exp holds: beyond them the result's low part, or
// the result, leaves the normal doubles.
inline constexpr double kExpLowest = -650.0;
inline constexpr double kExpHighest = 700.0;

// e^x for kExpLowest <= x <= kExpHighest.
inline DoubleDouble Exp(double x) {
  // x = (32k + j) ln2/32 + r, |r| <= ln2/64 (a little more), ln2/32 as
  // L1 + L2 + L3 with L1 and L2 of 37 bits: n L1 and n L2 are exact for
  // |n| < 2^16, and x - n L1 is exact since they lie within a factor two.
  constexpr double kL1 = 0x1.62e42fefa0000p-6, kL2 = 0x1.cf79abc9e0000p-45;
  constexpr double kL3 = 0x1.d9cc01f97b57ap-84;
  const double nd = std::nearbyint(x * 0x1.71547652b82fep+5);
  const int n = static_cast<int>(nd);
  const DoubleDouble r = Add(TwoSum(x - nd * kL1, -(nd * kL2)), {-(nd * kL3), 0.0});
  // e^r - 1 = r + r^2 (1/2! + r/3! + ... + r^9/11!); the remainder is below 2^-106.
  constexpr std::array<double, 6> kTail = {0x1.6c16c16c16c17p-10, 0x1.a01a01a01a01ap-13,
                                           0x1.a01a01a01a01ap-16, 0x1.71de3a556c734p-19,
                                           0x1.27e4fb7789f5cp-22, 0x1.ae64567f544e4p-26};
  constexpr std::array<DoubleDouble, 4> kPairs = {{
      {0x1p-1, 0},
      {0x1.5555555555555p-3, 0x1.5555555555555p-57},
      {0x1.5555555555555p-5, 0x1.5555555555555p-59},
      {0x1.1111111111111p-7, 0x1.1111111111111p-63},
  }};
  const DoubleDouble series = detail::Series(r, kPairs, kTail);
  const DoubleDouble expm1 = Add(r, Multiply(Multiply(r, r), series));
  // 2^(j/32) e^r = T + T (e^r - 1), then 2^k exactly.
  const binary128::PowerOfTwo& power = binary128::kPowersOfTwo[n & 31];
  const DoubleDouble t{power.high, power.middle};
  const DoubleDouble value = Add(t, Multiply(t, expm1));
  const int k = n >> 5;
  return {std::ldexp(value.hi, k), std::ldexp(value.lo, k)};
}

}  // namespace platform::doubledouble
