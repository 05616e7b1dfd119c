// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Monge projection: a figure's ground plan, front elevation and side
// elevation on one sheet, in sheet units (u to the right, v up, the origin O
// on the ground line x12; the view's world window maps them to pixels). Each
// view is the parallel picture of a general axonometry with fixed images of
// the unit vectors; the side view's points are moved along y by its shift
// first. The textbook's left-handed system draws mirror images of what its
// eyes see, so the eyes are given here, not derived from the image axes.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/VisibilityMode.h"
#include "view3d/core/Eye.h"
#include "view3d/core/Point3D.h"
#include "view3d/core/Projection.h"

namespace view3d {

class Graph3d;

// The first, second and third image: plan, elevation, side view.
enum class MongeView { Plan = 1, Elevation = 2, Side = 3 };
inline constexpr std::array<MongeView, 3> kMongeViews{MongeView::Plan, MongeView::Elevation,
                                                      MongeView::Side};

struct MongeSheet {
  bool rightHanded = false;  // x runs to the left; the side view turns about the z axis
  bool sideView = false;
  double sideShift = 0;  // x_m: the side view's ground line z23 at u = x_m
  friend bool operator==(const MongeSheet&, const MongeSheet&) = default;
};

// Left-handed: plan i = (1, 0), j = (0, -1), k = (0, 0); elevation (1, 0),
// (0, 0), (0, 1); side view (0, 0), (1, 0), (0, 1). Right-handed: i = (-1, 0)
// in plan and elevation, the side view the same.
ImageAxes MongeAxes(MongeView view, bool rightHanded);
// The plan seen from above (+z), the elevation from the front (+y), the side
// view from the left: -x, or +x where x runs to the left.
Eye MongeEye(MongeView view, bool rightHanded);
// x_m of a figure whose x runs from minX to maxX: a tenth of its extent
// beyond its largest x, in extended precision.
double SideViewPlane(double minX, double maxX);
// The point as the side view projects it: moved by (0, shift, 0).
TPoint3D SideShifted(const TPoint3D& p, double shift);
// The sheet's shift of the side view: x_m left-handed, 0 right-handed.
inline double SideShiftOf(bool rightHanded, double xm) {
  return rightHanded ? 0 : xm;
}

// "A" and the view's index as a subscript: "A₁" (UTF-8).
std::string ImageName(std::string_view letter, MongeView view);
// The mapping of the view's sheet: "sheet: O=U,V k=K", O's exact pixel and
// the pixels per unit (" ky=K" after it where the vertical scale differs),
// and " xm=X" where the side view is shown.
std::string SheetMappingText(const Graph3d& view, const MongeSheet& sheet);

// --- drawing on the view (its world window set to the sheet) ---

// The ground line x12 across the image, labelled, O marked on it, and with
// the side view the ground line z23 (the vertical line u = shift), labelled.
void DrawGroundLines(Graph3d& view, const MongeSheet& sheet);
// Sets the view's projection to the general axonometry of the Monge view.
void SetMongeProjection(Graph3d& view, MongeView mongeView, bool rightHanded);
// The point's image in the Monge view, in sheet units, as the view's general
// axonometry projects it; leaves the view's projection at that view's.
PlanePoint MongeImage(Graph3d& view, const TPoint3D& p, MongeView mongeView,
                      const MongeSheet& sheet);
// The thin lines that join a point's images: plan to elevation across x12;
// with the side view, elevation to side view along x12, and plan to side view
// along x12 to z23, a quarter circle about the point where x12 meets z23,
// then across x12.
void DrawOrdinals(Graph3d& view, const TPoint3D& p, const MongeSheet& sheet);

// The box in Monge projection: the ground lines, the ordinals if asked, each
// view's twelve edges in red with the parts its eye cannot see as the mode
// says, then every vertex's image labelled with its letter and the view's
// index, images within a pixel of each other under one label ("A₁ = E₁").
struct MongeBoxStyle {
  std::array<std::string_view, 8> letters;  // A B C D and the four above them
  bool ordinals = true;
};
void DrawMongeBox(Graph3d& view, const BoxVertices& box, const MongeSheet& sheet,
                  platform::VisibilityMode mode, const MongeBoxStyle& style);
// The labels of the images of points[0..n-1] in one view: each at its
// image's pixel, the points whose images lie within a pixel of an earlier
// one's joined to its label, in order.
struct ImageLabel {
  PlanePoint at;  // the image, in sheet units
  std::string text;
};
std::vector<ImageLabel> ImageLabels(Graph3d& view, std::span<const TPoint3D> points,
                                    std::span<const std::string_view> letters, MongeView mongeView,
                                    const MongeSheet& sheet);

}  // namespace view3d
