// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Fit to window": the figure's extent read back from the drawing record, and
// the window around it as a user would type it, the figure inside with its
// margin and touching it in the dimension that decides.

#include "view3d/core/FitWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "view3d/core/Graph3d.h"

namespace view3d {
namespace {

// Every point the drawing converts to pixels counts, inside the picture or
// not, and only while the extent is asked for.
TEST(FitWindow, TheExtentIsThatOfThePointsDrawn) {
  Graph3d view;
  view.SetImageSize(300, 200);
  view.FillBackground(255, 255, 255);
  view.SetWorldWindow(WorldRect::FromEdges(-3, 3, -2, 2));
  view.SetProjection(Projection::Orthographic(30, 20));
  const TPoint3D a{1, -2.5, 0.75, 1}, b{40, 4, -1.25, 1}, c{0.5, 0.5, 9, 1};
  view.DrawSegment3D(a, c, 255, 0, 0);  // before: not counted
  view.StartExtent();
  view.DrawSegment3D(a, b, 255, 0, 0);
  const auto extent = view.EndExtent();
  view.DrawSegment3D(b, c, 255, 0, 0);  // after: not counted
  ASSERT_TRUE(extent.has_value());
  const PlanePoint pa = view.ParallelProject(a), pb = view.ParallelProject(b);
  EXPECT_EQ(extent->left, std::min(pa.x, pb.x));
  EXPECT_EQ(extent->right, std::max(pa.x, pb.x));
  EXPECT_EQ(extent->bottom, std::min(pa.y, pb.y));
  EXPECT_EQ(extent->top, std::max(pa.y, pb.y));
  EXPECT_TRUE(extent->left < -3 || extent->right > 3);  // beyond the picture
  view.StartExtent();
  EXPECT_FALSE(view.EndExtent().has_value());
}

double Number(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

TEST(FitWindow, TheWindowHoldsTheFigureWithItsMarginAsAUserTypesIt) {
  struct Case {
    FigureExtent extent;
    double heightPerWidth;
    FittedWindow texts;
  };
  const Case cases[] = {
      // Wider than the window's shape: the width decides.
      {{-4, 4, -1, 1}, 500.0 / 750, {"-4.41", "4.41", "-2.94", "2.94"}},
      // Taller: the height decides, the width follows the shape.
      {{-1, 1, -3, 5}, 500.0 / 750, {"-6.7", "6.7", "-3.5", "5.5"}},
      {{0.2, 0.35, 0.1, 0.12}, 1, {"0.191", "0.359", "0.026", "0.194"}},
      {{-120, 80, 0, 300}, 1, {"-186", "146", "-16", "316"}},
      // A point: a window of its own about it.
      {{2, 2, 3, 3}, 1, {"0.49", "3.51", "1.49", "4.51"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts.x1 + " " + c.texts.y1);
    const FittedWindow fitted = FitWindow(c.extent, c.heightPerWidth);
    EXPECT_EQ(fitted.x1, c.texts.x1);
    EXPECT_EQ(fitted.x2, c.texts.x2);
    EXPECT_EQ(fitted.y1, c.texts.y1);
    EXPECT_EQ(fitted.y2, c.texts.y2);
    const double x1 = Number(fitted.x1), x2 = Number(fitted.x2), y1 = Number(fitted.y1),
                 y2 = Number(fitted.y2);
    const FigureExtent& e = c.extent;
    const double w = e.right - e.left, h = e.top - e.bottom;
    if (w == 0 && h == 0) continue;
    // Inside, with at least the margin on every side, also under the top
    // that a panel derives from x1, x2 and y1.
    const double derivedTop = y1 + (x2 - x1) * c.heightPerWidth;
    for (const double top : {y2, derivedTop}) {
      EXPECT_LE(x1, e.left - 0.05 * w);
      EXPECT_GE(x2, e.right + 0.05 * w);
      EXPECT_LE(y1, e.bottom - 0.05 * h);
      EXPECT_GE(top, e.top + 0.05 * h - 1e-9);
    }
    // Touching it: in the deciding dimension the margin is hardly more.
    const double spare =
        std::min((e.left - x1) / w + (x2 - e.right) / w, (e.bottom - y1) / h + (y2 - e.top) / h);
    EXPECT_LT(spare, 0.1 + 0.06);
  }
}

}  // namespace
}  // namespace view3d
