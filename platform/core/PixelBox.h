// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Boxes of pixels, as a reader of the drawing record repaints them.

#include <vector>

namespace platform {

// A box of pixels, the right and bottom edges excluded.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return left >= right || top >= bottom; }
  long long Area() const {
    return Empty() ? 0 : static_cast<long long>(right - left) * (bottom - top);
  }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The pixels of the boxes, which may overlap, as boxes that do not: in
// bands from the top, each band's boxes of the same height, from the left
// and never touching one another; a band is as high as it can be while its
// boxes stay the same. This is the form the platform's regions take.
std::vector<PixelBox> Bands(const std::vector<PixelBox>& boxes);

}  // namespace platform
