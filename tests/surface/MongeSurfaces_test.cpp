// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// MongeSheet and MongeRelief through their real panels: each view of the
// sheet is the picture that the general axonometry (ObliqueSheet,
// ObliqueRelief) draws with the view's images of the unit vectors, pixel for
// pixel: all lines in both systems, and the hidden parts in the right-handed
// one, whose views are seen from their image axes' eye (a graph's plan,
// which the sheet draws without hidden parts, among them); with the contour
// too, each view's drawn over all the nets. Then each view's contour: after
// the nets, their error box kept; against the exact curves of a saddle, a
// paraboloid and a sphere, continuous where it runs along the net's rows;
// and its hidden parts seen from the view's stated eye.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/VisibilityChoice.h"
#include "programs/MongeRelief/ControlPanel.h"
#include "programs/MongeSheet/ControlPanel.h"
#include "programs/ObliqueRelief/ControlPanel.h"
#include "programs/ObliqueSheet/ControlPanel.h"
#include "programs/frames/surface/SurfacePanel.h"
#include "tests/support/Programs.h"
#include "view3d/core/Contour.h"
#include "view3d/core/MongeSheet.h"
#include "view3d/core/Visibility.h"

namespace frames {
namespace {

using platform::VisibilityMode;

int argc = 1;
char name[] = "monge_surfaces_test";
char* argv[] = {name, nullptr};

// The pixels of a colour in a bitmap's first `rows` rows, one flag a pixel.
std::vector<bool> PixelsOf(const platform::Bitmap& bitmap, int rows, platform::Rgb colour) {
  std::vector<bool> drawn;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < bitmap.Width(); ++x) drawn.push_back(bitmap.Pixel(x, y) == colour);
  return drawn;
}

constexpr platform::Rgb kNet{255, 0, 0};

struct Program {
  std::unique_ptr<platform::Application> app;
  SurfacePanel* panel = nullptr;
  std::vector<std::string> errors;
};

// The program with its fields typed, the system and the mode chosen, "Start"
// pressed.
std::unique_ptr<Program> Draw(platform::CreateProgramFunction create,
                              const std::vector<std::pair<std::string, std::string>>& fields,
                              VisibilityMode mode, bool rightHanded = false, bool contour = false,
                              bool sideView = false) {
  auto run = std::make_unique<Program>();
  run->app = std::make_unique<platform::Application>(argc, argv);
  run->app->SetErrorPresenter(
      [r = run.get()](const std::string& text) { r->errors.push_back(text); });
  create(*run->app);
  run->panel = test_support::FindPanel<SurfacePanel>(*run->app);
  for (const auto& [field, text] : fields)
    run->panel->Find<platform::EditField>(field)->SetText(text);
  if (run->panel->Monge.rightHanded != nullptr)
    run->panel->Monge.rightHanded->SetChecked(rightHanded);
  if (run->panel->Monge.sideView != nullptr) run->panel->Monge.sideView->SetChecked(sideView);
  run->panel->Visibility()->Set(mode);
  run->panel->Visibility()->SetContour(contour);
  run->panel->Start_Button->Click();
  return run;
}

// The general axonometry's fields of the images of the unit vectors.
void AddImages(std::vector<std::pair<std::string, std::string>>& fields,
               const view3d::ImageAxes& axes) {
  const char* names[6] = {"EditI1", "EditI2", "EditJ1", "EditJ2", "EditK1", "EditK2"};
  const double values[6] = {axes.i.x, axes.i.y, axes.j.x, axes.j.y, axes.k.x, axes.k.y};
  for (int k = 0; k < 6; ++k)
    fields.push_back({names[k], std::to_string(static_cast<int>(values[k]))});
}

// x_m of the sheet drawn, as its mapping names it; NaN without it.
double SideShift(const SurfacePanel& panel) {
  const std::string mapping = panel.SheetMapping();
  const std::size_t at = mapping.find(" xm=");
  double xm = NAN;
  if (at != std::string::npos)
    std::from_chars(mapping.data() + at + 4, mapping.data() + mapping.size(), xm);
  return xm;
}

struct SurfaceCase {
  const char* name;
  platform::CreateProgramFunction monge, general;
  std::vector<std::pair<std::string, std::string>> fields;  // both panels
};

void PrintTo(const SurfaceCase& c, std::ostream* out) {
  *out << c.name;
}

class MongeSurface : public testing::TestWithParam<SurfaceCase> {
 protected:
  platform::Application qt{argc, argv};  // owns the Qt application, goes last
};

TEST_P(MongeSurface, EachViewIsTheGeneralAxonometryOfItsImages) {
  const SurfaceCase& c = GetParam();
  // The general axonometry's view is 600 x 500 pixels, the sheet's 600 x
  // 450 (MongeSheet) or 480 (MongeRelief): the same scale and origin from
  // these windows.
  const bool parametric = c.monge == MongeSheet::CreateProgram;
  const std::vector<std::pair<std::string, std::string>> generalWindow =
      parametric
          ? std::vector<std::pair<std::string, std::string>>{{"EditX1", "-8"},
                                                             {"EditX2", "16"},
                                                             {"EditY1", "-11"},
                                                             {"EditY2", "9"}}
          : std::vector<std::pair<std::string, std::string>>{{"EditX1", "-4"},
                                                             {"EditX2", "6"},
                                                             {"EditY1", "-4.333333333333333"},
                                                             {"EditY2", "4"}};
  // The right-handed images are seen from their axes' eye, so every mode
  // compares; the left-handed ones are mirror images seen from the other
  // side, and only all lines compares. The contour is traced alike for
  // either eye.
  struct Mode {
    bool rightHanded;
    VisibilityMode mode;
    bool contour = false;
  };
  for (const Mode m :
       {Mode{false, VisibilityMode::AllLines}, Mode{true, VisibilityMode::AllLines},
        Mode{true, VisibilityMode::HiddenDashed}, Mode{true, VisibilityMode::HiddenRemoved},
        Mode{false, VisibilityMode::AllLines, true}, Mode{true, VisibilityMode::AllLines, true},
        Mode{true, VisibilityMode::HiddenDashed, true},
        Mode{true, VisibilityMode::HiddenRemoved, true}}) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(m.mode) << " right-handed "
                                    << m.rightHanded << " contour " << m.contour);
    const auto monge = Draw(c.monge, c.fields, m.mode, m.rightHanded, m.contour);
    ASSERT_EQ(monge->errors, std::vector<std::string>{});
    const platform::Bitmap& sheet = monge->panel->Draw3D->Bitmap();
    const std::size_t size = static_cast<std::size_t>(sheet.Width()) * sheet.Height();
    std::vector<bool> views(size, false), contours(size, false);
    for (const view3d::MongeView v : {view3d::MongeView::Plan, view3d::MongeView::Elevation}) {
      const view3d::ImageAxes axes = view3d::MongeAxes(v, m.rightHanded);
      std::vector<std::pair<std::string, std::string>> fields = c.fields;
      fields.insert(fields.end(), generalWindow.begin(), generalWindow.end());
      AddImages(fields, axes);
      const auto general = Draw(c.general, fields, m.mode, false, m.contour);
      ASSERT_EQ(general->errors, std::vector<std::string>{});
      const platform::Bitmap& picture = general->panel->Draw3D->Bitmap();
      const std::vector<bool> red = PixelsOf(picture, sheet.Height(), kNet);
      const std::vector<bool> blue = PixelsOf(picture, sheet.Height(), view3d::kContourColour);
      for (std::size_t k = 0; k < size; ++k) {
        views[k] = views[k] || red[k];
        contours[k] = contours[k] || blue[k];
      }
    }
    // The sheet's contour pixels are those of the two views, and its red
    // pixels theirs where no contour covers them, none more or less.
    auto compare = [&](const std::vector<bool>& drawn, const std::vector<bool>& expected) {
      std::size_t differ = 0, first = drawn.size();
      for (std::size_t k = 0; k < drawn.size(); ++k)
        if (drawn[k] != expected[k]) first = std::min(first, k), ++differ;
      EXPECT_EQ(differ, 0u) << "first at " << first % sheet.Width() << ", "
                            << first / sheet.Width();
    };
    for (std::size_t k = 0; k < size; ++k) views[k] = views[k] && !contours[k];
    compare(PixelsOf(sheet, sheet.Height(), kNet), views);
    compare(PixelsOf(sheet, sheet.Height(), view3d::kContourColour), contours);
    if (m.contour) {
      EXPECT_NE(std::find(contours.begin(), contours.end(), true), contours.end());
    }
  }
}

// The contour items of a picture: each line's ends and whether it is dashed.
struct ContourItem {
  platform::PointF from, to;
  bool dashed;
};

std::vector<ContourItem> ContourItems(const SurfacePanel& panel) {
  std::vector<ContourItem> items;
  for (const platform::DrawingItem& item : panel.Draw3D->Record().Items())
    if (!item.erased && item.kind == platform::ItemKind::Line &&
        item.colour == view3d::kContourColour)
      items.push_back({item.from, item.to, !item.dash.Solid()});
  return items;
}

constexpr double kPi = std::numbers::pi;

// How far p lies from the segment from a to b.
double ToSegment(const platform::PointF& p, const platform::PointF& a, const platform::PointF& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
  const double t =
      length == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// A left-handed view is the mirror image, across the vertical line u = c of
// the sheet (0, or x_m / 2 for the side view), of the general axonometry
// whose images of the unit vectors are the view's with their u negated, and
// whose axes' eye is the view's stated eye: plan +z, elevation +y, side view
// -x. So each view's contour, its hidden parts dashed, is that picture's
// mirrored line for line, where the contour's hidden parts are seen from the
// eye its images give (as its own tests check them against cast sight
// lines). A turned torus hides parts of its contour in each view.
TEST(MongeContourHidden, IsTheMirroredGeneralAxonometrysSeenFromTheStatedEye) {
  platform::Application qt{argc, argv};
  // (sin r (4 + 2 cos s), cos r (4 + 2 cos s), 2 sin s) turned by 1.1 about
  // x, then by 0.3 about z.
  const std::string ring = "(4+2*cos(s))", y = "(cos(r)*" + ring + "*cos(1.1)-2*sin(s)*sin(1.1))";
  const std::vector<std::pair<std::string, std::string>> torus{
      {"EditRovX", "sin(r)*" + ring + "*cos(0.3)-" + y + "*sin(0.3)"},
      {"EditRovY", "sin(r)*" + ring + "*sin(0.3)+" + y + "*cos(0.3)"},
      {"EditRovZ", "cos(r)*" + ring + "*sin(1.1)+2*sin(s)*cos(1.1)"},
      {"EditR1", "0"},
      {"EditR2", "6.28"},
      {"EditS1", "0"},
      {"EditS2", "6.28"}};
  const auto monge =
      Draw(MongeSheet::CreateProgram, torus, VisibilityMode::HiddenDashed, false, true, true);
  ASSERT_EQ(monge->errors, std::vector<std::string>{});
  const std::vector<ContourItem> drawn = ContourItems(*monge->panel);
  const double xm = SideShift(*monge->panel);
  ASSERT_FALSE(std::isnan(xm));
  const view3d::WorldWindow& world = monge->panel->Draw3D->World();

  std::vector<ContourItem> expected;
  for (const view3d::MongeView v : view3d::kMongeViews) {
    view3d::ImageAxes axes = view3d::MongeAxes(v, false);
    for (view3d::PlanePoint* image : {&axes.i, &axes.j, &axes.k}) image->x = -image->x;
    std::vector<std::pair<std::string, std::string>> fields = torus;
    fields.insert(fields.end(),
                  {{"EditX1", "-8"}, {"EditX2", "16"}, {"EditY1", "-11"}, {"EditY2", "9"}});
    AddImages(fields, axes);
    const auto general =
        Draw(ObliqueSheet::CreateProgram, fields, VisibilityMode::HiddenDashed, false, true);
    ASSERT_EQ(general->errors, std::vector<std::string>{});
    const double across = 2 * world.ExactX(v == view3d::MongeView::Side ? xm / 2 : 0);
    for (ContourItem item : ContourItems(*general->panel)) {
      item.from.x = across - item.from.x;
      item.to.x = across - item.to.x;
      expected.push_back(item);
    }
  }
  ASSERT_EQ(drawn.size(), expected.size());
  int dashed = 0;
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(drawn[k].from.x, expected[k].from.x, 1e-6);
    EXPECT_NEAR(drawn[k].from.y, expected[k].from.y, 1e-6);
    EXPECT_NEAR(drawn[k].to.x, expected[k].to.x, 1e-6);
    EXPECT_NEAR(drawn[k].to.y, expected[k].to.y, 1e-6);
    EXPECT_EQ(drawn[k].dashed, expected[k].dashed);
    dashed += drawn[k].dashed;
  }
  EXPECT_GT(dashed, 0);
}

// The ring about (5, 5, 5) of the example with the contour: radii 3 and 1,
// turned by 1.1 about x and by 0.3 about z, its three views apart on the
// sheet (the plan below x12, the elevation left of z23, the side view right
// of it).
const std::string kRing = "(3+cos(s))";
const std::string kTurnedY = "(cos(r)*" + kRing + "*cos(1.1)-sin(s)*sin(1.1))";
const std::vector<std::pair<std::string, std::string>> kRingFields{
    {"EditRovX", "5+sin(r)*" + kRing + "*cos(0.3)-" + kTurnedY + "*sin(0.3)"},
    {"EditRovY", "5+sin(r)*" + kRing + "*sin(0.3)+" + kTurnedY + "*cos(0.3)"},
    {"EditRovZ", "5+cos(r)*" + kRing + "*sin(1.1)+sin(s)*cos(1.1)"},
    {"EditR1", "0"},
    {"EditR2", "6.2832"},
    {"EditS1", "0"},
    {"EditS2", "6.2832"},
    {"EditX1", "-2"},
    {"EditX2", "24"},
    {"EditY1", "-10"}};

// A direction of space in the ring's own frame (turned back), where the
// ring is (sin r (3 + cos s), cos r (3 + cos s), sin s) about the origin.
std::array<double, 3> InRingFrame(double x, double y, double z) {
  const double c = std::cos(0.3), s = std::sin(0.3), ca = std::cos(1.1), sa = std::sin(1.1);
  const double turned = -x * s + y * c;
  return {x * c + y * s, turned * ca + z * sa, -turned * sa + z * ca};
}

bool InsideRing(const std::array<double, 3>& p) {
  const auto q = InRingFrame(p[0] - 5, p[1] - 5, p[2] - 5);
  return std::hypot(std::hypot(q[0], q[1]) - 3, q[2]) < 1;
}

view3d::TPoint3D OnRing(double r, double s) {
  const double ring = 3 + std::cos(s);
  const double turned = std::cos(r) * ring * std::cos(1.1) - std::sin(s) * std::sin(1.1);
  return {5 + std::sin(r) * ring * std::cos(0.3) - turned * std::sin(0.3),
          5 + std::sin(r) * ring * std::sin(0.3) + turned * std::cos(0.3),
          5 + std::cos(r) * ring * std::sin(1.1) + std::sin(s) * std::cos(1.1), 1};
}

// Each view's contour is dashed where the ring hides it from the view's
// stated eye (plan +z, elevation +y, side view -x). The exact contour lies
// where the ring's normal (sin r cos s, cos r cos s, sin s) in its frame is
// across the eye's direction d there: tan s = -(d_x sin r + d_y cos r) / d_z.
// At each line drawn, from the exact point nearest to its middle, the sight
// line towards the eye is cast over a fine sampling: the point is hidden
// where the line enters or leaves the solid ring beyond a pixel's depth.
// The answer is free within 2 px of where it changes along the contour, of
// a cusp, of another stretch of the contour's picture (a T-junction) and of
// the images of the net's seams.
TEST(MongeContourHidden, IsDashedWhereTheRingLiesBetweenItAndTheStatedEye) {
  platform::Application qt{argc, argv};
  const auto monge =
      Draw(MongeSheet::CreateProgram, kRingFields, VisibilityMode::HiddenDashed, false, true, true);
  ASSERT_EQ(monge->errors, std::vector<std::string>{});
  const double xm = SideShift(*monge->panel);
  const view3d::WorldWindow& world = monge->panel->Draw3D->World();
  const double k = world.ScaleX();
  auto picture = [&](view3d::MongeView view, const view3d::TPoint3D& p) {
    const double u = view == view3d::MongeView::Side ? xm + p.y : p.x;
    const double v = view == view3d::MongeView::Plan ? -p.y : p.z;
    return platform::PointF{world.ExactX(u), world.ExactY(v)};
  };
  // The views lie apart: the plan below x12, the side view right of z23.
  auto viewOf = [&](const platform::PointF& at) {
    return at.y > world.ExactY(0)    ? view3d::MongeView::Plan
           : at.x < world.ExactX(xm) ? view3d::MongeView::Elevation
                                     : view3d::MongeView::Side;
  };
  struct Exact {
    view3d::TPoint3D point;
    platform::PointF at;
  };
  std::array<std::vector<Exact>, 3> exact;
  const std::array<std::array<double, 3>, 3> eyes{{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}};
  auto index = [](view3d::MongeView view) { return static_cast<std::size_t>(view) - 1; };
  for (const view3d::MongeView view : view3d::kMongeViews) {
    const auto& e = eyes[index(view)];
    const auto d = InRingFrame(e[0], e[1], e[2]);
    for (int n = 0; n < 8000; ++n) {
      const double r = 2 * kPi * n / 8000;
      for (const double branch : {0.0, kPi}) {
        const view3d::TPoint3D p =
            OnRing(r, std::atan2(-(d[0] * std::sin(r) + d[1] * std::cos(r)), d[2]) + branch);
        exact[index(view)].push_back({p, picture(view, p)});
      }
    }
  }
  auto hidden = [&](const platform::PointF& at) {
    const view3d::MongeView view = viewOf(at);
    const auto distance = [&](const Exact& x) { return std::hypot(x.at.x - at.x, x.at.y - at.y); };
    const std::vector<Exact>& points = exact[index(view)];
    const Exact& nearest = *std::min_element(
        points.begin(), points.end(),
        [&](const Exact& a, const Exact& b) { return distance(a) < distance(b); });
    EXPECT_LE(distance(nearest), 1.0);
    const auto& e = eyes[index(view)];
    const view3d::TPoint3D& p = nearest.point;
    auto sight = [&](double t) {
      return std::array<double, 3>{p.x + t * e[0], p.y + t * e[1], p.z + t * e[2]};
    };
    const bool was = InsideRing(sight(1 / k));
    for (double t = 1.1 / k; t < 12; t += 0.1 / k)
      if (InsideRing(sight(t)) != was) return true;
    return false;
  };
  const std::vector<ContourItem> drawn = ContourItems(*monge->panel);
  ASSERT_GT(drawn.size(), 100u);
  std::vector<std::pair<platform::PointF, platform::PointF>> seams;
  for (const view3d::MongeView view : view3d::kMongeViews)
    for (int n = 0; n < 2000; ++n) {
      const double a = 2 * kPi * n / 2000, b = 2 * kPi * (n + 1) / 2000;
      seams.push_back({picture(view, OnRing(0, a)), picture(view, OnRing(0, b))});
      seams.push_back({picture(view, OnRing(a, 0)), picture(view, OnRing(b, 0))});
    }
  std::vector<platform::PointF> middles;
  std::vector<bool> cast;
  for (const ContourItem& item : drawn) {
    middles.push_back({(item.from.x + item.to.x) / 2, (item.from.y + item.to.y) / 2});
    cast.push_back(hidden(middles.back()));
  }
  auto near = [](const platform::PointF& a, const platform::PointF& b) {
    return std::hypot(a.x - b.x, a.y - b.y) <= 2;
  };
  int wrong = 0, dashed = 0, solid = 0;
  for (std::size_t n = 0; n < drawn.size(); ++n) {
    (drawn[n].dashed ? dashed : solid) += 1;
    if (drawn[n].dashed == cast[n]) continue;
    bool free = false;
    for (std::size_t m = 0; m < drawn.size() && !free; ++m) {
      // Where the cast answer changes, where the picture turns back, and
      // stretches of the contour away along it.
      const bool neighbour = m + 8 > n && m < n + 8;
      const bool joined = m + 1 < drawn.size() && drawn[m].to == drawn[m + 1].from;
      if (neighbour && m + 1 < drawn.size() && cast[m] != cast[m + 1] &&
          near(middles[n], drawn[m].to))
        free = true;
      if (neighbour && joined && near(middles[n], drawn[m].to) &&
          (drawn[m].to.x - drawn[m].from.x) * (drawn[m + 1].to.x - drawn[m + 1].from.x) +
                  (drawn[m].to.y - drawn[m].from.y) * (drawn[m + 1].to.y - drawn[m + 1].from.y) <
              0)
        free = true;
      if (!neighbour && ToSegment(middles[n], drawn[m].from, drawn[m].to) <= 2) free = true;
    }
    for (const auto& [a, b] : seams)
      if (ToSegment(middles[n], a, b) <= 2) free = true;
    if (!free) {
      ++wrong;
      ADD_FAILURE() << "at " << middles[n].x << ", " << middles[n].y << " dashed "
                    << drawn[n].dashed;
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(dashed, 0);
  EXPECT_GT(solid, dashed);
}

// "Contour" leaves every view's net as it was, item for item, and adds the
// contours after them in their own colour, also where a formula fails in
// part of the domain: the same error box then, once.
TEST(MongeContourDrawing, FollowsTheNetsAndKeepsTheirErrorBox) {
  platform::Application qt{argc, argv};
  struct Case {
    const char* name;
    platform::CreateProgramFunction program;
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"torus", MongeSheet::CreateProgram, {}, {}},
      {"failing in part",
       MongeSheet::CreateProgram,
       {{"EditRovX", "sqrt(3-r)*(4+2*cos(s))"}},
       {"Záporný argument odmocniny"}},
      {"saddle", MongeRelief::CreateProgram, {{"EditRov", "(x^2-y^2)/4"}}, {}},
  };
  for (const Case& c : cases)
    for (const VisibilityMode mode : {VisibilityMode::AllLines, VisibilityMode::HiddenRemoved}) {
      SCOPED_TRACE(testing::Message() << c.name << ", mode " << static_cast<int>(mode));
      const auto nets = Draw(c.program, c.fields, mode, false, false, true);
      const auto both = Draw(c.program, c.fields, mode, false, true, true);
      EXPECT_EQ(nets->errors, c.errors);
      EXPECT_EQ(both->errors, c.errors);
      const auto& net = nets->panel->Draw3D->Record().Items();
      const auto& items = both->panel->Draw3D->Record().Items();
      ASSERT_GT(items.size(), net.size());
      for (std::size_t k = 0; k < items.size(); ++k) {
        if (k < net.size()) {
          EXPECT_EQ(items[k].from, net[k].from) << k;
          EXPECT_EQ(items[k].to, net[k].to) << k;
          EXPECT_EQ(items[k].colour, net[k].colour) << k;
        } else {
          EXPECT_EQ(items[k].colour, view3d::kContourColour) << k;
        }
      }
    }
}

// A branch of a view's exact contour: the surface's points for the
// parameter t running over [from, to] (inside the net's ranges), and their
// picture in sheet units.
struct Branch {
  view3d::MongeView view;
  double from, to;
  std::function<view3d::TPoint3D(double)> point;
};

struct ExactCase {
  const char* name;
  platform::CreateProgramFunction program;
  std::vector<std::pair<std::string, std::string>> fields;
  std::vector<Branch> branches;
};

void PrintTo(const ExactCase& c, std::ostream* out) {
  *out << c.name;
}

class MongeContour : public testing::TestWithParam<ExactCase> {
 protected:
  platform::Application qt{argc, argv};  // owns the Qt application, goes last
};

// Each view's contour, where the sight lines of its direction touch the
// surface, lies within a pixel of the exact curve's picture in the sheet's
// own mapping (plan (x, -y), elevation (x, z), side view (x_m + y, z)) and
// covers it, in one piece for each of its branches: also where it runs along
// a row of the net (the graphs' elevations and side views, the sphere's
// equator in the plan), where the contour function is zero at the net's
// points. A graph's plan has none.
TEST_P(MongeContour, IsTheExactCurveInOnePieceForEachBranch) {
  const ExactCase& c = GetParam();
  const auto monge = Draw(c.program, c.fields, VisibilityMode::AllLines, false, true, true);
  ASSERT_EQ(monge->errors, std::vector<std::string>{});
  const double xm = SideShift(*monge->panel);
  ASSERT_FALSE(std::isnan(xm)) << monge->panel->SheetMapping();
  const view3d::WorldWindow& world = monge->panel->Draw3D->World();
  auto picture = [&](view3d::MongeView v, const view3d::TPoint3D& p) {
    const double u = v == view3d::MongeView::Side ? xm + p.y : p.x;
    const double w = v == view3d::MongeView::Plan ? -p.y : p.z;
    return platform::PointF{world.ExactX(u), world.ExactY(w)};
  };
  // The exact branches' pictures, densely.
  std::vector<std::vector<platform::PointF>> exact;
  for (const Branch& b : c.branches) {
    auto& line = exact.emplace_back();
    for (int k = 0; k <= 4000; ++k)
      line.push_back(picture(b.view, b.point(b.from + (b.to - b.from) * k / 4000)));
  }
  // The contour drawn: its lines in order, a piece ending where the next
  // line does not begin at its end.
  std::vector<std::pair<platform::PointF, platform::PointF>> drawn;
  int pieces = 0;
  for (const platform::DrawingItem& item : monge->panel->Draw3D->Record().Items()) {
    if (item.erased || item.kind != platform::ItemKind::Line ||
        item.colour != view3d::kContourColour)
      continue;
    if (drawn.empty() || !(drawn.back().second == item.from)) ++pieces;
    drawn.push_back({item.from, item.to});
  }
  ASSERT_FALSE(drawn.empty());
  auto toExact = [&](const platform::PointF& p) {
    double best = INFINITY;
    for (const auto& line : exact)
      for (std::size_t k = 0; k + 1 < line.size(); ++k)
        best = std::min(best, ToSegment(p, line[k], line[k + 1]));
    return best;
  };
  double worst = 0;
  for (const auto& [from, to] : drawn)
    for (const platform::PointF& p :
         {from, to, platform::PointF{(from.x + to.x) / 2, (from.y + to.y) / 2}})
      worst = std::max(worst, toExact(p));
  EXPECT_LE(worst, 1.0);
  double uncovered = 0;
  for (const auto& line : exact)
    for (const platform::PointF& p : line) {
      double best = INFINITY;
      for (const auto& [from, to] : drawn) best = std::min(best, ToSegment(p, from, to));
      uncovered = std::max(uncovered, best);
    }
  EXPECT_LE(uncovered, 1.0);
  EXPECT_EQ(pieces, static_cast<int>(c.branches.size()));
}

// z = f(x, y) over [-2.5, 2.5]^2 with normal (-f_x, -f_y, 1): seen along
// +-y (the elevation) it touches where f_y = 0, along +-x (the side view)
// where f_x = 0, for the saddle and the paraboloid both on a row of the net:
// z = f(x, 0) and z = f(0, y).
ExactCase GraphCase(const char* name, const char* formula, std::function<double(double)> front,
                    std::function<double(double)> side) {
  return {name,
          MongeRelief::CreateProgram,
          {{"EditRov", formula},
           {"EditBoundX1", "-2.5"},
           {"EditBoundX2", "2.5"},
           {"EditBoundY1", "-2.5"},
           {"EditBoundY2", "2.5"}},
          {{view3d::MongeView::Elevation, -2.499, 2.499,
            [front](double x) {
              return view3d::TPoint3D{x, 0, front(x), 1};
            }},
           {view3d::MongeView::Side, -2.499, 2.499, [side](double y) {
              return view3d::TPoint3D{0, y, side(y), 1};
            }}}};
}

// The sphere about (3, 4, 3) of radius 2, (3 + 2 cos s cos r, 4 + 2 cos s
// sin r, 3 + 2 sin s) for r in [0.5, 6.78], s in [-1.57, 1.57]: seen along
// z its contour is the equator s = 0, a row of the net; along y the circle
// y = 4 (r = pi, 2 pi); along x the circle x = 3 (r = pi/2, 3 pi/2).
view3d::TPoint3D OnSphere(double r, double s) {
  return {3 + 2 * std::cos(s) * std::cos(r), 4 + 2 * std::cos(s) * std::sin(r), 3 + 2 * std::sin(s),
          1};
}

INSTANTIATE_TEST_SUITE_P(
    Views, MongeContour,
    testing::Values(GraphCase(
                        "saddle", "(x^2-y^2)/4", [](double x) { return x * x / 4; },
                        [](double y) { return -y * y / 4; }),
                    GraphCase(
                        "paraboloid", "0.3*(x^2+y^2)", [](double x) { return 0.3 * x * x; },
                        [](double y) { return 0.3 * y * y; }),
                    [] {
                      std::vector<Branch> branches{{view3d::MongeView::Plan, 0.501, 6.779,
                                                    [](double r) { return OnSphere(r, 0); }}};
                      for (const double r : {kPi, 2 * kPi})
                        branches.push_back({view3d::MongeView::Elevation, -1.569, 1.569,
                                            [r](double s) { return OnSphere(r, s); }});
                      for (const double r : {kPi / 2, 3 * kPi / 2})
                        branches.push_back({view3d::MongeView::Side, -1.569, 1.569,
                                            [r](double s) { return OnSphere(r, s); }});
                      return ExactCase{"sphere",
                                       MongeSheet::CreateProgram,
                                       {{"EditRovX", "3+2*cos(s)*cos(r)"},
                                        {"EditRovY", "4+2*cos(s)*sin(r)"},
                                        {"EditRovZ", "3+2*sin(s)"},
                                        {"EditR1", "0.5"},
                                        {"EditR2", "6.78"},
                                        {"EditS1", "-1.57"},
                                        {"EditS2", "1.57"}},
                                       branches};
                    }()),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Surfaces, MongeSurface,
    testing::Values(
        SurfaceCase{"torus", MongeSheet::CreateProgram, ObliqueSheet::CreateProgram, {}},
        SurfaceCase{"sphere_above",
                    MongeSheet::CreateProgram,
                    ObliqueSheet::CreateProgram,
                    {{"EditRovX", "3+2*cos(s)*cos(r)"},
                     {"EditRovY", "4+2*cos(s)*sin(r)"},
                     {"EditRovZ", "3+2*sin(s)"},
                     {"EditR1", "0"},
                     {"EditR2", "6.28"},
                     {"EditS1", "-1.57"},
                     {"EditS2", "1.57"}}},
        SurfaceCase{"bell", MongeRelief::CreateProgram, ObliqueRelief::CreateProgram, {}},
        SurfaceCase{"saddle",
                    MongeRelief::CreateProgram,
                    ObliqueRelief::CreateProgram,
                    {{"EditRov", "(x^2-y^2)/4"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frames
