// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The world rectangle whose top edge fits the image's aspect ratio.

#include "view3d/core/WorldRect.h"

#include <gtest/gtest.h>

#include "tests/support/Faults.h"

namespace view3d {
namespace {

using platform::FaultKind;
using test_support::FaultOf;

// The top is y1 + (x2 - x1) * height / width in extended precision; the
// cases marked differ in the last bit from the same formula in doubles. The
// other three edges stay as given.
TEST(WorldRect, FittingImageDerivesTheTopInExtendedPrecision) {
  struct Case {
    double x1, x2, y1;
    int width, height;
    double top;
  };
  const Case cases[] = {
      {-5, 4, -3, 500, 500, 6},
      {0, 7.126, -3, 500, 500, 4.126},
      {-3, 6, -4, 400, 400, 5},
      {0, 10, -2, 500, 500, 8},
      {-7, 7, -4.2, 750, 500, 5.1333333333333329},     // doubles: ...337
      {0, 7.126, -3, 750, 500, 1.7506666666666668},    // doubles: ...666
      {0.1, 0.7, 0.2, 500, 500, 0.79999999999999993},  // doubles: 0.8
      {-0.3, 0.4, 0.1, 500, 500, 0.8},                 // doubles: ...993
      {6, -1, 6, 500, 500, -1},                        // reversed: the picture is mirrored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.x1 << " " << c.x2 << " " << c.y1 << " on " << c.width << "x" << c.height);
    const WorldRect window = WorldRect::FittingImage(c.x1, c.x2, c.y1, c.width, c.height);
    EXPECT_EQ(window, WorldRect::FromEdges(c.x1, c.x2, c.y1, c.top));
    EXPECT_EQ(window.Y2(), c.top);
  }
}

TEST(WorldRect, FittingAnImageWithoutWidthDividesByZero) {
  EXPECT_EQ(FaultOf([] { WorldRect::FittingImage(0, 1, 0, 0, 500); }), FaultKind::DivisionByZero);
}

}  // namespace
}  // namespace view3d
