// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Parallel, central and sphere projection of points, and the set-ups that
// fill the projection state from a distance and two angles.

#include <cmath>
#include <utility>

#include "Angle.h"
#include "Graph3d.h"
#include "platform/core/DoublePair.h"
#include "platform/core/Fault.h"

namespace view3d {

namespace {

using L = long double;
using platform::Divide;
using platform::DoublePair;
using platform::SquareRoot;
using platform::Stored;

// Whether the hot projections take pairs of doubles for these arguments
// (where long double is binary128 in software; see DoublePair.h).
template <class... D>
bool Pairs(D... values) {
  return platform::kDoublePairs && (platform::PairSafe(values) && ...);
}

// Cosine of the angle between u and v: (u . v) / |u| / |v|.
double Cosine(const TPoint3D& u, const TPoint3D& v) {
  return Stored(Divide(Divide(VecDot(u, v), VecLength(u)), VecLength(v)));
}

// The point c + (p - c) t, in extended type E.
template <class E>
TPoint3D AlongRayIn(const TPoint3D& c, const TPoint3D& p, double t) {
  return {Stored((E{p.x} - c.x) * t + c.x), Stored((E{p.y} - c.y) * t + c.y),
          Stored((E{p.z} - c.z) * t + c.z), p.w};
}

TPoint3D AlongRay(const TPoint3D& c, const TPoint3D& p, double t) {
  if (Pairs(c.x, c.y, c.z, p.x, p.y, p.z, t)) return AlongRayIn<DoublePair>(c, p, t);
  return AlongRayIn<L>(c, p, t);
}

template <class E>
PlanePoint ParallelIn(const ImageAxes& e, const TPoint3D& p) {
  return {Stored(E{e.i.x} * p.x + E{e.j.x} * p.y + E{e.k.x} * p.z),
          Stored(E{e.i.y} * p.x + E{e.j.y} * p.y + E{e.k.y} * p.z)};
}

// The parameter t of CentralProject's point on the ray from c through p.
template <class E>
double CentralIn(const TPoint3D& c, const TPoint3D& n, const TPoint3D& p) {
  return Stored(Divide(-E{n.x} * c.x - E{n.y} * c.y - E{n.z} * c.z,
                       (E{p.x} - c.x) * n.x + (E{p.y} - c.y) * n.y + (E{p.z} - c.z) * n.z));
}

}  // namespace

PlanePoint Graph3d::ParallelProject(const TPoint3D& p) const {
  const ImageAxes& e = axes_;
  if (Pairs(e.i.x, e.i.y, e.j.x, e.j.y, e.k.x, e.k.y, p.x, p.y, p.z))
    return ParallelIn<DoublePair>(e, p);
  return ParallelIn<L>(e, p);
}

// Where the line from the centre through p meets the plane through the origin
// with the plane normal. A point behind the centre comes out point-mirrored;
// a point on the centre's plane parallel to the image plane divides by zero.
TPoint3D Graph3d::CentralProject(const TPoint3D& p) const {
  const TPoint3D& c = center_;
  const TPoint3D& n = planeNormal_;
  const double t = Pairs(c.x, c.y, c.z, n.x, n.y, n.z, p.x, p.y, p.z)
                       ? CentralIn<DoublePair>(c, n, p)
                       : CentralIn<L>(c, n, p);
  return AlongRay(c, p, t);
}

// The point on the ray from the centre c through p at distance |c| - 1 from
// c. The centre itself divides by zero (0 / 0 when |c| = 1).
TPoint3D Graph3d::SphereProject(const TPoint3D& p) const {
  const double t = Stored(Divide(L{VecLength(center_)} - 1, VecLength(VecSub(p, center_))));
  return AlongRay(center_, p, t);
}

void Graph3d::SetCentre(double alpha, double beta, double d) {
  const L a = Radians(alpha);
  const L b = Radians(beta);
  center_.x = Stored(d * std::cos(a) * std::cos(b));
  center_.y = Stored(d * std::sin(a) * std::cos(b));
  center_.z = Stored(d * std::sin(b));
}

void Graph3d::SetProjection(const Projection& projection) {
  projection_ = projection;
  switch (projection.Kind()) {
    case ProjectionKind::Parallel:
      axes_ = projection.Axes();
      return;
    case ProjectionKind::Central:
    case ProjectionKind::Sphere:
      SetCentre(projection.Alpha(), projection.Beta(), projection.Distance());
      break;
    case ProjectionKind::Orthographic:
      break;
  }
  SetupImageAxes(projection.Alpha(), projection.Beta());
}

// The image axes come from the trace triangle of the image plane N . p = 1:
// cX and cY shorten the x and y axes, cXZ and cYZ are the cosines of the
// angles their images make with the image of z. The construction works in
// the first quadrant, so alpha is first reduced by up to two quarter turns
// and the axes are exchanged back afterwards.
void Graph3d::SetupImageAxes(double alpha, double beta) {
  double reduced = alpha;
  if (reduced > 90) reduced = Stored(L{reduced} - 90);
  if (reduced > 90) reduced = Stored(L{reduced} - 90);
  const double a = Stored(Radians(reduced));
  const double b = Stored(Radians(beta));

  const TPoint3D n{Stored(std::cos(L{a}) * std::cos(L{b})), Stored(std::sin(L{a}) * std::cos(L{b})),
                   Stored(std::sin(L{b})), 0};
  planeNormal_.x = n.x;
  planeNormal_.y = n.y;
  planeNormal_.z = n.z;

  // Alpha or beta 0 makes a trace point divide by zero.
  const TPoint3D x{Stored(Divide(1, n.x)), 0, 0, 0};
  const TPoint3D y{0, Stored(Divide(1, n.y)), 0, 0};
  const TPoint3D z{0, 0, Stored(Divide(1, n.z)), 0};
  const TPoint3D o{};

  const double cXZ = Cosine(VecSub(n, x), VecSub(n, z));
  const double cYZ = Cosine(VecSub(n, y), VecSub(n, z));
  const double cX = Cosine(VecSub(x, o), VecSub(x, n));
  const double cY = Cosine(VecSub(y, o), VecSub(y, n));

  PlanePoint& imageI = axes_.i;
  PlanePoint& imageJ = axes_.j;
  imageI = {Stored(-L{cX} * SquareRoot(1 - L{cXZ} * cXZ)), Stored(L{cX} * cXZ)};
  imageJ = {Stored(L{cY} * SquareRoot(1 - L{cYZ} * cYZ)), Stored(L{cY} * cYZ)};
  axes_.k = {0, Stored(std::cos(L{b}))};

  if (alpha > 90) {
    const L full = Radians(alpha);
    planeNormal_.x = Stored(std::cos(full) * std::cos(L{b}));
    planeNormal_.y = Stored(std::sin(full) * std::cos(L{b}));
    planeNormal_.z = Stored(std::sin(L{b}));
    if (alpha >= 270) {
      imageI.x = -imageI.x;
      imageJ.y = -imageJ.y;
      return;
    }
    double rest = alpha;
    do {  // one quarter turn back: i' := -j', j' := i'
      rest = Stored(L{rest} - 90);
      std::swap(imageI, imageJ);
      imageI = {-imageI.x, -imageI.y};
    } while (!(rest < 90));
  }
}

}  // namespace view3d
