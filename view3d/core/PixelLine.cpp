// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PixelLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace view3d {

namespace {
bool Inside(const platform::Bitmap& bitmap, PixelPoint p) {
  return p.x >= 0 && p.x < bitmap.Width() && p.y >= 0 && p.y < bitmap.Height();
}

// Walks the raster line from p1 to p2 (both inside the image) in the order
// of the rasteriser, calling set(scanLine, column, row) for each pixel.
template <class Set>
void WalkPixelLine(platform::Bitmap& bitmap, PixelPoint p1, PixelPoint p2, Set&& set) {
  int dx = p2.x - p1.x;
  if (dx < 0) {
    std::swap(p1, p2);
    dx = -dx;
  }
  const int x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
  const int dy = y2 - y1;
  int cx = x1, cy = y1;
  std::uint8_t* row = bitmap.ScanLine(cy);
  auto setAt = [&](int c, int r) { set(bitmap.ScanLine(r), c, r); };
  set(row, cx, cy);
  if (dx == 0 && dy > 0) {  // 1: vertical, downwards
    for (int r = y1 + 1; r <= y2; ++r) setAt(x1, r);
  } else if (dx == 0) {  // 2: vertical, upwards, or a single point
    for (int r = y1 - 1; r >= y2; --r) setAt(x1, r);
  } else if (dy == 0) {  // 9: horizontal, one row
    for (int c = x1 + 1; c <= x2; ++c) set(row, c, y1);
  } else if (dy == dx) {  // 3: diagonal, downwards
    for (int c = x1 + 1; c <= x2; ++c) setAt(c, ++cy);
  } else if (dy == -dx) {  // 4: diagonal, upwards
    for (int c = x1 + 1; c <= x2; ++c) setAt(c, --cy);
  } else if (dy > 0 && dy > dx) {  // 5: steep, downwards
    int e = 2 * dx - dy;
    while (cy < y2) {
      ++cy;
      if (e > 0) {
        ++cx;
        e += 2 * (dx - dy);
      } else {
        e += 2 * dx;
      }
      setAt(cx, cy);
    }
  } else if (dy > 0) {  // 6: shallow, downwards; the row is fetched when it changes
    int e = 2 * dy - dx;
    while (cx < x2) {
      ++cx;
      if (e > 0) {
        row = bitmap.ScanLine(++cy);
        e += 2 * (dy - dx);
      } else {
        e += 2 * dy;
      }
      set(row, cx, cy);
    }
  } else if (-dy > dx) {  // 7: steep, upwards
    int e = -2 * dx - dy;
    while (cy > y2) {
      --cy;
      if (e >= 0) {
        e -= 2 * dx;
      } else {
        ++cx;
        e += 2 * (-dx - dy);
      }
      setAt(cx, cy);
    }
  } else {  // 8: shallow, upwards
    int e = -2 * dy - dx;
    while (cx < x2) {
      ++cx;
      if (e > 0) {
        row = bitmap.ScanLine(--cy);
        e += 2 * (-dy - dx);
      } else {
        e -= 2 * dy;
      }
      set(row, cx, cy);
    }
  }
}

void SetBytes(std::uint8_t* row, int column, platform::Rgb colour) {
  std::uint8_t* p = row + 3 * column;
  p[0] = colour.b;
  p[1] = colour.g;
  p[2] = colour.r;
}

}  // namespace

void DrawPixelLine(platform::Bitmap& bitmap, PixelPoint p1, PixelPoint p2, platform::Rgb colour) {
  if (!Inside(bitmap, p1) || !Inside(bitmap, p2)) return;
  WalkPixelLine(bitmap, p1, p2,
                [colour](std::uint8_t* line, int column, int) { SetBytes(line, column, colour); });
}

void DrawPixelLine(platform::Bitmap& bitmap, platform::DrawingRecord& record, PixelPoint p1,
                   PixelPoint p2, platform::PointF exact1, platform::PointF exact2,
                   platform::Rgb colour) {
  if (!Inside(bitmap, p1) || !Inside(bitmap, p2)) return;
  record.Line(exact1, exact2, {p1.x, p1.y}, {p2.x, p2.y}, colour, 1, platform::PenMode::Copy, true);
  DrawPixelLine(bitmap, p1, p2, colour);
}

namespace {

// The k-th of the n + 1 pixels from p1 lies at k/n of the line's length (the
// end pixel at the whole length, exactly, so that the next segment of a
// polyline, which begins there, finds the same place in the pattern).
void DrawDashed(platform::Bitmap& bitmap, PixelPoint p1, PixelPoint p2, double length,
                platform::Rgb colour, platform::Dash& dash) {
  const platform::Dash start = dash;
  dash.Advance(length);
  if (!Inside(bitmap, p1) || !Inside(bitmap, p2)) return;
  const int n = std::max(std::abs(p2.x - p1.x), std::abs(p2.y - p1.y));
  const bool xMajor = std::abs(p2.x - p1.x) >= std::abs(p2.y - p1.y);
  WalkPixelLine(bitmap, p1, p2, [&](std::uint8_t* line, int column, int row) {
    // One step along the longer axis per pixel.
    const int fromP1 = xMajor ? std::abs(column - p1.x) : std::abs(row - p1.y);
    const double along =
        fromP1 == n ? length : length * static_cast<double>(fromP1) / static_cast<double>(n);
    if (start.SetAt(along)) SetBytes(line, column, colour);
  });
}

}  // namespace

void DrawDashedPixelLine(platform::Bitmap& bitmap, PixelPoint p1, PixelPoint p2,
                         platform::Rgb colour, platform::Dash& dash) {
  DrawDashed(bitmap, p1, p2,
             std::hypot(static_cast<double>(p2.x) - p1.x, static_cast<double>(p2.y) - p1.y), colour,
             dash);
}

void DrawDashedPixelLine(platform::Bitmap& bitmap, platform::DrawingRecord& record, PixelPoint p1,
                         PixelPoint p2, platform::PointF exact1, platform::PointF exact2,
                         platform::Rgb colour, platform::Dash& dash) {
  if (Inside(bitmap, p1) && Inside(bitmap, p2))
    record.Line(exact1, exact2, {p1.x, p1.y}, {p2.x, p2.y}, colour, 1, platform::PenMode::Copy,
                true, dash);
  DrawDashed(bitmap, p1, p2, std::hypot(exact2.x - exact1.x, exact2.y - exact1.y), colour, dash);
}

}  // namespace view3d
