// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The contour of a surface: the curve along which the projecting rays touch
// it, where g = det(P_u, P_w, v) changes sign, v being the direction of
// projection in a parallel picture and P - C from the centre C in a central
// one. It is traced on a grid of its own, finer than the net (no side of a
// sub-cell's picture longer than 8 px), each crossing of a sub-cell's side
// refined by a fixed number of halvings and the polyline by points between
// its chords, so that every point and every chord lies within half a pixel
// of the curve. Cells where the surface has no point are left out.
//
// And the sphere's: the circle along which the sight lines touch it.

#include <functional>
#include <span>
#include <vector>

#include "view3d/core/Eye.h"
#include "view3d/core/Occluders.h"
#include "view3d/core/Point3D.h"
#include "view3d/core/Projection.h"
#include "platform/core/Canvas.h"
#include "platform/core/VisibilityMode.h"
#include "view3d/core/Visibility.h"

namespace view3d {

class Graph3d;

// How a picture is made, as far as the contour needs it: the eye, and the
// picture of a point in pixels (up to the pixel offset).
class ContourView {
 public:
  ContourView() = default;  // none: no contour
  // The parallel picture of the image axes i', j', k' (any general
  // axonometry), scaled by the world window's pixels per unit. Its direction
  // of projection is the kernel of the images; where the three lie on one
  // line through the origin's image there is none.
  static ContourView Parallel(const ImageAxes& axes, double scaleX, double scaleY);
  // The central picture from the centre onto the plane through the origin
  // with the normal given, as Graph3d::CentralProject makes it.
  static ContourView Central(const TPoint3D& centre, const TPoint3D& normal, const ImageAxes& axes,
                             double scaleX, double scaleY);

  const Eye& SightEye() const { return eye_; }
  bool Defined() const { return eye_.Type() != Eye::Kind::None; }
  // Whether the point is drawn as seen: in front of the centre (on the
  // picture's side of the plane through it parallel to the picture).
  bool InFront(const TPoint3D& p) const;
  // The picture of p in pixels, without the window's offset.
  PlanePoint Pixels(const TPoint3D& p) const;
  // The contour function's value at p with the derivatives pu, pw.
  long double Value(const TPoint3D& p, const long double pu[3], const long double pw[3]) const;
  // The same divided by |pu| |pw| |v|: the sine-like measure of how far
  // from edge-on the surface is seen; and |pu x pw| / (|pu| |pw|).
  long double Measure(const TPoint3D& p, const long double pu[3], const long double pw[3]) const;

 private:
  // v of the contour function at p: the direction of projection, or p - C.
  void Sight(const TPoint3D& p, long double v[3]) const;

  Eye eye_;
  ImageAxes axes_;
  TPoint3D centre_, normal_;
  double scaleX_ = 0, scaleY_ = 0;
};

// The contour view of a view window's projection (none for sphere projection).
ContourView ContourViewOf(const Graph3d& view);

// The surface's point at (u, w), false where it has none (a formula failed);
// a fault thrown by it counts as no point.
using SurfacePoint = std::function<bool(double u, double w, TPoint3D& point)>;

// A sub-cell of the contour's grid: (a, b) is its corner of lower u and w.
struct SubCell {
  int a = 0, b = 0;
};

struct ContourPoint {
  double u = 0, w = 0;
  TPoint3D point;
};

// One connected piece of the contour: its points, and for each of its
// segments (from points[k] to points[k + 1]) the sub-cell it crosses.
struct ContourLine {
  std::vector<ContourPoint> points;
  std::vector<SubCell> cells;
};

struct Contour {
  std::vector<ContourLine> lines;
  // The surface triangulated for telling the contour's hidden parts: the
  // net cells the contour may pass split into their sub-cells, the others
  // whole, each cell along its diagonal from its corner of lower u and w.
  std::vector<Triangle> surface;
  // The first of the two triangles of each sub-cell (a, b) of a split net
  // cell, at a * subColumns + b; -1 where the surface has none there or the
  // net cell is whole.
  std::vector<int> cellTriangles;
  int subColumns = 0;
};

// The net whose contour is traced: its samples of u and w (the rows and
// columns of the net; nothing is evaluated beyond its first and last), and
// the net's points where they are known (rows of the grid; may be fewer or
// none).
struct ContourNet {
  std::span<const double> u, w;
  const SurfaceGrid* known = nullptr;
  bool hiding = true;  // triangulate the surface too, for HiddenContourParts
};

Contour TraceContour(const SurfacePoint& surface, const ContourNet& net, const ContourView& view);

// The hidden parts of each contour segment, lines[i].points[k] to [k + 1]:
// what the contour's surface hides from the eye by more than
// depthTolerance, leaving out the segment's sub-cell and its eight
// neighbours, but for whole net cells, which hold no fold (beyond a cusp of the outline the contour is hidden by its own
// neighbouring sheet, so the cells farther away must count).
std::vector<std::vector<Intervals>> HiddenContourParts(const Contour& contour, const Eye& eye,
                                                       double depthTolerance);

// The sphere's contour: the circle where the sight lines from the eye touch
// the sphere (the great circle across the direction of a parallel eye), as
// a closed polyline whose chords lie within half a pixel of it at
// pixelsPerUnit. None from an eye inside the sphere or on it.
std::vector<TPoint3D> SphereContour(const TPoint3D& centre, double radius, const Eye& eye,
                                    double pixelsPerUnit);

// The contour's colour beside the nets' red and green, dark enough for print.
inline constexpr platform::Rgb kContourColour{0, 0, 200};

// Draws each polyline with hidden[l][k] the hidden parts of its k-th segment
// (none given: all seen), in the view's buffers of at most kBufferSize
// points at a time, as Graph3d::DrawPolyline3D draws them in mode.
void DrawContourLines(Graph3d& view, std::span<const std::vector<TPoint3D>> lines,
                      std::span<const std::vector<Intervals>> hidden, platform::VisibilityMode mode);
// The points of each of the contour's lines.
std::vector<std::vector<TPoint3D>> LinePoints(const Contour& contour);

}  // namespace view3d
