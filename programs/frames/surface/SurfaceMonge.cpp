// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The surface panels in Monge projection: the net's plan, elevation and side
// view on one sheet, each view's curves drawn as a general axonometry draws
// them.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/VisibilityChoice.h"
#include "programs/frames/surface/SurfacePanel.h"
#include "view3d/core/Visibility.h"

namespace frames {

void SurfacePanel::DrawMonge(DrawingRun& run, const CurveNet& net, const NetKey& key, Pacing pacing,
                             const ContourDrawing& contour) {
  view3d::TDraw3D& view = *Draw3D;
  const std::shared_ptr<const SampledNet> sampled = kept_.Sampled(key, net, pacing);
  const view3d::SurfaceGrid& grid = sampled->grid;
  double minX = 0, maxX = 0;
  for (int i = 0; i < grid.Rows(); ++i)
    for (int j = 0; j < grid.Columns(); ++j) {
      const double x = grid.At(i, j).x;
      minX = i == 0 && j == 0 ? x : std::min(minX, x);
      maxX = i == 0 && j == 0 ? x : std::max(maxX, x);
    }
  const bool rightHanded = Monge.rightHanded->Checked();
  sheet_ = {.rightHanded = rightHanded,
            .sideView = Monge.sideView->Checked(),
            .sideShift = view3d::SideShiftOf(rightHanded, view3d::SideViewPlane(minX, maxX))};
  view3d::DrawGroundLines(view, sheet_);

  std::vector<view3d::MongeView> views{view3d::MongeView::Plan, view3d::MongeView::Elevation};
  if (sheet_.sideView) views.push_back(view3d::MongeView::Side);
  // Where the sampling stopped, every view draws the rows before it; the
  // message ends the last one.
  SampledNet quiet;
  if (sampled->message) {
    quiet = *sampled;
    quiet.message.reset();
  }
  const platform::VisibilityMode mode = Visibility()->Mode();
  for (std::size_t n = 0; n < views.size(); ++n) {
    const view3d::MongeView v = views[n];
    view3d::SetMongeProjection(view, v, rightHanded);
    // A graph's plan hides nothing: the surface has one point above each
    // point of the plane. Moving the side view's points along y leaves
    // their hidden parts as they are.
    std::optional<view3d::NetVisibility> hidden;
    if (mode != platform::VisibilityMode::AllLines &&
        !(v == view3d::MongeView::Plan && table_.kind == SurfaceKind::Graph))
      hidden =
          view3d::HiddenNetParts(grid, view3d::MongeEye(v, rightHanded), view3d::PixelDepth(view));
    const double shift = v == view3d::MongeView::Side ? sheet_.sideShift : 0;
    CurveNet::Draw(
        sampled->message && n + 1 < views.size() ? quiet : *sampled, run, view.PointBuffer,
        [&](const SurfaceCurve& curve) {
          if (shift != 0)
            for (int k = 0; k < curve.points; ++k)
              view.PointBuffer[k] = view3d::SideShifted(view.PointBuffer[k], shift);
          const auto count = static_cast<std::uint16_t>(curve.points);
          const platform::Rgb pen = view.PenColor;
          if (!hidden) return view.DrawPolyline3D(view.PointBuffer, count, pen.r, pen.g, pen.b);
          const auto& parts =
              curve.family == 1 ? hidden->rows[curve.index] : hidden->columns[curve.index];
          view.DrawPolyline3D(view.PointBuffer, count, pen, parts, mode);
        },
        curveObserver_);
    if (run.Superseded()) return;
  }
  // Each view's contour over all the nets, seen from the view's own eye; a
  // graph's plan has none (the graph has one point above each point of the
  // plane).
  if (!contour || !run.Current()) return;
  for (const view3d::MongeView v : views) {
    if (v == view3d::MongeView::Plan && table_.kind == SurfaceKind::Graph) continue;
    view3d::SetMongeProjection(view, v, rightHanded);
    contour(grid, {.eye = view3d::MongeEye(v, rightHanded),
                   .shift = v == view3d::MongeView::Side ? sheet_.sideShift : 0});
  }
}

std::string SurfacePanel::SheetMapping() const {
  if (table_.projection != SurfaceProjection::Monge || !drawn_) return {};
  return view3d::SheetMappingText(*Draw3D, sheet_);
}

}  // namespace frames
