#pragma once
// The raster line of both view windows: both end pixels set, the nine cases
// of the integer rasteriser, nothing drawn when an end lies outside the image.

#include <cstdint>

#include "platform/core/Bitmap.h"

namespace view3d {

struct PixelPoint {
  std::int32_t x = 0;  // column
  std::int32_t y = 0;  // row
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

void DrawPixelLine(platform::Bitmap& bitmap, PixelPoint p1, PixelPoint p2, platform::Rgb colour);

}  // namespace view3d
