// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/NormalSphere/SphereView.h"

#include <stdexcept>

namespace NormalSphere {

// The panel that holds the image is fixed before the base class sizes the image and bitmap inside
// it.
void TSphereView::SetImageSize(int w, int h) {
  FixPanelSize(w, h);
  TDraw3D::SetImageSize(w, h);
}

void TSphereView::DrawPolyline3D(const view3d::PointArray& points, int count, std::uint8_t r,
                                 std::uint8_t g, std::uint8_t b) {
  // Tested while count is still signed: a count of -1 cast straight to 16 bits would become 65535
  // and no longer look too short.
  if (count < 2) throw std::out_of_range(kShortCurveText);
  // A count equal to kBufferSize still passes, as the last index drawn is count - 1.
  if (count > view3d::kBufferSize) throw std::out_of_range(kLongCurveText);
  Graph3d::DrawPolyline3D(points, static_cast<std::uint16_t>(count), r, g, b);
}

void TSphereView::DrawPolyline3D(const view3d::PointArray& points, int count, platform::Rgb colour,
                                 std::span<const view3d::Intervals> hidden,
                                 platform::VisibilityMode mode) {
  // This overload tests the same bounds itself, since it goes straight to Graph3d and not through
  // the one above.
  if (count < 2) throw std::out_of_range(kShortCurveText);
  if (count > view3d::kBufferSize) throw std::out_of_range(kLongCurveText);
  Graph3d::DrawPolyline3D(points, static_cast<std::uint16_t>(count), colour, hidden, mode);
}

}  // namespace NormalSphere
