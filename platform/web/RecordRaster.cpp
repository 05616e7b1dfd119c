// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/RecordRaster.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace platform {
namespace {

// Paints a drawing record's fills, texts and lines into a bitmap at a given scale. RasterRecord
// gives WalkRecord a Painter; the Walker there joins consecutive lines of one style into polylines
// and hands the shapes on in the record's order, so later items cover earlier ones. The Painter
// turns them into device pixels through Raster, which fills convex polygons and widens a box
// around what it set. That box is what the caller gets back.
struct P {
  double x = 0, y = 0;
  friend bool operator==(const P&, const P&) = default;
};
P operator+(P a, P b) {
  return {a.x + b.x, a.y + b.y};
}
P operator-(P a, P b) {
  return {a.x - b.x, a.y - b.y};
}
P operator*(P a, double k) {
  return {a.x * k, a.y * k};
}

// The first pixel whose centre lies at or after the edge t.
int FirstCentre(double t) {
  // Pixel 10 has its centre at 10.5, so an edge at 10.5 gives 10 and one at 10.6 gives 11. The
  // same rule serves for starts and for exclusive ends, so shapes that share an edge neither
  // overlap nor leave a gap.
  return static_cast<int>(std::ceil(t - 0.5));
}

// Works in device pixels; scale_ is needed only for dash lengths, which are in picture pixels.
class Raster {
 public:
  Raster(Bitmap& out, double scale) : out_(out), scale_(scale) {}

  // Sets the pixels whose centres lie inside the convex polygon.
  void FillConvex(std::initializer_list<P> corners, Rgb colour) {
    double top = corners.begin()->y, bottom = top;
    for (const P& c : corners) {
      top = std::min(top, c.y);
      bottom = std::max(bottom, c.y);
    }
    // Rows and columns are clipped to the bitmap, so a polygon may reach outside it.
    const int firstRow = std::max(0, FirstCentre(top));
    const int endRow = std::min(out_.Height(), FirstCentre(bottom));
    const P* begin = corners.begin();
    const std::size_t n = corners.size();
    for (int row = firstRow; row < endRow; ++row) {
      const double y = row + 0.5;
      double left = 1e300, right = -1e300;
      for (std::size_t i = 0; i < n; ++i) {
        const P a = begin[i], b = begin[(i + 1) % n];
        // Each edge includes its upper end and excludes its lower one, so a corner exactly on the
        // row's centre line is not counted twice along one side. A level edge never passes, which
        // keeps the division below from dividing by zero.
        if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y)) {
          const double x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
      // With no edge crossed, left is still above right and the row is skipped.
      if (!(left < right)) continue;
      const int from = std::max(0, FirstCentre(left));
      const int to = std::min(out_.Width(), FirstCentre(right));
      // A sliver may cover no centre: from 3.6 to 4.4 both bounds come out as 4, and nothing is
      // set or marked.
      if (from < to) Touch({from, row, to, row + 1});
      std::uint8_t* p = out_.ScanLine(row) + 3 * static_cast<std::ptrdiff_t>(from);
      for (int column = from; column < to; ++column, p += 3) {
        p[0] = colour.b;
        p[1] = colour.g;
        p[2] = colour.r;
      }
    }
  }

  // Widens the box of the pixels set by the box.
  void Touch(const PixelBox& box) {
    // An empty box must be replaced, not joined, or its coordinates would stretch the result.
    if (changed_.Empty()) {
      changed_ = box;
      return;
    }
    changed_ = {std::min(changed_.left, box.left), std::min(changed_.top, box.top),
                std::max(changed_.right, box.right), std::max(changed_.bottom, box.bottom)};
  }
  const PixelBox& Changed() const { return changed_; }

  void FillRect(double x, double y, double w, double h, Rgb colour) {
    FillConvex({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, colour);
  }

  // A polyline of pen width w: bevel joins, square or flat ends.
  void Polyline(const std::vector<P>& points, double w, bool square, Rgb colour) {
    const double half = w / 2;
    for (std::size_t i = 1; i < points.size(); ++i) {
      const P a = points[i - 1], b = points[i];
      const P d = b - a;
      const double length = std::hypot(d.x, d.y);
      // A segment without length has no direction, and dividing by its length would fail.
      if (length == 0) continue;
      const P u = d * (1 / length);
      // The normal is half the pen wide, so adding and subtracting it gives the two sides of the
      // stroke.
      const P n{-u.y * half, u.x * half};
      // Square ends reach half the width further, at the polyline's two ends only: with width 4, a
      // line from 10 to 20 covers 8 to 22.
      const P back = square && i == 1 ? u * half : P{};
      const P on = square && i + 1 == points.size() ? u * half : P{};
      FillConvex({a - back + n, b + on + n, b + on - n, a - back - n}, colour);
      if (i + 1 < points.size()) {
        const P e = points[i + 1] - b;
        const double next = std::hypot(e.x, e.y);
        if (next == 0) continue;
        const P m{-e.y / next * half, e.x / next * half};
        // A triangle on both sides of the joint fills the notch whichever way the line turns, so
        // the direction need not be worked out.
        FillConvex({b, b + n, b + m}, colour);
        FillConvex({b, b - n, b - m}, colour);
      }
    }
  }

  // The pieces of the polyline (in device pixels, scale_ of them to a
  // picture pixel) that lie on the dashes, each a polyline with flat ends.
  void Dashes(const std::vector<P>& points, const Dash& dash, double w, Rgb colour) {
    // The two lengths must not both be 0, or the loop below would not advance; the Painter sends
    // solid patterns to Polyline instead.
    const int on = dash.pattern.on, off = dash.pattern.off;
    const double period = dash.pattern.Period();
    bool onDash = dash.SetAt(0);
    // The distance from the start at which the pattern next switches. With 6 on, 3 off and a
    // period of 9, phase 2 leaves 4 of the dash, and phase 7 leaves 2 of the gap.
    double next = onDash ? on - std::fmod(dash.phase, period) : period - std::fmod(dash.phase, period);
    double along = 0;
    std::vector<P> piece;
    if (onDash) piece.push_back(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) {
      const P a = points[i - 1], b = points[i];
      const double length = std::hypot(b.x - a.x, b.y - a.y) / scale_;
      const double end = along + length;
      for (; next < end; onDash = !onDash) {
        piece.push_back(a + (b - a) * ((next - along) / length));
        if (onDash) {
          Polyline(piece, w, false, colour);
          piece.clear();
          next += off;
        } else {
          next += on;
        }
      }
      // A dash that runs past a corner keeps the corner as a point, so Polyline bevels it.
      if (onDash) piece.push_back(b);
      along = end;
    }
    // A dash cut off by the end of the line is still painted; a single point has no length to
    // paint.
    if (piece.size() >= 2) Polyline(piece, w, false, colour);
  }

 private:
  Bitmap& out_;
  double scale_;
  PixelBox changed_;
};

// Leaves out the dash phase, which differs from line to line along one pattern; Continues checks
// that.
bool SameStyle(const DrawingItem& a, const DrawingItem& b) {
  return a.colour == b.colour && a.width == b.width && a.endPixel == b.endPixel &&
         a.dash.pattern == b.dash.pattern;
}

// Whether a line dashed from `phase` on continues a polyline whose pattern
// has reached `reached` (equal but for rounding, also across the period's end).
bool Continues(const Dash& reached, double phase) {
  if (reached.Solid()) return true;
  // With a period of 9, phases 8.9999999 and 0 are 8.9999999 apart, but 9 less that is within
  // kNear, so they count as the same place.
  const double apart = std::abs(reached.phase - phase);
  constexpr double kNear = 1e-6;  // pixels
  return apart < kNear || reached.pattern.Period() - apart < kNear;
}

// Gathers consecutive lines of one style into polylines.
class Walker {
 public:
  Walker(double scale, RecordShapes& shapes) : scale_(scale), shapes_(shapes) {}

  void Item(const DrawingItem& item) {
    switch (item.kind) {
      case ItemKind::Fill:
        // Lines gathered so far came earlier in the record, so they must be painted before this
        // shape.
        Flush();
        shapes_.Fill(item);
        break;
      case ItemKind::Text:
        Flush();
        shapes_.Text(item);
        break;
      case ItemKind::Line:
        Line(item);
        break;
    }
  }

  void Flush() {
    // A null style_ means that nothing is being gathered, so a second call does nothing.
    if (style_ == nullptr) return;
    shapes_.Polyline(*style_, points_);
    points_.clear();
    style_ = nullptr;
  }

 private:
  // A line's coordinates name pixels, and the half moves them to the centres: 10 at scale 3
  // becomes 31.5. Fills skip this, as their coordinates are edges.
  PointF Place(PointF p) const { return {(p.x + 0.5) * scale_, (p.y + 0.5) * scale_}; }

  void Line(const DrawingItem& item) {
    const PointF from = Place(item.from), to = Place(item.to);
    // Exact comparison works because equal picture points go through the same arithmetic. A line
    // from a point to itself is not appended; it starts a polyline of its own, which the Painter
    // can tell by its two equal points.
    if (style_ != nullptr && SameStyle(*style_, item) && points_.back() == from && from != to &&
        Continues(reached_, item.dash.phase)) {
      points_.push_back(to);
      Reach(item);
      return;
    }
    Flush();
    // Points at the item in the record, so the record must not change during the walk.
    style_ = &item;
    points_ = {from, to};
    reached_ = item.dash;
    Reach(item);
  }

  // The pattern moves on along the line as the canvas and the raster line move it.
  void Reach(const DrawingItem& item) {
    // Measured before scaling, since dash lengths are in picture pixels.
    reached_.Advance(std::hypot(item.to.x - item.from.x, item.to.y - item.from.y));
  }

  double scale_;
  RecordShapes& shapes_;
  const DrawingItem* style_ = nullptr;  // the style of the polyline being gathered
  Dash reached_;                        // its dashes' phase at its last point
  std::vector<PointF> points_;
};

// The shapes set into the bitmap's pixels.
class Painter : public RecordShapes {
 public:
  Painter(Bitmap& out, double scale, const ScaledTextRenderer& text)
      : out_(out), raster_(out, scale), scale_(scale), text_(text) {}

  void Fill(const DrawingItem& item) override {
    raster_.FillRect(item.from.x * scale_, item.from.y * scale_,
                     (item.to.x - item.from.x) * scale_, (item.to.y - item.from.y) * scale_,
                     item.colour);
  }

  void Text(const DrawingItem& item) override {
    // The extent of the drawn text is not known here, so the whole bitmap is marked as changed.
    raster_.Touch({0, 0, out_.Width(), out_.Height()});
    if (text_)
      text_(out_, static_cast<int>(std::lround(item.from.x * scale_)),
            static_cast<int>(std::lround(item.from.y * scale_)), item.text, item.colour,
            item.background, scale_);
  }

  void Polyline(const DrawingItem& style, const std::vector<PointF>& exact) override {
    std::vector<P> points;
    points.reserve(exact.size());
    for (const PointF& p : exact) points.push_back({p.x, p.y});
    const Dash& dash = style.dash;
    // A pen narrower than a device pixel (a picture shown smaller than at
    // actual size) still sets one pixel across: thinner, its line would
    // pass between pixel centres and break into dots.
    const double w = style.width > 0 ? std::max(style.width * scale_, 1.0) : 0;
    if (points.size() == 2 && points[0] == points[1]) {
      // A raster line of one pixel: its square, unless it falls in a gap.
      if (style.endPixel && dash.SetAt(0))
        raster_.FillRect(points[0].x - w / 2, points[0].y - w / 2, w, w, style.colour);
    } else if (!dash.Solid()) {
      raster_.Dashes(points, dash, w, style.colour);
    } else {
      raster_.Polyline(points, w, style.endPixel, style.colour);
    }
  }

  const PixelBox& Changed() const { return raster_.Changed(); }

 private:
  Bitmap& out_;
  Raster raster_;
  double scale_;
  // A reference, so the renderer passed to RasterRecord must live until the painting is done.
  const ScaledTextRenderer& text_;
};

}  // namespace

void WalkRecord(const DrawingRecord& record, double scale, RecordShapes& shapes,
                std::size_t first) {
  // Starting at a later item begins a fresh polyline with that item's own dash phase, even where
  // it continues a line painted before.
  Walker walk(scale, shapes);
  const auto& items = record.Items();
  for (std::size_t i = first; i < items.size(); ++i)
    if (!items[i].erased) walk.Item(items[i]);
  // The last polyline has no item after it to push it out.
  walk.Flush();
}

PixelBox RasterRecord(const DrawingRecord& record, double scale, Bitmap& out,
                      const ScaledTextRenderer& text, std::size_t first) {
  // The bitmap is painted over, not cleared, which is what lets a caller add only the new items.
  Painter paint(out, scale, text);
  WalkRecord(record, scale, paint, first);
  return paint.Changed();
}

}  // namespace platform
