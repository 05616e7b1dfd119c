// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas side of the 2-D view window: background, world lines and the
// coordinate axes with ticks, integer labels and the power-of-ten factor.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "Graph2d.h"
#include "view2d/core/AxisScale.h"

namespace view2d {

namespace {

// Tick and label positions are pixel positions plus small offsets. Far
// outside the image they are held at a distance that is just as invisible
// and leaves the text renderer room for its own arithmetic.
constexpr std::int64_t kFarOutside = 1 << 20;
int Clamp(std::int64_t v) {
  return static_cast<int>(std::clamp(v, -kFarOutside, kFarOutside));
}

// More ticks than the axis has pixels cannot be told apart; a sane window
// has at most about 32, an axis spanning far more than 1e31 world units
// would have astronomically many at h = 1e30. The loop ends after this many.
int MaxTicks(int pixels) {
  return std::max(pixels, 0) + 32;
}

// Calls tick(k) for the first tick index and then for each next one while
// (k + 1) h <= to: the last multiple of h inside the window gets no tick.
template <class Tick>
void ForEachTick(double from, double to, double h, int maxTicks, Tick tick) {
  const std::optional<std::int64_t> first = FirstTickIndex(from, h);
  if (!first) return;
  std::int64_t k = *first;
  for (int n = 0; n < maxTicks; ++n) {
    tick(k);
    ++k;
    if (!TickContinues(k, h, to)) break;
  }
}

}  // namespace

void Graph2d::FillBackground(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  canvas_.SetPenColor({r, g, b});
  canvas_.SetBrushColor({r, g, b});
  canvas_.Rectangle(0, 0, bitmap_.Width(), bitmap_.Height());
}

void Graph2d::DrawWorldLine(TPoint2D p, TPoint2D q, std::uint8_t r, std::uint8_t g,
                            std::uint8_t b) {
  canvas_.SetPenColor({r, g, b});
  const PixelPoint from = ToPixel(p);
  const PixelPoint to = ToPixel(q);
  const platform::PointF exactFrom = ToExact(p), exactTo = ToExact(q);
  canvas_.MoveTo(from.x, from.y, exactFrom.x, exactFrom.y);
  canvas_.LineTo(to.x, to.y, exactTo.x, exactTo.y);
}

void Graph2d::CanvasLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  canvas_.MoveTo(Clamp(x1), Clamp(y1));
  canvas_.LineTo(Clamp(x2), Clamp(y2));
}

void Graph2d::CanvasText(std::int64_t x, std::int64_t y, const char* text) {
  canvas_.TextOut(Clamp(x), Clamp(y), text);
}

void Graph2d::CanvasNumber(std::int64_t x, std::int64_t y, std::int64_t value) {
  char text[24];
  const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
  *end = '\0';
  CanvasText(x, y, text);
}

void Graph2d::DrawAxisX(double x1, double x2, double y0, std::uint8_t r, std::uint8_t g,
                        std::uint8_t b) {
  DrawWorldLine({x1, y0, 1}, {x2, y0, 1}, r, g, b);
  canvas_.SetFontColor({r, g, b});
  canvas_.SetPenColor({r, g, b});
  const AxisUnit unit = AxisUnitOf(x1, x2);
  ForEachTick(x1, x2, unit.h, MaxTicks(bitmap_.Width()), [&](std::int64_t k) {
    const std::int64_t px = ToPixelX(platform::Stored(static_cast<long double>(k) * unit.h));
    const std::int64_t py = ToPixelY(y0);
    CanvasLine(px, py - 3, px, py + 3);
    CanvasNumber(px + 3, py + 5, k);
  });
  const std::int64_t right = ToPixelX(x2);
  const std::int64_t row = ToPixelY(y0);
  CanvasText(right - 40, row + 5, "*10");
  CanvasNumber(right - 20, row + 1, unit.e);
}

void Graph2d::DrawAxisY(double y1, double y2, double x0, std::uint8_t r, std::uint8_t g,
                        std::uint8_t b) {
  DrawWorldLine({x0, y1, 1}, {x0, y2, 1}, r, g, b);
  canvas_.SetFontColor({r, g, b});
  canvas_.SetPenColor({r, g, b});
  const AxisUnit unit = AxisUnitOf(y1, y2);
  ForEachTick(y1, y2, unit.h, MaxTicks(bitmap_.Height()), [&](std::int64_t k) {
    const std::int64_t px = ToPixelX(x0);
    const std::int64_t py = ToPixelY(platform::Stored(static_cast<long double>(k) * unit.h));
    CanvasLine(px - 3, py, px + 3, py);
    CanvasNumber(px - 25, py - 15, k);
  });
  const std::int64_t column = ToPixelX(x0);
  const std::int64_t top = ToPixelY(y2);
  CanvasText(column + 5, top + 10, "    ");  // clears the place of the factor
  CanvasText(column + 5, top + 10, "*10");
  CanvasNumber(column + 25, top + 3, unit.e);
}

void Graph2d::DrawLabel(TPoint2D p, std::string_view text, platform::Rgb colour) {
  const PixelPoint at = ToPixel(p);
  canvas_.SetFontColor(colour);
  CanvasText(static_cast<std::int64_t>(at.x) + kLabelOffsetX,
             static_cast<std::int64_t>(at.y) + kLabelOffsetY, std::string(text).c_str());
}

TPoint2D Graph2d::DrawArc(TPoint2D centre, TPoint2D from, double angle, platform::Rgb colour) {
  const double dx = from.x - centre.x, dy = from.y - centre.y;
  auto at = [&](int k) {
    const double t = angle * k / kArcSegments;
    return TPoint2D{centre.x + dx * std::cos(t) - dy * std::sin(t),
                    centre.y + dx * std::sin(t) + dy * std::cos(t), 1};
  };
  for (int k = 0; k < kArcSegments; ++k)
    DrawSegment2D(at(k), at(k + 1), colour.r, colour.g, colour.b);
  return at(kArcSegments / 2);
}

}  // namespace view2d
