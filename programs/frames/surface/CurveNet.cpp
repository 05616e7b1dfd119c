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
  int curves = 0;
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
    const SurfaceCurve curve{family, outer, n, curves++};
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
  const int rows = SampleCount(u_.from, u_.to, u_.step);
  const int columns = SampleCount(w_.from, w_.to, w_.step);
  SampledNet net;
  std::vector<view3d::TPoint3D> points;
  points.reserve(static_cast<std::size_t>(rows) * columns);
  double u = u_.from;
  do {
    double w = w_.from;
    int n = 0;
    do {
      view3d::TPoint3D point{};
      if (auto message = point_(u, w, point)) {
        net.message = std::move(message);
        break;
      }
      points.push_back(point);
      if (net.u.empty()) net.w.push_back(w);
      w = NextSample(w, w_.step);
      ++n;
    } while (!(w > w_.to) && n < kMaxSamples);
    if (net.message) break;
    net.u.push_back(u);
    u = NextSample(u, u_.step);
  } while (!(u > u_.to) && static_cast<int>(net.u.size()) < rows);
  net.grid = view3d::SurfaceGrid(static_cast<int>(net.u.size()),
                                 net.u.empty() ? 0 : static_cast<int>(net.w.size()));
  for (int i = 0; i < net.grid.Rows(); ++i)
    for (int j = 0; j < net.grid.Columns(); ++j)
      net.grid.At(i, j) = points[static_cast<std::size_t>(i) * net.grid.Columns() + j];
  return net;
}

void CurveNet::Draw(const SampledNet& net, DrawingRun& run, view3d::PointArray& points,
                    const std::function<void(const SurfaceCurve&)>& draw,
                    const std::function<void(const SurfaceCurve&)>& shown) {
  const view3d::SurfaceGrid& grid = net.grid;
  for (int family = 1; family <= 2; ++family) {
    const int curves = family == 1 ? grid.Rows() : grid.Columns();
    const int length = family == 1 ? grid.Columns() : grid.Rows();
    for (int c = 0; c < curves; ++c) {
      for (int k = 0; k < length; ++k)
        points[static_cast<std::size_t>(k)] = family == 1 ? grid.At(c, k) : grid.At(k, c);
      const SurfaceCurve curve{family, family == 1 ? net.u[c] : net.w[c], length, c};
      draw(curve);
      if (!run.Pause([&] {
            if (shown) shown(curve);
          }))
        return;  // a newer drawing ran
    }
    if (family == 1 && net.message) {
      run.Report(*net.message);
      return;
    }
  }
}

}  // namespace frames
