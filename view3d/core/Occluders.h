// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which parts of a segment triangles hide from an eye. A point is hidden
// where a triangle lies strictly between it and the eye, more than a depth
// tolerance in front of it along the line of sight; so a triangle never hides
// a segment that lies in it or runs along its edge, whatever the rounding.
// The triangles are closed, and a little more (10^-12 of a triangle's size
// beyond its sides still counts): a sight line through the side that two of
// them share is stopped whatever the rounding, so no gap opens along the
// diagonal of a box's face.
//
// The test is exact for each segment and triangle: the points that a triangle
// hides make a convex region (the cone or prism of sight lines through the
// triangle, beyond the triangle's plane), bounded by four planes, and the
// segment meets it in one interval, found from the four planes' values at the
// segment's ends. A grid over the picture keeps the triangles tested against
// a segment to those whose picture meets the segment's picture and which come
// nearer to the eye than the segment's farthest point.

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "view3d/core/Eye.h"
#include "view3d/core/Point3D.h"

namespace view3d {

struct Triangle {
  TPoint3D a, b, c;
};

// A part p0 + t (p1 - p0), from < t < to, of a segment from p0 to p1.
struct Interval {
  double from = 0, to = 0;
  friend bool operator==(const Interval&, const Interval&) = default;
};
using Intervals = std::vector<Interval>;

// The parts sorted, overlapping ones and those closer than kJoinGap joined
// into one, and pieces shorter than kJoinGap dropped: neither is more than
// the rounding of the tests, and a segment's hidden part that runs on from
// one triangle into its neighbour must stay one part.
inline constexpr double kJoinGap = 1e-9;
Intervals Joined(Intervals parts);
// The measure of the parts, 0 to 1.
double Length(const Intervals& parts);
// Whether t lies in one of the parts.
bool Contains(const Intervals& parts, double t);

class PictureGrid;
struct PlaneBox;
namespace sight {
struct PairPlanes;
}

class Occluders {
 public:
  // depthTolerance: how far (world units, along the line of sight) a triangle
  // must lie in front of a point to hide it. With a point eye the distance is
  // taken at the middle of each segment.
  Occluders(std::span<const Triangle> triangles, const Eye& eye, double depthTolerance);
  ~Occluders();
  Occluders(const Occluders&) = delete;
  Occluders& operator=(const Occluders&) = delete;

  // The hidden parts of the segment from p0 to p1, joined. The triangles
  // numbered in except (their places in the list given) are left out: a
  // surface's curve is never hidden by the cells it runs along.
  Intervals Hidden(const TPoint3D& p0, const TPoint3D& p1,
                   std::span<const int> except = {}) const;
  // The same, testing every triangle without the grid (for checking the grid).
  Intervals HiddenByEvery(const TPoint3D& p0, const TPoint3D& p1,
                          std::span<const int> except = {}) const;
  // How many triangles can hide anything (not degenerate, not seen edge-on).
  int Count() const;

 private:
  struct Occluder;
  // The depth test in doubles, to turn most triangles away cheaply: the
  // normal, normal . A, normal . eye, and the sum of the normal's magnitudes.
  using Quick = std::array<double, 6>;
  struct Segment;
  Segment Prepare(const TPoint3D& p0, const TPoint3D& p1) const;
  bool PairPlace(std::span<const TPoint3D* const> points, bool segment, double depthMargin,
                 PlaneBox& box, double& depth) const;
  void Collect(Segment& s, int occluder, Intervals& parts) const;
  const Occluder& Exact(int occluder) const;
  long double ExactSlack(Segment& s) const;
  bool Excepted(int occluder, std::span<const int> except) const;

  Eye eye_;
  double tolerance_;
  std::vector<Occluder> occluders_;
  // The tests in pairs (for moderate coordinates where long double is
  // binary128), with each occluder's triangle for long double's test.
  bool pairs_ = false;
  std::vector<sight::PairPlanes> pairPlanes_;
  std::vector<Triangle> kept_;
  // Their planes in long double, made when first asked for (not for use by
  // several threads at once).
  mutable std::vector<std::unique_ptr<Occluder>> exact_;
  std::vector<Quick> quick_;
  std::vector<int> source_;  // each occluder's place in the triangles given
  // The picture: a point X maps to (u . (X - o), v . (X - o)), divided by
  // w . (X - o) for a point eye o; triangles not wholly in front of the eye
  // (a point eye) are tested against every segment.
  long double u_[3] = {}, v_[3] = {}, w_[3] = {};
  double frame_[3][3] = {};  // u, v and w rounded to doubles
  std::vector<int> everywhere_;
  std::vector<int> gridded_;     // the occluder of each box of the grid
  std::vector<double> nearest_;  // and its depth nearest to the eye, with a margin
  std::unique_ptr<PictureGrid> grid_;
};

}  // namespace view3d
