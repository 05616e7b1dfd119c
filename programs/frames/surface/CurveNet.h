// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A surface drawn as a net of curves of its point function (u, w) -> point:
// first the curves of constant u (family 1), each running w through its
// range, then those of constant w (family 2). Every curve starts afresh at
// the lower limit of its running variable; both variables advance by
// repeated addition (SurfaceSampling.h) and are tested after each sample, so
// a curve has at least one point and a family at least one curve. After each
// curve the drawing run pauses; a point without a value ends the drawing with
// its message, and its curve is not drawn.

#include <functional>
#include <optional>
#include <string>

#include "programs/frames/DrawingRun.h"
#include "programs/frames/surface/SurfaceSampling.h"
#include "view3d/core/Graph3d.h"

namespace frames {

// The point of (u, w) into x, y and z of point (w of the point is kept), or
// the message why there is none.
using PointFunction =
    std::function<std::optional<std::string>(double u, double w, view3d::TPoint3D& point)>;

// One variable's samples: from, then sums of step, while not above to.
struct SampleRange {
  double from = 0, to = 0, step = 0;
  // False when the sums never pass `to` within kMaxSamples samples (a step of
  // 0, or one too small to change the running value).
  bool Ends() const { return SampleCount(from, to, step) <= kMaxSamples; }
};

// One curve as drawn: family 1 holds u constant, family 2 w; value is that
// constant, points the number of samples.
struct SurfaceCurve {
  int family;
  double value;
  int points;
};

class CurveNet {
 public:
  CurveNet(PointFunction point, SampleRange u, SampleRange w);

  // Draws the net in the run: each curve's points go to points[0 .. n-1],
  // draw(curve) draws them, and the run pauses with shown(curve) after the
  // view showed it. A curve holds at most kMaxSamples points.
  void Draw(DrawingRun& run, view3d::PointArray& points,
            const std::function<void(const SurfaceCurve&)>& draw,
            const std::function<void(const SurfaceCurve&)>& shown) const;

 private:
  // One family; false when the drawing ends.
  bool DrawFamily(int family, DrawingRun& run, view3d::PointArray& points,
                  const std::function<void(const SurfaceCurve&)>& draw,
                  const std::function<void(const SurfaceCurve&)>& shown) const;

  PointFunction point_;
  SampleRange u_, w_;
};

}  // namespace frames
