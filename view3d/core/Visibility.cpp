// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Visibility.h"

#include <algorithm>
#include <cmath>

#include "Graph3d.h"
#include "platform/core/Fault.h"

namespace view3d {

namespace {
using L = long double;
constexpr double kBoxTolerance = 1e-9;  // of the box's size
}  // namespace

std::array<Triangle, 12> BoxTriangles(const BoxVertices& box) {
  std::array<Triangle, 12> triangles;
  for (int f = 0; f < 6; ++f) {
    const auto& [p, q, r, s] = kBoxFaces[f];
    triangles[2 * f] = {box[p], box[q], box[r]};
    triangles[2 * f + 1] = {box[p], box[r], box[s]};
  }
  return triangles;
}

std::array<Intervals, 12> HiddenBoxEdges(const BoxVertices& box, const Eye& eye) {
  double size = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const auto [low, high] = std::minmax_element(
        box.begin(), box.end(),
        [axis](const TPoint3D& a, const TPoint3D& b) { return a[axis] < b[axis]; });
    // The largest extent along a single axis, not the diagonal, so the tolerance grows with the
    // box and does not depend on where it stands.
    size = std::max(size, platform::Stored(L{(*high)[axis]} - (*low)[axis]));
  }
  const std::array<Triangle, 12> triangles = BoxTriangles(box);
  const Occluders faces(triangles, eye, kBoxTolerance * size);
  std::array<Intervals, 12> hidden;
  for (std::size_t k = 0; k < kBoxEdges.size(); ++k)
    hidden[k] = faces.Hidden(box[kBoxEdges[k][0]], box[kBoxEdges[k][1]]);
  return hidden;
}

Intervals HiddenOnSphere(const TPoint3D& p0, const TPoint3D& p1, const TPoint3D& centre,
                         double radius, const Eye& eye) {
  // h(X) < 0 on the far side: (X - M) . d for a direction d, (X - M) . (E -
  // M) - R^2 for an eye point E (the rim's plane). h is linear along the segment.
  L toEye[3] = {eye.Where().x, eye.Where().y, eye.Where().z};
  // Stays 0 for an eye direction, which puts the plane through the centre; an eye point raises it
  // to the squared radius.
  L level = 0;
  if (eye.Type() == Eye::Kind::None) return {};
  if (eye.Type() == Eye::Kind::Point) {
    L distance = 0;
    for (int k = 0; k < 3; ++k) {
      toEye[k] -= centre[k];
      distance += toEye[k] * toEye[k];
    }
    level = L{radius} * radius;
    // Both sides are squares, so no root is needed. The negated test also returns here when the
    // distance is NaN.
    if (!(distance > level)) return {};
  }
  L h0 = -level, h1 = -level;
  for (int k = 0; k < 3; ++k) {
    h0 += (L{p0[k]} - centre[k]) * toEye[k];
    h1 += (L{p1[k]} - centre[k]) * toEye[k];
  }
  // An end exactly on the plane counts as seen, so a segment that merely touches the rim from the
  // near side has no hidden part.
  if (!(h0 < 0) && !(h1 < 0)) return {};
  if (h0 < 0 && h1 < 0) return {{0, 1}};
  // Exactly one of h0 and h1 is negative here, so the divisor cannot be zero. With radius 3, an
  // eye at height 6 and a segment from z = -3 to z = 3, h0 = -27 and h1 = 9 give 0.75.
  const double root = static_cast<double>(h0 / (h0 - h1));
  return Joined({h0 < 0 ? Interval{0, root} : Interval{root, 1}});
}

std::vector<Triangle> SurfaceTriangles(const SurfaceGrid& grid) {
  std::vector<Triangle> triangles;
  // Clamped before the conversion: an empty grid would otherwise turn -1 into a huge unsigned
  // size.
  triangles.reserve(2 * static_cast<std::size_t>(std::max(grid.Rows() - 1, 0)) *
                    std::max(grid.Columns() - 1, 0));
  for (int i = 0; i + 1 < grid.Rows(); ++i)
    for (int j = 0; j + 1 < grid.Columns(); ++j) {
      const TPoint3D &a = grid.At(i, j), &b = grid.At(i + 1, j);
      const TPoint3D &c = grid.At(i + 1, j + 1), &d = grid.At(i, j + 1);
      // HiddenNetParts computes triangle numbers from this order, two per cell and row by row, so
      // both must change together.
      triangles.push_back({a, b, c});
      triangles.push_back({a, c, d});
    }
  return triangles;
}

NetVisibility HiddenNetParts(const SurfaceGrid& grid, const Eye& eye, double depthTolerance) {
  const std::vector<Triangle> triangles = SurfaceTriangles(grid);
  const Occluders surface(triangles, eye, depthTolerance);
  // The two triangles of cell (i, j) in SurfaceTriangles' order into own[at],
  // own[at + 1]; none for a cell beyond the net.
  const int cells = grid.Columns() - 1;
  std::array<int, 4> own{};
  auto cell = [&](int i, int j, int at) {
    const bool inside = i >= 0 && j >= 0 && i + 1 < grid.Rows() && j < cells;
    // With 5 columns there are 4 cells to a row, and cell (2, 1) has triangles 18 and 19. Without
    // the test on j, a cell past the last column would get the number of the next row's first
    // cell.
    own[at] = inside ? 2 * (i * cells + j) : -1;
    own[at + 1] = inside ? 2 * (i * cells + j) + 1 : -1;
  };
  NetVisibility net;
  net.rows.resize(grid.Rows());
  for (int i = 0; i < grid.Rows(); ++i)
    for (int j = 0; j + 1 < grid.Columns(); ++j) {
      // A row's segment is a side of the cells before and after it.
      cell(i - 1, j, 0);
      // The two calls together overwrite all four entries, so nothing is left over from the
      // previous segment.
      cell(i, j, 2);
      net.rows[i].push_back(surface.Hidden(grid.At(i, j), grid.At(i, j + 1), own));
    }
  net.columns.resize(grid.Columns());
  for (int j = 0; j < grid.Columns(); ++j)
    for (int i = 0; i + 1 < grid.Rows(); ++i) {
      cell(i, j - 1, 0);
      cell(i, j, 2);
      net.columns[j].push_back(surface.Hidden(grid.At(i, j), grid.At(i + 1, j), own));
    }
  return net;
}

// Relies on the hidden intervals being in ascending order without overlap. Hidden 0.2 to 0.5 on
// the stretch 0.3 to 1 gives 0.3 to 0.5 hidden, then 0.5 to 1 seen.
std::vector<Part> Parts(const Intervals& hidden, double t0, double t1) {
  std::vector<Part> parts;
  double at = t0;
  for (const Interval& h : hidden) {
    const double from = std::max(h.from, t0), to = std::min(h.to, t1);
    if (!(from < to)) continue;
    if (at < from) parts.push_back({at, from, false});
    parts.push_back({from, to, true});
    at = to;
  }
  // A stretch of zero length still yields one seen part, so the result is never empty.
  if (at < t1 || parts.empty()) parts.push_back({at, t1, false});
  return parts;
}

double PixelDepth(const Graph3d& view) {
  // At 50 pixels to the world unit this is 0.02. Only the horizontal scale counts, and its sign is
  // dropped.
  return platform::Stored(platform::Divide(1, std::abs(L{view.ScaleX()})));
}

}  // namespace view3d
