// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hidden parts of the pictures' lines, checked against sight lines cast in
// the test by another method (the ray-triangle test of Moller and Trumbore,
// and the ray-sphere intersection): the box's edges for a table of views,
// the sphere's net, the default torus, and the views of a Monge sheet.

#include "view3d/core/Visibility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "programs/frames/surface/SurfaceSampling.h"
#include "view3d/core/Graph3d.h"
#include "view3d/core/MongeSheet.h"

namespace view3d {
namespace {

struct Vec {
  double x, y, z;
};
Vec Of(const TPoint3D& p) {
  return {p.x, p.y, p.z};
}
Vec operator+(Vec a, Vec b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec operator-(Vec a, Vec b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec operator*(double s, Vec a) {
  return {s * a.x, s * a.y, s * a.z};
}
double Dot(Vec a, Vec b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec Cross(Vec a, Vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Norm(Vec a) {
  return std::sqrt(Dot(a, a));
}
Vec Along(const TPoint3D& p0, const TPoint3D& p1, double t) {
  return Of(p0) + t * (Of(p1) - Of(p0));
}

// What one cast sight line says: hidden or not, or unsure when it only
// grazes a triangle's border or meets one right at the depth tolerance.
enum class Seen { Visible, Hidden, Unsure };

// The sight line from x towards the eye against each (closed) triangle: x is
// hidden when it meets one more than `depth` from x (before the eye point).
Seen Cast(Vec x, const Eye& eye, const std::vector<std::array<Vec, 3>>& triangles, double depth) {
  constexpr double kSure = 1e-7;
  const bool point = eye.Type() == Eye::Kind::Point;
  const Vec towards = point ? Of(eye.Where()) - x : Of(eye.Where());
  const double reach = Norm(towards);
  const Vec d = (1 / reach) * towards;  // unit
  bool unsure = false;
  for (const auto& [a, b, c] : triangles) {
    const Vec e1 = b - a, e2 = c - a;
    const Vec p = Cross(d, e2);
    const double det = Dot(e1, p);
    if (std::abs(det) <= 1e-12 * Norm(e1) * Norm(e2)) continue;  // along the plane
    const Vec s = x - a;
    const double u = Dot(s, p) / det;
    const Vec q = Cross(s, e1);
    const double v = Dot(d, q) / det;
    const double distance = Dot(e2, q) / det;
    if (point && distance >= reach) continue;           // beyond the eye
    const double inside = std::min({u, v, 1 - u - v});  // barycentric, 0 on the border
    const double beyond = (distance - depth) / std::max(depth, 1e-300);
    if (inside > kSure && beyond > kSure) return Seen::Hidden;
    if (inside > -kSure && beyond > -kSure) unsure = true;
  }
  return unsure ? Seen::Unsure : Seen::Visible;
}

std::vector<std::array<Vec, 3>> Corners(const std::vector<Triangle>& triangles) {
  std::vector<std::array<Vec, 3>> corners;
  for (const Triangle& t : triangles) corners.push_back({Of(t.a), Of(t.b), Of(t.c)});
  return corners;
}

// --- boxes ---

constexpr BoxVertices kCube{{{0, 0, 0, 1},
                             {5, 0, 0, 1},
                             {5, 5, 0, 1},
                             {0, 5, 0, 1},
                             {0, 0, 5, 1},
                             {5, 0, 5, 1},
                             {5, 5, 5, 1},
                             {0, 5, 5, 1}}};

BoxVertices Shifted(BoxVertices box, double x, double y, double z) {
  for (TPoint3D& p : box) p = {p.x + x, p.y + y, p.z + z, 1};
  return box;
}

// The faces written out again, by their corners' names, each split along the
// diagonal from its first corner to its third.
std::vector<Triangle> FacesOf(const BoxVertices& v) {
  const char* const faces[] = {"ABCD", "abcd", "ABba", "BCcb", "CDdc", "DAad"};
  auto corner = [&v](char name) { return name >= 'a' ? v[4 + (name - 'a')] : v[name - 'A']; };
  std::vector<Triangle> triangles;
  for (const char* f : faces) {
    triangles.push_back({corner(f[0]), corner(f[1]), corner(f[2])});
    triangles.push_back({corner(f[0]), corner(f[2]), corner(f[3])});
  }
  return triangles;
}

struct BoxView {
  const char* name;
  BoxVertices box;
  std::function<void(Graph3d&)> setUp;
  // Per edge in drawing order (AB BC CD DA A'B' B'C' C'D' D'A' AA' BB' CC' DD'):
  // H hidden all along, V visible all along, P partly hidden.
  std::string edges;
};

std::string Classes(const std::array<Intervals, 12>& hidden) {
  std::string classes;
  for (const Intervals& parts : hidden) {
    const double length = Length(parts);
    classes += length == 0 ? 'V' : length > 1 - 1e-6 ? 'H' : 'P';
  }
  return classes;
}

// A box whose top is turned by 70 degrees against its bottom: its side faces
// are not flat, and parts of edges hide behind them.
BoxVertices Twisted() {
  BoxVertices box = kCube;
  const double turn = 70 * std::acos(-1.0) / 180;
  for (int k = 4; k < 8; ++k) {
    const double x = box[k].x - 2.5, y = box[k].y - 2.5;
    box[k] = {2.5 + x * std::cos(turn) - y * std::sin(turn),
              2.5 + x * std::sin(turn) + y * std::cos(turn), 5, 1};
  }
  return box;
}

// Eight points that make no box at all.
constexpr BoxVertices kScrambled{{{0, 0, 0, 1},
                                  {4, 1, 3, 1},
                                  {1, 5, -1, 1},
                                  {-2, 3, 2, 1},
                                  {3, 3, 5, 1},
                                  {5, -1, 1, 1},
                                  {2, 2, -3, 1},
                                  {-1, -2, 4, 1}}};

class BoxViews : public testing::TestWithParam<BoxView> {};

TEST_P(BoxViews, HiddenPartsAgreeWithSightLinesCastToTheEye) {
  const BoxView& view = GetParam();
  Graph3d g;
  view.setUp(g);
  const Eye eye = EyeOf(g);
  const std::array<Intervals, 12> hidden = HiddenBoxEdges(view.box, eye);
  EXPECT_EQ(Classes(hidden), view.edges);

  double size = 0;
  for (const TPoint3D& p : view.box)
    for (const TPoint3D& q : view.box) size = std::max(size, Norm(Of(p) - Of(q)));
  const auto faces = Corners(FacesOf(view.box));
  int checked = 0;
  for (std::size_t k = 0; k < kBoxEdges.size(); ++k) {
    const TPoint3D& p0 = view.box[kBoxEdges[k][0]];
    const TPoint3D& p1 = view.box[kBoxEdges[k][1]];
    constexpr int kSamples = 400;
    for (int i = 0; i < kSamples; ++i) {
      const double t = (i + 0.5) / kSamples;
      const Seen seen = Cast(Along(p0, p1, t), eye, faces, 1e-9 * size);
      if (seen == Seen::Unsure) continue;
      ++checked;
      EXPECT_EQ(Contains(hidden[k], t), seen == Seen::Hidden) << "edge " << k << " at t = " << t;
    }
  }
  EXPECT_GT(checked, 12 * 400 * 3 / 4);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoxViews,
    testing::Values(
        BoxView{"FromAbove", kCube,
                [](Graph3d& g) { g.SetProjection(Projection::Orthographic(20, 30)); },
                "HVVHVVVVHVVV"},
        // The orthographic set-up draws the picture of 30 degrees for -30.
        BoxView{"OrthographicBelowZero", kCube,
                [](Graph3d& g) { g.SetProjection(Projection::Orthographic(20, -30)); },
                "HVVHVVVVHVVV"},
        BoxView{"FromBelow", kCube,
                [](Graph3d& g) { g.SetProjection(Projection::Central(20, -30, 15)); },
                "VVVVHVHHHVVH"},
        BoxView{"FromACorner", kCube,
                [](Graph3d& g) { g.SetProjection(Projection::Central(45, 35.26, 20)); },
                "HVVHVVVVHVVV"},
        BoxView{"SphereProjection", Shifted(kCube, 0, 0, -2.5),
                [](Graph3d& g) { g.SetProjection(Projection::Sphere(20, 30, 9)); }, "HVHHVVVVHVVH"},
        // The centre just above the middle of the top face: the top's edges
        // are seen, everything else through the top.
        BoxView{
            "CentreCloseToAFace",
            Shifted(
                kCube,
                9 * std::cos(20 * std::acos(-1.0) / 180) * std::cos(30 * std::acos(-1.0) / 180) -
                    2.5,
                9 * std::sin(20 * std::acos(-1.0) / 180) * std::cos(30 * std::acos(-1.0) / 180) -
                    2.5,
                9 * std::sin(30 * std::acos(-1.0) / 180) - 5.001),
            [](Graph3d& g) { g.SetProjection(Projection::Central(20, 30, 9)); }, "HHHHVVVVHHHH"},
        BoxView{"CentreInsideTheBox", kCube,
                [](Graph3d& g) { g.SetProjection(Projection::Central(20, 30, 1)); },
                "VVVVVVVVVVVV"},
        BoxView{"GeneralAxonometry", kCube,
                [](Graph3d& g) {
                  g.SetProjection(Projection::Axonometric({{-0.4, -0.4}, {1, 0}, {0, 1}}));
                },
                "HVVHVVVVHVVV"},
        BoxView{"GeneralAxonometryMirrored", kCube,
                [](Graph3d& g) {
                  g.SetProjection(Projection::Axonometric({{-0.4, -0.4}, {0, 1}, {1, 0}}));
                },
                "VVVVVHHVVVHV"},
        BoxView{"TwistedFaces", Twisted(),
                [](Graph3d& g) { g.SetProjection(Projection::Orthographic(20, 10)); },
                "HVVHVVVVPVVP"},
        BoxView{"TwistedFacesInPerspective", Twisted(),
                [](Graph3d& g) { g.SetProjection(Projection::Central(60, 15, 12)); },
                "HVVHHVHHHVVP"},
        BoxView{"NoBoxAtAll", kScrambled,
                [](Graph3d& g) { g.SetProjection(Projection::Central(30, 40, 14)); },
                "HVVHVVPVHVVV"}),
    [](const testing::TestParamInfo<BoxView>& info) { return info.param.name; });

// A box with faces that are not flat hides parts of edges, not only whole ones.
TEST(BoxVisibility, TwistedFacesHidePartsOfEdges) {
  for (const Eye& eye : {Eye::Towards({std::cos(0.35) * std::cos(0.17),
                                       std::sin(0.35) * std::cos(0.17), std::sin(0.17), 0}),
                         Eye::At({6, 10.4, 3.1, 1})}) {
    const std::string classes = Classes(HiddenBoxEdges(Twisted(), eye));
    EXPECT_NE(classes.find('P'), std::string::npos) << classes;
  }
}

// --- sphere ---

// The NormalSphere net (radius 3, fi 0..6.28 and psi -1.57..1.57 in fiftieths)
// seen in its default axonometry: a point is hidden when the sight line from
// the point on the sphere over it meets the sphere again.
TEST(SphereVisibility, TheFarHalfIsHidden) {
  Graph3d g;
  g.SetProjection(Projection::Orthographic(30, 20));
  const Eye eye = EyeOf(g);
  const Vec d = Of(eye.Where());
  auto point = [](double fi, double psi) {
    return TPoint3D{3 * std::sin(fi) * std::cos(psi), 3 * std::cos(fi) * std::cos(psi),
                    3 * std::sin(psi), 1};
  };
  const double fiStep = frames::SamplingStep(0, 6.28, 0.02L);
  const double psiStep = frames::SamplingStep(-1.57, 1.57, 0.02L);
  std::vector<std::vector<TPoint3D>> curves;
  for (double fi = 0; !(fi > 6.28); fi = frames::NextSample(fi, fiStep)) {
    curves.emplace_back();
    for (double psi = -1.57; !(psi > 1.57); psi = frames::NextSample(psi, psiStep))
      curves.back().push_back(point(fi, psi));
  }
  for (double psi = -1.57; !(psi > 1.57); psi = frames::NextSample(psi, psiStep)) {
    curves.emplace_back();
    for (double fi = 0; !(fi > 6.28); fi = frames::NextSample(fi, fiStep))
      curves.back().push_back(point(fi, psi));
  }
  int hidden = 0, samples = 0;
  for (const auto& curve : curves)
    for (std::size_t k = 0; k + 1 < curve.size(); ++k) {
      const Intervals parts = HiddenOnSphere(curve[k], curve[k + 1], {0, 0, 0, 0}, 3, eye);
      for (int i = 0; i < 10; ++i) {
        const double t = (i + 0.5) / 10;
        // The point of the sphere over the point of the chord.
        const Vec x = Along(curve[k], curve[k + 1], t);
        const Vec s = (3 / Norm(x)) * x;
        // The sight line s + r d meets the sphere again at r = -2 s . d.
        const double again = -2 * Dot(s, d);
        if (std::abs(again) < 1e-9) continue;  // on the rim
        ++samples;
        EXPECT_EQ(Contains(parts, t), again > 0) << "segment " << k << " at " << t;
        hidden += again > 0 ? 1 : 0;
      }
    }
  EXPECT_NEAR(static_cast<double>(hidden) / samples, 0.5, 0.1);
  // From an eye point the far side lies beyond the plane of the rim; from
  // inside, nothing is hidden.
  EXPECT_EQ(HiddenOnSphere({0, 0, -3, 1}, {0, 0, 3, 1}, {0, 0, 0, 0}, 3, Eye::At({0, 0, 6, 1})),
            (Intervals{{0, 0.75}}));
  EXPECT_TRUE(
      HiddenOnSphere({0, 0, -3, 1}, {0, 0, 3, 1}, {0, 0, 0, 0}, 3, Eye::At({0, 0, 1, 1})).empty());
}

// --- surface ---

// A net sampled as the surface programs sample it: r (or x) and s (or y)
// over their ranges in fiftieths, by repeated addition.
SurfaceGrid Sampled(double from1, double to1, double from2, double to2,
                    const std::function<TPoint3D(double, double)>& point) {
  const double step1 = frames::SamplingStep(from1, to1, 0.02L);
  const double step2 = frames::SamplingStep(from2, to2, 0.02L);
  SurfaceGrid grid(frames::SampleCount(from1, to1, step1), frames::SampleCount(from2, to2, step2));
  double r = from1;
  for (int i = 0; i < grid.Rows(); ++i, r = frames::NextSample(r, step1)) {
    double s = from2;
    for (int j = 0; j < grid.Columns(); ++j, s = frames::NextSample(s, step2))
      grid.At(i, j) = point(r, s);
  }
  return grid;
}

// The default torus of PerspectiveSheet and NormalSheet: r from 0 to 6.28,
// s from 3.14 to 6.28.
SurfaceGrid DefaultTorus() {
  return Sampled(0, 6.28, 3.14, 6.28, [](double r, double s) {
    return TPoint3D{std::sin(r) * (4 + 2 * std::cos(s)), std::cos(r) * (4 + 2 * std::cos(s)),
                    2 * std::sin(s), 1};
  });
}

// The sphere of the worked examples: radius 4, r from 0 to 6.28, s from
// -1.57 to 1.57.
SurfaceGrid ExampleSphere() {
  return Sampled(0, 6.28, -1.57, 1.57, [](double r, double s) {
    return TPoint3D{4 * std::cos(s) * std::cos(r), 4 * std::cos(s) * std::sin(r), 4 * std::sin(s),
                    1};
  });
}

// A graph of hills and hollows over [-3, 3]^2: seen from low, the surface
// folds in the picture, and the front hills hide parts of those behind.
SurfaceGrid FoldedGraph() {
  return Sampled(-3, 3, -3, 3, [](double x, double y) {
    return TPoint3D{x, y, 2 * std::sin(x) * std::sin(y), 1};
  });
}

// A whole torus turned about x and then about z. Seen along a coordinate
// axis at an angle to its own, its sight lines meet the net away from the
// grid's lines, which they run along for a surface symmetric about the line
// of sight (a sphere seen from above).
SurfaceGrid TurnedTorus(double aboutX, double aboutZ) {
  return Sampled(0, 6.28, 0, 6.28, [aboutX, aboutZ](double r, double s) {
    const double x = std::sin(r) * (4 + 2 * std::cos(s)), y = std::cos(r) * (4 + 2 * std::cos(s)),
                 z = 2 * std::sin(s);
    const double y1 = y * std::cos(aboutX) - z * std::sin(aboutX),
                 z1 = y * std::sin(aboutX) + z * std::cos(aboutX);
    return TPoint3D{x * std::cos(aboutZ) - y1 * std::sin(aboutZ),
                    x * std::sin(aboutZ) + y1 * std::cos(aboutZ), z1, 1};
  });
}

struct SurfaceView {
  const char* name;
  std::function<SurfaceGrid()> surface;
  std::function<void(Graph3d&)> setUp;
  bool folds = false;  // the surface folds in the picture
  // The eye, where the picture does not give it (Monge's mirrored views).
  std::function<Eye()> statedEye = {};
};

class SurfaceViews : public testing::TestWithParam<SurfaceView> {
 protected:
  SurfaceViews() {
    GetParam().setUp(g);
    eye = GetParam().statedEye ? GetParam().statedEye() : EyeOf(g);
  }
  // The exact pixel position of a point of space in the picture.
  std::array<double, 2> Pixel(const Vec& x) const {
    TPoint3D p{x.x, x.y, x.z, 1};
    if (g.Kind() == ProjectionKind::Central) p = g.CentralProject(p);
    const PlanePoint q = g.ParallelProject(p);
    return {g.ScaleX() * q.x + g.OffsetX(), g.OffsetY() - g.ScaleY() * q.y};
  }
  // The picture of the net's silhouette: the sides of the cells (of the
  // test's own triangulation) between a cell turned to the eye and one
  // turned away, and the border of the net.
  std::vector<std::array<double, 4>> Silhouette(const SurfaceGrid& grid) const {
    std::map<std::pair<int, int>, std::vector<int>> sides;
    auto facing = [&](const Vec& a, const Vec& b, const Vec& c) {
      const Vec n = Cross(b - a, c - a);
      const double f =
          eye.Type() == Eye::Kind::Point ? Dot(n, Of(eye.Where()) - a) : Dot(n, Of(eye.Where()));
      return f > 0 ? 1 : -1;
    };
    auto id = [&grid](int i, int j) { return i * grid.Columns() + j; };
    auto add = [&](int p, int q, int r) {
      const int f = facing(Of(grid.At(p / grid.Columns(), p % grid.Columns())),
                           Of(grid.At(q / grid.Columns(), q % grid.Columns())),
                           Of(grid.At(r / grid.Columns(), r % grid.Columns())));
      for (auto [m, n] : {std::pair{p, q}, std::pair{q, r}, std::pair{r, p}})
        sides[{std::min(m, n), std::max(m, n)}].push_back(f);
    };
    for (int i = 0; i + 1 < grid.Rows(); ++i)
      for (int j = 0; j + 1 < grid.Columns(); ++j) {
        add(id(i, j), id(i + 1, j), id(i + 1, j + 1));
        add(id(i, j), id(i + 1, j + 1), id(i, j + 1));
      }
    std::vector<std::array<double, 4>> lines;
    for (const auto& [side, faces] : sides) {
      if (faces.size() == 2 && faces[0] == faces[1]) continue;
      const auto a = Pixel(Of(grid.At(side.first / grid.Columns(), side.first % grid.Columns())));
      const auto b = Pixel(Of(grid.At(side.second / grid.Columns(), side.second % grid.Columns())));
      lines.push_back({a[0], a[1], b[0], b[1]});
    }
    return lines;
  }

  Graph3d g;
  Eye eye;
};

double PixelDistance(const std::array<double, 2>& p, const std::array<double, 4>& line) {
  const double dx = line[2] - line[0], dy = line[3] - line[1];
  const double along = dx * dx + dy * dy;
  double t = along == 0 ? 0 : ((p[0] - line[0]) * dx + (p[1] - line[1]) * dy) / along;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p[0] - line[0] - t * dx, p[1] - line[1] - t * dy);
}

// Points of the net more than 3 pixels from the silhouette's picture: the
// hidden parts agree with sight lines cast against every cell for at least
// 99 % of them.
TEST_P(SurfaceViews, HiddenPartsAgreeWithSightLinesAwayFromTheSilhouette) {
  const SurfaceGrid grid = GetParam().surface();
  ASSERT_GE(grid.Rows(), 50);
  ASSERT_GE(grid.Columns(), 50);
  const double depth = PixelDepth(g);
  const NetVisibility net = HiddenNetParts(grid, eye, depth);
  const auto cells = Corners(SurfaceTriangles(grid));
  const auto silhouette = Silhouette(grid);
  int agree = 0, compared = 0, hidden = 0;
  auto check = [&](const TPoint3D& p0, const TPoint3D& p1, const Intervals& parts) {
    for (const double t : {0.25, 0.75}) {
      const Vec x = Along(p0, p1, t);
      const auto pixel = Pixel(x);
      if (std::any_of(silhouette.begin(), silhouette.end(),
                      [&](const auto& line) { return PixelDistance(pixel, line) < 3; }))
        continue;
      const Seen seen = Cast(x, eye, cells, depth);
      if (seen == Seen::Unsure) continue;
      ++compared;
      hidden += seen == Seen::Hidden ? 1 : 0;
      agree += Contains(parts, t) == (seen == Seen::Hidden) ? 1 : 0;
    }
  };
  for (int i = 0; i < grid.Rows(); ++i)
    for (int j = 0; j + 1 < grid.Columns(); ++j)
      check(grid.At(i, j), grid.At(i, j + 1), net.rows[i][j]);
  for (int j = 0; j < grid.Columns(); ++j)
    for (int i = 0; i + 1 < grid.Rows(); ++i)
      check(grid.At(i, j), grid.At(i + 1, j), net.columns[j][i]);
  EXPECT_GE(agree, 0.99 * compared) << agree << " of " << compared;
  EXPECT_GT(compared, 5000);
  // Both visible and hidden parts are plenty.
  EXPECT_GT(hidden, compared / 20);
  EXPECT_LT(hidden, compared * 9 / 10);
}

// The cells a segment of the net is a side of never hide it: where these
// alone would hide part of it (where the surface folds), its hidden parts are
// those that every other cell gives.
TEST_P(SurfaceViews, ACurveIsNeverHiddenByTheCellsItRunsAlong) {
  const SurfaceGrid grid = GetParam().surface();
  const double depth = PixelDepth(g);
  const NetVisibility net = HiddenNetParts(grid, eye, depth);
  const std::vector<Triangle> triangles = SurfaceTriangles(grid);
  const int cells = grid.Columns() - 1;
  auto inside = [&](int i, int j) { return i >= 0 && j >= 0 && i + 1 < grid.Rows() && j < cells; };
  int checked = 0;
  // The segment from p0 to p1 is a side of the cells (i, j) and (k, l).
  auto check = [&](const TPoint3D& p0, const TPoint3D& p1, std::array<int, 4> own,
                   const Intervals& parts) {
    auto isOwn = [&](int i, int j) {
      return (i == own[0] && j == own[1]) || (i == own[2] && j == own[3]);
    };
    std::vector<Triangle> mine, others;
    for (int c : {0, 2})
      if (inside(own[c], own[c + 1]))
        for (int half : {0, 1})
          mine.push_back(triangles[2 * (own[c] * cells + own[c + 1]) + half]);
    if (Occluders(mine, eye, depth).Hidden(p0, p1).empty()) return;
    ++checked;
    for (int i = 0; i + 1 < grid.Rows(); ++i)
      for (int j = 0; j < cells; ++j)
        if (!isOwn(i, j))
          for (int half : {0, 1}) others.push_back(triangles[2 * (i * cells + j) + half]);
    EXPECT_EQ(parts, Occluders(others, eye, depth).Hidden(p0, p1))
        << "from (" << own[0] << ", " << own[1] << ") to (" << own[2] << ", " << own[3] << ")";
  };
  for (int i = 0; i < grid.Rows(); ++i)
    for (int j = 0; j + 1 < grid.Columns(); ++j)
      check(grid.At(i, j), grid.At(i, j + 1), {i - 1, j, i, j}, net.rows[i][j]);
  for (int j = 0; j < grid.Columns(); ++j)
    for (int i = 0; i + 1 < grid.Rows(); ++i)
      check(grid.At(i, j), grid.At(i + 1, j), {i, j - 1, i, j}, net.columns[j][i]);
  // Only where the surface folds do a segment's own cells come in front of it.
  if (GetParam().folds)
    EXPECT_GT(checked, 0);
  else
    EXPECT_EQ(checked, 0);
}

// The grid over the picture finds what testing every cell finds.
TEST_P(SurfaceViews, TheGridFindsWhatEveryCellFinds) {
  const SurfaceGrid grid = GetParam().surface();
  const std::vector<Triangle> triangles = SurfaceTriangles(grid);
  const Occluders surface(triangles, eye, PixelDepth(g));
  for (int i = 0; i < grid.Rows(); i += 3)
    for (int j = 0; j + 1 < grid.Columns(); j += 2)
      EXPECT_EQ(surface.Hidden(grid.At(i, j), grid.At(i, j + 1)),
                surface.HiddenByEvery(grid.At(i, j), grid.At(i, j + 1)));
  for (int j = 0; j < grid.Columns(); j += 3)
    for (int i = 0; i + 1 < grid.Rows(); i += 2)
      EXPECT_EQ(surface.Hidden(grid.At(i, j), grid.At(i + 1, j)),
                surface.HiddenByEvery(grid.At(i, j), grid.At(i + 1, j)));
}

// The default tori as PerspectiveSheet and NormalSheet show them, the
// example sphere in both projections, the folded graph as NormalRelief shows
// a relief, from low, and a turned torus in the views of a Monge sheet.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, SurfaceViews,
    testing::Values(
        SurfaceView{"PerspectiveSheetTorus", DefaultTorus,
                    [](Graph3d& g) {
                      g.SetImageSize(750, 500);
                      g.SetWorldWindow(WorldRect::FromEdges(-7.5, 7.5, -7.5, 2.5));
                      g.SetProjection(Projection::Central(30, 35, 10));
                    }},
        SurfaceView{"NormalSheetTorus", DefaultTorus,
                    [](Graph3d& g) {
                      g.SetImageSize(750, 500);
                      g.SetWorldWindow(WorldRect::FromEdges(-7, 7, -4.2, 5.13));
                      g.SetProjection(Projection::Orthographic(30, 20));
                    }},
        SurfaceView{"PerspectiveSheetSphere", ExampleSphere,
                    [](Graph3d& g) {
                      g.SetImageSize(750, 500);
                      g.SetWorldWindow(WorldRect::FromEdges(-7.5, 7.5, -5, 5));
                      g.SetProjection(Projection::Central(30, 35, 15));
                    }},
        SurfaceView{"NormalSheetSphere", ExampleSphere,
                    [](Graph3d& g) {
                      g.SetImageSize(750, 500);
                      g.SetWorldWindow(WorldRect::FromEdges(-7.5, 7.5, -5, 5));
                      g.SetProjection(Projection::Orthographic(30, 20));
                    }},
        SurfaceView{"NormalReliefFold", FoldedGraph,
                    [](Graph3d& g) {
                      g.SetImageSize(750, 500);
                      g.SetWorldWindow(WorldRect::FromEdges(-6, 6, -4, 4));
                      g.SetProjection(Projection::Orthographic(30, 12));
                    },
                    true},
        // The ground plan, the front elevation and the side view of the
        // left-handed Monge sheet, seen from +z, +y and -x.
        SurfaceView{"MongePlan", [] { return TurnedTorus(0.5, 0.3); },
                    [](Graph3d& g) {
                      g.SetImageSize(600, 450);
                      g.SetWorldWindow(WorldRect::FromEdges(-8, 16, -9, 9));
                      SetMongeProjection(g, MongeView::Plan, false);
                    },
                    false, [] { return MongeEye(MongeView::Plan, false); }},
        SurfaceView{"MongeElevation", [] { return TurnedTorus(1.1, 0.3); },
                    [](Graph3d& g) {
                      g.SetImageSize(600, 450);
                      g.SetWorldWindow(WorldRect::FromEdges(-8, 16, -9, 9));
                      SetMongeProjection(g, MongeView::Elevation, false);
                    },
                    false, [] { return MongeEye(MongeView::Elevation, false); }},
        SurfaceView{"MongeSide", [] { return TurnedTorus(1.1, 1.3); },
                    [](Graph3d& g) {
                      g.SetImageSize(600, 450);
                      g.SetWorldWindow(WorldRect::FromEdges(-8, 16, -9, 9));
                      SetMongeProjection(g, MongeView::Side, false);
                    },
                    false, [] { return MongeEye(MongeView::Side, false); }}),
    [](const testing::TestParamInfo<SurfaceView>& info) { return info.param.name; });

}  // namespace
}  // namespace view3d
