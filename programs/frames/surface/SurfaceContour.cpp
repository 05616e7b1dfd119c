// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/surface/SurfaceContour.h"

#include <vector>

#include "view3d/core/MongeSheet.h"

namespace frames {

// Samples both parameter ranges, traces the surface's contour on those samples and draws it into
// the view. Tracing uses the projection the view has at the call, so the caller must set that
// first. The hidden parts come from the traced contour itself, not from the line points that are
// shifted for drawing.
std::vector<double> Samples(const SampleRange& range) {
  std::vector<double> values;
  const int count = SampleCount(range.from, range.to, range.step);
  // Each value is stepped from the one before; computing from + k * step could differ in the last
  // bits.
  double value = range.from;
  for (int k = 0; k < count && k < kMaxSamples; ++k, value = NextSample(value, range.step))
    values.push_back(value);
  return values;
}

void DrawSurfaceContour(view3d::Graph3d& view, const PointFunction& point, const SampleRange& u,
                        const SampleRange& w, const view3d::SurfaceGrid* known,
                        const ContourLook& look) {
  const platform::VisibilityMode mode = look.mode;
  const std::vector<double> us = Samples(u), ws = Samples(w);
  // The point function returns an empty optional when p was computed, which the tracer gets as
  // true.
  const view3d::SurfacePoint at = [&point](double pu, double pw, view3d::TPoint3D& p) {
    return !point(pu, pw, p).has_value();
  };
  const view3d::Contour contour = view3d::TraceContour(
      at, {us, ws, known, mode != platform::VisibilityMode::AllLines}, view3d::ContourViewOf(view));
  // A shift along y leaves the hidden parts of a parallel picture as they are.
  std::vector<std::vector<view3d::TPoint3D>> lines = view3d::LinePoints(contour);
  if (look.shift != 0)
    for (auto& line : lines)
      for (view3d::TPoint3D& p : line) p = view3d::SideShifted(p, look.shift);
  std::vector<std::vector<view3d::Intervals>> hidden;
  if (mode != platform::VisibilityMode::AllLines)
    hidden = view3d::HiddenContourParts(contour, look.eye ? *look.eye : view3d::EyeOf(view),
                                        view3d::PixelDepth(view));
  view3d::DrawContourLines(view, lines, hidden, mode);
}

}  // namespace frames
