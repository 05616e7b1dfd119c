// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bitmap.h"

#include <algorithm>
#include <cstring>

namespace platform {

void Bitmap::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  stride_ = (static_cast<std::size_t>(width_) * 3 + 3) / 4 * 4;
  bytes_.assign(stride_ * static_cast<std::size_t>(height_), 255);
}

void Bitmap::Fill(Rgb c) {
  if (height_ == 0) return;
  // A grey (white above all) is one byte throughout; any other colour fills
  // the first row pixel by pixel and copies it down.
  if (c.r == c.g && c.g == c.b) {
    std::memset(bytes_.data(), c.r, bytes_.size());
    return;
  }
  std::uint8_t* first = ScanLine(0);
  for (int column = 0; column < width_; ++column) {
    first[3 * column] = c.b;
    first[3 * column + 1] = c.g;
    first[3 * column + 2] = c.r;
  }
  for (int row = 1; row < height_; ++row)
    std::memcpy(ScanLine(row), first, 3 * static_cast<std::size_t>(width_));
}

}  // namespace platform
