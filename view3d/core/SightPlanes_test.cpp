// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tests of a segment against a triangle in doubles and pairs against the
// same tests in binary128 (__float128, as the web build's long double):
// every verdict and every end of a hidden part the same, over random scenes
// and the cases where rounding decides: needles and slivers, triangles seen
// nearly edge-on, segments that touch a triangle's sides, corners and plane
// or run along them, and a surface folded in its picture.

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace view3d::sight {
template <class E>
struct Extended;
template <>
struct Extended<__float128> {
  static __float128 Sqrt(__float128 x) { return sqrtq(x); }
  static __float128 Abs(__float128 x) { return fabsq(x); }
  static inline const __float128 kSideMargin = strtoflt128("1e-12", nullptr);
};
}  // namespace view3d::sight

#include "tests/support/RandomHeap.h"
#include "view3d/core/SightPlanes.h"

namespace view3d::sight {
namespace {

using Quad = __float128;

// How a comparison went: the pairs settled the case (asking binary128 for
// a root or not), or binary128 did.
struct Tally {
  int settled = 0, rooted = 0, asked = 0, hidden = 0;
};

// Binary128's roots, as the web build's Occluders asks for them.
struct QuadRoots final : ExactRoots {
  QuadRoots(const Planes<Quad>& planes, const TPoint3D& p0, const TPoint3D& p1, bool point,
            Quad slack, double tolerance, int& asked)
      : planes(planes), p0(p0), p1(p1), point(point), slack(slack), tolerance(tolerance),
        asked(asked) {}
  double Root(int plane) const override {
    ++asked;
    return RootAt<Quad>(planes, p0, p1, point, slack, tolerance, plane);
  }
  const Planes<Quad>& planes;
  const TPoint3D &p0, &p1;
  bool point;
  Quad slack;
  double tolerance;
  int& asked;
};

// What the web build's Occluders computes for one segment and triangle: the
// pairs' verdict, binary128's where they cannot tell.
std::optional<Interval> InPairs(const Triangle& t, const TPoint3D& p0, const TPoint3D& p1,
                                const Eye& eye, double tolerance, Tally& tally) {
  const bool point = eye.Type() == Eye::Kind::Point;
  PairPlanes planes;
  const Verdict made = PairPlanesOf(t, eye, planes);
  if (made == Verdict::Nothing) return std::nullopt;
  if (made == Verdict::Uncertain) {
    const std::optional<Planes<Quad>> exact = PlanesOf<Quad>(t, eye);
    if (!exact) return std::nullopt;
    planes = PairPlanesFrom(*exact);
  }
  PairSegment segment;
  const Verdict prepared = PairSegmentOf(p0, p1, eye, tolerance, segment);
  if (prepared == Verdict::Nothing) return std::nullopt;
  if (prepared == Verdict::Uncertain) {
    const std::optional<Quad> slack = SlackOf<Quad>(p0, p1, eye.Where(), tolerance);
    if (!slack) return std::nullopt;
    segment = PairSegmentFrom(p0, p1, *slack);
  }
  std::optional<Interval> part;
  const Planes<Quad> exact = PlanesIn<Quad>(planes.n, t, eye);
  const Quad slack = point ? SlackOf<Quad>(p0, p1, eye.Where(), tolerance).value_or(0) : 0;
  int rooted = 0;
  const QuadRoots roots(exact, p0, p1, point, slack, tolerance, rooted);
  if (PairPartBehind(planes, segment, point, tolerance, part, &roots) == Verdict::Certain) {
    ++tally.settled;
    tally.rooted += rooted > 0 ? 1 : 0;
    return part;
  }
  ++tally.asked;
  return PartBehind<Quad>(t, p0, p1, eye, tolerance);
}

std::string Text(const std::optional<Interval>& part) {
  if (!part) return "none";
  char text[64];
  std::snprintf(text, sizeof text, "(%a, %a)", part->from, part->to);
  return text;
}

std::string Text(const TPoint3D& p) {
  char text[96];
  std::snprintf(text, sizeof text, "{%a, %a, %a}", p.x, p.y, p.z);
  return text;
}

// Every segment against every triangle, from every eye.
void ExpectSameVerdicts(const std::vector<Triangle>& triangles,
                        const std::vector<std::pair<TPoint3D, TPoint3D>>& segments,
                        const std::vector<Eye>& eyes, double tolerance, Tally& tally) {
  for (const Eye& eye : eyes)
    for (const Triangle& t : triangles)
      for (const auto& [p0, p1] : segments) {
        const std::optional<Interval> want = PartBehind<Quad>(t, p0, p1, eye, tolerance);
        const std::optional<Interval> got = InPairs(t, p0, p1, eye, tolerance, tally);
        tally.hidden += want ? 1 : 0;
        ASSERT_EQ(Text(got), Text(want))
            << "triangle " << Text(t.a) << " " << Text(t.b) << " " << Text(t.c) << ", segment "
            << Text(p0) << " " << Text(p1) << ", eye " << Text(eye.Where())
            << (eye.Type() == Eye::Kind::Point ? " (point)" : " (direction)");
      }
}

TPoint3D Along(const TPoint3D& a, const TPoint3D& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, 1};
}

TEST(SightPlanes, RandomScenesGiveBinary128sVerdicts) {
  test_support::RandomHeap heap(42);
  const std::vector<Triangle> triangles = heap.Triangles(150);
  std::vector<std::pair<TPoint3D, TPoint3D>> segments;
  for (int k = 0; k < 150; ++k) {
    const TPoint3D p0 = heap.Point();
    segments.push_back({p0, k % 2 == 0 ? heap.Near(p0) : heap.Point()});
  }
  Tally tally;
  for (const double tolerance : {1e-6, 0.02, 0.0})
    ExpectSameVerdicts(triangles, segments,
                       {Eye::Towards({0.3, -0.5, 0.8, 0}), Eye::At({14, 9, 11, 1}),
                        Eye::At({0.5, 0.2, -0.1, 1})},
                       tolerance, tally);
  // Not a trivial scene, and one the pairs settle nearly always.
  EXPECT_GT(tally.hidden, 1000);
  EXPECT_GT(tally.settled, 100 * tally.asked);
  EXPECT_GT(tally.settled, 100 * tally.rooted);
}

// Triangles whose normal or sides are decided by the last bits: needles,
// slivers, tiny triangles far from the origin, a triangle seen nearly
// edge-on; with segments through, along and beside them.
TEST(SightPlanes, NearlyDegenerateTrianglesGiveBinary128sVerdicts) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(-1, 1);
  const TPoint3D a{0.1, 0.2, 1.3, 1}, b{2.7, 1.1, 0.9, 1};
  std::vector<Triangle> triangles;
  for (const double thin : {0.0, 1e-300, 1e-30, 1e-17, 1e-15, 1e-12, 1e-9}) {
    const TPoint3D middle = Along(a, b, 0.37);
    triangles.push_back({a, b, {middle.x + thin, middle.y - thin, middle.z + 2 * thin, 1}});
    triangles.push_back({a, b, {b.x + (b.x - a.x) * 1e-3 + thin, b.y + (b.y - a.y) * 1e-3, b.z + (b.z - a.z) * 1e-3, 1}});
  }
  // Tiny triangles far from the origin: their sides' differences cancel.
  for (const double size : {1e-13, 1e-10, 1e-6}) {
    const TPoint3D far{1234.5678, -987.654, 321.0987, 1};
    triangles.push_back({far, {far.x + size, far.y, far.z + size / 3, 1},
                         {far.x, far.y + size, far.z - size / 7, 1}});
  }
  // A triangle whose plane runs through the eye within the last bits.
  const TPoint3D eyePoint{-3, 2, 9, 1};
  for (const double lift : {0.0, 1e-16, 1e-14}) {
    const TPoint3D c = Along(eyePoint, Along(a, b, 0.5), 1.7);
    triangles.push_back({a, b, {c.x, c.y, c.z + lift, 1}});
  }
  std::vector<std::pair<TPoint3D, TPoint3D>> segments;
  for (int k = 0; k < 40; ++k) {
    const TPoint3D p{0.5 + 2 * unit(random), 0.5 + unit(random), -1 + unit(random), 1};
    const TPoint3D q{1.5 + 2 * unit(random), 0.7 + unit(random), -1.5 + unit(random), 1};
    segments.push_back({p, q});
  }
  segments.push_back({a, b});
  segments.push_back({Along(a, b, -0.5), Along(a, b, 1.5)});
  Tally tally;
  ExpectSameVerdicts(triangles, segments,
                     {Eye::At(eyePoint), Eye::Towards({0.3, -0.7, 1.9, 0}), Eye::At({1, 0.5, 9, 1}),
                      Eye::Towards({-0.1, 0.05, -1, 0})},
                     1e-9, tally);
}

// Segments whose ends lie on a triangle's sides and corners (as doubles
// round them), run along a side or through the triangle, lie in its plane,
// or pass its sides within the margin of 10^-12 of its size that still counts.
TEST(SightPlanes, SegmentsTouchingSidesGiveBinary128sVerdicts) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> unit(0, 1), sign(-1, 1);
  const Triangle slanted{{0.1, 0.2, 0.3, 1}, {1.7, 0.9, 2.3, 1}, {0.3, 1.9, 1.1, 1}};
  const Triangle roof{{0, 0, 1, 1}, {4, 0, 1, 1}, {0, 4, 1, 1}};
  std::vector<std::pair<TPoint3D, TPoint3D>> segments;
  for (const Triangle& t : {slanted, roof}) {
    const TPoint3D corners[] = {t.a, t.b, t.c};
    for (int k = 0; k < 3; ++k) {
      const TPoint3D& p = corners[k];
      const TPoint3D& q = corners[(k + 1) % 3];
      segments.push_back({p, q});
      segments.push_back({Along(p, q, -0.25), Along(p, q, 1.25)});
      for (int n = 0; n < 12; ++n) {
        // From a point of the side (or just beyond it by about the margin) to
        // a point below or above the triangle, or across the triangle.
        const double beyond = n % 3 == 0 ? 0 : sign(random) * 1e-12 * (n % 3 == 1 ? 1 : 6);
        const TPoint3D on = Along(p, q, unit(random));
        const TPoint3D& r = corners[(k + 2) % 3];
        const TPoint3D out = Along(r, on, 1 + beyond);
        const TPoint3D below{out.x + sign(random), out.y + sign(random), out.z - 2 - unit(random), 1};
        segments.push_back({out, below});
        segments.push_back({out, Along(r, Along(p, q, unit(random)), 1 + beyond)});
        segments.push_back({Along(out, r, -0.5), r});
      }
    }
    // Through the triangle, and in its plane.
    const TPoint3D middle = Along(Along(t.a, t.b, 0.5), t.c, 1.0 / 3);
    segments.push_back({{middle.x, middle.y, middle.z - 3, 1}, {middle.x, middle.y, middle.z + 3, 1}});
    segments.push_back({Along(t.a, middle, -1), Along(t.a, middle, 3)});
  }
  Tally tally;
  for (const double tolerance : {1e-12, 1e-9, 0.0})
    ExpectSameVerdicts({slanted, roof}, segments,
                       {Eye::Towards({0.3, -0.7, 1.9, 0}), Eye::At({-3, 2, 9, 1}),
                        Eye::Towards({0, 0, 1, 0}), Eye::At({1, 1, 10, 1}),
                        Eye::Towards({-0.3, 0.7, -1.9, 0}), Eye::At({3, -2, -9, 1})},
                       tolerance, tally);
  // The touching cases reach binary128, for roots and for signs, as they must.
  EXPECT_GT(tally.rooted, 0);
  EXPECT_GT(tally.asked, 0);
  std::printf("%d settled in pairs, %d with binary128's roots, %d by binary128\n", tally.settled,
              tally.rooted, tally.asked);
}

// A graph that folds in its picture, seen from a central eye low over it and
// along a direction: every segment of its net against every triangle of its
// cells, with a pixel's depth, as a surface's hidden lines test them.
TEST(SightPlanes, AFoldedGraphGivesBinary128sVerdicts) {
  constexpr int kSide = 13;
  auto at = [](int i, int j) {
    const double x = -2 + 4.0 * i / (kSide - 1), y = -2 + 4.0 * j / (kSide - 1);
    return TPoint3D{x, y, std::sin(x * y) * 1.5 + std::cos(2 * x), 1};
  };
  std::vector<Triangle> triangles;
  std::vector<std::pair<TPoint3D, TPoint3D>> segments;
  for (int i = 0; i < kSide; ++i)
    for (int j = 0; j < kSide; ++j) {
      if (i + 1 < kSide && j + 1 < kSide) {
        triangles.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
        triangles.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
      }
      if (j + 1 < kSide) segments.push_back({at(i, j), at(i, j + 1)});
      if (i + 1 < kSide) segments.push_back({at(i, j), at(i + 1, j)});
    }
  Tally tally;
  ExpectSameVerdicts(triangles, segments,
                     {Eye::At({7.5, 4.33, 1.2, 1}), Eye::Towards({0.81, 0.47, 0.34, 0})}, 0.02,
                     tally);
  EXPECT_GT(tally.hidden, 1000);
}

}  // namespace
}  // namespace view3d::sight
