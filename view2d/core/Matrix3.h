// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Plane points in homogeneous coordinates and the 3 x 3 matrices of the plane
// transformations. Points are row vectors multiplied on the left, so the last
// row carries the translation and A B means "A first, then B". Angles are
// radians. Every operation takes its inputs by value, so a result may be
// assigned back to one of its inputs.

#include <array>
#include <cstddef>

namespace view2d {

struct TPoint2D {
  double x = 0, y = 0, w = 0;
  double operator[](int i) const { return i == 0 ? x : i == 1 ? y : w; }
  double& operator[](int i) { return i == 0 ? x : i == 1 ? y : w; }
  friend bool operator==(const TPoint2D&, const TPoint2D&) = default;
};

struct TMatrix3 {
  std::array<std::array<double, 3>, 3> m{};  // m[row][column]

  std::array<double, 3>& operator[](std::size_t row) { return m[row]; }
  const std::array<double, 3>& operator[](std::size_t row) const { return m[row]; }
  friend bool operator==(const TMatrix3&, const TMatrix3&) = default;
};

// Translation by (v.x, v.y); v.w is ignored.
TMatrix3 TranslationMatrix2D(TPoint2D v);
// Rotation about the origin, counter-clockwise for a positive angle.
TMatrix3 RotationMatrix2D(double angle);
// Reflection in the x axis: (x, y) -> (x, -y).
TMatrix3 ReflectionMatrix2D();
// a times b, every partial sum rounded to double.
TMatrix3 MultiplyMatrix3(TMatrix3 a, TMatrix3 b);
// p times m, all three components, every partial sum rounded to double.
TPoint2D TransformPoint2D(TPoint2D p, TMatrix3 m);
// The images of a, b and c, transformed in this order.
std::array<TPoint2D, 3> TransformTriangle(TPoint2D a, TPoint2D b, TPoint2D c, TMatrix3 m);
// T(-s) R(angle) T(s): the rotation by angle about s.
TMatrix3 RotationAboutPointMatrix(TPoint2D s, double angle);
// T(-p) R(-phi) F R(phi) T(p) with phi = atan(dy / dx) of the direction q - p:
// the reflection in the line pq. p.x = q.x divides by zero (p = q is 0 / 0,
// an invalid operation).
TMatrix3 AxialSymmetryMatrix(TPoint2D p, TPoint2D q);

}  // namespace view2d
