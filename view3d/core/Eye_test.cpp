// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The eye of each projection: the centre of the central and sphere
// projections, and for parallel pictures the side of r1 x r2 that the picture
// itself decides.

#include "view3d/core/Eye.h"

#include <gtest/gtest.h>

#include <cmath>

#include "view3d/core/Angle.h"
#include "view3d/core/Graph3d.h"

namespace view3d {
namespace {

void ExpectDirection(const Eye& eye, double x, double y, double z) {
  ASSERT_EQ(eye.Type(), Eye::Kind::Direction);
  const double length = std::sqrt(x * x + y * y + z * z);
  EXPECT_NEAR(eye.Where().x, x / length, 1e-15);
  EXPECT_NEAR(eye.Where().y, y / length, 1e-15);
  EXPECT_NEAR(eye.Where().z, z / length, 1e-15);
}

// Orthographic axonometry is seen from (cos a cos b, sin a cos b, sin b) for
// every horizontal angle, through all the exchanges of the image axes; a
// negative vertical angle draws the positive one's picture and is seen from
// the same side, though the set-up's plane normal then points downwards.
TEST(Eye, OrthographicIsSeenAlongThePictureNotThePlaneNormal) {
  for (const double alpha : {20.0, 30.0, 120.0, 200.0, 300.0, 350.0}) {
    Graph3d up, down;
    up.SetProjection(Projection::Orthographic(alpha, 20));
    down.SetProjection(Projection::Orthographic(alpha, -20));
    const long double a = Radians(alpha), b = Radians(20);
    ExpectDirection(EyeOf(up), std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b));
    EXPECT_EQ(down.ImageI(), up.ImageI()) << alpha;
    EXPECT_EQ(down.ImageJ(), up.ImageJ()) << alpha;
    EXPECT_EQ(down.ImageK(), up.ImageK()) << alpha;
    EXPECT_LT(down.PlaneNormal().z, 0);
    EXPECT_EQ(EyeOf(down), EyeOf(up)) << alpha;
  }
}

TEST(Eye, CentralAndSphereProjectionAreSeenFromTheCentre) {
  Graph3d central, sphere;
  central.SetProjection(Projection::Central(20, 30, 15));
  sphere.SetProjection(Projection::Sphere(20, -30, 9));
  EXPECT_EQ(EyeOf(central), Eye::At(central.Center()));
  EXPECT_EQ(EyeOf(sphere), Eye::At(sphere.Center()));
  EXPECT_EQ(EyeOf(sphere).Type(), Eye::Kind::Point);
  EXPECT_LT(EyeOf(sphere).Where().z, 0);
}

// General axonometry: the eye lies along the direction the picture collapses
// (every point moved that way keeps its picture), on the side that makes
// x, y and the way to the viewer right-handed; a mirrored map turns it round.
TEST(Eye, GeneralAxonometryFollowsTheOrientationOfTheImageMap) {
  Graph3d g;
  g.SetProjection(Projection::Axonometric({{-0.4, -0.4}, {1, 0}, {0, 1}}));
  ExpectDirection(EyeOf(g), 1, 0.4, 0.4);
  const TPoint3D p{1.5, -2, 0.7, 1};
  const TPoint3D d = EyeOf(g).Where();
  const PlanePoint moved = g.ParallelProject({p.x + 3 * d.x, p.y + 3 * d.y, p.z + 3 * d.z, 1});
  EXPECT_NEAR(moved.x, g.ParallelProject(p).x, 1e-14);
  EXPECT_NEAR(moved.y, g.ParallelProject(p).y, 1e-14);

  ExpectDirection(ParallelEye({-0.4, -0.4}, {0, 1}, {1, 0}), -1, -0.4, -0.4);
  // A map onto a line shows no depth: no eye.
  EXPECT_EQ(ParallelEye({1, 0}, {2, 0}, {0, 0}).Type(), Eye::Kind::None);
  EXPECT_EQ(Eye::Towards({0, 0, 0, 1}).Type(), Eye::Kind::None);
}

}  // namespace
}  // namespace view3d
