// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pairs of doubles against __float128: sums and products exact, and the
// sine and cosine kernels and e^x within 2^-96 of the quad-precision
// library's.

#include "platform/core/DoubleDouble.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>
#include <numbers>
#include <random>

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

}  // namespace
}  // namespace platform::doubledouble
