// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Occluders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "PictureGrid.h"

namespace view3d {

namespace {

using L = long double;

struct V {
  L x = 0, y = 0, z = 0;
};
V Of(const TPoint3D& p) {
  return {p.x, p.y, p.z};
}
V operator-(const V& a, const V& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V operator-(const V& a) {
  return {-a.x, -a.y, -a.z};
}
L Dot(const V& a, const V& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
V Cross(const V& a, const V& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
L Norm(const V& a) {
  return std::sqrt(Dot(a, a));
}
V Unit(const V& a) {
  const L length = Norm(a);
  return {a.x / length, a.y / length, a.z / length};
}

// The sum of the magnitudes: at least the length, at most 1.8 times it.
L Sum(const V& a) {
  return std::abs(a.x) + std::abs(a.y) + std::abs(a.z);
}

// How far beyond its sides (in its size) a triangle still counts.
constexpr L kSideMargin = 1e-12L;
// A point counts as in front of a point eye, for the grid, only this near the
// axis of sight (the cosine of the angle off it), which keeps the picture's
// coordinates bounded; triangles not wholly in front are tested everywhere.
constexpr L kFrontCosine = 0.1L;
// The margin of the grid's boxes and depths, far above the rounding of their
// coordinates in extended precision and then in doubles.
constexpr L kGridMargin = 1e-12L;

// The part of t in [0, 1] where every linear function f(t) = a + (b - a) t is
// positive, given its values a at t = 0 and b at t = 1.
std::optional<Interval> Positive(const std::array<std::array<L, 2>, 4>& values) {
  L from = 0, to = 1;
  for (const auto& [a, b] : values) {
    if (a > 0 && b > 0) continue;
    if (!(a > 0) && !(b > 0)) return std::nullopt;
    const L root = a / (a - b);  // a and b on either side of 0, so a - b is not 0
    if (a > 0)
      to = std::min(to, root);
    else
      from = std::max(from, root);
    if (!(from < to)) return std::nullopt;
  }
  return Interval{static_cast<double>(from), static_cast<double>(to)};
}

}  // namespace

// f_k(X) = side[k] . X + offset[k] is positive on the triangle's side of the
// plane through its edge k and the eye point (or the eye's direction); the
// normal of the triangle's plane (in Quick) points to the eye's side. The
// normals are doubles, evaluated in extended precision. Two triangles that
// share a side get exactly opposite side normals and offsets (the same
// products, negated), so no sight line slips between them.
struct Occluders::Occluder {
  double side[3][3];
  L offset[3];
  L normalA;    // normal . A
  L normalEye;  // normal . eye point, or normal . unit direction
};

// A segment as the triangles test it.
struct Occluders::Segment {
  V p0, p1;
  double quick0[3], quick1[3];  // the ends as doubles
  double magnitude = 0;         // the largest magnitude of their coordinates
  L slack = 0;                  // point eye: the depth tolerance as a fraction of the sight line
  bool none = false;            // nothing hides it: it lies within the tolerance of the eye
  bool gridded = false;
  PlaneBox box;
  // A triangle whose nearest depth lies beyond this cannot hide the segment
  // (point eye: its least depth at or beyond the segment's greatest; else its
  // greatest height not above the segment's least by the tolerance).
  double reach = 0;
};

Occluders::Occluders(std::span<const Triangle> triangles, const Eye& eye, double depthTolerance)
    : eye_(eye), tolerance_(std::max(depthTolerance, 0.0)) {
  if (eye.Type() == Eye::Kind::None) return;
  const bool point = eye.Type() == Eye::Kind::Point;
  const V e = Of(eye.Where());

  // The picture's frame: w along the line of sight (for a point eye towards
  // the middle of the triangles), u and v across it; and the scene's size
  // seen from the eye, for the margin of depths.
  V w = -e;
  L scale = 0;
  if (!triangles.empty()) {
    V low = Of(triangles.front().a), high = low;
    for (const Triangle& t : triangles)
      for (const TPoint3D* p : {&t.a, &t.b, &t.c}) {
        low = {std::min<L>(low.x, p->x), std::min<L>(low.y, p->y), std::min<L>(low.z, p->z)};
        high = {std::max<L>(high.x, p->x), std::max<L>(high.y, p->y), std::max<L>(high.z, p->z)};
      }
    const V origin = point ? e : V{};
    for (const V& corner : {low - origin, high - origin})
      scale = std::max({scale, std::abs(corner.x), std::abs(corner.y), std::abs(corner.z)});
    if (point) w = V{(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2} - e;
  }
  if (Dot(w, w) == 0) w = {0, 0, 1};
  w = Unit(w);
  const L ax = std::abs(w.x), ay = std::abs(w.y), az = std::abs(w.z);
  const V across = ax <= ay && ax <= az ? V{1, 0, 0} : ay <= az ? V{0, 1, 0} : V{0, 0, 1};
  const V u = Unit(Cross(across, w));
  const V v = Cross(w, u);
  u_[0] = u.x, u_[1] = u.y, u_[2] = u.z;
  v_[0] = v.x, v_[1] = v.y, v_[2] = v.z;
  w_[0] = w.x, w_[1] = w.y, w_[2] = w.z;
  const L depthMargin = kGridMargin * (1 + scale);

  std::vector<PlaneBox> boxes;
  occluders_.reserve(triangles.size());
  quick_.reserve(triangles.size());
  source_.reserve(triangles.size());
  boxes.reserve(triangles.size());
  gridded_.reserve(triangles.size());
  nearest_.reserve(triangles.size());
  for (std::size_t place = 0; place < triangles.size(); ++place) {
    const Triangle& t = triangles[place];
    const V a = Of(t.a), b = Of(t.b), c = Of(t.c);
    Occluder o;
    const V exactNormal = Cross(b - a, c - a);
    V normal{static_cast<double>(exactNormal.x), static_cast<double>(exactNormal.y),
             static_cast<double>(exactNormal.z)};
    const L facing = point ? Dot(normal, e - a) : Dot(normal, e);
    if (facing == 0) continue;  // degenerate, or seen edge-on: hides nothing
    if (facing < 0) normal = -normal;
    o.normalA = Dot(normal, a);
    o.normalEye = Dot(normal, e);
    const Quick quick{static_cast<double>(normal.x),    static_cast<double>(normal.y),
                      static_cast<double>(normal.z),    static_cast<double>(o.normalA),
                      static_cast<double>(o.normalEye), static_cast<double>(Sum(normal))};
    const std::array<std::array<V, 3>, 3> edges{{{a, b, c}, {b, c, a}, {c, a, b}}};
    const L size = std::max({Sum(b - a), Sum(c - b), Sum(a - c)});
    bool flat = false;
    for (int k = 0; k < 3; ++k) {
      const auto& [p, q, r] = edges[k];
      const V through = point ? e : p;
      const V exact = point ? Cross(p - e, q - e) : Cross(q - p, e);
      V m{static_cast<double>(exact.x), static_cast<double>(exact.y), static_cast<double>(exact.z)};
      const L inside = Dot(m, r - through);
      flat = flat || inside == 0;
      if (inside < 0) m = -m;
      o.side[k][0] = static_cast<double>(m.x);
      o.side[k][1] = static_cast<double>(m.y);
      o.side[k][2] = static_cast<double>(m.z);
      // The triangle is closed, and a little more: a sight line through the
      // side that two triangles share meets both, whatever the rounding.
      o.offset[k] = -Dot(m, through) + kSideMargin * size * Sum(m);
    }
    if (flat) continue;
    const int number = static_cast<int>(occluders_.size());
    occluders_.push_back(o);
    quick_.push_back(quick);
    source_.push_back(static_cast<int>(place));

    // Its picture's box and its depth nearest to the eye (for a point eye
    // the least depth along the axis of sight, otherwise the greatest height
    // towards the eye), or everywhere when it is not wholly in front.
    L left = 0, bottom = 0, right = 0, top = 0, nearest = 0;
    bool front = true;
    bool first = true;
    for (const V& p : {a, b, c}) {
      const V r = point ? p - e : p;
      L x = Dot(u, r), y = Dot(v, r);
      const L depth = point ? Dot(w, r) : -Dot(w, r);
      if (point) {
        front = depth > 0 && depth * depth > kFrontCosine * kFrontCosine * Dot(r, r);
        if (!front) break;
        x /= depth;
        y /= depth;
      }
      if (first) {
        left = right = x;
        bottom = top = y;
        nearest = depth;
      } else {
        left = std::min(left, x), right = std::max(right, x);
        bottom = std::min(bottom, y), top = std::max(top, y);
        nearest = point ? std::min(nearest, depth) : std::max(nearest, depth);
      }
      first = false;
    }
    if (!front) {
      everywhere_.push_back(number);
      continue;
    }
    const L margin =
        kGridMargin *
        (1 + std::max({std::abs(left), std::abs(right), std::abs(bottom), std::abs(top)}));
    boxes.push_back({static_cast<double>(left - margin), static_cast<double>(bottom - margin),
                     static_cast<double>(right + margin), static_cast<double>(top + margin)});
    nearest_.push_back(static_cast<double>(point ? nearest - depthMargin : nearest + depthMargin));
    gridded_.push_back(number);
  }
  grid_ = std::make_unique<PictureGrid>(boxes);
}

Occluders::~Occluders() = default;

int Occluders::Count() const {
  return static_cast<int>(occluders_.size());
}

Occluders::Segment Occluders::Prepare(const TPoint3D& p0, const TPoint3D& p1) const {
  Segment s;
  s.p0 = Of(p0);
  s.p1 = Of(p1);
  for (int k = 0; k < 3; ++k) {
    s.quick0[k] = p0[k];
    s.quick1[k] = p1[k];
    s.magnitude = std::max({s.magnitude, std::abs(p0[k]), std::abs(p1[k])});
  }
  const bool point = eye_.Type() == Eye::Kind::Point;
  const V e = Of(eye_.Where());
  if (point) {
    const V middle{(s.p0.x + s.p1.x) / 2, (s.p0.y + s.p1.y) / 2, (s.p0.z + s.p1.z) / 2};
    const L distance = Norm(middle - e);
    if (!(distance > tolerance_)) {
      s.none = true;
      return s;
    }
    s.slack = tolerance_ / distance;
  }
  // A segment wholly in front of the eye has a segment as its picture; the
  // picture of a point that a triangle hides lies in the triangle's picture.
  const V u{u_[0], u_[1], u_[2]}, v{v_[0], v_[1], v_[2]}, w{w_[0], w_[1], w_[2]};
  L left = 0, bottom = 0, right = 0, top = 0, reach = 0;
  bool first = true;
  for (const V& p : {s.p0, s.p1}) {
    const V r = point ? p - e : p;
    L x = Dot(u, r), y = Dot(v, r);
    const L depth = point ? Dot(w, r) : -Dot(w, r);
    if (point) {
      if (!(depth > 0)) return s;  // not gridded
      x /= depth;
      y /= depth;
    }
    if (first) {
      left = right = x;
      bottom = top = y;
      reach = depth;
    } else {
      left = std::min(left, x), right = std::max(right, x);
      bottom = std::min(bottom, y), top = std::max(top, y);
      reach = point ? std::max(reach, depth) : std::min(reach, depth);
    }
    first = false;
  }
  s.gridded = true;
  s.box = {static_cast<double>(left), static_cast<double>(bottom), static_cast<double>(right),
           static_cast<double>(top)};
  s.reach = static_cast<double>(point ? reach : reach + tolerance_);
  return s;
}

void Occluders::Collect(const Segment& s, int number, Intervals& parts) const {
  const bool point = eye_.Type() == Eye::Kind::Point;
  const Quick& q = quick_[number];
  {
    // The depth test below in doubles: a triangle goes only when it is
    // behind by far more than the rounding of doubles (an overflow here only
    // keeps it for the exact test).
    const double dot0 = q[0] * s.quick0[0] + q[1] * s.quick0[1] + q[2] * s.quick0[2];
    const double dot1 = q[0] * s.quick1[0] + q[1] * s.quick1[1] + q[2] * s.quick1[2];
    const double slack = static_cast<double>(s.slack);
    const double times = point ? slack : tolerance_;
    const double constant = q[3] - times * q[4];
    const double keep = point ? 1 - slack : 1;
    const double bound = 1e-9 * (std::abs(q[3]) + std::abs(times * q[4]) + q[5] * s.magnitude);
    if (constant - keep * dot0 < -bound && constant - keep * dot1 < -bound) return;
  }
  // Beyond the triangle's plane by more than the tolerance along the sight
  // line, then within the three sides.
  const Occluder& o = occluders_[number];
  const V normal{q[0], q[1], q[2]};
  std::array<std::array<L, 2>, 4> values;
  const L n0 = Dot(normal, s.p0), n1 = Dot(normal, s.p1);
  if (point) {
    // normal . (X - A) < slack * normal . (X - E)
    const L constant = o.normalA - s.slack * o.normalEye;
    values[0] = {constant - (1 - s.slack) * n0, constant - (1 - s.slack) * n1};
  } else {
    // normal . (A - X) > tolerance * normal . direction
    const L constant = o.normalA - tolerance_ * o.normalEye;
    values[0] = {constant - n0, constant - n1};
  }
  if (!(values[0][0] > 0) && !(values[0][1] > 0)) return;
  for (int k = 0; k < 3; ++k) {
    const V m{o.side[k][0], o.side[k][1], o.side[k][2]};
    values[k + 1] = {Dot(m, s.p0) + o.offset[k], Dot(m, s.p1) + o.offset[k]};
    if (!(values[k + 1][0] > 0) && !(values[k + 1][1] > 0)) return;
  }
  if (const auto part = Positive(values)) parts.push_back(*part);
}

bool Occluders::Excepted(int occluder, std::span<const int> except) const {
  return std::find(except.begin(), except.end(), source_[occluder]) != except.end();
}

Intervals Occluders::Hidden(const TPoint3D& p0, const TPoint3D& p1,
                            std::span<const int> except) const {
  const Segment s = Prepare(p0, p1);
  if (s.none || occluders_.empty()) return {};
  if (!s.gridded) return HiddenByEvery(p0, p1, except);
  Intervals parts;
  const bool point = eye_.Type() == Eye::Kind::Point;
  grid_->Find(s.box, [&](int k) {
    const bool beyond = point ? nearest_[k] >= s.reach : nearest_[k] <= s.reach;
    if (!beyond && !Excepted(gridded_[k], except)) Collect(s, gridded_[k], parts);
  });
  for (int number : everywhere_)
    if (!Excepted(number, except)) Collect(s, number, parts);
  return Joined(std::move(parts));
}

Intervals Occluders::HiddenByEvery(const TPoint3D& p0, const TPoint3D& p1,
                                   std::span<const int> except) const {
  const Segment s = Prepare(p0, p1);
  if (s.none) return {};
  Intervals parts;
  for (int number = 0; number < Count(); ++number)
    if (!Excepted(number, except)) Collect(s, number, parts);
  return Joined(std::move(parts));
}

Intervals Joined(Intervals parts) {
  std::sort(parts.begin(), parts.end(), [](const Interval& a, const Interval& b) {
    return a.from < b.from || (a.from == b.from && a.to < b.to);
  });
  std::size_t kept = 0;
  for (const Interval& part : parts) {
    if (kept > 0 && part.from <= parts[kept - 1].to + kJoinGap)
      parts[kept - 1].to = std::max(parts[kept - 1].to, part.to);
    else
      parts[kept++] = part;
  }
  parts.resize(kept);
  std::erase_if(parts, [](const Interval& part) { return part.to - part.from < kJoinGap; });
  return parts;
}

double Length(const Intervals& parts) {
  double sum = 0;
  for (const Interval& part : parts) sum += part.to - part.from;
  return sum;
}

bool Contains(const Intervals& parts, double t) {
  return std::any_of(parts.begin(), parts.end(),
                     [t](const Interval& part) { return part.from < t && t < part.to; });
}

}  // namespace view3d
