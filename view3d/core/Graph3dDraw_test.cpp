// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing of projected segments, polylines, canvas segments and boxes.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/support/PaintedPixels.h"
#include "tests/support/TextRecorder.h"
#include "view3d/core/Graph3d.h"
#include "tests/support/Colours.h"

namespace view3d {
namespace {

using platform::FaultKind;
using test::Painted;

using test_support::kRed;

// The PerspectiveCuboid defaults: a cube of edge 5 at the origin.
constexpr BoxVertices kDefaultCube{{{0, 0, 0, 1},
                             {5, 0, 0, 1},
                             {5, 5, 0, 1},
                             {0, 5, 0, 1},
                             {0, 0, 5, 1},
                             {5, 0, 5, 1},
                             {5, 5, 5, 1},
                             {0, 5, 5, 1}}};

class View : public testing::Test {
 protected:
  // A 500 x 500 image, world window -4..8 x -6..6.
  View() {
    g.SetImageSize(500, 500);
    g.FillBackground(255, 255, 255);
    g.SetWorldWindow(WorldRect::FromEdges(-4, 8, -6, 6));
  }
  PixelPoint PixelOf(const TPoint3D& p) const {
    const PlanePoint q = g.ParallelProject(p);
    return {g.ToPixelX(q.x), g.ToPixelY(q.y)};
  }
  // The same window with an empty white bitmap, for reference pictures.
  platform::Bitmap Blank() const { return platform::Bitmap(500, 500); }

  Graph3d g;
};

// --- general axonometry ---

TEST_F(View, GeneralAxonometryDefaultsMapUnitCornerTo04) {
  g.SetProjection(Projection::Axonometric({{-0.6, -0.6}, {1, 0}, {0, 1}}));
  const PlanePoint q = g.ParallelProject({1, 1, 1, 1});
  EXPECT_EQ(q.x, 0.4);
  EXPECT_EQ(q.y, 0.4);
  // A general axonometry is parallel: the segment runs straight between the images.
  ASSERT_EQ(g.Kind(), ProjectionKind::Parallel);
  g.DrawSegment3D({0, 0, 0, 1}, {1, 1, 1, 1}, 255, 0, 0);
  platform::Bitmap want = Blank();
  DrawPixelLine(want, {g.ToPixelX(0), g.ToPixelY(0)}, {g.ToPixelX(0.4), g.ToPixelY(0.4)}, kRed);
  EXPECT_EQ(Painted(g.Bitmap()), Painted(want));
  EXPECT_EQ(g.Bitmap().Pixel(g.ToPixelX(0.4), g.ToPixelY(0.4)), kRed);
}

// --- central projection ---

TEST_F(View, CentralSegmentJoinsTheCentralImagesOfItsEnds) {
  g.SetProjection(Projection::Central(20, 30, 15));
  g.DrawSegment3D(kDefaultCube[0], kDefaultCube[6], 0, 0, 255);
  platform::Bitmap want = Blank();
  const PixelPoint a = PixelOf(g.CentralProject(kDefaultCube[0]));
  const PixelPoint b = PixelOf(g.CentralProject(kDefaultCube[6]));
  DrawPixelLine(want, a, b, {0, 0, 255});
  EXPECT_EQ(Painted(g.Bitmap()), Painted(want));
  EXPECT_EQ(g.Bitmap().Pixel(b.x, b.y), (platform::Rgb{0, 0, 255}));  // both ends included
}

// --- sphere projection ---

class SphereView : public View {
 protected:
  SphereView() { g.SetProjection(Projection::Sphere(20, 30, 9)); }  // GlobeCuboid
  static constexpr TPoint3D kP1{0, 0, -2.5, 1}, kP2{5, 0, -2.5, 1};
};

TEST_F(SphereView, SegmentIs21SamplesAnd20RasterLines) {
  g.DrawSegment3D(kP1, kP2, 255, 0, 0);
  EXPECT_EQ(g.SampleBuffer[0].x, kP1.x);  // the first sample is p1 itself
  EXPECT_EQ(g.SampleBuffer[0].y, kP1.y);
  EXPECT_EQ(g.SampleBuffer[0].z, kP1.z);
  EXPECT_NEAR(g.SampleBuffer[20].x, kP2.x, 1e-14);
  EXPECT_EQ(g.SampleBuffer[20].y, kP2.y);
  EXPECT_EQ(g.SampleBuffer[20].z, kP2.z);
  EXPECT_EQ(g.SampleBuffer[21], TPoint3D{}) << "no 22nd sample";
  EXPECT_EQ(g.PointBuffer[21], TPoint3D{});
  for (int i = 0; i <= 20; ++i) {
    EXPECT_NEAR(g.SampleBuffer[i].x, 0.25 * i, 1e-14);
    const TPoint3D s = g.SphereProject(g.SampleBuffer[i]);
    EXPECT_EQ(g.PointBuffer[i].x, s.x);
    EXPECT_EQ(g.PointBuffer[i].y, s.y);
    EXPECT_EQ(g.PointBuffer[i].z, s.z);
  }
  platform::Bitmap want = Blank();
  for (int k = 0; k < 20; ++k)
    DrawPixelLine(want, PixelOf(g.PointBuffer[k]), PixelOf(g.PointBuffer[k + 1]), kRed);
  EXPECT_EQ(Painted(g.Bitmap()), Painted(want));
  // The sphere image is bent: the middle sample lies off the straight chord.
  platform::Bitmap chord = Blank();
  DrawPixelLine(chord, PixelOf(g.PointBuffer[0]), PixelOf(g.PointBuffer[20]), kRed);
  const PixelPoint middle = PixelOf(g.PointBuffer[10]);
  EXPECT_NE(chord.Pixel(middle.x, middle.y), kRed);
}

TEST_F(SphereView, CanvasSegmentIs20CanvasLinesWithoutTheLastPixel) {
  g.DrawCanvasSegment3D(kP1, kP2, 255, 0, 0);
  platform::Bitmap want = Blank();
  platform::Canvas canvas(want);
  canvas.SetPenColor(kRed);
  canvas.MoveTo(PixelOf(g.PointBuffer[0]).x, PixelOf(g.PointBuffer[0]).y);
  for (int k = 1; k <= 20; ++k)
    canvas.LineTo(PixelOf(g.PointBuffer[k]).x, PixelOf(g.PointBuffer[k]).y);
  EXPECT_EQ(Painted(g.Bitmap()), Painted(want));
  const PixelPoint first = PixelOf(g.PointBuffer[0]), last = PixelOf(g.PointBuffer[20]);
  EXPECT_EQ(g.Bitmap().Pixel(first.x, first.y), kRed);
  EXPECT_EQ(g.Bitmap().Pixel(last.x, last.y), platform::kWhite);
  EXPECT_EQ(g.Canvas().PenColor(), kRed);
}

// A segment starting at the centre: its first sample divides by zero.
TEST_F(SphereView, SampleAtTheCentreDividesByZero) {
  try {
    g.DrawSegment3D(g.Center(), {0, 0, 0, 1}, 255, 0, 0);
    ADD_FAILURE() << "no fault";
  } catch (const platform::Fault& fault) {
    EXPECT_EQ(fault.Kind(), FaultKind::DivisionByZero);
  }
}

// --- polylines ---

TEST_F(View, PolylineCounts) {
  g.SetProjection(Projection::Orthographic(20, 30));
  PointArray points{};
  points[0] = kDefaultCube[0];
  points[1] = kDefaultCube[1];
  points[2] = kDefaultCube[2];
  g.DrawPolyline3D(points, 0, 255, 0, 0);
  g.DrawPolyline3D(points, 1, 255, 0, 0);
  EXPECT_TRUE(Painted(g.Bitmap()).empty());

  g.DrawPolyline3D(points, 2, 255, 0, 0);
  platform::Bitmap want = Blank();
  DrawPixelLine(want, PixelOf(points[0]), PixelOf(points[1]), kRed);
  EXPECT_EQ(Painted(g.Bitmap()), Painted(want));

  g.DrawPolyline3D(points, 3, 255, 0, 0);
  DrawPixelLine(want, PixelOf(points[1]), PixelOf(points[2]), kRed);
  EXPECT_EQ(Painted(g.Bitmap()), Painted(want));
}

// A count beyond the 801 points draws the 800 segments of the buffer and
// reads nothing past it.
TEST_F(View, PolylineCountBeyondTheBufferIsClamped) {
  g.SetProjection(Projection::Orthographic(20, 30));
  PointArray points{};
  for (int i = 0; i < kBufferSize; ++i) points[i] = {i % 2 ? 5.0 : 0.0, 0.006 * i, 0, 1};
  g.DrawPolyline3D(points, 801, 255, 0, 0);
  const auto all = Painted(g.Bitmap());
  g.FillBackground(255, 255, 255);
  g.DrawPolyline3D(points, 65535, 255, 0, 0);
  EXPECT_EQ(Painted(g.Bitmap()), all);
}

// PointBuffer passed as the points survives the sphere mode refilling it.
TEST_F(SphereView, PolylineOfPointBufferItself) {
  const TPoint3D corners[] = {kDefaultCube[0], kDefaultCube[1], kDefaultCube[2], kDefaultCube[6]};
  for (int i = 0; i < 4; ++i) g.PointBuffer[i] = corners[i];
  g.DrawPolyline3D(g.PointBuffer, 4, 255, 0, 0);
  const auto drawn = Painted(g.Bitmap());

  Graph3d reference;
  reference.SetImageSize(500, 500);
  reference.SetWorldWindow(WorldRect::FromEdges(-4, 8, -6, 6));
  reference.SetProjection(Projection::Sphere(20, 30, 9));
  for (int i = 0; i < 3; ++i) reference.DrawSegment3D(corners[i], corners[i + 1], 255, 0, 0);
  EXPECT_EQ(drawn, Painted(reference.Bitmap()));
  EXPECT_GT(drawn.size(), 100u);
}

// --- canvas segments and boxes ---

TEST_F(View, CanvasSegmentLeavesOutItsEndPixel) {
  g.SetProjection(Projection::Orthographic(20, 30));
  g.DrawCanvasSegment3D(kDefaultCube[0], kDefaultCube[1], 0, 128, 255);
  const platform::Rgb colour{0, 128, 255};
  const PixelPoint a = PixelOf(kDefaultCube[0]), b = PixelOf(kDefaultCube[1]);
  EXPECT_EQ(g.Bitmap().Pixel(a.x, a.y), colour);
  EXPECT_EQ(g.Bitmap().Pixel(b.x, b.y), platform::kWhite);
  EXPECT_EQ(g.Canvas().PenColor(), colour);
  const auto n = static_cast<std::size_t>(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)));
  EXPECT_EQ(Painted(g.Bitmap()).size(), n);
}

TEST_F(View, CanvasSegmentBetweenEqualPointsDrawsNothing) {
  g.SetProjection(Projection::Central(20, 30, 15));
  g.DrawCanvasSegment3D(kDefaultCube[3], kDefaultCube[3], 255, 0, 0);
  EXPECT_TRUE(Painted(g.Bitmap()).empty());
}

// Every edge of the table, from its start to its end, in the canvas's own
// lines; each vertex pixel is the start of an edge and so drawn. In not-xor
// mode a pixel drawn twice turns white again, which shows each edge's direction.
TEST_F(View, BoxIsTheTwelveEdgesOfTheTable) {
  g.SetProjection(Projection::Central(20, 30, 15));
  const std::pair<int, int> edges[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                       {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  for (platform::PenMode mode : {platform::PenMode::Copy, platform::PenMode::NotXor}) {
    g.FillBackground(255, 255, 255);
    g.Canvas().SetPenMode(mode);
    g.DrawBox(kDefaultCube, 255, 0, 0);
    platform::Bitmap want = Blank();
    platform::Canvas canvas(want);
    canvas.SetPenColor(kRed);
    canvas.SetPenMode(mode);
    for (auto [from, to] : edges) {
      const PixelPoint a = PixelOf(g.CentralProject(kDefaultCube[from]));
      const PixelPoint b = PixelOf(g.CentralProject(kDefaultCube[to]));
      canvas.MoveTo(a.x, a.y);
      canvas.LineTo(b.x, b.y);
    }
    EXPECT_EQ(Painted(g.Bitmap()), Painted(want));
  }
  g.FillBackground(255, 255, 255);
  g.Canvas().SetPenMode(platform::PenMode::Copy);
  g.DrawBox(kDefaultCube, 255, 0, 0);
  for (const TPoint3D& v : kDefaultCube) {
    const PixelPoint p = PixelOf(g.CentralProject(v));
    EXPECT_EQ(g.Bitmap().Pixel(p.x, p.y), kRed) << p;
  }
}

// The box's labels: each vertex's letter in the pen's colour, its top left
// corner 3 pixels right of and 15 above the pixel of the vertex's picture,
// in every kind of projection.
TEST_F(View, LabelsStandBesideTheVerticesPictures) {
  const char* letters[] = {"A", "B", "C", "D", "A'", "B'", "C'", "D'"};
  struct Case {
    const char* what;
    Projection projection;
    std::function<TPoint3D(const TPoint3D&)> image;  // before the parallel projection
  };
  const Case cases[] = {
      {"central", Projection::Central(20, 30, 15), [this](const TPoint3D& p) { return g.CentralProject(p); }},
      {"orthographic", Projection::Orthographic(20, 30), [](const TPoint3D& p) { return p; }},
      {"sphere", Projection::Sphere(20, 30, 9), [this](const TPoint3D& p) { return g.SphereProject(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view2d::test::TextRecorder recorder;
    recorder.Install(g.Canvas());
    g.FillBackground(255, 255, 255);
    g.SetProjection(c.projection);
    g.DrawBox(kDefaultCube, 255, 0, 0);
    g.DrawVertexLabels(kDefaultCube);
    ASSERT_EQ(recorder.texts.size(), 8u);
    for (std::size_t k = 0; k < 8; ++k) {
      const PixelPoint p = PixelOf(c.image(kDefaultCube[k]));
      EXPECT_EQ(recorder.texts[k], (view2d::test::Text{p.x + 3, p.y - 15, letters[k]}));
      EXPECT_EQ(recorder.fonts[k], kRed);
    }
  }
}

// The axes: each from the least to the greatest of 0 and the points'
// coordinates along it and a tenth of their largest span beyond, then its
// two arrow strokes of 8 pixels back from the tip, and its letter beside the
// tip.
TEST_F(View, AxesReachTheFigureAndALittleBeyondWithArrowsAndLetters) {
  g.SetProjection(Projection::Orthographic(20, 30));
  view2d::test::TextRecorder recorder;
  recorder.Install(g.Canvas());
  g.FillBackground(255, 255, 255);
  const TPoint3D points[] = {{-1, 0, 0, 1}, {5, 2, 0, 1}, {0, 0, 3, 1}};
  g.DrawAxes(points, Graph3d::kAxesColour);
  // Spans 6, 2 and 3: 0.6 beyond.
  const TPoint3D ends[3][2] = {{{-1.6, 0, 0, 1}, {5.6, 0, 0, 1}},
                               {{-0.6, 0, 0, 1}, {2.6, 0, 0, 1}},
                               {{-0.6, 0, 0, 1}, {3.6, 0, 0, 1}}};
  const auto& items = g.Record().Items();
  ASSERT_EQ(items.size(), 1u + 3 * 4);  // the fill, then per axis a line, two strokes, a letter
  const char* letters[] = {"x", "y", "z"};
  for (int k = 0; k < 3; ++k) {
    auto on = [k](const TPoint3D& p) {
      TPoint3D q{0, 0, 0, 1};
      (k == 0 ? q.x : k == 1 ? q.y : q.z) = p.x;
      return q;
    };
    const PlanePoint from = g.ParallelProject(on(ends[k][0])), to = g.ParallelProject(on(ends[k][1]));
    const auto& axis = items[1 + 4 * k];
    EXPECT_EQ(axis.colour, Graph3d::kAxesColour);
    EXPECT_NEAR(axis.from.x, g.World().ExactX(from.x), 1e-9) << k;
    EXPECT_NEAR(axis.from.y, g.World().ExactY(from.y), 1e-9) << k;
    EXPECT_NEAR(axis.to.x, g.World().ExactX(to.x), 1e-9) << k;
    EXPECT_NEAR(axis.to.y, g.World().ExactY(to.y), 1e-9) << k;
    for (int stroke = 0; stroke < 2; ++stroke) {
      const auto& line = items[2 + 4 * k + stroke];
      EXPECT_EQ(line.from, axis.to);
      EXPECT_NEAR(std::hypot(line.to.x - line.from.x, line.to.y - line.from.y), 8, 1e-9);
    }
    const PixelPoint tip = PixelOf(on(ends[k][1]));
    EXPECT_EQ(recorder.texts[k], (view2d::test::Text{tip.x + 3, tip.y - 15, letters[k]}));
  }
}

// The edges go in table order: with D' on the centre's plane, edge 7 (C'D')
// is the first to fail, and edges 1 to 6 stay drawn.
TEST_F(View, BoxStopsAtTheFirstFailingEdge) {
  g.SetProjection(Projection::Central(20, 30, 15));
  BoxVertices box = kDefaultCube;
  box[7] = g.Center();
  try {
    g.DrawBox(box, 255, 0, 0);
    ADD_FAILURE() << "no fault";
  } catch (const platform::Fault& fault) {
    EXPECT_EQ(fault.Kind(), FaultKind::DivisionByZero);
  }
  Graph3d reference;
  reference.SetImageSize(500, 500);
  reference.SetWorldWindow(WorldRect::FromEdges(-4, 8, -6, 6));
  reference.SetProjection(Projection::Central(20, 30, 15));
  for (int e = 0; e < 6; ++e)
    reference.DrawCanvasSegment3D(box[kBoxEdges[e][0]], box[kBoxEdges[e][1]], 255, 0, 0);
  EXPECT_EQ(Painted(g.Bitmap()), Painted(reference.Bitmap()));
}

TEST_F(View, NotXorBoxDrawnTwiceGivesWhiteBack) {
  for (auto setup : {+[](Graph3d& v) { v.SetProjection(Projection::Central(20, 30, 15)); },
                     +[](Graph3d& v) { v.SetProjection(Projection::Sphere(20, 30, 9)); }}) {
    setup(g);
    g.Canvas().SetPenMode(platform::PenMode::NotXor);
    g.DrawBox(kDefaultCube, 0, 0, 255);
    EXPECT_GT(Painted(g.Bitmap()).size(), 500u);
    g.DrawBox(kDefaultCube, 0, 0, 255);
    EXPECT_TRUE(Painted(g.Bitmap()).empty());
  }
}

}  // namespace
}  // namespace view3d
