// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing record: what the canvas writes into it, how fills and not-xor
// erasures keep it bounded, and the epoch that tells readers to start again.

#include "platform/core/DrawingRecord.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/core/Canvas.h"

namespace platform {
namespace {

constexpr Rgb kBlue{0, 0, 200};
constexpr Rgb kRed{255, 0, 0};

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

}  // namespace
}  // namespace platform
