// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Point3D.h"

#include "platform/core/Fault.h"

namespace view3d {

TPoint3D VecSub(const TPoint3D& a, const TPoint3D& b) {
  using L = long double;
  // The w of 0 marks a direction, whatever w the two points have: from (1, 0, 0, 1) to (4, 0, 0,
  // 1) gives (3, 0, 0, 0).
  return {platform::Stored(L{b.x} - a.x), platform::Stored(L{b.y} - a.y),
          platform::Stored(L{b.z} - a.z), 0};
}

double VecDot(const TPoint3D& a, const TPoint3D& b) {
  using L = long double;
  // Leaves w out, so points count by x, y, z alone.
  return platform::Stored(L{a.x} * b.x + L{a.y} * b.y + L{a.z} * b.z);
}

double VecLength(const TPoint3D& a) {
  using L = long double;
  return platform::Stored(platform::SquareRoot(L{a.x} * a.x + L{a.y} * a.y + L{a.z} * a.z));
}

}  // namespace view3d
