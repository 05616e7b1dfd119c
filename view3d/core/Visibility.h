// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which parts of a picture's lines are hidden: a box's edges behind its
// faces, the net of a sphere on its far half, a surface net behind the
// surface triangulated from its own points. Each result is the hidden parts
// of each segment as parameter intervals (Occluders.h).

#include <array>
#include <vector>

#include "view3d/core/Eye.h"
#include "view3d/core/Occluders.h"
#include "view3d/core/Point3D.h"

namespace view3d {

class Graph3d;

// --- box ---

// The six faces as vertex numbers of BoxVertices: ABCD, A'B'C'D', ABB'A',
// BCC'B', CDD'C', DAA'D'.
inline constexpr std::array<std::array<int, 4>, 6> kBoxFaces{
    {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}};
// Each face split along the diagonal from its first to its third vertex
// (typed vertices need not make flat faces): face f gives triangles 2f, 2f + 1.
std::array<Triangle, 12> BoxTriangles(const BoxVertices& box);
// The hidden parts of the twelve edges, in the order of kBoxEdges. Every
// edge lies in two faces and must not be hidden by them, so a face hides a
// point only when it lies more than a billionth of the box's size in front
// of it: far above the rounding of the tests, far below a pixel.
std::array<Intervals, 12> HiddenBoxEdges(const BoxVertices& box, const Eye& eye);

// --- sphere ---

// The hidden parts of the segment from p0 to p1 of a net on the sphere: a
// point is hidden when it lies on the half of the sphere away from the eye,
// beyond the plane of the rim seen from the eye (for an eye at infinity the
// plane through the centre across the line of sight). Nothing is hidden from
// an eye inside the sphere or on it.
Intervals HiddenOnSphere(const TPoint3D& p0, const TPoint3D& p1, const TPoint3D& centre,
                         double radius, const Eye& eye);

// --- surface net ---

// The points of a surface net as a surface program samples them: row i holds
// the i-th curve of the first family (its first parameter fixed), column j
// runs through the j-th point of every row and is the j-th curve of the
// second family.
class SurfaceGrid {
 public:
  SurfaceGrid(int rows, int columns)
      : rows_(rows), columns_(columns), points_(static_cast<std::size_t>(rows) * columns) {}
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  TPoint3D& At(int row, int column) { return points_[Index(row, column)]; }
  const TPoint3D& At(int row, int column) const { return points_[Index(row, column)]; }

 private:
  std::size_t Index(int row, int column) const {
    return static_cast<std::size_t>(row) * columns_ + column;
  }
  int rows_, columns_;
  std::vector<TPoint3D> points_;
};

// The cell (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1) split along its
// diagonal from (i, j) to (i + 1, j + 1).
std::vector<Triangle> SurfaceTriangles(const SurfaceGrid& grid);

// The hidden parts of every segment of the net: rows[i][j] of the segment
// from (i, j) to (i, j + 1), columns[j][i] of that from (i, j) to (i + 1, j).
struct NetVisibility {
  std::vector<std::vector<Intervals>> rows, columns;
};
// The surface hides a point when it lies more than depthTolerance in front
// of it, about a pixel (PixelDepth). A segment is never hidden by the two
// cells it is a side of: where the surface folds in the picture, the other
// half of such a cell, bent against the curve, comes in front of it by more
// than a pixel near their common corner, which would break the outline into
// dashes. Other cells lie in front of a curve only by the rounding or by
// less than a pixel where they do not truly hide it.
NetVisibility HiddenNetParts(const SurfaceGrid& grid, const Eye& eye, double depthTolerance);

// The world length of one pixel of the view's picture.
double PixelDepth(const Graph3d& view);

// --- drawing ---

// A part of a segment from p0 + from (p1 - p0) to p0 + to (p1 - p0), hidden
// or seen.
struct Part {
  double from = 0, to = 0;
  bool hidden = false;
  friend bool operator==(const Part&, const Part&) = default;
};
// The stretch from t0 to t1 of a segment cut where its hidden parts begin
// and end: the parts in order, covering the stretch.
std::vector<Part> Parts(const Intervals& hidden, double t0 = 0, double t1 = 1);

}  // namespace view3d
