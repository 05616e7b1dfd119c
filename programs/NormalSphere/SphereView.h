// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The view window of NormalSphere: the 3-D view window whose image keeps a
// fixed size of its own, and which checks its array indexes as it draws. A
// violation is a range error that ends the drawing in the error box.

#include <cstdint>
#include <span>

#include "platform/Texts.h"
#include "view3d/Draw3D.h"

namespace NormalSphere {

// The texts of the range errors (the error box shows them translated).
inline constexpr const char* kShortCurveText = QT_TRANSLATE_NOOP(
    "Error",
    "Range check error: a curve needs at least two points (a parameter range ends below its "
    "start).");
inline constexpr const char* kLongCurveText =
    QT_TRANSLATE_NOOP("Error", "Range check error: a curve cannot hold more than 801 points.");

class TSphereView : public view3d::TDraw3D {
 public:
  using TDraw3D::TDraw3D;

  // First takes the panel that holds the image out of its automatic alignment
  // and gives it w x h, then sizes the image and its bitmap.
  void SetImageSize(int w, int h);
  // Draws points[0 .. count-1]; a run of fewer than two points or more than
  // the buffer holds is refused with a range error.
  void DrawPolyline3D(const view3d::PointArray& points, int count, std::uint8_t r, std::uint8_t g,
                      std::uint8_t b);
  // The same with hidden parts dashed or left out (Graph3d's).
  void DrawPolyline3D(const view3d::PointArray& points, int count, platform::Rgb colour,
                      std::span<const view3d::Intervals> hidden, platform::VisibilityMode mode);
};

}  // namespace NormalSphere
