// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The contour of a surface net's point function drawn over the net: traced
// for the view's projection on the net's own samples.

#include <functional>
#include <optional>

#include "platform/core/VisibilityMode.h"
#include "programs/frames/surface/CurveNet.h"
#include "view3d/core/Contour.h"
#include "view3d/core/Graph3d.h"

namespace frames {

// The samples of a range, as the net takes them.
std::vector<double> Samples(const SampleRange& range);

// How the contour is drawn: the mode, the eye whose sight the surface hides
// its parts from (none: the eye of the view's picture), and the shift of its
// points along y as drawn (the Monge side view's).
struct ContourLook {
  platform::VisibilityMode mode = platform::VisibilityMode::AllLines;
  std::optional<view3d::Eye> eye;
  double shift = 0;
};

// Traces the contour of point over the ranges u and w (known: the net's
// points sampled, if any) for view's projection and draws it as look says.
void DrawSurfaceContour(view3d::Graph3d& view, const PointFunction& point, const SampleRange& u,
                        const SampleRange& w, const view3d::SurfaceGrid* known,
                        const ContourLook& look);

// A panel's drawing of the contour over the net of the grid's points, the
// mode its own: empty where the contour is not drawn.
using ContourDrawing = std::function<void(const view3d::SurfaceGrid&, ContourLook)>;

}  // namespace frames
