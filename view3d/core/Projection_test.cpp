// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Projections of points and the central, sphere and orthographic set-ups.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/Faults.h"
#include "view3d/core/Graph3d.h"

namespace view3d {
namespace {

using platform::FaultKind;
using test_support::FaultOf;

constexpr double kDeg = 3.14159265358979323846 / 180;

// The closed form of the set-up for 0 < alpha < 360 (not a multiple of 90)
// and 0 < beta < 90.
struct Axes {
  PlanePoint i, j, k;
  TPoint3D normal;
};
Axes Formula(double alpha, double beta) {
  const double a = alpha * kDeg, b = beta * kDeg;
  return {{-std::sin(a), -std::cos(a) * std::sin(b)},
          {std::cos(a), -std::sin(a) * std::sin(b)},
          {0, std::cos(b)},
          {std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b), 0}};
}

void ExpectAxes(const Graph3d& g, const Axes& want, double tolerance) {
  EXPECT_NEAR(g.ImageI().x, want.i.x, tolerance);
  EXPECT_NEAR(g.ImageI().y, want.i.y, tolerance);
  EXPECT_NEAR(g.ImageJ().x, want.j.x, tolerance);
  EXPECT_NEAR(g.ImageJ().y, want.j.y, tolerance);
  EXPECT_NEAR(g.ImageK().x, want.k.x, tolerance);
  EXPECT_NEAR(g.ImageK().y, want.k.y, tolerance);
}

TEST(CentralSetup, Alpha30Beta35Distance10) {
  Graph3d g;
  g.SetProjection(Projection::Central(30, 35, 10));
  EXPECT_EQ(g.Kind(), ProjectionKind::Central);
  EXPECT_NEAR(g.Center().x, 7.09, 0.005);
  EXPECT_NEAR(g.Center().y, 4.10, 0.005);
  EXPECT_NEAR(g.Center().z, 5.74, 0.005);
  ExpectAxes(g, {{-0.5, -0.497}, {0.866, -0.287}, {0, 0.819}, {}}, 0.0005);
  // The unit normal points towards the centre.
  EXPECT_NEAR(g.PlaneNormal().x * 10, g.Center().x, 1e-14);
  EXPECT_NEAR(g.PlaneNormal().y * 10, g.Center().y, 1e-14);
  EXPECT_NEAR(g.PlaneNormal().z * 10, g.Center().z, 1e-14);

  const PlanePoint image = g.ParallelProject(g.CentralProject({1, 0, 0, 1}));
  EXPECT_NEAR(image.x, -0.538, 0.0005);
  EXPECT_NEAR(image.y, -0.535, 0.0005);
  const PlanePoint origin = g.ParallelProject(g.CentralProject({0, 0, 0, 1}));
  EXPECT_EQ(origin.x, 0);
  EXPECT_EQ(origin.y, 0);
}

// The perspective image d (p.e) / (d - N.p) for a few points, including one
// behind the centre (point-mirrored through it).
TEST(CentralSetup, CentralImageIsThePerspectiveFormula) {
  Graph3d g;
  g.SetProjection(Projection::Central(30, 35, 10));
  const TPoint3D points[] = {{1, 2, 3, 1}, {-4, 0.5, 2, 1}, {5, 5, 5, 1}, {20, 10, 15, 1}};
  const Axes axes = Formula(30, 35);
  for (const TPoint3D& p : points) {
    const double e1 = p.x * axes.i.x + p.y * axes.j.x + p.z * axes.k.x;
    const double e2 = p.x * axes.i.y + p.y * axes.j.y + p.z * axes.k.y;
    const double np = p.x * axes.normal.x + p.y * axes.normal.y + p.z * axes.normal.z;
    const PlanePoint image = g.ParallelProject(g.CentralProject(p));
    EXPECT_NEAR(image.x, 10 * e1 / (10 - np), 1e-12);
    EXPECT_NEAR(image.y, 10 * e2 / (10 - np), 1e-12);
  }
}

struct AngleCase {
  double alpha, beta;
  PlanePoint i, j, k;
};

class GivenCoefficients : public testing::TestWithParam<AngleCase> {};

TEST_P(GivenCoefficients, OrthographicCentralAndSphereAgree) {
  const AngleCase& c = GetParam();
  Graph3d ortho, central, sphere;
  ortho.SetProjection(Projection::Orthographic(c.alpha, c.beta));
  central.SetProjection(Projection::Central(c.alpha, c.beta, 15));
  sphere.SetProjection(Projection::Sphere(c.alpha, c.beta, 15));
  EXPECT_EQ(ortho.Kind(), ProjectionKind::Orthographic);
  EXPECT_EQ(central.Kind(), ProjectionKind::Central);
  EXPECT_EQ(sphere.Kind(), ProjectionKind::Sphere);
  ExpectAxes(ortho, {c.i, c.j, c.k, {}}, 0.0005);
  for (const Graph3d* g : {&central, &sphere}) {
    EXPECT_EQ(g->ImageI(), ortho.ImageI());
    EXPECT_EQ(g->ImageJ(), ortho.ImageJ());
    EXPECT_EQ(g->ImageK(), ortho.ImageK());
    EXPECT_EQ(g->PlaneNormal(), ortho.PlaneNormal());
  }
  EXPECT_EQ(sphere.Center(), central.Center());
}

INSTANTIATE_TEST_SUITE_P(
    Angles, GivenCoefficients,
    testing::Values(AngleCase{30, 20, {-0.5, -0.296}, {0.866, -0.171}, {0, 0.940}},
                    AngleCase{120, 20, {-0.866, 0.171}, {-0.5, -0.296}, {0, 0.940}},
                    AngleCase{30, 35, {-0.5, -0.497}, {0.866, -0.287}, {0, 0.819}}));

// Every quadrant, including the exchanges for alpha > 90 and the branch for
// alpha >= 270, reproduces the closed form.
TEST(OrthographicSetup, FollowsTheFormulasAllRoundTheCircle) {
  for (double alpha = 1; alpha < 360; alpha += 7.3) {
    for (double beta : {5.0, 20.0, 45.0, 70.0, 89.0}) {
      SCOPED_TRACE(testing::Message() << "alpha " << alpha << " beta " << beta);
      Graph3d g;
      g.SetProjection(Projection::Orthographic(alpha, beta));
      const Axes want = Formula(alpha, beta);
      ExpectAxes(g, want, 1e-12);
      EXPECT_NEAR(g.PlaneNormal().x, want.normal.x, 1e-15);
      EXPECT_NEAR(g.PlaneNormal().y, want.normal.y, 1e-15);
      EXPECT_NEAR(g.PlaneNormal().z, want.normal.z, 1e-15);
    }
  }
}

// 180 is reduced to 90 and exchanged twice: the axes of 270, not those of 180.
// A tenth of a degree either side follows the formulas.
TEST(OrthographicSetup, Alpha180GivesTheAxesOf270) {
  Graph3d g;
  g.SetProjection(Projection::Orthographic(180, 20));
  ExpectAxes(g, Formula(270, 20), 1e-15);
  EXPECT_NEAR(g.ImageI().x, 1, 1e-15);                          // the formula for 180 has 0 here
  EXPECT_NEAR(g.PlaneNormal().x, -std::cos(20 * kDeg), 1e-15);  // the unreduced normal
  EXPECT_NEAR(g.PlaneNormal().y, 0, 1e-15);
  for (double alpha : {179.9, 180.1}) {
    g.SetProjection(Projection::Orthographic(alpha, 20));
    ExpectAxes(g, Formula(alpha, 20), 1e-12);
  }
}

// A negative alpha is not reduced: -30 gives the coefficients of +30, a
// mirrored figure.
TEST(OrthographicSetup, NegativeAlphaIsMirrored) {
  Graph3d plus, minus;
  plus.SetProjection(Projection::Orthographic(30, 20));
  minus.SetProjection(Projection::Orthographic(-30, 20));
  EXPECT_NEAR(minus.ImageI().x, -0.5, 1e-15);  // the formula would give +0.5
  EXPECT_EQ(minus.ImageI(), plus.ImageI());
  EXPECT_EQ(minus.ImageJ(), plus.ImageJ());
  EXPECT_EQ(minus.ImageK(), plus.ImageK());
  EXPECT_NEAR(minus.PlaneNormal().y, -plus.PlaneNormal().y, 1e-15);
}

TEST(OrthographicSetup, LeavesTheCentreAlone) {
  Graph3d g;
  g.SetProjection(Projection::Central(50, 40, 12));
  const TPoint3D centre = g.Center();
  g.SetProjection(Projection::Orthographic(30, 20));
  EXPECT_EQ(g.Center(), centre);
}

// Alpha 0 or beta 0 puts a trace point at infinity: division by zero. The
// quarter turns themselves pass, their cosines being not exactly zero.
TEST(Setup, AlphaOrBeta0DividesByZero) {
  for (auto [alpha, beta] : {std::pair{0.0, 30.0}, {20.0, 0.0}, {0.0, 0.0}}) {
    SCOPED_TRACE(testing::Message() << alpha << "/" << beta);
    Graph3d g;
    EXPECT_EQ(FaultOf([&] { g.SetProjection(Projection::Central(alpha, beta, 10)); }),
              FaultKind::DivisionByZero);
    EXPECT_EQ(FaultOf([&] { g.SetProjection(Projection::Sphere(alpha, beta, 10)); }),
              FaultKind::DivisionByZero);
    EXPECT_EQ(FaultOf([&] { g.SetProjection(Projection::Orthographic(alpha, beta)); }),
              FaultKind::DivisionByZero);
  }
  Graph3d g;
  for (double alpha : {90.0, 180.0, 270.0, 360.0})
    EXPECT_NO_THROW(g.SetProjection(Projection::Orthographic(alpha, 20))) << alpha;
  EXPECT_NO_THROW(g.SetProjection(Projection::Orthographic(30, 90)));
}

// On a quarter turn a cosine of the trace triangle is -1 up to rounding; where
// it rounds beyond, 1 - c^2 is negative and its square root is invalid.
TEST(Setup, QuarterTurnWithCosineBeyondOneIsInvalid) {
  Graph3d g;
  EXPECT_EQ(FaultOf([&] { g.SetProjection(Projection::Orthographic(90, 30)); }),
            FaultKind::InvalidOperation);
}

TEST(CentralProject, PointOnTheCentrePlaneDividesByZero) {
  Graph3d g;
  g.SetProjection(Projection::Central(30, 35, 10));
  EXPECT_EQ(FaultOf([&] { g.CentralProject(g.Center()); }), FaultKind::DivisionByZero);
}

TEST(SphereProject, LandsAtDistanceCentreLengthMinusOne) {
  Graph3d g;
  g.SetProjection(Projection::Sphere(20, 30, 9));
  for (const TPoint3D& p :
       {TPoint3D{0, 0, -2.5, 1}, TPoint3D{5, 5, 2.5, 1}, TPoint3D{-3, 1, 0, 1}}) {
    const TPoint3D s = g.SphereProject(p);
    EXPECT_NEAR(VecLength(VecSub(g.Center(), s)), 8, 1e-14);
    // On the ray from the centre through p.
    const TPoint3D towards = VecSub(g.Center(), p), onto = VecSub(g.Center(), s);
    EXPECT_NEAR(VecDot(towards, onto), VecLength(towards) * VecLength(onto), 1e-12);
  }
}

TEST(SphereProject, TheCentreItselfFails) {
  Graph3d g;
  g.SetProjection(Projection::Sphere(20, 30, 5));
  EXPECT_EQ(FaultOf([&] { g.SphereProject(g.Center()); }), FaultKind::DivisionByZero);
  g.SetProjection(Projection::Sphere(20, 30, 1));
  ASSERT_EQ(VecLength(g.Center()), 1);  // 0 / 0
  EXPECT_EQ(FaultOf([&] { g.SphereProject(g.Center()); }), FaultKind::InvalidOperation);
}

// Each set-up is one call that replaces the last one's kind and distance;
// a general axonometry takes its image axes as given, and only central and
// sphere set-ups move the centre.
TEST(SetProjection, EachCallReplacesTheKindAndKeepsTheCentreOfTheLastCentralOne) {
  const ImageAxes given{{-0.6, -0.3}, {0.9, 0.1}, {0.2, 1.1}};
  struct Step {
    Projection projection;
    ProjectionKind kind;
    double distance, centreLength;
  };
  const Step steps[] = {
      {Projection::Central(30, 35, 10), ProjectionKind::Central, 10, 10},
      {Projection::Axonometric(given), ProjectionKind::Parallel, 0, 10},
      {Projection::Sphere(20, 30, 9), ProjectionKind::Sphere, 9, 9},
      {Projection::Orthographic(30, 20), ProjectionKind::Orthographic, 0, 9},
  };
  Graph3d g;
  EXPECT_EQ(g.Kind(), ProjectionKind::Parallel);  // as created
  for (const Step& step : steps) {
    SCOPED_TRACE(static_cast<int>(step.kind));
    g.SetProjection(step.projection);
    EXPECT_EQ(g.Kind(), step.kind);
    EXPECT_EQ(g.CenterDistance(), step.distance);
    EXPECT_NEAR(VecLength(g.Center()), step.centreLength, 1e-14);
    if (step.kind == ProjectionKind::Parallel) {
      EXPECT_EQ((ImageAxes{g.ImageI(), g.ImageJ(), g.ImageK()}), given);
    } else {
      Graph3d ortho;
      ortho.SetProjection(
          Projection::Orthographic(step.projection.Alpha(), step.projection.Beta()));
      EXPECT_EQ(g.ImageI(), ortho.ImageI());
      EXPECT_EQ(g.ImageJ(), ortho.ImageJ());
      EXPECT_EQ(g.ImageK(), ortho.ImageK());
    }
  }
}

// A set-up that faults ends where the fault arises: the kind and the centre
// are already those asked for, the image axes still those of the set-up
// before.
TEST(SetProjection, AFaultLeavesTheAxesOfTheSetUpBefore) {
  Graph3d g;
  g.SetProjection(Projection::Orthographic(30, 20));
  const ImageAxes before{g.ImageI(), g.ImageJ(), g.ImageK()};
  EXPECT_EQ(FaultOf([&] { g.SetProjection(Projection::Central(0, 30, 10)); }),
            FaultKind::DivisionByZero);
  EXPECT_EQ(g.Kind(), ProjectionKind::Central);
  EXPECT_NEAR(g.Center().x, 10 * std::cos(30 * kDeg), 1e-14);
  EXPECT_EQ(g.Center().y, 0);
  EXPECT_NEAR(g.Center().z, 5, 1e-14);
  EXPECT_EQ((ImageAxes{g.ImageI(), g.ImageJ(), g.ImageK()}), before);
}

TEST(VectorHelpers, SubtractsFirstFromSecond) {
  const TPoint3D a{1, 2, 3, 1}, b{4, 6, 15, 1};
  const TPoint3D d = VecSub(a, b);
  EXPECT_EQ(d.x, 3);
  EXPECT_EQ(d.y, 4);
  EXPECT_EQ(d.z, 12);
  EXPECT_EQ(VecLength(d), 13);
  EXPECT_EQ(VecDot(a, b), 4 + 12 + 45);
}

}  // namespace
}  // namespace view3d
