// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/ExtendedMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

struct Case {
  long double x;
  double value;  // the double nearest to the exact result
};

// Extended precision rounds to the nearest double, on every platform; a
// library that computes in double misses some by a unit.
TEST(ExtendedMath, ExpAndLogRoundToTheNearestDouble) {
  const Case exps[] = {{1, 2.718281828459045},       {-1, 0.36787944117144233},
                       {2.5, 12.182493960703473},    {0.125, 1.1331484530668263},
                       {-0.5, 0.6065306597126334},   {100, 2.6881171418161356e+43},
                       {-700, 9.85967654375977e-305}};
  for (const Case& c : exps) EXPECT_EQ(static_cast<double>(ExpL(c.x)), c.value) << c.x;
  const Case logs[] = {{2, 0.6931471805599453},     {10, 2.302585092994046},
                       {0.5, -0.6931471805599453},  {1024, 6.931471805599453},
                       {11.5, 2.4423470353692043},  {0.75, -0.2876820724517809},
                       {1e4000L, 9210.340371976183}};
  for (const Case& c : logs) EXPECT_EQ(static_cast<double>(LogL(c.x)), c.value) << c.x;
}

// Powers as the evaluator computes them, exp(y log x).
TEST(ExtendedMath, PowersThroughExpOfLogRoundToTheNearestDouble) {
  struct Power {
    long double base, exponent;
    double value;
  };
  const Power cases[] = {{11.5, 0.375, 2.498973726678294},
                         {21.0078125, 0.37, 3.0851828466180264},
                         {2, 0.5, 1.4142135623730951},
                         {10, -2.5, 0.0031622776601683794},
                         {1.5, 100.25, 4.4993390443029523e+17}};
  for (const Power& c : cases) {
    EXPECT_EQ(static_cast<double>(ExpL(c.exponent * LogL(c.base))), c.value) << c.base;
  }
}

// The whole extended range, beyond the double's.
TEST(ExtendedMath, ReachesBeyondTheDoubleRangeAndSaysWhereItEnds) {
  EXPECT_NEAR(static_cast<double>(ExpL(11000) / 1e4777L), 1.7350058192777384, 1e-15);
  EXPECT_TRUE(std::isinf(ExpL(12000)));
  EXPECT_EQ(ExpL(-12000), 0.0L);
  EXPECT_EQ(ExpL(0), 1.0L);
  EXPECT_EQ(LogL(1), 0.0L);
  EXPECT_EQ(LogL(0), -HUGE_VALL);
  EXPECT_TRUE(std::isnan(LogL(-1)));
  EXPECT_TRUE(std::isinf(LogL(HUGE_VALL)));
}

}  // namespace
}  // namespace platform
