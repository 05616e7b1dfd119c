// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Contour.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>

#include "Graph3d.h"
#include "platform/core/Fault.h"
#include "platform/core/ExtendedMath.h"

namespace view3d {

namespace {

using L = long double;

constexpr double kSubCellPixels = 8;   // the longest side of a sub-cell's picture
constexpr int kMaxSplit = 64;          // of a net cell's side
constexpr double kPointPixels = 1;     // a crossing's bracket after its halvings
constexpr double kChordPixels = 0.5;   // how far a chord may lie from the curve
constexpr double kChordGuess = 0.25;   // the estimated distance that asks for a check
constexpr int kChordDepth = 4;         // halvings of a chord at most
constexpr L kFlat = 1e-9L;             // |g| / (|P_u| |P_w| |v|) of a surface seen edge-on
constexpr L kDegenerate = 1e-9L;       // |P_u x P_w| / (|P_u| |P_w|) where the normal fails
constexpr double kInside = 0.125;      // how far into a cell a failing normal is taken
constexpr L kMargin = 0.5L;            // of the change of g to the next net point, near zero

L Dot(const L a[3], const L b[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

L Norm(const L a[3]) {
  return std::sqrt(Dot(a, a));
}

L Det(const L a[3], const L b[3], const L c[3]) {
  return a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
         a[2] * (b[0] * c[1] - b[1] * c[0]);
}

// The number of halvings that bring a length of pixels within the bracket.
int Halvings(double pixels, double bracket) {
  int n = 0;
  while (pixels > bracket && n < 40) {
    pixels /= 2;
    ++n;
  }
  return n;
}

double Distance(const PlanePoint& a, const PlanePoint& b) {
  // The square root, not hypot: it rounds alike on every platform.
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

// How far p lies from the chord from a to b (from a when they coincide).
double FromChord(const PlanePoint& p, const PlanePoint& a, const PlanePoint& b) {
  const double length = Distance(a, b);
  if (length == 0) return Distance(p, a);
  return std::abs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
}

}  // namespace

ContourView ContourView::Parallel(const ImageAxes& axes, double scaleX, double scaleY) {
  ContourView view;
  view.eye_ = ParallelEye(axes.i, axes.j, axes.k);
  view.axes_ = axes;
  view.scaleX_ = scaleX;
  view.scaleY_ = scaleY;
  return view;
}

ContourView ContourView::Central(const TPoint3D& centre, const TPoint3D& normal,
                                 const ImageAxes& axes, double scaleX, double scaleY) {
  ContourView view;
  view.eye_ = Eye::At(centre);
  view.axes_ = axes;
  view.centre_ = centre;
  view.normal_ = normal;
  view.scaleX_ = scaleX;
  view.scaleY_ = scaleY;
  return view;
}

bool ContourView::InFront(const TPoint3D& p) const {
  if (eye_.Type() != Eye::Kind::Point) return true;
  const TPoint3D& c = centre_;
  const TPoint3D& n = normal_;
  const L ahead = (L{p.x} - c.x) * n.x + (L{p.y} - c.y) * n.y + (L{p.z} - c.z) * n.z;
  const L origin = -(L{c.x} * n.x + L{c.y} * n.y + L{c.z} * n.z);
  return (ahead > 0 && origin > 0) || (ahead < 0 && origin < 0);
}

PlanePoint ContourView::Pixels(const TPoint3D& p) const {
  L q[3] = {p.x, p.y, p.z};
  if (eye_.Type() == Eye::Kind::Point) {
    const TPoint3D& c = centre_;
    const TPoint3D& n = normal_;
    const L ahead = (q[0] - c.x) * n.x + (q[1] - c.y) * n.y + (q[2] - c.z) * n.z;
    const L t = -(L{c.x} * n.x + L{c.y} * n.y + L{c.z} * n.z) / ahead;
    for (int k = 0; k < 3; ++k) q[k] = c[k] + (q[k] - c[k]) * t;
  }
  const ImageAxes& e = axes_;
  return {static_cast<double>(scaleX_ * (e.i.x * q[0] + e.j.x * q[1] + e.k.x * q[2])),
          static_cast<double>(scaleY_ * (e.i.y * q[0] + e.j.y * q[1] + e.k.y * q[2]))};
}

void ContourView::Sight(const TPoint3D& p, long double v[3]) const {
  const TPoint3D& s = eye_.Where();
  for (int k = 0; k < 3; ++k) v[k] = eye_.Type() == Eye::Kind::Point ? L{p[k]} - s[k] : L{s[k]};
}

long double ContourView::Value(const TPoint3D& p, const long double pu[3],
                               const long double pw[3]) const {
  L v[3];
  Sight(p, v);
  return Det(pu, pw, v);
}

long double ContourView::Measure(const TPoint3D& p, const long double pu[3],
                                 const long double pw[3]) const {
  L v[3];
  Sight(p, v);
  const L scale = Norm(pu) * Norm(pw) * Norm(v);
  return scale > 0 ? Det(pu, pw, v) / scale : 0;
}

ContourView ContourViewOf(const Graph3d& view) {
  const ImageAxes axes{view.ImageI(), view.ImageJ(), view.ImageK()};
  switch (view.Kind()) {
    case ProjectionKind::Central:
      return ContourView::Central(view.Center(), view.PlaneNormal(), axes, view.ScaleX(),
                                  view.ScaleY());
    case ProjectionKind::Sphere:
      return {};
    case ProjectionKind::Parallel:
    case ProjectionKind::Orthographic:
      break;
  }
  return ContourView::Parallel(axes, view.ScaleX(), view.ScaleY());
}

namespace {

// The contour function at a point of the parameters and what it says.
struct Sample {
  L g = 0;
  bool flat = false;        // seen edge-on there
  bool degenerate = false;  // P_u x P_w vanishes
  L pu[3] = {0, 0, 0}, pw[3] = {0, 0, 0};  // the derivatives it was computed from
};

class Tracer {
 public:
  Tracer(const SurfacePoint& surface, const ContourNet& net, const ContourView& view)
      : surface_(surface), net_(net), view_(view) {}

  Contour Run();

 private:
  struct Crossing {
    bool valid = false;
    ContourPoint at;
  };
  struct Piece {
    long key[2];
    SubCell cell;
  };

  bool Evaluate(double u, double w, TPoint3D& p) const;
  void BuildGrid();
  int Index(int a, int b) const { return a * nw_ + b; }
  // The grid's point at vertex (a, b), evaluated when first asked for; null
  // where there is none.
  const TPoint3D* Point(int a, int b);
  // The contour function at the vertex, computed when first asked for.
  const std::optional<Sample>& VertexSample(int a, int b);
  // The contour function at the fraction t of the side from vertex (a, b)
  // along u or w, p its point, the derivative along the side from the points
  // at the fractions before and after.
  std::optional<Sample> OnSide(int a, int b, bool alongU, double t, const TPoint3D& p,
                               const TPoint3D& before, double tBefore, const TPoint3D& after,
                               double tAfter);
  // The parameters of the fraction t of that side.
  std::pair<double, double> SidePoint(int a, int b, bool alongU, double t) const;
  // The contour function at the grid's vertex, from its neighbours.
  std::optional<Sample> AtVertex(int a, int b);
  // The contour function at (u, w) from differences over hu and hw, one-sided
  // at the ends of the grid.
  std::optional<Sample> At(double u, double w, double hu, double hw) const;
  // The derivative along u or w at (u, w), p its point, from points h away.
  bool Along(bool alongU, double u, double w, const TPoint3D& p, double h, L out[3]) const;
  // The parameters and the stencil of a point of sub-cell (a, b) at the
  // fractions (su, sw) of its sides.
  std::optional<Sample> InCell(int a, int b, double su, double sw, ContourPoint* point) const;
  void Cell(int a, int b);
  const Crossing& CrossingOf(int a, int b, bool alongU, bool startSign);
  std::vector<ContourLine> Link() const;
  void Refine(ContourLine& line) const;
  // The contour's surface: the traced net cells of the m x n net by their
  // sub-cells, the others whole.
  void Triangulate(int m, int n);
  void RefineChord(const ContourPoint& x, const ContourPoint& y, SubCell cell, int depth,
                   ContourLine& out) const;

  const SurfacePoint& surface_;
  const ContourNet& net_;
  const ContourView& view_;
  Contour contour_;
  std::vector<double> u_, w_;
  int nu_ = 0, nw_ = 0;
  std::vector<TPoint3D> points_;
  std::vector<char> state_;  // of each vertex: 0 not yet evaluated, 1 a point, 2 none
  std::vector<char> sampled_;
  std::vector<std::optional<Sample>> samples_;
  std::vector<int> firstU_, firstW_;  // the first sub-grid line of each net line
  std::vector<char> traced_;          // of each net cell: the contour may pass it
  std::map<long, Crossing> crossings_;
  std::vector<Piece> pieces_;
};

bool Tracer::Evaluate(double u, double w, TPoint3D& p) const {
  try {
    p.w = 1;
    return surface_(u, w, p) && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) &&
           view_.InFront(p);
  } catch (const platform::Fault&) {
    return false;
  }
}

// The difference quotient along one parameter from the points before and
// after (either may be the point itself, at an end).
bool Quotient(const TPoint3D& before, const TPoint3D& after, double from, double to, L out[3]) {
  const L span = L{to} - from;
  if (!(span != 0)) return false;
  for (int k = 0; k < 3; ++k) out[k] = (L{after[k]} - before[k]) / span;
  return true;
}

// The derivative at x0 from the points at x0, x1 and x2 on one side of it:
// the parabola's through them, as exact to second order as a central one.
bool Quotient3(const TPoint3D& p0, const TPoint3D& p1, const TPoint3D& p2, double x0, double x1,
               double x2, L out[3]) {
  const L h1 = L{x1} - x0, h2 = L{x2} - x0;
  if (!(h1 != 0 && h2 != 0 && h1 != h2)) return false;
  const L c0 = -(h1 + h2) / (h1 * h2), c1 = h2 / (h1 * (h2 - h1)), c2 = -h1 / (h2 * (h2 - h1));
  for (int k = 0; k < 3; ++k) out[k] = c0 * p0[k] + c1 * p1[k] + c2 * p2[k];
  return true;
}

Sample SampleOf(const ContourView& view, const TPoint3D& p, const L pu[3], const L pw[3]) {
  Sample s;
  std::copy_n(pu, 3, s.pu);
  std::copy_n(pw, 3, s.pw);
  s.g = view.Value(p, pu, pw);
  const L cross[3] = {pu[1] * pw[2] - pu[2] * pw[1], pu[2] * pw[0] - pu[0] * pw[2],
                      pu[0] * pw[1] - pu[1] * pw[0]};
  const L scale = Norm(pu) * Norm(pw);
  s.degenerate = !(Norm(cross) > kDegenerate * scale) || !std::isfinite(static_cast<double>(s.g));
  s.flat = !(std::abs(view.Measure(p, pu, pw)) >= kFlat);
  return s;
}

void Tracer::BuildGrid() {
  const int m = static_cast<int>(net_.u.size()), n = static_cast<int>(net_.w.size());
  // The net's own points first, for the sizes of its cells' pictures.
  std::vector<TPoint3D> net(static_cast<std::size_t>(m) * n);
  std::vector<char> netValid(net.size(), 0);
  const SurfaceGrid* known = net_.known;
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) {
      const std::size_t k = static_cast<std::size_t>(i) * n + j;
      if (known != nullptr && i < known->Rows() && known->Columns() == n) {
        net[k] = known->At(i, j);
        netValid[k] = view_.InFront(net[k]);
      } else {
        netValid[k] = Evaluate(net_.u[i], net_.w[j], net[k]);
      }
    }
  std::vector<PlanePoint> pictures(net.size());
  for (std::size_t k = 0; k < net.size(); ++k)
    if (netValid[k]) pictures[k] = view_.Pixels(net[k]);
  auto split = [](double pixels) {
    if (!(pixels > kSubCellPixels)) return 1;
    return static_cast<int>(std::min<double>(kMaxSplit, std::ceil(pixels / kSubCellPixels)));
  };
  std::vector<int> splitU(std::max(m - 1, 0), 1), splitW(std::max(n - 1, 0), 1);
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) {
      const std::size_t k = static_cast<std::size_t>(i) * n + j;
      if (!netValid[k]) continue;
      if (i + 1 < m && netValid[k + n])
        splitU[i] = std::max(splitU[i], split(Distance(pictures[k], pictures[k + n])));
      if (j + 1 < n && netValid[k + 1])
        splitW[j] = std::max(splitW[j], split(Distance(pictures[k], pictures[k + 1])));
    }
  // The sub-grid's values: each net interval in equal parts, its ends exact.
  std::vector<int> netAtU, netAtW;  // the net row of each sub-grid row, or -1
  auto subdivide = [](std::span<const double> values, const std::vector<int>& splits,
                      std::vector<double>& sub, std::vector<int>& cellOf, std::vector<int>& netAt) {
    for (std::size_t i = 0; i + 1 < values.size(); ++i)
      for (int a = 0; a < splits[i]; ++a) {
        sub.push_back(a == 0 ? values[i]
                             : static_cast<double>(values[i] + (L{values[i + 1]} - values[i]) *
                                                                   a / splits[i]));
        cellOf.push_back(static_cast<int>(i));
        netAt.push_back(a == 0 ? static_cast<int>(i) : -1);
      }
    if (!values.empty()) {
      sub.push_back(values.back());
      netAt.push_back(static_cast<int>(values.size()) - 1);
    }
  };
  std::vector<int> netRow, netColumn;
  subdivide(net_.u, splitU, u_, netRow, netAtU);
  subdivide(net_.w, splitW, w_, netColumn, netAtW);
  nu_ = static_cast<int>(u_.size());
  nw_ = static_cast<int>(w_.size());
  points_.resize(static_cast<std::size_t>(nu_) * nw_);
  state_.assign(points_.size(), 0);
  for (int a = 0; a < nu_; ++a)
    for (int b = 0; b < nw_; ++b)
      if (netAtU[a] >= 0 && netAtW[b] >= 0) {
        const std::size_t at = static_cast<std::size_t>(netAtU[a]) * n + netAtW[b];
        points_[Index(a, b)] = net[at];
        state_[Index(a, b)] = netValid[at] ? 1 : 2;
      }
  for (int a = 0; a < nu_; ++a)
    if (netAtU[a] >= 0) firstU_.push_back(a);
  for (int b = 0; b < nw_; ++b)
    if (netAtW[b] >= 0) firstW_.push_back(b);
  sampled_.assign(points_.size(), 0);
  samples_.resize(points_.size());
  // Which net cells the contour may pass: those with a change of sign at
  // their corners, and those where g at every corner is nearer to zero than
  // it changes from a corner to its neighbours on the net. The others are
  // not split.
  std::vector<std::optional<Sample>> coarse(net.size());
  auto netQuotient = [&](int i0, int j0, int i1, int j1, double from, double to, L out[3]) {
    const std::size_t k0 = static_cast<std::size_t>(i0) * n + j0;
    const std::size_t k1 = static_cast<std::size_t>(i1) * n + j1;
    return netValid[k0] && netValid[k1] && Quotient(net[k0], net[k1], from, to, out);
  };
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) {
      const std::size_t k = static_cast<std::size_t>(i) * n + j;
      if (!netValid[k]) continue;
      const int i0 = std::max(i - 1, 0), i1 = std::min(i + 1, m - 1);
      const int j0 = std::max(j - 1, 0), j1 = std::min(j + 1, n - 1);
      L pu[3], pw[3];
      if (netQuotient(i0, j, i1, j, net_.u[i0], net_.u[i1], pu) &&
          netQuotient(i, j0, i, j1, net_.w[j0], net_.w[j1], pw))
        coarse[k] = SampleOf(view_, net[k], pu, pw);
    }
  traced_.assign(static_cast<std::size_t>(m - 1) * (n - 1), 0);
  for (int i = 0; i + 1 < m; ++i)
    for (int j = 0; j + 1 < n; ++j) {
      bool positive = false, negative = false, unknown = false;
      L nearest = INFINITY, change = 0;
      for (int ci = i; ci <= i + 1; ++ci)
        for (int cj = j; cj <= j + 1; ++cj) {
          const std::optional<Sample>& c = coarse[static_cast<std::size_t>(ci) * n + cj];
          if (!c || c->degenerate || c->flat) {
            unknown = true;
            continue;
          }
          (c->g >= 0 ? positive : negative) = true;
          nearest = std::min(nearest, std::abs(c->g));
          for (int di = std::max(ci - 1, 0); di <= std::min(ci + 1, m - 1); ++di)
            for (int dj = std::max(cj - 1, 0); dj <= std::min(cj + 1, n - 1); ++dj)
              if (const auto& d = coarse[static_cast<std::size_t>(di) * n + dj])
                change = std::max(change, std::abs(d->g - c->g));
        }
      traced_[static_cast<std::size_t>(i) * (n - 1) + j] =
          unknown || (positive && negative) || !(nearest > kMargin * change);
    }
}


const TPoint3D* Tracer::Point(int a, int b) {
  char& state = state_[Index(a, b)];
  if (state == 0) state = Evaluate(u_[a], w_[b], points_[Index(a, b)]) ? 1 : 2;
  return state == 1 ? &points_[Index(a, b)] : nullptr;
}

const std::optional<Sample>& Tracer::VertexSample(int a, int b) {
  if (!sampled_[Index(a, b)]) {
    samples_[Index(a, b)] = AtVertex(a, b);
    sampled_[Index(a, b)] = 1;
  }
  return samples_[Index(a, b)];
}

std::optional<Sample> Tracer::AtVertex(int a, int b) {
  const TPoint3D* p = Point(a, b);
  if (p == nullptr) return std::nullopt;
  auto around = [&](int a0, int b0, int a1, int b1, double from, double to, L out[3]) {
    const TPoint3D* p0 = Point(a0, b0);
    const TPoint3D* p1 = p0 == nullptr ? nullptr : Point(a1, b1);
    return p1 != nullptr && Quotient(*p0, *p1, from, to, out);
  };
  L pu[3], pw[3];
  const int a0 = std::max(a - 1, 0), a1 = std::min(a + 1, nu_ - 1);
  const int b0 = std::max(b - 1, 0), b1 = std::min(b + 1, nw_ - 1);
  // One-sided from two points on one side, where they have points.
  auto side = [&](int a1, int b1, int a2, int b2, double x0, double x1, double x2, L out[3]) {
    if (a2 < 0 || b2 < 0 || a2 >= nu_ || b2 >= nw_) return false;
    const TPoint3D* p1 = Point(a1, b1);
    const TPoint3D* p2 = p1 == nullptr ? nullptr : Point(a2, b2);
    return p2 != nullptr && Quotient3(*p, *p1, *p2, x0, x1, x2, out);
  };
  auto u = [&](int k) { return u_[std::clamp(k, 0, nu_ - 1)]; };
  auto w = [&](int k) { return w_[std::clamp(k, 0, nw_ - 1)]; };
  // Central where both neighbours have points, else one-sided.
  const bool uOk = (a0 < a && a < a1 && around(a0, b, a1, b, u_[a0], u_[a1], pu)) ||
                   side(a + 1, b, a + 2, b, u_[a], u(a + 1), u(a + 2), pu) ||
                   side(a - 1, b, a - 2, b, u_[a], u(a - 1), u(a - 2), pu) ||
                   around(a, b, a1, b, u_[a], u_[a1], pu) || around(a0, b, a, b, u_[a0], u_[a], pu);
  const bool wOk = (b0 < b && b < b1 && around(a, b0, a, b1, w_[b0], w_[b1], pw)) ||
                   side(a, b + 1, a, b + 2, w_[b], w(b + 1), w(b + 2), pw) ||
                   side(a, b - 1, a, b - 2, w_[b], w(b - 1), w(b - 2), pw) ||
                   around(a, b, a, b1, w_[b], w_[b1], pw) || around(a, b0, a, b, w_[b0], w_[b], pw);
  if (!uOk || !wOk) return std::nullopt;
  return SampleOf(view_, *p, pu, pw);
}

bool Tracer::Along(bool alongU, double u, double w, const TPoint3D& p, double h,
                   L out[3]) const {
  const double x = alongU ? u : w;
  const double low = alongU ? u_.front() : w_.front(), high = alongU ? u_.back() : w_.back();
  auto at = [&](long double offset, double& where, TPoint3D& q) {
    where = static_cast<double>(x + offset);
    return alongU ? Evaluate(where, w, q) : Evaluate(u, where, q);
  };
  TPoint3D q0, q1;
  double x0, x1;
  // Central, else one-sided from two points, else from one.
  if (x - L{h} >= low && x + L{h} <= high)
    return at(-L{h}, x0, q0) && at(h, x1, q1) && Quotient(q0, q1, x0, x1, out);
  for (const int sign : {1, -1})
    if (x + 2 * sign * L{h} >= low && x + 2 * sign * L{h} <= high)
      return at(sign * L{h}, x0, q0) && at(2 * sign * L{h}, x1, q1) &&
             Quotient3(p, q0, q1, x, x0, x1, out);
  for (const int sign : {1, -1})
    if (x + sign * L{h} >= low && x + sign * L{h} <= high)
      return at(sign * L{h}, x0, q0) && (sign > 0 ? Quotient(p, q0, x, x0, out)
                                                  : Quotient(q0, p, x0, x, out));
  return false;
}

std::optional<Sample> Tracer::At(double u, double w, double hu, double hw) const {
  TPoint3D p;
  L pu[3], pw[3];
  if (!Evaluate(u, w, p) || !Along(true, u, w, p, hu, pu) || !Along(false, u, w, p, hw, pw))
    return std::nullopt;
  return SampleOf(view_, p, pu, pw);
}

std::optional<Sample> Tracer::InCell(int a, int b, double su, double sw,
                                     ContourPoint* point) const {
  const double hu = u_[a + 1] - u_[a], hw = w_[b + 1] - w_[b];
  const double u = su == 0 ? u_[a] : su == 1 ? u_[a + 1]
                                             : static_cast<double>(u_[a] + L{hu} * su);
  const double w = sw == 0 ? w_[b] : sw == 1 ? w_[b + 1]
                                             : static_cast<double>(w_[b] + L{hw} * sw);
  if (point != nullptr) {
    point->u = u;
    point->w = w;
  }
  return At(u, w, hu, hw);
}

std::pair<double, double> Tracer::SidePoint(int a, int b, bool alongU, double t) const {
  auto along = [t](double from, double to) {
    return t == 0 ? from : t == 1 ? to : static_cast<double>(from + (L{to} - from) * t);
  };
  return alongU ? std::pair{along(u_[a], u_[a + 1]), w_[b]}
                : std::pair{u_[a], along(w_[b], w_[b + 1])};
}

std::optional<Sample> Tracer::OnSide(int a, int b, bool alongU, double t, const TPoint3D& p,
                                     const TPoint3D& before, double tBefore,
                                     const TPoint3D& after, double tAfter) {
  L along[3], across[3];
  const double from = alongU ? SidePoint(a, b, true, tBefore).first
                             : SidePoint(a, b, false, tBefore).second;
  const double to = alongU ? SidePoint(a, b, true, tAfter).first
                           : SidePoint(a, b, false, tAfter).second;
  if (!Quotient(before, after, from, to, along)) return std::nullopt;
  // Across the side: between the derivatives across it at its two ends,
  // which the grid's neighbouring lines gave.
  const std::optional<Sample>& start = samples_[Index(a, b)];
  const std::optional<Sample>& end = samples_[alongU ? Index(a + 1, b) : Index(a, b + 1)];
  if (!start || !end) return std::nullopt;
  for (int k = 0; k < 3; ++k)
    across[k] = alongU ? (1 - L{t}) * start->pw[k] + L{t} * end->pw[k]
                       : (1 - L{t}) * start->pu[k] + L{t} * end->pu[k];
  return alongU ? SampleOf(view_, p, along, across) : SampleOf(view_, p, across, along);
}

const Tracer::Crossing& Tracer::CrossingOf(int a, int b, bool alongU, bool startSign) {
  const long key = 4L * Index(a, b) + (alongU ? 2 : 0) + (startSign ? 1 : 0);
  const auto found = crossings_.find(key);
  if (found != crossings_.end()) return found->second;
  Crossing& crossing = crossings_[key];
  // The side from vertex (a, b) to (a + 1, b) or to (a, b + 1). Each halving
  // evaluates the middle of the bracket, whose ends give the derivative
  // along the side there.
  TPoint3D low = points_[Index(a, b)];
  TPoint3D high = alongU ? points_[Index(a + 1, b)] : points_[Index(a, b + 1)];
  double tLow = 0, tHigh = 1;
  for (int k = Halvings(Distance(view_.Pixels(low), view_.Pixels(high)), kPointPixels); k > 0;
       --k) {
    const double middle = (tLow + tHigh) / 2;
    TPoint3D p;
    const auto [u, w] = SidePoint(a, b, alongU, middle);
    if (!Evaluate(u, w, p)) return crossing;
    const std::optional<Sample> s = OnSide(a, b, alongU, middle, p, low, tLow, high, tHigh);
    if (!s) return crossing;
    if ((s->g >= 0) == startSign) {
      tLow = middle;
      low = p;
    } else {
      tHigh = middle;
      high = p;
    }
  }
  ContourPoint at;
  std::tie(at.u, at.w) = SidePoint(a, b, alongU, (tLow + tHigh) / 2);
  if (!Evaluate(at.u, at.w, at.point)) return crossing;
  crossing.at = at;
  crossing.valid = true;
  return crossing;
}

void Tracer::Cell(int a, int b) {
  const int corner[4][2] = {{a, b}, {a + 1, b}, {a + 1, b + 1}, {a, b + 1}};
  bool sign[4];
  bool allFlat = true;
  for (int k = 0; k < 4; ++k) {
    const std::optional<Sample>& s = VertexSample(corner[k][0], corner[k][1]);
    if (!s) return;
    allFlat = allFlat && s->flat;
    sign[k] = s->g >= 0;
  }
  for (int k = 0; k < 4; ++k) {
    const std::optional<Sample>& s = VertexSample(corner[k][0], corner[k][1]);
    if (!s->degenerate) continue;
    // The normal fails at the corner: taken a little inside the cell.
    const double su = corner[k][0] == a ? kInside : 1 - kInside;
    const double sw = corner[k][1] == b ? kInside : 1 - kInside;
    const std::optional<Sample> inside = InCell(a, b, su, sw, nullptr);
    if (!inside) return;
    sign[k] = inside->g >= 0;
  }
  if (allFlat) {
    const std::optional<Sample> centre = InCell(a, b, 0.5, 0.5, nullptr);
    if (!centre || centre->flat) return;
  }
  // The sides in turn: 0 from corner 0 to 1, 1 from 1 to 2, 2 from 3 to 2,
  // 3 from 0 to 3; each as a side of the grid with its start's sign.
  struct Side {
    int a, b;
    bool alongU;
    int from, to;
  };
  const Side sides[4] = {{a, b, true, 0, 1},
                         {a + 1, b, false, 1, 2},
                         {a, b + 1, true, 3, 2},
                         {a, b, false, 0, 3}};
  int crossed[4], count = 0;
  for (int k = 0; k < 4; ++k)
    if (sign[sides[k].from] != sign[sides[k].to]) crossed[count++] = k;
  if (count == 0) return;
  std::vector<std::pair<int, int>> pairs;
  if (count == 2) {
    pairs.push_back({crossed[0], crossed[1]});
  } else {
    // A saddle of signs: the centre tells which corners' regions join.
    const std::optional<Sample> centre = InCell(a, b, 0.5, 0.5, nullptr);
    if (!centre) return;
    if ((centre->g >= 0) == sign[0])
      pairs = {{0, 1}, {2, 3}};  // corners 1 and 3 cut off
    else
      pairs = {{3, 0}, {1, 2}};  // corners 0 and 2 cut off
  }
  for (const auto& [first, second] : pairs) {
    Piece piece{{0, 0}, {a, b}};
    bool ok = true;
    int slot = 0;
    for (const int k : {first, second}) {
      const Side& s = sides[k];
      const Crossing& c = CrossingOf(s.a, s.b, s.alongU, sign[s.from]);
      ok = ok && c.valid;
      piece.key[slot++] = 4L * Index(s.a, s.b) + (s.alongU ? 2 : 0) + (sign[s.from] ? 1 : 0);
    }
    if (ok) pieces_.push_back(piece);
  }
}

std::vector<ContourLine> Tracer::Link() const {
  std::map<long, std::vector<int>> at;  // the pieces that end at a crossing
  for (std::size_t k = 0; k < pieces_.size(); ++k)
    for (const long key : pieces_[k].key) at[key].push_back(static_cast<int>(k));
  std::vector<char> used(pieces_.size(), 0);
  std::vector<ContourLine> lines;
  auto walk = [&](int start, long from) {
    ContourLine line;
    line.points.push_back(crossings_.at(from).at);
    int piece = start;
    long key = from;
    while (piece >= 0 && !used[piece]) {
      used[piece] = 1;
      const Piece& p = pieces_[piece];
      const long next = p.key[0] == key ? p.key[1] : p.key[0];
      line.points.push_back(crossings_.at(next).at);
      line.cells.push_back(p.cell);
      key = next;
      piece = -1;
      for (const int other : at.at(key))
        if (!used[other]) piece = other;
    }
    lines.push_back(std::move(line));
  };
  // Open lines from their ends first, then the closed ones.
  for (const auto& [key, ends] : at)
    if (ends.size() == 1 && !used[ends[0]]) walk(ends[0], key);
  for (std::size_t k = 0; k < pieces_.size(); ++k)
    if (!used[k]) walk(static_cast<int>(k), pieces_[k].key[0]);
  return lines;
}

void Tracer::RefineChord(const ContourPoint& x, const ContourPoint& y, SubCell cell, int depth,
                         ContourLine& out) const {
  auto emit = [&] {
    out.points.push_back(y);
    out.cells.push_back(cell);
  };
  if (depth >= kChordDepth) return emit();
  const int a = cell.a, b = cell.b;
  const double hu = u_[a + 1] - u_[a], hw = w_[b + 1] - w_[b];
  // In the sub-cell's own fractions: the chord's middle and the way across it.
  const double xu = (x.u - u_[a]) / hu, xw = (x.w - w_[b]) / hw;
  const double yu = (y.u - u_[a]) / hu, yw = (y.w - w_[b]) / hw;
  const double mu = (xu + yu) / 2, mw = (xw + yw) / 2;
  double du = -(yw - xw) / 2, dw = (yu - xu) / 2;
  // As far across as the cell lets both ends go.
  double reach = 1;
  for (const auto& [m, d] : {std::pair{mu, du}, std::pair{mw, dw}}) {
    if (d > 0) reach = std::min({reach, (1 - m) / d, m / d});
    if (d < 0) reach = std::min({reach, m / -d, (1 - m) / -d});
  }
  du *= reach;
  dw *= reach;
  const PlanePoint px = view_.Pixels(x.point), py = view_.Pixels(y.point);
  const std::optional<Sample> low = InCell(a, b, mu - du, mw - dw, nullptr);
  const std::optional<Sample> high = InCell(a, b, mu + du, mw + dw, nullptr);
  if (!low || !high || (low->g >= 0) == (high->g >= 0)) return emit();
  const bool lowSign = low->g >= 0;
  double from = -1, to = 1;
  for (int k = Halvings(Distance(px, py), kPointPixels); k > 0; --k) {
    const double middle = (from + to) / 2;
    const std::optional<Sample> s = InCell(a, b, mu + du * middle, mw + dw * middle, nullptr);
    if (!s) return emit();
    ((s->g >= 0) == lowSign ? from : to) = middle;
  }
  const double t = (from + to) / 2;
  ContourPoint z;
  InCell(a, b, mu + du * t, mw + dw * t, &z);
  if (!Evaluate(z.u, z.w, z.point)) return emit();
  if (!(FromChord(view_.Pixels(z.point), px, py) > kChordPixels)) return emit();
  RefineChord(x, z, cell, depth + 1, out);
  RefineChord(z, y, cell, depth + 1, out);
}

// Checks the chords that the turning of the polyline says may lie farther
// than half a pixel from the curve, and adds points between them.
void Tracer::Refine(ContourLine& line) const {
  const std::size_t n = line.points.size();
  if (n < 2) return;
  std::vector<PlanePoint> pictures(n);
  for (std::size_t k = 0; k < n; ++k) pictures[k] = view_.Pixels(line.points[k].point);
  auto turn = [&](std::size_t k) {  // the turning angle at point k
    if (k == 0 || k + 1 >= n) return 0.0;
    const double ax = pictures[k].x - pictures[k - 1].x, ay = pictures[k].y - pictures[k - 1].y;
    const double bx = pictures[k + 1].x - pictures[k].x, by = pictures[k + 1].y - pictures[k].y;
    // Its sine for a turn below a quarter, 1 beyond (the same decisions on
    // every platform: no arc tangent).
    const double length = std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    if (!(length > 0) || ax * bx + ay * by <= 0) return 1.0;
    return std::abs(ax * by - ay * bx) / length;
  };
  ContourLine refined;
  refined.points.push_back(line.points[0]);
  for (std::size_t k = 0; k + 1 < n; ++k) {
    // A circle's chords of length s turn by s / radius, and lie s^2 / 8
    // radius from it: s times the turn over 8.
    const double guess = Distance(pictures[k], pictures[k + 1]) *
                         std::max(turn(k), turn(k + 1)) / 8;
    if (guess > kChordGuess)
      RefineChord(line.points[k], line.points[k + 1], line.cells[k], 0, refined);
    else {
      refined.points.push_back(line.points[k + 1]);
      refined.cells.push_back(line.cells[k]);
    }
  }
  line = std::move(refined);
}

void Tracer::Triangulate(int m, int n) {
  contour_.subColumns = nw_ - 1;
  contour_.cellTriangles.assign(static_cast<std::size_t>(nu_ - 1) * (nw_ - 1), -1);
  auto add = [&](int a0, int b0, int a1, int b1) {
    const int corners[4] = {Index(a0, b0), Index(a1, b0), Index(a1, b1), Index(a0, b1)};
    for (const int k : corners)
      if (state_[k] != 1) return -1;
    const TPoint3D &p = points_[corners[0]], &q = points_[corners[1]];
    const TPoint3D &r = points_[corners[2]], &t = points_[corners[3]];
    contour_.surface.push_back({p, q, r});
    contour_.surface.push_back({p, r, t});
    return static_cast<int>(contour_.surface.size()) - 2;
  };
  for (int i = 0; i + 1 < m; ++i)
    for (int j = 0; j + 1 < n; ++j) {
      const int a0 = firstU_[i], a1 = firstU_[i + 1], b0 = firstW_[j], b1 = firstW_[j + 1];
      const bool split = traced_[static_cast<std::size_t>(i) * (n - 1) + j];
      if (!split) add(a0, b0, a1, b1);
      if (!split) continue;
      for (int a = a0; a < a1; ++a)
        for (int b = b0; b < b1; ++b)
          contour_.cellTriangles[static_cast<std::size_t>(a) * (nw_ - 1) + b] =
              add(a, b, a + 1, b + 1);
    }
}

Contour Tracer::Run() {
  if (!view_.Defined() || net_.u.size() < 2 || net_.w.size() < 2) return {};
  BuildGrid();
  const int m = static_cast<int>(firstU_.size()), n = static_cast<int>(firstW_.size());
  for (int i = 0; i + 1 < m; ++i)
    for (int j = 0; j + 1 < n; ++j)
      if (traced_[static_cast<std::size_t>(i) * (n - 1) + j])
        for (int a = firstU_[i]; a < firstU_[i + 1]; ++a)
          for (int b = firstW_[j]; b < firstW_[j + 1]; ++b) Cell(a, b);
  contour_.lines = Link();
  for (ContourLine& line : contour_.lines) Refine(line);
  if (net_.hiding) Triangulate(m, n);
  return std::move(contour_);
}

}  // namespace

Contour TraceContour(const SurfacePoint& surface, const ContourNet& net, const ContourView& view) {
  return Tracer(surface, net, view).Run();
}

std::vector<std::vector<Intervals>> HiddenContourParts(const Contour& contour, const Eye& eye,
                                                       double depthTolerance) {
  const Occluders surface(contour.surface, eye, depthTolerance);
  const int columns = contour.subColumns;
  const int rows = columns > 0 ? static_cast<int>(contour.cellTriangles.size()) / columns : 0;
  std::vector<std::vector<Intervals>> hidden;
  std::vector<int> except;
  for (const ContourLine& line : contour.lines) {
    std::vector<Intervals>& parts = hidden.emplace_back();
    for (std::size_t k = 0; k + 1 < line.points.size(); ++k) {
      except.clear();
      const SubCell cell = line.cells[k];
      for (int a = std::max(cell.a - 1, 0); a <= std::min(cell.a + 1, rows - 1); ++a)
        for (int b = std::max(cell.b - 1, 0); b <= std::min(cell.b + 1, columns - 1); ++b) {
          const int triangle = contour.cellTriangles[static_cast<std::size_t>(a) * columns + b];
          if (triangle >= 0 && std::find(except.begin(), except.end(), triangle) == except.end()) {
            except.push_back(triangle);
            except.push_back(triangle + 1);
          }
        }
      parts.push_back(surface.Hidden(line.points[k].point, line.points[k + 1].point, except));
    }
  }
  return hidden;
}

std::vector<TPoint3D> SphereContour(const TPoint3D& centre, double radius, const Eye& eye,
                                    double pixelsPerUnit) {
  L m[3] = {eye.Where().x, eye.Where().y, eye.Where().z};
  L middle[3] = {centre.x, centre.y, centre.z};
  L r = radius;
  if (eye.Type() == Eye::Kind::None || !(radius > 0)) return {};
  if (eye.Type() == Eye::Kind::Point) {
    for (int k = 0; k < 3; ++k) m[k] -= centre[k];
    const L d2 = Dot(m, m);
    const L q = L{radius} * radius / d2;
    if (!(q < 1)) return {};
    for (int k = 0; k < 3; ++k) middle[k] += q * m[k];
    r = radius * std::sqrt(1 - q);
  }
  const L length = Norm(m);
  for (L& c : m) c /= length;
  // Two unit vectors across m: the first across m and the axis m leans on least.
  int least = 0;
  for (int k = 1; k < 3; ++k)
    if (std::abs(m[k]) < std::abs(m[least])) least = k;
  L axis[3] = {0, 0, 0};
  axis[least] = 1;
  L p[3] = {m[1] * axis[2] - m[2] * axis[1], m[2] * axis[0] - m[0] * axis[2],
            m[0] * axis[1] - m[1] * axis[0]};
  const L pLength = Norm(p);
  for (L& c : p) c /= pLength;
  const L q[3] = {m[1] * p[2] - m[2] * p[1], m[2] * p[0] - m[0] * p[2], m[0] * p[1] - m[1] * p[0]};
  // Chords of angle 2 pi / n lie r (1 - cos(pi / n)) from the circle.
  const double pixels = static_cast<double>(r) * std::abs(pixelsPerUnit);
  int n = 16;
  while (n < 4096 &&
         pixels * (1 - platform::CosL(std::numbers::pi_v<L> / n)) > kChordPixels)
    n *= 2;
  std::vector<TPoint3D> points;
  points.reserve(n + 1);
  for (int k = 0; k <= n; ++k) {
    const double angle = static_cast<double>(2 * std::numbers::pi_v<L> * (k % n) / n);
    const L c = platform::CosL(angle), s = platform::SinL(angle);
    points.push_back({static_cast<double>(middle[0] + r * (c * p[0] + s * q[0])),
                      static_cast<double>(middle[1] + r * (c * p[1] + s * q[1])),
                      static_cast<double>(middle[2] + r * (c * p[2] + s * q[2])), 1});
  }
  return points;
}

std::vector<std::vector<TPoint3D>> LinePoints(const Contour& contour) {
  std::vector<std::vector<TPoint3D>> lines;
  for (const ContourLine& line : contour.lines) {
    std::vector<TPoint3D>& points = lines.emplace_back();
    for (const ContourPoint& p : line.points) points.push_back(p.point);
  }
  return lines;
}

void DrawContourLines(Graph3d& view, std::span<const std::vector<TPoint3D>> lines,
                      std::span<const std::vector<Intervals>> hidden,
                      platform::VisibilityMode mode) {
  PointArray points;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const std::vector<TPoint3D>& line = lines[l];
    // Pieces of kBufferSize points, each beginning where the one before ended.
    for (std::size_t start = 0; start + 1 < line.size(); start += kBufferSize - 1) {
      const std::size_t count = std::min<std::size_t>(kBufferSize, line.size() - start);
      std::copy_n(line.begin() + static_cast<std::ptrdiff_t>(start), count, points.begin());
      const auto n = static_cast<std::uint16_t>(count);
      if (mode == platform::VisibilityMode::AllLines || l >= hidden.size()) {
        view.DrawPolyline3D(points, n, kContourColour.r, kContourColour.g, kContourColour.b);
        continue;
      }
      const std::vector<Intervals>& parts = hidden[l];
      const std::size_t from = std::min(start, parts.size());
      const std::size_t to = std::min(start + count - 1, parts.size());
      view.DrawPolyline3D(points, n, kContourColour,
                          std::span<const Intervals>(parts.data() + from, to - from), mode);
    }
  }
}

}  // namespace view3d
