// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// 4 x 4 matrices of the motion programs. Points are row vectors multiplied
// on the left, so the last row carries the translation and C = A B means
// "A first, then B". Angles are radians. Every operation takes its inputs by
// value, so a result may be assigned back to one of its inputs.

#include <array>
#include <cstddef>

#include "view3d/core/Point3D.h"

namespace view3d {

struct TMatrix4 {
  std::array<std::array<double, 4>, 4> m{};  // m[row][column]

  std::array<double, 4>& operator[](std::size_t row) { return m[row]; }
  const std::array<double, 4>& operator[](std::size_t row) const { return m[row]; }
  friend bool operator==(const TMatrix4&, const TMatrix4&) = default;
};

TMatrix4 IdentityMatrix();
// Translation by (v.x, v.y, v.z); v.w is ignored.
TMatrix4 TranslationMatrix(TPoint3D v);
// Rotations about the coordinate axes. X and Z turn counter-clockwise seen
// from the positive end of their axis; Y turns z towards x, the other way.
TMatrix4 RotationMatrixX(double angle);
TMatrix4 RotationMatrixY(double angle);
TMatrix4 RotationMatrixZ(double angle);
// a times b, every partial sum rounded to double.
TMatrix4 MatrixProduct(TMatrix4 a, TMatrix4 b);
// p times m, all four components.
TPoint3D TransformPoint(TPoint3D p, TMatrix4 m);
BoxVertices TransformBox(BoxVertices points, TMatrix4 m);
// T(-p) Rz(a1) Ry(a2) Rz(angle) Ry(-a2) Rz(-a1) T(p) with a1 = -atan(dy / dx),
// a2 = atan(sqrt(dx^2 + dy^2) / dz), d = q - p: the turn by angle about the
// line pq when dx > 0. dx = 0 or dz = 0 divides by zero.
TMatrix4 AxisRotationMatrix(TPoint3D p, TPoint3D q, double angle);

}  // namespace view3d
