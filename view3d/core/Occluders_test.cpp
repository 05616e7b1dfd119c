// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hidden parts of segments behind triangles: exact intervals from a point eye
// and from a direction, the depth tolerance that keeps a triangle from hiding
// what lies in it, and the picture grid that must find what testing every
// triangle finds.

#include "view3d/core/Occluders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/RandomHeap.h"

namespace view3d {
namespace {

constexpr double kNear = 1e-11;

// A triangle in the plane z = 1 with its right angle at (0, 0, 1).
const Triangle kRoof{{0, 0, 1, 1}, {4, 0, 1, 1}, {0, 4, 1, 1}};

Intervals HiddenBy(const Triangle& t, const Eye& eye, const TPoint3D& p0, const TPoint3D& p1,
                   double depth = 1e-12) {
  const Triangle triangles[] = {t};
  return Occluders(triangles, eye, depth).Hidden(p0, p1);
}

void ExpectParts(const Intervals& got, const Intervals& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_NEAR(got[k].from, want[k].from, kNear) << k;
    EXPECT_NEAR(got[k].to, want[k].to, kNear) << k;
  }
}

// The segment y = 1, z = 0 from x = -1 to x = 5 under the roof: from above
// the roof covers 0 < x < 3; from the point (0, 0, 10) its shadow is larger
// by 10/9 and shifted, 0 < x < 31/9.
TEST(Occluders, ATriangleHidesTheExactPartBehindIt) {
  const TPoint3D p0{-1, 1, 0, 1}, p1{5, 1, 0, 1};
  ExpectParts(HiddenBy(kRoof, Eye::Towards({0, 0, 1, 0}), p0, p1), {{1.0 / 6, 4.0 / 6}});
  ExpectParts(HiddenBy(kRoof, Eye::At({0, 0, 10, 1}), p0, p1), {{1.0 / 6, (1 + 31.0 / 9) / 6}});
  // From an oblique direction the shadow moves: the sight line from (x, 1, 0)
  // along (1, 0, 1) meets the roof at (x + 1, 1, 1).
  ExpectParts(HiddenBy(kRoof, Eye::Towards({1, 0, 1, 0}), p0, p1), {{0, 3.0 / 6}});
  // Nothing from below, where the segment is in front of the roof.
  EXPECT_TRUE(HiddenBy(kRoof, Eye::Towards({0, 0, -1, 0}), p0, p1).empty());
  EXPECT_TRUE(HiddenBy(kRoof, Eye::At({1, 1, -5, 1}), p0, p1).empty());
  // No eye, no hiding.
  EXPECT_TRUE(HiddenBy(kRoof, Eye(), p0, p1).empty());
}

// A segment through the triangle's plane is hidden only beyond it.
TEST(Occluders, ASegmentThroughTheTriangleIsHiddenOnlyBeyondIt) {
  ExpectParts(HiddenBy(kRoof, Eye::Towards({0, 0, 1, 0}), {1, 1, 0, 1}, {1, 1, 3, 1}),
              {{0, 1.0 / 3}});
  ExpectParts(HiddenBy(kRoof, Eye::At({1, 1, 10, 1}), {1, 1, 3, 1}, {1, 1, -1, 1}), {{0.5, 1}});
}

// A triangle never hides a segment that lies in it or along its edge, nor
// the eye's own sight line through it edge-on; a degenerate one hides nothing.
TEST(Occluders, TheTriangleItselfAndItsEdgesAreNotHidden) {
  const Triangle slanted{{0.1, 0.2, 0.3, 1}, {1.7, 0.9, 2.3, 1}, {0.3, 1.9, 1.1, 1}};
  const TPoint3D middle{(0.1 + 1.7 + 0.3) / 3, (0.2 + 0.9 + 1.9) / 3, (0.3 + 2.3 + 1.1) / 3, 1};
  for (const Eye& eye : {Eye::Towards({0.3, -0.7, 1.9, 0}), Eye::At({-3, 2, 9, 1}),
                         Eye::Towards({-0.3, 0.7, -1.9, 0}), Eye::At({3, -2, -9, 1})}) {
    EXPECT_TRUE(HiddenBy(slanted, eye, slanted.a, slanted.b).empty());
    EXPECT_TRUE(HiddenBy(slanted, eye, slanted.c, slanted.b).empty());
    EXPECT_TRUE(HiddenBy(slanted, eye, slanted.a, middle).empty());
  }
  // Seen edge-on: the eye in the triangle's plane.
  EXPECT_TRUE(HiddenBy(kRoof, Eye::At({-2, -2, 1, 1}), {1, 1, -1, 1}, {1, 1, 3, 1}).empty());
  EXPECT_TRUE(HiddenBy(kRoof, Eye::Towards({1, 1, 0, 0}), {1, 1, -1, 1}, {1, 1, 3, 1}).empty());
  const Triangle needle{{0, 0, 1, 1}, {1, 1, 1, 1}, {2, 2, 1, 1}};
  EXPECT_TRUE(HiddenBy(needle, Eye::Towards({0, 0, 1, 0}), {-1, 1, 0, 1}, {5, 1, 0, 1}).empty());
}

// The depth tolerance: the roof lies 1 in front of the segment z = 0 seen
// from above, so it hides with a tolerance of 0.9 and not with 1.1; from a
// point eye the distance is measured along the sight line.
TEST(Occluders, HidesOnlyByMoreThanTheDepthTolerance) {
  const TPoint3D p0{0.5, 0.5, 0, 1}, p1{1.5, 0.5, 0, 1};
  const Eye above = Eye::Towards({0, 0, 1, 0});
  EXPECT_EQ(HiddenBy(kRoof, above, p0, p1, 0.9), (Intervals{{0, 1}}));
  EXPECT_TRUE(HiddenBy(kRoof, above, p0, p1, 1.1).empty());
  // Seen along (3, 0, 4) the sight line runs 5/4 from z = 0 to z = 1.
  const Eye slanted = Eye::Towards({3, 0, 4, 0});
  EXPECT_EQ(HiddenBy(kRoof, slanted, p0, p1, 1.2), (Intervals{{0, 1}}));
  EXPECT_TRUE(HiddenBy(kRoof, slanted, p0, p1, 1.3).empty());
  // From (1, 0.5, 11) the middle of the segment is 11 away, the roof 10.
  const Eye point = Eye::At({1, 0.5, 11, 1});
  EXPECT_EQ(HiddenBy(kRoof, point, p0, p1, 0.99), (Intervals{{0, 1}}));
  EXPECT_TRUE(HiddenBy(kRoof, point, p0, p1, 1.01).empty());
}

TEST(Occluders, JoinedMergesTouchingPartsAndDropsSlivers) {
  EXPECT_EQ(Joined({{0.5, 0.7}, {0.1, 0.3}, {0.3, 0.4}, {0.65, 0.8}, {0.9, 0.9 + 1e-12}}),
            (Intervals{{0.1, 0.4}, {0.5, 0.8}}));
  EXPECT_EQ(Joined({{0.2, 0.4}, {0.4 + 1e-12, 0.6}}), (Intervals{{0.2, 0.6}}));
  EXPECT_DOUBLE_EQ(Length({{0.1, 0.4}, {0.5, 0.8}}), 0.6);
  EXPECT_TRUE(Contains({{0.1, 0.4}}, 0.2));
  EXPECT_FALSE(Contains({{0.1, 0.4}}, 0.4));
}

// The grid over the picture finds exactly what testing every triangle finds,
// for a heap of random triangles seen from a direction, from a point outside
// and from a point among them (where many triangles are not in front of it).
TEST(Occluders, TheGridFindsWhatEveryTriangleFinds) {
  test_support::RandomHeap heap(26);
  const std::vector<Triangle> triangles = heap.Triangles(600);
  int hidden = 0, segments = 0;
  for (const Eye& eye :
       {Eye::Towards({0.3, -0.5, 0.8, 0}), Eye::At({14, 9, 11, 1}), Eye::At({0.5, 0.2, -0.1, 1})}) {
    const Occluders occluders(triangles, eye, 1e-6);
    for (int k = 0; k < 300; ++k) {
      const TPoint3D p0 = heap.Point();
      const TPoint3D p1 = k % 2 == 0 ? heap.Near(p0) : heap.Point();
      const Intervals grid = occluders.Hidden(p0, p1);
      EXPECT_EQ(grid, occluders.HiddenByEvery(p0, p1)) << k;
      hidden += grid.empty() ? 0 : 1;
      ++segments;
    }
  }
  // The heap is dense enough that the case is not trivial.
  EXPECT_GT(hidden, segments / 4);
  EXPECT_LT(hidden, segments);
}

}  // namespace
}  // namespace view3d
