// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The view window's bitmap and world window: sizes, background, the
// world-to-pixel conversion and its faults.

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/Faults.h"
#include "tests/support/PaintedPixels.h"
#include "view3d/core/Graph3d.h"

namespace view3d {
namespace {

using platform::FaultKind;
using test_support::FaultOf;

TEST(Raster, SetImageSizeSizesTheBitmap) {
  Graph3d g;
  g.SetImageSize(350, 354);
  EXPECT_EQ(g.Bitmap().Width(), 350);
  EXPECT_EQ(g.Bitmap().Height(), 354);
}

TEST(Raster, FillBackgroundLeavesNothingOfTheOldFigure) {
  Graph3d g;
  g.SetImageSize(7, 5);
  g.DrawPixelLine({0, 0}, {6, 4}, 255, 0, 0);
  g.FillBackground(10, 20, 30);
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 7; ++column) {
      const std::uint8_t* p = g.Bitmap().ScanLine(row) + 3 * column;
      ASSERT_EQ(p[0], 30);
      ASSERT_EQ(p[1], 20);
      ASSERT_EQ(p[2], 10);
    }
}

class WorldWindow750 : public testing::Test {
 protected:
  void SetUp() override {
    g.SetImageSize(750, 750);
    g.SetWorldWindow(WorldRect::FromEdges(-7.5, 7.5, -7.5, 7.5));
  }
  Graph3d g;
};

// Halves go to the even neighbour, in both directions.
TEST_F(WorldWindow750, ToPixelRoundsHalvesToEven) {
  EXPECT_EQ(g.ScaleX(), 50);
  EXPECT_EQ(g.OffsetX(), 375);
  EXPECT_EQ(g.ScaleY(), 50);
  EXPECT_EQ(g.OffsetY(), 375);
  EXPECT_EQ(g.ToPixelX(0.25), 388);  // 387.5
  EXPECT_EQ(g.ToPixelX(0.75), 412);  // 412.5
  EXPECT_EQ(g.ToPixelX(-7.5), 0);
  EXPECT_EQ(g.ToPixelX(7.5), 750);    // just outside the image
  EXPECT_EQ(g.ToPixelY(0.25), 362);   // 362.5
  EXPECT_EQ(g.ToPixelY(-0.25), 388);  // 387.5
  EXPECT_EQ(g.ToPixelY(7.5), 0);
  EXPECT_EQ(g.ToPixelY(-7.5), 750);
}

// A segment ending at world x = x2 (column W) or y = y1 (row H)
// draws nothing; just inside, it is drawn.
TEST_F(WorldWindow750, SegmentEndingAtColumnWOrRowHDrawsNothing) {
  g.SetProjection(Projection::Axonometric({{1, 0}, {0, 1}, {0, 0}}));
  g.DrawSegment3D({0, 0, 0, 1}, {7.5, 0, 0, 1}, 255, 0, 0);
  g.DrawSegment3D({0, 0, 0, 1}, {0, -7.5, 0, 1}, 255, 0, 0);
  EXPECT_TRUE(test::Painted(g.Bitmap()).empty());
  g.DrawSegment3D({0, 0, 0, 1}, {7.48, 0, 0, 1}, 255, 0, 0);
  EXPECT_EQ(test::Painted(g.Bitmap()).size(), 375u);  // columns 375 to 749
}

TEST_F(WorldWindow750, ToPixelOutside32BitsOrNaNIsAnInvalidOperation) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(FaultOf([&] { g.ToPixelX(1e8); }), FaultKind::InvalidOperation);
  EXPECT_EQ(FaultOf([&] { g.ToPixelY(-1e8); }), FaultKind::InvalidOperation);
  EXPECT_EQ(FaultOf([&] { g.ToPixelX(nan); }), FaultKind::InvalidOperation);
  EXPECT_EQ(FaultOf([&] { g.ToPixelY(nan); }), FaultKind::InvalidOperation);
  EXPECT_EQ(g.ToPixelX(42949665), 2147483625);  // still fits
  EXPECT_EQ(FaultOf([&] { g.ToPixelX(42949666); }), FaultKind::InvalidOperation);
}

TEST(Raster, ZeroWidthOrHeightWorldWindowDividesByZero) {
  Graph3d g;
  g.SetImageSize(500, 500);
  EXPECT_EQ(FaultOf([&] { g.SetWorldWindow(WorldRect::FromEdges(2, 2, 0, 1)); }),
            FaultKind::DivisionByZero);
  EXPECT_EQ(FaultOf([&] { g.SetWorldWindow(WorldRect::FromEdges(0, 1, -3, -3)); }),
            FaultKind::DivisionByZero);
}

}  // namespace
}  // namespace view3d
