// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sampling of one parameter by repeated addition: how many samples a
// range gives, where it ends, and the ranges that never end.

#include "programs/frames/surface/SurfaceSampling.h"

#include <gtest/gtest.h>

namespace frames {
namespace {

struct RangeCase {
  const char* name;
  double from, to;
  long double factor;
  int samples;
  double last;  // the last sample, to within 1e-12
};

// The last value is the (samples - 1)-th sum of the step.
double LastSample(double from, double step, int samples) {
  double value = from;
  for (int k = 1; k < samples; ++k) value = NextSample(value, step);
  return value;
}

TEST(SurfaceSampling, CountsAndLastValuesOfTheDefaultRanges) {
  const RangeCase cases[] = {
      {"sheet r 0..6.28", 0, 6.28, 0.02L, 50, 6.1544},
      {"sheet s 3.14..6.28", 3.14, 6.28, 0.02L, 50, 6.2172},
      {"r typed 6,28 is 0..6", 0, 6, 0.02L, 50, 5.88},
      {"relief -2..2", -2, 2, 0.025L, 40, 1.9},
      {"oblique relief -2.5..2.5", -2.5, 2.5, 0.025L, 41, 2.5},
      {"reversed", 2, -2, 0.025L, 1, 2},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const double step = SamplingStep(c.from, c.to, c.factor);
    EXPECT_EQ(SampleCount(c.from, c.to, step), c.samples);
    EXPECT_NEAR(LastSample(c.from, step, c.samples), c.last, 1e-12);
  }
}

// The 51st sum of the sheet's r step passes 6.28 by a few units in the last
// place; 6.28 itself is never sampled.
TEST(SurfaceSampling, TheUpperLimitIsMissedByAFewUnitsInTheLastPlace) {
  const double step = SamplingStep(0, 6.28, 0.02L);
  EXPECT_EQ(step, 6.28 * 0.02);
  const double after = NextSample(LastSample(0, step, 50), step);
  EXPECT_GT(after, 6.28);
  EXPECT_LT(after - 6.28, 8e-15);
}

TEST(SurfaceSampling, ARangeThatNeverPassesItsLimitCountsPastTheBuffer) {
  // from = to: the step is 0.
  EXPECT_EQ(SampleCount(1, 1, SamplingStep(1, 1, 0.02L)), kMaxSamples + 1);
  // A step of 6.4 is below half a unit in the last place of 1e17 (16).
  const double from = 1e17, to = 1e17 + 320;
  const double step = SamplingStep(from, to, 0.02L);
  EXPECT_EQ(step, 6.4);
  EXPECT_EQ(NextSample(from, step), from);
  EXPECT_EQ(SampleCount(from, to, step), kMaxSamples + 1);
}

TEST(SurfaceSampling, ExactlyTheBufferIsAllowed) {
  EXPECT_EQ(SampleCount(0, 800, 1), kMaxSamples);
  EXPECT_EQ(SampleCount(0, 801, 1), kMaxSamples + 1);
}

// A sum beyond the double range ends the count; the drawing itself then
// stops there with the overflow fault.
TEST(SurfaceSampling, ASumBeyondTheDoubleRangeEndsTheCount) {
  const double from = 1.7e308, to = 1.79e308, step = 0.05e308;
  EXPECT_EQ(SampleCount(from, to, step), 2);
  EXPECT_THROW(NextSample(NextSample(from, step), step), platform::Fault);
}

}  // namespace
}  // namespace frames
