// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test helpers: the pixels of a bitmap that are not white, as a sorted list.

#include <algorithm>
#include <ostream>
#include <tuple>
#include <vector>

#include "platform/core/Bitmap.h"
#include "view3d/core/PixelLine.h"

namespace view3d::test {

inline std::vector<PixelPoint> Painted(const platform::Bitmap& bitmap) {
  std::vector<PixelPoint> pixels;
  for (int row = 0; row < bitmap.Height(); ++row)
    for (int column = 0; column < bitmap.Width(); ++column)
      if (bitmap.Pixel(column, row) != platform::kWhite) pixels.push_back({column, row});
  return pixels;
}

inline std::vector<PixelPoint> Sorted(std::vector<PixelPoint> pixels) {
  std::sort(pixels.begin(), pixels.end(), [](const PixelPoint& a, const PixelPoint& b) {
    return std::tie(a.y, a.x) < std::tie(b.y, b.x);
  });
  return pixels;
}

}  // namespace view3d::test

namespace view3d {
// Lets GoogleTest print pixel lists.
inline std::ostream& operator<<(std::ostream& out, const PixelPoint& p) {
  return out << '(' << p.x << ", " << p.y << ')';
}
}  // namespace view3d
