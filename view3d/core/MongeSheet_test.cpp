// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Monge sheet: each view is the general axonometry with the images of
// the unit vectors of the plan, the elevation and the side view; the images
// lie at their pixels on the sheet; the ordinals join them; each view's
// hidden edges are those of the faces that turn away from its eye.

#include "view3d/core/MongeSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TextRecorder.h"
#include "view3d/core/Graph3d.h"
#include "view3d/core/Visibility.h"

namespace view3d {
namespace monge_test {

using platform::VisibilityMode;

// A view of 520 x 520 pixels on the sheet from u = -1.5 to 11.5, v = -6.5
// to 6.5: 40 pixels a unit, O at (60, 260).
struct Sheet {
  Graph3d view;
  view2d::test::TextRecorder texts;
  Sheet() {
    view.SetImageSize(520, 520);
    view.FillBackground(255, 255, 255);
    view.SetWorldWindow(WorldRect::FromEdges(-1.5, 11.5, -6.5, 6.5));
    texts.Install(view.Canvas());
  }
  // The pixel of the sheet point (u, v), computed here: O + 40 (u, -v).
  static std::array<int, 2> Pixel(double u, double v) {
    return {static_cast<int>(std::lround(60 + 40 * u)),
            static_cast<int>(std::lround(260 - 40 * v))};
  }
};

BoxVertices Cuboid(double x, double y, double z, double dx, double dy, double dz) {
  return {{{x, y, z, 1},
           {x + dx, y, z, 1},
           {x + dx, y + dy, z, 1},
           {x, y + dy, z, 1},
           {x, y, z + dz, 1},
           {x + dx, y, z + dz, 1},
           {x + dx, y + dy, z + dz, 1},
           {x, y + dy, z + dz, 1}}};
}

constexpr std::array<std::string_view, 8> kLetters{"A", "B", "C", "D", "E", "F", "G", "H"};

TEST(MongeSheet, EachViewIsTheGeneralAxonometryOfItsUnitVectors) {
  // The images of i, j, k as the textbook gives them, written out here.
  struct Case {
    MongeView view;
    bool rightHanded;
    ImageAxes axes;
  };
  const Case cases[] = {
      {MongeView::Plan, false, {{1, 0}, {0, -1}, {0, 0}}},
      {MongeView::Elevation, false, {{1, 0}, {0, 0}, {0, 1}}},
      {MongeView::Side, false, {{0, 0}, {1, 0}, {0, 1}}},
      {MongeView::Plan, true, {{-1, 0}, {0, -1}, {0, 0}}},
      {MongeView::Elevation, true, {{-1, 0}, {0, 0}, {0, 1}}},
      {MongeView::Side, true, {{0, 0}, {1, 0}, {0, 1}}},
  };
  // Points in all four quadrants of the sheet, and off the grid of units.
  const TPoint3D points[] = {{2, 3, 4, 1},    {2, -3, 4, 1},       {2, 3, -4, 1},
                             {-2, -3, -4, 1}, {0.1, 0.7, -1.3, 1}, {1e-9, -2.5, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(MongeAxes(c.view, c.rightHanded), c.axes);
    Graph3d general;
    general.SetProjection(Projection::Axonometric(c.axes));
    const double xm = 6.25;
    const MongeSheet sheet{.rightHanded = c.rightHanded,
                           .sideView = true,
                           .sideShift = SideShiftOf(c.rightHanded, xm)};
    Graph3d monge;
    for (const TPoint3D& p : points) {
      const PlanePoint image = MongeImage(monge, p, c.view, sheet);
      const TPoint3D shifted =
          c.view == MongeView::Side ? TPoint3D{p.x, p.y + sheet.sideShift, p.z, 1} : p;
      EXPECT_EQ(image, general.ParallelProject(shifted)) << static_cast<int>(c.view);
      // And the textbook's formulas: A1 = (x, -y), A2 = (x, z), A3 = (x_m + y, z).
      const double x = c.rightHanded ? -p.x : p.x;
      const PlanePoint expected = c.view == MongeView::Plan ? PlanePoint{x, -p.y}
                                  : c.view == MongeView::Elevation
                                      ? PlanePoint{x, p.z}
                                      : PlanePoint{(c.rightHanded ? 0 : xm) + p.y, p.z};
      EXPECT_EQ(image, expected) << static_cast<int>(c.view) << " right-handed " << c.rightHanded;
    }
  }
}

TEST(MongeSheet, EyesAreStatedNotDerived) {
  struct Case {
    MongeView view;
    bool rightHanded;
    TPoint3D eye;
  };
  const Case cases[] = {
      {MongeView::Plan, false, {0, 0, 1, 0}},     {MongeView::Elevation, false, {0, 1, 0, 0}},
      {MongeView::Side, false, {-1, 0, 0, 0}},    {MongeView::Plan, true, {0, 0, 1, 0}},
      {MongeView::Elevation, true, {0, 1, 0, 0}}, {MongeView::Side, true, {1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Eye eye = MongeEye(c.view, c.rightHanded);
    EXPECT_EQ(eye.Type(), Eye::Kind::Direction);
    EXPECT_EQ(eye.Where(), c.eye);
    // The left-handed images are mirrored: the eye of their axes is opposite.
    const ImageAxes axes = MongeAxes(c.view, c.rightHanded);
    const TPoint3D derived = ParallelEye(axes.i, axes.j, axes.k).Where();
    const double sign = c.rightHanded ? 1 : -1;
    EXPECT_EQ(derived.x * sign + 0.0, c.eye.x);
    EXPECT_EQ(derived.y * sign + 0.0, c.eye.y);
    EXPECT_EQ(derived.z * sign + 0.0, c.eye.z);
  }
}

TEST(MongeSheet, SideViewPlaneIsATenthBeyondTheLargestX) {
  EXPECT_EQ(SideViewPlane(0, 5), 5.5);
  EXPECT_EQ(SideViewPlane(-4, 6), 7);
  EXPECT_EQ(SideViewPlane(2, 2), 2);
}

TEST(MongeSheet, EveryVertexImageAtItsPixelAndLabelled) {
  // Boxes in all four quadrants of the plan and the elevation, with and
  // without the side view, in both systems.
  const BoxVertices boxes[] = {Cuboid(1, 1, 1, 3, 2, 2.5), Cuboid(0.5, -4, 1, 2, 2, 2),
                               Cuboid(2, 1, -5, 2.25, 1.5, 2), Cuboid(-1, -3, -2, 1.5, 1.25, 1)};
  for (const BoxVertices& box : boxes)
    for (const bool rightHanded : {false, true})
      for (const bool side : {false, true}) {
        Sheet s;
        const MongeSheet sheet{
            .rightHanded = rightHanded, .sideView = side, .sideShift = rightHanded ? 0 : 5.5};
        DrawMongeBox(s.view, box, sheet, VisibilityMode::AllLines,
                     {.letters = kLetters, .ordinals = false});
        std::vector<std::array<int, 2>> ends;
        for (const platform::DrawingItem& item : s.view.Record().Items())
          if (item.kind == platform::ItemKind::Line && item.colour == platform::Rgb{255, 0, 0}) {
            ends.push_back({item.pixels[0], item.pixels[1]});
            ends.push_back({item.pixels[2], item.pixels[3]});
          }
        const double flip = rightHanded ? -1 : 1;
        for (int n = 0; n < 8; ++n) {
          const TPoint3D& p = box[n];
          std::vector<std::pair<std::array<int, 2>, std::string>> images = {
              {Sheet::Pixel(flip * p.x, -p.y), std::string(kLetters[n]) + "\u2081"},
              {Sheet::Pixel(flip * p.x, p.z), std::string(kLetters[n]) + "\u2082"}};
          if (side)
            images.push_back(
                {Sheet::Pixel(sheet.sideShift + p.y, p.z), std::string(kLetters[n]) + "\u2083"});
          for (const auto& [pixel, name] : images) {
            EXPECT_NE(std::find(ends.begin(), ends.end(), pixel), ends.end())
                << name << " at " << pixel[0] << "," << pixel[1];
            // Its label beside it, alone or with the images on it ("A₁ = E₁").
            const auto named = [&](const view2d::test::Text& t) {
              return t.x == pixel[0] + 3 && t.y == pixel[1] - 15 &&
                     (" = " + t.text + " = ").find(" = " + name + " = ") != std::string::npos;
            };
            EXPECT_TRUE(std::any_of(s.texts.texts.begin(), s.texts.texts.end(), named))
                << name << " at " << pixel[0] << "," << pixel[1];
          }
        }
      }
}

TEST(MongeSheet, CoincidentImagesShareOneLabel) {
  // The cube at the origin: in the plan each top vertex lies on the one below
  // it, in the elevation A on D, B on C, and so on.
  Sheet s;
  const BoxVertices cube = Cuboid(0, 0, 0, 5, 5, 5);
  const MongeSheet sheet{.sideView = true, .sideShift = 5.5};
  DrawMongeBox(s.view, cube, sheet, VisibilityMode::AllLines, {.letters = kLetters});
  std::vector<std::string> texts;
  for (const auto& t : s.texts.texts) texts.push_back(t.text);
  const std::vector<std::string> expected = {"x\u2081,\u2082",    "O",
                                             "z\u2082,\u2083",    "A\u2081 = E\u2081",
                                             "B\u2081 = F\u2081", "C\u2081 = G\u2081",
                                             "D\u2081 = H\u2081", "A\u2082 = D\u2082",
                                             "B\u2082 = C\u2082", "E\u2082 = H\u2082",
                                             "F\u2082 = G\u2082", "A\u2083 = B\u2083",
                                             "C\u2083 = D\u2083", "E\u2083 = F\u2083",
                                             "G\u2083 = H\u2083"};
  EXPECT_EQ(texts, expected);
}

TEST(MongeSheet, ImagesWithinAPixelShareALabel) {
  // At 40 pixels a unit: 0.02 apart is 0.8 pixels, 0.03 apart 1.2 pixels.
  struct Case {
    double dx, dy;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {0.02, 0, {"A\u2081 = B\u2081", "C\u2081"}},
      {0, 0.02, {"A\u2081 = B\u2081", "C\u2081"}},
      {0.03, 0, {"A\u2081", "B\u2081", "C\u2081"}},
      {0.02, 0.02, {"A\u2081 = B\u2081", "C\u2081"}},
  };
  for (const Case& c : cases) {
    Sheet s;
    const TPoint3D points[] = {{1, 1, 1, 1}, {1 + c.dx, 1 + c.dy, 2, 1}, {3, 1, 1, 1}};
    const std::string_view letters[] = {"A", "B", "C"};
    std::vector<std::string> texts;
    for (const ImageLabel& label : ImageLabels(s.view, points, letters, MongeView::Plan, {}))
      texts.push_back(label.text);
    EXPECT_EQ(texts, c.labels) << c.dx << ", " << c.dy;
  }
}

TEST(MongeSheet, OrdinalsJoinTheImages) {
  const BoxVertices box = Cuboid(1, -2, 1, 3, 4, 2);  // two vertices' plans above x12
  for (const bool rightHanded : {false, true}) {
    const MongeSheet sheet{
        .rightHanded = rightHanded, .sideView = true, .sideShift = rightHanded ? 0 : 4.4};
    const double c = sheet.sideShift;
    for (const TPoint3D& p : box) {
      Sheet s;
      DrawOrdinals(s.view, p, sheet);
      const auto& items = s.view.Record().Items();
      std::vector<const platform::DrawingItem*> lines;
      for (std::size_t k = 1; k < items.size(); ++k) lines.push_back(&items[k]);
      ASSERT_GE(lines.size(), 4u);
      const double u = rightHanded ? -p.x : p.x;
      const auto plan = Sheet::Pixel(u, -p.y), elevation = Sheet::Pixel(u, p.z),
                 side = Sheet::Pixel(c + p.y, p.z);
      // Plan to elevation, perpendicular to x12; elevation to side view, along it.
      EXPECT_EQ((std::array{lines[0]->pixels[0], lines[0]->pixels[1]}), plan);
      EXPECT_EQ((std::array{lines[0]->pixels[2], lines[0]->pixels[3]}), elevation);
      EXPECT_EQ((std::array{lines[1]->pixels[0], lines[1]->pixels[1]}), elevation);
      EXPECT_EQ((std::array{lines[1]->pixels[2], lines[1]->pixels[3]}), side);
      // Plan along x12 to z23, then the quarter circle of radius |y| about
      // where z23 meets x12, to x12 and up to the side view.
      EXPECT_EQ((std::array{lines[2]->pixels[0], lines[2]->pixels[1]}), plan);
      EXPECT_EQ((std::array{lines[2]->pixels[2], lines[2]->pixels[3]}), Sheet::Pixel(c, -p.y));
      for (std::size_t k = 3; k + 1 < lines.size(); ++k) {
        const double du = lines[k]->to.x - (60 + 40 * c), dv = lines[k]->to.y - 260;
        EXPECT_NEAR(std::hypot(du, dv), 40 * std::fabs(p.y), 1e-9);
      }
      EXPECT_EQ((std::array{lines.back()->pixels[0], lines.back()->pixels[1]}),
                Sheet::Pixel(c + p.y, 0));
      EXPECT_EQ((std::array{lines.back()->pixels[2], lines.back()->pixels[3]}), side);
    }
  }
}

// The outward normal of face f of a convex box, from its vertices and the
// box's centre.
TPoint3D OutwardNormal(const BoxVertices& box, int f) {
  const auto& face = kBoxFaces[f];
  const TPoint3D &a = box[face[0]], &b = box[face[1]], &c = box[face[2]];
  TPoint3D n{(b.y - a.y) * (c.z - a.z) - (b.z - a.z) * (c.y - a.y),
             (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z),
             (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0};
  TPoint3D centre{};
  for (const TPoint3D& p : box)
    centre = {centre.x + p.x / 8, centre.y + p.y / 8, centre.z + p.z / 8, 0};
  if (n.x * (a.x - centre.x) + n.y * (a.y - centre.y) + n.z * (a.z - centre.z) < 0)
    n = {-n.x, -n.y, -n.z, 0};
  return n;
}

TEST(MongeSheet, HiddenEdgesAreThoseBetweenFacesTurnedAway) {
  // A box turned about all three axes: no face is seen edge-on in any view.
  // An edge of a convex box is seen when one of its faces turns to the eye,
  // and hidden whole when both turn away.
  const BoxVertices box = {{{1, 1, 1, 1},
                            {3.8, 1.9, 1.4, 1},
                            {3.1, 4.1, 1.9, 1},
                            {0.3, 3.2, 1.5, 1},
                            {1.5, 0.8, 3.9, 1},
                            {4.3, 1.7, 4.3, 1},
                            {3.6, 3.9, 4.8, 1},
                            {0.8, 3.0, 4.4, 1}}};
  for (const bool rightHanded : {false, true})
    for (const MongeView v : kMongeViews) {
      BoxVertices seen = box;
      if (v == MongeView::Side)
        for (TPoint3D& p : seen) p = SideShifted(p, 5);
      const Eye eye = MongeEye(v, rightHanded);
      const std::array<Intervals, 12> hidden = HiddenBoxEdges(seen, eye);
      for (std::size_t e = 0; e < kBoxEdges.size(); ++e) {
        bool turnedToEye = false;
        for (int f = 0; f < 6; ++f) {
          const auto& face = kBoxFaces[f];
          const bool has0 = std::find(face.begin(), face.end(), kBoxEdges[e][0]) != face.end();
          const bool has1 = std::find(face.begin(), face.end(), kBoxEdges[e][1]) != face.end();
          if (!has0 || !has1) continue;
          const TPoint3D n = OutwardNormal(box, f);
          const TPoint3D& d = eye.Where();
          if (n.x * d.x + n.y * d.y + n.z * d.z > 0) turnedToEye = true;
        }
        EXPECT_NEAR(Length(hidden[e]), turnedToEye ? 0.0 : 1.0, 1e-6)
            << "view " << static_cast<int>(v) << " edge " << e << " right-handed " << rightHanded;
      }
    }
}

TEST(MongeSheet, AGraphsPlanHidesNothing) {
  // The saddle, the paraboloid and the ripple of the examples over their
  // square, 41 samples a side: one point above each point of the plane.
  const std::function<double(double, double)> graphs[] = {
      [](double x, double y) { return 2 + ((x - 3) * (x - 3) - (y - 3) * (y - 3)) / 4; },
      [](double x, double y) { return 0.5 + ((x - 3) * (x - 3) + (y - 3) * (y - 3)) / 4; },
      [](double x, double y) { return 1.5 + std::sin(3 * std::hypot(x - 3, y - 3)) / 3; }};
  for (const auto& f : graphs) {
    SurfaceGrid grid(41, 41);
    for (int i = 0; i < 41; ++i)
      for (int j = 0; j < 41; ++j) {
        const double x = 1 + 0.1 * i, y = 1 + 0.1 * j;
        grid.At(i, j) = {x, y, f(x, y), 1};
      }
    const NetVisibility hidden = HiddenNetParts(grid, MongeEye(MongeView::Plan, false), 1.0 / 40);
    double length = 0;
    for (const auto& row : hidden.rows)
      for (const Intervals& parts : row) length += Length(parts);
    for (const auto& column : hidden.columns)
      for (const Intervals& parts : column) length += Length(parts);
    EXPECT_EQ(length, 0);
    // Seen from the front, the same nets do hide parts of themselves.
    const NetVisibility front =
        HiddenNetParts(grid, MongeEye(MongeView::Elevation, false), 1.0 / 40);
    double frontLength = 0;
    for (const auto& row : front.rows)
      for (const Intervals& parts : row) frontLength += Length(parts);
    EXPECT_GT(frontLength, 1);
  }
}

TEST(MongeSheet, MappingNamesOriginScaleAndSideView) {
  Sheet s;
  EXPECT_EQ(SheetMappingText(s.view, {}), "sheet: O=60,260 k=40");
  EXPECT_EQ(SheetMappingText(s.view, {.sideView = true, .sideShift = 5.5}),
            "sheet: O=60,260 k=40 xm=5.5");
  s.view.SetWorldWindow(WorldRect::FromEdges(-1, 3, -1, 1));
  EXPECT_EQ(SheetMappingText(s.view, {}), "sheet: O=130,260 k=130 ky=260");
}

}  // namespace monge_test
}  // namespace view3d
