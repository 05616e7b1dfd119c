// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// exp and log of an IEEE binary128 number (113-bit significand), within one
// unit in the last place, for a library that has none of its own. F is the
// type that holds such a number: long double on the web build, __float128
// where its test compares with a reference. Constants are sums of doubles,
// so that they need no literal suffix of F.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace platform::binary128 {

template <class F>
constexpr F Sum(double a, double b = 0.0, double c = 0.0) {
  return F(a) + F(b) + F(c);  // exact: together they have 113 bits
}

// ln 2 = Ln2High + Ln2Low; Ln2High has 98 bits, so that k * Ln2High is exact
// for every |k| < 2^15.
template <class F>
constexpr F Ln2High() {
  return Sum<F>(0x1.62e42fefa39efp-1, 0x1.abc9e3b398000p-56);
}
template <class F>
constexpr F Ln2Low() {
  return Sum<F>(0x1.f97b57a079a19p-103, 0x1.9ca62d8b62834p-158, 0x1.8p-212);
}

// value * 2^k, by powers of two that doubles hold: every step but the last
// stays normal, so a subnormal result is rounded once.
template <class F>
F Scaled(F value, int k) {
  constexpr int kStep = 1000;
  while (k > kStep) {
    value *= F(0x1p1000);
    k -= kStep;
  }
  while (k < -kStep) {
    value *= F(0x1p-1000);
    k += kStep;
  }
  return value * F(std::ldexp(1.0, k));
}

// 1 / n! for n = 0 .. 25: n! is exact in 113 bits, so each is rounded once.
template <class F>
struct ExpCoefficients {
  F c[26] = {};
  constexpr ExpCoefficients() {
    F factorial = F(1);
    for (int n = 0; n < 26; ++n) {
      if (n > 0) factorial *= F(n);
      c[n] = F(1) / factorial;
    }
  }
};

// 2 / (2n + 1) for n = 1 .. 22, the series of log(1 + f) in s = f / (2 + f).
template <class F>
struct LogCoefficients {
  F c[23] = {};
  constexpr LogCoefficients() {
    for (int n = 1; n < 23; ++n) c[n] = F(2) / F(2 * n + 1);
  }
};

// e^x. Overflow gives infinity and underflow 0 or a subnormal number, as the
// C library does.
template <class F>
F Exp(F x) {
  if (x != x) return x + x;
  if (x > F(11357)) return F(std::numeric_limits<double>::infinity());
  if (x < F(-11433)) return F(0);
  // x = k ln 2 + r, |r| <= ln 2 / 2 (a little more: k comes from a double).
  const double xd = static_cast<double>(x);
  const int k = static_cast<int>(xd * 1.4426950408889634 + (xd < 0 ? -0.5 : 0.5));
  const F kf = F(k);
  const F t = x - kf * Ln2High<F>();  // exact
  const F c = kf * Ln2Low<F>();
  const F r = t - c;
  const F rLow = (t - r) - c;  // what r left of t - c
  // e^r = 1 + r + r^2 (1/2! + r/3! + ... + r^23/25!); the remainder is below 2^-121.
  static constexpr ExpCoefficients<F> kCoefficients;
  F q = kCoefficients.c[25];
  for (int n = 24; n >= 2; --n) q = q * r + kCoefficients.c[n];
  const F tail = rLow + rLow * r + r * r * q;
  // 1 + r as a sum without error, then the small parts.
  const F s = F(1) + r;
  const F sLow = (F(1) - s) + r;
  return Scaled(s + (sLow + tail), k);
}

// The natural logarithm: -infinity at 0, NaN below it, as the C library.
template <class F>
F Log(F x) {
  static_assert(sizeof(F) == 16, "binary128");
  if (x != x) return x + x;
  if (x < F(0)) return F(std::numeric_limits<double>::quiet_NaN());
  if (x == F(0)) return F(-std::numeric_limits<double>::infinity());
  if (x == F(std::numeric_limits<double>::infinity())) return x;
  // x = m 2^e with m in [0.5, 1), from the exponent field (little-endian words);
  // a subnormal x is made normal first.
  constexpr std::uint64_t kExponentField = std::uint64_t{0x7fff} << 48;
  std::uint64_t words[2];
  std::memcpy(words, &x, sizeof words);
  int e = -16382;
  if ((words[1] & kExponentField) == 0) {
    x = Scaled(x, 113);
    std::memcpy(words, &x, sizeof words);
    e -= 113;
  }
  e += static_cast<int>((words[1] & kExponentField) >> 48);
  words[1] = (words[1] & ~kExponentField) | (std::uint64_t{16382} << 48);
  F m;
  std::memcpy(&m, words, sizeof words);
  // m in [sqrt(1/2), sqrt(2)): log m = log(1 + f), f exact.
  if (m < Sum<F>(0x1.6a09e667f3bcdp-1, -0x1.bdd3413b26456p-55, 0x1.5p-109)) {
    m *= F(2);
    --e;
  }
  const F f = m - F(1);
  const F halfSquare = F(0.5) * f * f;
  const F s = f / (F(2) + f);
  const F z = s * s;
  // log(1 + f) = 2s + s R, R = 2s^2/3 + 2s^4/5 + ...; the remainder is below 2^-117 of it.
  static constexpr LogCoefficients<F> kCoefficients;
  F series = kCoefficients.c[22];
  for (int n = 21; n >= 1; --n) series = series * z + kCoefficients.c[n];
  const F R = z * series;
  // 2s = f - s f = f - (halfSquare - s halfSquare), which keeps f's bits.
  const F ef = F(e);
  return ef * Ln2High<F>() + (f - (halfSquare - (s * (halfSquare + R) + ef * Ln2Low<F>())));
}

}  // namespace platform::binary128
