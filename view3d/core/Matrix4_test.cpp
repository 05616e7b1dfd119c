// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The motion matrices: rotations, translation, products and the turn about a line.

#include "view3d/core/Matrix4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/core/Fault.h"
#include "tests/support/Faults.h"

namespace view3d {
namespace {

using platform::FaultKind;
using test_support::FaultOf;

// Comparing w as well catches a matrix whose last column is spoiled, which x, y and z alone would
// not show.
void ExpectNear(const TPoint3D& got, const TPoint3D& want, double tolerance) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
  EXPECT_NEAR(got.w, want.w, tolerance);
}

constexpr double kQuarter = std::numbers::pi / 2;

TEST(Matrix4, QuarterTurnsAboutTheAxes) {
  // The double nearest to pi / 2 falls short of it by about 6e-17, so the cosine comes out as that
  // instead of 0. This is why the test needs a tolerance, and 1e-16 is just wide enough.
  ExpectNear(TransformPoint({1, 0, 0, 1}, RotationMatrixZ(kQuarter)), {0, 1, 0, 1}, 1e-16);
  ExpectNear(TransformPoint({0, 1, 0, 1}, RotationMatrixX(kQuarter)), {0, 0, 1, 1}, 1e-16);
  // Y turns z towards -x.
  ExpectNear(TransformPoint({0, 0, 1, 1}, RotationMatrixY(kQuarter)), {-1, 0, 0, 1}, 1e-16);
  ExpectNear(TransformPoint({1, 0, 0, 1}, RotationMatrixY(kQuarter)), {0, 0, 1, 1}, 1e-16);
}

TEST(Matrix4, TranslationMovesPointsButNotDirections) {
  const TMatrix4 t = TranslationMatrix({1, 2, 3, 7});
  // Small whole numbers make every product and sum exact, so plain equality holds. The 7 in v.w
  // must not reach the result, whose w stays 1.
  EXPECT_EQ(TransformPoint({0, 0, 0, 1}, t), (TPoint3D{1, 2, 3, 1}));
  EXPECT_EQ(TransformPoint({4, 5, 6, 0}, t), (TPoint3D{4, 5, 6, 0}));
}

// A B transforms by A first, then by B.
TEST(Matrix4, ProductAppliesTheLeftFactorFirst) {
  const TMatrix4 shiftThenTurn =
      MatrixProduct(TranslationMatrix({1, 0, 0, 0}), RotationMatrixZ(kQuarter));
  // The shift takes (1, 0, 0) to (2, 0, 0) and the turn takes that to (0, 2, 0). In the other
  // order below, the turn gives (0, 1, 0) and the shift (1, 1, 0).
  ExpectNear(TransformPoint({1, 0, 0, 1}, shiftThenTurn), {0, 2, 0, 1}, 1e-15);
  const TMatrix4 turnThenShift =
      MatrixProduct(RotationMatrixZ(kQuarter), TranslationMatrix({1, 0, 0, 0}));
  ExpectNear(TransformPoint({1, 0, 0, 1}, turnThenShift), {1, 1, 0, 1}, 1e-15);
  EXPECT_EQ(MatrixProduct(IdentityMatrix(), RotationMatrixX(0.3)), RotationMatrixX(0.3));
}

// Here d = (9, 19, 35): dx and dz are both positive, so both quotients exist and the turn runs in
// its normal sense.
constexpr TPoint3D kP{1, 1, -15, 1}, kQ{10, 20, 20, 1};

TEST(AxisRotation, LeavesTheAxisEndsFixed) {
  for (double angle : {0.3, 1.0, 2 * std::numbers::pi / 100, -2.5, 3.0}) {
    const TMatrix4 m = AxisRotationMatrix(kP, kQ, angle);
    ExpectNear(TransformPoint(kP, m), kP, 1e-12);
    ExpectNear(TransformPoint(kQ, m), kQ, 1e-12);
  }
}

// A hundred steps of 2 pi / 100 bring every point back; half of them turn it
// half round.
TEST(AxisRotation, HundredStepsReturnEveryPoint) {
  const TMatrix4 m = AxisRotationMatrix(kP, kQ, 2 * std::numbers::pi / 100);
  const BoxVertices start{{{0, 0, 0, 1},
                           {5, 0, 0, 1},
                           {5, 5, 0, 1},
                           {0, 5, 0, 1},
                           {0, 0, 5, 1},
                           {5, 0, 5, 1},
                           {5, 5, 5, 1},
                           {-7, 30, 12, 1}}};
  BoxVertices box = start;
  for (int step = 1; step <= 100; ++step) {
    box = TransformBox(box, m);
    if (step == 50) {
      // After half a turn a point lies at twice its distance from the axis away from its start.
      // Without this check, a matrix that moved nothing would pass the comparison after the loop.
      const TPoint3D d = VecSub(start[7], box[7]);
      EXPECT_GT(VecLength(d), 10);
    }
  }
  // The tolerance is wider than for a single step because each pass transforms the rounded result
  // of the pass before, so errors build up over the hundred.
  for (int i = 0; i < 8; ++i) ExpectNear(box[i], start[i], 1e-10);
}

// Seen from Q towards P the turn is counter-clockwise when dz > 0 and
// reversed when dz < 0; the ends stay fixed either way.
TEST(AxisRotation, SenseReversesWhenDzIsNegative) {
  auto sense = [](const TPoint3D& p, const TPoint3D& q) {
    const TMatrix4 m = AxisRotationMatrix(p, q, 0.1);
    ExpectNear(TransformPoint(p, m), p, 1e-12);
    ExpectNear(TransformPoint(q, m), q, 1e-12);
    // The offset (3, -2, 1) is not parallel to either axis used below. A point on the line would
    // stay put and give no sense of turn.
    const TPoint3D x{p.x + 3, p.y - 2, p.z + 1, 1};
    const TPoint3D u = VecSub(p, q), a = VecSub(p, x), b = VecSub(p, TransformPoint(x, m));
    const TPoint3D cross{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 0};
    // This triple product of the axis and the offsets before and after the turn grows with the
    // sine of the angle. At 0.1 that sine is well short of changing sign, so the sign of the
    // product shows the sense alone.
    return VecDot(u, cross);
  };
  EXPECT_GT(sense({0, 0, 5, 1}, {3, 4, 12, 1}), 0);
  // Here d = (3, 4, -12). Rz(a1) takes it to (5, 0, -12), and a2 = -atan(5/12) then takes it to
  // (0, 0, -13). The axis points down z, so the same Rz(angle) turns the other way about it.
  EXPECT_LT(sense({0, 0, 5, 1}, {3, 4, -7, 1}), 0);
}

TEST(AxisRotation, DxOrDzZeroDividesByZero) {
  // d = (0, 4, 2), so the first quotient, dy / dx, is 4 / 0. In the next case d = (3, 4, 0) gets
  // past 4 / 3 and faults on the second quotient, 5 / 0.
  EXPECT_EQ(FaultOf([] {
              AxisRotationMatrix({1, 1, 1, 1}, {1, 5, 3, 1}, 0.1);
            }),
            FaultKind::DivisionByZero);
  EXPECT_EQ(FaultOf([] {
              AxisRotationMatrix({1, 1, 1, 1}, {4, 5, 1, 1}, 0.1);
            }),
            FaultKind::DivisionByZero);
  EXPECT_EQ(FaultOf([] {
              AxisRotationMatrix({1, 1, 1, 1}, {1, 1, 3, 1}, 0.1);
            }),
            FaultKind::InvalidOperation);  // 0 / 0
}

TEST(Matrix4, TransformBoxIntoItselfEqualsIntoAnother) {
  const TMatrix4 m = MatrixProduct(RotationMatrixX(0.7), TranslationMatrix({1, -2, 3, 0}));
  BoxVertices box{{{0, 0, 0, 1},
                   {5, 0, 0, 1},
                   {5, 5, 0, 1},
                   {0, 5, 0, 1},
                   {0, 0, 5, 1},
                   {5, 0, 5, 1},
                   {5, 5, 5, 1},
                   {0, 5, 5, 1}}};
  const BoxVertices original = box;
  // This result must be taken before box is overwritten on the next line, or the two calls would
  // start from different points.
  const BoxVertices other = TransformBox(box, m);
  box = TransformBox(box, m);
  EXPECT_EQ(box, other);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(other[i], TransformPoint(original[i], m));
}

}  // namespace
}  // namespace view3d
