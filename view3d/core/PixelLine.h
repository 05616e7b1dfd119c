// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The raster line of both view windows: both end pixels set, the nine cases
// of the integer rasteriser, nothing drawn when an end lies outside the image.

#include <cstdint>

#include "platform/core/Bitmap.h"
#include "platform/core/DrawingRecord.h"

namespace view3d {

struct PixelPoint {
  std::int32_t x = 0;  // column
  std::int32_t y = 0;  // row
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

void DrawPixelLine(platform::Bitmap& bitmap, PixelPoint p1, PixelPoint p2, platform::Rgb colour);
// The same, also written into the record as the line between the exact
// points that p1 and p2 are rounded from (only when the bitmap gets it).
void DrawPixelLine(platform::Bitmap& bitmap, platform::DrawingRecord& record, PixelPoint p1,
                   PixelPoint p2, platform::PointF exact1, platform::PointF exact2,
                   platform::Rgb colour);

}  // namespace view3d
