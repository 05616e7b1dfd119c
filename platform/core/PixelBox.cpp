// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PixelBox.h"

#include <algorithm>

namespace platform {

std::vector<PixelBox> Bands(const std::vector<PixelBox>& boxes) {
  // From the left, so that each band's spans come in order.
  std::vector<PixelBox> sorted;
  std::vector<int> edges;
  for (const PixelBox& box : boxes)
    if (!box.Empty()) {
      sorted.push_back(box);
      edges.push_back(box.top);
      edges.push_back(box.bottom);
    }
  std::sort(sorted.begin(), sorted.end(),
            [](const PixelBox& a, const PixelBox& b) { return a.left < b.left; });
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  std::vector<PixelBox> bands;
  std::size_t previous = 0;  // where the band above starts in bands
  for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
    const int top = edges[k], bottom = edges[k + 1];
    // The spans of the boxes across this band, joined where they overlap or touch.
    const std::size_t first = bands.size();
    for (const PixelBox& box : sorted) {
      if (box.top > top || box.bottom < bottom) continue;
      if (bands.size() > first && box.left <= bands.back().right)
        bands.back().right = std::max(bands.back().right, box.right);
      else
        bands.push_back({box.left, top, box.right, bottom});
    }
    const std::size_t count = bands.size() - first;
    if (count == 0) continue;
    // The same spans right below the band above: that band grows instead.
    const bool same = first - previous == count && first > 0 && bands[first - 1].bottom == top &&
                      std::equal(bands.begin() + first, bands.end(), bands.begin() + previous,
                                 [](const PixelBox& a, const PixelBox& b) {
                                   return a.left == b.left && a.right == b.right;
                                 });
    if (same) {
      bands.resize(first);
      for (std::size_t j = previous; j < first; ++j) bands[j].bottom = bottom;
    } else {
      previous = first;
    }
  }
  return bands;
}

}  // namespace platform
