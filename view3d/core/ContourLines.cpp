// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sphere's contour, and the drawing of a contour's lines.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Contour.h"
#include "Graph3d.h"
#include "platform/core/ExtendedMath.h"

namespace view3d {

namespace {

using L = long double;

// In pixels of the picture; SphereContour doubles its chord count until the sagitta is no larger.
constexpr double kRimPixels = 0.5;  // how far a chord of the rim may lie from it

L Dot3(const L a[3], const L b[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

// Sight lines from an eye at distance d touch the sphere on a circle moved q = radius² / d² of the
// way to the eye, with radius shrunk by sqrt(1 - q). Radius 3 seen from 5 away gives q = 0.36, a
// centre 1.8 along and a rim of radius 2.4. For a parallel eye it is the great circle across the
// direction.
std::vector<TPoint3D> SphereContour(const TPoint3D& centre, double radius, const Eye& eye,
                                    double pixelsPerUnit) {
  L m[3] = {eye.Where().x, eye.Where().y, eye.Where().z};
  L middle[3] = {centre.x, centre.y, centre.z};
  L r = radius;
  if (eye.Type() == Eye::Kind::None || !(radius > 0)) return {};
  if (eye.Type() == Eye::Kind::Point) {
    for (int k = 0; k < 3; ++k) m[k] -= centre[k];
    const L d2 = Dot3(m, m);
    const L q = L{radius} * radius / d2;
    // An eye inside or on the sphere has no rim. The negated test also catches an eye at the
    // centre, where d2 is zero.
    if (!(q < 1)) return {};
    for (int k = 0; k < 3; ++k) middle[k] += q * m[k];
    r = radius * std::sqrt(1 - q);
  }
  const L length = std::sqrt(Dot3(m, m));
  for (L& c : m) c /= length;
  // Two unit vectors across m: the first across m and the axis m leans on least.
  int least = 0;
  // The least component of a unit vector is at most 1/sqrt(3), so the cross product below stays
  // well away from zero length.
  for (int k = 1; k < 3; ++k)
    if (std::abs(m[k]) < std::abs(m[least])) least = k;
  L axis[3] = {0, 0, 0};
  axis[least] = 1;
  L p[3] = {m[1] * axis[2] - m[2] * axis[1], m[2] * axis[0] - m[0] * axis[2],
            m[0] * axis[1] - m[1] * axis[0]};
  const L pLength = std::sqrt(Dot3(p, p));
  for (L& c : p) c /= pLength;
  const L q[3] = {m[1] * p[2] - m[2] * p[1], m[2] * p[0] - m[0] * p[2], m[0] * p[1] - m[1] * p[0]};
  // Chords of angle 2 pi / n lie r (1 - cos(pi / n)) from the circle.
  const double pixels = static_cast<double>(r) * std::abs(pixelsPerUnit);
  int n = 16;
  // A rim of 180 pixels strays 3.5 at n = 16, 0.87 at 32 and 0.22 at 64, so it takes 64 chords.
  while (n < 4096 &&
         pixels * (1 - platform::CosL(std::numbers::pi_v<L> / n)) > kRimPixels)
    n *= 2;
  std::vector<TPoint3D> points;
  points.reserve(n + 1);
  for (int k = 0; k <= n; ++k) {
    // k % n brings the last point back to angle 0, so it equals the first exactly and the rim
    // closes.
    const double angle = static_cast<double>(2 * std::numbers::pi_v<L> * (k % n) / n);
    const L c = platform::CosL(angle), s = platform::SinL(angle);
    points.push_back({static_cast<double>(middle[0] + r * (c * p[0] + s * q[0])),
                      static_cast<double>(middle[1] + r * (c * p[1] + s * q[1])),
                      static_cast<double>(middle[2] + r * (c * p[2] + s * q[2])), 1});
  }
  return points;
}

// Empty lines keep their place, so index l still matches hidden[l] in DrawContourLines.
std::vector<std::vector<TPoint3D>> LinePoints(const Contour& contour) {
  std::vector<std::vector<TPoint3D>> lines;
  for (const ContourLine& line : contour.lines) {
    std::vector<TPoint3D>& points = lines.emplace_back();
    for (const ContourPoint& p : line.points) points.push_back(p.point);
  }
  return lines;
}

// hidden[l][k] belongs to the chord from point k to k + 1 of line l; a line without an entry is
// drawn whole.
void DrawContourLines(Graph3d& view, std::span<const std::vector<TPoint3D>> lines,
                      std::span<const std::vector<Intervals>> hidden,
                      platform::VisibilityMode mode) {
  PointArray points;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const std::vector<TPoint3D>& line = lines[l];
    // Pieces of kBufferSize points, each beginning where the one before ended.
    for (std::size_t start = 0; start + 1 < line.size(); start += kBufferSize - 1) {
      const std::size_t count = std::min<std::size_t>(kBufferSize, line.size() - start);
      std::copy_n(line.begin() + static_cast<std::ptrdiff_t>(start), count, points.begin());
      const auto n = static_cast<std::uint16_t>(count);
      if (mode == platform::VisibilityMode::AllLines || l >= hidden.size()) {
        view.DrawPolyline3D(points, n, kContourColour.r, kContourColour.g, kContourColour.b);
        continue;
      }
      const std::vector<Intervals>& parts = hidden[l];
      // A piece of count points has count - 1 chords. Clamping both ends keeps the span inside a
      // list shorter than the line.
      const std::size_t from = std::min(start, parts.size());
      const std::size_t to = std::min(start + count - 1, parts.size());
      view.DrawPolyline3D(points, n, kContourColour,
                          std::span<const Intervals>(parts.data() + from, to - from), mode);
    }
  }
}

}  // namespace view3d
