// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The 2-D view window's pixel and canvas drawing: world window, segments,
// triangles, the cross mark, background and world lines.

#include "view2d/core/Graph2d.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Fault.h"
#include "tests/support/PaintedPixels.h"
#include "tests/support/TextRecorder.h"

namespace view2d {
namespace {

using platform::FaultKind;
using platform::Rgb;
using view3d::test::Painted;
using view3d::test::Sorted;

constexpr Rgb kBlue{0, 0, 200};

class Graph2dTest : public ::testing::Test {
 protected:
  // Only the image is sized here. The world window stays unset, so a test picks its own or checks
  // the mapping without one.
  Graph2dTest() { view.SetImageSize(500, 500); }
  // World coordinates equal pixel columns; world y = 500 - row.
  void PixelWindow() { view.SetWorldWindow(view3d::WorldRect::FromEdges(0, 500, 0, 500)); }
  Graph2d view;
};

TEST_F(Graph2dTest, WindowMinusOneToSixPutsTheOriginAtPixel71_429) {
  // The scale is 500 / 7 = 71.43 pixels per unit. The origin lies 1 unit from the left edge, 71.43
  // rounded to 71, and 6 units below the top, 428.57 rounded to 429.
  view.SetWorldWindow(view3d::WorldRect::FromEdges(-1, 6, -1, 6));
  EXPECT_DOUBLE_EQ(view.ScaleX(), 500.0 / 7);
  EXPECT_DOUBLE_EQ(view.ScaleY(), 500.0 / 7);
  EXPECT_EQ(view.ToPixelX(0), 71);
  EXPECT_EQ(view.ToPixelY(0), 429);
  EXPECT_EQ(view.ToPixelX(-1), 0);
  EXPECT_EQ(view.ToPixelY(6), 0);
  EXPECT_EQ(view.ToPixelX(6), 500);  // the right edge is just outside the image
}

TEST_F(Graph2dTest, BeforeAnyWindowEveryPointMapsToPixelZero) {
  EXPECT_EQ(view.ToPixelX(123.4), 0);
  EXPECT_EQ(view.ToPixelY(-5), 0);
}

TEST_F(Graph2dTest, AZeroWidthOrZeroHeightWindowDividesByZero) {
  // The first window has x1 = x2 = 2, the second y1 = y2 = 3, so the two divisions are tested
  // separately.
  for (const auto& window : std::vector<std::array<double, 4>>{{2, 2, -1, 6}, {-1, 6, 3, 3}}) {
    try {
      view.SetWorldWindow(view3d::WorldRect::FromEdges(window[0], window[1], window[2], window[3]));
      ADD_FAILURE() << "no fault";
    } catch (const platform::Fault& fault) {
      EXPECT_EQ(fault.Kind(), FaultKind::DivisionByZero);
    }
  }
}

TEST_F(Graph2dTest, SegmentJoinsThePixelsOfItsWorldEnds) {
  PixelWindow();
  view.DrawSegment2D({0, 500, 1}, {4, 498, 1}, 0, 0, 200);
  // World y 500 and 498 are rows 0 and 2. The ideal rows for columns 0 to 4 are 0, 0.5, 1, 1.5 and
  // 2, and a half goes to the smaller row.
  EXPECT_EQ(Painted(view.Bitmap()),
            (std::vector<PixelPoint>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}));
  EXPECT_EQ(view.Bitmap().Pixel(2, 1), kBlue);
}

TEST_F(Graph2dTest, ASideWithAnEndOutsideTheImageIsLeftOutWhole) {
  PixelWindow();
  // B lies at column 500, outside: AB and BC are left out, CA is drawn.
  view.DrawTriangle({10, 490, 1}, {500, 490, 1}, {10, 480, 1}, 0, 160, 160);
  const auto pixels = Painted(view.Bitmap());
  EXPECT_EQ(pixels.size(), 11u);  // the vertical side CA: rows 10 to 20 of column 10
  for (const PixelPoint& p : pixels) EXPECT_EQ(p.x, 10);
}

TEST_F(Graph2dTest, TriangleDrawsItsThreeSides) {
  PixelWindow();
  view.DrawTriangle({10, 490, 1}, {20, 490, 1}, {10, 480, 1}, 0, 160, 160);
  // 11 + 11 + 11 pixels with the three corners shared.
  EXPECT_EQ(Painted(view.Bitmap()).size(), 30u);
  // This pixel lies on the slanted side, which runs from column 20, row 10 to column 10, row 20.
  EXPECT_EQ(view.Bitmap().Pixel(15, 15), (Rgb{0, 160, 160}));
}

// With arm 5 the mark needs columns px - 5 .. px + 5 inside the image.
TEST_F(Graph2dTest, CrossFitsOnlyWhenBothArmsLieInsideTheImage) {
  struct Case {
    double x, y;
    bool drawn;
  };
  // World y runs against the rows, so y = 496 is row 4 and leaves too little room above, while y =
  // 5 is row 495 and leaves too little below.
  for (const Case& c : std::vector<Case>{{4, 250, false},
                                         {5, 250, true},
                                         {494, 250, true},
                                         {495, 250, false},
                                         {250, 495, true},   // row 5
                                         {250, 496, false},  // row 4
                                         {250, 6, true},     // row 494
                                         {250, 5, false},    // row 495
                                         {-20, 250, false}}) {
    // A new view for each case, since a mark left by an earlier one would make the bitmap
    // non-empty.
    Graph2d cross;
    cross.SetImageSize(500, 500);
    cross.SetWorldWindow(view3d::WorldRect::FromEdges(0, 500, 0, 500));
    cross.DrawCross({c.x, c.y, 1}, 5, 0, 0, 200);
    EXPECT_EQ(Painted(cross.Bitmap()).empty(), !c.drawn) << c.x << ", " << c.y;
  }
}

TEST_F(Graph2dTest, CrossAtColumnFiveTouchesTheLeftEdge) {
  PixelWindow();
  view.DrawCross({5, 250, 1}, 5, 0, 0, 200);
  std::vector<PixelPoint> want;
  for (int c = 0; c <= 10; ++c) want.push_back({c, 250});
  // The centre pixel is already in the list from the horizontal arm. Painted reports a pixel once
  // even where two lines cross, so 11 + 10 = 21 pixels are expected.
  for (int r = 245; r <= 255; ++r)
    if (r != 250) want.push_back({5, r});
  EXPECT_EQ(Painted(view.Bitmap()), Sorted(want));
  EXPECT_EQ(view.Bitmap().Pixel(0, 250), kBlue);
}

TEST_F(Graph2dTest, FillBackgroundCoversEveryPixelAndKeepsTheBrushForLabels) {
  PixelWindow();
  // The mark gives the fill something to cover; a fill that missed it would show in the pixel loop
  // below.
  view.DrawCross({250, 250, 1}, 5, 0, 0, 200);
  view.FillBackground(10, 20, 30);
  for (int row = 0; row < 500; ++row)
    for (int column = 0; column < 500; ++column)
      ASSERT_EQ(view.Bitmap().Pixel(column, row), (Rgb{10, 20, 30})) << column << ", " << row;
  test::TextRecorder recorder;
  // Installed after the fill, so that what it records comes from the axis. DrawAxisX sets the pen
  // and font colours but not the brush, hence the fill colour behind red labels.
  recorder.Install(view.Canvas());
  view.DrawAxisX(0, 500, 250, 255, 0, 0);
  // Without this check the loops below would pass even if no text had been drawn.
  ASSERT_FALSE(recorder.backgrounds.empty());
  for (const Rgb& background : recorder.backgrounds) EXPECT_EQ(background, (Rgb{10, 20, 30}));
  for (const Rgb& font : recorder.fonts) EXPECT_EQ(font, (Rgb{255, 0, 0}));
}

TEST_F(Graph2dTest, WorldLineLeavesOutItsEndPixelAndUsesThePenWidth) {
  PixelWindow();
  view.DrawWorldLine({10, 490, 1}, {14, 490, 1}, 255, 0, 0);
  EXPECT_EQ(Painted(view.Bitmap()),
            (std::vector<PixelPoint>{{10, 10}, {11, 10}, {12, 10}, {13, 10}}));
  // DrawWorldLine sets the pen colour only, so the width chosen here holds for the next line.
  // World y 400 is row 100, and a width of 3 also covers rows 99 and 101.
  view.Canvas().SetPenWidth(3);
  view.DrawWorldLine({100, 400, 1}, {102, 400, 1}, 255, 0, 0);
  EXPECT_EQ(view.Bitmap().Pixel(100, 99), (Rgb{255, 0, 0}));
  EXPECT_EQ(view.Bitmap().Pixel(101, 101), (Rgb{255, 0, 0}));
}

TEST_F(Graph2dTest, APointOnOnePixelSetsThatPixelOnly) {
  PixelWindow();
  // The second end is at column 7.2, row 6.9, which rounds to the first end's pixel. A raster
  // segment includes its end pixel, so one pixel remains, whereas a canvas line leaves its end
  // out.
  view.DrawSegment2D({7, 493, 1}, {7.2, 493.1, 1}, 0, 0, 200);
  EXPECT_EQ(Painted(view.Bitmap()), (std::vector<PixelPoint>{{7, 7}}));
}

}  // namespace
}  // namespace view2d
