// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ObliqueSheet's 6-byte reals: a 40-bit significand rounded half up in
// magnitude, 0 below 2^-128, the overflow fault from 2^127.

#include "programs/frames/surface/SixByteReal.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Fault.h"
#include "programs/frames/surface/SurfaceSampling.h"

namespace frames {
namespace {

TEST(SixByteReal, RoundsTheSignificandToFortyBitsHalfUpInMagnitude) {
  struct Case {
    const char* name;
    double in, out;
  };
  const double ulp = 0x1p-39;  // of the 40-bit significand at 1
  const Case cases[] = {
      {"zero", 0, 0},
      {"whole number", 5, 5},
      {"forty bits stay", 1 + ulp, 1 + ulp},
      {"below the half", 1 + 0x1p-41, 1},
      {"half goes up", 1 + 0x1p-40, 1 + ulp},
      {"negative half goes down", -(1 + 0x1p-40), -(1 + ulp)},
      {"half up past the binade", 2 - 0x1p-40, 2},
      {"above the half", 1 + 0x1p-40 + 0x1p-52, 1 + ulp},
      {"smallest kept", 0x1p-128, 0x1p-128},
      {"below the smallest", 0x1.fffffp-129, 0},
      {"negative below the smallest", -0x1p-200, 0},
      {"largest kept", 0x1.fffffffffep126, 0x1.fffffffffep126},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundToSixByteReal(c.in), c.out);
  }
}

TEST(SixByteReal, TheDefaultLimitsLoseTheirLowBits) {
  const double r = RoundToSixByteReal(6.28);
  EXPECT_LT(r, 6.28);
  EXPECT_NEAR(6.28 - r, 1.2e-12, 0.1e-12);
  EXPECT_EQ(RoundToSixByteReal(3.14), 3.1399999999994179);
  EXPECT_EQ(RoundToSixByteReal(-0.6), -0.6000000000003638);
}

// The rounded limits make ObliqueSheet's r range 41 samples and its s range
// 40: the rounded 6.28 lies just below the 41st sum of s.
TEST(SixByteReal, ObliqueSheetDefaultRanges) {
  const double from1 = RoundToSixByteReal(0), to1 = RoundToSixByteReal(6.28);
  const double from2 = RoundToSixByteReal(3.14), to2 = RoundToSixByteReal(6.28);
  EXPECT_EQ(SampleCount(from1, to1, SamplingStep(from1, to1, 0.025L)), 41);
  EXPECT_EQ(SampleCount(from2, to2, SamplingStep(from2, to2, 0.025L)), 40);
}

TEST(SixByteReal, TwoToThe127AndAboveOverflow) {
  for (const double x : {0x1p127, -0x1p127, 0x1.ffffffffffp126, 1e300}) {
    SCOPED_TRACE(x);
    try {
      RoundToSixByteReal(x);
      ADD_FAILURE() << "no fault";
    } catch (const platform::Fault& fault) {
      EXPECT_EQ(fault.Kind(), platform::FaultKind::Overflow);
      EXPECT_STREQ(fault.what(), "Floating point overflow");
    }
  }
}

}  // namespace
}  // namespace frames
