// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SightPlanes.h"

#include <cstdint>

#include "platform/core/BitCast.h"

namespace view3d::sight {

namespace {

using platform::doubledouble::Add;
using platform::doubledouble::Multiply;
using platform::doubledouble::QuickTwoSum;
using platform::doubledouble::TwoProduct;
using platform::doubledouble::TwoSum;

// The bounds. Each sum and product of pairs lies within about 2^-104 of its
// value from the exact one, so a sum of a few products within 2^-102 of the
// terms' magnitudes, E's (at least 113 bits) within 2^-110: kPairs covers
// both. Doubles lie within a few units of 2^-53 of it: kDoubles.
constexpr double kPairs = 0x1p-100;
constexpr double kDoubles = 0x1p-47;
// 10^-12 as a pair, within 2^-110 of it.
constexpr Pair kSideMargin{0x1.19799812dea11p-40, 0x1.97f27f0f6e886p-96};

Pair Negated(Pair a) {
  return {-a.hi, -a.lo};
}
Pair Exactly(double x) {
  return {x, 0};
}
Pair Difference(double a, double b) {
  return TwoSum(a, -b);
}
double Sum3(const double (&a)[3]) {
  return std::fabs(a[0]) + std::fabs(a[1]) + std::fabs(a[2]);
}

Pair Magnitude(Pair a) {
  return a.hi < 0 ? Negated(a) : a;
}
bool Less(Pair a, Pair b) {
  return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo);
}

Pair Quotient(Pair a, Pair b) {
  const double q = a.hi / b.hi;
  const Pair rest = Add(a, Negated(Multiply(b, q)));
  return QuickTwoSum(q, rest.hi / b.hi);
}

// The sign of E's value: 1, -1, 0, or none when the bound does not tell.
std::optional<int> SignOf(const Bounded& x) {
  const double v = x.value.hi;
  if (x.error == 0) return v > 0 ? 1 : v < 0 ? -1 : 0;  // all terms zero: exactly zero
  if (v > 2 * x.error) return 1;
  if (v < -2 * x.error) return -1;
  return std::nullopt;
}

// E's value rounded to double, or none when it may lie across a rounding
// boundary.
std::optional<double> Rounded(const Bounded& x) {
  const double hi = x.value.hi, lo = x.value.lo;
  if (x.error == 0) return hi;
  // The smaller gap from hi to its neighbours: a unit in its last place,
  // half of it below a power of two. Normal doubles only.
  const std::uint64_t bits = platform::BitCast<std::uint64_t>(std::fabs(hi));
  const std::uint64_t exponent = bits >> 52;
  if (exponent <= 53 || exponent >= 0x7ff) return std::nullopt;
  const bool power = (bits & ((std::uint64_t{1} << 52) - 1)) == 0;
  const double gap = platform::BitCast<double>((exponent - (power ? 53 : 52)) << 52);
  if (gap / 2 - std::fabs(lo) > 2 * x.error) return hi;
  return std::nullopt;
}

// a1 b1 - a2 b2 of exact pairs, as Cross takes its terms.
Bounded CrossTerm(Pair a1, Pair b1, Pair a2, Pair b2) {
  const Pair p = Multiply(a1, b1), q = Multiply(a2, b2);
  return {Add(p, Negated(q)), kPairs * (std::fabs(p.hi) + std::fabs(q.hi))};
}

// Cross(a, b) rounded to doubles as E rounds it, or false.
bool CrossRounded(const Pair (&a)[3], const Pair (&b)[3], double (&out)[3]) {
  const Bounded terms[3] = {CrossTerm(a[1], b[2], a[2], b[1]), CrossTerm(a[2], b[0], a[0], b[2]),
                            CrossTerm(a[0], b[1], a[1], b[0])};
  for (int k = 0; k < 3; ++k) {
    const std::optional<double> r = Rounded(terms[k]);
    if (!r) return false;
    out[k] = *r;
  }
  return true;
}

// n . x for doubles n and exact pairs x.
Bounded Dot(const double (&n)[3], const Pair (&x)[3]) {
  const Pair sum = Add(Add(Multiply(x[0], n[0]), Multiply(x[1], n[1])), Multiply(x[2], n[2]));
  return {sum, kPairs * (std::fabs(n[0] * x[0].hi) + std::fabs(n[1] * x[1].hi) +
                         std::fabs(n[2] * x[2].hi))};
}

// n . x for doubles.
Bounded Dot(const double (&n)[3], const double (&x)[3]) {
  const Pair sum =
      Add(Add(TwoProduct(n[0], x[0]), TwoProduct(n[1], x[1])), TwoProduct(n[2], x[2]));
  return {sum, kPairs * (std::fabs(n[0] * x[0]) + std::fabs(n[1] * x[1]) + std::fabs(n[2] * x[2]))};
}

void Differences(const double (&a)[3], const double (&b)[3], Pair (&out)[3]) {
  for (int k = 0; k < 3; ++k) out[k] = Difference(a[k], b[k]);
}

void Load(const TPoint3D& p, double (&out)[3]) {
  out[0] = p.x, out[1] = p.y, out[2] = p.z;
}

enum class End { Positive, NotPositive, Unsure };

End InDoubles(double value, double bound) {
  return value > bound ? End::Positive : value < -bound ? End::NotPositive : End::Unsure;
}

End InPairs(const Bounded& value) {
  const std::optional<int> sign = SignOf(value);
  return !sign ? End::Unsure : *sign > 0 ? End::Positive : End::NotPositive;
}

}  // namespace

Verdict PairPlanesOf(const Triangle& t, const Eye& eye, PairPlanes& o) {
  const bool point = eye.Type() == Eye::Kind::Point;
  double e[3], a[3], b[3], c[3];
  Load(eye.Where(), e);
  Load(t.a, a);
  Load(t.b, b);
  Load(t.c, c);
  Pair ab[3], ac[3];
  Differences(b, a, ab);
  Differences(c, a, ac);
  double* normal = o.n.normal;
  if (!CrossRounded(ab, ac, o.n.normal)) return Verdict::Uncertain;
  Bounded facing;
  if (point) {
    Pair ea[3];
    Differences(e, a, ea);
    facing = Dot(o.n.normal, ea);
  } else {
    facing = Dot(o.n.normal, e);
  }
  const std::optional<int> side = SignOf(facing);
  if (!side) return Verdict::Uncertain;
  if (*side == 0) return Verdict::Nothing;
  if (*side < 0)
    for (int k = 0; k < 3; ++k) normal[k] = -normal[k];
  o.normalA = Dot(o.n.normal, a);
  o.normalEye = Dot(o.n.normal, e);
  o.normalSum = Sum3(o.n.normal);
  // The sums of the sides' magnitudes, and the largest, within 2^-103 of E's.
  auto size = [](const double (&p)[3], const double (&q)[3]) {
    return Add(Add(Magnitude(Difference(q[0], p[0])), Magnitude(Difference(q[1], p[1]))),
               Magnitude(Difference(q[2], p[2])));
  };
  const Pair extent = std::max({size(a, b), size(b, c), size(c, a)}, Less);
  const double(*const corners[3])[3] = {&a, &b, &c};
  bool flat = false, unsure = false;
  for (int k = 0; k < 3; ++k) {
    // The edge from p to q, and r opposite it.
    const double(&p)[3] = *corners[k];
    const double(&q)[3] = *corners[(k + 1) % 3];
    const double(&r)[3] = *corners[(k + 2) % 3];
    const double(&through)[3] = point ? e : p;
    double(&m)[3] = o.n.side[k];
    Pair from[3], to[3];
    if (point) {
      Differences(p, e, from);
      Differences(q, e, to);
    } else {
      Differences(q, p, from);
      for (int j = 0; j < 3; ++j) to[j] = Exactly(e[j]);
    }
    if (!CrossRounded(from, to, m)) return Verdict::Uncertain;
    Pair toInside[3];
    Differences(r, through, toInside);
    const std::optional<int> inside = SignOf(Dot(m, toInside));
    if (!inside) {
      unsure = true;
    } else if (*inside == 0) {
      flat = true;
    } else if (*inside < 0) {
      for (int j = 0; j < 3; ++j) m[j] = -m[j];
    }
    o.sideSum[k] = Sum3(m);
    const Pair sideSum = Add(TwoSum(std::fabs(m[0]), std::fabs(m[1])), Exactly(std::fabs(m[2])));
    const Pair margin = Multiply(Multiply(kSideMargin, extent), sideSum);
    const Bounded along = Dot(m, through);
    const Pair offset = Add(Negated(along.value), margin);
    o.offset[k] = {offset, along.error + kPairs * (std::fabs(along.value.hi) + margin.hi)};
  }
  if (flat) return Verdict::Nothing;
  return unsure ? Verdict::Uncertain : Verdict::Certain;
}

Verdict PairSegmentOf(const TPoint3D& p0, const TPoint3D& p1, const Eye& eye, double tolerance,
                      PairSegment& s) {
  s.magnitude = 0;
  for (int k = 0; k < 3; ++k) {
    s.p0[k] = p0[k];
    s.p1[k] = p1[k];
    s.magnitude = std::max({s.magnitude, std::fabs(p0[k]), std::fabs(p1[k])});
  }
  s.slack = {};
  s.slackDouble = 0;
  if (eye.Type() != Eye::Kind::Point) return Verdict::Certain;
  double e[3];
  Load(eye.Where(), e);
  Pair squares{0, 0};
  double spread = 0;
  for (int k = 0; k < 3; ++k) {
    const Pair twice = TwoSum(p0[k], p1[k]);
    const Pair middle{twice.hi / 2, twice.lo / 2};
    const Pair d = Add(middle, Exactly(-e[k]));
    squares = Add(squares, Multiply(d, d));
    spread += std::fabs(middle.hi) + std::fabs(e[k]);
  }
  // E's middle may lie a rounding off the eye where the pair's does not.
  if (!(squares.hi > 0)) return Verdict::Uncertain;
  const double root = std::sqrt(squares.hi);
  const Pair rest = Add(squares, Negated(TwoProduct(root, root)));
  const Pair distance = QuickTwoSum(root, rest.hi / (2 * root));
  const double error = kPairs * (spread + distance.hi);
  const Pair beyond = Add(distance, Exactly(-tolerance));
  if (beyond.hi < -2 * error) return Verdict::Nothing;
  if (!(beyond.hi > 2 * error)) return Verdict::Uncertain;
  const Pair slack = Quotient(Exactly(tolerance), distance);
  s.slack = {slack, slack.hi * (error / distance.hi * 1.01 + kPairs)};
  s.slackDouble = slack.hi;
  return Verdict::Certain;
}

Verdict PairPartBehind(const PairPlanes& o, const PairSegment& s, bool point, double tolerance,
                       std::optional<Interval>& part, const ExactRoots* roots) {
  const double(&n)[3] = o.n.normal;
  const double normalAt = o.normalSum * s.magnitude;
  const double nA = o.normalA.value.hi, nE = o.normalEye.value.hi;
  // First in doubles: most triangles are settled by the signs alone, the
  // most of them by the triangle's plane.
  bool inPairs[4];
  bool whole = true, sure = true;
  // The least the part's start and the most its end can be.
  double fromLeast = 0, toMost = 1;
  // False when the plane's function is not positive at either end.
  auto settle = [&](int j, double at0, double at1, double bound) {
    const End end0 = InDoubles(at0, bound), end1 = InDoubles(at1, bound);
    if (end0 == End::NotPositive && end1 == End::NotPositive) return false;
    inPairs[j] = !(end0 == End::Positive && end1 == End::Positive);
    whole = whole && !inPairs[j];
    const double across = std::fabs(at0 - at1);
    if (end0 == End::Unsure || end1 == End::Unsure || !(across > 4 * bound)) {
      sure = false;
    } else if (inPairs[j]) {
      // E's root a / (a - b) lies within bound / (|a - b| - 2 bound) of this
      // one, and this one within a few units of 2^-53 of its value (in [0, 1]).
      const double root = at0 / (at0 - at1);
      const double error = 2 * bound / across + 0x1p-50;
      if (end0 == End::Positive)
        toMost = std::min(toMost, root + error);
      else
        fromLeast = std::max(fromLeast, root - error);
    }
    return true;
  };
  {
    const double dot0 = n[0] * s.p0[0] + n[1] * s.p0[1] + n[2] * s.p0[2];
    const double dot1 = n[0] * s.p1[0] + n[1] * s.p1[1] + n[2] * s.p1[2];
    bool some;
    if (point) {
      const double slack = s.slackDouble;
      const double constant = nA - slack * nE;
      some = settle(
          0, constant - (1 - slack) * dot0, constant - (1 - slack) * dot1,
          kDoubles * (std::fabs(nA) + 2 * slack * std::fabs(nE) + (1 + 2 * slack) * normalAt) +
              o.normalA.error + slack * o.normalEye.error +
              s.slack.error * (std::fabs(nE) + normalAt));
    } else {
      const double constant = nA - tolerance * nE;
      some = settle(0, constant - dot0, constant - dot1,
                    kDoubles * (std::fabs(nA) + tolerance * std::fabs(nE) + normalAt) +
                        o.normalA.error + tolerance * o.normalEye.error);
    }
    if (!some) {
      part.reset();
      return Verdict::Certain;
    }
  }
  for (int k = 0; k < 3; ++k) {
    const double(&m)[3] = o.n.side[k];
    const Bounded& offset = o.offset[k];
    if (!settle(k + 1, m[0] * s.p0[0] + m[1] * s.p0[1] + m[2] * s.p0[2] + offset.value.hi,
                m[0] * s.p1[0] + m[1] * s.p1[1] + m[2] * s.p1[2] + offset.value.hi,
                kDoubles * (o.sideSum[k] * s.magnitude + std::fabs(offset.value.hi)) +
                    offset.error + std::fabs(offset.value.lo))) {
      part.reset();
      return Verdict::Certain;
    }
  }
  if (whole) {
    part = Interval{0, 1};
    return Verdict::Certain;
  }
  // Most triangles whose planes the segment crosses hide none of it.
  if (sure && fromLeast > toMost) {
    part.reset();
    return Verdict::Certain;
  }

  // Then the planes that the doubles left open, in pairs.
  Bounded exact[4][2];
  End ends[4][2];
  bool unsure = false;
  auto dotAt = [](const double(&m)[3], const double(&p)[3]) {
    return Add(Add(TwoProduct(m[0], p[0]), TwoProduct(m[1], p[1])), TwoProduct(m[2], p[2]));
  };
  for (int j = 0; j < 4; ++j) {
    if (!inPairs[j]) continue;
    for (int end = 0; end < 2; ++end) {
      const double(&p)[3] = end == 0 ? s.p0 : s.p1;
      Bounded& v = exact[j][end];
      if (j == 0) {
        const Pair dot = dotAt(n, p);
        const double dotError = kPairs * normalAt;
        const double d = std::fabs(dot.hi);
        if (point) {
          const Pair& slack = s.slack.value;
          const double sl = s.slackDouble;
          const Pair constant =
              Add(o.normalA.value, Negated(Multiply(slack, o.normalEye.value)));
          const Pair keep = Add(Exactly(1), Negated(slack));
          v.value = Add(constant, Negated(Multiply(keep, dot)));
          v.error = o.normalA.error + sl * o.normalEye.error +
                    s.slack.error * (std::fabs(nE) + d + o.normalEye.error) + (1 + sl) * dotError +
                    kPairs * (std::fabs(nA) + sl * std::fabs(nE) + (1 + sl) * d);
        } else {
          const Pair constant = Add(o.normalA.value, Negated(Multiply(o.normalEye.value, tolerance)));
          v.value = Add(constant, Negated(dot));
          v.error = o.normalA.error + tolerance * o.normalEye.error + dotError +
                    kPairs * (std::fabs(nA) + tolerance * std::fabs(nE) + d);
        }
      } else {
        const Bounded& offset = o.offset[j - 1];
        v.value = Add(dotAt(o.n.side[j - 1], p), offset.value);
        v.error = kPairs * (o.sideSum[j - 1] * s.magnitude + std::fabs(offset.value.hi)) +
                  offset.error;
      }
      ends[j][end] = InPairs(v);
    }
    if (ends[j][0] == End::NotPositive && ends[j][1] == End::NotPositive) {
      part.reset();
      return Verdict::Certain;
    }
    unsure = unsure || ends[j][0] == End::Unsure || ends[j][1] == End::Unsure;
  }
  if (unsure) return Verdict::Uncertain;

  // The roots a / (a - b) of the planes that change sign, rounded as E rounds them.
  double from = 0, to = 1;
  for (int j = 0; j < 4; ++j) {
    if (!inPairs[j] || (ends[j][0] == End::Positive && ends[j][1] == End::Positive)) continue;
    const Bounded &a = exact[j][0], &b = exact[j][1];
    const Pair across = Add(a.value, Negated(b.value));
    // E's quotient differs from that of the pairs' values by at most
    // (ea + eb) / |E's a - b|, which is more than half |a - b|: the signs
    // are certain.
    const Bounded root{Quotient(a.value, across),
                       2 * (a.error + b.error) / std::fabs(across.hi) + kPairs};
    std::optional<double> r = Rounded(root);
    if (!r && roots) r = roots->Root(j);
    if (!r) return Verdict::Uncertain;
    if (ends[j][0] == End::Positive)
      to = std::min(to, *r);
    else
      from = std::max(from, *r);
  }
  if (from < to) {
    part = Interval{from, to};
  } else if (from > to) {
    part.reset();
  } else {
    return Verdict::Uncertain;
  }
  return Verdict::Certain;
}

}  // namespace view3d::sight
