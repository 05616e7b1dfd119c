// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/surface/CurveNet.h"

#include <utility>

static_assert(frames::kMaxSamples == view3d::kBufferSize, "a curve fits the point buffer");

namespace frames {

CurveNet::CurveNet(PointFunction point, SampleRange u, SampleRange w)
    : point_(std::move(point)), u_(u), w_(w) {}

void CurveNet::Draw(DrawingRun& run, view3d::PointArray& points,
                    const std::function<void(const SurfaceCurve&)>& draw,
                    const std::function<void(const SurfaceCurve&)>& shown) const {
  if (DrawFamily(1, run, points, draw, shown)) DrawFamily(2, run, points, draw, shown);
}

bool CurveNet::DrawFamily(int family, DrawingRun& run, view3d::PointArray& points,
                          const std::function<void(const SurfaceCurve&)>& draw,
                          const std::function<void(const SurfaceCurve&)>& shown) const {
  const SampleRange& outerRange = family == 1 ? u_ : w_;
  const SampleRange& innerRange = family == 1 ? w_ : u_;
  double u = 0, w = 0;
  double& outer = family == 1 ? u : w;
  double& inner = family == 1 ? w : u;
  outer = outerRange.from;
  do {
    inner = innerRange.from;
    int n = 0;
    do {
      if (const auto message = point_(u, w, points[static_cast<std::size_t>(n)])) {
        run.Report(*message);
        return false;
      }
      inner = NextSample(inner, innerRange.step);
      ++n;
    } while (!(inner > innerRange.to) && n < kMaxSamples);
    const SurfaceCurve curve{family, outer, n};
    draw(curve);
    outer = NextSample(outer, outerRange.step);
    if (!run.Pause([&] {
          if (shown) shown(curve);
        }))
      return false;  // a newer drawing ran
  } while (!(outer > outerRange.to));
  return true;
}

}  // namespace frames
