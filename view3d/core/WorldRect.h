// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A rectangle of the world plane as the scale fields give it: the left and
// right edges x1 and x2, the bottom and top edges y1 and y2. The edges stay as
// given; reversed ones mirror the picture, equal ones divide by zero when the
// rectangle is mapped onto an image.

#include "platform/core/Fault.h"

namespace view3d {

class WorldRect {
 public:
  constexpr WorldRect() = default;  // all edges 0

  static constexpr WorldRect FromEdges(double x1, double x2, double y1, double y2) {
    WorldRect r;
    r.x1_ = x1;
    r.x2_ = x2;
    r.y1_ = y1;
    r.y2_ = y2;
    return r;
  }
  // The rectangle from x1, x2 and y1 whose top edge gives it the aspect ratio
  // of an image of width x height pixels, so that one world unit has the same
  // length in pixels on both axes: y1 + (x2 - x1) * height / width, in
  // extended precision. A width of 0 divides by zero.
  static WorldRect FittingImage(double x1, double x2, double y1, int width, int height) {
    const long double span = static_cast<long double>(x2) - x1;
    return FromEdges(x1, x2, y1, platform::Stored(platform::Divide(span * height, width) + y1));
  }

  double X1() const { return x1_; }
  double X2() const { return x2_; }
  double Y1() const { return y1_; }
  double Y2() const { return y2_; }
  friend bool operator==(const WorldRect&, const WorldRect&) = default;

 private:
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace view3d
