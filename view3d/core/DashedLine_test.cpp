// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dashed raster line: the solid line's pixels, 6 set and 4 clear along
// the line, the phase running on from one segment of a polyline to the next.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "tests/support/PaintedPixels.h"
#include "view3d/core/PixelLine.h"
#include "tests/support/Colours.h"

namespace view3d {
namespace {

using platform::Dash;
using platform::kHiddenLineDashes;
using test::Painted;

using test_support::kRed;

std::vector<PixelPoint> Solid(PixelPoint from, PixelPoint to) {
  platform::Bitmap bitmap(40, 40);
  DrawPixelLine(bitmap, from, to, kRed);
  return Painted(bitmap);
}

std::vector<PixelPoint> Dashed(PixelPoint from, PixelPoint to, double phase = 0) {
  platform::Bitmap bitmap(40, 40);
  Dash dash{kHiddenLineDashes, phase};
  DrawDashedPixelLine(bitmap, from, to, kRed, dash);
  return Painted(bitmap);
}

// Columns of the painted pixels of row `row`.
std::vector<int> Columns(const std::vector<PixelPoint>& pixels, int row) {
  std::vector<int> columns;
  for (const PixelPoint& p : pixels)
    if (p.y == row) columns.push_back(p.x);
  return columns;
}

TEST(DashedPixelLine, SetsSixAndLeavesFourAlongTheLineFromItsStart) {
  EXPECT_EQ(Columns(Dashed({0, 3}, {25, 3}), 3),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25}));
  // The pattern runs from the first end given, whichever way the rasteriser walks.
  EXPECT_EQ(Columns(Dashed({25, 3}, {0, 3}), 3),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25}));
  EXPECT_EQ(Columns(Dashed({25, 3}, {8, 3}), 3),
            (std::vector<int>{10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25}));
  // A phase of 7 starts in the gap: 3 clear, then a dash.
  EXPECT_EQ(Columns(Dashed({0, 3}, {12, 3}, 7), 3), (std::vector<int>{3, 4, 5, 6, 7, 8}));
}

// A slanted line is measured along its length: 10 pixels of the pattern are
// about 7 steps of a diagonal.
TEST(DashedPixelLine, MeasuresTheLengthAlongASlantedLine) {
  const std::vector<PixelPoint> dashed = Dashed({0, 0}, {30, 30});
  std::vector<int> columns;
  for (const PixelPoint& p : dashed) columns.push_back(p.x);
  // Step k lies at k * sqrt(2): set while (k sqrt 2) mod 10 < 6.
  std::vector<int> want;
  for (int k = 0; k <= 30; ++k)
    if (std::fmod(k * std::sqrt(2.0), 10.0) < 6) want.push_back(k);
  EXPECT_EQ(columns, want);
}

// For every case of the rasteriser, in both directions: a dashed line sets
// only pixels of the solid line, and its dashes for the ten phases 0..9
// together set all of them.
TEST(DashedPixelLine, DashesAreThePixelsOfTheSolidLine) {
  const std::tuple<PixelPoint, PixelPoint> lines[] = {
      {{3, 3}, {3, 3}},   {{1, 2}, {33, 13}}, {{1, 33}, {37, 20}}, {{2, 1}, {13, 35}},
      {{2, 36}, {11, 2}}, {{4, 4}, {30, 30}}, {{4, 34}, {30, 8}},  {{9, 2}, {9, 37}},
      {{1, 9}, {38, 9}},  {{0, 0}, {2, 1}}};
  for (const auto& [a, b] : lines) {
    for (const auto& [from, to] : {std::tuple{a, b}, std::tuple{b, a}}) {
      const std::vector<PixelPoint> solid = Solid(from, to);
      std::set<std::tuple<int, int>> all, covered;
      for (const PixelPoint& p : solid) all.insert({p.x, p.y});
      for (int phase = 0; phase < 10; ++phase)
        for (const PixelPoint& p : Dashed(from, to, phase)) {
          EXPECT_TRUE(all.contains({p.x, p.y})) << from << " to " << to << ": " << p;
          covered.insert({p.x, p.y});
        }
      EXPECT_EQ(covered, all) << from << " to " << to;
    }
  }
}

// A curve of short segments is dashed as one long line: the phase runs on.
TEST(DashedPixelLine, APolylineContinuesThePhase) {
  platform::Bitmap pieces(40, 40);
  Dash dash{kHiddenLineDashes, 0};
  for (int x = 0; x < 36; x += 3) DrawDashedPixelLine(pieces, {x, 5}, {x + 3, 5}, kRed, dash);
  EXPECT_DOUBLE_EQ(dash.phase, 6);  // 36 pixels: three and a half periods
  EXPECT_EQ(Painted(pieces), Dashed({0, 5}, {36, 5}));

  // Along a diagonal, too, with segments of two steps.
  platform::Bitmap diagonal(40, 40);
  dash = {kHiddenLineDashes, 0};
  for (int k = 0; k < 30; k += 2) DrawDashedPixelLine(diagonal, {k, k}, {k + 2, k + 2}, kRed, dash);
  EXPECT_EQ(Painted(diagonal), Dashed({0, 0}, {30, 30}));
}

// A segment that is not drawn (an end outside the image) still moves the phase.
TEST(DashedPixelLine, ASegmentOutsideTheImageMovesThePhase) {
  platform::Bitmap bitmap(40, 40);
  Dash dash{kHiddenLineDashes, 0};
  DrawDashedPixelLine(bitmap, {-3, 5}, {0, 5}, kRed, dash);
  EXPECT_TRUE(Painted(bitmap).empty());
  EXPECT_DOUBLE_EQ(dash.phase, 3);
}

// The record keeps each segment's pattern and phase at its start, and the
// phase runs on by the exact length, which the rounded pixels only
// approximate; a solid line keeps no pattern.
TEST(DashedPixelLine, TheRecordKeepsThePatternAndThePhaseOfEachSegment) {
  platform::Bitmap bitmap(40, 40);
  platform::DrawingRecord record;
  record.Clear(40, 40, platform::kWhite);
  Dash dash{kHiddenLineDashes, 0};
  DrawDashedPixelLine(bitmap, record, {1, 1}, {4, 1}, {1.2, 1.0}, {4.4, 1.0}, kRed, dash);
  DrawDashedPixelLine(bitmap, record, {4, 1}, {9, 1}, {4.4, 1.0}, {8.6, 1.0}, kRed, dash);
  DrawPixelLine(bitmap, record, {1, 3}, {9, 3}, {1, 3}, {9, 3}, kRed);
  const auto& items = record.Items();
  ASSERT_EQ(items.size(), 4u);  // the clearing fill and three lines
  EXPECT_EQ(items[1].dash, (Dash{kHiddenLineDashes, 0}));
  EXPECT_EQ(items[2].dash.pattern, kHiddenLineDashes);
  EXPECT_DOUBLE_EQ(items[2].dash.phase, 3.2);
  EXPECT_DOUBLE_EQ(dash.phase, 7.4);
  EXPECT_TRUE(items[3].dash.Solid());
  EXPECT_TRUE(items[3].endPixel);
}

}  // namespace
}  // namespace view3d
