// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/Turning.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/NumberText.h"

namespace platform {
namespace {

// Checks the turning arithmetic first step by step, then as a chain. The steps and the angle
// limits come from tables. The last test feeds each turned angle through ShortText and ReadNumber
// and back into the next turn, so rounding errors could add up there.
TEST(Turning, DragsKeysAndNotchesGiveTheirSteps) {
  EXPECT_EQ(DragDegrees(100, false), 50);
  EXPECT_EQ(DragDegrees(-30, true), -3);
  EXPECT_EQ(KeyDegrees(1, false), 5);
  EXPECT_EQ(KeyDegrees(-1, true), -1);
  EXPECT_DOUBLE_EQ(DistanceFactor(1), 1 / 1.05);
  EXPECT_DOUBLE_EQ(DistanceFactor(-2), 1.05 * 1.05);
  EXPECT_EQ(DistanceFactor(0), 1);
}

struct TurnCase {
  double angle, delta, horizontal, vertical;
};

TEST(Turning, HorizontalWrapsAroundVerticalStopsAtThePoles) {
  // Each row goes through both turns: 350 + 15 wraps to 5 horizontally but stops at 90 vertically.
  // A delta of -1e-17 is too small to change 30, and an infinite angle comes back unchanged.
  const TurnCase cases[] = {{20, 50, 70, 70},
                            {20, -25, 355, -5},
                            {350, 15, 5, 90},
                            {0, -0.1, 359.9, -0.1},
                            {80, 20, 100, 90},
                            {-80, -20, 260, -90},
                            {1e9, 5, std::fmod(1e9 + 5, 360.0), 90},
                            {720, 0, 0, 90},
                            {30, -1e-17, 30, 30},
                            {INFINITY, 5, INFINITY, INFINITY}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(TurnHorizontal(c.angle, c.delta), c.horizontal) << c.angle << " " << c.delta;
    EXPECT_DOUBLE_EQ(TurnVertical(c.angle, c.delta), c.vertical) << c.angle << " " << c.delta;
  }
  // Never exactly 360: the field would show a full turn instead of 0.
  EXPECT_LT(TurnHorizontal(0, -1e-14), 360);
}

TEST(Turning, ShortTextIsShortAndLocaleFree) {
  // The zeros of 1e20 stand before the point and must stay, while 1e-7 vanishes at six decimals.
  const struct {
    double value;
    const char* text;
  } cases[] = {{70, "70"},
               {20.5, "20.5"},
               {-0.25, "-0.25"},
               {0, "0"},
               {-0.0, "0"},
               {-1e-9, "0"},
               {15.75, "15.75"},
               {1e-7, "0"},
               {14.285714285714286, "14.285714"},
               {20.1 + 0.1, "20.2"},
               {1e20, "100000000000000000000"}};
  for (const auto& c : cases) EXPECT_EQ(ShortText(c.value), c.text) << c.value;
}

TEST(Turning, ShortTextReadsBackThroughTheNumberRule) {
  // A long drag with Shift held: the text stays short and its reading is
  // within the last decimal of the angle it stands for.
  double angle = 20;
  // Each pass turns by 3 * 0.1 = 0.3 degrees, so 5000 passes make 1500. Ten characters are three
  // digits, the point and six decimals.
  for (int k = 0; k < 5000; ++k) {
    angle = ReadNumber(ShortText(TurnHorizontal(angle, DragDegrees(3, true))));
    EXPECT_LE(ShortText(angle).size(), 10u);
    EXPECT_EQ(ReadNumber(ShortText(angle)), angle);
  }
  // 20 + 1500 = 1520 is four full turns and 80 degrees.
  EXPECT_NEAR(angle, std::fmod(20 + 1500.0, 360.0), 1e-6);
}

}  // namespace
}  // namespace platform
