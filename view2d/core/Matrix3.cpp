// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Matrix3.h"

#include <cmath>

#include "platform/core/Fault.h"

namespace view2d {

namespace {

using L = long double;
using platform::Stored;

// A new TMatrix3 is all zeros, so only the diagonal has to be set.
TMatrix3 Identity() {
  TMatrix3 m;
  for (std::size_t i = 0; i < 3; ++i) m[i][i] = 1;
  return m;
}

}  // namespace

TMatrix3 TranslationMatrix2D(TPoint2D v) {
  TMatrix3 m = Identity();
  m[2] = {v.x, v.y, 1};
  return m;
}

TMatrix3 RotationMatrix2D(double angle) {
  const double c = Stored(std::cos(L{angle}));
  const double s = Stored(std::sin(L{angle}));
  // With row vectors the first row is the image of (1, 0), namely (c, s), which makes a positive
  // angle counter-clockwise.
  return {{{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}}};
}

TMatrix3 ReflectionMatrix2D() {
  return {{{{1, 0, 0}, {0, -1, 0}, {0, 0, 1}}}};
}

TMatrix3 MultiplyMatrix3(TMatrix3 a, TMatrix3 b) {
  TMatrix3 c;
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t k = 0; k < 3; ++k)
      for (std::size_t j = 0; j < 3; ++j) c[i][j] = Stored(c[i][j] + L{a[i][k]} * b[k][j]);
  return c;
}

TPoint2D TransformPoint2D(TPoint2D p, TMatrix3 m) {
  TPoint2D q{0, 0, 0};
  for (int c = 0; c < 3; ++c)
    for (int k = 0; k < 3; ++k)
      q[c] = Stored(q[c] + L{p[k]} * m[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)]);
  return q;
}

std::array<TPoint2D, 3> TransformTriangle(TPoint2D a, TPoint2D b, TPoint2D c, TMatrix3 m) {
  const TPoint2D imageA = TransformPoint2D(a, m);
  const TPoint2D imageB = TransformPoint2D(b, m);
  const TPoint2D imageC = TransformPoint2D(c, m);
  return {imageA, imageB, imageC};
}

TMatrix3 RotationAboutPointMatrix(TPoint2D s, double angle) {
  // Takes s to the origin, turns, and moves back. For s = (1, 2) and a quarter turn, (2, 2) goes
  // to (1, 0), (0, 1) and then (1, 3).
  TMatrix3 m = TranslationMatrix2D({-s.x, -s.y, 1});
  m = MultiplyMatrix3(m, RotationMatrix2D(angle));
  m = MultiplyMatrix3(m, TranslationMatrix2D(s));
  return m;
}

TMatrix3 AxialSymmetryMatrix(TPoint2D p, TPoint2D q) {
  // The one-argument arctangent of the slope: the direction of pq does not
  // matter for a reflection.
  const double phi = Stored(std::atan(platform::Divide(L{q.y} - p.y, L{q.x} - p.x)));
  // Takes p to the origin and turns the line onto the x axis, where the reflection is a change of
  // sign, then undoes both steps in reverse order. For the line through (0, 0) and (1, 1), phi is
  // pi / 4 and (1, 0) ends at (0, 1).
  TMatrix3 m = TranslationMatrix2D({-p.x, -p.y, 1});
  m = MultiplyMatrix3(m, RotationMatrix2D(-phi));
  m = MultiplyMatrix3(m, ReflectionMatrix2D());
  m = MultiplyMatrix3(m, RotationMatrix2D(phi));
  m = MultiplyMatrix3(m, TranslationMatrix2D(p));
  return m;
}

}  // namespace view2d
