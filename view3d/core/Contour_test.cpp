// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The contour against curves known in closed form (sphere, torus,
// paraboloid, cylinder, a folding ripple), each projected as the view
// projects it: every traced point and chord middle within a pixel of the
// exact curve's picture, and every point of that picture within a pixel of
// the traced polyline. Then the cases without a contour, a surface without
// points in part of its domain, the sphere's own contour, and the contour's
// hidden parts against sight lines cast over a fine sampling of the torus.

#include "view3d/core/Contour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "programs/frames/surface/SurfaceSampling.h"
#include "view3d/core/Graph3d.h"

namespace view3d {
namespace contour_cases {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

std::vector<double> SamplesOf(double from, double to, long double factor) {
  const double step = frames::SamplingStep(from, to, factor);
  std::vector<double> values;
  double value = from;
  for (int k = frames::SampleCount(from, to, step); k > 0; --k) {
    values.push_back(value);
    value = frames::NextSample(value, step);
  }
  return values;
}

PlanePoint PictureOf(const Graph3d& g, TPoint3D p) {
  if (g.Kind() == ProjectionKind::Central) p = g.CentralProject(p);
  const PlanePoint q = g.ParallelProject(p);
  return {g.World().ExactX(q.x), g.World().ExactY(q.y)};
}

double ToSegment(const PlanePoint& p, const PlanePoint& a, const PlanePoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
  const double t = length == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

using Polylines = std::vector<std::vector<PlanePoint>>;

double ToPolylines(const PlanePoint& p, const Polylines& lines) {
  double best = INFINITY;
  for (const auto& line : lines) {
    if (line.size() == 1) best = std::min(best, ToSegment(p, line[0], line[0]));
    for (std::size_t k = 0; k + 1 < line.size(); ++k)
      best = std::min(best, ToSegment(p, line[k], line[k + 1]));
  }
  return best;
}

// A point of the exact contour with its parameters on the surface.
struct Exact {
  double u, w;
  TPoint3D point;
};

struct Surface {
  SurfacePoint point;
  double uFrom, uTo, wFrom, wTo;
  long double factor;
};

Surface Sphere(TPoint3D s, double rho) {
  return {[s, rho](double u, double w, TPoint3D& p) {
            p = {s.x + rho * std::cos(w) * std::cos(u), s.y + rho * std::cos(w) * std::sin(u),
                 s.z + rho * std::sin(w), 1};
            return true;
          },
          0, 6.28, -1.57, 1.57, 0.02L};
}

Surface Poles(Surface s) {
  s.wFrom = -kPi / 2;
  s.wTo = kPi / 2 + 1e-12;
  return s;
}

Surface Torus() {
  return {[](double u, double w, TPoint3D& p) {
            p = {(2 + std::cos(w)) * std::cos(u), (2 + std::cos(w)) * std::sin(u), std::sin(w), 1};
            return true;
          },
          0, 6.28, 0, 6.28, 0.02L};
}

Surface Graph(std::function<double(double, double)> f, double from, double to) {
  return {[f](double x, double y, TPoint3D& p) {
            p = {x, y, f(x, y), 1};
            return true;
          },
          from, to, from, to, 0.025L};
}

Surface Cylinder(double rho) {
  return {[rho](double u, double w, TPoint3D& p) {
            p = {rho * std::cos(u), rho * std::sin(u), w, 1};
            return true;
          },
          0, 6.28, -2, 2, 0.02L};
}

void Orthographic(Graph3d& g, double alpha, double beta) {
  g.SetProjection(Projection::Orthographic(alpha, beta));
}
void Central(Graph3d& g, double alpha, double beta, double distance) {
  g.SetProjection(Projection::Central(alpha, beta, distance));
}
// A parallel picture along (cos b, 0, sin b): rows (0, 1, 0) and (-sin b, 0, cos b).
void AlongXZ(Graph3d& g, double b) {
  g.SetProjection(Projection::Axonometric(
      {{0, -std::sin(b * kDegree)}, {1, 0}, {0, std::cos(b * kDegree)}}));
}

// The unit direction towards the parallel eye of the view.
TPoint3D Sight(const Graph3d& g) {
  return EyeOf(g).Where();
}

struct Case {
  std::string name;
  Surface surface;
  std::function<void(Graph3d&)> setUp;
  // The exact contour's branches for the view set up, sampled densely.
  std::function<std::vector<std::vector<Exact>>(const Graph3d&)> exact;
};

// The circle with centre m and radius r across the unit normal n, with the
// sphere's parameters of each point.
std::vector<Exact> Circle(TPoint3D m, double r, TPoint3D n, TPoint3D s, double rho) {
  const double pick = std::abs(n.x) < 0.9 ? 1 : 0;
  TPoint3D a{pick - n.x * n.x * pick, -n.y * n.x * pick + (1 - pick), -n.z * n.x * pick, 0};
  if (pick == 0) a = {-n.x * n.y, 1 - n.y * n.y, -n.z * n.y, 0};
  const double la = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  a = {a.x / la, a.y / la, a.z / la, 0};
  const TPoint3D b{n.y * a.z - n.z * a.y, n.z * a.x - n.x * a.z, n.x * a.y - n.y * a.x, 0};
  std::vector<Exact> points;
  for (int k = 0; k < 4000; ++k) {
    const double t = 2 * kPi * k / 4000;
    const TPoint3D p{m.x + r * (std::cos(t) * a.x + std::sin(t) * b.x),
                     m.y + r * (std::cos(t) * a.y + std::sin(t) * b.y),
                     m.z + r * (std::cos(t) * a.z + std::sin(t) * b.z), 1};
    double u = std::atan2(p.y - s.y, p.x - s.x);
    if (u < 0) u += 2 * kPi;
    points.push_back({u, std::asin(std::clamp((p.z - s.z) / rho, -1.0, 1.0)), p});
  }
  return points;
}

const TPoint3D kCentre{0.5, -0.3, 0.2, 1};
constexpr double kRho = 2;

std::vector<std::vector<Exact>> SphereExact(const Graph3d& g) {
  if (g.Kind() != ProjectionKind::Central) return {Circle(kCentre, kRho, Sight(g), kCentre, kRho)};
  const TPoint3D c = g.Center();
  const TPoint3D d{c.x - kCentre.x, c.y - kCentre.y, c.z - kCentre.z, 0};
  const double dd = d.x * d.x + d.y * d.y + d.z * d.z, q = kRho * kRho / dd, length = std::sqrt(dd);
  return {Circle({kCentre.x + q * d.x, kCentre.y + q * d.y, kCentre.z + q * d.z, 1},
                 kRho * std::sqrt(1 - q), {d.x / length, d.y / length, d.z / length, 0}, kCentre,
                 kRho)};
}

std::vector<std::vector<Exact>> TorusExact(const Graph3d& g) {
  const TPoint3D d = Sight(g);
  const double a = std::atan2(d.y, d.x), b = std::asin(d.z);
  std::vector<std::vector<Exact>> branches(2);
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i <= 8000; ++i) {
      const double u = 6.28 * i / 8000;
      double v = std::atan2(-std::cos(b) * std::cos(u - a), std::sin(b)) + k * kPi;
      v = std::fmod(v + 4 * kPi, 2 * kPi);
      branches[k].push_back(
          {u, v, {(2 + std::cos(v)) * std::cos(u), (2 + std::cos(v)) * std::sin(u), std::sin(v), 1}});
    }
  return branches;
}

constexpr double kC = 0.3;
double Paraboloid(double x, double y) {
  return kC * (x * x + y * y);
}

std::vector<std::vector<Exact>> ParaboloidExact(const Graph3d& g) {
  std::vector<Exact> points;
  if (g.Kind() == ProjectionKind::Central) {
    const TPoint3D c = g.Center();
    const double r2 = c.x * c.x + c.y * c.y - c.z / kC;
    if (!(r2 > 0)) return {};
    for (int k = 0; k < 20000; ++k) {
      const double t = 2 * kPi * k / 20000;
      const double x = c.x + std::sqrt(r2) * std::cos(t), y = c.y + std::sqrt(r2) * std::sin(t);
      points.push_back({x, y, {x, y, Paraboloid(x, y), 1}});
    }
    return {points};
  }
  // Over the line x dx + y dy = dz / 2c.
  const TPoint3D d = Sight(g);
  const double level = d.z / (2 * kC), length = std::hypot(d.x, d.y);
  for (int k = -4000; k <= 4000; ++k) {
    const double s = 4.0 * k / 4000;
    const double x = level * d.x / (length * length) - s * d.y / length;
    const double y = level * d.y / (length * length) + s * d.x / length;
    points.push_back({x, y, {x, y, Paraboloid(x, y), 1}});
  }
  return {points};
}

constexpr double kCylinder = 1.5;
std::vector<std::vector<Exact>> CylinderExact(const Graph3d& g) {
  double gamma, half;
  if (g.Kind() == ProjectionKind::Central) {
    const TPoint3D c = g.Center();
    const double rc = std::hypot(c.x, c.y);
    if (!(rc > kCylinder)) return {};
    gamma = std::atan2(c.y, c.x);
    half = std::acos(kCylinder / rc);
  } else {
    const TPoint3D d = Sight(g);
    gamma = std::atan2(d.y, d.x);
    half = kPi / 2;
  }
  std::vector<std::vector<Exact>> lines;
  for (const double u0 : {gamma - half, gamma + half}) {
    const double u = std::fmod(u0 + 4 * kPi, 2 * kPi);
    std::vector<Exact>& line = lines.emplace_back();
    for (int k = 0; k <= 2000; ++k) {
      const double w = -2 + 4.0 * k / 2000;
      line.push_back({u, w, {kCylinder * std::cos(u), kCylinder * std::sin(u), w, 1}});
    }
  }
  return lines;
}

// z = sin x seen along (cos b, 0, sin b) folds where cos x = tan b.
std::vector<std::vector<Exact>> RippleExact(const Graph3d& g) {
  const TPoint3D d = Sight(g);
  const double t = d.z / d.x;
  if (!(std::abs(t) < 1)) return {};
  std::vector<std::vector<Exact>> lines;
  for (const double x : {std::acos(t), -std::acos(t)}) {
    std::vector<Exact>& line = lines.emplace_back();
    for (int k = 0; k <= 2000; ++k) {
      const double y = -3 + 6.0 * k / 2000;
      line.push_back({x, y, {x, y, std::sin(x), 1}});
    }
  }
  return lines;
}

class ContourCases : public ::testing::Test {
 protected:
  void SetUpView(const std::function<void(Graph3d&)>& setUp) {
    g_.SetImageSize(750, 500);
    g_.SetWorldWindow(WorldRect::FromEdges(-5, 5, -3.4, 3.4));
    setUp(g_);
  }
  Contour Trace(const Surface& s) {
    us_ = SamplesOf(s.uFrom, s.uTo, s.factor);
    ws_ = SamplesOf(s.wFrom, s.wTo, s.factor);
    return TraceContour(s.point, {us_, ws_, nullptr}, ContourViewOf(g_));
  }
  Polylines Pictures(const Contour& contour) const {
    Polylines lines;
    for (const ContourLine& line : contour.lines) {
      auto& picture = lines.emplace_back();
      for (const ContourPoint& p : line.points) picture.push_back(PictureOf(g_, p.point));
    }
    return lines;
  }
  // Within the net's own range of parameters.
  bool Covered(const Exact& e) const {
    constexpr double kMargin = 1e-9;
    return e.u >= us_.front() + kMargin && e.u <= us_.back() - kMargin &&
           e.w >= ws_.front() + kMargin && e.w <= ws_.back() - kMargin;
  }

  Graph3d g_;
  std::vector<double> us_, ws_;
};

TEST_F(ContourCases, LieWithinAPixelOfTheExactCurveAndCoverIt) {
  const std::vector<Case> cases = {
      {"sphere, parallel", Sphere(kCentre, kRho), [](Graph3d& g) { Orthographic(g, 30, 20); },
       SphereExact},
      {"sphere, central", Sphere(kCentre, kRho), [](Graph3d& g) { Central(g, 30, 20, 10); },
       SphereExact},
      {"sphere, close centre", Sphere(kCentre, kRho), [](Graph3d& g) { Central(g, 200, -35, 5); },
       SphereExact},
      // The equator, a row of the grid, seen from the axis.
      {"sphere's equator from its axis", Sphere(kCentre, kRho),
       [](Graph3d& g) { g.SetProjection(Projection::Axonometric({{1, 0}, {0, 1}, {0, 0}})); },
       SphereExact},
      // Rows of the grid on the poles, where P_u vanishes.
      {"sphere through its poles", Poles(Sphere(kCentre, kRho)),
       [](Graph3d& g) { AlongXZ(g, 0); }, SphereExact},
      {"torus, four cusps", Torus(), [](Graph3d& g) { Orthographic(g, 30, 20); }, TorusExact},
      {"torus, steep", Torus(), [](Graph3d& g) { Orthographic(g, 30, 60); }, TorusExact},
      {"paraboloid, parallel", Graph(Paraboloid, -2, 2),
       [](Graph3d& g) { Orthographic(g, 30, 10); }, ParaboloidExact},
      {"paraboloid along a grid line", Graph(Paraboloid, -2, 2),
       [](Graph3d& g) { AlongXZ(g, std::atan(0.6) / kDegree); }, ParaboloidExact},
      {"paraboloid, central", Graph(Paraboloid, -2, 2),
       [](Graph3d& g) { Central(g, 30, 20, 10); }, ParaboloidExact},
      {"cylinder, parallel", Cylinder(kCylinder), [](Graph3d& g) { Orthographic(g, 50, 25); },
       CylinderExact},
      {"cylinder, central", Cylinder(kCylinder), [](Graph3d& g) { Central(g, 50, 25, 8); },
       CylinderExact},
      {"ripple folding", Graph([](double x, double) { return std::sin(x); }, -3, 3),
       [](Graph3d& g) { AlongXZ(g, 30); }, RippleExact},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpView(c.setUp);
    const Contour contour = Trace(c.surface);
    const Polylines traced = Pictures(contour);
    Polylines exact;
    for (const auto& branch : c.exact(g_)) {
      auto& line = exact.emplace_back();
      for (const Exact& e : branch) line.push_back(PictureOf(g_, e.point));
    }
    ASSERT_FALSE(traced.empty());
    double worst = 0;
    for (const auto& line : traced)
      for (std::size_t k = 0; k < line.size(); ++k) {
        worst = std::max(worst, ToPolylines(line[k], exact));
        if (k + 1 < line.size())
          worst = std::max(worst, ToPolylines({(line[k].x + line[k + 1].x) / 2,
                                               (line[k].y + line[k + 1].y) / 2},
                                              exact));
      }
    EXPECT_LE(worst, 1.0);
    double uncovered = 0;
    for (const auto& branch : c.exact(g_))
      for (const Exact& e : branch)
        if (Covered(e)) {
          const double d = ToPolylines(PictureOf(g_, e.point), traced);
          uncovered = std::max(uncovered, d);
        }
    EXPECT_LE(uncovered, 1.0);
    // One piece where the exact curve is one open arc across the domain
    // (also when it runs along a grid line, where g is zero at its points).
    if (c.name.starts_with("paraboloid") || c.name.starts_with("ripple") ||
        c.name.starts_with("sphere's equator")) {
      EXPECT_EQ(contour.lines.size(), exact.size());
    }
  }
}

TEST_F(ContourCases, NoneWhereNoSightLineTouchesTheSurface) {
  const std::vector<Case> cases = {
      {"plane", Graph([](double x, double y) { return 0.3 * x + 0.2 * y; }, -2, 2),
       [](Graph3d& g) { Orthographic(g, 30, 20); }, {}},
      {"graph seen from above", Graph(Paraboloid, -2, 2),
       [](Graph3d& g) { g.SetProjection(Projection::Axonometric({{1, 0}, {0, 1}, {0, 0}})); }, {}},
      {"paraboloid, centre above the rim", Graph(Paraboloid, -2, 2),
       [](Graph3d& g) { Central(g, 30, 80, 10); }, {}},
      {"cylinder along its axis", Cylinder(kCylinder),
       [](Graph3d& g) { g.SetProjection(Projection::Axonometric({{1, 0}, {0, 1}, {0, 0}})); }, {}},
      {"centre inside the cylinder", Cylinder(kCylinder),
       [](Graph3d& g) { Central(g, 30, 85, 10); }, {}},
      {"ripple seen steeply", Graph([](double x, double) { return std::sin(x); }, -3, 3),
       [](Graph3d& g) { AlongXZ(g, 60); }, {}},
      {"images on one line", Torus(),
       [](Graph3d& g) { g.SetProjection(Projection::Axonometric({{1, 1}, {2, 2}, {-1, -1}})); }, {}},
      {"two images zero", Torus(),
       [](Graph3d& g) { g.SetProjection(Projection::Axonometric({{0, 0}, {0, 0}, {0, 1}})); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpView(c.setUp);
    EXPECT_TRUE(Trace(c.surface).lines.empty());
  }
}

TEST_F(ContourCases, LeavesOutTheCellsWithoutPoints) {
  // The sphere without points for 1 < u < 1.5, and failing with a fault
  // for 4 < u < 4.5: the rest of the great circle is drawn.
  Surface holed = Sphere(kCentre, kRho);
  const SurfacePoint whole = holed.point;
  holed.point = [whole](double u, double w, TPoint3D& p) {
    if (u > 4 && u < 4.5) platform::RaiseFault(platform::FaultKind::InvalidOperation);
    return !(u > 1 && u < 1.5) && whole(u, w, p);
  };
  SetUpView([](Graph3d& g) { Orthographic(g, 30, 20); });
  const Contour contour = Trace(holed);
  const Polylines traced = Pictures(contour);
  ASSERT_FALSE(traced.empty());
  const double step = us_[1] - us_[0];
  for (const ContourLine& line : contour.lines)
    for (const ContourPoint& p : line.points) {
      EXPECT_FALSE(p.u > 1 && p.u < 1.5) << p.u;
      EXPECT_FALSE(p.u > 4 && p.u < 4.5) << p.u;
    }
  const std::vector<std::vector<Exact>> exact = SphereExact(g_);
  for (const Exact& e : exact[0]) {
    const bool near = (e.u > 1 - 2 * step && e.u < 1.5 + 2 * step) ||
                      (e.u > 4 - 2 * step && e.u < 4.5 + 2 * step);
    if (Covered(e) && !near) {
      EXPECT_LE(ToPolylines(PictureOf(g_, e.point), traced), 1.0) << e.u;
    }
  }
}

// The torus hides the parts of its contour behind it: at each point traced,
// against the sight line sampled densely (hidden where it enters or leaves
// the solid torus beyond a pixel, at parameters the net covers: the count
// of the surface's crossings before the point changes), free within 2 px of
// where that answer changes along the contour, of a cusp, of a T-junction
// (another stretch of the contour's picture) and of the images of the
// net's edges.
TEST_F(ContourCases, HiddenPartsAreThoseBehindTheSurface) {
  struct View {
    std::string name;
    std::function<void(Graph3d&)> setUp;
    bool hides;  // whether any of the contour is hidden
  };
  const std::vector<View> views = {
      {"parallel", [](Graph3d& g) { Orthographic(g, 30, 20); }, true},
      {"steep", [](Graph3d& g) { Orthographic(g, 30, 60); }, false},
  };
  for (const auto& [name, setUp, hides] : views) {
    SCOPED_TRACE(name);
    SetUpView(setUp);
    const Contour contour = Trace(Torus());
    const Eye eye = EyeOf(g_);
    const double pixel = PixelDepth(g_);
    const auto hidden = HiddenContourParts(contour, eye, pixel);

    // Whether the point lies inside the solid torus, and whether its
    // parameters (the nearest point of the surface) are among the net's.
    auto solid = [](double x, double y, double z) {
      const double rho = std::hypot(x, y) - 2;
      return rho * rho + z * z < 1;
    };
    auto netCovers = [&](double x, double y, double z) {
      double u = std::atan2(y, x), v = std::atan2(z, std::hypot(x, y) - 2);
      if (u < 0) u += 2 * kPi;
      if (v < 0) v += 2 * kPi;
      return u >= us_.front() && u <= us_.back() && v >= ws_.front() && v <= ws_.back();
    };
    // Hidden: the sight line crosses the net's surface beyond a pixel.
    auto behind = [&](const TPoint3D& p) {
      const TPoint3D& e = eye.Where();
      const double d[3] = {e.x, e.y, e.z};
      auto at = [&](double t, int k) { return p[k] + t * d[k]; };
      bool was = solid(at(pixel, 0), at(pixel, 1), at(pixel, 2));
      for (double t = 1.1 * pixel; t < 20; t += 0.1 * pixel) {
        const double x = at(t, 0), y = at(t, 1), z = at(t, 2);
        const bool is = solid(x, y, z);
        if (is != was && netCovers(x, y, z)) return true;
        was = is;
      }
      return false;
    };
    Polylines edges(4);
    for (int k = 0; k <= 2000; ++k) {
      const double fu = us_.front() + (us_.back() - us_.front()) * k / 2000;
      const double fw = ws_.front() + (ws_.back() - ws_.front()) * k / 2000;
      TPoint3D p;
      for (int e = 0; e < 4; ++e) {
        Torus().point(e == 0 ? us_.front() : e == 1 ? us_.back() : fu,
                      e == 2 ? ws_.front() : e == 3 ? ws_.back() : fw, p);
        edges[e].push_back(PictureOf(g_, p));
      }
    }
    int wrong = 0, seen = 0, covered = 0;
    for (std::size_t l = 0; l < contour.lines.size(); ++l) {
      const ContourLine& line = contour.lines[l];
      struct Probe {
        PlanePoint at;
        bool traced, cast;
      };
      std::vector<Probe> probes;
      // At the points traced, the sight line cast from the exact contour's
      // point of the same u and the nearer branch: near the contour a point
      // moves along the sight line more than across it, so a point within
      // half a pixel in the picture need not be where the line touches.
      const TPoint3D sight = Sight(g_);
      const double a = std::atan2(sight.y, sight.x), b = std::asin(sight.z);
      for (std::size_t k = 0; k + 1 < line.points.size(); ++k) {
        const ContourPoint& c = line.points[k];
        double v = std::atan2(-std::cos(b) * std::cos(c.u - a), std::sin(b));
        auto gap = [&](double x) { return std::abs(std::remainder(x - c.w, 2 * kPi)); };
        if (gap(v + kPi) < gap(v)) v += kPi;
        const TPoint3D exact{(2 + std::cos(v)) * std::cos(c.u), (2 + std::cos(v)) * std::sin(c.u),
                             std::sin(v), 1};
        probes.push_back({PictureOf(g_, c.point), Contains(hidden[l][k], 1e-6), behind(exact)});
      }
      // Where the cast answer changes, and the cusps (where the picture
      // turns back), near which the sheet beyond the cusp lies within a
      // pixel's depth of the contour for some pixels.
      Polylines changes(1);
      std::vector<PlanePoint> cusps;
      for (std::size_t k = 0; k + 1 < probes.size(); ++k)
        if (probes[k].cast != probes[k + 1].cast) changes[0].push_back(probes[k].at);
      for (std::size_t k = 1; k + 1 < probes.size(); ++k) {
        const PlanePoint &p = probes[k - 1].at, &q = probes[k].at, &r = probes[k + 1].at;
        if ((q.x - p.x) * (r.x - q.x) + (q.y - p.y) * (r.y - q.y) < 0) cusps.push_back(q);
      }
      // Where the picture runs across another stretch of the contour's
      // picture: the T-junctions and the cusps' tips.
      auto junction = [&](std::size_t k) {
        for (std::size_t m = 0; m < contour.lines.size(); ++m) {
          const auto& other = contour.lines[m].points;
          for (std::size_t j = 0; j + 1 < other.size(); ++j) {
            if (m == l && j + 8 > k && j < k + 8) continue;
            if (ToSegment(probes[k].at, PictureOf(g_, other[j].point),
                          PictureOf(g_, other[j + 1].point)) <= 2)
              return true;
          }
        }
        return false;
      };
      for (std::size_t k = 0; k < probes.size(); ++k) {
        const Probe& probe = probes[k];
        (probe.cast ? covered : seen) += 1;
        if (probe.traced == probe.cast) continue;
        auto within = [&](const std::vector<PlanePoint>& points, double pixels) {
          return std::any_of(points.begin(), points.end(), [&](const PlanePoint& c) {
            return std::hypot(c.x - probe.at.x, c.y - probe.at.y) <= pixels;
          });
        };
        const bool free = ToPolylines(probe.at, edges) <= 2 || within(changes[0], 2) ||
                          within(cusps, 2) || junction(k);
        if (!free) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(seen, 0);
    EXPECT_EQ(covered > 0, hides);
  }
}

TEST(SphereContour, IsTheCircleOfTangentSightLinesWithinHalfAPixel) {
  const TPoint3D s{1, -2, 0.5, 1};
  const double rho = 3, pixels = 60;
  for (const Eye& eye : {Eye::Towards({1, 2, 0.5, 0}), Eye::At({9, 4, 3, 0})}) {
    const std::vector<TPoint3D> rim = SphereContour(s, rho, eye, pixels);
    ASSERT_GT(rim.size(), 2u);
    EXPECT_EQ(rim.front(), rim.back());  // closed
    double centre[3] = {0, 0, 0};
    for (std::size_t k = 0; k + 1 < rim.size(); ++k)
      for (int i = 0; i < 3; ++i) centre[i] += rim[k][i] / static_cast<double>(rim.size() - 1);
    for (std::size_t k = 0; k < rim.size(); ++k) {
      const TPoint3D& p = rim[k];
      const double r[3] = {p.x - s.x, p.y - s.y, p.z - s.z};
      EXPECT_NEAR(std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]), rho, 1e-12);
      // The sight line through p is tangent: across the radius.
      const TPoint3D& e = eye.Where();
      const double sight[3] = {eye.Type() == Eye::Kind::Point ? e.x - p.x : e.x,
                               eye.Type() == Eye::Kind::Point ? e.y - p.y : e.y,
                               eye.Type() == Eye::Kind::Point ? e.z - p.z : e.z};
      EXPECT_NEAR(r[0] * sight[0] + r[1] * sight[1] + r[2] * sight[2], 0, 1e-10);
      if (k + 1 < rim.size()) {
        // The chord's middle lies within half a pixel of the circle, whose
        // centre is the mean of its evenly spread points.
        const TPoint3D& q = rim[k + 1];
        const double m[3] = {(p.x + q.x) / 2 - centre[0], (p.y + q.y) / 2 - centre[1],
                             (p.z + q.z) / 2 - centre[2]};
        const double a[3] = {p.x - centre[0], p.y - centre[1], p.z - centre[2]};
        const double sagitta = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) -
                               std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
        EXPECT_LE(sagitta * pixels, 0.5 + 1e-9);
      }
    }
  }
  EXPECT_TRUE(SphereContour(s, rho, Eye::At({1, -2, 2, 0}), pixels).empty());  // inside
  EXPECT_TRUE(SphereContour(s, rho, Eye(), pixels).empty());
}

}  // namespace contour_cases
}  // namespace view3d
