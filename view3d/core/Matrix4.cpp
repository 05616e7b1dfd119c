// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Matrix4.h"

#include <cmath>

#include "platform/core/Fault.h"

namespace view3d {

namespace {

using L = long double;
using platform::Stored;

struct CosSin {
  double c, s;
};

// Widening the angle first has the cosine and sine worked out in long double, so each is brought
// down to double only once, by Stored.
CosSin Trig(double angle) {
  return {Stored(std::cos(L{angle})), Stored(std::sin(L{angle}))};
}

}  // namespace

TMatrix4 IdentityMatrix() {
  TMatrix4 m;
  for (std::size_t i = 0; i < 4; ++i) m[i][i] = 1;
  return m;
}

TMatrix4 TranslationMatrix(TPoint3D v) {
  TMatrix4 m = IdentityMatrix();
  m[3] = {v.x, v.y, v.z, 1};
  return m;
}

TMatrix4 RotationMatrixX(double angle) {
  const auto [c, s] = Trig(angle);
  return {{{{1, 0, 0, 0}, {0, c, s, 0}, {0, -s, c, 0}, {0, 0, 0, 1}}}};
}

// Each row is the image of one axis: x goes to (c, 0, s) and z to (-s, 0, c). AxisRotationMatrix
// relies on this sense of turn when it brings the line onto z with a2.
TMatrix4 RotationMatrixY(double angle) {
  const auto [c, s] = Trig(angle);
  return {{{{c, 0, s, 0}, {0, 1, 0, 0}, {-s, 0, c, 0}, {0, 0, 0, 1}}}};
}

TMatrix4 RotationMatrixZ(double angle) {
  const auto [c, s] = Trig(angle);
  return {{{{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}};
}

TMatrix4 MatrixProduct(TMatrix4 a, TMatrix4 b) {
  TMatrix4 c;
  // Each element starts from 0 and gains its terms in the order k = 0 to 3. As every partial sum
  // is rounded, another order of adding could change the last bits.
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t k = 0; k < 4; ++k)
      for (std::size_t j = 0; j < 4; ++j) c[i][j] = Stored(c[i][j] + L{a[i][k]} * b[k][j]);
  return c;
}

TPoint3D TransformPoint(TPoint3D p, TMatrix4 m) {
  TPoint3D q{0, 0, 0, 0};
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 4; ++k)
      q[c] = Stored(q[c] + L{p[k]} * m[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)]);
  return q;
}

BoxVertices TransformBox(BoxVertices points, TMatrix4 m) {
  for (TPoint3D& p : points) p = TransformPoint(p, m);
  return points;
}

TMatrix4 AxisRotationMatrix(TPoint3D p, TPoint3D q, double angle) {
  const double dx = Stored(L{q.x} - p.x);
  const double dy = Stored(L{q.y} - p.y);
  const double dz = Stored(L{q.z} - p.z);
  // Plain arctangents of the quotients: the signs of dx and dz are not
  // looked at, so for dz < 0 the turn runs the other way round pq.
  const double a1 = Stored(-std::atan(platform::Divide(dy, dx)));
  // For d = (3, 4, 12), a1 = -atan(4/3) takes d to (5, 0, 12), and a2 = atan(5/12) takes that to
  // (0, 0, 13), along the z axis.
  const double a2 =
      Stored(std::atan(platform::Divide(platform::SquareRoot(L{dx} * dx + L{dy} * dy), dz)));
  // The rotations hold only lines through the origin, so p must go there first. The factors after
  // Rz(angle) undo those before it in reverse order.
  TMatrix4 m = TranslationMatrix({-p.x, -p.y, -p.z, 0});
  m = MatrixProduct(m, RotationMatrixZ(a1));
  m = MatrixProduct(m, RotationMatrixY(a2));
  m = MatrixProduct(m, RotationMatrixZ(angle));
  m = MatrixProduct(m, RotationMatrixY(-a2));
  m = MatrixProduct(m, RotationMatrixZ(-a1));
  m = MatrixProduct(m, TranslationMatrix(p));
  return m;
}

}  // namespace view3d
