// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The eye from which a picture is seen, for telling visible parts from hidden
// ones: a point (the centre of a central or sphere projection), or a
// direction towards the viewer (parallel projection: the eye infinitely far
// that way), or none when the picture maps space onto a line or a point.

#include "view3d/core/Point3D.h"

namespace view3d {

class Graph3d;

class Eye {
 public:
  enum class Kind { None, Point, Direction };

  Eye() = default;  // none: nothing is hidden
  static Eye At(const TPoint3D& point);
  // The direction scaled to unit length; a zero direction gives none.
  static Eye Towards(const TPoint3D& direction);

  Kind Type() const { return kind_; }
  // The point, or the unit direction towards the viewer (x, y, z; w is 0).
  const TPoint3D& Where() const { return where_; }
  friend bool operator==(const Eye&, const Eye&) = default;

 private:
  Kind kind_ = Kind::None;
  TPoint3D where_;
};

// The eye of the parallel picture (x, y) = (r1 . p, r2 . p), whose rows r1 =
// (i.x, j.x, k.x) and r2 = (i.y, j.y, k.y) map space to the picture (x to the
// right, y up): it lies on the side of r1 x r2, which is the direction the
// picture collapses, turned so that x, y and the way to the viewer make a
// right-handed frame. The picture decides, not a set-up's plane normal: the
// orthographic set-up draws the same picture for a vertical angle and its
// negative, and both are seen from the same side.
Eye ParallelEye(const PlanePoint& i, const PlanePoint& j, const PlanePoint& k);

// The eye of a view window's projection: its centre in central and sphere
// projection, the parallel eye of its image axes otherwise.
Eye EyeOf(const Graph3d& view);

}  // namespace view3d
