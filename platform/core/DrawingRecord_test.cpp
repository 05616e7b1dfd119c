// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing record: what the canvas writes into it, how fills and not-xor
// erasures keep it bounded, the epoch that tells readers to start again, and
// the boxes of what was drawn since a reader last looked.

#include "platform/core/DrawingRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

#include "platform/core/Canvas.h"
#include "tests/support/Colours.h"
#include "tests/support/PixelBoxPrint.h"

namespace platform {

namespace {

constexpr Rgb kBlue{0, 0, 200};
using test_support::kRed;

std::vector<const DrawingItem*> Live(const DrawingRecord& record) {
  std::vector<const DrawingItem*> live;
  for (const DrawingItem& item : record.Items())
    if (!item.erased) live.push_back(&item);
  return live;
}

struct Recorded : testing::Test {
  Recorded() {
    record.Clear(100, 80, kWhite);
    canvas.SetRecord(&record);
  }
  Bitmap bitmap{100, 80};
  DrawingRecord record;
  Canvas canvas{bitmap};
};

TEST_F(Recorded, CanvasLinesKeepTheExactPointsAndTheirPixels) {
  canvas.SetPenColor(kRed);
  canvas.SetPenWidth(2);
  canvas.MoveTo(10, 20, 10.4, 19.7);
  canvas.LineTo(30, 20, 29.6, 20.2);
  canvas.LineTo(30, 20, 30.1, 20.3);  // no pixels: not recorded
  canvas.LineTo(30, 40);
  const auto live = Live(record);
  ASSERT_EQ(live.size(), 3u);  // the white fill of Clear, two lines
  EXPECT_EQ(live[0]->kind, ItemKind::Fill);
  const DrawingItem& first = *live[1];
  EXPECT_EQ(first.from, (PointF{10.4, 19.7}));
  EXPECT_EQ(first.to, (PointF{29.6, 20.2}));
  EXPECT_EQ((std::array{first.pixels[0], first.pixels[1], first.pixels[2], first.pixels[3]}),
            (std::array{10, 20, 30, 20}));
  EXPECT_EQ(first.colour, kRed);
  EXPECT_EQ(first.width, 2);
  EXPECT_FALSE(first.endPixel);
  // The pen kept the exact point of the empty line.
  EXPECT_EQ(live[2]->from, (PointF{30.1, 20.3}));
  EXPECT_EQ(live[2]->to, (PointF{30, 40}));
}

TEST_F(Recorded, AFillOfTheWholeImageDropsWhatCameBefore) {
  canvas.MoveTo(0, 0);
  canvas.LineTo(50, 50);
  canvas.TextOut(5, 6, "*10");
  canvas.SetBrushColor(kBlue);
  canvas.Rectangle(10, 10, 20, 20);  // a part: kept, with its outline
  const std::uint64_t before = record.Epoch();
  ASSERT_EQ(Live(record).size(), 8u);
  EXPECT_EQ(Live(record)[2]->text, "*10");
  EXPECT_EQ(Live(record)[2]->background, kWhite);
  canvas.SetPenColor(kRed);
  canvas.SetBrushColor(kRed);
  canvas.Rectangle(0, 0, 100, 80);
  const auto live = Live(record);
  ASSERT_EQ(live.size(), 5u);  // the fill and its outline
  EXPECT_EQ(live[0]->kind, ItemKind::Fill);
  EXPECT_EQ(live[0]->colour, kRed);
  EXPECT_EQ(live[0]->to, (PointF{100, 80}));
  EXPECT_GT(record.Epoch(), before);
}

// A box drawn in copy mode, erased by a not-xor twin, drawn back in not-xor,
// then moved: each step erases the last position, every eighth one stays.
TEST_F(Recorded, NotXorTwinsCancelAndTheAnimationStaysBounded) {
  auto box = [&](int shift) {
    canvas.MoveTo(10 + shift, 10);
    canvas.LineTo(30 + shift, 10);
    canvas.LineTo(30 + shift, 30);
    canvas.LineTo(10 + shift, 30);
    canvas.LineTo(10 + shift, 10);
  };
  canvas.SetPenColor(kBlue);
  box(0);
  canvas.SetPenMode(PenMode::NotXor);
  box(0);
  EXPECT_EQ(Live(record).size(), 1u);  // only the background
  box(0);
  const std::uint64_t epoch = record.Epoch();
  std::array<int, 50> drawn{};  // each position's draws in not-xor, modulo 2
  drawn[0] = 1;
  for (int step = 1; step <= 1000; ++step) {
    if (step % 8 != 0) {  // the last position, once more
      box((step - 1) % 50);
      drawn[(step - 1) % 50] ^= 1;
    }
    box(step % 50);
    drawn[step % 50] ^= 1;
    // What is recorded never grows much beyond what is live.
    ASSERT_LE(record.Items().size(), 2 * record.LiveCount() + 70);
  }
  EXPECT_GT(record.Epoch(), epoch);
  // Traces at the same place cancel in pairs too, as their pixels do.
  int expected = 0;
  for (int d : drawn) expected += d;
  EXPECT_EQ(expected, 26);  // 25 places of traces and the last position
  EXPECT_EQ(Live(record).size(), 1u + 4u * expected);
}

// The step motions erase a box by drawing it in white with the copying pen.
TEST_F(Recorded, ACopyLineOverTheSamePixelsHidesTheEarlierOne) {
  canvas.SetPenColor(kBlue);
  canvas.MoveTo(10, 10, 10.2, 9.8);
  canvas.LineTo(40, 30, 39.7, 30.1);
  canvas.SetPenColor(kWhite);
  canvas.MoveTo(10, 10, 9.9, 10.3);
  canvas.LineTo(40, 30, 40.4, 29.6);
  canvas.SetPenWidth(2);  // other pixels: both stay
  canvas.MoveTo(10, 10);
  canvas.LineTo(40, 30);
  const auto live = Live(record);
  ASSERT_EQ(live.size(), 3u);
  EXPECT_EQ(live[1]->colour, kWhite);
  EXPECT_EQ(live[2]->width, 2);
}

TEST(DrawingRecordFill, PartsOutsideTheImageAreCut) {
  DrawingRecord record;
  record.Clear(10, 10, kWhite);
  record.Fill(-5, 8, 4, 20, kRed);
  record.Fill(12, 0, 20, 5, kRed);  // wholly outside: nothing
  ASSERT_EQ(record.LiveCount(), 2u);
  EXPECT_EQ(record.Items()[1].from, (PointF{0, 8}));
  EXPECT_EQ(record.Items()[1].to, (PointF{4, 10}));
  record.Fill(-1, -1, 11, 11, kBlue);
  EXPECT_EQ(record.LiveCount(), 1u);
  EXPECT_EQ(record.Items()[0].colour, kBlue);
}

// The box of the pixels that differ from white.
PixelBox DrawnBox(const Bitmap& bitmap) {
  PixelBox box{bitmap.Width(), bitmap.Height(), 0, 0};
  for (int row = 0; row < bitmap.Height(); ++row)
    for (int column = 0; column < bitmap.Width(); ++column)
      if (!(bitmap.Pixel(column, row) == kWhite)) {
        box.left = std::min(box.left, column);
        box.top = std::min(box.top, row);
        box.right = std::max(box.right, column + 1);
        box.bottom = std::max(box.bottom, row + 1);
      }
  return box;
}

bool Contains(const PixelBox& outer, const PixelBox& inner) {
  return inner.Empty() || (outer.left <= inner.left && outer.top <= inner.top &&
                           inner.right <= outer.right && inner.bottom <= outer.bottom);
}

// The box of a line holds every pixel its pen set, for each pen width and
// direction and where the line leaves the image; within the image it is at
// most the end pixel that the canvas leaves unset larger on each side.
TEST(DrawingRecordBounds, TheBoxOfALineHoldsThePixelsItSet) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case lines[] = {{10, 20, 30, 25},  {30, 25, 10, 20},  {15, 5, 16, 40}, {40, 30, 5, 30},
                        {-20, 10, 20, 50}, {50, 70, 130, 95}, {3, 3, 4, 4}};
  for (int width = 1; width <= 4; ++width)
    for (const Case& c : lines) {
      SCOPED_TRACE(testing::Message() << "width " << width << " from " << c.x1 << "," << c.y1
                                      << " to " << c.x2 << "," << c.y2);
      Bitmap bitmap(100, 80);
      DrawingRecord record;
      record.Clear(100, 80, kWhite);
      Canvas canvas(bitmap);
      canvas.SetRecord(&record);
      canvas.SetPenWidth(width);
      canvas.MoveTo(c.x1, c.y1);
      const RecordMark mark = record.Mark();
      canvas.LineTo(c.x2, c.y2);
      const auto boxes = record.ChangedSince(mark);
      ASSERT_TRUE(boxes.has_value());
      ASSERT_EQ(boxes->size(), 1u);
      const PixelBox box = boxes->front();
      const PixelBox drawn = DrawnBox(bitmap);
      EXPECT_TRUE(Contains(box, drawn));
      EXPECT_TRUE(Contains({0, 0, 100, 80}, box));
      const bool inside = std::min({c.x1, c.y1, c.x2, c.y2}) >= 0 && std::max(c.x1, c.x2) < 100 &&
                          std::max(c.y1, c.y2) < 80;
      if (inside) {
        EXPECT_TRUE(
            Contains({drawn.left - 1, drawn.top - 1, drawn.right + 1, drawn.bottom + 1}, box));
      }
    }
}

TEST(DrawingRecordBounds, FillsRasterLinesAndTexts) {
  DrawingRecord record;
  record.Clear(100, 80, kWhite);
  EXPECT_EQ(record.BoundsSince(0), (std::vector<PixelBox>{{0, 0, 100, 80}}));
  const std::int32_t a[2] = {10, 20}, b[2] = {30, 25};
  record.Line({}, {}, a, b, kRed, 1, PenMode::Copy, true);  // the raster line sets both ends
  record.Fill(-5, 70, 20, 90, kBlue);
  EXPECT_EQ(record.BoundsSince(1), (std::vector<PixelBox>{{10, 20, 31, 26}, {0, 70, 20, 80}}));
  record.Text(40, 40, "*10", kRed, kWhite);  // its size is the platform's: the whole image
  EXPECT_EQ(record.BoundsSince(3), (std::vector<PixelBox>{{0, 0, 100, 80}}));
  EXPECT_TRUE(record.BoundsSince(4).empty());
}

// Consecutive boxes are joined while the join covers at most the slack more
// than the two: the segments of a curve become a few boxes along it.
TEST(DrawingRecordBounds, NeighbouringBoxesAreJoinedWithinTheSlack) {
  DrawingRecord record;
  record.Clear(200, 200, kWhite);
  auto line = [&](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const std::int32_t a[2] = {x1, y1}, b[2] = {x2, y2};
    record.Line({}, {}, a, b, kRed, 1, PenMode::Copy, true);
  };
  line(10, 10, 20, 10);  // 11 x 1
  line(20, 10, 20, 20);  // 1 x 11, sharing a pixel: the join 11 x 11 covers 99 more
  line(150, 150, 160, 160);
  EXPECT_EQ(record.BoundsSince(1),
            (std::vector<PixelBox>{{10, 10, 21, 11}, {20, 10, 21, 21}, {150, 150, 161, 161}}));
  EXPECT_EQ(record.BoundsSince(1, 99),
            (std::vector<PixelBox>{{10, 10, 21, 21}, {150, 150, 161, 161}}));
  line(10, 10, 20, 20);  // inside the join: joined whatever the slack
  line(11, 11, 19, 19);
  EXPECT_EQ(record.BoundsSince(4), (std::vector<PixelBox>{{10, 10, 21, 21}}));
  EXPECT_EQ(record.BoundsSince(0, 1'000'000), (std::vector<PixelBox>{{0, 0, 200, 200}}));
}

// A reader's mark: what came since it, until items go or move.
TEST_F(Recorded, WhatChangedSinceAMark) {
  canvas.SetPenColor(kBlue);
  canvas.MoveTo(10, 10);
  canvas.LineTo(20, 10);
  RecordMark mark = record.Mark();
  EXPECT_EQ(record.ChangedSince(mark), std::vector<PixelBox>{});
  canvas.LineTo(20, 30);
  EXPECT_EQ(record.ChangedSince(mark), (std::vector<PixelBox>{{20, 10, 21, 31}}));
  canvas.SetPenColor(kRed);
  canvas.MoveTo(10, 10);
  canvas.LineTo(20, 10);  // hides the first line: the change lies within its own box
  EXPECT_EQ(record.ChangedSince(mark), (std::vector<PixelBox>{{20, 10, 21, 31}, {10, 10, 21, 11}}));
  mark = record.Mark();
  canvas.SetPenMode(PenMode::NotXor);
  canvas.SetPenColor(kRed);
  canvas.MoveTo(10, 10);
  canvas.LineTo(20, 10);  // cancels the red line: its pixels change, and no item is added
  EXPECT_EQ(record.ChangedSince(mark), std::nullopt);
  EXPECT_EQ(record.Background(), std::nullopt);  // the record no longer holds every change
  mark = record.Mark();
  canvas.SetPenMode(PenMode::Copy);
  canvas.SetBrushColor(kBlue);
  canvas.Rectangle(0, 0, 100, 80);  // a new image
  EXPECT_EQ(record.ChangedSince(mark), std::nullopt);
  EXPECT_EQ(record.Background(), kBlue);  // then its outline
  EXPECT_EQ(
      record.BoundsSince(1),
      (std::vector<PixelBox>{{0, 0, 100, 1}, {99, 0, 100, 80}, {0, 79, 100, 80}, {0, 0, 1, 80}}));
  mark = record.Mark();
  for (int k = 0; k < 70; ++k) {  // each hides the one before; the hidden ones go at last
    canvas.MoveTo(10, 10);
    canvas.LineTo(20, 10);
  }
  EXPECT_EQ(record.ChangedSince(mark), std::nullopt);
  EXPECT_EQ(record.Background(), std::nullopt);
  mark = record.Mark();
  ++mark.items;  // a mark of another record
  EXPECT_EQ(record.ChangedSince(mark), std::nullopt);
}

}  // namespace
}  // namespace platform
