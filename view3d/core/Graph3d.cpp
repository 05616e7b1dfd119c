// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The raster side of the view window: bitmap, background, world window and
// the raster line into the bitmap.

#include "Graph3d.h"

#include <algorithm>

namespace view3d {

Graph3d::Graph3d() {
  canvas_.SetRecord(&record_);
}

void Graph3d::SetImageSize(int w, int h) {
  bitmap_.Resize(w, h);
  record_.Clear(w, h, platform::kWhite);
}

void Graph3d::FillBackground(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  bitmap_.Fill({r, g, b});  // rows top to bottom, each left to right
  record_.Clear(bitmap_.Width(), bitmap_.Height(), {r, g, b});
}

void Graph3d::SetWorldWindow(const WorldRect& window) {
  window_ = window;
  world_.Set(window, bitmap_.Width(), bitmap_.Height());
}

void Graph3d::DrawPixelLine(PixelPoint p1, PixelPoint p2, std::uint8_t r, std::uint8_t g,
                            std::uint8_t b) {
  view3d::DrawPixelLine(bitmap_, record_, p1, p2, {double(p1.x), double(p1.y)},
                        {double(p2.x), double(p2.y)}, {r, g, b});
}

void Graph3d::Track(const PlanePoint& p) const {
  if (!extent_) extent_ = FigureExtent{p.x, p.x, p.y, p.y};
  extent_->left = std::min(extent_->left, p.x);
  extent_->right = std::max(extent_->right, p.x);
  extent_->bottom = std::min(extent_->bottom, p.y);
  extent_->top = std::max(extent_->top, p.y);
}

}  // namespace view3d
