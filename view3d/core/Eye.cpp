// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Eye.h"

#include "Graph3d.h"
#include "platform/core/Fault.h"

namespace view3d {

Eye Eye::At(const TPoint3D& point) {
  Eye eye;
  eye.kind_ = Kind::Point;
  eye.where_ = {point.x, point.y, point.z, 0};
  return eye;
}

Eye Eye::Towards(const TPoint3D& direction) {
  using L = long double;
  const L x = direction.x, y = direction.y, z = direction.z;
  const L length = platform::SquareRoot(x * x + y * y + z * z);
  Eye eye;
  if (length == 0) return eye;
  eye.kind_ = Kind::Direction;
  eye.where_ = {platform::Stored(x / length), platform::Stored(y / length),
                platform::Stored(z / length), 0};
  return eye;
}

Eye ParallelEye(const PlanePoint& i, const PlanePoint& j, const PlanePoint& k) {
  using L = long double;
  // r1 = (i.x, j.x, k.x), r2 = (i.y, j.y, k.y); their cross product in
  // extended precision, where no product of doubles overflows.
  const L x = L{j.x} * k.y - L{k.x} * j.y;
  const L y = L{k.x} * i.y - L{i.x} * k.y;
  const L z = L{i.x} * j.y - L{j.x} * i.y;
  const L length = platform::SquareRoot(x * x + y * y + z * z);
  if (length == 0) return {};
  return Eye::Towards({platform::Stored(x / length), platform::Stored(y / length),
                       platform::Stored(z / length), 0});
}

Eye EyeOf(const Graph3d& view) {
  if (view.Kind() == ProjectionKind::Central || view.Kind() == ProjectionKind::Sphere)
    return Eye::At(view.Center());
  return ParallelEye(view.ImageI(), view.ImageJ(), view.ImageK());
}

}  // namespace view3d
