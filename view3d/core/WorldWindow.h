// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The mapping of a world rectangle onto an image of W x H pixels: world x grows
// to the right, y upwards; columns grow to the right, rows downwards.

#include <cstdint>

#include "platform/core/Fault.h"
#include "view3d/core/WorldRect.h"

namespace view3d {

class WorldWindow {
 public:
  // ScaleX = W / (x2 - x1), ScaleY = H / (y2 - y1), OffsetX = -x1 ScaleX,
  // OffsetY = y2 ScaleY. A zero-width or zero-height window divides by zero.
  void Set(const WorldRect& window, int width, int height) {
    const double x1 = window.X1(), x2 = window.X2(), y1 = window.Y1(), y2 = window.Y2();
    const double sx = platform::Stored(
        platform::Divide(width, static_cast<long double>(x2) - static_cast<long double>(x1)));
    const double sy = platform::Stored(
        platform::Divide(height, static_cast<long double>(y2) - static_cast<long double>(y1)));
    const double ox = platform::Stored(-static_cast<long double>(x1) * sx);
    const double oy = platform::Stored(static_cast<long double>(y2) * sy);
    scaleX_ = sx;
    scaleY_ = sy;
    offsetX_ = ox;
    offsetY_ = oy;
  }

  // Nearest integer, a half to even; NaN or beyond 32 bits is an invalid operation.
  std::int32_t ToPixelX(double x) const {
    return platform::RoundToInt32(static_cast<long double>(scaleX_) * x + offsetX_);
  }
  std::int32_t ToPixelY(double y) const {
    return platform::RoundToInt32(offsetY_ - static_cast<long double>(scaleY_) * y);
  }
  // The pixel coordinates before rounding, for the drawing record.
  double ExactX(double x) const {
    return static_cast<double>(static_cast<long double>(scaleX_) * x + offsetX_);
  }
  double ExactY(double y) const {
    return static_cast<double>(offsetY_ - static_cast<long double>(scaleY_) * y);
  }
  // The same formulas truncated toward zero (the reduced oblique view window).
  std::int32_t TruncPixelX(double x) const {
    return platform::TruncToInt32(static_cast<long double>(scaleX_) * x + offsetX_);
  }
  std::int32_t TruncPixelY(double y) const {
    return platform::TruncToInt32(offsetY_ - static_cast<long double>(scaleY_) * y);
  }

  double ScaleX() const { return scaleX_; }
  double ScaleY() const { return scaleY_; }
  double OffsetX() const { return offsetX_; }
  double OffsetY() const { return offsetY_; }

 private:
  double scaleX_ = 0, scaleY_ = 0, offsetX_ = 0, offsetY_ = 0;
};

}  // namespace view3d
