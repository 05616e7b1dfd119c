// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Boxes in a plane, binned into a grid of cells over their extent, to find
// quickly the few boxes that may meet a given one: the pictures of many
// triangles against the picture of one segment.

#include <algorithm>
#include <span>
#include <vector>

namespace view3d {

struct PlaneBox {
  double left = 0, bottom = 0, right = 0, top = 0;
  bool Meets(const PlaneBox& other) const {
    return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
  }
};

class PictureGrid {
 public:
  // About one cell per box, the cells as square as the extent allows.
  explicit PictureGrid(std::span<const PlaneBox> boxes);
  // Calls found(number) for each box that meets `box`, once.
  template <class Found>
  void Find(const PlaneBox& box, Found&& found) const;

 private:
  int CellX(double x) const;
  int CellY(double y) const;

  PlaneBox extent_;
  int columns_ = 1, rows_ = 1;
  double cellWidth_ = 1, cellHeight_ = 1;
  // A box in one of its cells, with the first cell it covers (a box that
  // meets the one looked for is reported only from the first cell of the
  // two's common part, so only once).
  struct Entry {
    PlaneBox box;
    int number;
    int firstX, firstY;
  };
  std::vector<int> cellStart_;  // cell c holds entries_[cellStart_[c] .. cellStart_[c + 1])
  std::vector<Entry> entries_;
};

template <class Found>
void PictureGrid::Find(const PlaneBox& box, Found&& found) const {
  if (entries_.empty() || !box.Meets(extent_)) return;
  const int left = CellX(box.left), bottom = CellY(box.bottom);
  const int right = CellX(box.right), top = CellY(box.top);
  for (int y = bottom; y <= top; ++y)
    for (int x = left; x <= right; ++x) {
      const int c = y * columns_ + x;
      for (int k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
        const Entry& entry = entries_[k];
        if (entry.box.Meets(box) && x == std::max(entry.firstX, left) &&
            y == std::max(entry.firstY, bottom))
          found(entry.number);
      }
    }
}

}  // namespace view3d
