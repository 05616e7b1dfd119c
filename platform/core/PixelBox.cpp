#include "PixelBox.h"

#include <algorithm>

namespace platform {

std::vector<PixelBox> Bands(const std::vector<PixelBox>& boxes) {
  std::vector<int> edges;
  for (const PixelBox& box : boxes)
    if (!box.Empty()) {
      edges.push_back(box.top);
      edges.push_back(box.bottom);
    }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  std::vector<PixelBox> bands;
  std::size_t previous = 0;  // where the band above starts in bands
  std::vector<PixelBox> row;
  for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
    const int top = edges[k], bottom = edges[k + 1];
    // The spans of the boxes across this band, joined where they overlap or touch.
    row.clear();
    for (const PixelBox& box : boxes)
      if (!box.Empty() && box.top <= top && box.bottom >= bottom)
        row.push_back({box.left, top, box.right, bottom});
    std::sort(row.begin(), row.end(),
              [](const PixelBox& a, const PixelBox& b) { return a.left < b.left; });
    std::size_t joined = 0;
    for (std::size_t j = 1; j < row.size(); ++j) {
      if (row[j].left <= row[joined].right)
        row[joined].right = std::max(row[joined].right, row[j].right);
      else
        row[++joined] = row[j];
    }
    if (!row.empty()) row.resize(joined + 1);
    // The same spans right below the band above: that band grows instead.
    const bool same = bands.size() - previous == row.size() && !row.empty() &&
                      bands.back().bottom == top &&
                      std::equal(row.begin(), row.end(), bands.begin() + previous,
                                 [](const PixelBox& a, const PixelBox& b) {
                                   return a.left == b.left && a.right == b.right;
                                 });
    if (same) {
      for (std::size_t j = previous; j < bands.size(); ++j) bands[j].bottom = bottom;
    } else if (!row.empty()) {
      previous = bands.size();
      bands.insert(bands.end(), row.begin(), row.end());
    }
  }
  return bands;
}

}  // namespace platform
