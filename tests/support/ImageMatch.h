// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test helpers for pictures painted by Qt (exports, the zoomed view): the
// drawn pixels of an image as a mask, the drawn pixels of one picture with no
// drawn pixel of another nearby, and the application object painting needs.

#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace test_support {

using Mask = std::vector<std::vector<bool>>;

// The pixels of `image` for which `drawn` holds.
inline Mask DrawnPixels(const QImage& image, const std::function<bool(QRgb)>& drawn) {
  Mask mask(image.height(), std::vector<bool>(image.width()));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) mask[y][x] = drawn(image.pixel(x, y));
  return mask;
}

// The drawn pixels of `small` with no drawn pixel of `big`, the picture at
// `scale` times the size, within the distance of the centre of their
// enlarged block (at scale 1: of the pixel itself).
inline std::vector<QPoint> Unmatched(const Mask& small, const Mask& big, double distance,
                                     int scale = 1) {
  const int r = static_cast<int>(distance) + 1;
  const double half = (scale - 1) / 2.0;
  const int bh = static_cast<int>(big.size()), bw = bh > 0 ? static_cast<int>(big[0].size()) : 0;
  std::vector<QPoint> unmatched;
  for (int y = 0; y < static_cast<int>(small.size()); ++y)
    for (int x = 0; x < static_cast<int>(small[y].size()); ++x) {
      if (!small[y][x]) continue;
      const double cx = x * scale + half, cy = y * scale + half;
      bool found = false;
      for (int v = static_cast<int>(cy) - r; v <= cy + r && !found; ++v)
        for (int u = static_cast<int>(cx) - r; u <= cx + r && !found; ++u)
          found = u >= 0 && v >= 0 && u < bw && v < bh && big[v][u] &&
                  std::hypot(u - cx, v - cy) <= distance;
      if (!found) unmatched.push_back({x, y});
    }
  return unmatched;
}

// How many points and the first five, for a failure message.
inline std::string Describe(const std::vector<QPoint>& points) {
  std::string text = std::to_string(points.size()) + " pixels, first";
  for (std::size_t i = 0; i < points.size() && i < 5; ++i)
    text += " (" + std::to_string(points[i].x()) + ", " + std::to_string(points[i].y()) + ")";
  return text;
}

// Painting with fonts and the SVG generator needs the application object; it
// is made once and lives as long as the test program.
inline void EnsureGuiApplication() {
  static int argc = 1;
  static char name[] = "picture_test";
  static char* argv[] = {name, nullptr};
  static const auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

}  // namespace test_support
