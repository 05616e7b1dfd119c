#include "Bitmap.h"

#include <algorithm>

namespace platform {

void Bitmap::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  stride_ = (static_cast<std::size_t>(width_) * 3 + 3) / 4 * 4;
  bytes_.assign(stride_ * static_cast<std::size_t>(height_), 255);
}

void Bitmap::Fill(Rgb c) {
  for (int row = 0; row < height_; ++row) {
    std::uint8_t* p = ScanLine(row);
    for (int column = 0; column < width_; ++column, p += 3) {
      p[0] = c.b;
      p[1] = c.g;
      p[2] = c.r;
    }
  }
}

}  // namespace platform
