// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What one curve of a net left in a drawing record, matched to the segments
// of the polyline it was drawn from, and checked against which parts of each
// segment are hidden: for the pictures drawn with hidden lines dashed or
// removed. Parameters run along a segment's picture, 0 at its first point.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/DrawingRecord.h"

namespace test_support {

// A part of a segment's picture, from..to, hidden or seen.
struct Stretch {
  double from = 0, to = 0;
};

struct CurveLine {
  double from = 0, to = 0;  // along the segment's picture
  bool dashed = false;
};

// The lines of the record's items from item `first` on, each given to the segment of
// the polyline `picture` (the exact pixel points of the curve's vertices)
// that holds it; the segments are taken in order. Lines that lie on no
// segment after the last one matched are counted in `stray`.
struct CurveLines {
  std::vector<std::vector<CurveLine>> segments;
  int stray = 0;
};

inline CurveLines LinesOfCurve(const std::vector<platform::DrawingItem>& items, std::size_t first,
                               const std::vector<platform::PointF>& picture) {
  CurveLines lines;
  lines.segments.resize(picture.size() > 0 ? picture.size() - 1 : 0);
  // Where p lies along the segment k, or a negative number when off it.
  auto along = [&picture](std::size_t k, platform::PointF p) {
    const platform::PointF a = picture[k], b = picture[k + 1];
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    if (length2 < 1e-18) return -1.0;
    const double s = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
    const double off = std::abs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::sqrt(length2);
    return off < 1e-6 && s > -1e-9 && s < 1 + 1e-9 ? std::clamp(s, 0.0, 1.0) : -1.0;
  };
  std::size_t k = 0;
  for (std::size_t i = first; i < items.size(); ++i) {
    const platform::DrawingItem& item = items[i];
    if (item.kind != platform::ItemKind::Line || item.erased) continue;
    std::size_t found = k;
    while (found < lines.segments.size() &&
           (along(found, item.from) < 0 || along(found, item.to) < 0))
      ++found;
    if (found == lines.segments.size()) {
      ++lines.stray;
      continue;
    }
    k = found;
    lines.segments[k].push_back({along(k, item.from), along(k, item.to), !item.dash.Solid()});
  }
  return lines;
}

// Checks one segment's lines against its hidden stretches: with hidden lines
// dashed the lines cover the segment, dashed exactly where it is hidden; with
// them removed they cover what is seen, solid. A line that ends within
// `margin` of a stretch's border is judged by the side its middle is on, and
// a middle within `margin` of a border is not judged. `whole`: both ends of
// the segment lie in the picture, so it is drawn whole (else only its lines'
// kinds are checked). Returns the failures, in words.
inline std::vector<std::string> CheckSegment(const std::vector<CurveLine>& lines,
                                             const std::vector<Stretch>& hidden, bool removed,
                                             bool whole, double margin) {
  std::vector<std::string> failures;
  auto isHidden = [&hidden](double s) {
    for (const Stretch& h : hidden)
      if (h.from < s && s < h.to) return true;
    return false;
  };
  auto nearBorder = [&hidden, margin](double s) {
    for (const Stretch& h : hidden)
      if (std::abs(s - h.from) < margin || std::abs(s - h.to) < margin) return true;
    return false;
  };
  double covered = 0;
  for (const CurveLine& line : lines) {
    covered += std::abs(line.to - line.from);
    const double middle = (line.from + line.to) / 2;
    if (nearBorder(middle)) continue;
    if (removed && (line.dashed || isHidden(middle)))
      failures.push_back("a hidden line drawn at " + std::to_string(middle));
    if (!removed && line.dashed != isHidden(middle))
      failures.push_back(std::string(line.dashed ? "dashed" : "solid") + " line at " +
                         std::to_string(middle));
  }
  if (whole) {
    double seen = 1;
    for (const Stretch& h : hidden) seen -= h.to - h.from;
    const double expected = removed ? seen : 1;
    if (std::abs(covered - expected) > 1e-6)
      failures.push_back("lines cover " + std::to_string(covered) + " instead of " +
                         std::to_string(expected));
  }
  return failures;
}

}  // namespace test_support
