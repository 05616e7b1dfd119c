// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Occluders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "PictureGrid.h"
#include "SightPlanes.h"
#include "platform/core/DoublePair.h"

namespace view3d {

namespace {

using L = long double;
using sight::Cross;
using sight::Dot;
using sight::Of;
using sight::Sum;
using sight::Verdict;
using V = sight::V<L>;

L Norm(const V& a) {
  return std::sqrt(Dot(a, a));
}
V Unit(const V& a) {
  const L length = Norm(a);
  return {a.x / length, a.y / length, a.z / length};
}

// A point counts as in front of a point eye, for the grid, only this near the
// axis of sight (the cosine of the angle off it), which keeps the picture's
// coordinates bounded; triangles not wholly in front are tested everywhere.
constexpr L kFrontCosine = 0.1L;
// The margin of the grid's boxes and depths, far above the rounding of their
// coordinates in extended precision and then in doubles.
constexpr L kGridMargin = 1e-12L;
// With the tests in pairs the grid is worked out in doubles: each box and
// depth widened by a bound of its doubles' error beyond long double's, so
// that it finds at least the triangles that long double's grid finds. A
// segment's end gridded so must lie this far in front of a point eye (a
// fraction of its distance), which keeps that error small.
constexpr double kPairFront = 0.01;
constexpr double kPairGridError = 0x1p-46;

}  // namespace

struct Occluders::Occluder : sight::Planes<L> {};

// A segment as the triangles test it.
struct Occluders::Segment {
  TPoint3D e0, e1;              // the ends
  V p0, p1;
  double quick0[3], quick1[3];  // the ends as doubles
  double magnitude = 0;         // the largest magnitude of their coordinates
  L slack = 0;                  // point eye: the depth tolerance as a fraction of the sight line
  bool none = false;            // nothing hides it: it lies within the tolerance of the eye
  bool gridded = false;
  bool pairs = false;           // tested in pairs
  bool slackKnown = false;      // and its slack in long double worked out
  sight::PairSegment pair;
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
  const V e = Of<L>(eye.Where());
  pairs_ = platform::kDoublePairs && sight::Moderate(eye.Where()) && sight::Moderate(tolerance_) &&
           std::all_of(triangles.begin(), triangles.end(), [](const Triangle& t) {
             return sight::Moderate(t.a) && sight::Moderate(t.b) && sight::Moderate(t.c);
           });

  // The picture's frame: w along the line of sight (for a point eye towards
  // the middle of the triangles), u and v across it; and the scene's size
  // seen from the eye, for the margin of depths.
  V w = -e;
  L scale = 0;
  if (!triangles.empty()) {
    double low[3], high[3];
    for (int k = 0; k < 3; ++k) low[k] = high[k] = triangles.front().a[k];
    for (const Triangle& t : triangles)
      for (const TPoint3D* p : {&t.a, &t.b, &t.c})
        for (int k = 0; k < 3; ++k) {
          low[k] = std::min(low[k], (*p)[k]);
          high[k] = std::max(high[k], (*p)[k]);
        }
    const V origin = point ? e : V{};
    const V lowest{low[0], low[1], low[2]}, highest{high[0], high[1], high[2]};
    for (const V& corner : {lowest - origin, highest - origin})
      scale = std::max({scale, std::abs(corner.x), std::abs(corner.y), std::abs(corner.z)});
    if (point)
      w = V{(lowest.x + highest.x) / 2, (lowest.y + highest.y) / 2, (lowest.z + highest.z) / 2} - e;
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
  for (int k = 0; k < 3; ++k) {
    frame_[0][k] = static_cast<double>(u_[k]);
    frame_[1][k] = static_cast<double>(v_[k]);
    frame_[2][k] = static_cast<double>(w_[k]);
  }
  const L depthMargin = kGridMargin * (1 + scale);

  std::vector<PlaneBox> boxes;
  (pairs_ ? pairPlanes_.reserve(triangles.size()) : occluders_.reserve(triangles.size()));
  if (pairs_) kept_.reserve(triangles.size());
  quick_.reserve(triangles.size());
  source_.reserve(triangles.size());
  boxes.reserve(triangles.size());
  gridded_.reserve(triangles.size());
  nearest_.reserve(triangles.size());
  for (std::size_t place = 0; place < triangles.size(); ++place) {
    const Triangle& t = triangles[place];
    const int number = static_cast<int>(source_.size());
    if (pairs_) {
      sight::PairPlanes planes;
      const Verdict verdict = sight::PairPlanesOf(t, eye, planes);
      if (verdict == Verdict::Nothing) continue;
      if (verdict == Verdict::Uncertain) {
        const std::optional<sight::Planes<L>> exact = sight::PlanesOf<L>(t, eye);
        if (!exact) continue;
        planes = sight::PairPlanesFrom(*exact);
      }
      const double(&n)[3] = planes.n.normal;
      quick_.push_back({n[0], n[1], n[2], planes.normalA.value.hi, planes.normalEye.value.hi,
                        planes.normalSum});
      pairPlanes_.push_back(planes);
      kept_.push_back(t);
    } else {
      const std::optional<sight::Planes<L>> planes = sight::PlanesOf<L>(t, eye);
      if (!planes) continue;
      const double(&n)[3] = planes->n.normal;
      quick_.push_back({n[0], n[1], n[2], static_cast<double>(planes->normalA),
                        static_cast<double>(planes->normalEye),
                        static_cast<double>(Sum(Of<L>(n)))});
      occluders_.push_back({*planes});
    }
    source_.push_back(static_cast<int>(place));

    // Its picture's box and its depth nearest to the eye (for a point eye
    // the least depth along the axis of sight, otherwise the greatest height
    // towards the eye), or everywhere when it is not wholly in front.
    if (pairs_) {
      const TPoint3D* const corners[] = {&t.a, &t.b, &t.c};
      PlaneBox box;
      double nearest = 0;
      if (PairPlace(corners, false, static_cast<double>(depthMargin), box, nearest)) {
        boxes.push_back(box);
        nearest_.push_back(nearest);
        gridded_.push_back(number);
      } else {
        everywhere_.push_back(number);
      }
      continue;
    }
    const V a = Of<L>(t.a), b = Of<L>(t.b), c = Of<L>(t.c);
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
  if (pairs_) exact_.resize(pairPlanes_.size());
  grid_ = std::make_unique<PictureGrid>(boxes);
}

// The box of the points' picture in doubles, widened by its doubles' error
// (and a triangle's by twice the grid's margin), and a triangle's depth
// nearest to the eye moved towards it by twice depthMargin and the error, or
// a segment's reach moved away by the error; false when they are not wholly
// in front of a point eye.
bool Occluders::PairPlace(std::span<const TPoint3D* const> points, bool segment,
                          double depthMargin, PlaneBox& box, double& depth) const {
  const bool point = eye_.Type() == Eye::Kind::Point;
  const TPoint3D& e = eye_.Where();
  const double(&u)[3] = frame_[0];
  const double(&v)[3] = frame_[1];
  const double(&w)[3] = frame_[2];
  // A triangle's least depth from a point eye or greatest height towards a
  // direction; a segment's greatest depth or least height.
  const bool greatest = point == segment;
  box = {INFINITY, INFINITY, -INFINITY, -INFINITY};
  depth = greatest ? -INFINITY : INFINITY;
  double most = 0, error = 0, depthError = 0;
  for (const TPoint3D* p : points) {
    const double r[3] = {point ? p->x - e.x : p->x, point ? p->y - e.y : p->y,
                         point ? p->z - e.z : p->z};
    const double length = std::fabs(r[0]) + std::fabs(r[1]) + std::fabs(r[2]);
    double x = u[0] * r[0] + u[1] * r[1] + u[2] * r[2];
    double y = v[0] * r[0] + v[1] * r[1] + v[2] * r[2];
    double d = w[0] * r[0] + w[1] * r[1] + w[2] * r[2];
    double here = kPairGridError * length;
    depthError = std::max(depthError, here);
    if (point) {
      const double front = segment ? kPairFront : static_cast<double>(kFrontCosine);
      if (!(d > 0 && d * d > 2 * front * front * (r[0] * r[0] + r[1] * r[1] + r[2] * r[2])))
        return false;
      x /= d;
      y /= d;
      here = kPairGridError * length / d * (1 + std::max(std::fabs(x), std::fabs(y)));
    } else {
      d = -d;
    }
    box = {std::min(box.left, x), std::min(box.bottom, y), std::max(box.right, x),
           std::max(box.top, y)};
    depth = greatest ? std::max(depth, d) : std::min(depth, d);
    most = std::max({most, std::fabs(x), std::fabs(y)});
    error = std::max(error, here);
  }
  const double margin =
      error + (segment ? 0 : 2 * static_cast<double>(kGridMargin) * (1 + most));
  box = {box.left - margin, box.bottom - margin, box.right + margin, box.top + margin};
  const double shift = depthError + (segment ? 0 : 2 * depthMargin);
  // Towards the eye a triangle's depth falls and its height rises.
  depth += (segment ? greatest : !point) ? shift : -shift;
  return true;
}

Occluders::~Occluders() = default;

int Occluders::Count() const {
  return static_cast<int>(source_.size());
}

Occluders::Segment Occluders::Prepare(const TPoint3D& p0, const TPoint3D& p1) const {
  Segment s;
  s.e0 = p0;
  s.e1 = p1;
  s.p0 = Of<L>(p0);
  s.p1 = Of<L>(p1);
  for (int k = 0; k < 3; ++k) {
    s.quick0[k] = p0[k];
    s.quick1[k] = p1[k];
    s.magnitude = std::max({s.magnitude, std::abs(p0[k]), std::abs(p1[k])});
  }
  const bool point = eye_.Type() == Eye::Kind::Point;
  if (pairs_) {
    s.pairs = sight::Moderate(p0) && sight::Moderate(p1);
    const Verdict verdict = s.pairs ? sight::PairSegmentOf(p0, p1, eye_, tolerance_, s.pair)
                                    : Verdict::Uncertain;
    if (verdict == Verdict::Nothing) {
      s.none = true;
      return s;
    }
    if (verdict == Verdict::Uncertain && point) {
      const std::optional<L> slack = sight::SlackOf<L>(p0, p1, eye_.Where(), tolerance_);
      if (!slack) {
        s.none = true;
        return s;
      }
      s.slack = *slack;
      s.slackKnown = true;
      if (s.pairs) s.pair = sight::PairSegmentFrom(p0, p1, *slack);
    }
    const TPoint3D* const ends[] = {&p0, &p1};
    s.gridded = PairPlace(ends, true, 0, s.box, s.reach);
    if (!point) s.reach += tolerance_;
    return s;
  }
  const V e = Of<L>(eye_.Where());
  if (point) {
    const std::optional<L> slack = sight::SlackOf<L>(p0, p1, eye_.Where(), tolerance_);
    if (!slack) {
      s.none = true;
      return s;
    }
    s.slack = *slack;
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

const Occluders::Occluder& Occluders::Exact(int number) const {
  std::unique_ptr<Occluder>& exact = exact_[number];
  if (!exact)
    exact = std::make_unique<Occluder>(
        Occluder{sight::PlanesIn<L>(pairPlanes_[number].n, kept_[number], eye_)});
  return *exact;
}

L Occluders::ExactSlack(Segment& s) const {
  if (!s.slackKnown && eye_.Type() == Eye::Kind::Point)
    // The pairs told that the segment is not within the tolerance of the eye.
    s.slack = sight::SlackOf<L>(s.e0, s.e1, eye_.Where(), tolerance_).value_or(0);
  s.slackKnown = true;
  return s.slack;
}

void Occluders::Collect(Segment& s, int number, Intervals& parts) const {
  const bool point = eye_.Type() == Eye::Kind::Point;
  const Quick& q = quick_[number];
  {
    // The depth test below in doubles: a triangle goes only when it is
    // behind by far more than the rounding of doubles (an overflow here only
    // keeps it for the exact test).
    const double dot0 = q[0] * s.quick0[0] + q[1] * s.quick0[1] + q[2] * s.quick0[2];
    const double dot1 = q[0] * s.quick1[0] + q[1] * s.quick1[1] + q[2] * s.quick1[2];
    const double slack = s.pairs ? s.pair.slackDouble : static_cast<double>(s.slack);
    const double times = point ? slack : tolerance_;
    const double constant = q[3] - times * q[4];
    const double keep = point ? 1 - slack : 1;
    const double bound = 1e-9 * (std::abs(q[3]) + std::abs(times * q[4]) + q[5] * s.magnitude);
    if (constant - keep * dot0 < -bound && constant - keep * dot1 < -bound) return;
  }
  std::optional<Interval> part;
  if (pairs_) {
    // In pairs, with the roots that they cannot round, or the whole test
    // where they cannot tell a sign, in long double.
    struct Roots final : sight::ExactRoots {
      Roots(const Occluders& o, Segment& s, int number) : o(o), s(s), number(number) {}
      double Root(int plane) const override {
        return sight::RootAt<L>(o.Exact(number), s.e0, s.e1, o.eye_.Type() == Eye::Kind::Point,
                                o.ExactSlack(s), o.tolerance_, plane);
      }
      const Occluders& o;
      Segment& s;
      int number;
    } roots(*this, s, number);
    if (!s.pairs || sight::PairPartBehind(pairPlanes_[number], s.pair, point, tolerance_, part,
                                          &roots) != Verdict::Certain)
      part = sight::PartBehind<L>(Exact(number), s.e0, s.e1, point, ExactSlack(s), tolerance_);
  } else {
    part = sight::PartBehind<L>(occluders_[number], s.e0, s.e1, point, s.slack, tolerance_);
  }
  if (part) parts.push_back(*part);
}

bool Occluders::Excepted(int occluder, std::span<const int> except) const {
  return std::find(except.begin(), except.end(), source_[occluder]) != except.end();
}

Intervals Occluders::Hidden(const TPoint3D& p0, const TPoint3D& p1,
                            std::span<const int> except) const {
  Segment s = Prepare(p0, p1);
  if (s.none || Count() == 0) return {};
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
  Segment s = Prepare(p0, p1);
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
