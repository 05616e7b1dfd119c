// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The state and drawing of the 2-D view window, without any window: the
// 24-bit bitmap and its canvas, the world window, the triangle fields, pixel
// drawing (the raster line shared with the 3-D window), canvas drawing with
// the coordinate axes and their scale labels. TDraw2D (the form) shows it.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/Bitmap.h"
#include "platform/core/Canvas.h"
#include "platform/core/DrawingRecord.h"
#include "view2d/core/Matrix3.h"
#include "view3d/core/FitWindow.h"
#include "view3d/core/PixelLine.h"
#include "view3d/core/WorldRect.h"
#include "view3d/core/WorldWindow.h"

namespace view2d {

using view3d::PixelPoint;

class Graph2d {
 public:
  Graph2d() { canvas_.SetRecord(&record_); }
  Graph2d(const Graph2d&) = delete;
  Graph2d& operator=(const Graph2d&) = delete;
  virtual ~Graph2d() = default;

  // --- image and world window ---
  void SetImageSize(int w, int h);  // sizes the bitmap
  // Maps the window onto the image as it is sized now: ScaleX = W / (x2 - x1)
  // ...; a zero-width or zero-height window divides by zero.
  void SetWorldWindow(const view3d::WorldRect& window);
  const view3d::WorldRect& Window() const { return window_; }  // as last given; zero at creation
  std::int32_t ToPixelX(double x) const { return world_.ToPixelX(x); }
  std::int32_t ToPixelY(double y) const { return world_.ToPixelY(y); }

  // --- pixels written into the bitmap ---
  void DrawPixelLine(PixelPoint p1, PixelPoint p2, std::uint8_t r, std::uint8_t g, std::uint8_t b);
  void DrawSegment2D(TPoint2D p, TPoint2D q, std::uint8_t r, std::uint8_t g, std::uint8_t b);
  void DrawTriangle(TPoint2D a, TPoint2D b, TPoint2D c, std::uint8_t red, std::uint8_t green,
                    std::uint8_t blue);
  // A plus mark with arms of `arm` pixels; nothing unless it fits the image.
  void DrawCross(TPoint2D p, std::uint8_t arm, std::uint8_t r, std::uint8_t g, std::uint8_t b);

  // --- canvas drawing ---
  // Pen and brush in the colour, the rectangle over the whole image; the
  // brush stays, so later labels are drawn on this background.
  void FillBackground(std::uint8_t r, std::uint8_t g, std::uint8_t b);
  // A canvas line between two world points (its end pixel left out).
  void DrawWorldLine(TPoint2D p, TPoint2D q, std::uint8_t r, std::uint8_t g, std::uint8_t b);
  // The horizontal axis at height y0 from x1 to x2 with ticks, integer labels
  // and the factor "*10" with its exponent.
  void DrawAxisX(double x1, double x2, double y0, std::uint8_t r, std::uint8_t g, std::uint8_t b);
  // The vertical axis at x0 from y1 to y2, likewise.
  void DrawAxisY(double y1, double y2, double x0, std::uint8_t r, std::uint8_t g, std::uint8_t b);

  // A label: the text (UTF-8) in colour, its top left corner kLabelOffsetX
  // and kLabelOffsetY pixels from the pixel of p.
  static constexpr int kLabelOffsetX = 3, kLabelOffsetY = -15;
  void DrawLabel(TPoint2D p, std::string_view text, platform::Rgb colour);
  // The arc about centre from `from`, turning by angle radians (counter-
  // clockwise for a positive one), as kArcSegments raster lines; returns
  // the arc's middle point.
  static constexpr int kArcSegments = 32;
  TPoint2D DrawArc(TPoint2D centre, TPoint2D from, double angle, platform::Rgb colour);

  platform::Bitmap& Bitmap() { return bitmap_; }
  const platform::Bitmap& Bitmap() const { return bitmap_; }
  platform::Canvas& Canvas() { return canvas_; }
  // What was drawn since the last fill of the whole image, in drawing order.
  const platform::DrawingRecord& Record() const { return record_; }
  // The extent in world units of every point that the drawing converts to
  // pixels from StartExtent to EndExtent (the figure that "Fit to window"
  // fits); none where no point was converted.
  void StartExtent() {
    extent_.emplace();
    tracked_ = false;
  }
  std::optional<view3d::FigureExtent> EndExtent() {
    std::optional<view3d::FigureExtent> extent;
    if (extent_ && tracked_) extent = extent_;
    extent_.reset();
    return extent;
  }
  const view3d::WorldWindow& World() const { return world_; }
  double ScaleX() const { return world_.ScaleX(); }
  double ScaleY() const { return world_.ScaleY(); }
  double OffsetX() const { return world_.OffsetX(); }
  double OffsetY() const { return world_.OffsetY(); }

  // --- fields of the view window, zero at creation ---
  TPoint2D VertexA, VertexB, VertexC;
  TPoint2D ImageVertexA, ImageVertexB, ImageVertexC;
  platform::Rgb PenColor{0, 0, 0};

 private:
  PixelPoint ToPixel(const TPoint2D& p) const {
    if (extent_) Track(p);
    return {ToPixelX(p.x), ToPixelY(p.y)};
  }
  void Track(const TPoint2D& p) const;
  platform::PointF ToExact(const TPoint2D& p) const {
    return {world_.ExactX(p.x), world_.ExactY(p.y)};
  }
  // Canvas line from (x1, y1) to (x2, y2) and text, with positions far
  // outside the image held within the integer range.
  void CanvasLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  void CanvasText(std::int64_t x, std::int64_t y, const char* text);
  void CanvasNumber(std::int64_t x, std::int64_t y, std::int64_t value);

  mutable std::optional<view3d::FigureExtent> extent_;  // while tracked
  mutable bool tracked_ = false;
  platform::Bitmap bitmap_;
  platform::DrawingRecord record_;
  platform::Canvas canvas_{bitmap_};
  view3d::WorldRect window_;
  view3d::WorldWindow world_;
};

}  // namespace view2d
