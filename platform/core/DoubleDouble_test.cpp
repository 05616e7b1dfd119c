// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pairs of doubles against __float128: sums and products exact; the sine
// and cosine kernels and e^x within 2^-96 of the quad-precision library's;
// and as the drawing's intermediates, the same doubles, whole numbers and
// faults as binary128 intermediates give.

#include "platform/core/DoubleDouble.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

#include "platform/core/DoublePair.h"

namespace platform::doubledouble {
namespace {

using Quad = __float128;

Quad Exact(DoubleDouble x) {
  return Quad(x.hi) + Quad(x.lo);
}

// |got - expected| in units of 2^-96 |expected|.
double RelativeError(DoubleDouble got, Quad expected) {
  return static_cast<double>(fabsq(Exact(got) - expected) / fabsq(expected) * ldexpq(1, 96));
}

TEST(DoubleDouble, SumsAndProductsAreExact) {
  std::mt19937_64 random(20261218);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int round = 0; round < 100000; ++round) {
    // Within a factor 2^40 of each other, so that the exact sum fits a quad.
    const double a = std::ldexp(unit(random), static_cast<int>(random() % 80) - 40);
    const double b = std::ldexp(unit(random), static_cast<int>(random() % 80) - 40);
    const DoubleDouble sum = TwoSum(a, b), product = TwoProduct(a, b);
    ASSERT_TRUE(Exact(sum) == Quad(a) + Quad(b)) << a << " + " << b;
    ASSERT_EQ(sum.hi, a + b);
    ASSERT_TRUE(Exact(product) == Quad(a) * Quad(b)) << a << " * " << b;
    ASSERT_EQ(product.hi, a * b);
  }
}

TEST(DoubleDouble, SineAndCosineKernels) {
  std::mt19937_64 random(20261218);
  std::uniform_real_distribution<double> unit(0, 1);
  // Magnitudes from 2^-60 to just beyond pi/4, both signs, with a low part
  // as the reduction leaves one; and the ends of the range as they are.
  const double edge = std::numbers::pi / 4 * (1 + 0x1p-40);
  double worst = 0;
  for (int round = 0; round < 200000; ++round) {
    DoubleDouble y{edge, 0};
    if (round > 0) {
      const double hi = std::exp(std::log(0x1p-60) + unit(random) * -std::log(0x1p-60 / edge));
      y = QuickTwoSum(hi, std::ldexp(unit(random) - 0.5, std::ilogb(hi) - 53));
    }
    if (round % 2) y = {-y.hi, -y.lo};
    const Quad q = Exact(y);
    const double sine = RelativeError(SineKernel(y), sinq(q));
    const double cosine = RelativeError(CosineKernel(y), cosq(q));
    worst = std::max({worst, sine, cosine});
    ASSERT_LE(sine, 1.0) << "sin " << y.hi << " + " << y.lo;
    ASSERT_LE(cosine, 1.0) << "cos " << y.hi << " + " << y.lo;
  }
  std::printf("the most: %g of 2^-96\n", worst);
}

TEST(DoubleDouble, Exp) {
  std::mt19937_64 random(20261218);
  std::uniform_real_distribution<double> range(kExpLowest, kExpHighest);
  std::uniform_real_distribution<double> unit(-1, 1);
  double worst = 0;
  for (int round = 0; round < 200000; ++round) {
    // The whole range, and small arguments down to 2^-60.
    const double x =
        round % 2 ? range(random) : std::ldexp(unit(random), -static_cast<int>(random() % 60));
    const double error = RelativeError(Exp(x), expq(Quad(x)));
    worst = std::max(worst, error);
    ASSERT_LE(error, 1.0) << "exp " << x;
  }
  for (const double x : {kExpLowest, kExpHighest, 0.0, -0.0, 0x1p-1074}) {
    ASSERT_LE(RelativeError(Exp(x), expq(Quad(x))), 1.0) << "exp " << x;
  }
  std::printf("the most: %g of 2^-96\n", worst);
}

// A random double of moderate size, either sign.
double Moderate(std::mt19937_64& random) {
  std::uniform_real_distribution<double> unit(-1, 1);
  return std::ldexp(unit(random), static_cast<int>(random() % 60) - 20);
}

std::uint64_t Bits(double d) {
  return std::bit_cast<std::uint64_t>(d);
}

TEST(DoublePairs, RoundLikeBinary128) {
  // The expressions of the projections and the world window, in pairs and
  // in quad precision, each rounded to a double.
  std::mt19937_64 random(20261218);
  for (int round = 0; round < 100000; ++round) {
    const double a = Moderate(random), b = Moderate(random), c = Moderate(random);
    const double d = Moderate(random), e = Moderate(random), f = Moderate(random);
    const double sum = Stored(DoublePair{a} * b + DoublePair{c} * d + DoublePair{e} * f);
    const double quadSum = static_cast<double>(Quad(a) * b + Quad(c) * d + Quad(e) * f);
    ASSERT_EQ(Bits(sum), Bits(quadSum)) << a << " " << b << " " << c << " " << d;
    const double ray = Stored((DoublePair{a} - b) * c + b);
    ASSERT_EQ(Bits(ray), Bits(static_cast<double>((Quad(a) - b) * c + b))) << a << " " << b;
    const double ratio = Stored(Divide(-DoublePair{a} * b - DoublePair{c} * d,
                                       (DoublePair{e} - a) * f + (DoublePair{b} - c) * d));
    const Quad quadRatio = (-Quad(a) * b - Quad(c) * d) / ((Quad(e) - a) * f + (Quad(b) - c) * d);
    ASSERT_EQ(Bits(ratio), Bits(static_cast<double>(quadRatio))) << a << " " << e;
    // A pixel: scale * x + offset, within the 32-bit range.
    const double scale = std::ldexp(a, 8 - std::max(0, std::ilogb(a))),
                 x = std::ldexp(b, -std::max(0, std::ilogb(b)));
    const double offset = std::ldexp(c, 12 - std::max(0, std::ilogb(c)));
    const Quad pixel = Quad(scale) * x + offset;
    ASSERT_EQ(RoundToInt32(DoublePair{scale} * x + offset),
              static_cast<std::int32_t>(rintq(pixel)));
    ASSERT_EQ(TruncToInt32(DoublePair{scale} * x + offset),
              static_cast<std::int32_t>(truncq(pixel)));
  }
}

TEST(DoublePairs, WholeNumbersNearTheirEdges) {
  // A high part on a half or a whole number, the low part just either side.
  struct Case {
    double hi, lo;
    std::int32_t rounded, truncated;
  };
  constexpr Case kCases[] = {
      {2.5, 0, 2, 2},          {2.5, 0x1p-60, 3, 2},    {2.5, -0x1p-60, 2, 2},
      {3.5, 0, 4, 3},          {3.5, -0x1p-60, 3, 3},   {-2.5, -0x1p-60, -3, -2},
      {-2.5, 0x1p-60, -2, -2}, {-3.5, 0, -4, -3},       {-3.5, 0x1p-60, -3, -3},
      {7.0, -0x1p-60, 7, 6},   {-7.0, 0x1p-60, -7, -6}, {7.0, 0x1p-60, 7, 7},
      {0.5, 0x1p-70, 1, 0},    {-0.5, -0x1p-70, -1, 0}, {0.0, 0.0, 0, 0},
  };
  for (const Case& c : kCases) {
    const DoublePair x(QuickTwoSum(c.hi, c.lo));
    EXPECT_EQ(RoundToInt32(x), c.rounded) << c.hi << " + " << c.lo;
    EXPECT_EQ(TruncToInt32(x), c.truncated) << c.hi << " + " << c.lo;
  }
}

TEST(DoublePairs, FaultsAsLongDouble) {
  const auto kind = [](auto f) {
    try {
      f();
    } catch (const Fault& fault) {
      return fault.Kind();
    }
    return FaultKind::RangeCheck;  // none
  };
  EXPECT_EQ(kind([] { Divide(DoublePair{1.0}, DoublePair{0.0}); }), FaultKind::DivisionByZero);
  EXPECT_EQ(kind([] { Divide(DoublePair{0.0}, DoublePair{0.0}); }), FaultKind::InvalidOperation);
  EXPECT_EQ(kind([] { RoundToInt32(DoublePair{0x1p31}); }), FaultKind::InvalidOperation);
  EXPECT_EQ(kind([] { TruncToInt32(DoublePair{-0x1p31 - 1}); }), FaultKind::InvalidOperation);
  EXPECT_EQ(RoundToInt32(DoublePair{-0x1p31}), INT32_MIN);
}

}  // namespace
}  // namespace platform::doubledouble
