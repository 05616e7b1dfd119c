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

// ln 2 = Ln2High + Ln2Low; Ln2High has 98 bits, so that e * Ln2High is exact
// for every exponent e.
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

// 1 / n! for n = 0 .. 13: n! is exact in 113 bits, so each is rounded once.
template <class F>
struct ExpCoefficients {
  F c[14] = {};
  constexpr ExpCoefficients() {
    F factorial = F(1);
    for (int n = 0; n < 14; ++n) {
      if (n > 0) factorial *= F(n);
      c[n] = F(1) / factorial;
    }
  }
};

// 2^(j/32) for j = 0 .. 31: the nearest binary128 number as a sum of three
// doubles, and what it leaves as one double.
struct PowerOfTwo {
  double high, middle, low, rest;
};
inline constexpr PowerOfTwo kPowersOfTwo[32] = {
    {0x1.0000000000000p+0, 0.0, 0.0, 0.0},
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55, 0x1.0000000000000p-110, 0x1.7fe53e3495f7ep-116},
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54, -0x1.6000000000000p-108, -0x1.f26f5bafdd30cp-114},
    {0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54, 0x1.a000000000000p-109, -0x1.53a33b854e991p-116},
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55, 0x1.4000000000000p-109, 0x1.e480d5427fdf6p-114},
    {0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54, 0x1.0000000000000p-109, -0x1.59d2f77e46e7ap-114},
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54, -0x1.4000000000000p-109, -0x1.b13f35ea65bf5p-114},
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55, 0x1.0000000000000p-110, -0x1.0d5dbd4fdcb7fp-114},
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55, 0x1.8000000000000p-110, -0x1.21343d8cbc9d6p-116},
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54, 0x1.8000000000000p-108, 0x1.f8f84945afe72p-114},
    {0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55, -0x1.8000000000000p-109, -0x1.174d1f51f6ef6p-118},
    {0x1.44e086061892dp+0, 0x1.89b7a04ef80d0p-59, 0.0, -0x1.0ac312de3d922p-114},
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56, 0x1.0000000000000p-112, -0x1.fc9c45d1ea63bp-116},
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55, 0x1.0000000000000p-110, -0x1.6331ab837acffp-117},
    {0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54, -0x1.8000000000000p-109, 0x1.76235f204a038p-114},
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54, 0x1.8000000000000p-111, -0x1.138c541823376p-114},
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54, 0x1.5000000000000p-108, 0x1.f4f8eb7b05d45p-114},
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55, -0x1.2000000000000p-109,
     -0x1.a5e5a54e930bbp-115},
    {0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55, -0x1.0000000000000p-112, 0x1.7bd0ad9a5de58p-114},
    {0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54, 0x1.0000000000000p-112, 0x1.ed5acb977581fp-117},
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54, -0x1.4000000000000p-110, 0x1.f376b0f939998p-115},
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57, 0x1.8000000000000p-111, -0x1.681da853f24e1p-115},
    {0x1.9c49182a3f090p+0, 0x1.c7c46b071f2bep-56, 0x1.8000000000000p-110, -0x1.c89486bcf7a3ap-114},
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54, -0x1.8000000000000p-111,
     -0x1.febd6feb1fa3fp-114},
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54, 0x1.a000000000000p-108, 0x1.fef0eb99d7a91p-114},
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56, 0x1.8000000000000p-111, 0x1.532240f0d5b93p-114},
    {0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55, 0x1.8000000000000p-110, 0x1.9e51125928d9ap-114},
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56, 0x1.c000000000000p-110, 0x1.8765566b032dbp-114},
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55, -0x1.8000000000000p-111, -0x1.5829d82a98fdep-114},
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54, 0x1.b000000000000p-108, 0x1.c896a513bf56fp-114},
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54, -0x1.0000000000000p-108, 0x1.f86dea20610cfp-116},
    {0x1.f50765b6e4540p+0, 0x1.9d3e12dd8a18bp-54, -0x1.4000000000000p-110, -0x1.9bffc80ef2b51p-122},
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
  // x = (32k + j) ln2/32 + r, |r| <= ln2/64 (a little more: n comes from a
  // double); n ln2/32 is exact in its high part, as |n| < 2^20.
  const double xd = static_cast<double>(x);
  const int n = static_cast<int>(xd * 46.166241308446828 + (xd < 0 ? -0.5 : 0.5));
  const int k = n >> 5;
  const int j = n & 31;
  const F nf = F(n);
  const F t = x - nf * Sum<F>(0x1.62e42fefa39efp-6, 0x1.abc9e3b398p-61);  // exact
  const F c = nf * Sum<F>(0x1.f97b57a079a19p-108, 0x1.9ca62d8b62834p-163, 0x1.8p-217);
  const F r = t - c;
  const F rLow = (t - r) - c;  // what r left of t - c
  // e^r - 1 = r + r^2 (1/2! + r/3! + ... + r^11/13!); the remainder is below 2^-126.
  static constexpr ExpCoefficients<F> kCoefficients;
  F q = kCoefficients.c[13];
  for (int i = 12; i >= 2; --i) q = q * r + kCoefficients.c[i];
  const F tail = rLow + rLow * r + r * r * q;
  // 2^(j/32) e^r = T + T (r + tail), T = high + rest.
  const PowerOfTwo& power = kPowersOfTwo[j];
  const F high = Sum<F>(power.high, power.middle, power.low);
  const F rest = F(power.rest);
  return Scaled(high + (high * r + (high * tail + rest * (F(1) + r))), k);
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
