// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ObliqueCuboid's own reduced view window: one image filling the client area,
// the world window, the six general-axonometry coefficients and a colour.
// Pixels are the world-to-pixel formulas truncated toward zero; every
// segment is projected in parallel and drawn with the canvas pen.

#include <array>

#include "platform/Form.h"
#include "platform/ImageView.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Canvas.h"
#include "platform/core/DrawingRecord.h"
#include "platform/core/VisibilityMode.h"
#include "view3d/core/Graph3d.h"

namespace ObliqueCuboid {

class TDraw3D : public platform::Form {
 public:
  explicit TDraw3D(platform::Application& app);

  void SetWorldWindow(const view3d::WorldRect& window);
  void SetImageAxes(const view3d::ImageAxes& axes) { axes_ = axes; }
  // Canvas pen white, then a line from (x, 0) to (x, height) for every column
  // x = 0 .. width inclusive.
  void ClearImage();
  view3d::PlanePoint ParallelProject(const view3d::TPoint3D& p) const;
  void DrawCanvasSegment3D(view3d::TPoint3D p1, view3d::TPoint3D p2, std::uint8_t r, std::uint8_t g,
                           std::uint8_t b);
  // The faces A B C D and A' B' C' D' as closed runs of lines, then the four
  // edges A A', B B', C C', D D'.
  void DrawBox(const view3d::BoxVertices& box, std::uint8_t r, std::uint8_t g, std::uint8_t b);
  // The same with the parts of the edges that the box's faces hide from the
  // eye of the image axes dashed or left out; all lines is DrawBox.
  void DrawBox(const view3d::BoxVertices& box, platform::Rgb colour, platform::VisibilityMode mode);

  platform::ImageView& Image1() { return *image_; }
  const platform::Bitmap* ShownBitmap() const override { return &bitmap_; }
  const platform::DrawingRecord* ShownRecord() const override { return &record_; }
  platform::ImageView* PictureImage() override { return image_; }

  platform::Rgb PenColor{0, 0, 0};

 private:
  // The canvas pen to the truncated pixel of p, its exact point beside it.
  void MoveTo(const view3d::PlanePoint& p);
  void LineTo(const view3d::PlanePoint& p);

  platform::Bitmap bitmap_;
  platform::DrawingRecord record_;
  platform::Canvas canvas_{bitmap_};
  view3d::ImageAxes axes_;
  view3d::WorldWindow world_;
  platform::ImageView* image_;  // owned by the form
};

}  // namespace ObliqueCuboid
