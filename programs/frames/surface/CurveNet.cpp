// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/surface/CurveNet.h"

#include <utility>

// Evaluates a surface's point function over two sample ranges and hands the resulting curves one
// at a time to a drawing callback. DrawFamily is the live path: it fills the caller's buffer,
// draws, then pauses the run, and it can feed its family 1 points to Rows, which turns them into a
// SampledNet. Sample fills the same Rows without drawing, and the static Draw replays such a net
// from its grid, so both routes must keep the same order of curves and samples.
static_assert(frames::kMaxSamples == view3d::kBufferSize, "a curve fits the point buffer");

namespace frames {

// The rows of a net as family 1 evaluates them: each point of the current
// row, each row's constant when the row is complete, and a point's message.
class CurveNet::Rows {
 public:
  Rows(int rows, int columns) { points_.reserve(static_cast<std::size_t>(rows) * columns); }

  void Add(double w, const view3d::TPoint3D& point) {
    points_.push_back(point);
    // Only the first row records w values, since u stays empty until EndRow; later rows repeat the
    // same samples from the lower limit.
    if (net_.u.empty()) net_.w.push_back(w);
  }
  void EndRow(double u) { net_.u.push_back(u); }
  void Fail(std::string message) { net_.message = std::move(message); }
  bool Failed() const { return net_.message.has_value(); }
  int Count() const { return static_cast<int>(net_.u.size()); }

  // The grid of the complete rows; the points of a failed row are dropped.
  SampledNet Finish() && {
    // Count() counts finished rows, so the points of a row broken off by Fail lie past the copied
    // range: with 3 columns, 2 complete rows and 1 point of a third, 7 points are stored and 6
    // copied.
    net_.grid = view3d::SurfaceGrid(Count(), net_.u.empty() ? 0 : static_cast<int>(net_.w.size()));
    for (int i = 0; i < net_.grid.Rows(); ++i)
      for (int j = 0; j < net_.grid.Columns(); ++j)
        net_.grid.At(i, j) = points_[static_cast<std::size_t>(i) * net_.grid.Columns() + j];
    return std::move(net_);
  }

 private:
  SampledNet net_;
  std::vector<view3d::TPoint3D> points_;
};

CurveNet::CurveNet(PointFunction point, SampleRange u, SampleRange w)
    : point_(std::move(point)), u_(u), w_(w) {}

void CurveNet::Draw(DrawingRun& run, view3d::PointArray& points,
                    const std::function<void(const SurfaceCurve&)>& draw,
                    const std::function<void(const SurfaceCurve&)>& shown) const {
  if (DrawFamily(1, run, points, draw, shown)) DrawFamily(2, run, points, draw, shown);
}

std::optional<SampledNet> CurveNet::DrawSampling(
    DrawingRun& run, view3d::PointArray& points,
    const std::function<void(const SurfaceCurve&)>& draw,
    const std::function<void(const SurfaceCurve&)>& shown) const {
  Rows rows(SampleCount(u_.from, u_.to, u_.step), SampleCount(w_.from, w_.to, w_.step));
  // A false from family 1 still yields a net if a message was recorded: the rows completed before
  // the failing point.
  if (DrawFamily(1, run, points, draw, shown, &rows)) {
    if (!DrawFamily(2, run, points, draw, shown)) return std::nullopt;
  } else if (!rows.Failed()) {
    return std::nullopt;  // a newer drawing ran
  }
  return std::move(rows).Finish();
}

bool CurveNet::DrawFamily(int family, DrawingRun& run, view3d::PointArray& points,
                          const std::function<void(const SurfaceCurve&)>& draw,
                          const std::function<void(const SurfaceCurve&)>& shown, Rows* rows) const {
  const SampleRange& outerRange = family == 1 ? u_ : w_;
  const SampleRange& innerRange = family == 1 ? w_ : u_;
  // The point function takes (u, w) in this order for both families, so the loops step through
  // references: in family 2 outer is w and inner is u.
  double u = 0, w = 0;
  double& outer = family == 1 ? u : w;
  double& inner = family == 1 ? w : u;
  outer = outerRange.from;
  int curves = 0;
  do {
    inner = innerRange.from;
    int n = 0;
    do {
      view3d::TPoint3D& point = points[static_cast<std::size_t>(n)];
      if (auto message = point_(u, w, point)) {
        // Copied, not moved, because Report needs the text next.
        if (rows != nullptr) rows->Fail(*message);
        run.Report(*message);
        return false;
      }
      if (rows != nullptr) rows->Add(w, point);
      inner = NextSample(inner, innerRange.step);
      // The test follows the sample, so an end value hit exactly is included: 0 to 1 by 0.5 gives
      // 0, 0.5 and 1, then stops at 1.5. The count keeps n inside the buffer.
      ++n;
    } while (!(inner > innerRange.to) && n < kMaxSamples);
    const SurfaceCurve curve{family, outer, n, curves++};
    // Pass rows only with family 1, where u is constant along the curve.
    if (rows != nullptr) rows->EndRow(u);
    draw(curve);
    outer = NextSample(outer, outerRange.step);
    if (!run.Pause([&] {
          if (shown) shown(curve);
        }))
      return false;  // a newer drawing ran
  } while (!(outer > outerRange.to));
  return true;
}

SampledNet CurveNet::Sample() const {
  // Bounds the loop over u, so sampling ends even with a step of 0.
  const int rowCount = SampleCount(u_.from, u_.to, u_.step);
  Rows rows(rowCount, SampleCount(w_.from, w_.to, w_.step));
  double u = u_.from;
  do {
    double w = w_.from;
    int n = 0;
    do {
      view3d::TPoint3D point{};
      if (auto message = point_(u, w, point)) {
        rows.Fail(std::move(*message));
        return std::move(rows).Finish();
      }
      rows.Add(w, point);
      w = NextSample(w, w_.step);
      ++n;
    } while (!(w > w_.to) && n < kMaxSamples);
    rows.EndRow(u);
    u = NextSample(u, u_.step);
  } while (!(u > u_.to) && rows.Count() < rowCount);
  return std::move(rows).Finish();
}

void CurveNet::Draw(const SampledNet& net, DrawingRun& run, view3d::PointArray& points,
                    const std::function<void(const SurfaceCurve&)>& draw,
                    const std::function<void(const SurfaceCurve&)>& shown) {
  const view3d::SurfaceGrid& grid = net.grid;
  for (int family = 1; family <= 2; ++family) {
    const int curves = family == 1 ? grid.Rows() : grid.Columns();
    const int length = family == 1 ? grid.Columns() : grid.Rows();
    for (int c = 0; c < curves; ++c) {
      // Family 2 reads the grid down its columns: curve c takes At(0, c), At(1, c) and so on.
      for (int k = 0; k < length; ++k)
        points[static_cast<std::size_t>(k)] = family == 1 ? grid.At(c, k) : grid.At(k, c);
      const SurfaceCurve curve{family, family == 1 ? net.u[c] : net.w[c], length, c};
      draw(curve);
      if (!run.Pause([&] {
            if (shown) shown(curve);
          }))
        return;  // a newer drawing ran
    }
    // Sampling stops within family 1, so the message follows the complete rows and replaces family
    // 2. If the first row failed, the message is all that comes.
    if (family == 1 && net.message) {
      run.Report(*net.message);
      return;
    }
  }
}

}  // namespace frames
