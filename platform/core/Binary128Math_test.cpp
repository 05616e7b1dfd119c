// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The binary128 exp and log against the quad-precision library's, with
// __float128 on the desktop: at most one unit in the last place apart.

#include "platform/core/Binary128Math.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

namespace platform::binary128 {
namespace {

using Quad = __float128;

// Parsing the text straight to quad keeps every digit that binary128 can hold, while a plain
// literal such as 709.78 in the lists below is first rounded to a double.
Quad Read(const char* text) {
  return strtoflt128(text, nullptr);
}

// 36 significant digits tell any two binary128 values apart, so numbers one unit apart print
// differently in a failure message. With sign, point and exponent that stays well within 64
// characters.
std::string Text(Quad x) {
  char text[64];
  quadmath_snprintf(text, sizeof text, "%.36Qg", x);
  return text;
}

// How many units in the last place of `expected` `got` lies from it
// (subnormal numbers counted in the smallest unit).
double UlpsApart(Quad got, Quad expected) {
  // A NaN equals nothing, itself included, so it has to be sorted out before the comparisons
  // below. 1e9 marks a plain mismatch, far above the limit of 1.
  if (isnanq(expected)) return isnanq(got) ? 0 : 1e9;
  if (isinfq(expected) || expected == 0) return got == expected ? 0 : 1e9;
  // Below 2^-16382 the spacing stops shrinking, so the exponent is held there and the unit becomes
  // 2^(-16382 - 112) = 2^-16494, the smallest subnormal.
  const int exponent = ilogbq(expected) < -16382 ? -16382 : ilogbq(expected);
  // The result may be a fraction: for an expected 1 the unit is 2^-112, and the neighbour below, 1
  // - 2^-113, counts as 0.5. A NaN got for a finite value gives NaN here, which fails the
  // EXPECT_LE of the callers.
  return static_cast<double>(fabsq(got - expected) / ldexpq(1, exponent - 112));
}

// GoogleTest builds a new fixture for each test, so the counters and the random sequence start
// afresh every time.
class Binary128Math : public ::testing::Test {
 protected:
  void ExpectExp(Quad x) {
    const double ulps = UlpsApart(Exp(x), expq(x));
    worstExp_ = std::max(worstExp_, ulps);
    ++checked_;
    if (ulps != 0) ++apart_;
    // EXPECT rather than ASSERT lets the remaining arguments run after a failure, so the summary
    // in TearDown covers them too.
    EXPECT_LE(ulps, 1.0) << "exp " << Text(x) << ": " << Text(Exp(x)) << " " << Text(expq(x));
  }
  void ExpectLog(Quad x) {
    const double ulps = UlpsApart(Log(x), logq(x));
    worstLog_ = std::max(worstLog_, ulps);
    ++checked_;
    if (ulps != 0) ++apart_;
    EXPECT_LE(ulps, 1.0) << "log " << Text(x) << ": " << Text(Log(x)) << " " << Text(logq(x));
  }
  void TearDown() override {
    std::printf("%d of %d values differ; the most: exp %g ulp, log %g ulp\n", apart_, checked_,
                worstExp_, worstLog_);
  }

  std::mt19937_64 random_{20261217};
  double worstExp_ = 0, worstLog_ = 0;
  int checked_ = 0, apart_ = 0;
};

TEST_F(Binary128Math, ExpOfTrickyArguments) {
  const Quad ln2 = logq(2);
  // The two Read values lie on either side of 16384 ln 2, where the result passes the largest
  // finite number. From about -11355.14 down the results are subnormal; -11433 still rounds to the
  // smallest one, and -1e6 gives zero.
  const Quad cases[] = {0,
                        -0.0,
                        1e-40,
                        -1e-40,
                        1e-20,
                        1,
                        -1,
                        0.5,
                        ln2 / 2,
                        -ln2 / 2,
                        ln2,
                        -ln2,
                        2.5 * ln2,
                        -2.5 * ln2,
                        100,
                        -100,
                        709.78,
                        -745.13,
                        1e-10,
                        11356.5,
                        Read("11356.523406294143949491931077970764"),
                        Read("11356.52340629414394949193107797077"),
                        11357,
                        1e6,
                        -11355,
                        -11355.5 * 1,
                        -11432.7,
                        -11433,
                        -1e6,
                        expq(1),
                        0.37 * logq(11)};
  for (const Quad x : cases) ExpectExp(x);
  ExpectExp(nanq(""));
  ExpectExp(HUGE_VALQ);
  ExpectExp(-HUGE_VALQ);
  // Multiples of ln 2 and the halves between, where the reduction cancels most.
  for (int k = -16000; k <= 16000; k += 37) {
    // With k within 16000 of zero the results stay near 2^k, clear of both overflow and the
    // subnormal range.
    ExpectExp(k * ln2);
    ExpectExp((k + Quad(0.5)) * ln2);
  }
}

TEST_F(Binary128Math, ExpOfRandomArguments) {
  // The wide range reaches subnormal results at its low end and stops short of the overflow near
  // 11356.5.
  std::uniform_real_distribution<double> small(-1, 1), wide(-11400, 11350);
  for (int k = 0; k < 3000; ++k) {
    // Random low bits too: a double has only 53.
    const Quad tail = ldexpq(small(random_), -60);
    ExpectExp(small(random_) * (1 + tail));
    ExpectExp(wide(random_) * (1 + tail));
  }
}

TEST_F(Binary128Math, LogOfTrickyArguments) {
  // Next to 1 stand its direct neighbours, 1 + 2^-112 and 1 - 2^-113, whose logarithms are tiny.
  // The ldexpq values further down are the largest finite number, the smallest normal one, the
  // smallest subnormal and one between those last two.
  const Quad cases[] = {1,
                        1 + ldexpq(1, -112),
                        1 - ldexpq(1, -113),
                        2,
                        0.5,
                        sqrtq(2),
                        sqrtq(0.5),
                        nextafterq(sqrtq(0.5), 0),
                        nextafterq(sqrtq(0.5), 2),
                        expq(1),
                        10,
                        1e-10,
                        11,
                        1e300,
                        1e-300,
                        ldexpq(2 - ldexpq(1, -112), 16383),
                        ldexpq(1, -16382),
                        ldexpq(1, -16494),
                        ldexpq(1.5, -16400),
                        0.9999,
                        1.0001};
  for (const Quad x : cases) ExpectLog(x);
  // These go past ExpectLog, so they do not enter the printed counts.
  EXPECT_TRUE(isnanq(Log(Quad(-1))));
  EXPECT_TRUE(isnanq(Log(nanq(""))));
  EXPECT_EQ(Log(Quad(0)), -HUGE_VALQ);
  EXPECT_EQ(Log(HUGE_VALQ), HUGE_VALQ);
}

TEST_F(Binary128Math, LogOfRandomArguments) {
  std::uniform_real_distribution<double> nearOne(0.5, 2), exponent(-16400, 16380);
  for (int k = 0; k < 3000; ++k) {
    const Quad tail = ldexpq(nearOne(random_), -60);
    ExpectLog(nearOne(random_) + tail);
    // The factor is below about 2 and the exponent below 16380, so the argument cannot overflow.
    // Near the low end it is subnormal and loses low bits, but Log and logq both get the same
    // rounded value.
    ExpectLog(ldexpq(nearOne(random_) + tail, static_cast<int>(exponent(random_))));
  }
}

}  // namespace
}  // namespace platform::binary128
