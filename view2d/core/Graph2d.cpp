// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pixel side of the 2-D view window: bitmap, world window, the shared
// raster line, segments, triangles and the cross mark.

#include "Graph2d.h"

#include <algorithm>

namespace view2d {

// The world mapping keeps the scale of the old size, so SetWorldWindow has to be called again
// after a resize.
void Graph2d::SetImageSize(int w, int h) {
  bitmap_.Resize(w, h);
  record_.Clear(w, h, platform::kWhite);
}

void Graph2d::SetWorldWindow(const view3d::WorldRect& window) {
  window_ = window;
  world_.Set(window, bitmap_.Width(), bitmap_.Height());
}

// The ends are already whole pixels, so the record gets the same positions as the bitmap, and the
// extent is not touched.
void Graph2d::DrawPixelLine(PixelPoint p1, PixelPoint p2, std::uint8_t r, std::uint8_t g,
                            std::uint8_t b) {
  view3d::DrawPixelLine(bitmap_, record_, p1, p2, {double(p1.x), double(p1.y)},
                        {double(p2.x), double(p2.y)}, {r, g, b});
}

void Graph2d::DrawSegment2D(TPoint2D p, TPoint2D q, std::uint8_t r, std::uint8_t g,
                            std::uint8_t b) {
  // ToPixel also enters the point in a running extent; ToExact does not.
  const PixelPoint from = ToPixel(p);
  const PixelPoint to = ToPixel(q);
  view3d::DrawPixelLine(bitmap_, record_, from, to, ToExact(p), ToExact(q), {r, g, b});
}

void Graph2d::DrawTriangle(TPoint2D a, TPoint2D b, TPoint2D c, std::uint8_t red, std::uint8_t green,
                           std::uint8_t blue) {
  DrawSegment2D(a, b, red, green, blue);
  DrawSegment2D(b, c, red, green, blue);
  DrawSegment2D(c, a, red, green, blue);
}

void Graph2d::DrawCross(TPoint2D p, std::uint8_t arm, std::uint8_t r, std::uint8_t g,
                        std::uint8_t b) {
  // Converted without ToPixel, so a cross never widens the extent.
  const std::int32_t px = ToPixelX(p.x);
  const std::int32_t py = ToPixelY(p.y);
  // With arm 3 and a width of 500, px may run from 3 to 496, which keeps both arm ends within
  // columns 0 to 499.
  if (px < arm || px >= bitmap_.Width() - arm || py < arm || py >= bitmap_.Height() - arm) return;
  DrawPixelLine({px - arm, py}, {px + arm, py}, r, g, b);
  DrawPixelLine({px, py - arm}, {px, py + arm}, r, g, b);
}

// Needs extent_ to hold a value, which ToPixel checks first.
void Graph2d::Track(const TPoint2D& p) const {
  // The first point sets all four edges; otherwise the initial values would count as a drawn
  // point.
  if (!tracked_) *extent_ = {p.x, p.x, p.y, p.y};
  tracked_ = true;
  extent_->left = std::min(extent_->left, p.x);
  extent_->right = std::max(extent_->right, p.x);
  extent_->bottom = std::min(extent_->bottom, p.y);
  extent_->top = std::max(extent_->top, p.y);
}

}  // namespace view2d
