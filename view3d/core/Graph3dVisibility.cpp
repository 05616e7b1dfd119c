// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing with the hidden parts of lines dashed or left out: each segment's
// picture is cut where its hidden parts begin and end, along the very lines
// that the drawing with all lines draws, so that its seen parts stay where
// they were.

#include <algorithm>

#include "Graph3d.h"
#include "Visibility.h"
#include "platform/core/Fault.h"

namespace view3d {

namespace {
using L = long double;
using platform::Stored;
using platform::VisibilityMode;

PlanePoint Between(const PlanePoint& a, const PlanePoint& b, L s) {
  return {Stored(a.x + (L{b.x} - a.x) * s), Stored(a.y + (L{b.y} - a.y) * s)};
}
}  // namespace

std::vector<Graph3d::Piece> Graph3d::Pieces(const TPoint3D& p1, const TPoint3D& p2,
                                            const Intervals& hidden) {
  // A chord of the picture, from the picture of the segment's point at t0 to
  // that at t1; where between them the point at t is drawn.
  struct Chord {
    PlanePoint from, to;
    double t0, t1;
  };
  std::vector<Chord> chords;
  // The chord's fraction of the point at t: linear between the samples of a
  // sphere image; projective for a central picture, whose image of the point
  // at t lies at t d1 / ((1 - t) d0 + t d1) of the chord, d0 and d1 the ends'
  // distances from the plane through the centre parallel to the picture.
  L d0 = 1, d1 = 1;
  if (Kind() == ProjectionKind::Sphere) {
    const int samples = SampleSphereSegment(p1, p2);
    double t = 0;
    for (int k = 0; k + 1 < samples; ++k) {
      const double next = Stored(t + 0.05L);
      // The last sample lies a rounding beyond the segment's end.
      chords.push_back({ParallelProject(PointBuffer[k]), ParallelProject(PointBuffer[k + 1]), t,
                        std::min(next, 1.0)});
      t = next;
    }
  } else if (Kind() == ProjectionKind::Central) {
    const TPoint3D& c = center_;
    const TPoint3D& n = planeNormal_;
    d0 = (L{p1.x} - c.x) * n.x + (L{p1.y} - c.y) * n.y + (L{p1.z} - c.z) * n.z;
    d1 = (L{p2.x} - c.x) * n.x + (L{p2.y} - c.y) * n.y + (L{p2.z} - c.z) * n.z;
    chords.push_back(
        {ParallelProject(CentralProject(p1)), ParallelProject(CentralProject(p2)), 0, 1});
  } else {
    chords.push_back({ParallelProject(p1), ParallelProject(p2), 0, 1});
  }
  const bool sphere = Kind() == ProjectionKind::Sphere;
  auto at = [&](const Chord& chord, double t) -> PlanePoint {
    if (t <= chord.t0) return chord.from;
    if (t >= chord.t1) return chord.to;
    L s = (L{t} - chord.t0) / (L{chord.t1} - chord.t0);
    if (!sphere) {
      // A segment that crosses the plane of the centre has no picture
      // between its ends' pictures; its cuts stay on the chord.
      const L denominator = (1 - s) * d0 + s * d1;
      s = denominator == 0 ? s : std::clamp(s * d1 / denominator, L{0}, L{1});
    }
    return Between(chord.from, chord.to, s);
  };
  std::vector<Piece> pieces;
  for (const Chord& chord : chords)
    for (const Part& part : Parts(hidden, chord.t0, chord.t1))
      pieces.push_back({at(chord, part.from), at(chord, part.to), part.hidden});
  return pieces;
}

void Graph3d::DrawPolyline3D(const PointArray& points, std::uint16_t count, platform::Rgb colour,
                             std::span<const Intervals> hidden, VisibilityMode mode) {
  if (mode == VisibilityMode::AllLines)
    return DrawPolyline3D(points, count, colour.r, colour.g, colour.b);
  const std::span<const TPoint3D> copy = PolylinePoints(points, count);
  const int n = static_cast<int>(copy.size());
  platform::Dash dash{platform::kHiddenLineDashes, 0};
  bool hiddenBefore = false;  // the piece before was hidden: the dashes run on
  for (int k = 0; k + 1 < n; ++k) {
    const Intervals none;
    const Intervals& parts = static_cast<std::size_t>(k) < hidden.size() ? hidden[k] : none;
    // Most segments are seen or hidden whole.
    if (parts.empty()) {
      DrawSegment3D(copy[k], copy[k + 1], colour.r, colour.g, colour.b);
      hiddenBefore = false;
      continue;
    }
    if (mode == VisibilityMode::HiddenRemoved && Length(parts) == 1) {
      hiddenBefore = true;
      continue;
    }
    for (const Piece& piece : Pieces(copy[k], copy[k + 1], parts)) {
      const PixelPoint from = ToPixel(piece.from), to = ToPixel(piece.to);
      const platform::PointF exactFrom = ToExact(piece.from), exactTo = ToExact(piece.to);
      if (!piece.hidden) {
        view3d::DrawPixelLine(bitmap_, record_, from, to, exactFrom, exactTo, colour);
      } else if (mode == VisibilityMode::HiddenDashed) {
        if (!hiddenBefore) dash.phase = 0;
        DrawDashedPixelLine(bitmap_, record_, from, to, exactFrom, exactTo, colour, dash);
      }
      hiddenBefore = piece.hidden;
    }
  }
}

void Graph3d::DrawBox(const BoxVertices& vertices, platform::Rgb colour, VisibilityMode mode) {
  if (mode == VisibilityMode::AllLines) return DrawBox(vertices, colour.r, colour.g, colour.b);
  DrawBox(vertices, colour, mode, EyeOf(*this));
}

void Graph3d::DrawBox(const BoxVertices& vertices, platform::Rgb colour, VisibilityMode mode,
                      const Eye& eye) {
  if (mode == VisibilityMode::AllLines) return DrawBox(vertices, colour.r, colour.g, colour.b);
  const std::array<Intervals, 12> hidden = HiddenBoxEdges(vertices, eye);
  canvas_.SetPenColor(colour);
  for (std::size_t k = 0; k < kBoxEdges.size(); ++k) {
    // Each edge is one run of the pen; a hidden stretch starts the dashes afresh.
    bool penThere = false, dashed = false;
    for (const Piece& piece :
         Pieces(vertices[kBoxEdges[k][0]], vertices[kBoxEdges[k][1]], hidden[k])) {
      if (piece.hidden && mode == VisibilityMode::HiddenRemoved) {
        penThere = false;
        continue;
      }
      if (!penThere || piece.hidden != dashed) {
        dashed = piece.hidden;
        canvas_.SetDashPattern(dashed ? platform::kHiddenLineDashes : platform::kSolidLine);
      }
      if (!penThere) CanvasMoveTo(piece.from);
      CanvasLineTo(piece.to);
      penThere = true;
    }
  }
  canvas_.SetDashPattern(platform::kSolidLine);
}

}  // namespace view3d
