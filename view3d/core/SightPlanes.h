// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The exact test of one segment against one triangle (Occluders.h): the
// four planes that bound the points the triangle hides, and the part of the
// segment where all four are positive.
//
// Written once on the extended type E (long double, or __float128 in the
// tests), and once more in doubles and pairs of doubles with a bound of
// their distance from E's values: where long double is binary128 done in
// software (the web build) that way decides nearly every case at a fraction
// of the cost, and it gives up (Uncertain) where the bound does not settle
// a sign or a rounding to double, so that the caller asks E. Its answers are
// E's whenever it gives one, for an E of at least binary128's 113 bits: the
// bounds leave room for no coarser rounding (not for the x87's 64 bits).

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/core/DoubleDouble.h"
#include "view3d/core/Eye.h"
#include "view3d/core/Occluders.h"
#include "view3d/core/Point3D.h"

namespace view3d::sight {

// The square root and magnitude of an extended type, and how far beyond
// its sides (in its size) a triangle still counts: 10^-12 rounded in it.
template <class E>
struct Extended;
template <>
struct Extended<long double> {
  static long double Sqrt(long double x) { return std::sqrt(x); }
  static long double Abs(long double x) { return std::abs(x); }
  static constexpr long double kSideMargin = 1e-12L;
};

template <class E>
struct V {
  E x = 0, y = 0, z = 0;
};
template <class E>
V<E> Of(const TPoint3D& p) {
  return {p.x, p.y, p.z};
}
template <class E>
V<E> Of(const double (&p)[3]) {
  return {p[0], p[1], p[2]};
}
template <class E>
V<E> operator-(const V<E>& a, const V<E>& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
template <class E>
V<E> operator-(const V<E>& a) {
  return {-a.x, -a.y, -a.z};
}
template <class E>
E Dot(const V<E>& a, const V<E>& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
template <class E>
V<E> Cross(const V<E>& a, const V<E>& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// The sum of the magnitudes: at least the length, at most 1.8 times it.
template <class E>
E Sum(const V<E>& a) {
  return Extended<E>::Abs(a.x) + Extended<E>::Abs(a.y) + Extended<E>::Abs(a.z);
}

// f_k(X) = side[k] . X + offset[k] is positive on the triangle's side of the
// plane through its edge k and the eye point (or the eye's direction); the
// normal of the triangle's plane points to the eye's side. The normals are
// doubles, evaluated in E. Two triangles that share a side get exactly
// opposite side normals and offsets (the same products, negated), so no
// sight line slips between them.
struct Normals {
  double normal[3];
  double side[3][3];
};
template <class E>
struct Planes {
  Normals n;
  E offset[3];
  E normalA;    // normal . A
  E normalEye;  // normal . eye point, or normal . unit direction
};

// The planes' values in E for their normals, which PlanesOf decides.
template <class E>
Planes<E> PlanesIn(const Normals& n, const Triangle& t, const Eye& eye) {
  const bool point = eye.Type() == Eye::Kind::Point;
  const V<E> e = Of<E>(eye.Where());
  const V<E> a = Of<E>(t.a), b = Of<E>(t.b), c = Of<E>(t.c);
  Planes<E> o;
  o.n = n;
  const V<E> normal = Of<E>(n.normal);
  o.normalA = Dot(normal, a);
  o.normalEye = Dot(normal, e);
  const E size = std::max({Sum(b - a), Sum(c - b), Sum(a - c)});
  const V<E> starts[3] = {a, b, c};
  for (int k = 0; k < 3; ++k) {
    const V<E> through = point ? e : starts[k];
    const V<E> m = Of<E>(n.side[k]);
    // The triangle is closed, and a little more: a sight line through the
    // side that two triangles share meets both, whatever the rounding.
    o.offset[k] = -Dot(m, through) + Extended<E>::kSideMargin * size * Sum(m);
  }
  return o;
}

// The planes of a triangle, or none when it hides nothing (degenerate, or
// seen edge-on).
template <class E>
std::optional<Planes<E>> PlanesOf(const Triangle& t, const Eye& eye) {
  const bool point = eye.Type() == Eye::Kind::Point;
  const V<E> e = Of<E>(eye.Where());
  const V<E> a = Of<E>(t.a), b = Of<E>(t.b), c = Of<E>(t.c);
  Normals n;
  const V<E> exactNormal = Cross(b - a, c - a);
  V<E> normal{static_cast<double>(exactNormal.x), static_cast<double>(exactNormal.y),
              static_cast<double>(exactNormal.z)};
  const E facing = point ? Dot(normal, e - a) : Dot(normal, e);
  if (facing == 0) return std::nullopt;
  if (facing < 0) normal = -normal;
  n.normal[0] = static_cast<double>(normal.x);
  n.normal[1] = static_cast<double>(normal.y);
  n.normal[2] = static_cast<double>(normal.z);
  const std::array<std::array<V<E>, 3>, 3> edges{{{a, b, c}, {b, c, a}, {c, a, b}}};
  bool flat = false;
  for (int k = 0; k < 3; ++k) {
    const auto& [p, q, r] = edges[k];
    const V<E> through = point ? e : p;
    const V<E> exact = point ? Cross(p - e, q - e) : Cross(q - p, e);
    V<E> m{static_cast<double>(exact.x), static_cast<double>(exact.y),
           static_cast<double>(exact.z)};
    const E inside = Dot(m, r - through);
    flat = flat || inside == 0;
    if (inside < 0) m = -m;
    n.side[k][0] = static_cast<double>(m.x);
    n.side[k][1] = static_cast<double>(m.y);
    n.side[k][2] = static_cast<double>(m.z);
  }
  if (flat) return std::nullopt;
  return PlanesIn<E>(n, t, eye);
}

// A point eye's depth tolerance as a fraction of the sight line from the
// middle of the segment; none when the middle lies within the tolerance of
// the eye (nothing hides the segment).
template <class E>
std::optional<E> SlackOf(const TPoint3D& p0, const TPoint3D& p1, const TPoint3D& eye,
                         double tolerance) {
  const V<E> s0 = Of<E>(p0), s1 = Of<E>(p1);
  const V<E> middle{(s0.x + s1.x) / 2, (s0.y + s1.y) / 2, (s0.z + s1.z) / 2};
  const V<E> d = middle - Of<E>(eye);
  const E distance = Extended<E>::Sqrt(Dot(d, d));
  if (!(distance > tolerance)) return std::nullopt;
  return tolerance / distance;
}

// The part of t in [0, 1] where every linear function f(t) = a + (b - a) t is
// positive, given its values a at t = 0 and b at t = 1.
template <class E>
std::optional<Interval> Positive(const std::array<std::array<E, 2>, 4>& values) {
  E from = 0, to = 1;
  for (const auto& [a, b] : values) {
    if (a > 0 && b > 0) continue;
    if (!(a > 0) && !(b > 0)) return std::nullopt;
    const E root = a / (a - b);  // a and b on either side of 0, so a - b is not 0
    if (a > 0)
      to = std::min(to, root);
    else
      from = std::max(from, root);
    if (!(from < to)) return std::nullopt;
  }
  return Interval{static_cast<double>(from), static_cast<double>(to)};
}

// The values at p0 and p1 of the planes' function `plane` (0 the
// triangle's plane, beyond it by more than the tolerance along the sight
// line: slack for a point eye, tolerance for a direction; 1 to 3 its sides).
template <class E>
std::array<E, 2> ValuesAt(const Planes<E>& o, const V<E>& s0, const V<E>& s1, bool point, E slack,
                          double tolerance, int plane) {
  if (plane == 0) {
    const V<E> normal = Of<E>(o.n.normal);
    const E n0 = Dot(normal, s0), n1 = Dot(normal, s1);
    if (point) {
      // normal . (X - A) < slack * normal . (X - E)
      const E constant = o.normalA - slack * o.normalEye;
      return {constant - (1 - slack) * n0, constant - (1 - slack) * n1};
    }
    // normal . (A - X) > tolerance * normal . direction
    const E constant = o.normalA - tolerance * o.normalEye;
    return {constant - n0, constant - n1};
  }
  const V<E> m = Of<E>(o.n.side[plane - 1]);
  return {Dot(m, s0) + o.offset[plane - 1], Dot(m, s1) + o.offset[plane - 1]};
}

// The part of the segment from p0 to p1 that the planes' triangle hides:
// beyond the triangle's plane, then within the three sides.
template <class E>
std::optional<Interval> PartBehind(const Planes<E>& o, const TPoint3D& p0, const TPoint3D& p1,
                                   bool point, E slack, double tolerance) {
  const V<E> s0 = Of<E>(p0), s1 = Of<E>(p1);
  std::array<std::array<E, 2>, 4> values;
  for (int plane = 0; plane < 4; ++plane) {
    values[plane] = ValuesAt(o, s0, s1, point, slack, tolerance, plane);
    if (!(values[plane][0] > 0) && !(values[plane][1] > 0)) return std::nullopt;
  }
  return Positive(values);
}

// Where the function `plane` changes sign along the segment, as Positive
// works it out, rounded to double.
template <class E>
double RootAt(const Planes<E>& o, const TPoint3D& p0, const TPoint3D& p1, bool point, E slack,
              double tolerance, int plane) {
  const auto [a, b] = ValuesAt(o, Of<E>(p0), Of<E>(p1), point, slack, tolerance, plane);
  return static_cast<double>(a / (a - b));
}

// The same in E from the triangle and the segment alone.
template <class E>
std::optional<Interval> PartBehind(const Triangle& t, const TPoint3D& p0, const TPoint3D& p1,
                                   const Eye& eye, double tolerance) {
  if (eye.Type() == Eye::Kind::None) return std::nullopt;
  const std::optional<Planes<E>> planes = PlanesOf<E>(t, eye);
  if (!planes) return std::nullopt;
  const bool point = eye.Type() == Eye::Kind::Point;
  std::optional<E> slack = E(0);
  if (point) slack = SlackOf<E>(p0, p1, eye.Where(), tolerance);
  if (!slack) return std::nullopt;
  return PartBehind(*planes, p0, p1, point, *slack, tolerance);
}

// --- in doubles and pairs of doubles ---

using Pair = platform::doubledouble::DoubleDouble;

// A pair within `error` of the value E computes (not of the exact value).
struct Bounded {
  Pair value;
  double error = 0;
};

// Whether the coordinate keeps every intermediate of the pairs' tests far
// from the limits of doubles: zero, or between 2^-100 and 2^100.
inline bool Moderate(double x) {
  const double m = std::fabs(x);
  return m == 0.0 || (m > 0x1p-100 && m < 0x1p100);
}
inline bool Moderate(const TPoint3D& p) {
  return Moderate(p.x) && Moderate(p.y) && Moderate(p.z);
}

struct PairPlanes {
  Normals n;
  Bounded offset[3];
  Bounded normalA, normalEye;
  double sideSum[3];  // the sums of the side normals' magnitudes
  double normalSum;   // and of the normal's
};

enum class Verdict { Certain, Nothing, Uncertain };

// The planes of PlanesOf: Nothing where it gives none, Uncertain where the
// pairs cannot tell. Takes moderate coordinates only.
Verdict PairPlanesOf(const Triangle& t, const Eye& eye, PairPlanes& planes);

// The planes that E computed, as pairs.
template <class E>
PairPlanes PairPlanesFrom(const Planes<E>& o) {
  auto pair = [](E x) {
    const double hi = static_cast<double>(x);
    const double lo = static_cast<double>(x - hi);
    // The pair holds x to about 2^-106 of it.
    return Bounded{platform::doubledouble::QuickTwoSum(hi, lo), std::fabs(hi) * 0x1p-100};
  };
  PairPlanes p;
  p.n = o.n;
  p.normalA = pair(o.normalA);
  p.normalEye = pair(o.normalEye);
  p.normalSum = std::fabs(o.n.normal[0]) + std::fabs(o.n.normal[1]) + std::fabs(o.n.normal[2]);
  for (int k = 0; k < 3; ++k) {
    p.offset[k] = pair(o.offset[k]);
    p.sideSum[k] = std::fabs(o.n.side[k][0]) + std::fabs(o.n.side[k][1]) + std::fabs(o.n.side[k][2]);
  }
  return p;
}

// A segment as the pairs test it.
struct PairSegment {
  double p0[3], p1[3];
  double magnitude = 0;  // the largest magnitude of their coordinates
  Bounded slack;         // point eye: SlackOf
  double slackDouble = 0;
};

// The segment for an eye and tolerance: Nothing where SlackOf gives none,
// Uncertain where the pairs cannot tell. Takes moderate coordinates only.
Verdict PairSegmentOf(const TPoint3D& p0, const TPoint3D& p1, const Eye& eye, double tolerance,
                      PairSegment& segment);

// The segment with E's slack.
template <class E>
PairSegment PairSegmentFrom(const TPoint3D& p0, const TPoint3D& p1, E slack) {
  PairSegment s;
  for (int k = 0; k < 3; ++k) {
    s.p0[k] = p0[k];
    s.p1[k] = p1[k];
    s.magnitude = std::max({s.magnitude, std::fabs(p0[k]), std::fabs(p1[k])});
  }
  const double hi = static_cast<double>(slack);
  s.slack = {platform::doubledouble::QuickTwoSum(hi, static_cast<double>(slack - hi)),
             std::fabs(hi) * 0x1p-100};
  s.slackDouble = hi;
  return s;
}

// Where the pairs cannot round a root: E's (RootAt).
class ExactRoots {
 public:
  virtual double Root(int plane) const = 0;

 protected:
  ~ExactRoots() = default;
};

// PartBehind: Certain with the part (or none) as E gives it, or Uncertain;
// roots, when given, rounds the roots that the pairs cannot.
Verdict PairPartBehind(const PairPlanes& o, const PairSegment& s, bool point, double tolerance,
                       std::optional<Interval>& part, const ExactRoots* roots = nullptr);

}  // namespace view3d::sight
