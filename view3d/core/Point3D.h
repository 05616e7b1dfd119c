// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Value types of the 3-D view window: a point with its homogeneous w, an
// image-plane point, and the vector helpers of the projection set-ups.

#include <array>

namespace view3d {

struct TPoint3D {
  double x = 0, y = 0, z = 0, w = 0;
  double operator[](int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
  double& operator[](int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
  friend bool operator==(const TPoint3D&, const TPoint3D&) = default;
};

// An image-plane point (x, y).
struct PlanePoint {
  double x = 0, y = 0;
  friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};

// The eight vertices of a box: A, B, C, D, then A', B', C', D' over them.
using BoxVertices = std::array<TPoint3D, 8>;

// b - a, per coordinate (note the order).
TPoint3D VecSub(const TPoint3D& a, const TPoint3D& b);
double VecDot(const TPoint3D& a, const TPoint3D& b);
double VecLength(const TPoint3D& a);

}  // namespace view3d
