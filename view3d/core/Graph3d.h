// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The state and drawing of the 3-D view window, without any window: the
// 24-bit bitmap and its canvas, the world window, the projection state, the
// point buffers, and every drawing operation the programs call. TDraw3D (the
// form) shows this bitmap.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/core/Canvas.h"
#include "platform/core/DrawingRecord.h"
#include "platform/core/VisibilityMode.h"
#include "view3d/core/Eye.h"
#include "view3d/core/FitWindow.h"
#include "view3d/core/Occluders.h"
#include "view3d/core/PixelLine.h"
#include "view3d/core/Point3D.h"
#include "view3d/core/Projection.h"
#include "view3d/core/WorldRect.h"
#include "view3d/core/WorldWindow.h"

namespace view3d {

inline constexpr int kBufferSize = 801;  // PointBuffer / SampleBuffer, index 0 to 800
using PointArray = std::array<TPoint3D, kBufferSize>;

// The twelve edges of a box as indices into BoxVertices, in drawing order:
// the face ABCD, the face A'B'C'D', then the four edges joining them.
inline constexpr std::array<std::array<int, 2>, 12> kBoxEdges{{{0, 1},
                                                               {1, 2},
                                                               {2, 3},
                                                               {3, 0},
                                                               {4, 5},
                                                               {5, 6},
                                                               {6, 7},
                                                               {7, 4},
                                                               {0, 4},
                                                               {1, 5},
                                                               {2, 6},
                                                               {3, 7}}};

class Graph3d {
 public:
  Graph3d();
  Graph3d(const Graph3d&) = delete;
  Graph3d& operator=(const Graph3d&) = delete;
  virtual ~Graph3d() = default;

  // --- raster (image, world window, raster line) ---
  void SetImageSize(int w, int h);  // sizes the bitmap
  void FillBackground(std::uint8_t r, std::uint8_t g, std::uint8_t b);
  // Maps the window onto the image as it is sized now.
  void SetWorldWindow(const WorldRect& window);
  const WorldRect& Window() const { return window_; }  // as last given; zero at creation
  std::int32_t ToPixelX(double x) const { return world_.ToPixelX(x); }
  std::int32_t ToPixelY(double y) const { return world_.ToPixelY(y); }
  void DrawPixelLine(PixelPoint p1, PixelPoint p2, std::uint8_t r, std::uint8_t g, std::uint8_t b);

  // --- projection ---
  PlanePoint ParallelProject(const TPoint3D& p) const;
  TPoint3D CentralProject(const TPoint3D& p) const;
  TPoint3D SphereProject(const TPoint3D& p) const;
  // Sets up the projection: the kind first, then for central and sphere the
  // centre, then for every kind but a general axonometry the plane normal and
  // the image axes from the angles. A fault (an angle of 0, say) ends the
  // set-up where it arises; what was set before stays.
  void SetProjection(const Projection& projection);
  ProjectionKind Kind() const { return projection_.Kind(); }
  double CenterDistance() const { return projection_.Distance(); }  // 0 but for central and sphere
  // The centre of central and sphere projection; an orthographic set-up or a
  // general axonometry leaves it as it was.
  const TPoint3D& Center() const { return center_; }
  const TPoint3D& PlaneNormal() const { return planeNormal_; }
  const PlanePoint& ImageI() const { return axes_.i; }
  const PlanePoint& ImageJ() const { return axes_.j; }
  const PlanePoint& ImageK() const { return axes_.k; }
  void DrawSegment3D(TPoint3D p1, TPoint3D p2, std::uint8_t r, std::uint8_t g, std::uint8_t b);
  // Draws points[0..count-1] as a polyline (from a copy where drawing
  // refills the points).
  void DrawPolyline3D(const PointArray& points, std::uint16_t count, std::uint8_t r, std::uint8_t g,
                      std::uint8_t b);

  // --- canvas drawing of the box programs ---
  void DrawCanvasSegment3D(TPoint3D p1, TPoint3D p2, std::uint8_t r, std::uint8_t g,
                           std::uint8_t b);
  void DrawBox(const BoxVertices& vertices, std::uint8_t r, std::uint8_t g, std::uint8_t b);
  // The picture of a point in the projection set up, in world units.
  PlanePoint PictureOf(const TPoint3D& p) const;
  // The vertices' letters A, B, C, D, A', B', C', D' in the pen's colour, each
  // with its top left corner kLabelOffset pixels from its vertex's picture.
  static constexpr int kLabelOffsetX = 3, kLabelOffsetY = -15;
  void DrawVertexLabels(const BoxVertices& vertices);
  // The coordinate axes x, y and z through the origin, each from the least to
  // the greatest of 0 and the points' coordinates along it and a tenth of the
  // points' largest span beyond, with an arrowhead and its letter at the
  // positive end, in colour. An axis whose picture faults is left out.
  static constexpr int kArrowLength = 8;
  static constexpr platform::Rgb kAxesColour{0, 0, 160};
  void DrawAxes(std::span<const TPoint3D> points, platform::Rgb colour);

  // --- drawing with the hidden parts dashed or left out (Visibility.h) ---
  // The polyline with hidden[k] the hidden parts of its k-th segment, from
  // points[k] to points[k + 1]. Seen parts are drawn as DrawPolyline3D draws
  // them; hidden ones dashed, the pattern starting afresh where a hidden
  // stretch begins and running on across its segments, or left out. All
  // lines is DrawPolyline3D.
  void DrawPolyline3D(const PointArray& points, std::uint16_t count, platform::Rgb colour,
                      std::span<const Intervals> hidden, platform::VisibilityMode mode);
  // The box with the parts of its edges that its faces hide from the
  // projection's eye (HiddenBoxEdges) dashed or left out; all lines is DrawBox.
  void DrawBox(const BoxVertices& vertices, platform::Rgb colour, platform::VisibilityMode mode);
  // The same from the given eye (a picture whose eye is not its image axes').
  void DrawBox(const BoxVertices& vertices, platform::Rgb colour, platform::VisibilityMode mode,
               const Eye& eye);

  platform::Bitmap& Bitmap() { return bitmap_; }
  const platform::Bitmap& Bitmap() const { return bitmap_; }
  platform::Canvas& Canvas() { return canvas_; }
  // What was drawn since the last fill of the whole image, in drawing order.
  const platform::DrawingRecord& Record() const { return record_; }
  // The extent in the image plane (world units) of every point that the
  // drawing converts to pixels from StartExtent to EndExtent, inside the
  // picture or not: the figure that "Fit to window" fits.
  void StartExtent() {
    extent_.reset();
    tracking_ = true;
  }
  std::optional<FigureExtent> EndExtent() {
    tracking_ = false;
    return extent_;
  }
  const WorldWindow& World() const { return world_; }
  double ScaleX() const { return world_.ScaleX(); }
  double ScaleY() const { return world_.ScaleY(); }
  double OffsetX() const { return world_.OffsetX(); }
  double OffsetY() const { return world_.OffsetY(); }

  // --- fields of the view window, zero at creation ---
  platform::Rgb PenColor{0, 0, 0};
  double Param1 = 0, Param1From = 0, Param1To = 0, Param1Step = 0;
  double Param2 = 0, Param2From = 0, Param2To = 0, Param2Step = 0;
  double StepX = 0, StepY = 0;
  PointArray SampleBuffer{};
  PointArray PointBuffer{};

 private:
  // The centre at distance d seen under alpha and beta (degrees); w stays.
  void SetCentre(double alpha, double beta, double d);
  // Sets up the image axes and the plane normal shared by the central and
  // orthographic set-ups (the reduced angle, trace points, cosines, exchange).
  void SetupImageAxes(double alpha, double beta);
  // Samples p1..p2 at t = 0, 0.05, ... into SampleBuffer and their sphere
  // images into PointBuffer; returns the number of samples (21).
  int SampleSphereSegment(const TPoint3D& p1, const TPoint3D& p2);
  // Parallel projection of a and b, converted to pixels and joined by the raster line.
  void DrawProjectedLine(const TPoint3D& a, const TPoint3D& b, platform::Rgb colour);
  PixelPoint ToPixel(const PlanePoint& p) const {
    if (tracking_) Track(p);
    return {ToPixelX(p.x), ToPixelY(p.y)};
  }
  void Track(const PlanePoint& p) const;
  platform::PointF ToExact(const PlanePoint& p) const {
    return {world_.ExactX(p.x), world_.ExactY(p.y)};
  }
  // Canvas pen moves with the exact points beside the pixels.
  void CanvasMoveTo(const PlanePoint& p);
  void CanvasLineTo(const PlanePoint& p);
  // The picture of the segment from p1 to p2 as the drawing draws it (one
  // line, or in sphere projection the chords between its 21 samples), cut
  // where its hidden parts begin and end.
  struct Piece {
    PlanePoint from, to;
    bool hidden;
  };
  std::vector<Piece> Pieces(const TPoint3D& p1, const TPoint3D& p2, const Intervals& hidden);
  // points[0..count-1] to draw from: a copy in polyline_ where drawing
  // refills them (PointBuffer, SampleBuffer in sphere projection).
  std::span<const TPoint3D> PolylinePoints(const PointArray& points, std::uint16_t count);

  platform::Bitmap bitmap_;
  platform::DrawingRecord record_;
  platform::Canvas canvas_{bitmap_};
  WorldRect window_;
  WorldWindow world_;
  Projection projection_ = Projection::Axonometric({});
  TPoint3D center_;
  TPoint3D planeNormal_;
  ImageAxes axes_;
  std::vector<TPoint3D> polyline_;
  bool tracking_ = false;
  mutable std::optional<FigureExtent> extent_;
};

}  // namespace view3d
