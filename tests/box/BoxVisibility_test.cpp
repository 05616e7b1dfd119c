// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The box programs with hidden lines dashed or removed, through their real
// panels and view windows, pixel by pixel: for a table of views, the parts of
// the edges that HiddenBoxEdges (computed here, from the eye of the picture)
// finds behind the faces are dashed, set and clear in turn along the line, or
// absent; the seen parts are solid.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/VisibilityChoice.h"
#include "programs/GlobeCuboid/ControlPanel.h"
#include "programs/NormalCuboid/ControlPanel.h"
#include "programs/ObliqueCuboid/ControlPanel.h"
#include "programs/PerspectiveCuboid/ControlPanel.h"
#include "tests/support/Pictures.h"
#include "tests/support/Programs.h"
#include "view3d/core/Eye.h"
#include "view3d/core/Visibility.h"

namespace {

using platform::VisibilityMode;
using view3d::BoxVertices;
using view3d::TPoint3D;

constexpr platform::Rgb kRed{255, 0, 0};
const double kDegree = std::acos(-1.0) / 180;

BoxVertices Cube(double x, double y, double z) {
  BoxVertices box{};
  const double corners[8][3] = {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0},
                                {0, 0, 5}, {5, 0, 5}, {5, 5, 5}, {0, 5, 5}};
  for (int v = 0; v < 8; ++v) box[v] = {corners[v][0] + x, corners[v][1] + y, corners[v][2] + z, 1};
  return box;
}

// The top turned by 70 degrees against the bottom: the side faces are not flat.
BoxVertices Twisted() {
  BoxVertices box = Cube(0, 0, 0);
  for (int k = 4; k < 8; ++k) {
    const double x = box[k].x - 2.5, y = box[k].y - 2.5;
    box[k] = {2.5 + x * std::cos(70 * kDegree) - y * std::sin(70 * kDegree),
              2.5 + x * std::sin(70 * kDegree) + y * std::cos(70 * kDegree), 5, 1};
  }
  return box;
}

struct View {
  const char* name;
  platform::CreateProgramFunction program;
  BoxVertices box;
  std::vector<std::pair<const char*, std::string>> fields;  // besides the vertices
  bool someHidden;  // else every mode draws the picture of all lines
  int minSeen;      // pixels of seen parts away from the rest
};

void PrintTo(const View& view, std::ostream* out) {
  *out << view.name;
}

std::string Text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// What the test reads of a program's picture.
struct Picture {
  const platform::Bitmap* bitmap;
  std::function<platform::PointF(const TPoint3D&)> at;  // pixel centres at whole numbers
  view3d::Eye eye;
  // For a central picture: the distance of a point from the plane of the
  // centre parallel to the picture, whose sign tells the side (0 otherwise).
  std::function<double(const TPoint3D&)> depth;
  int across;  // how far across the line its pixels may lie from the exact point
};

TPoint3D Along(const TPoint3D& a, const TPoint3D& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, 1};
}

double Distance(platform::PointF a, platform::PointF b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

double DistanceToSegment(platform::PointF p, platform::PointF a, platform::PointF b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  const double s =
      length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
  return Distance(p, {a.x + s * dx, a.y + s * dy});
}

struct Tally {
  int seen = 0, hidden = 0, stretches = 0;
  std::vector<std::string> failures;
};

// Walks each edge's picture pixel by pixel (one step along its longer axis)
// and checks the pixels across the line there, away from the ends, the
// borders of hidden parts and the other edges' pictures.
Tally CheckEdges(const Picture& picture, const BoxVertices& box, VisibilityMode mode) {
  const std::array<view3d::Intervals, 12> hidden = view3d::HiddenBoxEdges(box, picture.eye);
  constexpr int kSamples = 400;
  std::array<std::vector<platform::PointF>, 12> drawn;  // each edge's picture, finely sampled
  for (std::size_t e = 0; e < 12; ++e)
    for (int m = 0; m <= kSamples; ++m)
      drawn[e].push_back(
          picture.at(Along(box[view3d::kBoxEdges[e][0]], box[view3d::kBoxEdges[e][1]],
                           static_cast<double>(m) / kSamples)));
  const platform::Bitmap& bitmap = *picture.bitmap;
  auto set = [&bitmap](int x, int y) {
    return x >= 0 && y >= 0 && x < bitmap.Width() && y < bitmap.Height() &&
           bitmap.Pixel(x, y) == kRed;
  };
  Tally tally;
  for (std::size_t e = 0; e < 12; ++e) {
    const TPoint3D& p0 = box[view3d::kBoxEdges[e][0]];
    const TPoint3D& p1 = box[view3d::kBoxEdges[e][1]];
    // An edge across the plane of the centre has no picture between its ends'.
    if (picture.depth && picture.depth(p0) * picture.depth(p1) <= 0) continue;
    std::vector<platform::PointF> borders = {drawn[e].front(), drawn[e].back()};
    for (const view3d::Interval& h : hidden[e])
      for (const double t : {h.from, h.to}) borders.push_back(picture.at(Along(p0, p1, t)));
    // The pixels of a stretch of one kind, set or not, in order along the line.
    std::vector<bool> stretch;
    bool stretchHidden = false;
    auto endStretch = [&] {
      if (stretchHidden && mode == VisibilityMode::HiddenDashed && stretch.size() >= 12) {
        ++tally.stretches;
        int longest = 0, run = 0, count = 0;
        for (const bool s : stretch) {
          run = s ? run + 1 : 0;
          longest = std::max(longest, run);
          count += s;
        }
        const double share = static_cast<double>(count) / static_cast<double>(stretch.size());
        if (longest > 8 || share < 0.35 || share > 0.85)
          tally.failures.push_back("edge " + std::to_string(e) + ": a hidden stretch of " +
                                   std::to_string(stretch.size()) + " pixels, " +
                                   std::to_string(count) + " set, the longest run " +
                                   std::to_string(longest));
      }
      stretch.clear();
    };
    // One step along the longer axis of the edge's picture per pixel.
    const bool xMajor = std::abs(drawn[e].back().x - drawn[e].front().x) >=
                        std::abs(drawn[e].back().y - drawn[e].front().y);
    int lastMajor = -1 << 30;
    const int steps = 8 * kSamples;
    for (int m = 1; m < steps; ++m) {
      const double t = static_cast<double>(m) / steps;
      const platform::PointF p = picture.at(Along(p0, p1, t));
      const int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
      const int major = xMajor ? x : y;
      if (major == lastMajor) continue;
      lastMajor = major;
      bool away = x > 2 && y > 2 && x < bitmap.Width() - 3 && y < bitmap.Height() - 3;
      for (const platform::PointF& border : borders) away = away && Distance(p, border) > 4;
      for (std::size_t other = 0; other < 12 && away; ++other)
        if (other != e)
          for (int k = 0; k < kSamples && away; ++k)
            away = DistanceToSegment(p, drawn[other][k], drawn[other][k + 1]) > 3;
      const bool isHidden = view3d::Contains(hidden[e], t);
      if (!away || isHidden != stretchHidden) endStretch();
      stretchHidden = isHidden;
      if (!away) continue;
      bool isSet = false;
      for (int o = -picture.across; o <= picture.across; ++o)
        isSet = isSet || (xMajor ? set(x, y + o) : set(x + o, y));
      if (!isHidden) {
        ++tally.seen;
        if (!isSet)
          tally.failures.push_back("edge " + std::to_string(e) + ": a seen pixel missing at " +
                                   std::to_string(x) + ", " + std::to_string(y));
      } else {
        ++tally.hidden;
        if (mode == VisibilityMode::AllLines && !isSet)
          tally.failures.push_back("edge " + std::to_string(e) + ": a pixel missing at " +
                                   std::to_string(x) + ", " + std::to_string(y));
        if (mode == VisibilityMode::HiddenRemoved && isSet)
          tally.failures.push_back("edge " + std::to_string(e) + ": a hidden pixel drawn at " +
                                   std::to_string(x) + ", " + std::to_string(y));
        stretch.push_back(isSet);
      }
    }
    endStretch();
  }
  return tally;
}

int argc = 1;
char name[] = "box_visibility_test";
char* argv[] = {name, nullptr};

class BoxVisibility : public testing::TestWithParam<View> {
 protected:
  platform::Application qt{argc, argv};  // owns the Qt application, goes last
};

TEST_P(BoxVisibility, HiddenPartsAreDashedOrAbsentAndSeenPartsSolid) {
  const View& view = GetParam();
  std::optional<platform::Bitmap> allLines;
  for (const VisibilityMode mode :
       {VisibilityMode::AllLines, VisibilityMode::HiddenDashed, VisibilityMode::HiddenRemoved}) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode));
    platform::Application app(argc, argv);
    std::vector<std::string> errors;
    app.SetErrorPresenter([&errors](const std::string& text) { errors.push_back(text); });
    view.program(app);
    auto* panel = test_support::FindPanel<frames::BoxPanel>(app);
    ASSERT_NE(panel, nullptr);
    for (int v = 0; v < 8; ++v)
      for (int k = 0; k < 3; ++k) panel->EditVertex[3 * v + k]->SetText(Text(view.box[v][k]));
    for (const auto& [field, text] : view.fields)
      panel->Find<platform::EditField>(field)->SetText(text);
    panel->Visibility()->Set(mode);
    panel->Start_Button->Click();
    ASSERT_TRUE(errors.empty()) << errors.front();

    Picture picture{};
    if (auto* box = dynamic_cast<frames::BoxConstructionPanel*>(panel)) {
      const view3d::TDraw3D& draw = *box->Draw3D;
      picture.bitmap = &draw.Bitmap();
      picture.eye = view3d::EyeOf(draw);
      picture.across = draw.Kind() == view3d::ProjectionKind::Sphere ? 2 : 1;
      picture.at = [&draw](const TPoint3D& p) {
        const TPoint3D q = draw.Kind() == view3d::ProjectionKind::Central  ? draw.CentralProject(p)
                           : draw.Kind() == view3d::ProjectionKind::Sphere ? draw.SphereProject(p)
                                                                           : p;
        const view3d::PlanePoint r = draw.ParallelProject(q);
        return platform::PointF{draw.World().ExactX(r.x), draw.World().ExactY(r.y)};
      };
      if (draw.Kind() == view3d::ProjectionKind::Central)
        picture.depth = [&draw](const TPoint3D& p) {
          const TPoint3D &c = draw.Center(), &n = draw.PlaneNormal();
          return (p.x - c.x) * n.x + (p.y - c.y) * n.y + (p.z - c.z) * n.z;
        };
    } else {
      auto* oblique = test_support::FindPanel<ObliqueCuboid::TControl_Panel>(app);
      auto* draw = test_support::FindPanel<ObliqueCuboid::TDraw3D>(app);
      ASSERT_NE(oblique, nullptr);
      ASSERT_NE(draw, nullptr);
      picture.bitmap = draw->ShownBitmap();
      const view3d::ImageAxes axes = oblique->ReadAxonometry();
      picture.eye = view3d::ParallelEye(axes.i, axes.j, axes.k);
      picture.across = 1;
      view3d::WorldWindow world;
      world.Set(oblique->Window(), picture.bitmap->Width(), picture.bitmap->Height());
      // Its pixels are truncated: a pixel's centre lies half a pixel further on.
      picture.at = [draw, world](const TPoint3D& p) {
        const view3d::PlanePoint r = draw->ParallelProject(p);
        return platform::PointF{world.ExactX(r.x) - 0.5, world.ExactY(r.y) - 0.5};
      };
    }
    const Tally tally = CheckEdges(picture, view.box, mode);
    EXPECT_GT(tally.seen, view.minSeen);
    if (mode == VisibilityMode::AllLines) allLines = *picture.bitmap;
    if (view.someHidden) {
      EXPECT_GT(tally.hidden, 40);
      if (mode == VisibilityMode::HiddenDashed) {
        EXPECT_GT(tally.stretches, 0);
      }
    } else {
      EXPECT_EQ(tally.hidden, 0);
      EXPECT_TRUE(test_support::SamePicture(*picture.bitmap, *allLines));
    }
    EXPECT_TRUE(tally.failures.empty())
        << tally.failures.size()
        << " failures, the first: " << (tally.failures.empty() ? "" : tally.failures.front());
  }
}

// A cube whose face ABCD stands across the line of sight of PerspectiveCuboid
// at 20 and 30 degrees, half a unit beyond the centre at distance 9, the rest
// of the cube behind it: the face hides every other edge.
BoxVertices FacingTheCentre() {
  const double a = 20 * kDegree, b = 30 * kDegree;
  const double u[3] = {std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b)};
  const double across[3] = {-std::sin(a), std::cos(a), 0};
  const double up[3] = {u[1] * across[2] - u[2] * across[1], u[2] * across[0] - u[0] * across[2],
                        u[0] * across[1] - u[1] * across[0]};
  const double corners[4][2] = {{-2.5, -2.5}, {2.5, -2.5}, {2.5, 2.5}, {-2.5, 2.5}};
  BoxVertices box{};
  for (int v = 0; v < 8; ++v) {
    const double behind = 8.5 - (v < 4 ? 0 : 5);
    const auto& [x, y] = corners[v % 4];
    box[v] = {behind * u[0] + x * across[0] + y * up[0], behind * u[1] + x * across[1] + y * up[1],
              behind * u[2] + x * across[2] + y * up[2], 1};
  }
  return box;
}

INSTANTIATE_TEST_SUITE_P(
    Views, BoxVisibility,
    testing::Values(
        View{"FromAbove", NormalCuboid::CreateProgram, Cube(0, 0, 0), {}, true, 300},
        // The orthographic set-up draws the picture of 30 degrees for -30.
        View{"OrthographicBelowZero",
             NormalCuboid::CreateProgram,
             Cube(0, 0, 0),
             {{"EditBeta", "-30"}},
             true,
             300},
        View{"FromBelow",
             PerspectiveCuboid::CreateProgram,
             Cube(0, 0, 0),
             {{"EditBeta", "-30"}},
             true,
             300},
        View{"FromACorner",
             PerspectiveCuboid::CreateProgram,
             Cube(0, 0, 0),
             {{"EditAlfa", "45"}, {"EditBeta", "35.26"}, {"EditD", "20"}},
             true,
             300},
        View{"SphereProjection", GlobeCuboid::CreateProgram, Cube(0, 0, -2.5), {}, true, 300},
        View{"CentreCloseToAFace",
             PerspectiveCuboid::CreateProgram,
             FacingTheCentre(),
             {{"EditD", "9"},
              {"EditX1", "-60"},
              {"EditX2", "60"},
              {"EditY1", "-60"},
              {"EditY2", "60"}},
             true,
             300},
        View{"CentreInsideTheBox",
             PerspectiveCuboid::CreateProgram,
             Cube(0, 0, 0),
             {{"EditD", "1"},
              {"EditX1", "-40"},
              {"EditX2", "40"},
              {"EditY1", "-40"},
              {"EditY2", "40"}},
             false,
             30},
        View{"GeneralAxonometry", ObliqueCuboid::CreateProgram, Cube(0, 0, 0), {}, true, 300},
        View{"GeneralAxonometryMirrored",
             ObliqueCuboid::CreateProgram,
             Cube(0, 0, 0),
             {{"EditJ1", "0"}, {"EditJ2", "1"}, {"EditK1", "1"}, {"EditK2", "0"}},
             true,
             300},
        View{"TwistedFaces",
             NormalCuboid::CreateProgram,
             Twisted(),
             {{"EditBeta", "10"}},
             true,
             300}),
    [](const testing::TestParamInfo<View>& info) { return info.param.name; });

}  // namespace
