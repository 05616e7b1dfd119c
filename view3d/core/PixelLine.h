// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The raster line of both view windows: both end pixels set, the nine cases
// of the integer rasteriser, nothing drawn when an end lies outside the image.

#include <cstdint>

#include "platform/core/Bitmap.h"
#include "platform/core/Dash.h"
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

// The dashed raster line: the pixels of the line from p1 to p2 that lie on a
// dash, the k-th of its n + 1 pixels from p1 (n the longer of |dx| and |dy|)
// lying at k/n of its length. `dash` comes in with the phase at p1 and goes
// out with the phase at p2, for the next segment of the polyline; it moves on
// also when the line is not drawn. The length is that of the line between
// the pixels, or in the variant with a record that of the exact line, so
// that the pattern runs on along the exact polyline that the record keeps.
void DrawDashedPixelLine(platform::Bitmap& bitmap, PixelPoint p1, PixelPoint p2,
                         platform::Rgb colour, platform::Dash& dash);
void DrawDashedPixelLine(platform::Bitmap& bitmap, platform::DrawingRecord& record, PixelPoint p1,
                         PixelPoint p2, platform::PointF exact1, platform::PointF exact2,
                         platform::Rgb colour, platform::Dash& dash);

}  // namespace view3d
