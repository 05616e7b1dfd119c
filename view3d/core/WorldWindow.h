// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The mapping of a world rectangle onto an image of W x H pixels: world x grows
// to the right, y upwards; columns grow to the right, rows downwards.

#include <cstdint>

#include "platform/core/DoublePair.h"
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
    pairs_ = platform::kDoublePairs && platform::PairSafe(sx) && platform::PairSafe(sy) &&
             platform::PairSafe(ox) && platform::PairSafe(oy);
  }

  // Nearest integer, a half to even; NaN or beyond 32 bits is an invalid operation.
  std::int32_t ToPixelX(double x) const {
    return Pairs(x) ? platform::RoundToInt32(PixelX<platform::DoublePair>(x))
                    : platform::RoundToInt32(PixelX<long double>(x));
  }
  std::int32_t ToPixelY(double y) const {
    return Pairs(y) ? platform::RoundToInt32(PixelY<platform::DoublePair>(y))
                    : platform::RoundToInt32(PixelY<long double>(y));
  }
  // The pixel coordinates before rounding, for the drawing record.
  double ExactX(double x) const {
    return Pairs(x) ? static_cast<double>(PixelX<platform::DoublePair>(x))
                    : static_cast<double>(PixelX<long double>(x));
  }
  double ExactY(double y) const {
    return Pairs(y) ? static_cast<double>(PixelY<platform::DoublePair>(y))
                    : static_cast<double>(PixelY<long double>(y));
  }
  // The same formulas truncated toward zero (the reduced oblique view window).
  std::int32_t TruncPixelX(double x) const {
    return Pairs(x) ? platform::TruncToInt32(PixelX<platform::DoublePair>(x))
                    : platform::TruncToInt32(PixelX<long double>(x));
  }
  std::int32_t TruncPixelY(double y) const {
    return Pairs(y) ? platform::TruncToInt32(PixelY<platform::DoublePair>(y))
                    : platform::TruncToInt32(PixelY<long double>(y));
  }

  double ScaleX() const { return scaleX_; }
  double ScaleY() const { return scaleY_; }
  double OffsetX() const { return offsetX_; }
  double OffsetY() const { return offsetY_; }

 private:
  // The pixel coordinates in extended type E: long double, or pairs of
  // doubles where those are faster (DoublePair.h).
  template <class E>
  E PixelX(double x) const {
    return E{scaleX_} * x + offsetX_;
  }
  template <class E>
  E PixelY(double y) const {
    return offsetY_ - E{scaleY_} * y;
  }
  bool Pairs(double v) const { return pairs_ && platform::PairSafe(v); }

  double scaleX_ = 0, scaleY_ = 0, offsetX_ = 0, offsetY_ = 0;
  bool pairs_ = false;  // the scales and offsets suit pairs
};

}  // namespace view3d
