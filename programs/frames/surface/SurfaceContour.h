// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The contour of a surface net's point function drawn over the net: traced
// for the view's projection on the net's own samples.

#include "platform/core/VisibilityMode.h"
#include "programs/frames/surface/CurveNet.h"
#include "view3d/core/Contour.h"
#include "view3d/core/Graph3d.h"

namespace frames {

// The samples of a range, as the net takes them.
std::vector<double> Samples(const SampleRange& range);

// Traces the contour of point over the ranges u and w (known: the net's
// points sampled, if any) for view's projection and draws it in mode, its
// hidden parts those the surface hides from the view's eye.
void DrawSurfaceContour(view3d::Graph3d& view, const PointFunction& point, const SampleRange& u,
                        const SampleRange& w, const view3d::SurfaceGrid* known,
                        platform::VisibilityMode mode);

}  // namespace frames
