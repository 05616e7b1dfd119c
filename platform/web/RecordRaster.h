// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drawing record painted into a bitmap at a scale, without smoothing,
// as the desktop paints a zoomed view (platform/RecordPainter.h): pixel
// (i, j) of the picture is the square from (i, j) to (i + 1, j + 1), so an
// exact point p lands at (p + 0.5) * scale; consecutive lines of one style
// become a polyline with bevel joins, square ends where the raster line sets
// its end pixel, flat ends at dashes; a device pixel is set when its centre
// lies inside what is painted, and a pen is at least one device pixel wide.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/core/DrawingRecord.h"
#include "platform/core/PixelBox.h"

namespace platform {

// What a record is made of for a painter: fills, texts, and polylines of
// consecutive lines of one style (`style` is the first of them), in drawing
// order; points are where the exact points land at the scale.
class RecordShapes {
 public:
  virtual ~RecordShapes() = default;
  virtual void Fill(const DrawingItem& item) = 0;
  virtual void Text(const DrawingItem& item) = 0;
  virtual void Polyline(const DrawingItem& style, const std::vector<PointF>& points) = 0;
};
// Hands the live items from index `first` on to `shapes`, lines joined.
void WalkRecord(const DrawingRecord& record, double scale, RecordShapes& shapes,
                std::size_t first = 0);

// Draws a text with its top-left corner at (x, y) of the bitmap, its font
// scaled by `scale`.
using ScaledTextRenderer = std::function<void(Bitmap& bitmap, int x, int y, std::string_view text,
                                              Rgb font, Rgb background, double scale)>;

// Paints the live items from index `first` on into `out`, which covers the
// record at `scale` (its size the record's times the scale, rounded); gives
// the box of the pixels it may have set (a text's: the whole bitmap).
PixelBox RasterRecord(const DrawingRecord& record, double scale, Bitmap& out,
                  const ScaledTextRenderer& text, std::size_t first = 0);

}  // namespace platform
