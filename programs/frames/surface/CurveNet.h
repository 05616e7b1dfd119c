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
#include <vector>

#include "programs/frames/DrawingRun.h"
#include "programs/frames/surface/SurfaceSampling.h"
#include "view3d/core/Graph3d.h"
#include "view3d/core/Visibility.h"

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
// constant, points the number of samples, index its number in its family
// (its row or column of the net's grid).
struct SurfaceCurve {
  int family;
  double value;
  int points;
  int index = 0;
};

// The net's points sampled before anything is drawn, for telling its hidden
// parts: row i of the grid is the i-th curve of family 1, column j the j-th
// of family 2. A point without a value ends the sampling: the grid holds the
// rows before its row, and its message.
struct SampledNet {
  view3d::SurfaceGrid grid{0, 0};
  std::vector<double> u, w;  // the constant of each row, of each column
  std::optional<std::string> message;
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

  // Every point of the net, in the order in which Draw evaluates family 1.
  SampledNet Sample() const;
  // Draws as Draw and gives the net's points as Sample gives them, taken from
  // family 1 as it is drawn, when the drawing came to its end: every curve
  // drawn, or a point's message reported. Nothing when a newer drawing ended
  // it (nor when a whole drawing throws its message).
  std::optional<SampledNet> DrawSampling(
      DrawingRun& run, view3d::PointArray& points,
      const std::function<void(const SurfaceCurve&)>& draw,
      const std::function<void(const SurfaceCurve&)>& shown) const;
  // Draws the sampled net as Draw draws the net: the same curves in the same
  // order with the same pauses, the points taken from the grid; a sampling
  // that stopped draws the rows before it and then ends with its message.
  static void Draw(const SampledNet& net, DrawingRun& run, view3d::PointArray& points,
                   const std::function<void(const SurfaceCurve&)>& draw,
                   const std::function<void(const SurfaceCurve&)>& shown);

 private:
  class Rows;

  // One family; false when the drawing ends. rows, if given, takes the
  // points of each curve evaluated and a point's message.
  bool DrawFamily(int family, DrawingRun& run, view3d::PointArray& points,
                  const std::function<void(const SurfaceCurve&)>& draw,
                  const std::function<void(const SurfaceCurve&)>& shown,
                  Rows* rows = nullptr) const;

  PointFunction point_;
  SampleRange u_, w_;
};

}  // namespace frames
