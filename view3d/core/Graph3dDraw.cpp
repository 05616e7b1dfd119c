// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing of projected segments: into the bitmap by the raster line
// (segments, polylines) and on the canvas with its pen (box edges).

#include <algorithm>
#include <cmath>

#include "Graph3d.h"
#include "platform/core/Fault.h"

namespace view3d {

namespace {
using L = long double;
using platform::Stored;
}  // namespace

// t runs 0, 0.05, ... by repeated addition rounded to double; the 21st value
// is one unit in the last place above 1 and the 22nd exceeds 1.05, so there
// are always 21 samples.
int Graph3d::SampleSphereSegment(const TPoint3D& p1, const TPoint3D& p2) {
  int i = 0;
  for (double t = 0; L{t} <= 1.05L && i < kBufferSize; t = Stored(t + 0.05L), ++i) {
    // Only x, y and z are written below, here and in PointBuffer, so each entry keeps the w it
    // had. What callers stored in the first 21 entries of both buffers is lost.
    TPoint3D& sample = SampleBuffer[i];
    // Worked in extended precision and rounded to double once: from 2 to 4, t = 0.05 gives 2.1.
    // The last sample is computed too, not copied from p2, so it can differ from p2 by rounding.
    sample.x = Stored((L{p2.x} - p1.x) * t + p1.x);
    sample.y = Stored((L{p2.y} - p1.y) * t + p1.y);
    sample.z = Stored((L{p2.z} - p1.z) * t + p1.z);
    const TPoint3D image = SphereProject(sample);
    TPoint3D& target = PointBuffer[i];
    target.x = image.x;
    target.y = image.y;
    target.z = image.z;
  }
  return i;
}

void Graph3d::DrawProjectedLine(const TPoint3D& a, const TPoint3D& b, platform::Rgb colour) {
  const PlanePoint pa = ParallelProject(a);
  const PlanePoint pb = ParallelProject(b);
  // ToPixel also widens the extent while one is being tracked, which ToExact does not, so every
  // drawn point has to pass through here to be counted.
  const PixelPoint from = ToPixel(pa);
  const PixelPoint to = ToPixel(pb);
  // The qualifier is needed: inside the class the plain name finds the member DrawPixelLine, which
  // hides the free function.
  view3d::DrawPixelLine(bitmap_, record_, from, to, ToExact(pa), ToExact(pb), colour);
}

void Graph3d::CanvasMoveTo(const PlanePoint& p) {
  const PixelPoint pixel = ToPixel(p);
  const platform::PointF exact = ToExact(p);
  canvas_.MoveTo(pixel.x, pixel.y, exact.x, exact.y);
}

void Graph3d::CanvasLineTo(const PlanePoint& p) {
  const PixelPoint pixel = ToPixel(p);
  const platform::PointF exact = ToExact(p);
  canvas_.LineTo(pixel.x, pixel.y, exact.x, exact.y);
}

// The ends are taken by value: a caller may pass elements of PointBuffer or SampleBuffer, which
// the sampling overwrites while it still reads the ends, and the central branch replaces them with
// their images.
void Graph3d::DrawSegment3D(TPoint3D p1, TPoint3D p2, std::uint8_t r, std::uint8_t g,
                            std::uint8_t b) {
  const platform::Rgb colour{r, g, b};
  if (Kind() == ProjectionKind::Sphere) {
    const int samples = SampleSphereSegment(p1, p2);
    // 21 samples give 20 chords.
    for (int k = 0; k + 1 < samples; ++k)
      DrawProjectedLine(PointBuffer[k], PointBuffer[k + 1], colour);
    return;
  }
  if (Kind() == ProjectionKind::Central) {
    p1 = CentralProject(p1);
    p2 = CentralProject(p2);
  }
  DrawProjectedLine(p1, p2, colour);
}

// The span is good only until the next call, which may refill polyline_; without the copy it
// refers to the caller's own array. A count above 801 is cut to the array's size.
std::span<const TPoint3D> Graph3d::PolylinePoints(const PointArray& points, std::uint16_t count) {
  const std::size_t n = std::min<std::size_t>(count, kBufferSize);
  // In sphere projection every segment refills PointBuffer and SampleBuffer,
  // which callers may pass as the points.
  if (Kind() == ProjectionKind::Sphere && (&points == &PointBuffer || &points == &SampleBuffer)) {
    polyline_.assign(points.begin(), points.begin() + n);
    return polyline_;
  }
  return {points.data(), n};
}

void Graph3d::DrawPolyline3D(const PointArray& points, std::uint16_t count, std::uint8_t r,
                             std::uint8_t g, std::uint8_t b) {
  const std::span<const TPoint3D> line = PolylinePoints(points, count);
  // Written as k + 1 < size because the size is unsigned: size - 1 would wrap round for an empty
  // line. No points or a single one draw nothing.
  for (std::size_t k = 0; k + 1 < line.size(); ++k) DrawSegment3D(line[k], line[k + 1], r, g, b);
}

// Projects as DrawSegment3D does but draws with the canvas pen, which keeps this colour
// afterwards; DrawVertexLabels takes its letters' colour from there.
void Graph3d::DrawCanvasSegment3D(TPoint3D p1, TPoint3D p2, std::uint8_t r, std::uint8_t g,
                                  std::uint8_t b) {
  const platform::Rgb colour{r, g, b};
  if (Kind() == ProjectionKind::Sphere) {
    const int samples = SampleSphereSegment(p1, p2);
    canvas_.SetPenColor(colour);
    CanvasMoveTo(ParallelProject(PointBuffer[0]));
    // The pen rests where the last chord ended, so each inner sample is projected only once.
    for (int k = 1; k < samples; ++k) CanvasLineTo(ParallelProject(PointBuffer[k]));
    return;
  }
  if (Kind() == ProjectionKind::Central) {
    p1 = CentralProject(p1);
    p2 = CentralProject(p2);
  }
  const PlanePoint a = ParallelProject(p1);
  const PlanePoint c = ParallelProject(p2);
  const PixelPoint from = ToPixel(a);
  const PixelPoint to = ToPixel(c);
  const platform::PointF exactFrom = ToExact(a), exactTo = ToExact(c);
  // The pen is touched only after both ends are projected, so a fault in projecting leaves its
  // colour and position as they were.
  canvas_.SetPenColor(colour);
  canvas_.MoveTo(from.x, from.y, exactFrom.x, exactFrom.y);
  canvas_.LineTo(to.x, to.y, exactTo.x,
                 exactTo.y);  // leaves out the end pixel, clipped to the image
}

void Graph3d::DrawBox(const BoxVertices& vertices, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  for (const auto& [start, end] : kBoxEdges)
    DrawCanvasSegment3D(vertices[start], vertices[end], r, g, b);
}

// Central and sphere projection first give an image point in space, which the image axes then map
// to the plane, the same chain as in segment drawing. Unlike that drawing, it leaves the sample
// buffers alone.
PlanePoint Graph3d::PictureOf(const TPoint3D& p) const {
  switch (Kind()) {
    case ProjectionKind::Sphere:
      return ParallelProject(SphereProject(p));
    case ProjectionKind::Central:
      return ParallelProject(CentralProject(p));
    default:
      return ParallelProject(p);
  }
}

void Graph3d::DrawVertexLabels(const BoxVertices& vertices) {
  static constexpr const char* kLetters[] = {"A", "B", "C", "D", "A'", "B'", "C'", "D'"};
  canvas_.SetFontColor(canvas_.PenColor());
  for (std::size_t k = 0; k < vertices.size(); ++k) {
    // The vertices count towards a tracked extent, the letters do not. A vertex at pixel (100, 80)
    // has its letter at (103, 65).
    const PixelPoint at = ToPixel(PictureOf(vertices[k]));
    canvas_.TextOut(at.x + kLabelOffsetX, at.y + kLabelOffsetY, kLetters[k]);
  }
}

void Graph3d::DrawAxes(std::span<const TPoint3D> points, platform::Rgb colour) {
  if (points.empty()) return;
  // Starting from 0 keeps the origin on every axis: points with x from 2 to 5 give 0 to 5. If the
  // largest span is 10, that axis runs from -1 to 6.
  double low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
  for (const TPoint3D& p : points) {
    const double c[3] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; ++k) {
      low[k] = std::min(low[k], c[k]);
      high[k] = std::max(high[k], c[k]);
    }
  }
  const double beyond =
      0.1 * std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
  static constexpr const char* kNames[] = {"x", "y", "z"};
  for (int k = 0; k < 3; ++k) {
    auto on = [k](double t) {
      TPoint3D p{0, 0, 0, 1};
      (k == 0 ? p.x : k == 1 ? p.y : p.z) = t;
      return p;
    };
    const double from = low[k] - beyond, to = high[k] + beyond;
    // Caught inside the loop, so a fault on one axis does not keep the others from being tried.
    try {
      DrawCanvasSegment3D(on(from), on(to), colour.r, colour.g, colour.b);
      // The arrowhead: two strokes back from the tip at 25 degrees to the
      // axis's picture there.
      const PlanePoint tip = PictureOf(on(to)), back = PictureOf(on(to - 0.01 * (to - from)));
      // The direction is taken in pixel coordinates, so the strokes keep their length and angle
      // whatever the world window's scales.
      const platform::PointF t = ToExact(tip), b = ToExact(back);
      const double dx = t.x - b.x, dy = t.y - b.y, length = std::hypot(dx, dy);
      const PixelPoint tipPixel = ToPixel(tip);
      // The length is 0 when the axis is seen end-on or all points lie at the origin; there is
      // then no direction to divide out, and only the letter is drawn.
      if (length > 0) {
        const double ux = dx / length, uy = dy / length;
        const double c = std::cos(0.436332313), s = std::sin(0.436332313);  // 25 degrees
        for (const double side : {1.0, -1.0}) {
          // The backward unit vector turned by 25 degrees to either side: for a tip at (100, 50)
          // and direction (1, 0) the strokes end near (92.75, 46.62) and (92.75, 53.38). These
          // ends bypass ToPixel and so do not widen the extent.
          const double ex = t.x - kArrowLength * (ux * c - side * uy * s);
          const double ey = t.y - kArrowLength * (uy * c + side * ux * s);
          canvas_.MoveTo(tipPixel.x, tipPixel.y, t.x, t.y);
          canvas_.LineTo(static_cast<int>(std::lround(ex)), static_cast<int>(std::lround(ey)), ex, ey);
        }
      }
      canvas_.SetFontColor(colour);
      canvas_.TextOut(tipPixel.x + kLabelOffsetX, tipPixel.y + kLabelOffsetY, kNames[k]);
    } catch (const platform::Fault&) {
      // An axis behind the centre of projection: left out.
    }
  }
}

}  // namespace view3d
