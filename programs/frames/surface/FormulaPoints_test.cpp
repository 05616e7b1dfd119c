// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The formulas as a point function: the variables they read, the point of a
// parametric surface and of a graph, and the message of a failing formula.

#include "programs/frames/surface/FormulaPoints.h"

#include <gtest/gtest.h>

#include <string>

namespace frames {
namespace {

TEST(FormulaPoints, ThePointOfTheFormulasAtUAndW) {
  evaluator::TCalculForm store;
  const PointFunction sheet =
      FormulaPoints(SurfaceKind::Parametric, store, {"r+s", "r*s", "2"}, {});
  view3d::TPoint3D point{0, 0, 0, 7};
  EXPECT_EQ(sheet(1.5, 2, point), std::nullopt);
  EXPECT_EQ(point, (view3d::TPoint3D{3.5, 3, 2, 7}));
  EXPECT_EQ(store.R, 1.5);
  EXPECT_EQ(store.S, 2);

  const PointFunction relief = FormulaPoints(SurfaceKind::Graph, store, {"x*y+1", "", ""}, {});
  EXPECT_EQ(relief(-2, 0.5, point), std::nullopt);
  EXPECT_EQ(point, (view3d::TPoint3D{-2, 0.5, 0, 7}));
  EXPECT_EQ(store.X, -2);
  EXPECT_EQ(store.Y, 0.5);
  EXPECT_EQ(store.R, 1.5);  // the other kind's variables stay
}

TEST(FormulaPoints, AFailingFormulaGivesItsMessage) {
  evaluator::TCalculForm store;
  view3d::TPoint3D point;
  struct Case {
    SurfaceKind kind;
    std::array<std::string, 3> formulas;
    double u, w;
    std::string message;
  };
  const Case cases[] = {
      {SurfaceKind::Graph, {"ln(x)", "", ""}, -2, 0, "Záporný argument logaritmu"},
      {SurfaceKind::Parametric, {"r", "1/(s-1)", "ln(r)"}, -1, 1, "Děleni nulou"},
      {SurfaceKind::Parametric,
       {"r", "s", "2*s*r"},
       1,
       1,
       "Funkci chybí argument\nNames are read by position: \"s*r\" was read as the function "
       "SQR, which then has no argument. Write the product as \"r*s\"."},
      // The graph's letters are x and y: s*r is no reading of theirs.
      {SurfaceKind::Graph, {"s*r", "", ""}, 1, 1, "Funkci chybí argument"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formulas[0] + " " + c.formulas[1] + " " + c.formulas[2]);
    EXPECT_EQ(FormulaPoints(c.kind, store, c.formulas, {})(c.u, c.w, point), c.message);
  }
  // The line in the interface's wording.
  const evaluator::Wording czech = [](std::string_view) {
    return std::string("Součin pište jako „%3“.");
  };
  EXPECT_EQ(FormulaPoints(SurfaceKind::Parametric, store, {"s*r", "", ""}, czech)(1, 1, point),
            "Funkci chybí argument\nSoučin pište jako „r*s“.");
}

}  // namespace
}  // namespace frames
