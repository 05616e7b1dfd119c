// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view3d/core/PixelLine.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/PaintedPixels.h"
#include "tests/support/Colours.h"

namespace view3d {
namespace {

using test::Painted;
using test::Sorted;

using test_support::kRed;

std::vector<PixelPoint> LinePixels(PixelPoint from, PixelPoint to, int w = 10, int h = 10) {
  platform::Bitmap bitmap(w, h);
  DrawPixelLine(bitmap, from, to, kRed);
  return Painted(bitmap);
}

struct LineCase {
  const char* name;
  PixelPoint from, to;
  std::vector<PixelPoint> pixels;
};

class PixelLineCases : public testing::TestWithParam<LineCase> {};

// Each line is drawn both ways; the pixel set must not depend on the direction.
TEST_P(PixelLineCases, SetsExactlyThesePixelsInBothDirections) {
  const LineCase& c = GetParam();
  EXPECT_EQ(LinePixels(c.from, c.to), Sorted(c.pixels));
  EXPECT_EQ(LinePixels(c.to, c.from), Sorted(c.pixels));
}

INSTANTIATE_TEST_SUITE_P(
    AllCases, PixelLineCases,
    testing::Values(
        LineCase{"SinglePoint", {3, 3}, {3, 3}, {{3, 3}}},
        LineCase{"ShallowDown", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        LineCase{"SteepUp", {0, 4}, {1, 0}, {{0, 4}, {0, 3}, {0, 2}, {1, 1}, {1, 0}}},
        LineCase{"SteepDown", {0, 0}, {2, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        LineCase{"ShallowUp", {0, 2}, {4, 0}, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}}},
        LineCase{"DiagonalDown", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        LineCase{"DiagonalUp", {0, 3}, {3, 0}, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
        LineCase{"Vertical", {2, 5}, {2, 1}, {{2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1}}},
        LineCase{"Horizontal", {1, 2}, {5, 2}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}},
        // A tie of the decision value keeps the row: only a strictly positive value steps.
        LineCase{"ShallowTie", {0, 0}, {2, 1}, {{0, 0}, {1, 0}, {2, 1}}},
        LineCase{"SteepUpTie", {0, 2}, {1, 0}, {{0, 2}, {0, 1}, {1, 0}}},
        LineCase{"WholeImageDiagonal",
                 {0, 9},
                 {9, 0},
                 {{0, 9}, {1, 8}, {2, 7}, {3, 6}, {4, 5}, {5, 4}, {6, 3}, {7, 2}, {8, 1}, {9, 0}}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// An end outside the image (column W, row H, or negative) draws nothing at all:
// there is no clipping.
TEST(PixelLine, EndOutsideTheImageDrawsNothing) {
  const PixelPoint outside[] = {{10, 0}, {0, 10}, {-1, 3}, {3, -1}, {10, 10}};
  for (const PixelPoint& p : outside) {
    EXPECT_TRUE(LinePixels({4, 4}, p).empty()) << p;
    EXPECT_TRUE(LinePixels(p, {4, 4}).empty()) << p;
  }
  EXPECT_EQ(LinePixels({0, 0}, {9, 9}).size(), 10u);  // the last column and row are inside
}

TEST(PixelLine, WritesBlueGreenRedBytes) {
  platform::Bitmap bitmap(4, 4);
  DrawPixelLine(bitmap, {1, 2}, {1, 2}, {10, 20, 30});
  const std::uint8_t* p = bitmap.ScanLine(2) + 3 * 1;
  EXPECT_EQ(p[0], 30);
  EXPECT_EQ(p[1], 20);
  EXPECT_EQ(p[2], 10);
}

}  // namespace
}  // namespace view3d
