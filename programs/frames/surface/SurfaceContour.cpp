// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/surface/SurfaceContour.h"

#include <vector>

namespace frames {

std::vector<double> Samples(const SampleRange& range) {
  std::vector<double> values;
  const int count = SampleCount(range.from, range.to, range.step);
  double value = range.from;
  for (int k = 0; k < count && k < kMaxSamples; ++k, value = NextSample(value, range.step))
    values.push_back(value);
  return values;
}

void DrawSurfaceContour(view3d::Graph3d& view, const PointFunction& point, const SampleRange& u,
                        const SampleRange& w, const view3d::SurfaceGrid* known,
                        platform::VisibilityMode mode) {
  const std::vector<double> us = Samples(u), ws = Samples(w);
  const view3d::SurfacePoint at = [&point](double pu, double pw, view3d::TPoint3D& p) {
    return !point(pu, pw, p).has_value();
  };
  const view3d::Contour contour = view3d::TraceContour(
      at, {us, ws, known, mode != platform::VisibilityMode::AllLines}, view3d::ContourViewOf(view));
  const std::vector<std::vector<view3d::TPoint3D>> lines = view3d::LinePoints(contour);
  std::vector<std::vector<view3d::Intervals>> hidden;
  if (mode != platform::VisibilityMode::AllLines)
    hidden = view3d::HiddenContourParts(contour, view3d::EyeOf(view), view3d::PixelDepth(view));
  view3d::DrawContourLines(view, lines, hidden, mode);
}

}  // namespace frames
