// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureGrid.h"

#include <algorithm>
#include <cmath>

namespace view3d {

namespace {
constexpr double kMaxCells = 1 << 20;
constexpr double kCellsPerBox = 0.25;
}  // namespace

PictureGrid::PictureGrid(std::span<const PlaneBox> boxes) {
  // With no boxes the one default cell gets an empty range, and Find returns early because
  // entries_ stays empty.
  if (boxes.empty()) {
    cellStart_ = {0, 0};
    return;
  }
  extent_ = boxes.front();
  for (const PlaneBox& b : boxes) {
    extent_.left = std::min(extent_.left, b.left);
    extent_.bottom = std::min(extent_.bottom, b.bottom);
    extent_.right = std::max(extent_.right, b.right);
    extent_.top = std::max(extent_.top, b.top);
  }
  // Extents too large for a double (points near the largest doubles) get one
  // cell across.
  double width = extent_.right - extent_.left;
  double height = extent_.top - extent_.bottom;
  if (!std::isfinite(width)) width = 0;
  if (!std::isfinite(height)) height = 0;
  // A quarter of the box count, rounded up: 600 boxes ask for 150 cells. Over a square extent that
  // gives ceil(12.25) = 13 columns and ceil(150 / 13) = 12 rows, so 156 cells; rounding up can
  // exceed n a little.
  const double n =
      std::clamp(std::ceil(static_cast<double>(boxes.size()) * kCellsPerBox), 1.0, kMaxCells);
  if (width > 0 && height > 0) {
    columns_ = static_cast<int>(std::clamp(std::ceil(std::sqrt(n * (width / height))), 1.0, n));
    rows_ = static_cast<int>(std::clamp(std::ceil(n / columns_), 1.0, n));
  } else if (width > 0) {
    columns_ = static_cast<int>(n);
  } else if (height > 0) {
    rows_ = static_cast<int>(n);
  }
  // A flat extent has one cell across, and the size 1 keeps CellX and CellY from dividing by zero.
  cellWidth_ = width > 0 ? width / columns_ : 1;
  cellHeight_ = height > 0 ? height / rows_ : 1;

  // Count, then place: each box goes into every cell it covers.
  const std::size_t cells = static_cast<std::size_t>(columns_) * rows_;
  // Counts go one slot late, at c + 1, so that the running sum below turns them into starts:
  // counts 2, 0, 3 become 0, 2, 2, 5.
  cellStart_.assign(cells + 1, 0);
  // Each box's cells, from its first (bottom left) one.
  struct Span {
    int left, bottom, right, top;
  };
  std::vector<Span> spans;
  spans.reserve(boxes.size());
  for (const PlaneBox& b : boxes) {
    spans.push_back({CellX(b.left), CellY(b.bottom), CellX(b.right), CellY(b.top)});
    const Span& span = spans.back();
    for (int y = span.bottom; y <= span.top; ++y)
      for (int x = span.left; x <= span.right; ++x) ++cellStart_[y * columns_ + x + 1];
  }
  for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
  entries_.resize(cellStart_[cells]);
  // The next free slot of each cell; a copy, since cellStart_ must keep the starts for Find.
  std::vector<int> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
    const Span& span = spans[i];
    for (int y = span.bottom; y <= span.top; ++y)
      for (int x = span.left; x <= span.right; ++x)
        entries_[fill[y * columns_ + x]++] = {boxes[i], i, span.left, span.bottom};
  }
}

int PictureGrid::CellX(double x) const {
  // The right edge of the extent falls at columns_ and is clamped into the last cell, as is
  // anything beyond the extent. Clamping comes before the cast because converting an out-of-range
  // double to int is undefined.
  const double cell = std::floor((x - extent_.left) / cellWidth_);
  return static_cast<int>(std::clamp<double>(cell, 0, columns_ - 1));
}

int PictureGrid::CellY(double y) const {
  const double cell = std::floor((y - extent_.bottom) / cellHeight_);
  return static_cast<int>(std::clamp<double>(cell, 0, rows_ - 1));
}

}  // namespace view3d
