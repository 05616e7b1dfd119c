// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plane transformations: rotation, reflection, products, the turn about
// a point and the reflection in a line.

#include "view2d/core/Matrix3.h"

#include <gtest/gtest.h>

#include <numbers>

#include "platform/core/Fault.h"
#include "tests/support/Faults.h"

namespace view2d {
namespace {

using platform::FaultKind;
using test_support::FaultOf;

// The tolerance is absolute and applies to each component. The default is only a few rounding
// steps for values near 1, so longer products with larger coordinates pass 1e-14 instead.
void ExpectNear(const TPoint2D& got, const TPoint2D& want, double tolerance = 1e-15) {
  EXPECT_NEAR(got.x, want.x, tolerance) << "x";
  EXPECT_NEAR(got.y, want.y, tolerance) << "y";
  EXPECT_NEAR(got.w, want.w, tolerance) << "w";
}

// Rounded to double, this is not exactly pi / 2, so its cosine is tiny rather than 0 and the
// quarter turns are compared with ExpectNear.
constexpr double kQuarter = std::numbers::pi / 2;

TEST(Matrix3, ElementaryMatricesRowByRow) {
  // The 7 must not show up in the matrix: the last entry is 1 whatever v.w is.
  EXPECT_EQ(TranslationMatrix2D({2, -3, 7}), (TMatrix3{{{{1, 0, 0}, {0, 1, 0}, {2, -3, 1}}}}));
  EXPECT_EQ(ReflectionMatrix2D(), (TMatrix3{{{{1, 0, 0}, {0, -1, 0}, {0, 0, 1}}}}));
  const TMatrix3 r = RotationMatrix2D(0.5);
  // Exact equality is justified because the sine is computed once and then negated.
  EXPECT_EQ(r[0][1], -r[1][0]);  // c, s / -s, c
  EXPECT_EQ(r[0][0], r[1][1]);
  EXPECT_EQ(r[2], (std::array<double, 3>{0, 0, 1}));
}

TEST(Matrix3, RotationTurnsCounterClockwiseAndTranslationKeepsDirections) {
  ExpectNear(TransformPoint2D({1, 0, 1}, RotationMatrix2D(kQuarter)), {0, 1, 1});
  ExpectNear(TransformPoint2D({0, 1, 1}, RotationMatrix2D(kQuarter)), {-1, 0, 1});
  EXPECT_EQ(TransformPoint2D({5, 4, 1}, ReflectionMatrix2D()), (TPoint2D{5, -4, 1}));
  EXPECT_EQ(TransformPoint2D({0, 0, 1}, TranslationMatrix2D({1, 2, 0})), (TPoint2D{1, 2, 1}));
  // With w = 0 the last row, which holds the translation, is multiplied by 0, so the direction
  // stays as it is.
  EXPECT_EQ(TransformPoint2D({4, 5, 0}, TranslationMatrix2D({1, 2, 0})), (TPoint2D{4, 5, 0}));
}

TEST(Matrix3, ProductAppliesTheLeftFactorFirst) {
  const TMatrix3 shiftThenTurn =
      MultiplyMatrix3(TranslationMatrix2D({1, 0, 1}), RotationMatrix2D(kQuarter));
  // The shift takes (1, 0) to (2, 0) and the turn takes that to (0, 2). In the other order below,
  // the turn gives (0, 1) and the shift (1, 1).
  ExpectNear(TransformPoint2D({1, 0, 1}, shiftThenTurn), {0, 2, 1});
  const TMatrix3 turnThenShift =
      MultiplyMatrix3(RotationMatrix2D(kQuarter), TranslationMatrix2D({1, 0, 1}));
  ExpectNear(TransformPoint2D({1, 0, 1}, turnThenShift), {1, 1, 1});
}

TEST(Matrix3, RotationAboutAPoint) {
  ExpectNear(TransformPoint2D({2, 2, 1}, RotationAboutPointMatrix({1, 2, 1}, kQuarter)), {1, 3, 1});
  // The centre stays; a full turn brings every point back.
  ExpectNear(TransformPoint2D({1, 2, 1}, RotationAboutPointMatrix({1, 2, 1}, 1.0)), {1, 2, 1});
  ExpectNear(TransformPoint2D({5, 2, 1}, RotationAboutPointMatrix({1, 2, 1}, 2 * std::numbers::pi)),
             {5, 2, 1}, 1e-14);
}

TEST(Matrix3, ReflectionInTheLineThroughTwoPoints) {
  ExpectNear(TransformPoint2D({1, 0, 1}, AxialSymmetryMatrix({0, 0, 1}, {1, 1, 1})), {0, 1, 1});
  // The line is y = 1, so phi is 0 and y = 4 becomes 2 * 1 - 4 = -2.
  ExpectNear(TransformPoint2D({5, 4, 1}, AxialSymmetryMatrix({0, 1, 1}, {2, 1, 1})), {5, -2, 1});
  // The direction of PQ does not matter; a point of the line stays.
  const TMatrix3 forward = AxialSymmetryMatrix({-3, 1, 1}, {5, 8, 1});
  // Swapping the points changes the sign of both differences, so the slope stays 7 / 8. The
  // translations use the other point, though, so the images are compared within a tolerance.
  const TMatrix3 backward = AxialSymmetryMatrix({5, 8, 1}, {-3, 1, 1});
  ExpectNear(TransformPoint2D({-2, 6, 1}, forward), TransformPoint2D({-2, 6, 1}, backward), 1e-14);
  // The forward matrix is built around (-3, 1), so this checks the point that enters only through
  // the slope.
  ExpectNear(TransformPoint2D({5, 8, 1}, forward), {5, 8, 1}, 1e-14);
}

TEST(Matrix3, AVerticalAxisDividesByZeroAndEqualPointsAreInvalid) {
  // The slope is 5 / 0 here and 0 / 0 in the next case, which are different kinds of fault.
  EXPECT_EQ(FaultOf([] { AxialSymmetryMatrix({2, 0, 1}, {2, 5, 1}); }), FaultKind::DivisionByZero);
  EXPECT_EQ(FaultOf([] {
              AxialSymmetryMatrix({2, 3, 1}, {2, 3, 1});
            }),
            FaultKind::InvalidOperation);
}

TEST(Matrix3, TriangleIsTransformedVertexByVertex) {
  const TMatrix3 m = RotationAboutPointMatrix({1, 2, 1}, kQuarter);
  // The second vertex is the centre of the turn and stays. The third lies 1 above it and ends 1 to
  // its left, at (0, 2).
  const auto [a, b, c] = TransformTriangle({2, 2, 1}, {1, 2, 1}, {1, 3, 1}, m);
  ExpectNear(a, {1, 3, 1});
  ExpectNear(b, {1, 2, 1});
  ExpectNear(c, {0, 2, 1});
}

TEST(Matrix3, AnOverflowingProductIsAFault) {
  // Each shift fits a double by itself, but the product adds them in the last row to 2e308, above
  // the largest double of about 1.8e308.
  const TMatrix3 huge = TranslationMatrix2D({1e308, 0, 1});
  EXPECT_EQ(FaultOf([&] {
              MultiplyMatrix3(huge, TranslationMatrix2D({1e308, 0, 1}));
            }),
            FaultKind::Overflow);
}

}  // namespace
}  // namespace view2d
