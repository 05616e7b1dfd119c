// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/ObliqueCuboid/ObliqueView.h"

#include "view3d/core/Eye.h"
#include "view3d/core/Visibility.h"

namespace ObliqueCuboid {
namespace {

// The client area and the bitmap share this size, so the image fills the window without scaling.
constexpr int kClientWidth = 350;
constexpr int kClientHeight = 354;

}  // namespace

// Drawing goes through canvas_ into bitmap_ and, beside it, into record_. The canvas and the image
// view are given the same record, so what one notes down the other can use. Bitmap and record get
// their size before the image view is created on them.
TDraw3D::TDraw3D(platform::Application& app) : platform::Form(app) {
  SetCaption("ObliqueCuboid");
  SetPosition(432, 71);
  SetClientWidth(kClientWidth);
  SetClientHeight(kClientHeight);
  bitmap_.Resize(kClientWidth, kClientHeight);  // white
  record_.Clear(kClientWidth, kClientHeight, platform::kWhite);
  canvas_.SetRecord(&record_);
  image_ = &platform::ImageView::Create(*this, bitmap_);
  image_->SetRecord(&record_);
  Show();
}

// Scales to the bitmap's present size, so it has to be called before the first segment and again
// whenever the window changes.
void TDraw3D::SetWorldWindow(const view3d::WorldRect& window) {
  world_.Set(window, bitmap_.Width(), bitmap_.Height());
}

// The pen is left white afterwards, so whatever draws next must set its own colour, as both
// DrawBox forms do.
void TDraw3D::ClearImage() {
  canvas_.SetPenColor(platform::kWhite);
  for (int x = 0; x <= bitmap_.Width(); ++x) {
    canvas_.MoveTo(x, 0);
    canvas_.LineTo(x, bitmap_.Height());
  }
  record_.Clear(bitmap_.Width(), bitmap_.Height(), platform::kWhite);  // drops the column lines
}

// The image of p is x i' + y j' + z k', summed in long double and passed through Stored once at
// the end. With i' = (-0.4, -0.4), j' = (1, 0) and k' = (0, 1), the point (5, 5, 5) goes to (-2 +
// 5, -2 + 5) = (3, 3).
view3d::PlanePoint TDraw3D::ParallelProject(const view3d::TPoint3D& p) const {
  return {platform::Stored(static_cast<long double>(axes_.i.x) * p.x +
                           static_cast<long double>(axes_.j.x) * p.y +
                           static_cast<long double>(axes_.k.x) * p.z),
          platform::Stored(static_cast<long double>(axes_.i.y) * p.x +
                           static_cast<long double>(axes_.j.y) * p.y +
                           static_cast<long double>(axes_.k.y) * p.z)};
}

// Sets the pen's colour but not its dash pattern, so it relies on the pattern being solid when it
// is called.
void TDraw3D::DrawCanvasSegment3D(view3d::TPoint3D p1, view3d::TPoint3D p2, std::uint8_t r,
                                  std::uint8_t g, std::uint8_t b) {
  const view3d::PlanePoint a = ParallelProject(p1);
  const view3d::PlanePoint e = ParallelProject(p2);
  const int ax = world_.TruncPixelX(a.x), ay = world_.TruncPixelY(a.y);
  const int ex = world_.TruncPixelX(e.x), ey = world_.TruncPixelY(e.y);
  canvas_.SetPenColor({r, g, b});
  // The record takes pixel centres at whole numbers: a truncated pixel's
  // exact point lies half a pixel further on.
  canvas_.MoveTo(ax, ay, world_.ExactX(a.x) - 0.5, world_.ExactY(a.y) - 0.5);
  canvas_.LineTo(ex, ey, world_.ExactX(e.x) - 0.5, world_.ExactY(e.y) - 0.5);
}

void TDraw3D::MoveTo(const view3d::PlanePoint& p) {
  canvas_.MoveTo(world_.TruncPixelX(p.x), world_.TruncPixelY(p.y), world_.ExactX(p.x) - 0.5,
                 world_.ExactY(p.y) - 0.5);
}

void TDraw3D::LineTo(const view3d::PlanePoint& p) {
  canvas_.LineTo(world_.TruncPixelX(p.x), world_.TruncPixelY(p.y), world_.ExactX(p.x) - 0.5,
                 world_.ExactY(p.y) - 0.5);
}

void TDraw3D::DrawBox(const view3d::BoxVertices& box, platform::Rgb colour,
                      platform::VisibilityMode mode) {
  using platform::VisibilityMode;
  if (mode == VisibilityMode::AllLines) return DrawBox(box, colour.r, colour.g, colour.b);
  // One set of intervals for each edge, as parameters from 0 at its first vertex to 1 at its
  // second. The eye is derived from the same axes that project the box, so the hidden parts match
  // the picture.
  const std::array<view3d::Intervals, 12> hidden =
      view3d::HiddenBoxEdges(box, view3d::ParallelEye(axes_.i, axes_.j, axes_.k));
  canvas_.SetPenColor(colour);
  // The edges in DrawBox's order (view3d::kBoxEdges), each cut where its
  // hidden parts begin and end; a hidden stretch starts the dashes afresh.
  for (std::size_t k = 0; k < view3d::kBoxEdges.size(); ++k) {
    const view3d::PlanePoint a = ParallelProject(box[view3d::kBoxEdges[k][0]]);
    const view3d::PlanePoint e = ParallelProject(box[view3d::kBoxEdges[k][1]]);
    // A parallel projection keeps ratios along a line, so the parameter in space also serves in
    // the image: from a.x = 1 to e.x = 5, t = 0.25 gives 2. The ends return a and e themselves,
    // which keeps edges meeting exactly at the corners.
    auto at = [&](double t) -> view3d::PlanePoint {
      if (t <= 0) return a;
      if (t >= 1) return e;
      return {platform::Stored(a.x + (static_cast<long double>(e.x) - a.x) * t),
              platform::Stored(a.y + (static_cast<long double>(e.y) - a.y) * t)};
    };
    // True while the pen stands where the next part begins. A part left out breaks the run, so the
    // next visible part needs a MoveTo; with an edge hidden from 0.3 to 0.6, the pen draws to 0.3,
    // then moves to 0.6 and draws on to 1.
    bool penThere = false;
    for (const view3d::Part& part : view3d::Parts(hidden[k])) {
      if (part.hidden && mode == VisibilityMode::HiddenRemoved) {
        penThere = false;
        continue;
      }
      canvas_.SetDashPattern(part.hidden ? platform::kHiddenLineDashes : platform::kSolidLine);
      if (!penThere) MoveTo(at(part.from));
      LineTo(at(part.to));
      penThere = true;
    }
  }
  // The canvas keeps its pattern between drawings; left dashed, it would also dash the white
  // columns of ClearImage and the plain segments.
  canvas_.SetDashPattern(platform::kSolidLine);
}

void TDraw3D::DrawBox(const view3d::BoxVertices& box, std::uint8_t r, std::uint8_t g,
                      std::uint8_t b) {
  // Vertices 0 to 3 form one face and 4 to 7 the other. The remainder by 4 closes each run: for
  // face 1 and k = 3 the line goes from box[7] back to box[4].
  for (int face = 0; face < 2; ++face)
    for (int k = 0; k < 4; ++k)
      DrawCanvasSegment3D(box[4 * face + k], box[4 * face + (k + 1) % 4], r, g, b);
  // Corresponding corners of the two faces lie 4 apart in the array.
  for (int k = 0; k < 4; ++k) DrawCanvasSegment3D(box[k], box[k + 4], r, g, b);
}

}  // namespace ObliqueCuboid
