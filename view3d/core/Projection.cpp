// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Parallel, central and sphere projection of points, and the set-ups that
// fill the projection state from a distance and two angles.

#include <cmath>
#include <utility>

#include "Angle.h"
#include "Graph3d.h"
#include "platform/core/Fault.h"

namespace view3d {

namespace {

using L = long double;
using platform::Divide;
using platform::SquareRoot;
using platform::Stored;

// Cosine of the angle between u and v: (u . v) / |u| / |v|.
double Cosine(const TPoint3D& u, const TPoint3D& v) {
  return Stored(Divide(Divide(VecDot(u, v), VecLength(u)), VecLength(v)));
}

// The point c + (p - c) t.
TPoint3D AlongRay(const TPoint3D& c, const TPoint3D& p, double t) {
  return {Stored((L{p.x} - c.x) * t + c.x), Stored((L{p.y} - c.y) * t + c.y),
          Stored((L{p.z} - c.z) * t + c.z), p.w};
}

}  // namespace

PlanePoint Graph3d::ParallelProject(const TPoint3D& p) const {
  return {Stored(L{ImageI.x} * p.x + L{ImageJ.x} * p.y + L{ImageK.x} * p.z),
          Stored(L{ImageI.y} * p.x + L{ImageJ.y} * p.y + L{ImageK.y} * p.z)};
}

// Where the line from Center through p meets the plane through the origin
// with normal PlaneNormal. A point behind the centre comes out point-mirrored;
// a point on the centre's plane parallel to the image plane divides by zero.
TPoint3D Graph3d::CentralProject(const TPoint3D& p) const {
  const TPoint3D& c = Center;
  const TPoint3D& n = PlaneNormal;
  const double t =
      Stored(Divide(-L{n.x} * c.x - L{n.y} * c.y - L{n.z} * c.z,
                    (L{p.x} - c.x) * n.x + (L{p.y} - c.y) * n.y + (L{p.z} - c.z) * n.z));
  return AlongRay(c, p, t);
}

// The point on the ray from Center through p at distance |Center| - 1 from
// Center. The centre itself divides by zero (0 / 0 when |Center| = 1).
TPoint3D Graph3d::SphereProject(const TPoint3D& p) const {
  const double t = Stored(Divide(L{VecLength(Center)} - 1, VecLength(VecSub(p, Center))));
  return AlongRay(Center, p, t);
}

void Graph3d::SetCentre(TPoint3D& centre, double alpha, double beta, double d) {
  const L a = Radians(alpha);
  const L b = Radians(beta);
  centre.x = Stored(d * std::cos(a) * std::cos(b));
  centre.y = Stored(d * std::sin(a) * std::cos(b));
  centre.z = Stored(d * std::sin(b));
}

void Graph3d::SetupCentralProjection(TPoint3D& centre, double alpha, double beta, double d) {
  ProjectionKind = kCentral;
  SetCentre(centre, alpha, beta, d);
  SetupImageAxes(alpha, beta);
}

void Graph3d::SetupSphereProjection(TPoint3D& centre, double alpha, double beta, double d) {
  ProjectionKind = kSphere;
  SetCentre(centre, alpha, beta, d);
  SetupImageAxes(alpha, beta);
}

void Graph3d::SetupOrthographicProjection(double alpha, double beta) {
  ProjectionKind = kOrthographic;
  SetupImageAxes(alpha, beta);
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
  PlaneNormal.x = n.x;
  PlaneNormal.y = n.y;
  PlaneNormal.z = n.z;

  // Alpha or beta 0 makes a trace point divide by zero.
  const TPoint3D x{Stored(Divide(1, n.x)), 0, 0, 0};
  const TPoint3D y{0, Stored(Divide(1, n.y)), 0, 0};
  const TPoint3D z{0, 0, Stored(Divide(1, n.z)), 0};
  const TPoint3D o{};

  const double cXZ = Cosine(VecSub(n, x), VecSub(n, z));
  const double cYZ = Cosine(VecSub(n, y), VecSub(n, z));
  const double cX = Cosine(VecSub(x, o), VecSub(x, n));
  const double cY = Cosine(VecSub(y, o), VecSub(y, n));

  ImageI = {Stored(-L{cX} * SquareRoot(1 - L{cXZ} * cXZ)), Stored(L{cX} * cXZ)};
  ImageJ = {Stored(L{cY} * SquareRoot(1 - L{cYZ} * cYZ)), Stored(L{cY} * cYZ)};
  ImageK = {0, Stored(std::cos(L{b}))};

  if (alpha > 90) {
    const L full = Radians(alpha);
    PlaneNormal.x = Stored(std::cos(full) * std::cos(L{b}));
    PlaneNormal.y = Stored(std::sin(full) * std::cos(L{b}));
    PlaneNormal.z = Stored(std::sin(L{b}));
    if (alpha >= 270) {
      ImageI.x = -ImageI.x;
      ImageJ.y = -ImageJ.y;
      return;
    }
    double rest = alpha;
    do {  // one quarter turn back: i' := -j', j' := i'
      rest = Stored(L{rest} - 90);
      std::swap(ImageI, ImageJ);
      ImageI = {-ImageI.x, -ImageI.y};
    } while (!(rest < 90));
  }
}

}  // namespace view3d
