// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The print style "Black lines": every line of the record black and wide
// enough, dashes and places kept, the background's erasures as they were.

#include "PrintStyle.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// One record holds a line for each case of the width and colour rule, then a fill and a text; the
// checks below find them by their position.
TEST(PrintStyle, EveryLineIsBlackAndWideWithItsDashesAndPlace) {
  DrawingRecord record;
  record.Clear(40, 30, kWhite);
  const std::int32_t a[2] = {2, 3}, b[2] = {30, 20}, c[2] = {5, 25};
  record.Line({2.25, 3.5}, {30, 20}, a, b, {255, 0, 0}, 1, PenMode::Copy, true);
  Dash dash;
  dash.phase = 3;
  // Already wider than the minimum of 2, this line must stay 3 wide, while its NotXor mode must
  // come out as Copy.
  record.Line({30, 20}, {5, 25}, b, c, {0, 0, 200}, 3, PenMode::NotXor, false, dash);
  record.Line({2, 3}, {5, 25}, a, c, kWhite, 1, PenMode::Copy, false);  // an erasure
  record.Fill(1, 1, 4, 4, {0, 160, 0});
  record.Text(7, 8, "A'", {255, 0, 0}, kWhite);

  const DrawingRecord black = InBlackLines(record, 2);
  // Equal counts show that the background's fill is not added a second time beside the one from
  // Clear.
  ASSERT_EQ(black.Items().size(), record.Items().size());
  EXPECT_EQ(black.Background(), std::optional<Rgb>(kWhite));
  const auto& items = black.Items();
  // Expected results in drawing order: widened from 1 to 2, left at 3, and the erasure untouched.
  const struct {
    Rgb colour;
    int width;
  } lines[] = {{{0, 0, 0}, 2}, {{0, 0, 0}, 3}, {kWhite, 1}};
  for (int k = 0; k < 3; ++k) {
    // Item 0 is the background's fill, so the three lines are items 1 to 3.
    const DrawingItem& line = items[1 + k];
    const DrawingItem& was = record.Items()[1 + k];
    EXPECT_EQ(line.kind, ItemKind::Line);
    EXPECT_EQ(line.colour, lines[k].colour) << k;
    EXPECT_EQ(line.width, lines[k].width) << k;
    EXPECT_EQ(line.mode, PenMode::Copy);
    EXPECT_EQ(line.from, was.from);
    EXPECT_EQ(line.to, was.to);
    EXPECT_EQ(line.endPixel, was.endPixel);
    EXPECT_EQ(line.dash.phase, was.dash.phase);
  }
  EXPECT_EQ(items[4].kind, ItemKind::Fill);
  EXPECT_EQ(items[4].colour, (Rgb{0, 160, 0}));
  EXPECT_EQ(items[5].text, "A'");
  EXPECT_EQ(items[5].colour, (Rgb{0, 0, 0}));
}

TEST(PrintStyle, TheWidthPrintsAtAboutAThirdOfAMillimetreOnA4) {
  // 750 x 500 gives 0.35 * 750 / 180 = 1.46, which rounds down to 1, and 3000 x 3000 gives 5.83,
  // which rounds up to 6. The zero width takes the early return.
  const struct {
    int width, height, pen;
  } cases[] = {{500, 500, 1}, {750, 500, 1}, {1500, 1000, 3}, {3000, 3000, 6}, {0, 10, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(PrintLineWidth(c.width, c.height), c.pen) << c.width << 'x' << c.height;
}

}  // namespace
}  // namespace platform
