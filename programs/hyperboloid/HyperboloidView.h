// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The view window of hyperboloid: the shared 3-D view window with the
// segment's two end points and the working points of the axes and the steps.

#include <array>

#include "view3d/Draw3D.h"
#include "view3d/core/Point3D.h"

namespace hyperboloid {

class HyperboloidView : public view3d::TDraw3D {
 public:
  using view3d::TDraw3D::TDraw3D;

  // Only x, y and z are ever written; w stays 0.
  view3d::TPoint3D LineA;  // end point A as it is now, turned at every step
  view3d::TPoint3D LineB;
  // [0], [1], [2] the ends of the x, y, z axes and [3] the origin while the
  // axes are drawn; during a step [0] and [1] take the turned A and B.
  std::array<view3d::TPoint3D, 4> WorkPoints{};
};

}  // namespace hyperboloid
