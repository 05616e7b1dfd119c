// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Overlapping boxes as the disjoint bands of a region: the same pixels, in
// the order and shape the platform's regions take.

#include "platform/core/PixelBox.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <vector>

#include "tests/support/PixelBoxPrint.h"

namespace platform {

namespace {

constexpr int kSize = 40;

std::vector<int> Cover(const std::vector<PixelBox>& boxes) {
  std::vector<int> cover(kSize * kSize, 0);
  for (const PixelBox& box : boxes)
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x) ++cover[static_cast<std::size_t>(y * kSize + x)];
  return cover;
}

TEST(Bands, ACrossBecomesThreeBands) {
  const std::vector<PixelBox> cross{{10, 0, 12, 10}, {0, 4, 20, 6}, {11, 2, 11, 30}};
  EXPECT_EQ(Bands(cross), (std::vector<PixelBox>{{10, 0, 12, 4}, {0, 4, 20, 6}, {10, 6, 12, 10}}));
  EXPECT_TRUE(Bands({}).empty());
  EXPECT_TRUE(Bands({{5, 5, 5, 9}}).empty());
}

// Random heaps of boxes, as the segments of curves give them.
TEST(Bands, TheSamePixelsInTheRegionsForm) {
  std::mt19937 random(23);
  std::uniform_int_distribution<int> at(0, kSize - 1), extent(0, 12);
  for (int round = 0; round < 300; ++round) {
    std::vector<PixelBox> boxes;
    const int count = 1 + round % 30;
    for (int k = 0; k < count; ++k) {
      const int left = at(random), top = at(random);
      boxes.push_back({left, top, std::min(left + extent(random), kSize),
                       std::min(top + extent(random), kSize)});
    }
    const std::vector<PixelBox> bands = Bands(boxes);
    SCOPED_TRACE(round);
    // Each pixel of the boxes once, and no other.
    std::vector<int> expected = Cover(boxes);
    for (int& c : expected) c = c > 0 ? 1 : 0;
    ASSERT_EQ(Cover(bands), expected);
    for (std::size_t k = 0; k < bands.size(); ++k) {
      ASSERT_FALSE(bands[k].Empty());
      if (k == 0) continue;
      const PixelBox& a = bands[k - 1];
      const PixelBox& b = bands[k];
      if (a.top == b.top) {  // one band: the same height, apart from left to right
        EXPECT_EQ(a.bottom, b.bottom);
        EXPECT_LT(a.right, b.left);
      } else {
        EXPECT_LE(a.bottom, b.top);
      }
    }
    // A band right below another differs from it in its spans.
    for (std::size_t k = 0; k < bands.size();) {
      std::size_t end = k;
      while (end < bands.size() && bands[end].top == bands[k].top) ++end;
      std::size_t next = end;
      while (next < bands.size() && bands[next].top == bands[end < bands.size() ? end : k].top)
        ++next;
      if (end < bands.size() && bands[end].top == bands[k].bottom && next - end == end - k) {
        bool same = true;
        for (std::size_t j = 0; j < end - k; ++j)
          same = same && bands[k + j].left == bands[end + j].left &&
                 bands[k + j].right == bands[end + j].right;
        EXPECT_FALSE(same);
      }
      k = end;
    }
  }
}

}  // namespace
}  // namespace platform
