// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dashed canvas lines: the pattern along the line, the phase running on
// along a polyline, and what the drawing record keeps of it.

#include "platform/core/Dash.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/DrawingRecord.h"
#include "tests/support/Colours.h"

namespace platform {
namespace {

using test_support::kRed;

// Columns of the non-white pixels of one row.
std::vector<int> Columns(const Bitmap& bitmap, int row) {
  std::vector<int> columns;
  for (int c = 0; c < bitmap.Width(); ++c)
    if (!(bitmap.Pixel(c, row) == kWhite)) columns.push_back(c);
  return columns;
}

bool SameBytes(const Bitmap& a, const Bitmap& b) {
  for (int r = 0; r < a.Height(); ++r)
    for (int c = 0; c < a.Width(); ++c)
      if (!(a.Pixel(c, r) == b.Pixel(c, r))) return false;
  return true;
}

TEST(Dash, PatternAndPhase) {
  Dash dash{kHiddenLineDashes, 0};
  EXPECT_TRUE(dash.SetAt(0));
  EXPECT_TRUE(dash.SetAt(5.9));
  EXPECT_FALSE(dash.SetAt(6));
  EXPECT_FALSE(dash.SetAt(9.9));
  EXPECT_TRUE(dash.SetAt(10));
  dash.Advance(27.5);
  EXPECT_DOUBLE_EQ(dash.phase, 7.5);
  dash.Advance(-8.5);  // back: stays within one period
  EXPECT_DOUBLE_EQ(dash.phase, 9);
  const Dash solid;
  EXPECT_TRUE(solid.Solid());
  EXPECT_TRUE(solid.SetAt(7));
}

TEST(DashedCanvasLine, SetsSixLeavesFourAndLeavesOutTheEndPixel) {
  Bitmap bitmap(40, 10);
  Canvas canvas(bitmap);
  canvas.SetPenColor(kRed);
  canvas.SetDashPattern(kHiddenLineDashes);
  canvas.MoveTo(0, 2);
  canvas.LineTo(26, 2);
  EXPECT_EQ(Columns(bitmap, 2),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25}));
  // From right to left the pattern starts at the right.
  canvas.MoveTo(26, 5);
  canvas.LineTo(9, 5);
  EXPECT_EQ(Columns(bitmap, 5), (std::vector<int>{11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26}));
}

// A polyline of short pieces is dashed as one long line; a MoveTo starts the
// pattern afresh, and solid lines are the lines drawn before dashes existed.
TEST(DashedCanvasLine, APolylineContinuesThePhaseAndMoveToRestartsIt) {
  Bitmap pieces(40, 10), whole(40, 10);
  Canvas a(pieces), b(whole);
  for (Canvas* canvas : {&a, &b}) canvas->SetDashPattern(kHiddenLineDashes);
  a.MoveTo(1, 1);
  for (int x = 4; x <= 37; x += 3) a.LineTo(x, 1);
  b.MoveTo(1, 1);
  b.LineTo(37, 1);
  EXPECT_TRUE(SameBytes(pieces, whole));
  EXPECT_DOUBLE_EQ(a.DashPhase(), 6);

  a.MoveTo(1, 3);
  EXPECT_EQ(a.DashPhase(), 0);
  a.LineTo(10, 3);
  EXPECT_EQ(Columns(pieces, 3), (std::vector<int>{1, 2, 3, 4, 5, 6}));

  Bitmap solid(40, 10), plain(40, 10);
  Canvas c(solid), d(plain);
  c.SetDashPattern(kHiddenLineDashes);
  c.SetDashPattern(kSolidLine);
  for (Canvas* canvas : {&c, &d}) {
    canvas->MoveTo(2, 9);
    canvas->LineTo(37, 0);
  }
  EXPECT_TRUE(SameBytes(solid, plain));
}

// The pieces of a slanted polyline advance the phase by their exact length,
// not by the rounded pixels.
TEST(DashedCanvasLine, ThePhaseRunsOnByTheExactLength) {
  Bitmap bitmap(40, 40);
  Canvas canvas(bitmap);
  canvas.SetDashPattern(kHiddenLineDashes);
  canvas.MoveTo(0, 0, 0.3, 0.2);
  canvas.LineTo(3, 4, 3.3, 4.2);  // length 5
  EXPECT_DOUBLE_EQ(canvas.DashPhase(), 5);
  canvas.LineTo(9, 12, 9.3, 12.2);  // length 10
  EXPECT_DOUBLE_EQ(canvas.DashPhase(), 5);
}

TEST(DashedCanvasLine, ARectangleLeavesThePensPhase) {
  Bitmap bitmap(40, 40);
  Canvas canvas(bitmap);
  canvas.SetDashPattern(kHiddenLineDashes);
  canvas.MoveTo(0, 0);
  canvas.LineTo(3, 0);
  canvas.Rectangle(10, 10, 20, 20);
  EXPECT_DOUBLE_EQ(canvas.DashPhase(), 3);
}

struct DashRecord : testing::Test {
  DashRecord() {
    record.Clear(40, 10, kWhite);
    canvas.SetRecord(&record);
    canvas.SetPenColor(kRed);
  }
  std::vector<const DrawingItem*> Live() const {
    std::vector<const DrawingItem*> live;
    for (const DrawingItem& item : record.Items())
      if (!item.erased && item.kind == ItemKind::Line) live.push_back(&item);
    return live;
  }
  Bitmap bitmap{40, 10};
  DrawingRecord record;
  Canvas canvas{bitmap};
};

TEST_F(DashRecord, EachLineKeepsThePatternAndItsPhaseAtItsStart) {
  canvas.SetDashPattern(kHiddenLineDashes);
  canvas.MoveTo(0, 1);
  canvas.LineTo(7, 1);
  canvas.LineTo(12, 1);
  canvas.SetDashPattern(kSolidLine);
  canvas.LineTo(20, 1);
  const auto live = Live();
  ASSERT_EQ(live.size(), 3u);
  EXPECT_EQ(live[0]->dash, (Dash{kHiddenLineDashes, 0}));
  EXPECT_EQ(live[1]->dash, (Dash{kHiddenLineDashes, 7}));
  EXPECT_TRUE(live[2]->dash.Solid());
}

// Not-xor erasure cancels a dashed line only by the same dashes: a solid
// line over it sets other pixels, so both stay, as both stay in the bitmap.
TEST_F(DashRecord, ANotXorTwinCancelsOnlyWithTheSameDashes) {
  canvas.SetPenMode(PenMode::NotXor);
  canvas.SetDashPattern(kHiddenLineDashes);
  for (int k = 0; k < 2; ++k) {
    canvas.MoveTo(0, 1);
    canvas.LineTo(30, 1);
  }
  EXPECT_TRUE(Live().empty());
  EXPECT_TRUE(Columns(bitmap, 1).empty());

  canvas.MoveTo(0, 2);
  canvas.LineTo(30, 2);
  canvas.SetDashPattern(kSolidLine);
  canvas.MoveTo(0, 2);
  canvas.LineTo(30, 2);
  EXPECT_EQ(Live().size(), 2u);
  EXPECT_EQ(Columns(bitmap, 2), (std::vector<int>{6, 7, 8, 9, 16, 17, 18, 19, 26, 27, 28, 29}));
}

}  // namespace
}  // namespace platform
